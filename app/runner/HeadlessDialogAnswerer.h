#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/FramePhase.h"
#include "engine/math/Vector2.h"

namespace engine::ui {
class Button;
}

namespace TB::QL {

// Answers, in a headless run, the dialogs that wait for a person ("--dialog-answer yes,no"):
// each native dialog, each framework popup, the download dialog's request and error windows and
// each popup of the app's popup stack that shows takes the next answer. A popup is tapped through
// pointer input, like a finger: "yes" on its right (confirm) button, "no" on its left (cancel)
// button, or the back key when it has none.
// App popups are tapped once they have been on screen for AppPopupSettleSeconds, when their
// show animation has ended; a popup whose page holds its own button (the WeChat binding
// reminder) has that button tapped for "yes". With no answers left, dialogs wait. The parental
// gate takes only the answers "parent" (a grown-up's answer) and "child" (the back key: given
// up), and only the gate takes them: the next answer waits for the gate while a popup or
// dialog shows, as any other answer leaves the gate waiting.
class HeadlessDialogAnswerer {
public:
    explicit HeadlessDialogAnswerer(std::vector<std::string> answers);
    ~HeadlessDialogAnswerer();
    HeadlessDialogAnswerer(const HeadlessDialogAnswerer&) = delete;
    HeadlessDialogAnswerer& operator=(const HeadlessDialogAnswerer&) = delete;

    static constexpr float AppPopupSettleSeconds = 0.75f;

    int AnswersLeft() const { return static_cast<int>(_answers.size()); }

private:
    enum class Release { None, Pointer, BackKey };

    void Poll();
    bool AnswerNativeDialog();
    bool AnswerPopup();
    bool AnswerAppPopup();
    bool AnswerDownloadDialog();
    // The hub's eye-protection offer, which stands beside the popup stack.
    bool AnswerEyeProtectionOffer();
    // A popup is answered once it has stood still a while since it was first seen.
    static bool Settled(int id, int& seen, float& seenAt);
    bool AnswerParentalGate();
    void Tap(engine::ui::Button* button, const std::string& what, const std::string& answer);

    std::deque<std::string> _answers;
    engine::PhaseWorkId _work;
    Release _release = Release::None;
    engine::Vector2 _pressedAt;
    int64_t _lastAnsweredPopup = -1;
    int64_t _seenPopup = -1;
    int _seenAtFrame = -1;
    // Instance ids: a later popup may take the memory of an earlier one.
    int _seenAppPopup = 0;
    int _lastAnsweredAppPopup = 0;
    float _seenAppPopupAt = 0.0f;
    int _seenEyeOffer = 0;
    int _lastAnsweredEyeOffer = 0;
    float _seenEyeOfferAt = 0.0f;
    const void* _seenGate = nullptr;
    const void* _seenDownloadWindow = nullptr;
    float _seenDownloadWindowAt = 0.0f;
    const void* _lastAnsweredGate = nullptr;
    float _seenGateAt = 0.0f;
};

}  // namespace TB::QL
