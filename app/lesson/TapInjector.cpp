/*
 * Deals the correct and the jam characters out over tapItems and marks which items count as right.
 * The two count getters tell how many characters to bring, and Inject picks, repeats and shuffles
 * them, fills the items and hands the needed number of taps to GeneralTapActivity. OverrideInject
 * relies on the correct flags that Inject sets, so it has to run after it.
 */
#include "app/lesson/TapInjector.h"

#include <algorithm>

#include "app/lesson/activities/GeneralTapActivity.h"
#include "app/lesson/LessonInjectUtility.h"
#include "app/utils/MathTools.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson {

int TapInjector::CorrectItemCount() const {
    const int items = static_cast<int>(tapItems.size());
    // Capped at the number of items. With 8 items and groups of 3, a CorrectCount of 2 gives 6
    // correct items and 4 gives 8, not 12.
    return std::min(items, CorrectCount * std::max(OptionPerGroup, 1));
}

int TapInjector::GetCorrectCharacterCount() {
    // The raised value is stored, so a later Inject no longer reports a CorrectCount below 1.
    CorrectCount = std::max(CorrectCount, 1);
    const int items = static_cast<int>(tapItems.size());
    return std::min(std::max(LessonInjectUtility::CeilDiv(CorrectItemCount(), OptionPerGroup), 1), items);
}

int TapInjector::GetJamCharacterCount() {
    CorrectCount = std::max(CorrectCount, 1);
    const int items = static_cast<int>(tapItems.size());
    return std::clamp(LessonInjectUtility::CeilDiv(items - CorrectItemCount(), OptionPerGroup), 0, std::max(items, 0));
}

engine::Task<void> TapInjector::Inject(const Character* character, const Characters& correctCharacters,
                                       const Characters& jamCharacters) {
    const int items = static_cast<int>(tapItems.size());
    const int group = std::max(OptionPerGroup, 1);
    if (items > 0) {
        LessonInjectUtility::SetupCard(questionCard.get(), character);
        LessonInjectUtility::SetupCreator(NewQuestionCharacter(), character);
    }
    if (CorrectCount < 1) {
        engine::Debug::LogError(gameObject()->name() + " has wrong CorrectTapCount: " + std::to_string(CorrectCount));
        CorrectCount = 1;
    }
    // A negative value stands for not set and becomes 6 for two groups of three; this has to
    // follow the correction of CorrectCount above.
    if (NeedCorrectCount < 0) NeedCorrectCount = CorrectCount * group;

    const int correctItems = CorrectItemCount();
    const int correctKinds = LessonInjectUtility::CeilDiv(correctItems, group);
    const int jamItems = items - correctItems;
    const int jamKinds = LessonInjectUtility::CeilDiv(jamItems, group);

    Characters jam = jamCharacters;
    // Random picks are made only when there are enough characters; a shorter list is used whole
    // and repeated by Cyclic until it covers the items.
    if (static_cast<int>(jam.size()) >= jamKinds) jam = LessonInjectUtility::PickRandom(jam, jamKinds);
    jam = LessonInjectUtility::Cyclic(jam, jamItems);
    if (static_cast<int>(jam.size()) < jamItems) {
        engine::Debug::LogError("TapInjector on " + gameObject()->name() + " has no jam characters for " +
                                std::to_string(jamItems) + " items: they keep their own");
    }
    Characters correct;
    if (!correctCharacters.empty()) {
        correct = correctCharacters;
        if (static_cast<int>(correct.size()) >= correctKinds) correct = LessonInjectUtility::PickRandom(correct, correctKinds);
        correct = LessonInjectUtility::Cyclic(correct, correctItems);
    } else {
        correct.assign(static_cast<size_t>(correctItems), character);
    }
    Characters all = correct;
    all.insert(all.end(), jam.begin(), jam.end());
    Utils::MathTools::DoShuffle(all);
    // With no jam characters the list is shorter than tapItems, so the last items keep their
    // content and their correct flag.
    for (size_t i = 0; i < all.size() && i < tapItems.size(); ++i) {
        const auto& item = tapItems[i];
        const Character* shown = all[i];
        // After the shuffle the index no longer tells right from wrong, so the character decides;
        // a jam character that is also among the correct ones counts as correct.
        const bool isCorrect = correctCharacters.empty() ? shown == character : LessonInjectUtility::Contains(correct, shown);
        if (item.tapObject) item.tapObject->correct = isCorrect;
        LessonInjectUtility::SetupCreator(item.AnswerCharacter.get(), shown);
        LessonInjectUtility::SetupCard(item.answerCard.get(), shown);
        LessonInjectUtility::ForceSetups(item.CharacterSetups, shown);
    }
    if (switchItemPosition) {
        std::vector<engine::Transform*> visuals;
        for (const auto& item : tapItems) visuals.push_back(item.visual.get());
        LessonInjectUtility::SwapPositions(visuals);
    }
    if (auto* activity = GetComponent<GeneralTapActivity>()) activity->ResetCorrectTapCount(NeedCorrectCount);
    return LessonInjectUtility::Done();
}

void TapInjector::OverrideInject(const std::vector<InjectAsset>& correctAssets, const std::vector<InjectAsset>& jamAssets) {
    std::vector<LessonInjectUtility::AssetSlot> slots;
    // An item without a tapObject is passed on as a jam item.
    for (const auto& item : tapItems) slots.push_back({item.AssetInjector.get(), item.tapObject && item.tapObject->correct});
    LessonInjectUtility::InjectAssets(slots, correctAssets, jamAssets, "TapInjector on " + gameObject()->name());
}

}  // namespace TB::QL::Lesson
