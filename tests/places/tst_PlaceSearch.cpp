// The built-in gazetteer and the search by name.
#include "places/PlaceName.h"
#include "places/PlaceSearch.h"
#include <QTest>
#include <QTimeZone>
#include <optional>

// Gives "Name,Country" in the order of the results. The texts are copied, so the list stays usable
// after the gazetteer behind the pointers is gone.
static QStringList Names(const std::vector<const TPlace *> &places)
{
    QStringList names;
    for (const TPlace *place : places)
        names << place->Name + "," + place->Country;
    return names;
}

class PlaceSearchTest : public QObject {
    Q_OBJECT
private slots:
    void tableIsCompleteAndConsistent()
    {
        // The shared pointer must outlive the reference below: the table is let go as soon as
        // nobody holds it.
        const std::shared_ptr<const TGazetteer> held = BuiltInGazetteer();
        const TGazetteer &gazetteer = *held;
        QVERIFY(gazetteer.Places.size() > 45000);
        // Starting at INT_MAX lets the first town pass; after it no town may be larger than the
        // one before, though equal populations are allowed.
        int previousPopulation = INT_MAX;
        for (const TPlace &place : gazetteer.Places) {
            // The generator's folding and the search's must agree, or typed names miss towns.
            QCOMPARE(FoldPlaceName(place.Name), place.FoldedName.toString());
            QVERIFY(place.Population >= 5000 && place.Population <= previousPopulation);
            previousPopulation = place.Population;
        }
        for (const QString &zone : gazetteer.Zones)
            QVERIFY2(QTimeZone(zone.toLatin1()).isValid(), qPrintable(zone));
    }

    void builtInGazetteerIsSharedWhileHeldAndLetGoAfter()
    {
        // A weak pointer watches the table without keeping it alive, so it can tell whether the
        // last owner has gone.
        std::weak_ptr<const TGazetteer> seen;
        {
            const std::shared_ptr<const TGazetteer> first = BuiltInGazetteer();
            QCOMPARE(BuiltInGazetteer(), first);
            seen = first;
        }
        // Holds only if BuiltInGazetteer keeps no owning pointer of its own. The next line then
        // shows that a later call supplies the full table again.
        QVERIFY(seen.expired());
        QVERIFY(BuiltInGazetteer()->Places.size() > 45000);
    }

    void rowsThatDoNotParseAreSkipped()
    {
        // Fields are name, folded name, country, latitude, longitude, zone index and population.
        // The four rows in the middle fail by a latitude that is no number, one beyond 90, a zone
        // index 7 where one zone is given, and a missing field. The last row counts although no
        // line break ends it.
        const QByteArray towns = "Oslo\toslo\tNO\t59.9127\t10.7461\t0\t580000\n"
                                 "Bad\tbad\tNO\tnorth\t10\t0\t6000\n"
                                 "Far\tfar\tNO\t95\t10\t0\t6000\n"
                                 "NoZone\tnozone\tNO\t60\t10\t7\t6000\n"
                                 "Short\tshort\tNO\t60\t10\t0\n"
                                 "Bergen\tbergen\tNO\t60.393\t5.3242\t0\t213585";
        const TGazetteer gazetteer = ParseGazetteer({"Europe/Oslo"}, towns);
        QCOMPARE(gazetteer.Places.size(), size_t(2));
        // Skipped rows leave no gap: Bergen is the sixth row but the second place.
        QCOMPARE(gazetteer.Places[1].Name, QString("Bergen"));
        QCOMPARE(gazetteer.ZoneOf(gazetteer.Places[1]), QString("Europe/Oslo"));
        QCOMPARE(Names(SearchPlaces(gazetteer, "bergen", 5)), QStringList({"Bergen,NO"}));
        // A copy finds its towns after the gazetteer it was copied from is gone.
        std::optional<TGazetteer> original = ParseGazetteer({"Europe/Oslo"}, towns);
        const TGazetteer copy = *original;
        // Destroying the original before the search would expose a copy that still refers to the
        // original's text.
        original.reset();
        QCOMPARE(Names(SearchPlaces(copy, "oslo", 5)), QStringList({"Oslo,NO"}));
    }

    void findsByNameBestFirst_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        // Unicode has no decomposition for ø, nor for the Ł below, so taking accents off by
        // decomposing is not enough to match these names.
        QTest::newRow("accents ignored") << "tromso" << "Tromsø,NO";
        QTest::newRow("case and blanks ignored") << "  TROMSØ " << "Tromsø,NO";
        QTest::newRow("typed accent") << "Reykjavík" << "Reykjavík,IS";
        QTest::newRow("exact before larger prefix") << "York" << "York,GB";
        QTest::newRow("prefix by population") << "Edin" << "Edinburgh,GB";
        QTest::newRow("southern") << "hobart" << "Hobart,AU";
        QTest::newRow("later word") << "lumpur" << "Kuala Lumpur,MY";
        QTest::newRow("stroke letters") << "lodz" << "Łódź,PL";
    }
    void findsByNameBestFirst()
    {
        QFETCH(QString, text);
        QFETCH(QString, first);
        // The temporary shared pointer lives to the end of this statement, long enough for Names
        // to copy the texts from the places found.
        const QStringList names = Names(SearchPlaces(*BuiltInGazetteer(), text, 5));
        QVERIFY2(!names.isEmpty() && names.first() == first, qPrintable(names.join(" | ")));
    }

    void ordersWholeThenStartThenWord()
    {
        // The largest town matches worst here, so the expected order shows that the kind of match
        // outranks population, which decides only between equals.
        const QByteArray towns = "New Bergen\tnew bergen\tUS\t40\t-74\t0\t900000\n"
                                 "Bergenfield\tbergenfield\tUS\t40.9\t-74\t0\t500000\n"
                                 "Bergen\tbergen\tNO\t60.393\t5.3242\t0\t213585\n"
                                 "Bergen\tbergen\tNL\t52.6\t4.7\t0\t30000\n";
        const TGazetteer gazetteer = ParseGazetteer({"Europe/Oslo"}, towns);
        QCOMPARE(Names(SearchPlaces(gazetteer, "bergen", 10)),
                 QStringList({"Bergen,NO", "Bergen,NL", "Bergenfield,US", "New Bergen,US"}));
        QCOMPARE(Names(SearchPlaces(gazetteer, "bergen", 2)), QStringList({"Bergen,NO", "Bergen,NL"}));
        // Three names start with "berg" and come by population; New Bergen matches in a later word
        // and falls to the limit of 3.
        QCOMPARE(Names(SearchPlaces(gazetteer, "berg", 3)),
                 QStringList({"Bergenfield,US", "Bergen,NO", "Bergen,NL"}));
        QVERIFY(SearchPlaces(gazetteer, "  ", 10).empty());
        QVERIFY(SearchPlaces(gazetteer, "bergen", 0).empty());
        // A match must begin at the start of a word, so text from inside one finds nothing.
        QVERIFY(SearchPlaces(gazetteer, "ergen", 10).empty());
    }
};

QTEST_GUILESS_MAIN(PlaceSearchTest)
#include "tst_PlaceSearch.moc"
