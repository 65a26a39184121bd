#pragma once
// The quiz screen's scores and the pause after an answer. Written only by the quiz window code.
#include <array>

struct TQuizState {
    // Per quiz: right answers of its last completed run, and 1 once it has been completed.
    std::array<int, 11> Score{};
    std::array<int, 11> Done{};
    // Pause between an answer and the next question.
    int AnswerPauseMs = 1000;
    bool AnswerPending = false;
};
