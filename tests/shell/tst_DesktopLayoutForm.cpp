// The window at desktop sizes: the sky disc's whole horizon on the stage (centred between the
// top lines and the time row on a landscape stage), the charts at their own aspect, the dials,
// Now buttons and time texts scaled with the other controls; the phone layout as it was.
#include "astro/SunMoonChart.h"
#include "forecast/KpChart.h"
#include "shell/Layout.h"
#include "shell/view/Stage.h"
#include "support/FormFixture.h"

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
        QTest::addColumn<QSize>("window");
        QTest::newRow("phone") << QSize(320, 542);
        QTest::newRow("laptop") << QSize(1280, 720);
        QTest::newRow("full HD") << QSize(1920, 1080);
        QTest::newRow("tall") << QSize(800, 1200);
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
            TViewItem *chart = m_fx.Item(tab == TTab::Sun ? "Image59" : "Image58");
            const QRectF shown = Shown(chart);
            const QRectF page(QPointF(0, 0), QSizeF(form.Stage(tab)->size()));
            QVERIFY(page.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown));
            const double aspect = tab == TTab::Sun ? double(SunChartWidth) / SunChartHeight : double(KpChartWidth) / KpChartHeight;
            QVERIFY2(qAbs(shown.width() / shown.height() / aspect - 1) < 0.05, "the chart is stretched");
            if (tab == TTab::Sun) {
                QVERIFY(qAbs(shown.center().x() - page.center().x()) < 1);
                continue;
            }
            // The solar-wind panel stands beside the chart on a wide stage, under it otherwise.
            const QRectF panel = Shown(m_fx.Item("SolarWindPanel"));
            QVERIFY(page.adjusted(-0.5, -0.5, 0.5, 0.5).contains(panel));
            const QRectF drawn = QRectF(shown.topLeft(), QSizeF(shown.width(), shown.height() * KpChartDrawnShare))
                                     .adjusted(0.5, 0.5, -0.5, -0.5);
            QVERIFY(!drawn.intersects(panel));
            QVERIFY(panel.width() >= 200 && panel.height() >= 100);
            QVERIFY(panel.left() >= shown.right() - 0.5 || panel.top() >= drawn.bottom());
        }
    }
};

QTEST_MAIN(DesktopLayoutFormTest)
#include "tst_DesktopLayoutForm.moc"
