/*
 * Deals characters to the draggable items of an attach question. Inject sets up the question,
 * picks random slots for the distractors, fills the remaining ones with correct characters and
 * tells the attach activity and the drop area which items are which. OverrideInject places assets
 * by the jam flags that Inject leaves on the items, so it belongs after Inject.
 */
#include "app/lesson/RadicalAttachInjector.h"

#include <algorithm>

#include "app/lesson/LessonInjectUtility.h"
#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/utils/MathTools.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson {

// Writes the clamped value back to AllowItem: with 4 items, 9 becomes 4 and 0 becomes 1. The upper
// bound is kept at 1 or more because std::clamp needs a high bound not below the low one, even for
// an empty list.
int RadicalAttachInjector::GetCorrectCharacterCount() {
    AllowItem = std::clamp(AllowItem, 1, std::max(1, static_cast<int>(ItemList.size())));
    return AllowItem;
}

int RadicalAttachInjector::GetJamCharacterCount() {
    return std::max(0, static_cast<int>(ItemList.size()) - GetCorrectCharacterCount());
}

void RadicalAttachInjector::SetupItem(DragItem& item, const Character* character, bool isJam) {
    LessonInjectUtility::SetupCreator(item.AnswerSVGCharacter.get(), character);
    LessonInjectUtility::SetupCard(item.AnswerCard.get(), character);
    LessonInjectUtility::ForceSetups(item.CharacterSetups, character);
    item.IsJam = isJam;
}

engine::Task<void> RadicalAttachInjector::Inject(const Character* character, const Characters& correctCharacters,
                                                 const Characters& jamCharacters) {
    LessonInjectUtility::SetupCard(QuestionCard.get(), character);
    LessonInjectUtility::SetupCreator(QuestionSVGCharacter.get(), character);
    const int items = static_cast<int>(ItemList.size());
    const int allow = GetCorrectCharacterCount();
    // Without correct characters, the question's own character is the answer.
    Characters correctPool = correctCharacters.empty() ? Characters{character} : correctCharacters;

    const int distractors = items - allow;
    std::vector<size_t> jamIndexes;
    if (distractors >= 1) {
        const Characters jamPool = LessonInjectUtility::Cyclic(jamCharacters, distractors);
        std::vector<size_t> order(static_cast<size_t>(items));
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        // Shuffles indexes, not ItemList. For 5 items and AllowItem 3, an order of 3, 0, 4, 1, 2
        // cut to two makes items 3 and 0 distractors and leaves 1, 2 and 4 for correct characters.
        Utils::MathTools::DoShuffle(order);
        order.resize(static_cast<size_t>(distractors));
        std::vector<LessonDragItem*> jamItems;
        if (jamPool.empty())
            engine::Debug::LogError("RadicalAttachInjector on " + gameObject()->name() + " has no jam characters for its distractor items");
        for (size_t k = 0; k < order.size(); ++k) {
            auto& item = ItemList[order[k]];
            if (k < jamPool.size()) SetupItem(item, jamPool[k], true);
            // Set even when no character was dealt, so the slot still counts as a distractor in
            // OverrideInject.
            item.IsJam = true;
            jamItems.push_back(item.DragComponent.get());
            jamIndexes.push_back(order[k]);
        }
        if (auto* activity = GetComponent<GeneralAttachActivity>()) activity->SetJamItems(jamItems);
    }

    correctPool = LessonInjectUtility::Cyclic(correctPool, allow);
    std::vector<LessonDragItem*> allowed;
    size_t next = 0;
    for (size_t i = 0; i < ItemList.size(); ++i) {
        if (std::find(jamIndexes.begin(), jamIndexes.end(), i) != jamIndexes.end()) continue;
        if (next < correctPool.size()) SetupItem(ItemList[i], correctPool[next++], false);
        allowed.push_back(ItemList[i].DragComponent.get());
    }
    if (AreaComponent) {
        AreaComponent->SetAllowItems(allowed, allow);
        AreaComponent->CurrentCharacter = character;
    }
    if (SwitchItemPosition) {
        std::vector<engine::Transform*> visuals;
        for (const auto& item : ItemList) visuals.push_back(item.Visual.get());
        // Comes after the dealing and is given the visuals only, so the indexes and flags in
        // ItemList stay valid.
        LessonInjectUtility::SwapPositions(visuals);
    }
    // This is not a coroutine: the dealing above has already run when the call returns.
    return LessonInjectUtility::Done();
}

void RadicalAttachInjector::OverrideInject(const std::vector<InjectAsset>& correctAssets, const std::vector<InjectAsset>& jamAssets) {
    std::vector<LessonInjectUtility::AssetSlot> slots;
    for (const auto& item : ItemList) slots.push_back({item.AssetInjector.get(), !item.IsJam});
    LessonInjectUtility::InjectAssets(slots, correctAssets, jamAssets, "RadicalAttachInjector on " + gameObject()->name());
}

}  // namespace TB::QL::Lesson
