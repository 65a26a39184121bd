// The QUIZ tab: choosing a quiz, running it question by question, and the kept scores.
#include "core/ProgramFormat.h"
#include "quiz/QuizEngine.h"
#include "shell/TForm1.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"

#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>
#include <numeric>

namespace {

const QColor LampOff(0xFFA9A9A9);
const QColor LampRight(0xFF00FF00);
const QColor LampWrong(0xFFFF0000);

// The quiz list keeps its choice when the wheel turns over it.
class TNoWheelComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;
protected:
    // The base handler, which would step to another entry, is not called, and the ignored event
    // stays unaccepted for whatever lies behind the box.
    void wheelEvent(QWheelEvent *event) override { event->ignore(); }
};

// Puts a standard control at (x, y) of `parent` in design units.
template <class W> W *Embed(W *widget, const QString &name, QRectF place, QGraphicsObject *parent)
{
    widget->setObjectName(name);
    widget->resize(place.size().toSize());
    auto *proxy = new QGraphicsProxyWidget(parent);
    proxy->setObjectName(name + "Proxy");
    // The constructor argument makes `parent` the graphics parent only. This call adds the QObject
    // parent, so a search by name through the object tree can reach the proxy.
    proxy->setParent(parent);
    // From here on the proxy and the widget share ownership: destroying either one destroys the
    // other. The widget must have no parent widget when it is embedded.
    proxy->setWidget(widget);
    proxy->setPos(place.topLeft());
    return widget;
}

TTextItem *AddLabel(const QString &name, QRectF place, qreal fontPixels, QGraphicsItem *parent)
{
    auto *label = new TTextItem(name, place.size(), fontPixels, parent);
    label->setPos(place.topLeft());
    return label;
}

// The title, progress bar and result line of quiz i of the list, from its kept score.
void ShowQuizResult(TForm1 &form, int i)
{
    // The index is -1 when the list has no current entry. The upper bound keeps a list longer than
    // the score array from reading past its 11 slots.
    if (i < 0 || i >= int(form.Quiz.Score.size()))
        return;
    const QString name = form.QuizesListbox->itemText(i);
    const int score = form.Quiz.Score[size_t(i)];
    form.Quiztitle->SetText("Checklist " + name + " mission");
    form.QuizProgressBar->setValue(score);
    form.Resultpanel->SetText(score == 10 ? name + " mission complete!"
                                          : "Score: " + FormatInteger(score) + " out of 10");
}

} // namespace

// Replaces both arrays but leaves the controls as they are; the new scores appear with the next
// choice or run. CreateQuiz zeroes both arrays, so scores handed over before it would be lost.
void TForm1::TakeQuizScores(const std::array<int, 11> &score, const std::array<int, 11> &done)
{
    Quiz.Score = score;
    Quiz.Done = done;
}

