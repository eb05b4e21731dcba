#pragma once

#include <map>
#include <vector>

#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/minigames/StoredExam.h"
#include "engine/core/Fields.h"

namespace TB::QL::Minigame {

class BaoziChoice;

// Judges the eat-bun game's drops on the mouth: the round's bun settles there and is marked
// right; any other bun dropped on the mouth flies home and counts the round's character wrong;
// one let go anywhere else flies home and counts nothing. The lesson kit's hints, answer showing
// and escalation after repeated wrong drops never show here.
class DynamicAttach : public Lesson::GeneralAttachActivity, public StoredExam {
public:
    const std::map<int, int>& ExamRecordDic() const { return _examRecordDic; }
    void SetExamRecordDic(std::map<int, int> record) { _examRecordDic = std::move(record); }

    // Both replace what they name and set the activity up again over it.
    void SetJamItems(std::vector<Lesson::LessonDragItem*> items) override;
    void SetAreas(std::vector<Lesson::LessonAttachArea*> newAreas) override;

protected:
    void ToggleBasicHint(bool /*on*/) override {}
    void ShowInteractHint() override {}
    void AutoFinish() override {}
    void OnWrongCounterTrigger() override {}
    void HandleItemDragEvent(Lesson::LessonDragItem* item, bool startDrag) override;
    void OnItemFlyBack(Lesson::LessonDragItem* item) override;
    void ToggleAreaHint(Lesson::LessonDragItem* /*item*/, bool /*on*/) override {}

private:
    static BaoziChoice* BunOf(Lesson::LessonDragItem* item);

    std::map<int, int> _examRecordDic;

    ENGINE_DERIVED_FIELDS(Lesson::GeneralAttachActivity)
};

}  // namespace TB::QL::Minigame
