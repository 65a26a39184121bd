/*
 * Reads and writes the quiz scores, all or nothing: one bad quiz line discards the scores of the
 * lines before it too. The selected quiz is apart from this and survives such a failure, with
 * SelectionRead telling whether it came from the file.
 */
#include "core/ScoresFile.h"

#include "core/DataFileIO.h"
#include "core/ProgramFormat.h"

TScoresRead ReadScoresFile(TDataFileReader &in)
{
    TScoresRead result;
    TScores &s = result.Values;
    const auto failed = [&result] {
        result.Values.QuizDone.fill(0);
        result.Values.QuizScore.fill(0);
        result.Failed = true;
        return result;
    };
    if (!in.isOpen())
        return failed();
    // A value outside its range counts as a malformed line.
    const std::optional<int> selected = in.ReadInteger();
    if (!selected || *selected < 0 || *selected >= ScoreQuizCount)
        return failed();
    s.SelectedQuiz = *selected;
    result.SelectionRead = true;
    for (int i = 0; i < ScoreQuizCount; ++i) {
        // Both numbers share a line, so done must be read first. An unreadable done leaves score
        // empty, and the one test of score below then covers both.
        const std::optional<int> done = in.ReadIntegerInLine();
        const std::optional<int> score = done ? in.ReadInteger() : std::nullopt;
        if (!score || *done < 0 || *done > 1 || *score < 0 || *score > MaxQuizScore)
            return failed();
        s.QuizDone[i] = *done;
        s.QuizScore[i] = *score;
    }
    return result;
}

TScoresRead ReadScoresFile(const QString &path)
{
    TDataFileReader in(path);
    return ReadScoresFile(in);
}

bool WriteScoresFile(const QString &path, const TScores &s)
{
    QStringList lines{FormatInteger(s.SelectedQuiz)};
    for (int i = 0; i < ScoreQuizCount; ++i)
        lines << FormatInteger(s.QuizDone[i]) + ' ' + FormatInteger(s.QuizScore[i]);
    return WriteDataFile(path, lines);
}