// Builds the controls and their connections but fills in no quiz. It must run before CreateQuiz,
// which uses the panel, the list and the progress bar without testing them. All the controls hang
// below ScaledLayout1, so hiding that one item hides them together.
void TForm1::CreateQuizElements()
{
    ScaledLayout1 = Stage(TTab::Quiz)->Add(new TViewItem("ScaledLayout1", {320, 480}));
    ScaledLayout1->SetDesignPlace({0, 0});

    Quiztitle = AddLabel("Quiztitle", {16, 16, 290, 17}, 14, ScaledLayout1);
    Quiztitle->SetBold(true);
    QuizProgressBar = Embed(new QProgressBar, "QuizProgressBar", {8, 50, 216, 24}, ScaledLayout1);
    QuizProgressBar->setRange(0, 10);
    QuizProgressBar->setTextVisible(false);
    StartQuizButton = Embed(new QPushButton("Start"), "StartQuizButton", {232, 50, 80, 24}, ScaledLayout1);
    Resultpanel = AddLabel("Resultpanel", {16, 90, 290, 24}, 14, ScaledLayout1);
    Resultpanel->SetText("Score");
    QuizesListbox = Embed(new TNoWheelComboBox, "QuizesListbox", {8, 126, 297, 24}, ScaledLayout1);
    QuestionLabel = AddLabel("QuestionLabel", {16, 174, 290, 44}, 14, ScaledLayout1);
    QuestionLabel->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    QuestionLabel->SetText("Questions");

    QuizPanel = new TRectItem("QuizPanel", {305, 177}, QColor::fromRgba(0x40FFFFFF), ScaledLayout1);
    QuizPanel->setPos(8, 222);
    QuizPanel->SetCornerRadius(6);
    // Entry i of both arrays belongs to answer i + 1, so one loop can fill the eight separate
    // members.
    QPushButton **buttons[] = {&Alt1Button, &Alt2Button, &Alt3Button, &Alt4Button};
    TRectItem **lamps[] = {&LED1, &LED2, &LED3, &LED4};
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        QPushButton *button = Embed(new QPushButton, "Alt" + n + "Button", {8, 16 + 36.0 * i, 289, 24}, QuizPanel);
        // The tag is the answer number, 1 to 4, that AltButtonClick reads back and passes to
        // Respond.
        button->setProperty("tag", i + 1);
        // As a child of the button's proxy, the lamp moves and hides with its button. Its tag must
        // equal the button's, because AltButtonClick compares it with the number of the right
        // answer.
        auto *lamp = new TRectItem("LED" + n, {14, 14}, LampOff, button->graphicsProxyWidget());
        lamp->setPos(5, 5);
        lamp->SetTag(i + 1);
        *buttons[i] = button;
        *lamps[i] = lamp;
        connect(button, &QPushButton::clicked, this, [this, button] { AltButtonClick(button); });
    }

    Quiztitle->SetAccessible(QAccessible::StaticText, "Quiz title");
    Resultpanel->SetAccessible(QAccessible::StaticText, "Quiz score");
    QuestionLabel->SetAccessible(QAccessible::StaticText, "Quiz question");
    QuizProgressBar->setAccessibleName("Quiz progress");
    QuizesListbox->setAccessibleName("Quiz");
    for (int i = 0; i < 4; ++i)
        (*buttons[i])->setAccessibleDescription("Answer " + QString::number(i + 1));

    // Its controls are top-level widgets to a screen reader: they show with their tab only.
    const auto showWithTab = [this] { ScaledLayout1->setVisible(ShownTab() == TTab::Quiz); };
    connect(Tabs, &QTabWidget::currentChanged, ScaledLayout1, showWithTab);
    // currentChanged reports later changes only, so the first state has to be set by hand.
    showWithTab();

    connect(StartQuizButton, &QPushButton::clicked, this, [this] { StartQuizButtonClick(StartQuizButton); });
    connect(QuizesListbox, &QComboBox::currentIndexChanged, this, [this] { QuizesListBoxChange(); });
    InfoLineText->SetInteractive(true);
    connect(InfoLineText, &TViewItem::clicked, this, [this] { InfoLineClick(InfoLineText); });
}

// Creates the question source and the game, then fills the list and clears the scores. The
// question panel stays hidden until Start, and its visibility is also what tells the other methods
// that a run is going on.
void TForm1::CreateQuiz()
{
    QuizPanel->setVisible(false);
    QuestionLabel->setVisible(false);
    HardCodedQuizManager = std::make_shared<THardCodedQuizManager>();
    UsedQuizManager = HardCodedQuizManager.get();
    // The game reaches the window only through these two callbacks: one speaks a word, the other
    // shows the running count. The kept scores are not touched here; FinishQuiz writes them when
    // the run is over.
    QuizGame = std::make_shared<TQuizGame>(TQuizResponseSink{
        [this](const QString &word) { SpeakMessage4(word); },
        [this](int correct, const QString &status) {
            QuizProgressBar->setValue(correct);
            Resultpanel->SetText(status);
        }});
    QStringList names;
    UsedQuizManager->GetQuizNames(names);
    {
        // Clearing and refilling moves the current index, to -1 and then to 0. Unblocked, that
        // would run QuizesListBoxChange in the middle of the refill, before the scores are reset.
        const QSignalBlocker quiet(QuizesListbox);
        QuizesListbox->clear();
        QuizesListbox->addItems(names);
    }
    Quiz.Score.fill(0);
    Quiz.Done.fill(0);
    QuizProgressBar->setMaximum(10);
}

// The game goes first, since Initialize gave it the manager's raw pointer. UsedQuizManager owns
// nothing and is cleared before its object is released. Afterwards Start and the answer buttons
// find null pointers and return.
void TForm1::ReleaseQuiz()
{
    QuizGame.reset();
    UsedQuizManager = nullptr;
    HardCodedQuizManager.reset();
}

void TForm1::QuizesListBoxChange()
{
    // While a run goes on, title and result belong to its quiz; the choice waits for Start.
    if (QuizPanel->isVisible())
        return;
    ShowQuizResult(*this, QuizesListbox->currentIndex());
}

