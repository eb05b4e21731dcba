#pragma once

#include <vector>

#include "app/lesson/activities/DragEventType.h"
#include "app/lesson/activities/GeneralInteractActivity.h"
#include "app/lesson/activities/HoverArea.h"
#include "app/lesson/activities/HoverItem.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::QL::Lesson {

// Drag objects over their areas and hold them there until each area is full; the activity ends
// when every area is, optionally hiding the objects in puffs of smoke first. Nothing here is a
// wrong answer, so it stays in its Hint state until it finishes. Main thread only.
class HoverActivity : public GeneralInteractActivity {
public:
    std::vector<engine::Ref<HoverArea>> areas;
    bool HideItemAfterFinish = true;
    bool showUIHint = false;

    const std::vector<engine::Ref<HoverArea>>& Areas() const { return areas; }
    const std::vector<HoverItem*>& AllItems() const { return allItems; }
    bool CanHover() const { return _canHover; }
    HoverArea* TargetArea() const { return tarArea.get(); }

    void HandleItemDragEvent(HoverItem* item, DragEventType type);

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;
    void DoFinish() override;
    void ToggleBasicHint(bool /*on*/) override {}
    void ShowInteractHint() override;
    void ToggleShowAnswer(bool on) override;
    void AutoFinish() override {}
    void ToggleInteracts(bool on) override;
    void Update() override;

private:
    void ToggleAreaHint(HoverItem* item, bool on);
    void onAreaFull(HoverArea* area);
    engine::Routine corPlayFinish();
    engine::Routine hideWithSmoke(engine::Ref<HoverItem> item);

    std::vector<HoverItem*> allItems;
    engine::Ref<HoverArea> tarArea;
    engine::Ref<HoverItem> tarItem;
    bool _canHover = false;
    bool _finishing = false;

    ENGINE_DERIVED_FIELDS(GeneralInteractActivity, areas, HideItemAfterFinish, showUIHint)
};

}  // namespace TB::QL::Lesson
