#include "shell/LaserTarget.h"

#include "astro/TimeAngle.h"
#include "aurora/Globe.h"
#include "core/ProgramFormat.h"
#include "shell/TForm1.h"
#include "shell/view/ViewItems.h"

QString MagnitudeText(double mv) { return (mv > 0 ? "+" : "") + FormatFixed(mv, 3, 1); }

QString CaptionTail(const TOrbital_Elements &body, int index)
{
    return index == BodyMoon ? FormatFixed(body.Phase, 4, 1) + "%" : FormatFixed(body.DISTANCE, 4, 2) + "AU";
}

QString BodyTargetCaption(const TOrbital_Elements &body, int index)
{
    return body.Name + " m" + MagnitudeText(body.Mv) + " " + FormatRA(body.RA) + " DEC " +
           FormatFixed(body.DEC, 4, 1) + QStringLiteral("°") + " " + CaptionTail(body, index);
}

void TForm1::ShowLaserTargetLine()
{
    if (LaserTargetKind == 1 && StarCatalogLoaded && LaserOn()) {
        if (const std::optional<TLidar> star = StarTarget(LaserStarHd)) {
            LIDAR = *star;
            StatusLine3D->SetText(LIDAR.target);
        }
    } else if (LaserTargetKind == 2 && LaserBody >= 0 && LaserBody < int(OrbitalTable.size())) {
        const TOrbital_Elements &body = OrbitalTable[LaserBody];
        const TSpherePoint p = PlaceOnSphere(body.DEC, Rev(body.RA - View.GmstDeg, 360), body.sR);
        LIDAR2.X = float(p.x);
        LIDAR2.Y = float(p.y);
        LIDAR2.Z = float(p.z);
        StatusLine3D->SetText(BodyTargetCaption(body, LaserBody));
        RefreshBodyCard();
    }
}
