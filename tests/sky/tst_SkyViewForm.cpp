// The SKY tab driven as a user would: the view drawn on opening and once the sky has moved, a click that
// picks a star and labels it, turning by drag, zooming by wheel, the reset, the line switch,
// and the aurora compass on the 3D tab.
#include "catalog/StarNames.h"
#include "shell/view/Stage.h"
#include "sky/SkyProjection.h"
#include "support/FormFixture.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cmath>

namespace {

QGraphicsView *View(TViewItem *item)
{
    return item->scene()->views().first();
}

} // namespace

class SkyViewFormTest : public QObject {
    Q_OBJECT
private:
    TFormFixture m_fx;

    // The window at a winter night in Tromsø, on the SKY tab, after its first tick.
    TForm1 &SkyForm()
    {
        m_fx.Restart(QDateTime(QDate(2026, 12, 31), QTime(21, 0), Qt::UTC), false);
        TForm1 &form = m_fx.Create();
        form.move(std::max(0, QGuiApplication::primaryScreen()->geometry().width() - 660), 0);
        m_fx.Show();
        form.TickTimer->stop();
        form.Tick();
        form.TickTimer->stop();
        form.MoveTrackPoint({69.65, 18.96});
        form.ShowTab(TTab::Sky);
        QCoreApplication::processEvents();
        return form;
    }

    template <class T = TViewItem> T *Item(const char *name) { return m_fx.Item<T>(name); }

private Q_SLOTS:
    void cleanup()
    {
        m_fx.Form.reset();
    }

    void openingAndTicksDrawTheView()
    {
        TForm1 &form = SkyForm();
        QVERIFY(form.Catalog.Loaded);
        QCOMPARE(form.SkyViewImage->Image().size(), QSize(640, 640));
        QVERIFY(form.SkyConditionsText->Text().startsWith("Sun down - "));
        QVERIFY(form.SkyConditionsText->Text().contains(" - Moon "));
        QVERIFY(form.View.ZenithSkyColor != 0);
        QVERIFY(!form.ArtificialHorizon->Image().isNull());
        QVERIFY(!form.CompassRose->Image().isNull());

        // A second later the stars have moved less than a pixel: the picture stays. Minutes
        // later, or with another input, it is drawn anew.
        const QDateTime start(QDate(2026, 12, 31), QTime(21, 0), Qt::UTC);
        const qint64 shown = form.SkyViewImage->Image().cacheKey();
        m_fx.Clock->Set(start.addSecs(1));
        form.Tick();
        QCOMPARE(form.SkyViewImage->Image().cacheKey(), shown);
        m_fx.Clock->Set(start.addSecs(300));
        form.Tick();
        QVERIFY(form.SkyViewImage->Image().cacheKey() != shown);
        const qint64 later = form.SkyViewImage->Image().cacheKey();
        form.MoveTrackPoint({69.0, 18.96});
        form.Tick();
        QVERIFY(form.SkyViewImage->Image().cacheKey() != later);
        QCOMPARE(form.SkyViewImage->Image().size(), QSize(640, 640));
        // Stars above the horizon carry their pixel, the others 0, 0.
        const TStars stars = form.StarsAsDrawn();
        const auto drawn = std::count_if(stars.begin(), stars.end(), [](const Stars_rec &s) { return s.X != 0 || s.Y != 0; });
        QVERIFY(drawn > 200 && drawn < int(stars.size()));
    }

    void clickPicksAStarAndShowsItsText()
    {
        TForm1 &form = SkyForm();
        // A star well inside the circle with no other star or body near it.
        const TStars stars = form.StarsAsDrawn();
        const TOrbitalTable bodies = form.BodiesAsDrawn();
        const auto alone = [&](const Stars_rec &s) {
            if (std::hypot(s.X - 320, s.Y - 320) > 180 || (s.X == 0 && s.Y == 0) || s.Info.bayer.trimmed().isEmpty())
                return false;
            for (const Stars_rec &o : stars)
                if (o.Info.hd != s.Info.hd && std::abs(o.X - s.X) <= 6 && std::abs(o.Y - s.Y) <= 6)
                    return false;
            for (const TOrbital_Elements &b : bodies)
                if (std::abs(b.X - s.X) <= 40 && std::abs(b.Y - s.Y) <= 40)
                    return false;
            return true;
        };
        const auto star = std::find_if(stars.begin(), stars.end(), alone);
        QVERIFY(star != stars.end());
        const BSCrec info = star->Info;
        const QPoint pixel(star->X, star->Y);
        m_fx.Voice->said.clear();

        QTest::mouseClick(View(form.SkyViewImage)->viewport(), Qt::LeftButton, {},
                          ViewPoint(form.SkyViewImage, LocalOfPixel(form.SkyViewImage, pixel, {640, 640})));
        QCOMPARE(form.Selection.LaserTargetKind, 1);
        QCOMPARE(form.Selection.LaserStarHd, info.hd);
        QVERIFY(form.SkyLabelBox->isVisible());
        const QString name = StarLabel(info);
        QVERIFY2(form.StatusLineSky->Text().startsWith(name + "  m"), qPrintable(form.StatusLineSky->Text()));
        QVERIFY(form.StatusLineSky->Text().contains(" AZ ") && form.StatusLineSky->Text().contains(" EL "));
        // The label names the figure when the star belongs to one, and sits below the star.
        bool inFigure = false;
        for (const AST_REC &figure : form.Catalog.Asterisms)
            inFigure = inFigure || AsterismHasStar(info.hd, figure.Data);
        QCOMPARE(form.SkyLabel->Text().contains('\n'), inFigure);
        QCOMPARE(m_fx.Voice->said.isEmpty(), !inFigure);
        const QPointF label = form.SkyViewImage->mapToScene(LocalOfPixel(form.SkyViewImage, pixel, {640, 640}) + QPointF(0, 8));
        QVERIFY((form.SkyLabelBox->pos() - label).manhattanLength() < 1);

        // A click beyond the circle hides the label but keeps the selection.
        QTest::mouseClick(View(form.SkyViewImage)->viewport(), Qt::LeftButton, {},
                          ViewPoint(form.SkyViewImage, LocalOfPixel(form.SkyViewImage, {320, 75}, {640, 640})));
        QCOMPARE(form.Selection.LaserTargetKind, 1);
        QCOMPARE(form.Selection.LaserStarHd, info.hd);
        QVERIFY(!form.SkyLabelBox->isVisible());
    }

