#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/lesson/InjectAsset.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace TB::QL {
class Character;
class CharacterCard;
}  // namespace TB::QL

namespace TB::QL::SVGCharacter {
class SVGCharacterCreator;
struct SVGCharacterData;
}

namespace TB::QL::Lesson {

class LessonAssetInjector;

// What every injector does to an item: show a character on its glyph, its card and its
// set-up components, and the list work of choosing the characters. Main thread only.
class LessonInjectUtility {
public:
    using Characters = std::vector<const Character*>;

    // The glyph loads through the generation queue on the persistent delayed-call object and
    // shows once its data has come; nobody waits for it.
    static void SetupCreator(SVGCharacter::SVGCharacterCreator* creator, const Character* character);
    static void SetupCard(CharacterCard* card, const Character* character);
    // ForceSetup on each that is an ILessonSetup, in order.
    static void ForceSetups(const std::vector<engine::Ref<engine::Component>>& setups, const Character* character);

    // The characters of the ids, in order; an id without a character is logged and left out.
    static Characters Lookup(const std::vector<int>& ids, const char* owner);
    // Entries repeated in order up to `count` (fewer entries than count) or its first `count`.
    static Characters Cyclic(const Characters& list, int count);
    // `count` entries chosen at random, in random order (all of them, shuffled, when fewer).
    static Characters PickRandom(Characters list, int count);
    static bool Contains(const Characters& list, const Character* character);
    // The transforms exchange places and parents by one random permutation.
    static void SwapPositions(const std::vector<engine::Transform*>& transforms);
    static engine::Task<void> Done();
    // Waits for every task; answers the failures' messages joined with ", " (empty when none failed).
    static engine::Task<std::string> AwaitAll(std::vector<engine::Task<void>> tasks);
    // A radical template's item: its radical strokes, its other part's strokes and the whole glyph
    // (each creator when set, in that order), then its set-ups forced to the character.
    static engine::Task<void> ShowRadicalParts(SVGCharacter::SVGCharacterCreator* radicalStrokes,
                                               SVGCharacter::SVGCharacterCreator* otherPartStrokes,
                                               SVGCharacter::SVGCharacterCreator* whole,
                                               std::shared_ptr<const SVGCharacter::SVGCharacterData> data,
                                               std::vector<engine::Ref<engine::Component>> setups, const Character* character);
    static int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

    // An item's asset slot and whether the item is a correct one.
    struct AssetSlot {
        LessonAssetInjector* injector = nullptr;
        bool correct = false;
    };
    // Each slot gets an asset drawn from the correct or the jam bag; a slot whose bag is empty
    // is logged and left alone.
    static void InjectAssets(const std::vector<AssetSlot>& slots, const std::vector<InjectAsset>& correctAssets,
                             const std::vector<InjectAsset>& jamAssets, const std::string& owner);
};

}  // namespace TB::QL::Lesson
