/*
 * Turns a character's stroke groups into draggable pieces with matching areas, then runs the
 * activity from reveal to finish. SetAssets has to be done before DoStart, which chooses its path
 * by the character data and areas it finds. A start without elements and a skip both end in
 * DoFinish, where a flag lets a single finish through.
 */
#include "app/lesson/modularized/RadicalActivity.h"

#include <memory>

#include "app/activities/ActivitySoundManager.h"
#include "app/activities/ShowUIBehaviour.h"
#include "app/data/Character.h"
#include "app/lesson/CharacterCardLoader.h"
#include "app/lesson/modularized/RadicalArea.h"
#include "app/lesson/modularized/RadicalItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson::Modularized {

// Each item is reached through its area, so it has to be destroyed before the area. The lists are
// emptied as well, since they would otherwise keep pointers to destroyed objects.
void RadicalActivity::ClearItems() {
    for (RadicalArea* area : radicalAreas) {
        if (!area) continue;
        if (RadicalItem* item = area->GetRadicalItem()) engine::DestroyImmediate(item->gameObject());
        engine::DestroyImmediate(area->gameObject());
    }
    radicalAreas.clear();
    _items.clear();
    areas.clear();
}

bool RadicalActivity::AllowActivity() const { return _characterData && !_characterData->ElementStrokes.empty(); }

engine::Task<void> RadicalActivity::SetAssets(const Character& shown) {
    ClearItems();
    // The templates stay hidden; SetupItemAndArea activates the clones.
    if (itemReference) itemReference->gameObject()->SetActive(false);
    if (areaReference) areaReference->gameObject()->SetActive(false);
    _characterData = shown.GetSVGCharacterData();
    if (!_characterData) {
        engine::Debug::LogError("character data is empty!");
        co_return;
    }
    const bool allowed = AllowActivity();
    if (cardLoader) cardLoader->ToggleShowCharacterRenderer(!allowed);
    if (!allowed) co_return;
    auto generating = GenerateItems();
    co_await generating;
    HideDragItems();
}

engine::Task<void> RadicalActivity::GenerateItems() {
    radicalAreas.clear();
    _items.clear();
    std::vector<engine::Transform*> pieces;
    std::vector<engine::Task<void>> setups;
    if (!itemReference || !areaReference) co_return;
    int index = 0;
    for (const std::string& strokes : _characterData->ElementStrokes) {
        auto* area = engine::Instantiate(areaReference, areaReference->transform()->parent());
        auto* item = engine::Instantiate(itemReference, itemReference->transform()->parent());
        ++index;
        area->gameObject()->SetName("RadicalArea(" + std::to_string(index) + ")");
        item->gameObject()->SetName("RadicalItem(" + std::to_string(index) + ")");
        radicalAreas.push_back(area);
        setups.push_back(SetupItemAndArea(area, item, strokes));
        pieces.push_back(item->transform());
        _items.push_back(item);
    }
    // Layout waits for every setup, because an area knows its piece only once its SetAsset has
    // ended. The row is laid out before the shuffle, which deals out the positions it finds.
    for (auto& setup : setups) co_await setup;
    SetupPosition(radicalAreas);
    areas.assign(radicalAreas.begin(), radicalAreas.end());
    RandomItemsPotiion(pieces);
}

engine::Task<void> RadicalActivity::SetupItemAndArea(RadicalArea* area, RadicalItem* item, std::string strokes) {
    area->gameObject()->SetActive(true);
    item->gameObject()->SetActive(true);
    auto piece = item->SetAsset(_characterData, strokes);
    co_await piece;
    auto place = area->SetAsset(_characterData, strokes, item);
    co_await place;
}

