/*
 * Runs the oven game by pairing bakewares and slots through their index in characterGroup, then
 * shuffling where the slots stand. Initialize deals the characters and positions, SlotCharacter
 * tells the base class which character a slot expects, and DoFinish swaps the displays, closes the
 * door and starts the listener. The table of wrong marks is static, so all instances share it:
 * Initialize enters the group and DoFinish empties it.
 */
#include "app/lesson/practice/DragBakewareActivity.h"

#include <algorithm>

#include "app/activities/ActivitySoundManager.h"
#include "app/data/CharacterDictionary.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/StaticState.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson::Practise {

WrongMarkTable DragBakewareActivity::dicCharMarkWrong;

namespace {
constexpr const char* LogName = "DragBakewareActivity";
const engine::StaticStateReset reset("DragBakewareActivity", [] { DragBakewareActivity::dicCharMarkWrong.Clear(); });
}  // namespace

std::vector<Emptyware*> DragBakewareActivity::Emptywares() const { return Present(emptywares); }

void DragBakewareActivity::SetEmptywares(const std::vector<Emptyware*>& list) { emptywares.assign(list.begin(), list.end()); }

// The slot a marker stands on: its attach area, or the marker itself without one.
engine::Transform* DragBakewareActivity::SlotOf(Emptyware& marker) {
    auto* area = marker.GetComponentInParent<LessonAttachArea>();
    return area ? area->transform() : marker.transform();
}

// Inactive markers are searched too, so a hidden marker still names its slot. The result is 0 when
// there is no area or no marker in it.
int DragBakewareActivity::SlotCharacter(const LessonAttachArea* area) const {
    const auto* marker = area ? area->GetComponentInChildren<Emptyware>(true) : nullptr;
    return marker ? marker->charID : 0;
}

void DragBakewareActivity::Initialize() {
    GeneralAttachActivity::Initialize();
    dicCharMarkWrong.Enter(characterGroup);
    if (auto* listener = onFinish.get()) listener->DoInitialize();
    // Bakeware i and slot i both get characterGroup[i], which is what makes them a pair. Bakewares
    // beyond the end of the group are not initialized here.
    for (std::size_t i = 0; i < bakewares.size() && i < characterGroup.size(); ++i)
        if (bakewares[i]) bakewares[i]->Initialize(characterGroup[i].ID, -1);
    emptyBakewarePos.clear();
    for (std::size_t i = 0; i < emptywares.size(); ++i) {
        Emptyware* slot = emptywares[i].get();
        if (!slot) continue;
        if (i < characterGroup.size()) {
            const Character& character = characterGroup[i];
            slot->charID = character.ID;
            if (auto* creator = slot->TargetCharacter.get())
                DelayInvoker::Instance()->StartCoroutine(creator->Setup(character.VisualAsset, "", false, nullptr));
        }
        // Positions are gathered from all present slots before any slot moves, including slots
        // beyond the group, which keep their charID.
        emptyBakewarePos.push_back(SlotOf(*slot)->position());
    }
    Shuffle(emptyBakewarePos);
    // k counts only the present slots, matching how the positions were gathered: with slots A,
    // null, C there are two positions, and A takes entry 0 and C entry 1.
    for (std::size_t i = 0, k = 0; i < emptywares.size(); ++i)
        if (emptywares[i]) SlotOf(*emptywares[i])->SetPosition(emptyBakewarePos[k++]);
    if (auto* root = emptywaresRoot.get()) root->SetActive(true);
    if (auto* root = bakeingRoot.get()) root->SetActive(false);
}

void DragBakewareActivity::DoStart() { GeneralAttachActivity::DoStart(); }

const char* DragBakewareActivity::Header() const { return LogName; }

std::string DragBakewareActivity::WrongDrop(const LessonDragItem& item, int slot) const {
    return item.gameObject()->name() + " is not for the slot of " + CharacterName(slot);
}

std::string DragBakewareActivity::InItsSlot(int slot) const { return "the bakeware of " + CharacterName(slot) + " is in its slot"; }

void DragBakewareActivity::DoFinish() {
    GeneralInteractActivity::DoFinish();
    if (hideEmptywares) {
        if (auto* root = emptywaresRoot.get()) root->SetActive(false);
        if (auto* root = bakeingRoot.get()) root->SetActive(true);
    }
    if (auto* door = bakeDoor.get()) {
        // The door is set open at 270 degrees first, then turns to zero in one second. The code
        // below does not wait for it; only the closing sound does.
        door->transform()->SetLocalEulerAngles({270, 0, 0});
        tween::LocalRotate(door->transform(), engine::Vector3::zero(), 1.0f).OnComplete([] {
            Core::ActivitySoundManager::PlaySound("QL_SFX_OvenDoorClose");
        });
    }
    dicCharMarkWrong.Clear();
    LessonActivityLog::Log(LogName, "the oven door closes");
    if (auto* listener = onFinish.get()) listener->StartInteract(nullptr);
}

void DragBakewareActivity::DoBaking() {
    if (!bakingState) return;
    for (auto* renderer : bakingState->GetComponentsInChildren<engine::vector::VectorRenderer>(true)) {
        // The fade outlives this call, so it holds a Ref and checks it at each step in case the
        // renderer is destroyed meanwhile.
        engine::Ref<engine::vector::VectorRenderer> ref(renderer);
        tween::ToAlpha([ref] { return ref ? ref->color() : engine::Color::white(); },
                       [ref](engine::Color c) {
                           if (ref) ref->SetColor(c);
                       },
                       1.0f, 1.0f);
    }
}

}  // namespace TB::QL::Lesson::Practise
