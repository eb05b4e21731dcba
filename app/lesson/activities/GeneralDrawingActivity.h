#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/lesson/activities/DrawingArea.h"
#include "app/lesson/activities/DrawingItem.h"
#include "app/lesson/activities/DrawingStatistic.h"
#include "app/lesson/activities/GeneralInteractActivity.h"
#include "app/lesson/activities/IChallengeScorable.h"
#include "app/lesson/activities/InteractPlayType.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// The child paints one or more canvases; the activity ends when enough correct canvases are
// done, or in play type Once at the first wrong one. It plays one reward, whatever else
// finishes later. Main thread only.
class GeneralDrawingActivity : public GeneralInteractActivity, public IChallengeScorable {
public:
    DrawingItem::Triggers OnStart, OnFinish;
    float EnableDelay = 0;
    float EndDelay = 0;
    bool PlayHintVOOnStart = false;
    std::string HintVO;
    bool PlayWrongVO = true;
    std::string OverrideWrongVO;
    bool PlayReward = true;
    int MaxCorrectCount = -1;
    bool WaitCanvasInteractFinish = false;
    InteractPlayType PlayType = InteractPlayType::UntilCorrect;
    std::vector<engine::Ref<DrawingArea>> DrawingCanvases;
    std::vector<engine::Ref<DrawingItem>> JamItems;
    // The question's character, set by the lesson's drawing injector (none outside lessons).
    const Character* CurrentCharacter = nullptr;

    GeneralDrawingActivity();

    void SetChallengeCallback(CharacterCallback characterCallback, QuestionCallback questionCallback) override;
    void StartArea();
    void OnDragWrong();
    void OnFinishDrawing(bool isCorrect);
    bool ShouldPlayReward() const;
    std::vector<DrawingArea*> GetCorrectAreas() const;
    std::vector<DrawingArea*> GetWrongAreas() const;
    int LeftCanvas() const { return m_LeftCanvas; }
    const std::vector<std::unique_ptr<DrawingStatistic>>& Statistics() const { return m_Statistics; }

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool) override {}
    void DoFinish() override;
    void ToggleBasicHint(bool) override {}
    void ShowInteractHint() override {}
    void ToggleShowAnswer(bool) override {}
    void AutoFinish() override {}
    void ToggleInteracts(bool) override {}
    // The one reward is this activity's own (ShouldPlayReward); the base adds none.
    bool ShouldPlayDefaultReward() override { return false; }

private:
    void EndAfterReward();

    std::vector<std::unique_ptr<DrawingStatistic>> m_Statistics;
    int m_LeftCanvas = 0;
    bool m_Finishing = false;
    ChallengeCallbacks challenge;

    ENGINE_DERIVED_FIELDS(GeneralInteractActivity, OnStart, OnFinish, EnableDelay, EndDelay, PlayHintVOOnStart, HintVO,
                          PlayWrongVO, OverrideWrongVO, PlayReward, MaxCorrectCount, WaitCanvasInteractFinish, PlayType,
                          DrawingCanvases, JamItems)
};

}  // namespace TB::QL::Lesson
