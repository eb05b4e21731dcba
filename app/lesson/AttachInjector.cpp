/*
 * Deals characters out to the areas and items of an attach activity. Inject first settles one
 * character per area, then turns randomly chosen surplus items into distractors, and last shares
 * the remaining items among the areas as their allowed answers. The two count methods follow the
 * same arithmetic, so a caller can learn how many characters to supply. OverrideInject reads the
 * IsJam marks that Inject leaves on the items, so it belongs after it.
 */
#include "app/lesson/AttachInjector.h"

#include <algorithm>

#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/LessonInjectUtility.h"
#include "app/utils/MathTools.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson {

// Looked up on first use and then kept; a failed lookup is tried again on the next call.
GeneralAttachActivity* AttachInjector::AttachActivity() {
    if (!_attachActivity) _attachActivity = GetComponent<GeneralAttachActivity>();
    return _attachActivity;
}

int AttachInjector::GetCorrectCharacterCount() { return static_cast<int>(areaList.size()) * AllowItemPerArea; }

// One jam character per surplus item, plus one for each area after the first when areas differ.
// Three areas of one with five items need 2, or 2 + 2 = 4 with different characters.
int AttachInjector::GetJamCharacterCount() {
    const int areas = static_cast<int>(areaList.size());
    const int jam = std::max(0, static_cast<int>(itemList.size()) - areas * AllowItemPerArea);
    return jam + (DifferentCharacterForEachArea ? std::max(areas - 1, 0) : 0);
}

void AttachInjector::SetupItem(DragItem& item, const Character* character, bool isJam) {
    LessonInjectUtility::SetupCreator(item._answerCharacter.get(), character);
    LessonInjectUtility::SetupCard(item.qustionCard.get(), character);
    LessonInjectUtility::ForceSetups(item.CharacterSetups, character);
    item.IsJam = isJam;
}

