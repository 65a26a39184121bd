#pragma once
// Multiple-choice quizzes: a store of named quizzes of four-choice questions, and one quiz run
// that asks a quiz's questions in random order without repeating any.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct TQuestion {
    QString Question, Alt1, Alt2, Alt3, Alt4;
    int Correct = 0;  // number of the right alternative, 1 … 4
};

class TQuiz {
public:
    int QuestionCount() const { return int(Questions.size()); }
    void AddQuestion(const QString &Question, const QString &Alt1, const QString &Alt2,
                     const QString &Alt3, const QString &Alt4, int Correct);
    // Texts of `out` are emptied first; false (Correct left unchanged) when Index is outside.
    bool GetQuestion(int Index, TQuestion &out) const;
    void ClearQuestions() { Questions.clear(); }

private:
    std::vector<TQuestion> Questions;
};

// Base of every quiz store; names are looked up case-insensitively, the first match wins.
class TQuizManager {
public:
    virtual ~TQuizManager() = default;

    void GetQuizNames(QStringList &QuizNames) const { DoGetQuizNames(QuizNames); }
    // 0 when no quiz has that name.
    int GetNumberOfQuestions(const QString &QuizName) const { return DoGetNumberOfQuestions(QuizName); }
    bool GetQuestion(const QString &QuizName, int QuestionIndex, TQuestion &out) const {
        return DoGetQuestion(QuizName, QuestionIndex, out);
    }
    const TQuiz *FindQuiz(const QString &QuizName) const;

protected:
    virtual void DoGetQuizNames(QStringList &QuizNames) const;
    virtual int DoGetNumberOfQuestions(const QString &QuizName) const;
    virtual bool DoGetQuestion(const QString &QuizName, int QuestionIndex, TQuestion &out) const;

    std::vector<std::pair<QString, std::unique_ptr<TQuiz>>> Quizes;
    TQuiz *CurrentQuiz = nullptr;  // the quiz being filled
};

// The built-in quizzes, one per body of the orbital table in its order, then "Aurora".
class THardCodedQuizManager : public TQuizManager {
public:
    THardCodedQuizManager();

private:
    void NewQuiz(const QString &Name);
    void AddQuestion(const QString &Question, const QString &Alt1, const QString &Alt2,
                     const QString &Alt3, const QString &Alt4, int Correct);
};

// What a run reports on an answer; the quiz screen supplies it. Empty members do nothing.
struct TQuizResponseSink {
    std::function<void(const QString &word)> Speak;  // "Correct" or "Fail"
    std::function<void(int correctAnswers, const QString &status)> ShowStatus;
};

// Uniform whole number in 0 … n − 1.
using TRandomIndex = std::function<int(int n)>;
// The program's generator, seeded once from the clock.
int ClockSeededRandomIndex(int n);

// One quiz run; reused, each Initialize starts a new run and the counters keep the last
// run's values until then.
class TQuizGame {
public:
    explicit TQuizGame(TQuizResponseSink sink = {}, TRandomIndex random = ClockSeededRandomIndex);

    // False and nothing changed when the quiz has fewer than aNumberOfQuestions questions.
    bool Initialize(const TQuizManager *aQuiz, const QString &aQuizName, int aNumberOfQuestions);
    // Texts of `out` are emptied first; false once the run is done.
    bool GetNextQuestion(TQuestion &out, int &Number);
    bool Respond(int Answer, int &CorrectAnswer);

    bool Done() const { return FNumberOfCorrectAnswers + FNumberOfIncorrectAnswers >= FNumberOfQuestions; }
    int NumberOfCorrectAnswers() const { return FNumberOfCorrectAnswers; }
    int NumberOfIncorrectAnswers() const { return FNumberOfIncorrectAnswers; }
    int NumberOfQuestions() const { return FNumberOfQuestions; }
    const QString &Name() const { return QuizName; }

private:
    int FNumberOfCorrectAnswers = 0;
    int FNumberOfIncorrectAnswers = 0;
    int FNumberOfQuestions = 0;
    QString QuizName;
    const TQuizManager *QuizManager = nullptr;
    int ExpectedAnswer = 0;
    std::vector<bool> ConsumedQuestions;
    TQuizResponseSink Sink;
    TRandomIndex Random;
};