    // Through the mouse: a drag that starts on Betelgeuse turns the view and picks nothing; a
    // click a few pixels beside it picks it, with its name on the label, the status line and in
    // the voice; a click on empty sky clears the selection and its status text.
    void betelgeuseByNameDragIsNoPick()
    {
        TForm1 &form = SkyForm();
        QGraphicsView *view = View(form.SkyViewImage);
        const TStars stars = form.StarsAsDrawn();
        const Stars_rec *betelgeuse = FindStar(stars, 39801);
        QVERIFY(betelgeuse && (betelgeuse->X != 0 || betelgeuse->Y != 0));
        const int kind = form.Selection.LaserTargetKind, hd = form.Selection.LaserStarHd;
        const QPoint on = ViewPoint(form.SkyViewImage, LocalOfPixel(form.SkyViewImage, QPointF(betelgeuse->X, betelgeuse->Y), {640, 640}));
        const QPoint away = on + QPoint(40, 25);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, on);
        QMouseEvent drag(QEvent::MouseMove, away, view->viewport()->mapToGlobal(away), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(view->viewport(), &drag);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, away);
        QVERIFY(form.SkyViewImage->rotation() != 0);
        QCOMPARE(form.Selection.LaserTargetKind, kind);
        QCOMPARE(form.Selection.LaserStarHd, hd);

