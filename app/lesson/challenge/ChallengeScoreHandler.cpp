/*
 * Keeps the points of a challenge and shows them as three round marks and two digits. A round's
 * result enters through RoundResult, which first asks the round display for a free mark and counts
 * a pass only if there was one. The total changes separately in HandleScore, which redraws the
 * digits at once. Parts that are not wired up are skipped, so the handler also works without its
 * boards.
 */
#include "app/lesson/challenge/ChallengeScoreHandler.h"

#include "app/lesson/activities/LessonActivityLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson::Challenge {

namespace {

// Null for a missing root as well as a missing path, so callers store the result and test it
// later.
engine::GameObject* Below(engine::Transform* root, const std::string& path) {
    engine::Transform* found = root ? root->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

}  // namespace

void ChallengeRoundStatusDisplay::Awake() {
    for (int n = 0; n < RoundCount; ++n) {
        // The first slot has no number: n = 0 looks for "RoundSlot", n = 2 for "RoundSlot (2)".
        const std::string slot = n == 0 ? std::string("RoundSlot") : "RoundSlot (" + std::to_string(n) + ")";
        rounds[static_cast<std::size_t>(n)].success = Below(transform(), slot + "/Success");
        rounds[static_cast<std::size_t>(n)].fail = Below(transform(), slot + "/Fail");
    }
}

void ChallengeRoundStatusDisplay::ResetStatus() {
    for (auto& round : rounds) {
        round.status = RoundStatus::Prepare;
        SetStatus();
    }
}

void ChallengeRoundStatusDisplay::HideAll() {
    for (auto& round : rounds) {
        if (round.success) round.success->SetActive(false);
        if (round.fail) round.fail->SetActive(false);
    }
}

void ChallengeRoundStatusDisplay::SetStatus() {
    // Everything is hidden first, so a round back in Prepare shows neither mark and no mark of an
    // earlier status stays on.
    HideAll();
    for (auto& round : rounds) {
        if (round.status == RoundStatus::Success && round.success) round.success->SetActive(true);
        if (round.status == RoundStatus::Fail && round.fail) round.fail->SetActive(true);
    }
}

int ChallengeRoundStatusDisplay::GetCurrentRoundID() const {
    for (int n = 0; n < RoundCount; ++n)
        if (rounds[static_cast<std::size_t>(n)].status == RoundStatus::Prepare) return n;
    // -1 means no round is open; with Success, Fail, Prepare the loop above returns 2.
    return -1;
}

bool ChallengeRoundStatusDisplay::CurrentRoundSetStatus(bool passed) {
    const int current = GetCurrentRoundID();
    if (current < 0) return false;
    // Rounds are decided strictly in order and a decided one is not overwritten until ResetStatus.
    rounds[static_cast<std::size_t>(current)].status = passed ? RoundStatus::Success : RoundStatus::Fail;
    SetStatus();
    return true;
}

void ChallengeScoreDisplay::Awake() {
    if (engine::Transform* single = transform()->Find("Single")) _single = single->gameObject()->GetComponent<engine::TextMesh>();
    if (engine::Transform* tens = transform()->Find("Tens")) _tens = tens->gameObject()->GetComponent<engine::TextMesh>();
}

std::pair<int, int> ChallengeScoreDisplay::Digits(int score) {
    // Negative scores show as 0 and 0; 7 gives {0, 7}, and below, 47 gives {4, 7}.
    if (score < 10) return {0, score < 0 ? 0 : score};
    return {(score / 10) % 10, score % 10};
}

void ChallengeScoreDisplay::DisplayScore(int score) {
    const auto [tens, single] = Digits(score);
    if (_tens) _tens->SetText(std::to_string(tens));
    if (_single) _single->SetText(std::to_string(single));
}

void ChallengeScoreHandler::RoundResult(bool passed) {
    // A question has three rounds; a fourth result has no mark and earns no point, so a
    // question never gives more than the board can fly.
    const bool marked = roundDisplay ? roundDisplay->CurrentRoundSetStatus(passed) : roundScore < ChallengeRoundStatusDisplay::RoundCount;
    if (!marked) {
        LessonActivityLog::Log("ChallengeScoreHandler", "a round result after three rounds is not counted");
        return;
    }
    // Comes after the check above, so a result without a mark leaves the count as it was.
    if (passed) ++roundScore;
    LessonActivityLog::Log("ChallengeScoreHandler", std::string("round ") + (passed ? "passed" : "failed") + ", " +
                                                        std::to_string(roundScore) + " this question");
}

void ChallengeScoreHandler::HandleScore(int delta) {
    // Adds to the total only; roundScore is neither read nor cleared here, so moving a question's
    // points over is up to the caller.
    score += delta;
    SetDisplay();
}

void ChallengeScoreHandler::SetDisplay() {
    if (displayBoard) displayBoard->DisplayScore(score);
}

bool ChallengeScoreHandler::ScoreBoardShown() const { return scoreBoard && scoreBoard->activeSelf(); }
bool ChallengeScoreHandler::RoundBoardShown() const { return roundBoard && roundBoard->activeSelf(); }

void ChallengeScoreHandler::ToggleScoreBoardEnable(bool enable) {
    if (scoreBoard && scoreBoard->activeSelf() != enable) scoreBoard->SetActive(enable);
}

void ChallengeScoreHandler::ToggleRoundBoardEnable(bool enable) {
    if (!roundBoard) return;
    if (enable) {
        // Showing is delayed by a coroutine, while hiding below takes effect at once.
        if (!roundBoard->activeSelf()) StartCoroutine(ShowRoundBoardLater());
    } else if (roundBoard->activeSelf()) {
        roundBoard->SetActive(false);
    }
}

engine::Routine ChallengeScoreHandler::ShowRoundBoardLater() {
    co_await engine::WaitForSeconds(1.0f);
    // Tested again because the board may have gone during the one-second wait.
    if (roundBoard) roundBoard->SetActive(true);
}

}  // namespace TB::QL::Lesson::Challenge
