/*
 * Keeps a list of logos and the fade state of one white cover, and shows a logo by its type.
 * ShowLogo starts ShowLogoFlow as a coroutine and returns at once; the flow looks up its
 * ScreenLogo with GetLogo and drives it through that record's own methods.
 */
#pragma once

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/activities/SVGAnimator.h"
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Json.h"
#include <string>

namespace TB::QL::Lesson::Modularized {

// The loading screen of a sub flow: a white cover over the lesson and a logo that plays while
// the character's content loads behind it.
class LoadingScreenHelper : public engine::Behaviour {
public:
    enum class Type { QuestTime = 0, StoryTime = 1 };
    // Seconds for a full fade in either direction. The alpha step is divided by it, so it must
    // stay above zero.
    static constexpr float FadeTime = 0.1f;

    // One logo and what plays with it. Its pointers may be null: each method checks the one it
    // uses, so a logo without an animator is still shown, with a length of 0.
    struct ScreenLogo {
        Type type = Type::QuestTime;
        engine::GameObject* logo = nullptr;
        Core::SVGAnimator* animator = nullptr;
        Core::InteractBehaviourTrigger* startTrigger = nullptr;

        void ToggleVisual(bool on) const;
        void PlayAnimation() const;
        void PlayTrigger() const;
        float GetAnimationLength() const;
        void ResetAnimation() const;
    };

    // The cover's pictures take its alpha.
    engine::GameObject* whiteCover = nullptr;
    // Searched from the front, so the first entry of a type wins over later duplicates.
    std::vector<ScreenLogo> logos;
    // Only the alpha is used, as the current state of the fade.
    engine::Color tempColor{1, 1, 1, 1};

    engine::Routine ShowLogoFlow(Type logoType, std::function<void()> callback);
    void ShowLogo(Type logoType, std::function<void()> callback);
    // Null when no entry has the type; otherwise valid only until logos is changed.
    const ScreenLogo* GetLogo(Type type) const;
    void SetWhiteCoverAlpha(float alpha);
    float GetWhiteCoverAlpha() const;

private:
    ENGINE_FIELDS(whiteCover, logos, tempColor)
};

ENGINE_ENUM_NAMES(LoadingScreenHelper::Type, QuestTime, StoryTime)
inline std::string ToString(LoadingScreenHelper::Type value) { return std::string(engine::EnumNames::Name(value)); }
ENGINE_JSON_RECORD(LoadingScreenHelper::ScreenLogo, type, logo, animator, startTrigger)

}  // namespace TB::QL::Lesson::Modularized
