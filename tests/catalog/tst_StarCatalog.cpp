/*
 * Checks the built-in star and figure lists: counts, sample rows, node sequences and the links
 * between the two. initTestCase fills the shared lists once and the later slots just read them;
 * the test that rebuilds and frees works on lists of its own. Figure nodes name stars by HD
 * number, with 0 for a pen-up, so several tests walk the nodes and look the numbers up in the star
 * list.
 */
#include "catalog/StarCatalog.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <set>

class TestStarCatalog : public QObject {
    Q_OBJECT
    TStars stars;
    TAsterisms figures;

    // Compares the full name, trailing blanks included, and returns null when nothing matches. The
    // pointer refers into figures and holds as long as that list is unchanged.
    const AST_REC *figure(const QString &name) const
    {
        for (const AST_REC &f : figures)
            if (f.Name == name)
                return &f;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        const std::optional<QString> status = LoadStarCatalog(stars, figures);
        // An empty optional means the load failed, so this check has to come before the text is
        // read.
        QVERIFY(status);
        QCOMPARE(*status, QString("89 Constellations with 758 Stars"));
    }

    void countsAndStars()
    {
        QCOMPARE(StarCount(stars), 758);
        QCOMPARE(AsterismCount(figures), 89);
        std::set<int> recorded, drawn;
        for (const Stars_rec &s : stars)
            recorded.insert(s.Info.hd);
        for (const AST_REC &f : figures)
            for (const AST_DATA &n : f.Data)
                if (n.HD != 0)
                    drawn.insert(n.HD);
        // There are fewer distinct stars than records, 746 against 758, because a star shared by
        // several figures has a record in each. The 12 extra records are those repeats.
        QCOMPARE(recorded.size(), size_t(746));
        // Equal sets rule out both a record that no figure draws and a node without a record.
        QVERIFY(recorded == drawn);
    }

