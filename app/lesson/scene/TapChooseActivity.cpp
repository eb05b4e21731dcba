/*
 * Runs a pick-the-right-card step. The colliders report their verdict through one callback: a
 * wrong choice only triggers feedback, a right one leads to the finish, directly or through the
 * reward's callback. isPlayedReward and the Finished state keep that path from running twice.
 * Without a utils holder the feedback is skipped and the step still ends.
 */
#include "app/lesson/scene/TapChooseActivity.h"

#include <algorithm>
#include <array>

#include "app/lesson/LessonUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson {

void TapChooseActivity::Initialize() {
    for (const auto& collider : tapColliders)
        if (collider) collider->Setup([this](bool correct) { OnChoice(correct); });
}

void TapChooseActivity::DoStart() {
    if (LessonUtils* utils = utilsHolder ? utilsHolder->Utils() : nullptr) utils->ToggleWaiting(true);
    for (const auto& object : objectsToEnableWhenPlaying)
        if (object) object->SetActive(true);
}

void TapChooseActivity::DoToggleEnable(bool enable) {
    for (const auto& collider : tapColliders)
        if (collider) collider->ToggleEnable(enable);
}

void TapChooseActivity::OnChoice(bool correct) {
    LessonUtils* utils = utilsHolder ? utilsHolder->Utils() : nullptr;
    if (!correct) {
        if (utils) utils->PlayWrongFeedback(true);
        return;
    }
    if (isPlayedReward) return;
    if (playReward) {
        // The callback may run after this method has returned, so it carries a Ref and tests it
        // before use.
        engine::Ref<TapChooseActivity> self(this);
        auto finish = [self] {
            if (self) self->FinishChoosing();
        };
        if (utils) {
            utils->PlayReward(LessonUtils::RewardFXType::Big, finish);
            utils->PlayCorrectFeedback(true);
        }
        isPlayedReward = true;
        // Without utils no reward will call back, so the end is reached from here.
        if (!utils) finish();
    } else {
        FinishChoosing();
    }
    DoToggleEnable(false);
}

void TapChooseActivity::FinishChoosing() {
    // A second right card bouncing out after the end finishes nothing twice.
    if (State() == ActivityState::Finished) return;
    for (const auto& object : objectsToEnableWhenPlaying)
        if (object) object->SetActive(false);
    if (LessonUtils* utils = utilsHolder ? utilsHolder->Utils() : nullptr) utils->ToggleWaiting(false);
    DoFinish();
}

void TapChooseActivity::RandomChoicePosition() {
    // Only three places: further colliders keep where they are.
    std::array<float, 3> places = {-ChoiceSpacing, 0.0f, ChoiceSpacing};
    // Shuffles from the back: i is 3, then 2, and two swaps settle all three places.
    for (size_t i = places.size(); i > 1; --i) std::swap(places[i - 1], places[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
    // With two colliders, both still draw from all three places, so the gap can be anywhere.
    const size_t count = std::min(places.size(), tapColliders.size());
    for (size_t i = 0; i < count; ++i) {
        const auto& collider = tapColliders[i];
        if (collider && collider->visual) collider->visual->SetLocalPosition({places[i], 0, 0});
    }
}

}  // namespace TB::QL::Lesson
