// The refresh registry: what a change makes stale, and what the window draws of it when.
#include "support/FormFixture.h"

#include <QTabWidget>
#include <QTest>

namespace {

const QDateTime Now(QDate(2025, 12, 25), QTime(17, 47, 3), Qt::UTC);

// A layer that records the moments it was drawn for.
struct TRecorded {
    QList<TDateTime> Drawn;
    TRefreshLayer Layer(const QString &name, TChanges dependsOn, QList<TTab> tabs, std::function<bool()> ready = {})
    {
        return {name, dependsOn, std::move(tabs), std::move(ready),
                [this](const TViewContext &view) { Drawn.append(view.Time); }};
    }
};

} // namespace

class RefreshFormTest : public QObject {
    Q_OBJECT
private:
    TFormFixture m_fx;

private Q_SLOTS:
    void cleanup() { m_fx.Form.reset(); }

    void staleLayersOfTheShownTabAreDrawnOnce()
    {
        TRefreshRegistry registry;
        TRecorded sky, globe, gated;
        bool ready = false;
        registry.Register(sky.Layer("sky", TChange::Time | TChange::Site, {TTab::Sky}));
        registry.Register(globe.Layer("globe", TChange::Oval, {TTab::Globe}));
        registry.Register(gated.Layer("gated", TChange::Time, {TTab::Sky}, [&] { return ready; }));
        TViewContext view;
        view.Time = 1;

        registry.RedrawStale(TTab::Sky, view); // everything starts stale
        QCOMPARE(sky.Drawn.size(), 1);
        QCOMPARE(globe.Drawn.size(), 0);
        QCOMPARE(gated.Drawn.size(), 0);

        registry.RedrawStale(TTab::Sky, view); // nothing changed
        QCOMPARE(sky.Drawn.size(), 1);

        registry.Mark(TChange::Kp); // nobody depends on it
        registry.RedrawStale(TTab::Sky, view);
        QCOMPARE(sky.Drawn.size(), 1);

        ready = true;
        view.Time = 2;
        registry.Mark(TChange::Oval | TChange::Site);
        registry.RedrawStale(TTab::Sky, view);
        QCOMPARE(sky.Drawn, QList<TDateTime>({1, 2}));
        QCOMPARE(gated.Drawn, QList<TDateTime>({2})); // stale since the start, ready now
        QCOMPARE(globe.Drawn.size(), 0);              // stale until its tab shows
        registry.RedrawStale(TTab::Globe, view);
        QCOMPARE(globe.Drawn, QList<TDateTime>({2}));

        registry.MarkTab(TTab::Globe); // a tab builds its views when it appears
        registry.RedrawStale(TTab::Globe, view);
        QCOMPARE(globe.Drawn.size(), 2);
        QCOMPARE(sky.Drawn.size(), 2);
    }

    void theWindowDrawsARegisteredLayerWithTheTicksContext()
    {
        m_fx.Restart(Now);
        TForm1 &form = m_fx.Open();
        form.TickTimer->stop();
        TRecorded everyTick, refresh;
        form.Refresh.Register(everyTick.Layer("everyTick", TChange::Time, {TTab::Sky}));
        form.Refresh.Register(refresh.Layer("refresh", TChange::Refresh, {TTab::Sky}));

        form.Tick(); // the first tick, on the 3D tab
        form.TickTimer->stop();
        QVERIFY(everyTick.Drawn.isEmpty() && refresh.Drawn.isEmpty());

        m_fx.ClickTab(TTab::Sky);
        QCOMPARE(everyTick.Drawn, QList<TDateTime>({form.Cycle.ViewTime}));
        QCOMPARE(refresh.Drawn, QList<TDateTime>({form.Cycle.ViewTime}));

        // The first refresh step comes on the third tick; the ticks draw with their own moment.
        for (int tick = 2; tick <= 3; ++tick) {
            m_fx.Clock->Set(Now.addSecs(tick));
            form.Tick();
            form.TickTimer->stop();
            QCOMPARE(everyTick.Drawn.size(), tick);
            QCOMPARE(everyTick.Drawn.last(), form.Cycle.ViewTime);
        }
        QCOMPARE(refresh.Drawn.size(), 2);
        QCOMPARE(refresh.Drawn.last(), form.Cycle.ViewTime);
    }
};

QTEST_MAIN(RefreshFormTest)
#include "tst_RefreshForm.moc"
