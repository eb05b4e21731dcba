/*
 * Follows a run through CurRoundIndex and CurOperateIndex and turns them into the star bar and, at
 * the end, into a rank and points. ProgressSums feeds both bar styles: RefreshProgressBar shows
 * the rounds' own progress as stars, while RefreshSpreadProgressBar divides the run evenly over a
 * capped number of them. Setup supplies the controller and lesson helpers that the other methods
 * read, and most of them tolerate their absence. DoFinish scores first, then runs the optional
 * reward activity, whose callback completes the base finish.
 */
#include "app/minigames/MiniGameActivity.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/core/QLLogger.h"
#include "app/minigames/MiniGameLog.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/minigames/MiniGameCtrl.h"
#include "app/minigames/MiniGameManager.h"
#include "app/minigames/UI/MainUI.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Minigame {

using DataManagement::RuntimeDataManager;

int MiniGameActivity::RankOf(float score) {
    if (score >= 0.8f) return 2;
    if (score >= 0.6f) return 1;
    return 0;
}

MiniGameRound* MiniGameActivity::curRound() const {
    if (!GameCtrl || CurRoundIndex < 0 || CurRoundIndex >= static_cast<int>(GameCtrl->RoundList.size())) return nullptr;
    return &GameCtrl->RoundList[static_cast<size_t>(CurRoundIndex)];
}

engine::Routine MiniGameActivity::Setup(MiniGameCtrl* gameCtrl, Lesson::LessonUtilsHolder* holder) {
    GameCtrl = gameCtrl;
    utilsHolder = holder;
    co_await engine::NextFrame();
}

// A missing controller counts as finished. With three rounds, index 2 is still in play and 3 is
// finished. The cast comes before the subtraction so that an empty list gives -1, not a huge
// unsigned number.
bool MiniGameActivity::IsFinish() const { return !GameCtrl || CurRoundIndex > static_cast<int>(GameCtrl->RoundList.size()) - 1; }

void MiniGameActivity::Initialize() {
    if (rewardActivity) {
        rewardActivity->InitializeActivity();
        // Stays off during the game; DoFinish switches it on.
        rewardActivity->ToggleEnable(false);
    }
    if (!activitySoundManager) activitySoundManager = gameObject()->GetComponentInChildren<Core::ActivitySoundManager>(true);
    if (activitySoundManager) activitySoundManager->Initialize();
    if (utilsHolder && utilsHolder->Utils())
        if (auto* player = utilsHolder->Utils()->GeneralSoundPlayer()) Core::ActivitySoundManager::AddSoundPlayer(player);
}

// With three rounds worth 1 each, round index 1 current and 2 of its 4 operations done, filled is
// 1.5 and total is 3. A round with no operations adds nothing until the index has passed it.
void MiniGameActivity::ProgressSums(float& filled, float& total) const {
    filled = 0.0f;
    total = 0.0f;
    if (!GameCtrl) return;
    for (size_t i = 0; i < GameCtrl->RoundList.size(); ++i) {
        auto& config = GameCtrl->RoundList[i].DifficultyCfg;
        const float share = config.GetRoundProgress();
        total += share;
        const int index = static_cast<int>(i);
        if (index < CurRoundIndex) {
            filled += share;
        } else if (index == CurRoundIndex && config.OperateNum > 0) {
            // Within its own share of a star, so the next round never starts below where this one ended.
            filled += share * static_cast<float>(CurOperateIndex) / static_cast<float>(config.OperateNum);
        }
    }
}

void MiniGameActivity::RefreshProgressBar() {
    auto* ui = Common::MainUI::Instance();
    if (!ui || !GameCtrl) return;
    float filled = 0.0f;
    float total = 0.0f;
    ProgressSums(filled, total);
    // Shares such as 1/3 add up a hair below a whole star.
    const float full = std::floor(filled + 1e-4f);
    // Can be slightly negative: filled 0.99995 already counts as one full star, which leaves
    // -0.00005. The call below sends anything under 1e-4 as 0.
    const float rest = filled - full;
    // The allowance is taken off before rounding up, so a total of 3.00005 still shows three stars
    // and not four.
    ui->SetProgressBar(static_cast<int>(full), static_cast<int>(std::ceil(total - 1e-4f)), rest < 1e-4f ? 0.0f : rest);
}

