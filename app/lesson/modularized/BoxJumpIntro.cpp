/*
 * Builds a row of boxes, one per character id, and plays the intro over it. SetCharacters fills
 * boxList, which IntroFlow walks later, so it has to run before DoStart for any box to jump.
 * IntroFlow starts the jumps in list order, changes the background, destroys this object's
 * children and then finishes the activity.
 */
#include "app/lesson/modularized/BoxJumpIntro.h"

#include <string>

#include "app/data/CharacterDictionary.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/modularized/SentenceActivity.h"
#include "app/shell/Transition/CameraTransitionType.h"
#include "engine/animation/Animation.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson::Modularized {

void BoxJumpIntro::SetCharacters(const std::vector<int>& characterIds) {
    boxList.clear();
    if (!box) return;
    const float width = SentenceActivity::RenderedWidth(box->gameObject());
    const std::size_t n = characterIds.size();
    engine::Transform* parent = box->parent();
    for (std::size_t i = 0; i < n; ++i) {
        // The template is used last, so the copies are taken before it gets a text and variant of
        // its own. A single id makes no copy at all.
        engine::Transform* made = i + 1 == n ? box : engine::Instantiate(box->gameObject(), parent)->transform();
        const Character* character = nullptr;
        if (CharacterDictionary::GetCharacter(characterIds[i], character) && character) {
            if (auto* text = made->gameObject()->GetComponentInChildren<engine::TextMesh>(true)) text->SetText(character->CharacterName);
        } else {
            // An unknown id still gets its box and its place in the row, but no text is set on it.
            engine::Debug::LogError("BoxJumpIntro: no character " + std::to_string(characterIds[i]));
        }
        auto at = made->localPosition();
        // Centres the row on local x 0 with a gap of a fifth of a width: three boxes of width 2
        // land at -2.4, 0 and 2.4.
        at.x = ((1.0f - static_cast<float>(n)) / 2.0f + static_cast<float>(i)) * width * 1.2f;
        made->SetLocalPosition(at);
        // The box's look: one variant of its first child's first child, by its place.
        if (made->childCount() > 0 && made->GetChild(0)->childCount() > 0) {
            engine::Transform* variants = made->GetChild(0)->GetChild(0);
            const int count = variants->childCount();
            // Variants repeat along the row: with five of them, the box at index 6 shows variant
            // 1. With none the loop body never runs, so there is no division by zero.
            for (int k = 0; k < count; ++k) variants->GetChild(k)->gameObject()->SetActive(k == static_cast<int>(i) % count);
        }
        boxList.push_back(made);
    }
}

void BoxJumpIntro::DoStart() {
    CharacterActivity::DoStart();
    StartCoroutine(IntroFlow());
}

engine::Routine BoxJumpIntro::IntroFlow() {
    LessonActivityLog::Log("BoxJumpIntro", std::to_string(boxList.size()) + " boxes jump");
    for (engine::Transform* jumper : boxList) {
        if (jumper)
            if (auto* jump = jumper->gameObject()->GetComponentInChildren<engine::Animation>(true)) {
                // The speed is set before Play so that the jump is slowed from its first frame.
                if (auto* state = const_cast<engine::AnimationState*>(jump->defaultState())) state->SetSpeed(JumpSpeed);
                jump->Play();
            }
        // The pause lies outside the null check, so a missing box still takes its beat.
        co_await engine::WaitForSeconds(0.1f);
    }
    co_await engine::WaitForSeconds(3.0f);
    if (utilsHolder) utilsHolder->ChangeBackground("TransitionIn", Common::CameraTransitionType::Fade);
    co_await engine::WaitForSeconds(0.5f);
    // Counting down keeps the remaining indices valid even if a child leaves the list as it is
    // destroyed.
    for (int i = transform()->childCount() - 1; i >= 0; --i) engine::Destroy(transform()->GetChild(i)->gameObject());
    boxList.clear();
    if (utilsHolder) utilsHolder->ChangeBackground("TransitionOut", Common::CameraTransitionType::ZoomIn);
    DoFinish();
}

void BoxJumpIntro::DoToggleEnable(bool enable) {
    CharacterActivity::DoToggleEnable(enable);
    if (visual) visual->SetActive(enable);
}

}  // namespace TB::QL::Lesson::Modularized
