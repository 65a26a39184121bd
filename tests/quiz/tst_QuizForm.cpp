/*
 * Plays quizzes in the real window with keys and mouse. choose() picks a quiz in the list, a click
 * on Start begins the run, and answer() finds the right alternative in a second store, presses a
 * button, reads the lamps and waits out the pause. Results are then read from the title, the
 * result line, the progress bar, the Score and Done arrays, the recorded speech and the saved
 * file. Before each test init() opens a new window on the QUIZ tab, and cleanup() destroys it.
 */
#include "quiz/QuizEngine.h"
#include "shell/view/Stage.h"
#include "support/FormFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTabWidget>
#include <QWheelEvent>

namespace {

// Lamp colours: grey before an answer, then green at the right alternative and red at the other
// three.
const QColor Grey(0xFFA9A9A9), Green(0xFF00FF00), Red(0xFFFF0000);

// Positions in the quiz list, which also index Quiz.Score and Quiz.Done. They follow the order of
// the store.
enum { Moon = 1, Saturn = 6 };

} // namespace

class TestQuizForm : public QObject {
    Q_OBJECT
    TFormFixture fixture;
    // A reference to the fixture's own pointer, so it follows each new window, and form.reset()
    // destroys the one the fixture holds. The fixture has to be declared first.
    std::unique_ptr<TForm1> &form = fixture.Form; // the window under test
    const THardCodedQuizManager answers;

    // In the order of the alternatives, so alternative n is at index n - 1, here and in lamps().
    QList<QPushButton *> buttons() const
    {
        return {form->Alt1Button, form->Alt2Button, form->Alt3Button, form->Alt4Button};
    }
    QList<QColor> lamps() const
    {
        return {form->LED1->Fill(), form->LED2->Fill(), form->LED3->Fill(), form->LED4->Fill()};
    }

    // The number of the right alternative of the question on screen.
    int rightAnswer() const
    {
        // The label reads like "Q 3 How many moons?"; dropping the first two words leaves the text
        // as the store has it.
        const QString shown = form->QuestionLabel->Text().section(' ', 2);
        // The name comes from the running game, not from the list, where another quiz may be
        // selected by now.
        const QString quiz = form->QuizGame->Name();
        TQuestion q;
        for (int i = 0; answers.GetQuestion(quiz, i, q); ++i)
            if (q.Question == shown)
                return q.Correct;
        // 0 means that the text on screen is in no question of the quiz; answer() fails on it.
        return 0;
    }

    // A press of the mouse on the button where the scaled QUIZ tab shows it.
    void click(QPushButton *button)
    {
        // The button sits in a scaled graphics scene, so its centre is carried from the proxy to
        // the scene and on to the viewport. The press goes to the viewport and must find the
        // button by itself, as a user's press would.
        QGraphicsProxyWidget *proxy = button->graphicsProxyWidget();
        TStage *stage = form->Stage(TTab::Quiz);
        const QPoint at = stage->mapFromScene(proxy->mapToScene(proxy->boundingRect().center()));
        QTest::mouseClick(stage->viewport(), Qt::LeftButton, {}, at);
    }

    // Answers the question on screen and waits for the next one or the end of the run.
    void answer(bool right, int questionNumber)
    {
        const int correct = rightAnswer();
        QVERIFY(correct >= 1);
        // The index counts from 0, so correct % 4 is the alternative after the right one: 2 gives
        // index 2, the third button, and 4 gives index 0, the first.
        click(buttons()[right ? correct - 1 : correct % 4]);
        // The lamps show the solution whichever button was pressed. They must be read before the
        // event loop runs again, since the end of the pause turns them grey.
        QList<QColor> lit{Red, Red, Red, Red};
        lit[correct - 1] = Green;
        QCOMPARE(lamps(), lit);
        // Runs the event loop until the pause is over and the form takes answers again.
        QTRY_VERIFY(!form->Quiz.AnswerPending);
        // After the tenth answer there is no further question to look for.
        if (questionNumber < 10) {
            QVERIFY(form->QuestionLabel->Text().startsWith(QStringLiteral("Q %1 ").arg(questionNumber + 1)));
            QCOMPARE(lamps(), (QList<QColor>{Grey, Grey, Grey, Grey}));
        }
    }

