#pragma once

#include <functional>
#include <string>

#include "app/core/IInputBlocker.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace TB::QL::MainHub {

// A card's lock prompt ("characters still to learn") and its "new" mark.
class UnlockStar : public engine::Behaviour, public Core::IInputBlocker {
public:
    static constexpr const char* LockedPromptStart = "再学习 ";
    static constexpr const char* LockedPromptEnd = " 个字解锁";

    engine::Ref<engine::GameObject> promptNode;
    engine::Ref<engine::ui::Text> LessonNumberText;
    engine::Ref<engine::GameObject> newMark;
    engine::Ref<Utils::EffectPlayer> starEffect;

    static std::string LockedPrompt(int missing);

    void SetLockViewByData(bool locked, int stillNeeded);
    void ToggleNewMark(bool on);
    // The unlock celebration: the prompt goes, the star effect plays, then the new mark shows.
    engine::Routine CorPlayUnlock(std::function<void()> callback);

    bool BlockTap() const override { return true; }
    bool BlockSwap() const override { return true; }

private:
    ENGINE_FIELDS(promptNode, LessonNumberText, newMark, starEffect)
};

}  // namespace TB::QL::MainHub
