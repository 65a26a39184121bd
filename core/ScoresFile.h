#pragma once
// The quiz scores "Scores.txt": the selected quiz, then one line "done score" per quiz.
#include <QString>
#include <array>

class TDataFileReader;

inline constexpr int ScoreQuizCount = 11;
inline constexpr int MaxQuizScore = 10; // questions of one run

struct TScores {
    int SelectedQuiz = 0;
    std::array<int, ScoreQuizCount> QuizDone{};
    std::array<int, ScoreQuizCount> QuizScore{};
};

struct TScoresRead {
    TScores Values;
    bool Failed = false;        // all done and score values are then 0
    bool SelectionRead = false; // line 1 was read; otherwise the selection stays as it was
};

TScoresRead ReadScoresFile(const QString &path);
// The same from a reader, such as one over bytes already in memory.
TScoresRead ReadScoresFile(TDataFileReader &in);
bool WriteScoresFile(const QString &path, const TScores &scores);