    // Picks quiz i in the list with the keys a user presses on it.
    void choose(int quiz)
    {
        // Home makes the count of Down presses start at the first entry, whatever was selected
        // before.
        QTest::keyClick(form->QuizesListbox, Qt::Key_Home);
        for (int i = 0; i < quiz; ++i)
            QTest::keyClick(form->QuizesListbox, Qt::Key_Down);
        QCOMPARE(form->QuizesListbox->currentIndex(), quiz);
    }

    // Right answers come first and wrong ones last: with wrongAnswers 3, questions 1 to 7 are
    // right and 8 to 10 wrong. The panel and the question must be gone once the run is over.
    void runQuiz(int quiz, int wrongAnswers)
    {
        choose(quiz);
        click(form->StartQuizButton);
        QVERIFY(form->QuizPanel->isVisible());
        for (int n = 1; n <= 10; ++n)
            answer(n <= 10 - wrongAnswers, n);
        QVERIFY(!form->QuizPanel->isVisible());
        QVERIFY(!form->QuestionLabel->isVisible());
    }

private Q_SLOTS:
    void init()
    {
        fixture.Restart(QDateTime::currentDateTimeUtc());
        QVERIFY(fixture.Data->isValid());
        // A short pause keeps runs of ten answers quick, and is still long enough for answer() to
        // read the lamps.
        fixture.Create().Quiz.AnswerPauseMs = 20;
        fixture.Show();
        ClickTab(*form, TTab::Quiz);
        QCOMPARE(form->ShownTab(), TTab::Quiz);
        // Lets pending events take effect before a test clicks at positions on the tab.
        QApplication::processEvents();
    }
    // The scores are written when the window is destroyed, so this must happen while the fixture's
    // data folder still exists.
    void cleanup() { form.reset(); }

    void startsIdle();
    void selectionShowsStoredResult_data();
    void selectionShowsStoredResult();
    void wholeRunAnsweredByClicks();
    void listChangeDuringARunLeavesTheRunsScreen();
    void extraPressDuringPauseIsNoAnswer();
    void finalResult_data();
    void finalResult();
    void newRunReplacesScoreAndFileKeepsIt();
    void infoLineOpensQuizTab();
    void wheelLeavesSelection();
};

void TestQuizForm::startsIdle()
{
    QCOMPARE(form->QuizesListbox->count(), 11);
    QCOMPARE(form->QuizesListbox->itemText(10), QString("Aurora"));
    QVERIFY(!form->QuizPanel->isVisible());
    QVERIFY(!form->QuestionLabel->isVisible());
    QCOMPARE(form->QuizProgressBar->maximum(), 10);
    QCOMPARE(form->Resultpanel->Text(), QString("Score: 0 out of 10"));
    // Compared with the current entry, so the test does not depend on which quiz is selected at
    // the start.
    QCOMPARE(form->Quiztitle->Text(), "Checklist " + form->QuizesListbox->currentText() + " mission");
}

void TestQuizForm::selectionShowsStoredResult_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("result");
    QTest::newRow("full") << 10 << "Saturn mission complete!";
    QTest::newRow("seven") << 7 << "Score: 7 out of 10";
}

void TestQuizForm::selectionShowsStoredResult()
{
    QFETCH(int, stored);
    QFETCH(QString, result);
    // Set behind the form's back; the new value reaches the screen only because choosing a quiz
    // reads Score again. Ten gives the completion text, anything less the plain score.
    form->Quiz.Score[Saturn] = stored;
    choose(Saturn);
    QCOMPARE(form->Quiztitle->Text(), QString("Checklist Saturn mission"));
    QCOMPARE(form->Resultpanel->Text(), result);
    QCOMPARE(form->QuizProgressBar->value(), stored);
}

