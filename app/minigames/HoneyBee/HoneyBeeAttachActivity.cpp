/*
 * Turns the end of a drag into a result: TryToAttachAndCount judges the drop, then
 * HandleItemDragEvent handles the bee, marks its character and starts the reaction. Areas and
 * _examCharacterIds are matched by index, so both must be in the round's order before a drop is
 * judged. When a bee is attached, OnItemAttachToArea reports it and sends the board's choice to
 * gather honey.
 */
#include "app/minigames/HoneyBee/HoneyBeeAttachActivity.h"

#include <fmt/format.h>

#include <string>

#include "app/lesson/activities/LessonAttachArea.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "app/minigames/HoneyBee/HoneyBeeChoice.h"
#include "app/minigames/MiniGameLog.h"
#include "app/utils/InteractTweener.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Minigame {

namespace {
void Say(const std::string& text) { MiniGameLog::Log("HoneyBeeAttachActivity", text); }
}  // namespace

// Null areas are skipped, but allItems must hold no null.
void HoneyBeeAttachActivity::ToggleInteracts(bool on) {
    for (const auto& area : areas)
        if (area) area->ToggleEnable(on);
    for (auto* item : allItems) item->ToggleDrag(on);
}

// With ids {12, 30, 45}, a bee that areas[1] contains gives 30. The loop ends with the shorter
// list, so a spare area without a character is not looked at.
int HoneyBeeAttachActivity::CharacterOf(const Lesson::LessonDragItem* item) const {
    for (size_t i = 0; i < areas.size() && i < _examCharacterIds.size(); ++i)
        if (areas[i] && areas[i]->ContainItem(item)) return _examCharacterIds[i];
    return -1;
}

void HoneyBeeAttachActivity::markCharacter(const Lesson::LessonAttachArea* area, const Lesson::LessonDragItem* item, bool right) {
    // The character the child answered is the bee's: on a wrong board the board's own character was
    // not asked about, so marking it would blame the wrong one.
    (void)area;
    const int id = CharacterOf(item);
    if (id < 0) return;
    const Mark& mark = right ? _markCorrect : _markWrong;
    if (mark) mark(id);
}

void HoneyBeeAttachActivity::HandleItemDragEvent(Lesson::LessonDragItem* item, bool startDrag) {
    if (currentState == State::InActice) return;
    DoAnyInteract();
    // The hint follows startDrag: it is asked for when the bee is picked up and called off before
    // the drop is judged.
    ToggleAreaHint(item, startDrag);
    if (startDrag) return;
    const engine::Ref<HoneyBeeAttachActivity> self(this);
    Lesson::LessonAttachArea* area = nullptr;
    const AttachResult result = TryToAttachAndCount(item, area);
    const std::string bee = MiniGameLog::CharacterName(CharacterOf(item));
    // Stays "?" when the drop met no board of the round.
    std::string onBoard = "?";
    for (size_t i = 0; i < areas.size() && i < _examCharacterIds.size(); ++i)
        if (areas[i].get() == area) onBoard = MiniGameLog::CharacterName(_examCharacterIds[i]);
    const auto back = [self](Lesson::LessonDragItem* backItem) {
        if (self) self->OnItemFlyBack(backItem);
    };
    switch (result) {
        case AttachResult::Success:
            Say("the bee of " + bee + " settles on its board");
            item->ToggleDrag(false);
            // Taken off the list before DoCorrectInteract, so that the reaction finds the list
            // without this bee.
            itemsToAttach.erase(std::remove(itemsToAttach.begin(), itemsToAttach.end(), item), itemsToAttach.end());
            markCharacter(area, item, true);
            DoCorrectInteract();
            break;
        case AttachResult::Failed:
            Say("the bee of " + bee + " is dropped on the board of " + onBoard);
            // A jam item loses its drag and falls, with no MoveBack; another bee keeps its drag
            // and can be tried again. Both are marked wrong.
            if (IsJamItem(item)) {
                item->ToggleDrag(false);
                item->Fall({});
            } else {
                if (area) area->OnItemOnWrongArea();
                item->OnItemOnWrongArea({});
                item->MoveBack(back);
            }
            markCharacter(area, item, false);
            DoWrongInteract();
            break;
        // A full area is no answer: the character is not marked and neither the correct nor the
        // wrong interact runs.
        case AttachResult::Full:
            item->OnItemOnFullArea();
            item->MoveBack(back);
            break;
        case AttachResult::NoOverlap: {
            // The drag may move another object than the item's own, so its transform is asked
            // first.
            const engine::Vector3 at = item->drag() ? item->drag()->transform()->position() : item->transform()->position();
            Say(fmt::format("the bee of {} is let go on the meadow at ({:.1f}, {:.1f})", bee, at.x, at.y));
            item->OnItemRelease();
            item->MoveBack(back);
            break;
        }
    }
}

void HoneyBeeAttachActivity::OnItemAttachToArea(Lesson::LessonDragItem* item, Lesson::LessonAttachArea* area, std::function<void()> callback) {
    GeneralAttachActivity::OnItemAttachToArea(item, area, std::move(callback));
    // Runs for each attached bee, so a round of four bees moves the progress four times.
    if (onCorrectMatch) onCorrectMatch();
    // The board's choice gathers the honey once its bee has settled.
    if (auto* choice = area ? area->gameObject()->GetComponentInParent<HoneyBeeChoice>() : nullptr) choice->BeeGatherHoneyAndGoHome();
}

}  // namespace TB::QL::Minigame
