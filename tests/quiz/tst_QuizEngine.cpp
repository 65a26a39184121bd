/*
 * Drives TQuizGame and the quiz stores without a window. A game is initialized with a store, a
 * quiz name and a number of questions, then GetNextQuestion and Respond alternate until Done. The
 * tests follow what comes back on three ways: return values, output arguments, and the sink, whose
 * calls a Recorder keeps. Random draws are replaced by a fixed sequence where the choice of
 * question matters, and a small store filled by hand shows lookups with duplicate names.
 */
#include "quiz/QuizEngine.h"

#include <QSet>
#include <QTest>
#include <deque>

namespace {

// A store filled by the test itself, to show lookups that the built-in content cannot.
class TestQuizManager : public TQuizManager {
public:
    // Appends a quiz with texts such as "Mars 0" and right answers that cycle through 1, 2, 3, 4.
    // A name already present is added again, which the test of duplicate names needs.
    void Add(const QString &name, int questions)
    {
        auto quiz = std::make_unique<TQuiz>();
        for (int i = 0; i < questions; ++i)
            quiz->AddQuestion(QStringLiteral("%1 %2").arg(name).arg(i), "a", "b", "c", "d", 1 + i % 4);
        Quizes.emplace_back(name, std::move(quiz));
    }
};

// Keeps what the game reports. The callbacks from sink() hold a pointer to this object, so it must
// outlive the game and stay in place; the tests declare it before the game for that reason.
struct Recorder {
    QStringList spoken;
    QList<int> progress;
    QStringList status;
    TQuizResponseSink sink()
    {
        return {[this](const QString &w) { spoken << w; },
                [this](int n, const QString &s) { progress << n; status << s; }};
    }
};

}  // namespace

class TestQuizEngine : public QObject {
    Q_OBJECT
    THardCodedQuizManager store;

private Q_SLOTS:
    void runAsksEveryQuestionOnceThenStops();
    void redrawsWhileQuestionConsumed();
    void respond_data();
    void respond();
    void lookupFailures();
    void nameLookupIsCaseInsensitiveFirstMatchWins();
    void initializeWithTooManyQuestionsKeepsPreviousRun();
    void nothingAskedBeforeInitialize();
};

void TestQuizEngine::runAsksEveryQuestionOnceThenStops()
{
    Recorder rec;
    TQuizGame game(rec.sink());
    QVERIFY(game.Initialize(&store, "Moon", 10));
    QSet<QString> asked;
    for (int expected = 1; expected <= 10; ++expected) {
        TQuestion q;
        int number = 0;
        QVERIFY(game.GetNextQuestion(q, number));
        QCOMPARE(number, expected);
        asked.insert(q.Question);
        int correct = 0;
        // Odd numbers are answered right and even ones wrong, which gives the five and five below.
        // Correct % 4 + 1 is a valid alternative but never the right one: 1 becomes 2, and 4 wraps
        // to 1.
        game.Respond(expected % 2 ? q.Correct : q.Correct % 4 + 1, correct);
        // The right alternative is reported after a wrong answer too.
        QCOMPARE(correct, q.Correct);
    }
    // Ten different texts from ten draws prove that no question came twice.
    QCOMPARE(asked.size(), 10);
    QVERIFY(game.Done());
    QCOMPARE(game.NumberOfCorrectAnswers(), 5);
    QCOMPARE(game.NumberOfIncorrectAnswers(), 5);

    // A refused call must wipe the old texts, so that no stale question can be shown, yet leave
    // the number as it was.
    TQuestion q{"stale", "stale", "stale", "stale", "stale", 2};
    int number = -1;
    QVERIFY(!game.GetNextQuestion(q, number));
    QVERIFY(q.Question.isEmpty() && q.Alt1.isEmpty() && q.Alt4.isEmpty());
    QCOMPARE(number, -1);
}

void TestQuizEngine::redrawsWhileQuestionConsumed()
{
    // The first question takes one 4. For the second, the two remaining 4s hit the question
    // already used and are thrown away, and 7 is accepted.
    std::deque<int> draws{4, 4, 4, 7};
    // The sink is empty here, so Respond has to work without listeners.
    TQuizGame game({}, [&](int n) {
        // The range stays 10 for the second question as well; used questions are skipped by
        // drawing again, not by a smaller range.
        Q_ASSERT(n == 10);
        const int d = draws.front();
        draws.pop_front();
        return d;
    });
    QVERIFY(game.Initialize(&store, "Sun", 10));
    TQuestion q;
    int number = 0;
    QVERIFY(game.GetNextQuestion(q, number));
    QCOMPARE(q.Question, QString("What is the name of the process by which it creates energy?"));
    int correct = 0;
    game.Respond(1, correct);
    QVERIFY(game.GetNextQuestion(q, number));
    QCOMPARE(q.Question, QString("What is the hottest region?"));
    QCOMPARE(number, 2);
    // An empty queue shows that exactly four draws were made.
    QVERIFY(draws.empty());
}