        form.SkyResetButtonClick(nullptr);
        form.Tick();
        form.TickTimer->stop();
        m_fx.Voice->said.clear();
        // 4 screen pixels off the star.
        const TStars redrawn = form.StarsAsDrawn();
        const TOrbitalTable bodies = form.BodiesAsDrawn();
        betelgeuse = FindStar(redrawn, 39801);
        const QPoint beside = ViewPoint(form.SkyViewImage, LocalOfPixel(form.SkyViewImage, QPointF(betelgeuse->X, betelgeuse->Y), {640, 640})) +
                              QPoint(3, -2);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, beside);
        QCOMPARE(form.Selection.LaserTargetKind, 1);
        QCOMPARE(form.Selection.LaserStarHd, 39801);
        QVERIFY(form.SkyLabel->Text().startsWith(QStringLiteral("Betelgeuse · α Ori")));
        QVERIFY2(form.StatusLineSky->Text().startsWith(QStringLiteral("Betelgeuse · α Ori  m+0.5 AZ ")), qPrintable(form.StatusLineSky->Text()));
        QVERIFY(!m_fx.Voice->said.isEmpty());
        QCOMPARE(m_fx.Voice->said.last(), QString("Betelgeuse, Hunter"));

        // Empty sky: 30 picture pixels from every object, inside the circle.
        QPointF empty;
        for (int y = 120; y < 520 && empty.isNull(); y += 7)
            for (int x = 120; x < 520 && empty.isNull(); x += 7) {
                const auto far = [&](int ox, int oy) { return (ox == 0 && oy == 0) || std::hypot(ox - x, oy - y) > 30; };
                bool clear = std::hypot(x - 320, y - 320) < 200;
                for (const Stars_rec &s : redrawn)
                    clear = clear && far(s.X, s.Y);
                for (const TOrbital_Elements &b : bodies)
                    clear = clear && far(b.X, b.Y);
                if (clear)
                    empty = QPointF(x, y);
            }
        QVERIFY(!empty.isNull());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, ViewPoint(form.SkyViewImage, LocalOfPixel(form.SkyViewImage, empty, {640, 640})));
        QCOMPARE(form.Selection.LaserTargetKind, -1);
        QVERIFY(form.StatusLineSky->Text().isEmpty());
        QVERIFY(!form.SkyLabelBox->isVisible());
    }

    void dragTurnsWheelZoomsResetRestores()
    {
        TForm1 &form = SkyForm();
        TImageItem *sky = form.SkyViewImage;
        const QPointF centre = sky->pos() + QPointF(sky->Width() / 2, sky->Height() / 2);
        const QSizeF home = sky->Size();
        QCOMPARE(home, QSizeF(form.SkyBackground->Width(), form.SkyBackground->Width()));
        QCOMPARE(form.SkyBackground->Size(), QSizeF(View(sky)->size()));
        QGraphicsView *view = View(sky);

        // From straight right of the centre to straight below: a quarter turn clockwise.
        const QPointF right(sky->Width() / 2 + 100, sky->Height() / 2);
        const QPoint below = ViewPoint(sky, {sky->Width() / 2, sky->Height() / 2 + 100});
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, ViewPoint(sky, right));
        QMouseEvent drag(QEvent::MouseMove, below, view->viewport()->mapToGlobal(below), Qt::NoButton,
                         Qt::LeftButton, {});
        QCoreApplication::sendEvent(view->viewport(), &drag);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, below);
        QVERIFY2(std::abs(sky->rotation() - 90) < 1.5, qPrintable(QString::number(sky->rotation())));
        QCOMPARE(form.CompassRose->rotation(), sky->rotation());
        QCOMPARE(form.DaylightDisc->rotation(), sky->rotation());
        QCOMPARE(form.OvalSkyLayer->rotation(), sky->rotation());
        QCOMPARE(form.SkyAngleText->Text(), QString(" 90") + QChar(0xB0));

        form.SkyViewMouseWheel(120);
        form.SkyViewMouseWheel(120);
        QCOMPARE(sky->Size(), home + QSizeF(50, 50));
        const QPointF zoomed = sky->pos() + QPointF(sky->Width() / 2, sky->Height() / 2);
        QVERIFY(std::abs(zoomed.x() - centre.x()) < 1e-9 && std::abs(zoomed.y() - centre.y()) < 1e-9);
        QCOMPARE(form.SkyBackdrop->Size(), sky->Size());
        QCOMPARE(form.OvalSkyLayer->Size(), sky->Size());
        QCOMPARE(form.DaylightDisc->pos(), sky->pos());
        form.ZoomOutButtonSkyClick(nullptr);
        QCOMPARE(sky->Size(), home + QSizeF(25, 25));
        for (int i = 0; i < 40; ++i)
            form.ZoomOutButtonSkyClick(nullptr);
        QVERIFY(sky->Width() >= 100 && sky->Width() < 125);

        form.SkyResetButtonClick(nullptr);
        QCOMPARE(sky->Size(), home);
        QCOMPARE(sky->rotation(), 0.0);
        QCOMPARE(form.CompassRose->rotation(), 0.0);
        QCOMPARE(form.SkyAngleText->Text(), QString(" 0") + QChar(0xB0));
        QCOMPARE(sky->pos(), QPointF(0, (form.SkyBackground->Height() - home.height()) / 2 - 24));

        // The dial over the rose: from its top to its right edge turns the sky a quarter clockwise.
        TViewItem *dial = form.ArcDial1;
        const QPoint top = ViewPoint(dial, {dial->Width() / 2, 2});
        const QPoint side = ViewPoint(dial, {dial->Width() - 2, dial->Height() / 2});
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, top);
        QMouseEvent turn(QEvent::MouseMove, side, view->viewport()->mapToGlobal(side), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(view->viewport(), &turn);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, side);
        QVERIFY2(std::abs(sky->rotation() - 90) < 1, qPrintable(QString::number(sky->rotation())));
        QCOMPARE(form.CompassRose->rotation(), sky->rotation());
    }

    void lineSwitchToggles()
    {
        TForm1 &form = SkyForm();
        TViewItem *lines = Item("Image52");
        const int before = lines->Tag();
        const QImage was = form.SkyViewImage->Image();
        form.ConstellationLinesButtonClick(lines);
        QCOMPARE(lines->Tag(), 1 - before);
        QVERIFY(form.SkyViewImage->Image() != was);
        form.ConstellationLinesButtonClick(lines);
        QCOMPARE(lines->Tag(), before);
    }

    void auroraCompassOpensTheSkyTab()
    {
        TForm1 &form = SkyForm();
        form.ShowTab(TTab::Globe);
        form.MakeOvalIcon(form.View);
        form.StatusLineSky->SetText("");
        QCOMPARE(form.AuroraCompass->Image().size(), QSize(250, 250));
        QVERIFY(form.SkyCoverText->Text().endsWith("%"));
        // Tromsø in a Kp 3 night lies under the oval.
        QVERIFY(form.SkyCoverText->Text() != "0%");
        form.AuroraCompassClick(form.AuroraCompass);
        QCOMPARE(form.ShownTab(), TTab::Sky);
        QVERIFY(form.StatusLineSky->Text().contains(" Constellations with "));
    }
};

QTEST_MAIN(SkyViewFormTest)
#include "tst_SkyViewForm.moc"
