#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/FramePhase.h"
#include "engine/math/Vector2.h"

namespace TB::QL {

// Answers, in a headless run, the dialogs that wait for a person ("--dialog-answer yes,no"):
// each native dialog and each framework popup that shows takes the next answer. A popup is
// tapped through pointer input, like a finger: "yes" on its right button, "no" on its left
// button (or the back key when it has none). With no answers left, dialogs wait.
class HeadlessDialogAnswerer {
public:
    explicit HeadlessDialogAnswerer(std::vector<std::string> answers);
    ~HeadlessDialogAnswerer();
    HeadlessDialogAnswerer(const HeadlessDialogAnswerer&) = delete;
    HeadlessDialogAnswerer& operator=(const HeadlessDialogAnswerer&) = delete;

    int AnswersLeft() const { return static_cast<int>(_answers.size()); }

private:
    enum class Release { None, Pointer, BackKey };

    void Poll();
    bool AnswerNativeDialog();
    bool AnswerPopup();

    std::deque<std::string> _answers;
    engine::PhaseWorkId _work;
    Release _release = Release::None;
    engine::Vector2 _pressedAt;
    int64_t _lastAnsweredPopup = -1;
    int64_t _seenPopup = -1;
    int _seenAtFrame = -1;
};

}  // namespace TB::QL