engine::Task<void> AttachInjector::Inject(const Character* character, const Characters& /*correctCharacters*/,
                                          const Characters& jamCharacters) {
    const int areas = static_cast<int>(areaList.size());
    const int perArea = AllowItemPerArea;
    const int items = static_cast<int>(itemList.size());
    const int extraAreas = std::max(areas - 1, 0);

    Characters pool = jamCharacters;
    // Each area after the first takes its character from the jam pool. A short pool is stretched
    // by Cyclic, at the price of possible repeats.
    if (DifferentCharacterForEachArea && static_cast<int>(pool.size()) < extraAreas) {
        engine::Debug::LogError("AttachInjector on " + gameObject()->name() +
                                " dont have enough jamCharacters, this may cause same character for different item");
        pool = LessonInjectUtility::Cyclic(pool, extraAreas);
    }
    // The lesson character is always first in this list, so the first area visited below receives
    // it.
    Characters areaCharacters{character};
    if (DifferentCharacterForEachArea) {
        for (const Character* c : LessonInjectUtility::PickRandom(pool, extraAreas)) areaCharacters.push_back(c);
    }
    // An area's character must not return on a distractor, or a wrong item would look like a right
    // one. Each pass removes one matching entry.
    for (const Character* used : areaCharacters) {
        if (auto it = std::find(pool.begin(), pool.end(), used); it != pool.end()) pool.erase(it);
    }

    const int distractors = items - areas * perArea;
    std::vector<size_t> jamIndexes;
    if (distractors >= 1) {
        // With a shared character, one jam character serves a group of areas × perArea items. Two
        // areas of one with five distractors need CeilDiv(5, 2) = 3 kinds, dealt out as entries 0,
        // 0, 1, 1, 2.
        const int kinds = DifferentCharacterForEachArea ? distractors : LessonInjectUtility::CeilDiv(distractors, areas * perArea);
        pool = LessonInjectUtility::PickRandom(pool, kinds);
        std::vector<size_t> order(static_cast<size_t>(items));
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        // Shuffling all item indexes and keeping the first few picks distinct distractors at
        // random places in the list.
        Utils::MathTools::DoShuffle(order);
        order.resize(static_cast<size_t>(distractors));
        std::vector<LessonDragItem*> jamItems;
        for (size_t k = 0; k < order.size(); ++k) {
            if (pool.empty()) {
                engine::Debug::LogError("AttachInjector on " + gameObject()->name() + " has no jam characters for its distractor items");
                break;
            }
            // Without per-area characters each drawn character covers up to A × P items.
            const size_t entry = DifferentCharacterForEachArea ? k : k / static_cast<size_t>(std::max(areas * perArea, 1));
            auto& item = itemList[order[k]];
            // The modulo reuses characters from the start when the pool holds fewer than were
            // asked for.
            SetupItem(item, pool[entry % pool.size()], true);
            jamItems.push_back(item.dragComponent.get());
            jamIndexes.push_back(order[k]);
        }
        if (auto* activity = AttachActivity()) activity->SetJamItems(jamItems);
    }

    // Whatever was not made a distractor counts as correct, including items left over when the jam
    // pool was empty.
    std::vector<size_t> correctItems;
    for (size_t i = 0; i < itemList.size(); ++i) {
        if (std::find(jamIndexes.begin(), jamIndexes.end(), i) == jamIndexes.end()) correctItems.push_back(i);
    }
    // Rounded up so that no correct item is left without an area: five items over two areas are
    // dealt as 3 and 2.
    const size_t perAreaItems = static_cast<size_t>(LessonInjectUtility::CeilDiv(static_cast<int>(correctItems.size()), std::max(areas, 1)));
    std::vector<size_t> areaOrder(areaList.size());
    for (size_t i = 0; i < areaOrder.size(); ++i) areaOrder[i] = i;
    // Visiting the areas in random order varies which one gets the lesson character.
    Utils::MathTools::DoShuffle(areaOrder);
    size_t nextItem = 0;
    for (size_t visit = 0; visit < areaOrder.size(); ++visit) {
        auto& area = areaList[areaOrder[visit]];
        const Character* areaCharacter =
            DifferentCharacterForEachArea ? areaCharacters[std::min(visit, areaCharacters.size() - 1)] : character;
        LessonInjectUtility::SetupCard(area.qustionCard.get(), areaCharacter);
        LessonInjectUtility::SetupCreator(area._questionCharacter.get(), areaCharacter);
        LessonInjectUtility::ForceSetups(area.CharacterSetups, areaCharacter);
        std::vector<size_t> allowed;
        if (DifferentCharacterForEachArea) {
            for (size_t n = 0; n < perAreaItems && nextItem < correctItems.size(); ++n) allowed.push_back(correctItems[nextItem++]);
        } else {
            // When all areas share the character, any correct item fits any area, so each area
            // gets the full list.
            allowed = correctItems;
        }
        std::vector<LessonDragItem*> allowedItems;
        for (size_t index : allowed) {
            SetupItem(itemList[index], areaCharacter, false);
            allowedItems.push_back(itemList[index].dragComponent.get());
        }
        if (area.areaComponent) {
            area.areaComponent->SetAllowItems(allowedItems, perArea);
            area.areaComponent->CurrentCharacter = areaCharacter;
        }
    }

    // Only the visuals trade places; the pairing of items and areas made above stays as it is.
    if (switchAreaPosition) {
        std::vector<engine::Transform*> visuals;
        for (const auto& area : areaList) visuals.push_back(area.Visual.get());
        LessonInjectUtility::SwapPositions(visuals);
    }
    if (switchItemPosition) {
        std::vector<engine::Transform*> visuals;
        for (const auto& item : itemList) visuals.push_back(item.Visual.get());
        LessonInjectUtility::SwapPositions(visuals);
    }
    return LessonInjectUtility::Done();
}

// Each item offers its asset slot as correct or jam according to its IsJam mark. Before Inject has
// run the marks hold their default, false, and all slots count as correct.
void AttachInjector::OverrideInject(const std::vector<InjectAsset>& correctAssets, const std::vector<InjectAsset>& jamAssets) {
    std::vector<LessonInjectUtility::AssetSlot> slots;
    for (const auto& item : itemList) slots.push_back({item.AssetInjector.get(), !item.IsJam});
    LessonInjectUtility::InjectAssets(slots, correctAssets, jamAssets, "AttachInjector on " + gameObject()->name());
}

}  // namespace TB::QL::Lesson
