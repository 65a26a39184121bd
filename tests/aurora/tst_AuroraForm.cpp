// The window's oval rebuild and magnetic epochs, driven through the update cycle with a fixed clock.
#include "aurora/MagneticFrame.h"
#include "support/FormFixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTimer>

namespace {

const QDateTime Now(QDate(2025, 12, 25), QTime(17, 47, 3), Qt::UTC);

// Model sample of magnetic midnight: equatorward point j, poleward point 241 + j.
constexpr int Midnight = 120;

// The built-in settings file with another magnetic epoch on its line 16.
bool WriteSettingsWithEpoch(const QString &folder, int epoch)
{
    QFile builtIn(":/VLKRINIE.txt");
    if (!builtIn.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = builtIn.readAll().split('\n');
    lines[15] = QByteArray::number(epoch) + '\r';
    QFile file(folder + "/VLKRINIE.txt");
    return file.open(QIODevice::WriteOnly) && file.write(lines.join('\n')) > 0;
}

} // namespace

class AuroraFormTest : public QObject {
    Q_OBJECT
private:
    TFormFixture m_fx;

    TForm1 &Form()
    {
        TFormOptions options = m_fx.Options();
        // No forecast check reaches the network from these tests.
        options.ForecastEndpoint = "http://127.0.0.1:1";
        return m_fx.Open(options);
    }

private Q_SLOTS:
    // Each test starts from a fresh data folder.
    void init() { m_fx.Restart(Now); }
    void cleanup() { m_fx.Form.reset(); }

    void firstRefreshStepBuildsOvals()
    {
        TForm1 &form = Form();
        QVERIFY(form.OvalPointsN().empty());
        QSignalSpy rebuilt(&form, &TForm1::OvalGeometryChanged);
        for (int tick = 0; tick < 3; ++tick)
            form.Tick();
        QCOMPARE(rebuilt.count(), 2); // first tick and the refresh step on the third
        QCOMPARE(form.OvalPointsN().size(), size_t(482));
        QCOMPARE(form.OvalPointsS().size(), size_t(482));
        for (const TOvalHemisphere *h : {&form.Magnetic.Ovals.north, &form.Magnetic.Ovals.south}) {
            QCOMPARE(h->oval.vertices.size(), size_t(800));
            QCOMPARE(h->oval.indices.size(), size_t(1200));
            QCOMPARE(h->cusp.vertices.size(), size_t(160));
            QCOMPARE(h->cusp.indices.size(), size_t(240));
        }
        for (const TOvalPoint &p : form.OvalPointsS())
            QVERIFY(p.latitude < 0);
        for (const TOvalPoint &p : form.OvalPointsN())
            QVERIFY(p.latitude > 0);
        // The ovals follow the moment shown: they lie around the magnetic poles of epoch 0.
        QVERIFY(std::abs(form.OvalPointsN()[Midnight].latitude - 65) < 15);
    }

    void higherKpMovesNightBoundaryEquatorward()
    {
        TForm1 &form = Form();
        form.Tick();
        form.Forecast.Selection.CurrentKp = 1;
        form.UpdateDisplaysNoTimer();
        const TOvalPoint quietN = form.OvalPointsN()[Midnight];
        const TOvalPoint quietS = form.OvalPointsS()[Midnight];
        form.Forecast.Selection.CurrentKp = 5;
        form.UpdateDisplaysNoTimer();
        QVERIFY(form.OvalPointsN()[Midnight].latitude < quietN.latitude - 2);
        QVERIFY(form.OvalPointsS()[Midnight].latitude > quietS.latitude + 2);
        // The poleward boundary stays poleward of the equatorward one.
        QVERIFY(form.OvalPointsN()[241 + Midnight].latitude > form.OvalPointsN()[Midnight].latitude);
    }

    void settingsEpochSetsThePoles()
    {
        QVERIFY(WriteSettingsWithEpoch(m_fx.Data->path(), 2));
        TForm1 &form = Form();
        QCOMPARE(form.Magnetic.Epoch, 2);
        QCOMPARE(form.Magnetic.Poles.north.latitude, MagPoleTable[2].north.latitude);
        QCOMPARE(form.Magnetic.Poles.south.longitude, MagPoleTable[2].south.longitude);
        form.Tick();
        // The frames built on the first tick carry the oval around the epoch's pole.
        const TGeoPoint pole = MagToGeoNorth(form.Magnetic.Frames, 0, 0);
        QVERIFY(std::abs(pole.latitude - MagPoleTable[2].north.latitude) < 1e-9);
    }

    void magEpochChange_data()
    {
        QTest::addColumn<int>("epoch");
        QTest::addColumn<int>("expectedRow"); // -1: poles unchanged
        QTest::newRow("epoch 3") << 3 << 3;
        QTest::newRow("epoch 1") << 1 << 1;
        QTest::newRow("off the table") << 4 << -1;
        QTest::newRow("negative") << -1 << -1;
    }

    void magEpochChange()
    {
        QFETCH(int, epoch);
        QFETCH(int, expectedRow);
        TForm1 &form = Form();
        // Before the first tick the change waits.
        form.ChooseMagEpoch(3);
        QCOMPARE(form.Magnetic.Poles.north.latitude, MagPoleTable[0].north.latitude);

        form.ChooseMagEpoch(0);
        form.Tick();
        const std::vector<TOvalPoint> before = form.OvalPointsN();
        form.Cycle.RefreshTickCount = 4;
        form.ChooseMagEpoch(epoch);
        if (expectedRow < 0) {
            QCOMPARE(form.Magnetic.Poles.north.latitude, MagPoleTable[0].north.latitude);
            return;
        }
        const TMagPoles &row = MagPoleTable[expectedRow];
        QCOMPARE(form.Magnetic.Poles.north.latitude, row.north.latitude);
        QCOMPARE(form.Magnetic.Poles.south.longitude, row.south.longitude);
        QCOMPARE(form.Cycle.RefreshTickCount, 15);
        // The pole sites of the built-in site list moved to the new poles.
        bool movedNorth = false, movedSouth = false;
        for (const Station_rec &site : form.Place.Sites) {
            if (site.Index == 2)
                movedNorth = site.latitude == row.north.latitude && site.Longitude == row.north.longitude;
            if (site.Index == 3)
                movedSouth = site.latitude == row.south.latitude && site.Longitude == row.south.longitude;
        }
        QVERIFY(movedNorth && movedSouth);
        form.RebuildOvals();
        QVERIFY(form.OvalPointsN()[Midnight].Longitude != before[Midnight].Longitude);
    }
};

QTEST_MAIN(AuroraFormTest)
#include "tst_AuroraForm.moc"