void TForm1::StartQuizButtonClick(QObject *)
{
    // A run restarted during the answer pause would lose a drawn question to the pause's end.
    if (!UsedQuizManager || Quiz.AnswerPending)
        return;
    const QString name = QuizesListbox->currentText();
    QuizGame->Initialize(UsedQuizManager, name, UsedQuizManager->GetNumberOfQuestions(name));
    // Needed even though the list shows results itself: during a run QuizesListBoxChange does
    // nothing, so on a restart the title may still name the earlier quiz.
    ShowQuizResult(*this, QuizesListbox->currentIndex());
    QuestionLabel->setVisible(true);
    QuizPanel->setVisible(true);
    ShowNextQuestion();
}

void TForm1::ShowNextQuestion()
{
    for (TRectItem *lamp : {LED1, LED2, LED3, LED4})
        lamp->SetFill(LampOff);
    TQuestion q;
    int number = 0;
    // Without a further question the old text stays on the screen, with the lamps already off.
    if (!QuizGame->GetNextQuestion(q, number))
        return;
    QuestionLabel->SetText(QStringLiteral("Q %1 ").arg(number) + q.Question);
    SpeakMessage3(q.Question);
    Alt1Button->setText(q.Alt1);
    Alt2Button->setText(q.Alt2);
    Alt3Button->setText(q.Alt3);
    Alt4Button->setText(q.Alt4);
}

// Handles one answer: it locks further answers, lets the game judge this one, lights the lamps,
// and after the pause goes on to the next question or to FinishQuiz.
void TForm1::AltButtonClick(QObject *Sender)
{
    // One answer per question: presses during the pause are not answers.
    if (Quiz.AnswerPending || !QuizGame)
        return;
    Quiz.AnswerPending = true;
    int correct = 0;
    QuizGame->Respond(Sender->property("tag").toInt(), correct);
    // The lamps show the solution, not the choice: if 3 is right, lamp 3 turns green and lamps 1,
    // 2 and 4 red, whichever button was pressed.
    for (TRectItem *lamp : {LED1, LED2, LED3, LED4})
        lamp->SetFill(lamp->Tag() == correct ? LampRight : LampWrong);
    // With the form as context object, the callback is dropped if the form is destroyed during the
    // pause.
    QTimer::singleShot(Quiz.AnswerPauseMs, this, [this] {
        Quiz.AnswerPending = false;
        if (QuizGame->Done()) {
            // Hiding the panel marks the run as over, so a new choice in the list shows its result
            // again.
            QuizPanel->setVisible(false);
            QuestionLabel->setVisible(false);
            FinishQuiz();
        } else {
            ShowNextQuestion();
        }
    });
}

void TForm1::FinishQuiz()
{
    // The score belongs to the quiz that was run, even if the list moved on meanwhile.
    const QString name = QuizGame->Name();
    // The match covers the whole name but ignores case. A name that is no longer in the list
    // leaves the scores unchanged.
    const int i = QuizesListbox->findText(name, Qt::MatchFixedString);
    if (i < 0 || i >= int(Quiz.Score.size()))
        return;
    const int c = QuizGame->NumberOfCorrectAnswers();
    Quiztitle->SetText("Checklist " + name + " mission");
    // The latest run replaces the kept score even when it is worse: 6 after an earlier 9 leaves 6.
    Quiz.Score[i] = c;
    Quiz.Done[i] = 1;
    QuizProgressBar->setValue(c);
    const int s = std::accumulate(Quiz.Score.begin(), Quiz.Score.end(), 0);
    const int d = std::accumulate(Quiz.Done.begin(), Quiz.Done.end(), 0);
    const int all = int(Quiz.Done.size());
    // The cases run from rarest to commonest. With 11 slots the first needs d = 11 and s = 110.
    // With all done and s = 88, the second gives 88 * 100.0 / 110 = 80 percent. Both come before
    // the single quiz's own message, which would otherwise hide them.
    if (d == all && s == 10 * all)
        Resultpanel->SetText("You are now a true Skyfarer");
    else if (d == all)
        Resultpanel->SetText("Total score: " + FormatFixed(s * 100.0 / (10 * all), 2, 0) + "%");
    else if (c == 10)
        Resultpanel->SetText(name + " mission complete!");
    else
        Resultpanel->SetText("Score: " + FormatInteger(c) + " out of 10");
    SpeakMessage3(Resultpanel->Text());
}

void TForm1::InfoLineClick(QObject *)
{
    ShowTab(TTab::Quiz);
}
