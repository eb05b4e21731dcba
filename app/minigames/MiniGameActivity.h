#pragma once

#include "app/activities/Activity.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/minigames/IExam.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::QL {
class MiniGameCtrl;
class MiniGameRound;
}  // namespace TB::QL

namespace TB::QL::Lesson {
class LessonUtilsHolder;
}

namespace TB::QL::Minigame {

// The game activity of a mini-game template: it connects the run with the game's scene and the
// activity that judges the answers, fills the star bar and, at its finish, ranks the run.
class MiniGameActivity : public Core::Activity, public IReloadable {
public:
    MiniGameCtrl* GameCtrl = nullptr;
    int CurRoundIndex = 0;
    int CurOperateIndex = 0;
    Lesson::LessonUtilsHolder* utilsHolder = nullptr;
    engine::Ref<Core::ActivitySoundManager> activitySoundManager;
    // An optional sequence played after the last round.
    engine::Ref<Core::Activity> rewardActivity;

    // 2 (excellent) from 0.8, 1 (good) from 0.6, else 0; a run with nothing scored ranks 0.
    static int RankOf(float score);

    // The round at CurRoundIndex; none past the last.
    MiniGameRound* curRound() const;

    void RestartGame() override {}
    virtual engine::Routine Setup(MiniGameCtrl* gameCtrl, Lesson::LessonUtilsHolder* holder);
    virtual bool IsFinish() const;
    virtual void RefreshProgressBar();
    // The finished rounds' progress plus the current round's share of its operations, and the
    // total progress of all rounds.
    void ProgressSums(float& filled, float& total) const;
    // A bar of min(maxStars, rounds) stars, each worth an equal part of the run: the full stars
    // and the next star's share for `filled` of `total`.
    struct StarProgress {
        int full = 0;
        int stars = 0;
        float share = 0.0f;
    };
    static StarProgress SpreadOverStars(float filled, float total, int rounds, int maxStars);
    // The bar set from SpreadOverStars with this run's rounds.
    void RefreshSpreadProgressBar(int maxStars);
    virtual float Scoring() { return 1.0f; }
    void RecordScore();

protected:
    void Initialize() override;
    void DoStart() override {}
    void DoToggleEnable(bool) override {}
    void DoFinish() override;

private:
    bool _finishing = false;

    ENGINE_DERIVED_FIELDS(Core::Activity, rewardActivity)
};

}  // namespace TB::QL::Minigame
