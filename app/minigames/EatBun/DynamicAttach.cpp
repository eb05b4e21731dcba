/*
 * Turns the release of a dragged bun into one of four outcomes: right, wrong, mouth full or
 * missed. The base class tests the drop, and this code then moves the bun, reports through the
 * mark callbacks and tells the base whether the interaction was correct. Only the right and wrong
 * outcomes reach the callbacks, and both pass the asked character's id, not the dropped bun's.
 */
#include "app/minigames/EatBun/DynamicAttach.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "app/minigames/EatBun/BaoziChoice.h"
#include "app/minigames/MiniGameLog.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Minigame {

namespace {
void Say(const std::string& text) { MiniGameLog::Log("DynamicAttach", text); }
}  // namespace

// Searches upwards from the drag item for its bun. The result is null for a null item or one
// outside a bun, and the log lines then print "?".
BaoziChoice* DynamicAttach::BunOf(Lesson::LessonDragItem* item) { return item ? item->gameObject()->GetComponentInParent<BaoziChoice>() : nullptr; }

// The activity is initialized again here, so the area's allowed items should be set beforehand, as
// EatBaozi::refreshSceneData does.
void DynamicAttach::SetJamItems(std::vector<Lesson::LessonDragItem*> items) {
    GeneralAttachActivity::SetJamItems(std::move(items));
    InitializeActivity();
}

void DynamicAttach::SetAreas(std::vector<Lesson::LessonAttachArea*> newAreas) {
    GeneralAttachActivity::SetAreas(std::move(newAreas));
    InitializeActivity();
}

void DynamicAttach::HandleItemDragEvent(Lesson::LessonDragItem* item, bool startDrag) {
    if (currentState == State::InActice) return;
    // Runs for the pick-up as well as the release, so one complete drag counts as two interactions
    // here.
    DoAnyInteract();
    if (startDrag) return;
    // The fly-back callback can run after this method has returned, so it holds a Ref and tests it
    // instead of using a bare this.
    const engine::Ref<DynamicAttach> self(this);
    const auto back = [self](Lesson::LessonDragItem* home) {
        if (self) self->OnItemFlyBack(home);
    };
    Lesson::LessonAttachArea* area = nullptr;
    const AttachResult result = TryToAttachAndCount(item, area);
    const auto* bun = BunOf(item);
    const std::string name = bun ? bun->CharacterName() : std::string("?");
    switch (result) {
        case AttachResult::Success:
            Say("the bun of " + name + " goes into the mouth: right");
            item->ToggleDrag(false);
            // The bun stays in the mouth, so it leaves the list of items still to attach before
            // the correct answer is reported.
            itemsToAttach.erase(std::remove(itemsToAttach.begin(), itemsToAttach.end(), item), itemsToAttach.end());
            if (_markCorrect) _markCorrect(_examCharacterId);
            DoCorrectInteract();
            break;
        case AttachResult::Failed:
            // A wrong bun on the mouth is an answer to the round's question, whichever bun it was.
            Say("the bun of " + name + " goes into the mouth: wrong for " + MiniGameLog::CharacterName(_examCharacterId));
            if (area) area->OnItemOnWrongArea();
            item->OnItemOnWrongArea({});
            item->MoveBack(back);
            if (_markWrong) _markWrong(_examCharacterId);
            DoWrongInteract();
            break;
        case AttachResult::Full:
            Say("the bun of " + name + " finds the mouth full");
            item->OnItemOnFullArea();
            item->MoveBack(back);
            break;
        case AttachResult::NoOverlap: {
            // Logs the position of the dragged part if there is one, else that of the item itself.
            const engine::Vector3 at = item->drag() ? item->drag()->transform()->position() : item->transform()->position();
            Say(fmt::format("the bun of {} is let go beside the mouth at ({:.1f}, {:.1f})", name, at.x, at.y));
            item->OnItemRelease();
            item->MoveBack(back);
            break;
        }
    }
}

void DynamicAttach::OnItemFlyBack(Lesson::LessonDragItem* item) {
    const auto* bun = BunOf(item);
    Say("the bun of " + (bun ? bun->CharacterName() : std::string("?")) + " is back in the steamer");
    item->OnItemFlyBack();
}

}  // namespace TB::QL::Minigame
