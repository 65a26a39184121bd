/*
 * Builds the caption of a solar-system body from its current elements and re-aims the laser at the
 * chosen target. A star is aimed at by its catalogue number; a body is placed anew on the sphere,
 * and its caption and card are refreshed with it.
 */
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
    // A star needs the loaded catalogue and a lit laser. A body needs an index inside the table,
    // so -1 or an empty table leaves everything as it is.
    if (Selection.LaserTargetKind == 1 && Catalog.Loaded && LaserOn()) {
        AimLaserAtStar(Selection.LaserStarHd);
    } else if (Selection.LaserTargetKind == 2 && Selection.LaserBody >= 0 && Selection.LaserBody < int(Ephemeris.OrbitalTable.size())) {
        const TOrbital_Elements &body = Ephemeris.OrbitalTable[Selection.LaserBody];
        // Subtracting the sidereal angle turns right ascension into a longitude on the rotating
        // Earth.
        const TSpherePoint p = PlaceOnSphere(body.DEC, Rev(body.RA - View.GmstDeg, 360), body.sR);
        AimLaserAtBody(Selection.LaserBody, float(p.x), float(p.y), float(p.z));
        StatusLine3D->SetText(BodyTargetCaption(body, Selection.LaserBody));
        RefreshBodyCard();
    }
}
