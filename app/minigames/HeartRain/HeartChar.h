#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/TextMesh.h"
#include "tween/Tween.h"

// One heart falling down the dancing machine's screen with the pinyin of its target: a normal
// look and a wrong look; caught, it bursts (grows and fades) and is gone.
class HeartChar : public engine::Behaviour {
public:
    enum class eType { Normal = 0, Wrong = 1 };
    static constexpr float WrongScaleTime = 0.45f;
    static constexpr float BurstTime = 0.5f;
    static constexpr float BurstScale = 2.0f;

    engine::Ref<engine::GameObject> wrongHeart;
    engine::Ref<engine::GameObject> normalHeart;
    engine::Ref<engine::TextMesh> textChar;
    tween::Tween tweenColor;
    tween::Tween tweenScale;

    void SetChar(const std::string& text);
    void SetFacade(eType type);
    void DoAnimation(eType type);

protected:
    void OnDestroy() override;

private:
    ENGINE_FIELDS(wrongHeart, normalHeart, textChar)
};
