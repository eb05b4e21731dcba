/*
 * Spreads correct and jam characters over the drawing elements and marks on each canvas whether
 * drawing there is right. Inject settles the counts, picks both groups, shuffles them together and
 * fills the elements in order. OverrideInject then reads the marks Inject left on the canvases to
 * sort the asset slots, so it has to run after it.
 */
#include "app/lesson/DrawingInjector.h"

#include <algorithm>

#include "app/lesson/activities/GeneralDrawingActivity.h"
#include "app/lesson/LessonInjectUtility.h"
#include "app/utils/MathTools.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

GeneralDrawingActivity* DrawingInjector::DrawingActivity() {
    if (!m_DrawingActivity) m_DrawingActivity = GetComponent<GeneralDrawingActivity>();
    return m_DrawingActivity;
}

int DrawingInjector::GetCorrectCharacterCount() {
    const int elements = static_cast<int>(DrawingElements.size());
    // Writes the clamped value back to the field. With 3 elements a count of 5 becomes 3 and 0
    // becomes 1; with no elements it is still 1.
    CorrectCount = std::max(1, std::min(CorrectCount, elements));
    return CorrectCount;
}

int DrawingInjector::GetJamCharacterCount() {
    return std::max(0, static_cast<int>(DrawingElements.size()) - GetCorrectCharacterCount());
}

engine::Task<void> DrawingInjector::Inject(const Character* character, const Characters& correctCharacters,
                                           const Characters& jamCharacters) {
    LessonInjectUtility::SetupCard(QuestionCard.get(), character);
    LessonInjectUtility::SetupCreator(QuestionSVGCharacter.get(), character);
    // Also clamps CorrectCount through GetCorrectCharacterCount, so it must come before the lines
    // below that read the field. 5 elements with 2 correct give 3 jams.
    const int jamCount = GetJamCharacterCount();
    // An unset or unreachable goal falls back to the number of correct canvases: with 2 of them,
    // both -1 and 4 become 2, while 1 stays.
    if (NeedCorrectCount < 1 || CorrectCount < NeedCorrectCount) NeedCorrectCount = CorrectCount;
    if (auto* activity = DrawingActivity()) {
        activity->MaxCorrectCount = NeedCorrectCount;
        activity->CurrentCharacter = character;
    }
    // Too few characters are repeated in turn to fill the places; otherwise a random choice is
    // made.
    Characters jam = static_cast<int>(jamCharacters.size()) < jamCount ? LessonInjectUtility::Cyclic(jamCharacters, jamCount)
                                                                       : LessonInjectUtility::PickRandom(jamCharacters, jamCount);
    Characters correct;
    if (!correctCharacters.empty()) {
        const int wanted = GetCorrectCharacterCount();
        correct = static_cast<int>(correctCharacters.size()) < wanted ? LessonInjectUtility::Cyclic(correctCharacters, wanted)
                                                                      : LessonInjectUtility::PickRandom(correctCharacters, wanted);
    } else {
        // Without a correct set, each correct place shows the lesson character itself.
        correct.assign(static_cast<size_t>(CorrectCount), character);
    }
    Characters all = jam;
    all.insert(all.end(), correct.begin(), correct.end());
    Utils::MathTools::DoShuffle(all);
    for (size_t i = 0; i < all.size() && i < DrawingElements.size(); ++i) {
        const auto& element = DrawingElements[i];
        const Character* shown = all[i];
        LessonInjectUtility::SetupCreator(element.AnswerSVGCharacter.get(), shown);
        LessonInjectUtility::SetupCard(element.AnswerCard.get(), shown);
        LessonInjectUtility::ForceSetups(element.CharacterSetups, shown);
        if (element.DrawingCanvas) {
            // Judged by the character shown, not by the group it came from: a jam character that
            // is also among the chosen correct ones counts as right.
            element.DrawingCanvas->IsCorrect =
                correctCharacters.empty() ? shown == character : LessonInjectUtility::Contains(correct, shown);
        }
    }
    // Moves only the visuals; the elements keep their order, characters and marks.
    if (SwitchElementPosition) {
        std::vector<engine::Transform*> visuals;
        for (const auto& element : DrawingElements) visuals.push_back(element.Visual.get());
        LessonInjectUtility::SwapPositions(visuals);
    }
    return LessonInjectUtility::Done();
}

void DrawingInjector::OverrideInject(const std::vector<InjectAsset>& correctAssets, const std::vector<InjectAsset>& jamAssets) {
    std::vector<LessonInjectUtility::AssetSlot> slots;
    for (const auto& element : DrawingElements) {
        // An element without a canvas counts as a jam slot.
        slots.push_back({element.AssetInjector.get(), element.DrawingCanvas && element.DrawingCanvas->IsCorrect});
    }
    LessonInjectUtility::InjectAssets(slots, correctAssets, jamAssets, "DrawingInjector on " + gameObject()->name());
}

}  // namespace TB::QL::Lesson
