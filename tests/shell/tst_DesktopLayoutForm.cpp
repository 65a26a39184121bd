// The window at desktop sizes: the sky disc's whole horizon on the stage (centred between the
// top lines and the time row on a landscape stage), the charts at their own aspect on a portrait
// stage and beside their tables on a landscape one, the dials, Now buttons and time texts scaled
// with the other controls; the phone layout as it was.
#include "astro/SunMoonChart.h"
#include "forecast/KpChart.h"
#include "shell/Layout.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"
#include "support/FormFixture.h"
#include "support/WindowSizes.h"

#include <QTabWidget>
#include <QTimer>

class DesktopLayoutFormTest : public QObject {
    Q_OBJECT
private:
    TFormFixture m_fx;

    static QRectF Shown(TViewItem *item) { return item->mapRectToScene(item->boundingRect()); }

private Q_SLOTS:
    void cleanup() { m_fx.Form.reset(); }

    void thePhoneLayoutKeepsItsSkyDisc()
    {
        QCOMPARE(SkyDiscHome(320, 480), QRectF(0, 56, 320, 320));
        QCOMPARE(SkyDiscHome(320, 493), QRectF(0, 62.5, 320, 320));
    }

    void everyTabFitsTheWindow_data()
    {
        AddWindowSizeRows();
        QTest::newRow("wide and low") << QSize(1200, 529);
    }
    void everyTabFitsTheWindow()
    {
        QFETCH(QSize, window);
        m_fx.Restart(QDateTime(QDate(2024, 5, 13), QTime(22, 0), Qt::UTC));
        TForm1 &form = m_fx.Open();
        form.TickTimer->stop();
        form.resize(window);
        QTRY_COMPARE(form.size(), window);
        QVERIFY(!form.windowTitle().contains(QString::number(window.width())));

        form.ShowTab(TTab::Sky);
        QTRY_VERIFY(form.Stage(TTab::Sky)->isVisible());
        const QRectF stage(QPointF(0, 0), QSizeF(form.Stage(TTab::Sky)->size()));
        const QRectF disc = Shown(m_fx.Item("Image6"));
        QVERIFY2(stage.contains(disc), "the horizon leaves the stage");
        if (stage.width() > stage.height()) {
            QVERIFY(qAbs(disc.center().x() - stage.center().x()) < 1);
            QVERIFY(disc.top() >= Shown(m_fx.Item("RecText1")).bottom() - 1);
            QVERIFY(disc.bottom() <= Shown(m_fx.Item("Text16")).top() + 1);
        }
        for (const char *scaled : {"Image9", "Image30", "Text16"})
            QCOMPARE(m_fx.Item(scaled)->scale(), form.WidgetScale);
        for (const char *scaled : {"Image7", "Image29", "Text15"})
            QCOMPARE(m_fx.Item(scaled)->scale(), form.WidgetScale);

        for (TTab tab : {TTab::Sun, TTab::Forecast}) {
            form.Tabs->setTabEnabled(int(tab), true);
            form.ShowTab(tab);
            QTRY_VERIFY(form.Stage(tab)->isVisible());
            const QRectF page(QPointF(0, 0), QSizeF(form.Stage(tab)->size()));
            const QRectF chart = Shown(m_fx.Item(tab == TTab::Sun ? "Image59" : "Image58"));
            const QRectF table = Shown(m_fx.Item(tab == TTab::Sun ? "SunTimesTable" : "KpReadoutTable"));
            const QRectF within = page.adjusted(-0.5, -0.5, 0.5, 0.5);
            QVERIFY2(within.contains(chart), "the chart leaves the window");
            const double aspect = tab == TTab::Sun ? double(SunChartWidth) / SunChartHeight : double(KpChartWidth) / KpChartHeight;
            if (page.width() <= page.height()) {
                // The whole picture, its table under the chart.
                QVERIFY(!m_fx.Item(tab == TTab::Sun ? "SunTimesTable" : "KpReadoutTable")->isVisible());
                QVERIFY2(qAbs(chart.width() / chart.height() / aspect - 1) < 0.05, "the chart is stretched");
                if (tab == TTab::Sun) {
                    QVERIFY(qAbs(chart.center().x() - page.center().x()) < 1);
                    continue;
                }
                // The solar-wind panel under the chart's drawn part.
                const QRectF panel = Shown(m_fx.Item("SolarWindPanel"));
                QVERIFY(within.contains(panel));
                const QRectF drawn = QRectF(chart.topLeft(), QSizeF(chart.width(), chart.height() * KpChartDrawnShare))
                                         .adjusted(0.5, 0.5, -0.5, -0.5);
                QVERIFY(!drawn.intersects(panel));
                QVERIFY(panel.width() >= 200 && panel.height() >= 100);
                QVERIFY(panel.top() >= drawn.bottom());
                continue;
            }
            // The chart on the left, its table on the right, side by side at one scale.
            QVERIFY2(within.contains(table), "the table leaves the window");
            QVERIFY2(chart.right() <= table.left() + 0.5, "chart and table overlap");
            QVERIFY(chart.bottom() > table.center().y() && chart.top() < table.center().y());
            QCOMPARE(qRound(chart.width()), qRound(table.width()));
            TViewItem *column = m_fx.Item(tab == TTab::Sun ? "Rectangle9" : "Rectangle10");
            QVERIFY2(table.right() <= Shown(column).left() + 0.5, "the table runs under the buttons");
            QVERIFY2(chart.width() > 0.3 * page.width(), "the chart stays small");
            if (tab == TTab::Forecast) {
                // The solar-wind panel under chart and table, left of the buttons.
                const QRectF panel = Shown(m_fx.Item("SolarWindPanel"));
                QVERIFY(within.contains(panel));
                QVERIFY(!panel.intersects(chart.adjusted(0.5, 0.5, -0.5, -0.5)) && !panel.intersects(table.adjusted(0.5, 0.5, -0.5, -0.5)));
                QVERIFY(panel.width() >= 200 && panel.height() >= 100);
                QVERIFY(panel.right() <= Shown(column).left() + 0.5);
            }
        }
    }

    void theTableShowsTheChartsPicture()
    {
        m_fx.Restart(QDateTime(QDate(2024, 5, 13), QTime(22, 0), Qt::UTC));
        TForm1 &form = m_fx.Open();
        form.TickTimer->stop();
        form.Tick();
        form.resize(1280, 720);
        QTRY_COMPARE(form.size(), QSize(1280, 720));
        form.ShowTab(TTab::Sun);
        auto *chart = qobject_cast<TImageItem *>(m_fx.Item("Image59"));
        auto *table = qobject_cast<TImageItem *>(m_fx.Item("SunTimesTable"));
        QTRY_VERIFY(!chart->Image().isNull());
        QCOMPARE(table->Image().cacheKey(), chart->Image().cacheKey());
        // The chart takes clicks on its plot only; below it the table shows.
        const QRectF plot = Shown(chart);
        QVERIFY(plot.height() < chart->AbsoluteHeight());
        QVERIFY(chart->contains(chart->mapFromScene(plot.center())));
        QVERIFY(!chart->contains(chart->mapFromScene(plot.center().x(), plot.bottom() + 4)));
    }
};

QTEST_MAIN(DesktopLayoutFormTest)
#include "tst_DesktopLayoutForm.moc"
