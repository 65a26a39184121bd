/*
 * Pins the content of the built-in quizzes, so that an edit to the questions cannot change them
 * unnoticed. General rules are checked over the whole store: the quiz order, ten questions per
 * quiz, four different alternatives and a valid right answer. Other tests compare the question
 * lists that several planets share, and a table of chosen rows is matched word for word. The tests
 * only read from the one store, so their order does not matter.
 */
#include "quiz/QuizEngine.h"

#include <QSet>
#include <QTest>

class TestQuizContent : public QObject {
    Q_OBJECT
    THardCodedQuizManager store;

    // Collects the question texts in store order by counting up until GetQuestion refuses an
    // index. A name the store does not know therefore gives an empty list.
    QStringList questionsOf(const QString &quiz) const
    {
        QStringList texts;
        TQuestion q;
        for (int i = 0; store.GetQuestion(quiz, i, q); ++i)
            texts << q.Question;
        return texts;
    }

private Q_SLOTS:
    void quizzesInBodyOrder();
    void everyQuestionWellFormed();
    void giantsShareTheirQuestions();
    void givenRows_data();
    void givenRows();
};

void TestQuizContent::quizzesInBodyOrder()
{
    QStringList names;
    store.GetQuizNames(names);
    // The order matters beyond this test: the quiz form's test relies on Moon at 1, Saturn at 6
    // and Aurora at 10. The parentheses keep the commas of the braced list from splitting the
    // macro's arguments.
    QCOMPARE(names, (QStringList{"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn",
                                 "Uranus", "Neptune", "Pluto", "Aurora"}));
}

void TestQuizContent::everyQuestionWellFormed()
{
    QStringList names;
    store.GetQuizNames(names);
    for (const QString &name : names) {
        QCOMPARE(store.GetNumberOfQuestions(name), 10);
        QSet<QString> questions;
        for (int i = 0; i < 10; ++i) {
            TQuestion q;
            QVERIFY(store.GetQuestion(name, i, q));
            // Names the failing question counted from 1, as in "Moon 3" for index 2.
            const QString where = name + " " + QString::number(i + 1);
            // Correct counts the alternatives from 1, so 0 would point at none of them.
            QVERIFY2(q.Correct >= 1 && q.Correct <= 4, qPrintable(where));
            // A set drops duplicates, so four entries mean four different alternatives. An empty
            // text equals QString() and is caught by the second condition.
            const QSet<QString> alts{q.Alt1, q.Alt2, q.Alt3, q.Alt4};
            QVERIFY2(alts.size() == 4 && !alts.contains(QString()), qPrintable(where));
            QVERIFY2(!q.Question.isEmpty(), qPrintable(where));
            questions.insert(q.Question);
        }
        // Fewer than ten here means that a question occurs twice within the quiz.
        QCOMPARE(questions.size(), 10);
    }
}

// Only the question texts are compared; the alternatives differ from planet to planet. Saturn and
// Uranus depart from Jupiter's list at index 2 alone.
void TestQuizContent::giantsShareTheirQuestions()
{
    const QStringList jupiter = questionsOf("Jupiter");
    QCOMPARE(questionsOf("Neptune"), jupiter);
    QCOMPARE(questionsOf("Pluto"), jupiter);
    QCOMPARE(jupiter[2], QString("In Roman mythology, what was it?"));
    QStringList saturn = jupiter, uranus = jupiter;
    saturn[2] = "In Greek mythology, which God?";
    uranus[2] = "In Greek mythology, what was it?";
    QCOMPARE(questionsOf("Saturn"), saturn);
    QCOMPARE(questionsOf("Uranus"), uranus);
    // The first eight Mars questions are Jupiter's 0 to 3, one of its own at index 4, then
    // Jupiter's 5 to 7: 4 + 1 + 3 = 8.
    QCOMPARE(questionsOf("Mars").mid(0, 8), jupiter.mid(0, 4) + QStringList{"How many moons?"} + jupiter.mid(5, 3));
}

// The row name counts from 1 and the index from 0, so "Sun 6" has index 5. In the list the
// question comes first, which makes row[correct] the right answer: for "Sun 1" that is row[2],
// "150 million km".
void TestQuizContent::givenRows_data()
{
    QTest::addColumn<QString>("quiz");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<int>("correct");
    QTest::newRow("Sun 1") << "Sun" << 0
        << QStringList{"What is the distance from Earth?", "100 milliom km", "150 million km", "200 million km", "250 million km"} << 2;
    QTest::newRow("Sun 6") << "Sun" << 5
        << QStringList{"Who is the Greek God of Sun?", "Eros", "Zeus", "Artmemis", "Helios"} << 4;
    QTest::newRow("Sun 10") << "Sun" << 9
        << QStringList{"Sunspots are surface areas that are?", "Solid", "Radiative", "Hotter", "Cooler"} << 4;
    QTest::newRow("Moon 3") << "Moon" << 2
        << QStringList{"How many people have walked on it?", "1", "11", "12", "14"} << 3;
    QTest::newRow("Mercury 9") << "Mercury" << 8
        << QStringList{"How long is one rotation (sidereal day)?", "About 10 hours", "About 24 hours", "About 59 Earth days", "About 365 Earth days"} << 3;
    QTest::newRow("Venus 7") << "Venus" << 6
        << QStringList{"How long is one rotation (sidereal day)?", "About 10 hours", "About 24 hours", "About 30 Earth days", "About 243 Earth days"} << 4;
    QTest::newRow("Venus 10") << "Venus" << 9
        << QStringList{"When were its phases first seen through a telescope?", "1543", "1610", "1781", "1846"} << 2;
    QTest::newRow("Saturn 5") << "Saturn" << 4
        << QStringList{"How many known moons?", "About 10", "About 30", "About 60", "274"} << 4;
    // Both emission line questions offer the same alternatives; only the right one differs, 1 for
    // night and 2 for day.
    const QStringList lines{"OI 557.7 nm", "OI 630.0 nm", "N2+ 427.8 nm", "H 656.3 nm"};
    QTest::newRow("Aurora 7") << "Aurora" << 6
        << QStringList{"What is the strongest emission line in night side aurora?"} + lines << 1;
    QTest::newRow("Aurora 8") << "Aurora" << 7
        << QStringList{"What is the strongest emission line in day side aurora?"} + lines << 2;
    QTest::newRow("Aurora 9") << "Aurora" << 8
        << QStringList{"What is the center of the Borealis oval?", "The Geographical North Pole", "Geomagnetic pole (Magnetic NP)", "Geomagnetic pole (Magnetic SP)", "North Canada"} << 2;
    QTest::newRow("Aurora 10") << "Aurora" << 9
        << QStringList{"What is the center of the Australis oval?", "The Geographical South Pole", "Geomagnetic pole (Magnetic NP)", "Geomagnetic pole (Magnetic SP)", "McMurdo Research Station"} << 3;
}

void TestQuizContent::givenRows()
{
    QFETCH(QString, quiz);
    QFETCH(int, index);
    QFETCH(QStringList, row);
    QFETCH(int, correct);
    TQuestion q;
    QVERIFY(store.GetQuestion(quiz, index, q));
    QCOMPARE((QStringList{q.Question, q.Alt1, q.Alt2, q.Alt3, q.Alt4}), row);
    QCOMPARE(q.Correct, correct);
}

QTEST_GUILESS_MAIN(TestQuizContent)
#include "tst_QuizContent.moc"