// Six equal rounds on three stars with three rounds done: r is 0.5 and r * n is 1.5, so one star
// is full and the next is half filled. With fewer rounds than maxStars there is one star per
// round, and with none the result stays all zero.
MiniGameActivity::StarProgress MiniGameActivity::SpreadOverStars(float filled, float total, int rounds, int maxStars) {
    StarProgress progress;
    progress.stars = std::min(maxStars, rounds);
    if (progress.stars <= 0) return progress;
    const float n = static_cast<float>(progress.stars);
    const float r = total > 0.0f ? filled / total : 0.0f;
    // A hair's allowance: a full share must reach its star.
    progress.full = std::min(progress.stars, static_cast<int>(std::floor(r * n + 1e-4f)));
    // When the allowance above has completed a star early, the remainder is just below zero; max
    // lifts it to 0.
    const float share = std::max(0.0f, (r - static_cast<float>(progress.full) / n) * n);
    progress.share = share < 1e-4f ? 0.0f : share;
    return progress;
}

void MiniGameActivity::RefreshSpreadProgressBar(int maxStars) {
    auto* ui = Common::MainUI::Instance();
    if (!ui || !GameCtrl || GameCtrl->RoundList.empty()) return;
    float filled = 0.0f, total = 0.0f;
    ProgressSums(filled, total);
    const StarProgress progress = SpreadOverStars(filled, total, static_cast<int>(GameCtrl->RoundList.size()), maxStars);
    ui->SetProgressBar(progress.full, progress.stars, progress.share);
}

// Scoring returns 1 unless a game overrides it, so such a game ranks 2 and earns ExcellentScore.
void MiniGameActivity::RecordScore() {
    const float score = Scoring();
    MiniGameLog::Log("MiniGameActivity", fmt::format("RecordScore.score={}", score));
    const auto context = RuntimeDataManager::CurrentMiniGameContext;
    // In other contexts neither the last rank nor the score map changes.
    if (context != MiniGameContext::None && context != MiniGameContext::Normal) return;
    auto& manager = MiniGameManager::Instance();
    const MiniGameType type = GameCtrl ? GameCtrl->GameType : RuntimeDataManager::CurrentMiniGameType;
    const GameDifficultyConfig config = manager.GetDiffCfg(type);
    const int rank = RankOf(score);
    // Stored before the typeless exit below, so a run that keeps no points still leaves its rank.
    manager.LastFinishedMiniGameRank = rank;
    const auto& progress = config.DifficultyProgress;
    const int points = rank == 2 ? progress.ExcellentScore : rank == 1 ? progress.GoodScore : progress.BadScore;
    // The score map is keyed by type: a typeless run's points go nowhere.
    if (GameCtrl && GameCtrl->IsTypeless()) {
        MiniGameLog::Log("MiniGameActivity", fmt::format("RecordScore.rank={} points=0: {} has no game type to keep a score", rank, GameCtrl->RunName()));
        return;
    }
    manager.AddMiniGameScore(type, points);
    MiniGameLog::Log("MiniGameActivity", fmt::format("RecordScore.rank={} points={}", rank, points));
}

void MiniGameActivity::DoFinish() {
    // The run is ranked once, however its last round and a skip both end it.
    if (_finishing) return;
    // Set before scoring and not cleared in this class, so one instance finishes at most one run.
    _finishing = true;
    RecordScore();
    if (!rewardActivity) {
        Activity::DoFinish();
        return;
    }
    rewardActivity->ToggleEnable(true);
    // The callback may run after this call has returned, so it holds a Ref it can test instead of
    // a bare this.
    const engine::Ref<MiniGameActivity> self(this);
    rewardActivity->StartActivity([self](Core::IActivity*) {
        if (self) self->Activity::DoFinish();
    });
}

}  // namespace TB::QL::Minigame
