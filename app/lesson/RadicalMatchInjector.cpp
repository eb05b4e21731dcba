/*
 * Gives each match pair a character drawn from the correct set and ties its area to its own item.
 * Inject starts one SetupPair task per pair, waits for them together, and fails as a whole if a
 * pair reports missing data. Positions are swapped only after a full success.
 */
#include "app/lesson/RadicalMatchInjector.h"

#include <stdexcept>

#include "TBFramework/common/RandomList.h"
#include "app/data/Character.h"
#include "app/lesson/LessonInjectUtility.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson {

engine::Task<void> RadicalMatchInjector::Inject(const Character* /*character*/, const Characters& correctCharacters,
                                                const Characters& /*jamCharacters*/) {
    engine::Ref<RadicalMatchInjector> self(this);
    TBCommon::RandomList<const Character*> bag(correctCharacters);
    std::vector<engine::Task<void>> setups;
    std::vector<engine::Transform*> visuals;
    for (auto& pair : MatchPairs) {
        // An empty correct set passes null instead of drawing from an empty bag; SetupPair turns
        // that null into an error.
        setups.push_back(SetupPair(pair, correctCharacters.empty() ? nullptr : bag.GetAny()));
        visuals.push_back(pair.ItemVisual.get());
    }
    const std::string missing = co_await LessonInjectUtility::AwaitAll(std::move(setups));
    // The component may be destroyed during the wait, so this check comes before gameObject() and
    // the members are used.
    if (!self) co_return;
    if (!missing.empty()) throw std::runtime_error(gameObject()->name() + ": " + NoDataError + " (" + missing + ")");
    if (SwitchItemPosition) LessonInjectUtility::SwapPositions(visuals);
}

engine::Task<void> RadicalMatchInjector::SetupPair(DragPair& pair, const Character* character) {
    pair._characterData = character ? character->GetSVGCharacterData() : nullptr;
    if (!pair._characterData) {
        // The pair keeps its authored state and its area is not bound.
        engine::Debug::LogError(NoDataError);
        throw std::runtime_error(character ? "no glyph data of " + character->CharacterName : std::string("no character for a pair"));
    }
    // Both refs are copied before the wait, so the binding below does not read through pair again.
    engine::Ref<LessonAttachArea> area = pair.DragArea;
    engine::Ref<LessonDragItem> item = pair.DragItem;
    co_await LessonInjectUtility::ShowRadicalParts(pair.RadicalStrokes.get(), pair.OtherPartStrokes.get(), pair.SVGCharacter.get(),
                                                   pair._characterData, pair.CharacterSetups, character);
    if (area) {
        // The list holds just this pair's item, with a count of 1; a pair without an item gives
        // its area an empty list.
        area->SetAllowItems(item ? std::vector<LessonDragItem*>{item.get()} : std::vector<LessonDragItem*>{}, 1);
        area->CurrentCharacter = character;
    }
}

}  // namespace TB::QL::Lesson
