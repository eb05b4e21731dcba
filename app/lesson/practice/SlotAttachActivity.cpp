/*
 * Resolves a piece's drop on a one-character slot: the attach result decides how the piece moves,
 * and the game's table decides whether the slot's character gets a mark. Marks are given at the
 * drop, while the count of pieces left goes down only in the attach callback.
 */
#include "app/lesson/practice/SlotAttachActivity.h"

#include <algorithm>
#include <memory>

#include "app/lesson/activities/LessonActivityLog.h"

namespace TB::QL::Lesson::Practise {

// As the attach kit's, with the marks given by the slot's character.
void SlotAttachActivity::HandleItemDragEvent(LessonDragItem* item, bool startDrag) {
    if (currentState == State::InActice) return;
    DoAnyInteract();
    ToggleAreaHint(item, startDrag);
    if (startDrag) return;
    engine::Ref<SlotAttachActivity> self(this);
    engine::Ref<LessonDragItem> dropped(item);
    // The area is known only once TryToAttach returns, after the callback has been built, so both
    // share this holder. The callback must therefore run later than the assignment below.
    auto target = std::make_shared<engine::Ref<LessonAttachArea>>();
    LessonAttachArea* area = nullptr;
    const AttachResult result = TryToAttach(item, area, [self, dropped, target] {
        if (!self || !dropped) return;
        self->OnItemAttachToArea(dropped.get(), target->get(), [self] {
            if (!self) return;
            --self->leftAttachItemCount;
            self->CheckIsFinished();
        });
    });
    *target = area;
    const auto flyBack = [self](LessonDragItem* back) {
        if (self) self->OnItemFlyBack(back);
    };
    const int slot = SlotCharacter(area);
    WrongMarkTable& table = Table();
    switch (result) {
        case AttachResult::Full:
            item->OnItemOnFullArea();
            item->MoveBack(flyBack);
            break;
        case AttachResult::Failed:
            if (IsJamItem(item)) {
                item->ToggleDrag(false);
                item->Fall(nullptr);
            } else {
                item->OnItemOnWrongArea(nullptr);
                item->MoveBack(flyBack);
            }
            LessonActivityLog::Log(Header(), WrongDrop(*item, slot));
            // Mark is true only for the first wrong drop. If slot 7 gets two wrong pieces and then
            // its own, that gives one MarkWrong and no MarkRight.
            if (table.Mark(slot)) MarkWrong(slot, MarksWithAnalytics());
            DoWrongInteract();
            break;
        case AttachResult::NoOverlap:
            item->OnItemRelease();
            item->MoveBack(flyBack);
            break;
        case AttachResult::Success:
            item->ToggleDrag(false);
            itemsToAttach.erase(std::remove(itemsToAttach.begin(), itemsToAttach.end(), item), itemsToAttach.end());
            LessonActivityLog::Log(Header(), InItsSlot(slot));
            // Has is needed because IsMarked is also false for a character outside the table.
            if (table.Has(slot) && !table.IsMarked(slot)) MarkRight(slot, MarksWithAnalytics());
            DoCorrectInteract();
            break;
    }
}

}  // namespace TB::QL::Lesson::Practise
