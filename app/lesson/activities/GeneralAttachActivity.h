#pragma once

#include <functional>
#include <vector>

#include "app/lesson/activities/GeneralInteractActivity.h"
#include "app/lesson/activities/IChallengeScorable.h"
#include "app/lesson/activities/InteractPlayType.h"
#include "app/lesson/activities/LessonAttachArea.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace TB::QL::Lesson {

// Drag items onto the areas they belong to: each drop is judged against the areas in order
// (TryToAttach), an accepted item flies into place, a wrong one gets feedback and flies home (a
// jam item falls away), and the activity finishes when every item that belongs somewhere has been
// placed. In play type Once the first wrong drop switches everything off, reports false to the
// question callback and finishes after the wrong reaction. Main thread only.
class GeneralAttachActivity : public GeneralInteractActivity, public IChallengeScorable {
public:
    enum class AttachResult { Success = 0, Failed = 1, Full = 2, NoOverlap = 3 };

    std::vector<engine::Ref<LessonAttachArea>> areas;
    std::vector<engine::Ref<LessonDragItem>> jamItems;
    std::vector<engine::Ref<engine::GameObject>> objectsToEnableWhenActive;
    bool showUIHint = false;
    bool puffJamItem = true;
    bool disableInteractWhenBusy = false;
    bool waitAllInteractFinish = false;
    InteractPlayType playType = InteractPlayType::UntilCorrect;

    bool IsBusy() const { return disableInteractWhenBusy && busy; }
    bool Busy() const { return busy; }
    void SetBusy(bool value) { busy = value; }
    InteractPlayType PlayType() const { return playType; }
    const std::vector<LessonDragItem*>& AllItems() const { return allItems; }
    const std::vector<LessonDragItem*>& ItemsToAttach() const { return itemsToAttach; }
    int LeftAttachItemCount() const { return leftAttachItemCount; }

    std::vector<LessonAttachArea*> Areas() const;
    std::vector<LessonDragItem*> JamItems() const;

    void SetChallengeCallback(CharacterCallback characterCallback, QuestionCallback questionCallback) override;
    virtual void SetJamItems(std::vector<LessonDragItem*> items);
    virtual void SetAreas(std::vector<LessonAttachArea*> newAreas);
    bool IsJamItem(const LessonDragItem* item) const;
    void ResetAllItemsOriginalPosition();

protected:
    virtual void HandleItemDragEvent(LessonDragItem* item, bool startDrag);
    virtual void OnItemAttachToArea(LessonDragItem* item, LessonAttachArea* area, std::function<void()> callback);
    virtual void OnItemFlyBack(LessonDragItem* item);
    virtual AttachResult TryToAttach(LessonDragItem* item, LessonAttachArea*& area, std::function<void()> callback);
    // TryToAttach whose arrival runs OnItemAttachToArea, then counts the item placed and checks
    // whether the activity has finished.
    AttachResult TryToAttachAndCount(LessonDragItem* item, LessonAttachArea*& area);
    virtual void CheckIsFinished();
    virtual void ToggleAreaHint(LessonDragItem* item, bool on);

    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;
    void DoSkip() override;
    void ToggleBasicHint(bool /*on*/) override {}
    void ShowInteractHint() override;
    void ToggleShowAnswer(bool on) override;
    void AutoFinish() override;
    void ToggleInteracts(bool on) override;
    void EnableHintAtDoStart() override;
    bool ShouldPlayDefaultReward() override;
    void PlayHintBesideVO() override;

    void ReleaseAllDragingItem();

    bool busy = false;
    std::vector<LessonDragItem*> allItems;
    std::vector<LessonDragItem*> itemsToAttach;
    int leftAttachItemCount = 0;
    ChallengeCallbacks challenge;
    bool _canShowInteractHint = false;

private:
    void OnItemWrongInteractionFinish();
    void ReportCharacter(const LessonAttachArea* area, bool correct);
    engine::Routine AutoFinishFlow();

    ENGINE_DERIVED_FIELDS(GeneralInteractActivity, areas, jamItems, objectsToEnableWhenActive, showUIHint, puffJamItem,
                          disableInteractWhenBusy, waitAllInteractFinish, playType)
};

ENGINE_ENUM_NAMES(GeneralAttachActivity::AttachResult, Success, Failed, Full, NoOverlap)

}  // namespace TB::QL::Lesson
