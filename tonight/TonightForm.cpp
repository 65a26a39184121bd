// The window side of "Tonight, here": the panel on the 3D tab's first view, its inputs, the
// spoken verdict and the alerts of the selected site.
#include "shell/TForm1.h"

#include "core/ProgramFormat.h"
#include "places/LocalTime.h"
#include "places/ZoneGrid.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"
#include "sky/Compass.h"
#include "tonight/AlertDialog.h"
#include "tonight/AlertNotifier.h"
#include "tonight/AlertSettingsFile.h"
#include "tonight/TonightLive.h"
#include "tonight/TonightTimeline.h"

#include <QShortcut>
#include <QSystemTrayIcon>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// Right of the Kp dial, above the time slider.
constexpr QSizeF PanelSize{150, 110};
constexpr QPointF PanelPlace{126, 296};
constexpr QSize TimelinePixels{276, 52}; // drawn at twice the panel's units

QColor VerdictColour(TVerdict verdict)
{
    switch (verdict) {
    case TVerdict::Good:
        return QColor(0xFF2ECC71);
    case TVerdict::Possible:
        return QColor(0xFFF1C40F);
    case TVerdict::Unlikely:
        return QColor(0xFFB0B8C4);
    case TVerdict::NoDarkSky:
        break;
    }
    return QColor(0xFF7F8FA6);
}

// "Good", "Possible", "Unlikely", "No dark sky".
QString VerdictWord(TVerdict verdict)
{
    QString word = VerdictName(verdict).replace('_', ' ');
    word[0] = word[0].toUpper();
    return word;
}

// Where to look, or else in a few words why there is nothing to see.
QString LookText(const TTonight &night)
{
    if (night.Best)
        return "Look " + CompassPoint(night.Best->LookAzimuth) + " "
               + FormatInteger(std::lround(night.Best->LookAzimuth)) + "°, "
               + FormatInteger(std::lround(night.Best->LookElevation)) + "° up";
    if (!night.Dark)
        return "Sun stays above −10°";
    if (night.ForecastState == TForecastFreshness::Missing)
        return "No Kp forecast";
    if (night.Intervals.empty())
        return "Forecast ends before tonight";
    if (!night.KpNeeded)
        return "Out of reach even at Kp 9";
    const auto strongest = std::max_element(night.Intervals.begin(), night.Intervals.end(),
                                            [](const auto &a, const auto &b) { return a.Kp < b.Kp; });
    return "Kp " + QString::number(strongest->Kp, 'f', 2) + " of " + QString::number(*night.KpNeeded, 'f', 1)
           + " needed";
}

// The best hours in the site's local time; a night that lasts the whole day (polar night) is
// said so, as its start and end read the same.
QString HoursText(const TTonight &night, const QTimeZone &zone)
{
    if (!night.Best)
        return {};
    if (night.Best->End - night.Best->Start >= 1 - 1.0 / 1440)
        return "Best all day from " + FormatLocalClock(night.Best->Start, zone);
    return "Best " + FormatLocalClock(night.Best->Start, zone).section(' ', 0, 0) + "–"
           + FormatLocalClock(night.Best->End, zone);
}

QString AgeText(const TTonight &night, TDateTime now)
{
    if (!night.ForecastIssued)
        return "No Kp forecast";
    const long long hours = std::llround((now - *night.ForecastIssued) * 24);
    const QString age = "Forecast " + FormatInteger(std::max(0LL, hours)) + " h old";
    return night.ForecastState == TForecastFreshness::Stale ? age + ", stale" : age;
}

TTextItem *AddLine(TRectItem *panel, const QString &name, QRectF place, qreal fontPixels)
{
    auto *text = new TTextItem(name, place.size(), fontPixels, panel);
    text->setPos(place.topLeft());
    return text;
}

} // namespace

void TForm1::CreateTonightElements()
{
    TonightPanel = GlobeView->Add(new TRectItem("TonightPanel", PanelSize, QColor(0xB0101830)));
    TonightPanel->SetCornerRadius(6);
    TonightPanel->SetDesignPlace(PanelPlace, Qt::AlignLeft | Qt::AlignBottom);
    TonightPanel->setZValue(12);
    TonightVerdict = AddLine(TonightPanel, "TonightVerdict", {6, 1, 110, 24}, 18);
    TonightVerdict->SetBold(true);
    auto *caption = AddLine(TonightPanel, "TonightCaption", {80, 3, 50, 12}, 10);
    caption->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->SetText("Tonight");
    caption->setOpacity(0.8);
    TonightTimeline = new TImageItem("TonightTimeline", {138, 26}, TonightPanel);
    TonightTimeline->setPos(6, 26);
    TonightLook = AddLine(TonightPanel, "TonightLook", {6, 53, 142, 14}, 11);
    TonightHours = AddLine(TonightPanel, "TonightHours", {6, 67, 142, 13}, 10);
    // The forecast's age has a line of its own: "Forecast 99 h old, stale" takes the panel's width.
    TonightAge = AddLine(TonightPanel, "TonightAge", {6, 80, 142, 14}, 10);
    TonightAge->setOpacity(0.8);
    TonightAlertSwitch = AddLine(TonightPanel, "TonightAlertSwitch", {96, 94, 48, 14}, 10);
    TonightAlertSwitch->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TonightAlertSwitch->SetInteractive(true);
    connect(TonightAlertSwitch, &TViewItem::clicked, this, [this] { TonightAlertSwitchClick(TonightAlertSwitch); });
    TonightAlertSettings = AddLine(TonightPanel, "TonightAlertSettings", {132, 1, 16, 16}, 12);
    TonightAlertSettings->SetAlignment(Qt::AlignCenter);
    TonightAlertSettings->SetText("⚙");
    TonightAlertSettings->SetInteractive(true);
    connect(TonightAlertSettings, &TViewItem::clicked, this, &TForm1::OpenAlertDialog);
    auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), this);
    key->setObjectName("AlertDialogKey");
    connect(key, &QShortcut::activated, this, &TForm1::OpenAlertDialog);

    // Without a notification service the tray shows the alert, and without a tray the window's
    // info line, so that an alert once decided is never lost.
    TonightNotifier = std::make_shared<TDesktopNotifier>([this](const TAlert &alert) {
        if (!QSystemTrayIcon::isSystemTrayAvailable()) {
            const QString text = alert.Title + ": " + alert.Body.section('\n', 0, 0);
            ShowStatus(text);
            ShowInfoLine(text, 8, 0.5);
            return;
        }
        ShowTrayIcon();
        TrayIcon->showMessage(alert.Title, alert.Body);
    });
    TonightAlerts = std::make_shared<TTonightAlerts>(DataPath(AlertSettingsFileName), *TonightNotifier);
    TonightAlertSwitch->SetText(TonightAlerts->Settings().Enabled ? "Alert: on" : "Alert: off");
    connect(this, &TForm1::OvalGeometryChanged, this, &TForm1::ShowTonight);
    // Without a forecast no ovals are rebuilt; the live values and the clock still move tonight.
    connect(TickTimer, &QTimer::timeout, this, &TForm1::ShowTonight);
}

