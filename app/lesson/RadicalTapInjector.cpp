/*
 * Draws the question first and the answer items second, because a question without glyph data must
 * stop the injection before an item is touched. The items are shuffled as a copy, and the first of
 * that copy becomes the right answer. SetupItem draws each one and marks it correct or wrong;
 * swapping the visuals and setting the tap count wait until all of them have succeeded.
 */
#include "app/lesson/RadicalTapInjector.h"

#include <stdexcept>

#include "TBFramework/common/RandomList.h"
#include "app/data/Character.h"
#include "app/lesson/LessonInjectUtility.h"
#include "app/lesson/activities/GeneralTapActivity.h"
#include "app/utils/MathTools.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson {

engine::Task<void> RadicalTapInjector::Inject(const Character* character, const Characters& /*correctCharacters*/,
                                              const Characters& jamCharacters) {
    engine::Ref<RadicalTapInjector> self(this);
    auto* activity = GetComponent<GeneralTapActivity>();
    LessonInjectUtility::SetupCard(QuestionCard.get(), character);
    if (QuestionSVGCharacter) {
        _questionCharacterData = character ? character->GetSVGCharacterData() : nullptr;
        if (!_questionCharacterData) {
            engine::Debug::LogError(NoDataError);
            throw std::runtime_error(gameObject()->name() + ": " + NoDataError + " (no glyph data of the lesson character)");
        }
        const auto& data = *_questionCharacterData;
        // A QuestionType outside the three named values draws no question glyph, yet the items are
        // still filled.
        const bool shown = QuestionType == QuestionVisualType::Character || QuestionType == QuestionVisualType::Radical ||
                           QuestionType == QuestionVisualType::OtherPart;
        if (shown) {
            const std::string selection = QuestionType == QuestionVisualType::Radical     ? data.RadicalStrokes
                                          : QuestionType == QuestionVisualType::OtherPart ? data.OtherPartStrokes
                                                                                          : std::string();
            co_await QuestionSVGCharacter->Setup(_questionCharacterData, selection);
        }
    }
    if (!self) co_return;
    // Shuffling a copy leaves TapItems in its authored order, so a repeated injection starts from
    // the same list.
    std::vector<TapItem> items = TapItems;
    Utils::MathTools::DoShuffle(items);
    TBCommon::RandomList<const Character*> bag(jamCharacters);
    std::vector<engine::Task<void>> setups;
    std::vector<engine::Transform*> visuals;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With four items, index 0 gets the lesson character and 1 to 3 get jam characters, which
        // agrees with GetJamCharacterCount (4 - 1 = 3). With no jam characters, the others get
        // null and fail in SetupItem.
        const Character* shown = i == 0 ? character : (jamCharacters.empty() ? nullptr : bag.GetAny());
        setups.push_back(SetupItem(items[i], shown, i == 0));
        visuals.push_back(items[i].Visual.get());
    }
    const std::string missing = co_await LessonInjectUtility::AwaitAll(std::move(setups));
    if (!self) co_return;
    if (!missing.empty()) throw std::runtime_error(gameObject()->name() + ": " + NoDataError + " (" + missing + ")");
    if (SwitchItemPosition) LessonInjectUtility::SwapPositions(visuals);
    if (activity) activity->ResetCorrectTapCount(1);
}

// The item is taken by value so the suspended task holds its own refs, independent of the caller's
// list.
engine::Task<void> RadicalTapInjector::SetupItem(TapItem item, const Character* character, bool correct) {
    auto data = character ? character->GetSVGCharacterData() : nullptr;
    if (!data) {
        engine::Debug::LogError(NoDataError);
        throw std::runtime_error(character ? "no glyph data of " + character->CharacterName : std::string("no character for an item"));
    }
    co_await LessonInjectUtility::ShowRadicalParts(item.RadicalStrokes.get(), item.OtherPartStrokes.get(), item.SVGCharacter.get(), data,
                                                   item.CharacterSetups, character);
    // Set only after the glyph is shown; an item that throws above keeps its earlier flag.
    if (item.TapObject) item.TapObject->SetIsCorrect(correct);
}

}  // namespace TB::QL::Lesson
