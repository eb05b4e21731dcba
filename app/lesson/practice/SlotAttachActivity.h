#pragma once

#include <string>

#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/practice/PracticeMarks.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson::Practise {

// An attach game whose areas are slots of one character each (the oven slots, the candy shaping
// boxes): a piece dropped on another character's slot counts one wrong for the slot's character
// in the game's table and flies back (a jam item falls); a piece in its own slot gives the slot's
// character a right mark unless it was marked wrong. Main thread only.
class SlotAttachActivity : public GeneralAttachActivity {
protected:
    void HandleItemDragEvent(LessonDragItem* item, bool startDrag) override;

    // The character of the slot an area is, or 0.
    virtual int SlotCharacter(const LessonAttachArea* area) const = 0;
    virtual WrongMarkTable& Table() = 0;
    virtual const char* Header() const = 0;
    // The log line of a wrong drop and of a piece in its slot.
    virtual std::string WrongDrop(const LessonDragItem& item, int slot) const = 0;
    virtual std::string InItsSlot(int slot) const = 0;
    virtual bool MarksWithAnalytics() const { return true; }

private:
    ENGINE_DERIVED_FIELDS(GeneralAttachActivity)
};

}  // namespace TB::QL::Lesson::Practise