void TestQuizForm::wholeRunAnsweredByClicks()
{
    // An older, lower result, to see it stay on screen at the start and give way to the new one.
    form->Quiz.Score[Moon] = 4;
    choose(Moon);
    click(form->StartQuizButton);
    QVERIFY(form->QuizPanel->isVisible());
    QVERIFY(form->QuestionLabel->Text().startsWith("Q 1 "));
    QCOMPARE(form->Resultpanel->Text(), QString("Score: 4 out of 10"));  // kept until a right answer
    QCOMPARE(lamps(), (QList<QColor>{Grey, Grey, Grey, Grey}));
    const QString first = form->QuestionLabel->Text().section(' ', 2);
    // Speech may arrive after the click has returned, so it is awaited and not read at once.
    QTRY_VERIFY(fixture.Voice->said.contains(first));

    answer(true, 1);
    QTRY_VERIFY(fixture.Voice->said.contains("Correct"));
    QCOMPARE(form->Resultpanel->Text(), QString("Status: 1 out of 10"));
    QCOMPARE(form->QuizProgressBar->value(), 1);
    for (int n = 2; n <= 10; ++n)
        answer(true, n);

    QVERIFY(!form->QuizPanel->isVisible());
    QVERIFY(!form->QuestionLabel->isVisible());
    QCOMPARE(form->Resultpanel->Text(), QString("Moon mission complete!"));
    QCOMPARE(form->Quiztitle->Text(), QString("Checklist Moon mission"));
    QCOMPARE(form->QuizProgressBar->value(), 10);
    QCOMPARE(form->Quiz.Score[Moon], 10);
    QCOMPARE(form->Quiz.Done[Moon], 1);
    QTRY_COMPARE(fixture.Voice->said.last(), QString("Moon mission complete!"));
    QVERIFY(!fixture.Voice->said.contains("Fail"));
}

// Another quiz picked during a run waits for the next Start: the title, the progress and the
// result line stay with the quiz whose questions are asked.
void TestQuizForm::listChangeDuringARunLeavesTheRunsScreen()
{
    // With a full score stored, the screen would show "Saturn mission complete!" and 10 if the
    // selection took effect during the run.
    form->Quiz.Score[Saturn] = 10;
    choose(Moon);
    click(form->StartQuizButton);
    answer(true, 1);
    choose(Saturn);
    QCOMPARE(form->Quiztitle->Text(), QString("Checklist Moon mission"));
    QCOMPARE(form->Resultpanel->Text(), QString("Status: 1 out of 10"));
    QCOMPARE(form->QuizProgressBar->value(), 1);
    QCOMPARE(form->QuizGame->Name(), QString("Moon"));
    answer(true, 2);
    QCOMPARE(form->Resultpanel->Text(), QString("Status: 2 out of 10"));
    // Only the tenth answer is wrong, so nine points go to Moon while Saturn keeps its 10.
    for (int n = 3; n <= 10; ++n)
        answer(n != 10, n);
    QCOMPARE(form->Quiztitle->Text(), QString("Checklist Moon mission"));
    QCOMPARE(form->Resultpanel->Text(), QString("Score: 9 out of 10"));
    QCOMPARE(form->Quiz.Score[Moon], 9);
    QCOMPARE(form->Quiz.Score[Saturn], 10);

    // Start runs the quiz now chosen, under its own title.
    click(form->StartQuizButton);
    QCOMPARE(form->QuizGame->Name(), QString("Saturn"));
    QCOMPARE(form->Quiztitle->Text(), QString("Checklist Saturn mission"));
    QCOMPARE(form->Resultpanel->Text(), QString("Saturn mission complete!"));
}