// All areas share one origin, because each drawing already stands where its element belongs in the
// character. The pieces form a centred row with a step of 1.1 times the first piece's width: three
// pieces with a width of 2 get a step of 2.2 and stand at -2.2, 0 and 2.2.
void RadicalActivity::SetupPosition(const std::vector<RadicalArea*>& placed) {
    if (placed.empty()) return;
    const RadicalItem* first = placed.front()->GetRadicalItem();
    const float w = (first ? first->GetWidth() : 0.0f) * 1.1f;
    const int n = static_cast<int>(placed.size());
    for (int i = 0; i < n; ++i) {
        RadicalArea* area = placed[static_cast<std::size_t>(i)];
        if (areaPosition) area->transform()->SetParent(areaPosition, false);
        area->transform()->SetLocalPosition({0, 0, 0});
        RadicalItem* item = area->GetRadicalItem();
        if (!item) continue;
        if (itemPosition) item->transform()->SetParent(itemPosition, false);
        item->transform()->SetLocalPosition({static_cast<float>(i) * w + static_cast<float>(1 - n) * 0.5f * w, 0, 0});
    }
}

// Positions are drawn without replacement, so each is dealt to one piece; a piece may draw its own
// place again.
void RadicalActivity::RandomItemsPotiion(const std::vector<engine::Transform*>& pieces) {
    std::vector<engine::Vector3> places;
    for (auto* piece : pieces) places.push_back(piece->localPosition());
    for (auto* piece : pieces) {
        const int pick = engine::Random::Range(0, static_cast<int>(places.size()));
        piece->SetLocalPosition(places[static_cast<std::size_t>(pick)]);
        places.erase(places.begin() + pick);
    }
}

void RadicalActivity::HideDragItems() {
    for (RadicalItem* item : _items)
        if (item && item->showItem) {
            item->showItem->InitializeUI();
            item->showItem->SetState(false);
        }
}

void RadicalActivity::Initialize() {
    GeneralAttachActivity::Initialize();
    // Set after the base call so that the base cannot overwrite it; RadicalStartFlow clears it
    // right before the base DoStart.
    busy = true;
}

void RadicalActivity::DoStart() {
    // Clearing the flag here lets a restarted activity finish again.
    _finishing = false;
    if (AllowActivity() && !radicalAreas.empty()) {
        Note(std::to_string(radicalAreas.size()) + " pieces of " + character.CharacterName + " to place");
        StartCoroutine(RadicalStartFlow());
        return;
    }
    Note(character.CharacterName + " has no elements to place");
    currentState = State::Hint;
    DoFinish();
}

// Interaction stays off through the voice, the reveal and another half second, so the pieces are
// on show before they can be used. A voice without a clip adds no wait.
engine::Routine RadicalActivity::RadicalStartFlow() {
    ToggleInteracts(false);
    if (!startVO.empty()) {
        const std::string& voice = startVO[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(startVO.size())))];
        Core::ActivitySoundManager::PlaySound(voice);
        std::shared_ptr<engine::AudioClip> clip;
        if (Core::ActivitySoundManager::GetAudioClip(voice, clip) && clip) co_await engine::WaitForSeconds(clip->length());
    }
    for (RadicalItem* item : _items)
        if (item && item->showItem) item->showItem->StartInteract({});
    co_await engine::WaitForSeconds(0.5f);
    ToggleInteracts(true);
    busy = false;
    GeneralAttachActivity::DoStart();
}

// A skip during a running finish must not start a second one; the flag stays set until the next
// DoStart.
void RadicalActivity::DoFinish() {
    if (_finishing) return;
    _finishing = true;
    StartCoroutine(FinishFlow());
}

engine::Routine RadicalActivity::FinishFlow() {
    character.PlaySound();
    co_await engine::WaitForSeconds(1.2f);
    // Naming the base class avoids virtual dispatch, which would lead back to the override above
    // and stop at its flag.
    GeneralInteractActivity::DoFinish();
}

// Brings up the solved state at once: elements turn black in their areas and the draggable items
// vanish before the usual finish runs.
void RadicalActivity::DoSkip() {
    for (RadicalArea* area : radicalAreas) {
        area->ShowRendererImmediately();
        if (RadicalItem* item = area->GetRadicalItem()) item->HideGrid(0.3f, 0.0f);
    }
    for (LessonDragItem* item : allItems) item->gameObject()->SetActive(false);
    DoFinish();
}

}  // namespace TB::QL::Lesson::Modularized
