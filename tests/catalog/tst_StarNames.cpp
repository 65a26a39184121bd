// The names stars are shown and spoken by, on the built-in catalogue.
#include "catalog/StarNames.h"

#include <QTest>

class StarNamesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void names_data()
    {
        QTest::addColumn<int>("hd");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("spoken");
        // The label joins the proper name with the Bayer or Flamsteed designation, while speech
        // uses the proper name alone.
        QTest::newRow("IAU name and Bayer") << 39801 << QStringLiteral("Betelgeuse · α Ori") << "Orion " << "Betelgeuse";
        QTest::newRow("Bayer index") << 12533 << QStringLiteral("Almach · γ¹ And") << "Andromeda  " << "Almach";
        QTest::newRow("IAU name and Flamsteed") << 9927 << QStringLiteral("Nembus · 51 And") << "Andromeda  " << "Nembus";
        // Without a proper name, speech swaps the abbreviation for the figure name and drops that
        // name's trailing blanks: "98 Aqr" becomes "98 Aquarius".
        QTest::newRow("Flamsteed only") << 220321 << QStringLiteral("98 Aqr") << "Aquarius  " << "98 Aquarius";
        // The last resort is the HR number, the catalog's bs field, 1155 for this star.
        QTest::newRow("neither") << 23475 << QStringLiteral("HR 1155") << "Camelopardalis  " << "HR 1155";
    }

    void names()
    {
        QFETCH(int, hd);
        QFETCH(QString, label);
        QFETCH(QString, figure);
        QFETCH(QString, spoken);
        TStars stars;
        BuildStarList(stars);
        const Stars_rec *star = FindStar(stars, hd);
        QVERIFY(star);
        QCOMPARE(StarLabel(star->Info), label);
        QCOMPARE(StarSpokenName(star->Info, figure), spoken);
    }

    void bayerWithoutName()
    {
        // A record made by hand with no proper name, so the Bayer letter has to serve: a Greek
        // sign in the label, the spelled-out word in speech.
        BSCrec star;
        star.bayer = "Del";
        star.cons = "Gem";
        QCOMPARE(StarLabel(star), QStringLiteral("δ Gem"));
        QCOMPARE(StarSpokenName(star, "Gemini "), QString("Delta Gemini"));
    }

    void announcement()
    {
        TStars stars;
        TAsterisms figures;
        LoadStarCatalog(stars, figures);
        // The figure is announced by its English name, so Orion is heard as "Hunter".
        QCOMPARE(StarAnnouncement(FindStar(stars, 39801)->Info, figures), QString("Betelgeuse, Hunter"));
        // Alpheratz belongs to Andromeda and Pegasus.
        QCOMPARE(StarAnnouncement(FindStar(stars, 358)->Info, figures), QString("Alpheratz, Chained Maiden, Winged Horse"));
    }

    void everyNamedFigureStarCarriesItsName()
    {
        TStars stars;
        BuildStarList(stars);
        // A set of HD numbers counts a star shared by several figures once.
        QSet<int> named;
        for (const Stars_rec &s : stars)
            if (!s.Info.name.isEmpty())
                named.insert(s.Info.hd);
        QCOMPARE(named.size(), 255);
        QCOMPARE(FindStar(stars, 358)->Info.name, QString("Alpheratz"));
    }
};

QTEST_APPLESS_MAIN(StarNamesTest)
#include "tst_StarNames.moc"