void TestQuizForm::extraPressDuringPauseIsNoAnswer()
{
    // Long enough for all the clicks below to fall within the pause after the first answer.
    form->Quiz.AnswerPauseMs = 300;
    choose(Moon);
    click(form->StartQuizButton);
    QPushButton *right = buttons()[rightAnswer() - 1];
    click(right);
    click(right);
    // A wrong button, so that an answer taken by mistake would show up in the count of incorrect
    // ones.
    click(form->Alt1Button == right ? form->Alt2Button : form->Alt1Button);
    // A new run started now would leave a question drawn but never answered, and the tenth
    // draw would find no unasked question.
    click(form->StartQuizButton);
    QCOMPARE(form->QuizGame->NumberOfCorrectAnswers(), 1);
    QCOMPARE(form->QuizGame->NumberOfIncorrectAnswers(), 0);
    // The pause ends with question 2, so the extra presses have not skipped one.
    QTRY_VERIFY(form->QuestionLabel->Text().startsWith("Q 2 "));
}

// The other ten quizzes have otherScores each and Moon adds 10 - wrong, out of 110: 10 * 9 + 9 =
// 99 gives 90%, and 10 * 10 + 9 = 109 gives 99.09, shown as 99%.
void TestQuizForm::finalResult_data()
{
    QTest::addColumn<int>("otherScores");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("result");
    QTest::newRow("sum 99") << 9 << 1 << "Total score: 90%";
    QTest::newRow("all full") << 10 << 0 << "You are now a true Skyfarer";
    QTest::newRow("sum 109") << 10 << 1 << "Total score: 99%";
}

void TestQuizForm::finalResult()
{
    QFETCH(int, otherScores);
    QFETCH(int, wrong);
    QFETCH(QString, result);
    // Moon is the only quiz left undone, so its run completes the set and the total replaces the
    // line for a single quiz.
    for (int i = 0; i < 11; ++i)
        if (i != Moon) {
            form->Quiz.Score[i] = otherScores;
            form->Quiz.Done[i] = 1;
        }
    runQuiz(Moon, wrong);
    QCOMPARE(form->Resultpanel->Text(), result);
    QTRY_COMPARE(fixture.Voice->said.last(), result);
    QCOMPARE(fixture.Voice->said.count("Fail"), wrong);
}

void TestQuizForm::newRunReplacesScoreAndFileKeepsIt()
{
    // The old 10 must give way to a lower 7: the latest run counts, not the best.
    form->Quiz.Score[Moon] = 10;
    form->Quiz.Done[Moon] = 1;
    runQuiz(Moon, 3);
    QCOMPARE(form->Resultpanel->Text(), QString("Score: 7 out of 10"));
    QCOMPARE(form->Quiz.Score[Moon], 7);

    choose(Saturn);
    // Destroying the window writes the file, so it can be read only after this. The reset in
    // cleanup() then finds nothing left to destroy.
    form.reset();
    QFile scores(fixture.Data->filePath("Scores.txt"));
    QVERIFY(scores.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = scores.readAll().split('\n');
    // One line for the selected quiz and one for each of the eleven quizzes, as Done and Score: "1
    // 7" is a finished run with seven points.
    QVERIFY(lines.size() >= 12);
    QCOMPARE(lines[0].trimmed(), QByteArray("6"));
    QCOMPARE(lines[1 + Moon].trimmed(), QByteArray("1 7"));
    QCOMPARE(lines[1 + Saturn].trimmed(), QByteArray("0 0"));
}

void TestQuizForm::infoLineOpensQuizTab()
{
    ClickTab(*form, TTab::Globe);
    form->ShowInfoLine("Are you a true Skyfarer?", 30, 0.05);
    // The line floats into place, and a click aimed at it while it moves could miss.
    QTRY_VERIFY(form->InfoLineText->isVisible() && form->FloatInfoTextY->state() == QAbstractAnimation::Stopped);
    Click(form->InfoLineText);
    QCOMPARE(form->ShownTab(), TTab::Quiz);
}

void TestQuizForm::wheelLeavesSelection()
{
    choose(3);
    // One notch down, which would move an ordinary combo box on to entry 4.
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, -120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(form->QuizesListbox, &wheel);
    QCOMPARE(form->QuizesListbox->currentIndex(), 3);
}

QTEST_MAIN(TestQuizForm)
#include "tst_QuizForm.moc"