    void tellingRows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("numbers"); // hd bs ar de pmar pmde mv b_v flam
        QTest::addColumn<QStringList>("texts");  // cons bayer sp
        QTest::addColumn<uint>("color");
        // Magnitude and B-V are stored in hundredths, so 226 is 2.26 and 137 is 1.37. The colour
        // follows from B-V: 1.37 is past the 1.3 limit tested in bvColor, which gives red.
        QTest::newRow("first, gamma1 And") << 0 << QList<int>{12533, 603, 3097500, 4232972, 45, -52, 226, 137, 57}
                                           << QStringList{"And", "Gam1", "K3-IIb"} << 0xFFFF0000u;
        // Index -1 means the row is found by its HD number, the first entry of numbers, and not by
        // position.
        QTest::newRow("Sirius") << -1 << QList<int>{48915, 2491, 10128708, -1671611, -553, -1205, -146, 0, 9}
                                << QStringList{"CMa", "Alp", "A1Vm"} << 0xFFFFFFFFu;
        QTest::newRow("Polaris") << -1 << QList<int>{8890, 424, 3795292, 8926417, 38, -15, 202, 60, 1}
                                 << QStringList{"UMi", "Alp", "F7:Ib-II"} << 0xFFFFFF00u;
        // Here the constellation field is empty as well, so code that shows a star cannot count on
        // it.
        QTest::newRow("no Bayer or Flamsteed name")
            << -1 << QList<int>{23475, 1155, 5738000, 6552611, -7, -13, 447, 188, 0}
            << QStringList{"", "", "M2+IIab"} << 0xFFFF0000u;
        // The shared list is already filled when this runs, because initTestCase comes before the
        // data functions.
        QTest::newRow("last") << StarCount(stars) - 1
                              << QList<int>{188260, 7592, 29836542, 2407972, 27, 38, 458, -6, 13}
                              << QStringList{"Vul", "", "B9.5III"} << 0xFFFFFFFFu;
        QTest::newRow("two-letter letter with index")
            << -1 << QList<int>{30652, 1543, 7246000, 696139, 466, 12, 319, 45, 1}
            << QStringList{"Ori", "Pi3", "F6V"} << 0xFFFFFF80u;
    }

    void tellingRows()
    {
        QFETCH(int, index);
        QFETCH(QList<int>, numbers);
        QFETCH(QStringList, texts);
        QFETCH(uint, color);
        const Stars_rec *star = index >= 0 ? &stars[index] : FindStar(stars, numbers[0]);
        QVERIFY(star);
        const BSCrec &r = star->Info;
        // The outer parentheses are needed: the preprocessor would otherwise split the braced list
        // at its commas into separate macro arguments.
        QCOMPARE((QList<int>{r.hd, r.bs, r.ar, r.de, r.pmar, r.pmde, r.mv, r.b_v, r.flam}), numbers);
        QCOMPARE((QStringList{r.cons, r.bayer, r.sp}), texts);
        QCOMPARE(star->Color, color);
        QCOMPARE(star->X, 0);
        QCOMPARE(star->Y, 0);
    }

    void figureNames()
    {
        // The names keep their one or two trailing blanks, and lookups by name depend on them.
        // There are 89 entries for the 88 constellations because Serpens is split into Caput and
        // Cauda.
        const QStringList expected{
            "Andromeda  ", "Antila ", "Apus  ", "Aquarius  ", "Aquila ", "Ara  ", "Aries  ", "Auriga  ",
            "Bootes ", "Caelum ", "Camelopardalis  ", "Cancer  ", "Canes Venatici ", "Canis Major  ",
            "Canis Minor ", "Capricornus ", "Carina ", "Cassiopeia ", "Centaurus ", "Cepheus  ", "Cetus  ",
            "Chamaeleon ", "Circinus ", "Columba ", "Coma Berenices ", "Corona Australis ",
            "Corona Borealis ", "Corvus ", "Crater ", "Crux ", "Cygnus ", "Delphinus ", "Dorado ",
            "Draco  ", "Equuleus ", "Eridanus  ", "Fornax ", "Gemini ", "Grus ", "Hercules ",
            "Horologium ", "Hydra ", "Hydrus ", "Indus ", "Lacerta  ", "Leo  ", "Leo Minor ", "Lepus ",
            "Libra  ", "Lupus ", "Lynx ", "Lyra ", "Mensa ", "Microscopium ", "Monoceros ", "Musca ",
            "Norma ", "Octans ", "Ophiuchus ", "Orion ", "Pavo ", "Pegasus ", "Perseus ", "Phoenix ",
            "Pictor ", "Pisces ", "Piscis Austrinus  ", "Puppis  ", "Pyxis ", "Reticulum  ", "Sagitta ",
            "Sagittarius  ", "Scorpius ", "Sculptor ", "Scutum ", "Serpens Caput ", "Serpens Cauda ",
            "Sextans  ", "Taurus  ", "Telescopium  ", "Triangulum ", "Triangulum Australe ", "Tucana ",
            "Ursa Major ", "Ursa Minor ", "Vela  ", "Virgo  ", "Volans  ", "Vulpecula  "};
        QStringList names;
        for (const AST_REC &f : figures)
            names << f.Name;
        QCOMPARE(names, expected);
    }

    void tellingFigures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("texts"); // Name_NO, Name_EN, www
        QTest::addColumn<QString>("nodes");     // HD numbers, "|" for a pen-up
        QTest::newRow("Crux") << "Crux " << QStringList{"Sørkorset", "Southern Cross", "/wiki/Crux"}
                              << "| 106490 111123 | 108903 108248";
        // A polyline may return to a star it has used. 142105 appears twice here and closes the
        // loop.
        QTest::newRow("Ursa Minor") << "Ursa Minor " << QStringList{"Lille bjørn", "Lesser Bear", "/wiki/Ursa_Minor"}
                                    << "| 8890 166205 153751 142105 131873 137422 148048 142105";
        QTest::newRow("Leo Minor") << "Leo Minor " << QStringList{"Den lille løve", "Lesser Lion", "/wiki/Leo_Minor"}
                                   << "| 82635 87696 90277 94264 90537 87696";
        QTest::newRow("Serpens Cauda") << "Serpens Cauda " << QStringList{"Slangen 2", "Serpent 2", "/wiki/Serpens"}
                                       << "| 155125 159876 163917 168723 175638";
        QTest::newRow("Vulpecula") << "Vulpecula  " << QStringList{"Reven", "Fox", "/wiki/Vulpecula"}
                                   << "| 183439 188260";
    }

    void tellingFigures()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, texts);
        QFETCH(QString, nodes);
        const AST_REC *f = figure(name);
        QVERIFY(f);
        QCOMPARE((QStringList{f->Name_NO, f->Name_EN, f->www}), texts);
        QStringList hd;
        for (const AST_DATA &n : f->Data)
            hd << (n.HD == 0 ? QString("|") : QString::number(n.HD));
        QCOMPARE(hd.join(' '), nodes);
        // Size() counts pen-ups too: Crux has two of them and four stars, so 6.
        QCOMPARE(f->Size(), int(nodes.split(' ').size()));
    }

    void andromedaBeginsWithThePublishedPolylines()
    {
        const AST_REC *f = figure("Andromeda  ");
        QVERIFY(f);
        QCOMPARE((QStringList{f->Name_NO, f->Name_EN, f->www}),
                 (QStringList{"Andromeda", "Chained Maiden", "/wiki/Andromeda_(constellation)"}));
        QStringList hd;
        for (const AST_DATA &n : f->Data)
            hd << (n.HD == 0 ? QString("|") : QString::number(n.HD));
        // Compares the first two polylines in full, up to the pen-up that starts the third.
        QVERIFY2(hd.join(' ').startsWith("| 12533 6860 3627 358 | 5516 4502 3546 3627 3369 6860 5448 4727 6811 9927 | "),
                 qPrintable(hd.join(' ')));
        // As a pen-up opens each polyline, four of them mean four polylines.
        QCOMPARE(hd.count("|"), 4);
    }

    // Pen-ups start every figure and separate polylines of at least two stars; star nodes carry
    // their star's position.
    void figureShape()
    {
        for (const AST_REC &f : figures) {
            QVERIFY2(!f.Data.empty() && f.Data.front().HD == 0, qPrintable(f.Name));
            QVERIFY2(f.Data.back().HD != 0, qPrintable(f.Name));
            // Number of stars since the last pen-up.
            int run = 0;
            for (size_t i = 0; i < f.Data.size(); ++i) {
                const AST_DATA &n = f.Data[i];
                if (n.HD == 0) {
                    // The first node has no polyline before it, so the length rule starts with the
                    // second pen-up.
                    QVERIFY2(i == 0 || run >= 2, qPrintable(f.Name));
                    QVERIFY(n.RA == 0 && n.DEC == 0 && !n.Found);
                    run = 0;
                    continue;
                }
                ++run;
                const Stars_rec *s = FindStar(stars, n.HD);
                QVERIFY(s);
                QVERIFY(n.Found);
                // Nodes hold their own copy of the star's position, which must agree with the star
                // list.
                QCOMPARE(n.RA, s->Info.ar);
                QCOMPARE(n.DEC, s->Info.de);
            }
            // No pen-up follows the last polyline, so its length has to be checked after the loop.
            QVERIFY2(run >= 2, qPrintable(f.Name));
        }
    }

    // The star list is one group per figure: its distinct stars in order of first use.
    void recordsGroupedByFigure()
    {
        // Position in the star list, carried on from one figure to the next so that the groups
        // must follow each other without gaps.
        size_t next = 0;
        for (const AST_REC &f : figures) {
            std::set<int> seen;
            for (const AST_DATA &n : f.Data) {
                // insert() reports false for a number already seen in this figure. Ursa Minor has
                // eight star nodes but seven distinct stars, so it accounts for seven records. The
                // set is new for each figure, so a shared star counts again in the next one.
                if (n.HD == 0 || !seen.insert(n.HD).second)
                    continue;
                QVERIFY(next < stars.size());
                QCOMPARE(stars[next].Info.hd, n.HD);
                ++next;
            }
        }
        // Any records left over would belong to no figure.
        QCOMPARE(next, stars.size());
    }

    void sharedStarsListedPerFigure_data()
    {
        QTest::addColumn<int>("hd");
        QTest::addColumn<int>("records");
        QTest::newRow("alpha And: Andromeda, Pegasus") << 358 << 2;
        QTest::newRow("eta Oph: Ophiuchus, Serpens Cauda") << 155125 << 2;
        QTest::newRow("gamma2 Vel: Carina, Puppis, Vela") << 68273 << 3;
        QTest::newRow("Polaris") << 8890 << 1;
    }

    void sharedStarsListedPerFigure()
    {
        QFETCH(int, hd);
        QFETCH(int, records);
        QList<const Stars_rec *> found;
        for (const Stars_rec &s : stars)
            if (s.Info.hd == hd)
                found << &s;
        QCOMPARE(found.size(), records);
        for (const Stars_rec *s : found) {
            // Repeated records must agree in their data, so it makes no difference which of them a
            // lookup returns.
            QCOMPARE(s->Info.ar, found[0]->Info.ar);
            QCOMPARE(s->Info.sp, found[0]->Info.sp);
        }
    }

    void bvColor_data()
    {
        QTest::addColumn<double>("bv");
        QTest::addColumn<uint>("color");
        QTest::newRow("-0.31") << -0.31 << 0xFF0000FFu;
        // Lower limits belong to the band they open: -0.3 is already light blue while -0.31 is
        // still blue. The same holds at -0.1 and 1.3.
        QTest::newRow("-0.3") << -0.3 << 0xFF0080FFu;
        QTest::newRow("-0.11") << -0.11 << 0xFF0080FFu;
        QTest::newRow("-0.1") << -0.1 << 0xFFFFFFFFu;
        QTest::newRow("0") << 0.0 << 0xFFFFFFFFu;
        QTest::newRow("0.2") << 0.2 << 0xFFFFFF80u;
        QTest::newRow("0.5") << 0.5 << 0xFFFFFF00u;
        QTest::newRow("0.8") << 0.8 << 0xFFFF8000u;
        QTest::newRow("1.29") << 1.29 << 0xFFFF8000u;
        QTest::newRow("1.3") << 1.3 << 0xFFFF0000u;
        // Comparisons with NaN are false, so no band can claim it and the result is opaque black.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0xFF000000u;
    }

    void bvColor()
    {
        QFETCH(double, bv);
        QFETCH(uint, color);
        QCOMPARE(BVColor(bv), color);
    }

    void asterismHasStar()
    {
        const AST_REC *umi = figure("Ursa Minor ");
        const AST_REC *crux = figure("Crux ");
        QVERIFY(umi && crux);
        QVERIFY(AsterismHasStar(8890, umi->Data));
        QVERIFY(!AsterismHasStar(8890, crux->Data));
        // Zero matches the pen-up nodes, so it is found in all figures though it is no star.
        // Callers with a missing HD number have to rule it out themselves.
        for (const AST_REC &f : figures)
            QVERIFY2(AsterismHasStar(0, f.Data), qPrintable(f.Name));
        // With no nodes at all, even zero is not found.
        QVERIFY(!AsterismHasStar(0, TAsterismData{}));
        // An HD number that is not in the catalog gives null, so results need a check before use.
        QVERIFY(!FindStar(stars, 1));
    }

    void rebuildReplacesAndFreeEmpties()
    {
        // Local lists keep the shared ones intact for the other tests.
        TStars s;
        TAsterisms a;
        BuildStarList(s);
        // Building again must replace the content; appending would give 1516 stars in place of
        // 758.
        BuildStarList(s);
        BuildAsterisms(a);
        BuildAsterisms(a);
        QCOMPARE(StarCount(s), StarCount(stars));
        QCOMPARE(AsterismCount(a), AsterismCount(figures));
        FreeStarList(s);
        FreeAsterisms(a);
        QCOMPARE(StarCount(s), 0);
        QCOMPARE(AsterismCount(a), 0);
        // Freed lists must be usable again, so a load after freeing gives the full count.
        QVERIFY(LoadStarCatalog(s, a));
        QCOMPARE(StarCount(s), 758);
    }
};

QTEST_GUILESS_MAIN(TestStarCatalog)
#include "tst_StarCatalog.moc"