void TestQuizEngine::respond_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("word");
    QTest::newRow("right") << true << "Correct";
    QTest::newRow("wrong") << false << "Fail";
}

void TestQuizEngine::respond()
{
    QFETCH(bool, right);
    QFETCH(QString, word);
    Recorder rec;
    TQuizGame game(rec.sink());
    QVERIFY(game.Initialize(&store, "Aurora", 5));  // the status text counts out of 10 regardless
    TQuestion q;
    int number = 0;
    QVERIFY(game.GetNextQuestion(q, number));
    int correct = 0;
    QCOMPARE(game.Respond(right ? q.Correct : q.Correct % 4 + 1, correct), right);
    QCOMPARE(correct, q.Correct);
    QCOMPARE(rec.spoken, QStringList{word});
    QCOMPARE(game.NumberOfCorrectAnswers(), right ? 1 : 0);
    QCOMPARE(game.NumberOfIncorrectAnswers(), right ? 0 : 1);
    // A wrong answer is spoken but reports neither progress nor status.
    QCOMPARE(rec.progress, right ? QList<int>{1} : QList<int>{});
    QCOMPARE(rec.status, right ? QStringList{"Status: 1 out of 10"} : QStringList{});
}

void TestQuizEngine::lookupFailures()
{
    TQuestion q{"x", "x", "x", "x", "x", 3};
    // Index 10 is one past the last question. The failed lookup clears the texts and leaves
    // Correct alone, hence still 3.
    QVERIFY(!store.GetQuestion("Saturn", 10, q));
    QVERIFY(q.Question.isEmpty() && q.Alt1.isEmpty() && q.Alt2.isEmpty() && q.Alt3.isEmpty() && q.Alt4.isEmpty());
    QCOMPARE(q.Correct, 3);
    QVERIFY(!store.GetQuestion("Saturn", -1, q));
    QVERIFY(!store.GetQuestion("Earth", 0, q));
    QCOMPARE(store.GetNumberOfQuestions("Earth"), 0);

    QVERIFY(store.GetQuestion("saturn", 0, q));
    QCOMPARE(q.Question, QString("What is the position in the Solar system?"));
    QCOMPARE(q.Alt3, QString("Sixth planet from the Sun"));
    QCOMPARE(q.Correct, 3);
}

void TestQuizEngine::nameLookupIsCaseInsensitiveFirstMatchWins()
{
    TestQuizManager m;
    m.Add("Mars", 3);
    m.Add("MARS", 7);
    // Both names match "mArS"; 3 and not 7 shows that the quiz added first is taken.
    QCOMPARE(m.GetNumberOfQuestions("mArS"), 3);
    // The old entry must vanish, as GetQuizNames replaces the list instead of adding to it.
    QStringList names{"left over"};
    m.GetQuizNames(names);
    QCOMPARE(names, (QStringList{"Mars", "MARS"}));
}

void TestQuizEngine::initializeWithTooManyQuestionsKeepsPreviousRun()
{
    Recorder rec;
    TQuizGame game(rec.sink());
    QVERIFY(game.Initialize(&store, "Moon", 10));
    QSet<QString> asked;
    TQuestion q;
    int number = 0;
    int correct = 0;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(game.GetNextQuestion(q, number));
        asked.insert(q.Question);
        // 0 is no alternative and so counts as a wrong answer; the other two are right, giving 2
        // and 1 below.
        game.Respond(i == 0 ? 0 : q.Correct, correct);
    }
    // Eleven questions are more than Moon has, and an unknown quiz has none, so one is already too
    // many.
    QVERIFY(!game.Initialize(&store, "Moon", 11));
    QVERIFY(!game.Initialize(&store, "Phobos", 1));
    QCOMPARE(game.Name(), QString("Moon"));
    QCOMPARE(game.NumberOfQuestions(), 10);
    QCOMPARE(game.NumberOfCorrectAnswers(), 2);
    QCOMPARE(game.NumberOfIncorrectAnswers(), 1);
    // The run goes on at 4 and repeats none of the first three, so the refused calls also left the
    // record of used questions intact.
    for (int expected = 4; expected <= 10; ++expected) {
        QVERIFY(game.GetNextQuestion(q, number));
        QCOMPARE(number, expected);
        QVERIFY2(!asked.contains(q.Question), qPrintable(q.Question));
        asked.insert(q.Question);
        game.Respond(q.Correct, correct);
    }
    QVERIFY(game.Done());
}

void TestQuizEngine::nothingAskedBeforeInitialize()
{
    TQuizGame game;
    QVERIFY(game.Done());
    TQuestion q;
    int number = 0;
    QVERIFY(!game.GetNextQuestion(q, number));
    QVERIFY(game.Initialize(&store, "Phobos", 0));  // nothing to ask: done at once
    QVERIFY(!game.GetNextQuestion(q, number));
}

QTEST_GUILESS_MAIN(TestQuizEngine)
#include "tst_QuizEngine.moc"
