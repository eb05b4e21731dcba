#pragma once

#include <functional>
#include <vector>

#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/minigames/StoredExam.h"
#include "engine/core/Fields.h"

namespace TB::QL::Minigame {

// Judges the honey-bee game's drops: area i belongs to the board that shows character i of the
// round. A bee on its own board settles there; one dropped on another board counts its own
// character wrong and stays where it was dropped; one dropped on the meadow counts nothing. The
// lesson kit's hints after repeated wrong drops never start here.
class HoneyBeeAttachActivity : public Lesson::GeneralAttachActivity, public StoredExam {
public:
    std::function<void()> onCorrectMatch;

    // The character a drop is judged on: the dropped bee's, that is the one of the area the bee
    // belongs to; -1 when the bee belongs to no area of the round.
    int CharacterOf(const Lesson::LessonDragItem* item) const;
    void markCharacter(const Lesson::LessonAttachArea* area, const Lesson::LessonDragItem* item, bool right);

protected:
    void AutoFinish() override {}
    void ToggleInteracts(bool on) override;
    void OnWrongCounterTrigger() override {}
    void HandleItemDragEvent(Lesson::LessonDragItem* item, bool startDrag) override;
    void OnItemAttachToArea(Lesson::LessonDragItem* item, Lesson::LessonAttachArea* area, std::function<void()> callback) override;

private:

    ENGINE_DERIVED_FIELDS(Lesson::GeneralAttachActivity)
};

}  // namespace TB::QL::Minigame
