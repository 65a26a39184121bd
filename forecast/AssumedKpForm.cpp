// The window side of an assumed Kp: when no forecast holds the present, the pictures drawn for
// the Kp in force say that it is assumed, and the globe's ovals get a line of their own.
#include "shell/TForm1.h"

#include "forecast/AssumedKpNote.h"
#include "forecast/KpDial.h"
#include "shell/view/ViewItems.h"

void TForm1::ShowKpAssumed(std::optional<double> kp)
{
    if (kp == AssumedKp)
        return;
    AssumedKp = kp;
    OvalKpLine3D->SetText(kp ? "Ovals: " + AssumedKpText(*kp) : QString());
    OvalKpLine3D->setVisible(kp.has_value());
    TKpDialPicture dial{KpDial3D->Image().width()};
    dial.AssumedKp = kp;
    const QImage picture = MakeKpDialImage(dial);
    KpDial3D->SetImage(picture);
    KpDialSky->SetImage(picture);
    Refresh.Mark(TChange::Kp);
}
