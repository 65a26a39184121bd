// The window at the phone size and at desktop sizes: the site buttons keep clear of the nowcast
// legend and the sky disc, also a zoomed one, the compass's letters of the local date line, its sky
// cover inside its ring, the Tonight panel's lines of each other, the SUN table's values of its
// labels, the FCST status lines of the solar-wind panel; the oval legend breaks between its
// entries; the small texts, the solar-wind panel's and the tab captions grow with the window like
// the other controls.
#include "astro/SunMoonChart.h"
#include "shell/view/Stage.h"
#include "sky/Compass.h"
#include "shell/view/ViewItems.h"
#include "support/ChartInk.h"
#include "support/FormFixture.h"
#include "support/SceneInk.h"
#include "support/WindowSizes.h"

#include <QFontMetricsF>
#include <QTabBar>
#include <QTabWidget>

namespace {

QString Where(const QRectF &r)
{
    return QStringLiteral("(%1, %2 %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The columns of a picture's band of rows that hold ink.
QList<int> InkColumns(const QImage &picture, QRect band)
{
    QList<int> columns;
    for (int x = band.left(); x <= band.right(); ++x)
        for (int y = band.top(); y <= band.bottom(); ++y)
            if (IsInk(picture.pixelColor(x, y))) {
                columns << x;
                break;
            }
    return columns;
}

// The height of the bright caption of a tab, in pixels of the tab row.
int CaptionHeight(QTabBar *bar, int tab)
{
    const QImage row = bar->grab(bar->tabRect(tab)).toImage();
    int top = row.height(), bottom = -1;
    for (int y = 0; y < row.height(); ++y)
        for (int x = 0; x < row.width(); ++x)
            if (QColor(row.pixel(x, y)).lightness() > 128) {
                top = std::min(top, y);
                bottom = y;
            }
    return bottom - top + 1;
}

// Empty when the rectangle keeps off the disc; else where they meet.
QString OnDisc(const QRectF &box, const QRectF &disc)
{
    const QPointF centre = disc.center();
    const QPointF nearest(std::clamp(centre.x(), box.left(), box.right()), std::clamp(centre.y(), box.top(), box.bottom()));
    return QLineF(centre, nearest).length() < disc.width() / 2
               ? QStringLiteral("%1 on the disc %2").arg(Where(box), Where(disc)) : QString();
}

} // namespace

class LayoutCollisionsFormTest : public QObject {
    Q_OBJECT
private:
    TFormFixture m_fx;

    TForm1 &OpenAt(QSize window)
    {
        m_fx.Restart(QDateTime(QDate(2024, 5, 13), QTime(22, 0), Qt::UTC));
        TForm1 &form = m_fx.Open();
        form.TickTimer->stop();
        form.Tick();
        Resize(window);
        return form;
    }
    void Resize(QSize window) const
    {
        m_fx.Form->resize(window);
        if (!QTest::qWaitFor([&] { return m_fx.Form->size() == window; }, 5000))
            qFatal("window not resized");
    }
    void Show(TTab tab) const
    {
        m_fx.Form->Tabs->setTabEnabled(int(tab), true);
        m_fx.Form->ShowTab(tab);
        if (!QTest::qWaitFor([&] { return m_fx.Form->Stage(tab)->isVisible(); }, 5000))
            qFatal("tab not shown");
    }

    // Empty when the elements' boxes are apart; else where they meet.
    QString Overlap(const char *a, const char *b) const
    {
        const QRectF boxA = SceneBox(m_fx.Item(a)), boxB = SceneBox(m_fx.Item(b));
        return boxA.intersects(boxB) ? QStringLiteral("%1 %2 meets %3 %4").arg(a, Where(boxA), b, Where(boxB)) : QString();
    }
    // Empty when the element's box keeps clear of all the others; else where they meet.
    QString Overlaps(const char *a, std::initializer_list<const char *> others) const
    {
        QString overlaps;
        for (const char *other : others)
            overlaps += Overlap(a, other);
        return overlaps;
    }
    // Empty when the elements' inks are apart (the second may be a box); else where they meet.
    QString InkOverlap(const char *a, const char *b, bool boxOfB = false) const
    {
        const QRectF inkA = SceneInk(m_fx.Item(a)), inkB = boxOfB ? SceneBox(m_fx.Item(b)) : SceneInk(m_fx.Item(b));
        if (inkA.isEmpty() || inkB.isEmpty())
            return QStringLiteral("no ink of %1 or %2").arg(a, b);
        return inkA.intersects(inkB) ? QStringLiteral("ink of %1 %2 meets %3 %4").arg(a, Where(inkA), b, Where(inkB)) : QString();
    }

private Q_SLOTS:
    void cleanup() { m_fx.Form.reset(); }

    void theSiteButtonsKeepClear_data() { AddWindowSizeRows(); }
    void theSiteButtonsKeepClear()
    {
        QFETCH(QSize, window);
        TForm1 &form = OpenAt(window);
        // The legend with its longest lines: every source failed, a nowcast here, an assumed Kp.
        m_fx.Item<TTextItem>("SpaceWeatherText")->SetText(QStringLiteral("Nowcast 59 min ⚠ · Wind 59 min ⚠ · Kp 47 h ⚠"));
        m_fx.Item<TTextItem>("NowcastSiteText")->SetText(QStringLiteral("Nowcast here: 100 %"));
        m_fx.Item<TTextItem>("OvalKpLine3D")->SetText(QStringLiteral("Ovals: assumed Kp 9.0"));
        for (const char *legend : {"SpaceWeatherText", "OvalSourceText", "NowcastSiteText", "OvalKpLine3D"}) {
            const QString overlap = Overlap("SiteButton3D", legend) + InkOverlap(legend, "SiteButton3D", true);
            QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
        }
        for (const char *other : {"amenu", "Image10", "LocalClock3D"}) {
            const QString overlap = Overlap("SiteButton3D", other);
            QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
        }

        Show(TTab::Sky);
        const QRectF stage(QPointF(0, 0), QSizeF(form.Stage(TTab::Sky)->size()));
        QVERIFY(stage.contains(SceneBox(m_fx.Item("SiteButtonSky"))));
        const QString overlap = Overlaps("SiteButtonSky", {"Image6", "Menu2", "Image30", "Text16", "ForecastAgeSky", "Image9",
                                                           "LocalClockSky", "RecText1", "RecText2"});
        QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
    }

    void theCompassKeepsClearOfItsTexts_data() { AddWindowSizeRows(); }
    void theCompassKeepsClearOfItsTexts()
    {
        QFETCH(QSize, window);
        OpenAt(window);
        TViewItem *compass = m_fx.Item("Image10");
        QVERIFY(!m_fx.Item<TImageItem>("Image10")->Image().isNull());
        const QString overlap = InkOverlap("LocalClock3D", "Image10");
        QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
        // The sky cover inside the ring's white line.
        m_fx.Item<TTextItem>("Text9")->SetText("sky cover 100%");
        const QRectF cover = SceneInk(m_fx.Item("Text9"));
        const QPointF centre = compass->mapToScene(compass->boundingRect().center());
        const double inside = (CompassFrame::Radius - 3) / CompassFrame::Size * compass->AbsoluteWidth();
        for (const QPointF corner : {cover.topLeft(), cover.topRight(), cover.bottomLeft(), cover.bottomRight()})
            QVERIFY2(QLineF(centre, corner).length() < inside, qPrintable(Where(cover)));
    }

    // The user zooms the sky out and, where the stage has room beside the disc, in: the site button
    // moves with the disc. A disc that fills the stage passes under the button, which stays on top.
    void theSkySiteButtonFollowsTheZoomedDisc_data() { AddWindowSizeRows(); }
    void theSkySiteButtonFollowsTheZoomedDisc()
    {
        QFETCH(QSize, window);
        TForm1 &form = OpenAt(window);
        Show(TTab::Sky);
        TViewItem *disc = m_fx.Item("Image6"), *button = m_fx.Item("SiteButtonSky");
        const QRectF stage(QPointF(0, 0), QSizeF(form.Stage(TTab::Sky)->size()));
        const auto neighbours = {"Menu2", "Image30", "Text16", "LocalClockSky"};
        const auto keepsClear = [&](const char *zoom, int clicks) {
            for (int click = 0; click < clicks; ++click) {
                m_fx.Click(zoom);
                const QRectF box = SceneBox(button);
                QVERIFY2(stage.contains(box), qPrintable(Where(box)));
                const QString overlap = OnDisc(box, QRectF(disc->pos(), disc->Size())) + Overlaps("SiteButtonSky", neighbours);
                QVERIFY2(overlap.isEmpty(), qPrintable(QStringLiteral("%1 %2: %3").arg(zoom).arg(click + 1).arg(overlap)));
            }
        };
        keepsClear("Image20", 3);
        m_fx.Click("Image12");
        if (window.width() > window.height())
            keepsClear("Image21", 16);
        for (int click = 0; click < 12; ++click)
            m_fx.Click("Image21");
        QVERIFY(button->zValue() > disc->zValue() && button->isVisible());
        const QString overlap = Overlaps("SiteButtonSky", neighbours);
        QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
    }

    // The longest lines of the Tonight panel each whole on its own line, inside the panel, apart.
    void theTonightPanelLinesKeepApart_data() { AddWindowSizeRows(); }
    void theTonightPanelLinesKeepApart()
    {
        QFETCH(QSize, window);
        OpenAt(window);
        m_fx.Item<TTextItem>("TonightVerdict")->SetText("Possible");
        m_fx.Item<TTextItem>("TonightLook")->SetText("Look WNW 293°, 12° up");
        m_fx.Item<TTextItem>("TonightHours")->SetText("Best 22:10–02:30 CEST");
        m_fx.Item<TTextItem>("TonightAge")->SetText("Forecast 168 h old, stale");
        m_fx.Item<TTextItem>("TonightAlertSwitch")->SetText("Alert: off");
        const QRectF panel = SceneBox(m_fx.Item("TonightPanel"));
        const QList<const char *> lines{"TonightVerdict", "TonightCaption", "TonightAlertSettings", "TonightLook",
                                        "TonightHours", "TonightAge", "TonightAlertSwitch"};
        // A text too long for its box wraps, and its box cuts its lines into two runs of ink.
        QList<QRectF> inks;
        for (const char *line : lines) {
            const QList<QRectF> runs = SceneInkLines(m_fx.Item(line));
            QVERIFY2(runs.size() == 1 && panel.contains(runs.front()), qPrintable(QStringLiteral("%1 is cut: %2 runs of ink").arg(line).arg(runs.size())));
            inks << runs.front();
        }
        for (qsizetype a = 0; a < lines.size(); ++a)
            for (qsizetype b = a + 1; b < lines.size(); ++b)
                QVERIFY2(!inks[a].intersects(inks[b]), qPrintable(QStringLiteral("%1 meets %2").arg(lines[a], lines[b])));
    }

    // "◉ forecast oval" on the legend's first line, "○ nowcast" on its second.
    void theOvalLegendBreaksBetweenItsEntries_data() { AddWindowSizeRows(); }
    void theOvalLegendBreaksBetweenItsEntries()
    {
        QFETCH(QSize, window);
        OpenAt(window);
        auto *legend = m_fx.Item<TTextItem>("OvalSourceText");
        QCOMPARE(legend->Text(), QString("◉ forecast oval ○ nowcast"));
        const QList<QRectF> lines = SceneInkLines(legend);
        QCOMPARE(lines.size(), 2);
        QFont font;
        font.setPixelSize(qRound(legend->FontPixels()));
        const QFontMetricsF metrics(font);
        const QStringList entries{"◉ forecast oval", "○ nowcast"};
        for (int i = 0; i < 2; ++i) {
            const double expected = metrics.horizontalAdvance(entries[i]) * legend->scale();
            QVERIFY2(qAbs(lines[i].width() - expected) < 3 * legend->scale(),
                     qPrintable(QStringLiteral("line %1 is %2 wide, \"%3\" %4").arg(i + 1).arg(lines[i].width()).arg(entries[i]).arg(expected)));
        }
    }

    // A space at least between "Moon (NN%)" and "EL": the value's ink starts as far right as on the
    // Sun's row, well after the label's.
    void theSunTableKeepsAGapAfterItsLabels_data() { AddWindowSizeRows(); }
    void theSunTableKeepsAGapAfterItsLabels()
    {
        QFETCH(QSize, window);
        OpenAt(window);
        Show(TTab::Sun);
        const QImage picture = m_fx.Item<TImageItem>("Image59")->Image();
        QVERIFY(!picture.isNull());
        const QSize units(SunChartWidth, SunChartHeight);
        const auto row = [&](int index) {
            const double centre = SunPlotTop + SunPlotHeight + 112 + index * 1.3 * 18;
            return ChartPixels(QRectF(SunPlotLeft, centre - 8, SunChartWidth - SunPlotLeft, 16), units, picture.size());
        };
        const double unit = double(picture.width()) / SunChartWidth;
        const QList<int> sun = InkColumns(picture, row(3)), moon = InkColumns(picture, row(6));
        const auto valueStart = std::find_if(sun.begin(), sun.end(), [&](int x) { return x > (SunPlotLeft + 80) * unit; });
        QVERIFY(valueStart != sun.end());
        const auto labelEnd = std::find_if(moon.rbegin(), moon.rend(), [&](int x) { return x < *valueStart; });
        QVERIFY(labelEnd != moon.rend());
        QVERIFY2(*valueStart - *labelEnd > 3 * unit, qPrintable(QStringLiteral("label ends at %1, value starts at %2").arg(*labelEnd).arg(*valueStart)));
    }

    // The grown status lines of the FCST tab stay under the solar-wind panel.
    void theForecastStatusLinesKeepClear_data() { AddWindowSizeRows(); }
    void theForecastStatusLinesKeepClear()
    {
        QFETCH(QSize, window);
        OpenAt(window);
        Show(TTab::Forecast);
        for (const char *line : {"ForecastAgeFcst", "Text17"}) {
            const QString overlap = Overlap(line, "SolarWindPanel") + Overlap(line, "Rectangle10");
            QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
        }
    }

    void theSmallTextsGrowWithTheWindow()
    {
        const QList<QPair<TTab, const char *>> texts{
            {TTab::Globe, "SpaceWeatherText"}, {TTab::Globe, "OvalSourceText"}, {TTab::Globe, "ForecastAge3D"},
            {TTab::Globe, "LocalClock3D"},     {TTab::Sky, "ForecastAgeSky"},   {TTab::Sky, "LocalClockSky"},
            {TTab::Forecast, "ForecastAgeFcst"}};
        // Drawn at the size it is shown, its words' first line as tall as the window's scale takes.
        const auto solarWindLine = [&] {
            Show(TTab::Forecast);
            auto *solarWind = m_fx.Item<TImageItem>("SolarWindPanel");
            const QSize shown = SceneBox(solarWind).size().toSize();
            if (!QTest::qWaitFor([&] { return solarWind->Image().size() == shown; }, 5000))
                qWarning() << "solar-wind panel drawn at" << solarWind->Image().size() << "shown at" << shown;
            return solarWind->Image().size() == shown ? FirstLineHeight(solarWind->Image()) : 0;
        };
        TForm1 &form = OpenAt({320, 542});
        QHash<QString, double> phone;
        for (const auto &[tab, name] : texts) {
            Show(tab);
            phone[name] = SceneInk(m_fx.Item(name)).height();
        }
        const int solarWindPhone = solarWindLine();
        QVERIFY(solarWindPhone > 0);
        const int caption = CaptionHeight(form.Tabs->tabBar(), int(TTab::Sky));
        Resize({1920, 1080});
        for (const auto &[tab, name] : texts) {
            Show(tab);
            const double ratio = SceneInk(m_fx.Item(name)).height() / phone[name];
            QVERIFY2(ratio > 1.7 && ratio < 2.3, qPrintable(QStringLiteral("%1 grew %2 times").arg(name).arg(ratio)));
        }
        const double solarWindRatio = double(solarWindLine()) / solarWindPhone;
        QVERIFY2(solarWindRatio > 1.7 && solarWindRatio < 2.3, qPrintable(QStringLiteral("solar-wind text grew %1 times").arg(solarWindRatio)));
        const double captionRatio = double(CaptionHeight(form.Tabs->tabBar(), int(TTab::Sky))) / caption;
        QVERIFY2(captionRatio > 1.7 && captionRatio < 2.3, qPrintable(QStringLiteral("tab caption grew %1 times").arg(captionRatio)));
    }
};

QTEST_MAIN(LayoutCollisionsFormTest)
#include "tst_LayoutCollisionsForm.moc"