void TForm1::TonightAlertSwitchClick(QObject *)
{
    TAlertSettings settings = TonightAlerts->Settings();
    settings.Enabled = !settings.Enabled;
    TakeAlertSettings(settings);
}

void TForm1::OpenAlertDialog()
{
    if (AlertDialog) {
        AlertDialog->raise();
        AlertDialog->activateWindow();
        return;
    }
    AlertDialog = new TAlertDialog(TonightAlerts->Settings(), QSystemTrayIcon::isSystemTrayAvailable(), this);
    AlertDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(AlertDialog, &TAlertDialog::settingsChosen, this, &TForm1::TakeAlertSettings);
    AlertDialog->show();
    AlertDialog->activateWindow();
}

void TForm1::TakeAlertSettings(const TAlertSettings &settings)
{
    TonightAlerts->SetSettings(settings);
    TonightAlertSwitch->SetText(settings.Enabled ? "Alert: on" : "Alert: off");
    TonightInputs.clear();
    ShowTonight();
}

void TForm1::ShowTonight()
{
    const TDateTime now = ReadClock();
    const TGeoPoint site{Place.HomeSite.latitude, Place.HomeSite.Longitude};
    // Recomputed when the site, the forecast, the epoch or a live product changes, and every five
    // minutes. The live values count in the verdict only while fresh.
    const TLiveSpaceWeather &live = SpaceWeather.Live;
    const QString inputs = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                               .arg(site.latitude)
                               .arg(site.longitude)
                               .arg(Forecast.Valid)
                               .arg(Forecast.IssueTime, 0, 'f', 6)
                               .arg(Magnetic.Epoch)
                               .arg(qint64(std::floor(now * 288)))
                               .arg(live.Nowcast.Last.Observed, 0, 'f', 6)
                               .arg(live.Mag.Last.Source.Time, 0, 'f', 6)
                               .arg(live.Plasma.Last.Source.Time, 0, 'f', 6);
    if (inputs != TonightInputs || !TonightShown) {
        TTonightInput input{site, now, ForecastFromSeries(Forecast.Series, Forecast.Valid, Forecast.IssueTime, now)};
        input.Oval = {Magnetic.OvalCoefficients, Magnetic.Poles, Magnetic.Frames};
        input.Live = TonightLiveFrom(live, site);
        // Until the stored forecast has been checked at start there is none to judge by: the
        // first verdict from a forecast is shown, not spoken as a change.
        const bool judged = TonightShown && TonightShown->ForecastState != TForecastFreshness::Missing;
        const TVerdict before = judged ? TonightShown->Verdict : TVerdict::Unlikely;
        TonightShown = ComputeTonight(input);
        TonightInputs = inputs;
        const TTonight &night = *TonightShown;
        TonightVerdict->SetText(VerdictWord(night.Verdict));
        // The longest word on one line, clear of the caption.
        TonightVerdict->SetFontPixels(night.Verdict == TVerdict::NoDarkSky ? 13 : 18);
        TonightVerdict->SetColor(VerdictColour(night.Verdict));
        TonightLook->SetText(LookText(night));
        const QTimeZone zone = SiteTimeZone(TimeZoneAt(Place.HomeSite.latitude, Place.HomeSite.Longitude));
        TonightHours->SetText(HoursText(night, zone));
        TonightAge->SetText(AgeText(night, now));
        const QImage timeline = DrawTonightTimeline([&] {
            TTonightTimelineInput in = TonightTimelineInput(night, now, zone.offsetFromUtc(ToQDateTime(now)) / 60);
            in.Size = TimelinePixels;
            return in;
        }());
        if (!timeline.isNull())
            TonightTimeline->SetImage(timeline);
        if (judged && night.Verdict != before)
            SpeakMessage("Tonight: " + VerdictWord(night.Verdict).toLower() + ". " + night.Reasons.value(0));
    }
    const int localMinute = ((SecondOfDay(now) / 60 + Cycle.UtcOffsetHours * 60) % 1440 + 1440) % 1440;
    TonightAlerts->Check(now, localMinute, Place.HomeSite.Name, *TonightShown);
}
