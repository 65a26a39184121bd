/*
 * Stores named quizzes and runs one as a game. A run starts with Initialize, then alternates
 * GetNextQuestion, which draws an unused question and remembers its right answer, with Respond,
 * which compares against it and counts. Those counts decide when the run is done. The run keeps a
 * plain pointer to the store, so the store must outlive it.
 */
#include "quiz/QuizEngine.h"

#include <chrono>
#include <random>

namespace {
void ClearTexts(TQuestion &out)
{
    out.Question.clear();
    out.Alt1.clear();
    out.Alt2.clear();
    out.Alt3.clear();
    out.Alt4.clear();
}
}

void TQuiz::AddQuestion(const QString &Question, const QString &Alt1, const QString &Alt2,
                        const QString &Alt3, const QString &Alt4, int Correct)
{
    Questions.push_back({Question, Alt1, Alt2, Alt3, Alt4, Correct});
}

bool TQuiz::GetQuestion(int Index, TQuestion &out) const
{
    ClearTexts(out);
    if (Index < 0 || Index >= QuestionCount())
        return false;
    out = Questions[size_t(Index)];
    return true;
}

const TQuiz *TQuizManager::FindQuiz(const QString &QuizName) const
{
    for (const auto &[name, quiz] : Quizes)
        if (name.compare(QuizName, Qt::CaseInsensitive) == 0)
            return quiz.get();
    return nullptr;
}

void TQuizManager::DoGetQuizNames(QStringList &QuizNames) const
{
    QStringList names;
    for (const auto &entry : Quizes)
        names.append(entry.first);
    QuizNames = names;
}

int TQuizManager::DoGetNumberOfQuestions(const QString &QuizName) const
{
    const TQuiz *quiz = FindQuiz(QuizName);
    return quiz ? quiz->QuestionCount() : 0;
}

bool TQuizManager::DoGetQuestion(const QString &QuizName, int QuestionIndex, TQuestion &out) const
{
    const TQuiz *quiz = FindQuiz(QuizName);
    if (!quiz) {
        ClearTexts(out);
        return false;
    }
    return quiz->GetQuestion(QuestionIndex, out);
}

void THardCodedQuizManager::NewQuiz(const QString &Name)
{
    Quizes.emplace_back(Name, std::make_unique<TQuiz>());
    // The pointer stays valid when the list grows, because the quiz itself lives on the heap and
    // only its owner is moved.
    CurrentQuiz = Quizes.back().second.get();
}

void THardCodedQuizManager::AddQuestion(const QString &Question, const QString &Alt1,
                                        const QString &Alt2, const QString &Alt3,
                                        const QString &Alt4, int Correct)
{
    if (CurrentQuiz)
        CurrentQuiz->AddQuestion(Question, Alt1, Alt2, Alt3, Alt4, Correct);
}

int ClockSeededRandomIndex(int n)
{
    static std::mt19937 engine(
        unsigned(std::chrono::system_clock::now().time_since_epoch().count()));
    // Both bounds are inclusive, hence n - 1; n must be at least 1.
    return std::uniform_int_distribution<int>(0, n - 1)(engine);
}

TQuizGame::TQuizGame(TQuizResponseSink sink, TRandomIndex random)
    : Sink(std::move(sink)), Random(std::move(random))
{
}

bool TQuizGame::Initialize(const TQuizManager *aQuiz, const QString &aQuizName, int aNumberOfQuestions)
{
    const int n = aQuiz ? aQuiz->GetNumberOfQuestions(aQuizName) : 0;
    // Checked before any member is touched, so a refused start leaves the previous run intact. A
    // null store counts as 0 questions.
    if (n < aNumberOfQuestions)
        return false;
    QuizManager = aQuiz;
    QuizName = aQuizName;
    FNumberOfQuestions = aNumberOfQuestions;
    FNumberOfCorrectAnswers = 0;
    FNumberOfIncorrectAnswers = 0;
    // One flag for each question of the quiz, not just those to be asked: 5 asked of 10 still
    // draws from 10.
    ConsumedQuestions.assign(size_t(n), false);
    return true;
}

bool TQuizGame::GetNextQuestion(TQuestion &out, int &Number)
{
    ClearTexts(out);
    if (Done())
        return false;
    const int n = int(ConsumedQuestions.size());
    int index = Random(n);
    // Redraws until an unused index turns up, which keeps the unused questions equally likely.
    while (ConsumedQuestions[size_t(index)])
        index = Random(n);
    if (!QuizManager->GetQuestion(QuizName, index, out))
        return false;
    ExpectedAnswer = out.Correct;
    ConsumedQuestions[size_t(index)] = true;
    // Counted from answers given: after 2 right and 1 wrong this is question 4.
    Number = FNumberOfCorrectAnswers + FNumberOfIncorrectAnswers + 1;
    return true;
}

bool TQuizGame::Respond(int Answer, int &CorrectAnswer)
{
    // Handed back for right and wrong answers alike.
    CorrectAnswer = ExpectedAnswer;
    const bool right = Answer == ExpectedAnswer;
    if (Sink.Speak)
        Sink.Speak(right ? QStringLiteral("Correct") : QStringLiteral("Fail"));
    if (right) {
        ++FNumberOfCorrectAnswers;
        if (Sink.ShowStatus)
            Sink.ShowStatus(FNumberOfCorrectAnswers,
                            QStringLiteral("Status: %1 out of 10").arg(FNumberOfCorrectAnswers));
    } else {
        ++FNumberOfIncorrectAnswers;
    }
    return right;
}
