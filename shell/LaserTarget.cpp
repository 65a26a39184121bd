#include "shell/LaserTarget.h"

#include "astro/TimeAngle.h"
#include "aurora/Globe.h"
#include "shell/TForm1.h"
#include "shell/core/ProgramFormat.h"
#include "shell/view/ViewItems.h"

QString BodyTargetCaption(const TOrbital_Elements &body, int index)
{
    const QString magnitude = (body.Mv > 0 ? "+" : "") + FormatFixed(body.Mv, 3, 1);
    const QString last = index == 1 ? FormatFixed(body.Phase, 15, 1) + "%" : FormatFixed(body.DISTANCE, 15, 2) + "AU";
    return body.Name + " m" + magnitude + " " + FormatRA(body.RA) + " DEC " + FormatFixed(body.DEC, 4, 1) +
           QStringLiteral("°") + " " + last;
}

void TForm1::ShowLaserTargetLine()
{
    if (LaserTargetKind == 1 && StarCatalogLoaded && Image34->Tag() == 0) {
        if (const std::optional<TLidar> star = StarTarget(LaserStarHd)) {
            LIDAR = *star;
            Text1->SetText(LIDAR.target);
        }
    } else if (LaserTargetKind == 2 && LaserBody >= 0 && LaserBody < int(OrbitalTable.size())) {
        const TOrbital_Elements &body = OrbitalTable[LaserBody];
        const TSpherePoint p = PlaceOnSphere(body.DEC, Rev(body.RA - GmstDeg, 360), body.sR);
        LIDAR2.X = float(p.x);
        LIDAR2.Y = float(p.y);
        LIDAR2.Z = float(p.z);
        Text1->SetText(BodyTargetCaption(body, LaserBody));
    }
}
