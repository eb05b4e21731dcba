/*
 * Fills question and answer pairs with characters, then moves their visuals about so that place
 * does not give away which answer belongs to which question. The work is finished before Inject
 * returns its task.
 */
#include "app/lesson/LessonCharacterInjector.h"

#include <algorithm>

#include "app/lesson/LessonInjectUtility.h"
#include "app/utils/MathTools.h"

namespace TB::QL::Lesson {

namespace {

struct Placement {
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 scale;
};

// The transforms exchange world position, world rotation and local scale by one permutation.
void ShufflePlacements(const std::vector<engine::Transform*>& transforms) {
    // Placements are all read before one is written; otherwise a transform moved early would pass
    // its new place on instead of its old one.
    std::vector<Placement> placements;
    for (auto* t : transforms) placements.push_back({t->position(), t->rotation(), t->localScale()});
    const auto order = Utils::MathTools::Shuffle(static_cast<int>(transforms.size()));
    for (size_t i = 0; i < transforms.size(); ++i) {
        const auto& from = placements[static_cast<size_t>(order[i])];
        transforms[i]->SetPosition(from.position);
        transforms[i]->SetRotation(from.rotation);
        transforms[i]->SetLocalScale(from.scale);
    }
}

}  // namespace

int LessonCharacterInjector::GetJamCharacterCount() {
    const int pairs = static_cast<int>(interactPairs.size());
    // Four pairs ask for 3 jam characters; no pairs would give -1, which is raised to 0.
    return std::clamp(pairs - 1, 0, std::max(pairs, 0));
}

engine::Task<void> LessonCharacterInjector::Inject(const Character* character, const Characters& /*correctCharacters*/,
                                                   const Characters& jamCharacters) {
    auto setupPair = [](const InteractPair& pair, const Character* shown) {
        LessonInjectUtility::SetupCard(pair.qustionCard.get(), shown);
        LessonInjectUtility::SetupCreator(pair.NewAnswerCharacter(), shown);
    };
    const size_t pairs = interactPairs.size();
    if (pairs > 0) {
        setupPair(interactPairs[0], character);
        // Stops at the shorter of the two: with four pairs and 2 jam characters, the second and
        // third pairs are filled and the fourth is left as it is.
        for (size_t i = 0; i + 1 < pairs && i < jamCharacters.size(); ++i) setupPair(interactPairs[i + 1], jamCharacters[i]);
    }
    std::vector<engine::Transform*> questions;
    std::vector<engine::Transform*> answers;
    for (const auto& pair : interactPairs) {
        // A pair without a visual takes no part in that shuffle, so the two lists may differ in
        // length.
        if (pair.QuestionVisual) questions.push_back(pair.QuestionVisual.get());
        if (pair.AnswerVisual) answers.push_back(pair.AnswerVisual.get());
    }
    ShufflePlacements(questions);
    ShufflePlacements(answers);
    return LessonInjectUtility::Done();
}

}  // namespace TB::QL::Lesson
