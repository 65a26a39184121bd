// velkaro-cli quiz: the built-in quizzes with their questions and right alternatives.
#include "cli/CliCommand.h"
#include "quiz/QuizEngine.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

QJsonValue QuizCommand(const CliArgs &args)
{
    args.allowOnly({});
    const THardCodedQuizManager store;
    QStringList names;
    store.GetQuizNames(names);
    QJsonArray quizzes;
    for (const QString &name : names) {
        QJsonArray questions;
        TQuestion q;
        for (int i = 0; store.GetQuestion(name, i, q); ++i)
            questions.append(QJsonObject{{"question", q.Question},
                                         {"alternatives", QJsonArray{q.Alt1, q.Alt2, q.Alt3, q.Alt4}},
                                         {"correct", q.Correct}});
        quizzes.append(QJsonObject{{"name", name}, {"questions", questions}});
    }
    return QJsonObject{{"quizzes", quizzes}};
}

const CliCommand registration("quiz", "quiz  — the built-in quizzes as JSON", QuizCommand);

}  // namespace
