// velkaro-cli quiz: the built-in quizzes with their questions and right alternatives.
#include "cli/CliCommand.h"
#include "quiz/QuizEngine.h"

#include "cli/CliJson.h"

namespace {

CliJson QuizCommand(const CliArgs &args)
{
    args.allowOnly({});
    const THardCodedQuizManager store;
    QStringList names;
    store.GetQuizNames(names);
    CliArray quizzes;
    for (const QString &name : names) {
        CliArray questions;
        TQuestion q;
        // The quiz length is not asked for: the index climbs from 0 until GetQuestion returns
        // false. A quiz that already fails at 0 is still listed, with an empty questions array.
        // The one q is refilled in each round, so its fields are used before the next call.
        for (int i = 0; store.GetQuestion(name, i, q); ++i)
            questions.append(CliObject{{"question", q.Question},
                                         {"alternatives", CliArray{q.Alt1, q.Alt2, q.Alt3, q.Alt4}},
                                         {"correct", q.Correct}});
        quizzes.append(CliObject{{"name", name}, {"questions", questions}});
    }
    return CliObject{{"quizzes", quizzes}};
}

const CliCommand registration("quiz", "quiz  — the built-in quizzes as JSON", QuizCommand);

}  // namespace
