#pragma once

#include <functional>
#include <string>

#include "app/core/OCRResultData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "app/activities/TapChecker.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"


namespace TB::QL {
class Character;
}

namespace TB::QL::MainHub::Ocr {

// One tap area over a recognised character of the picture: placed and sized from the
// character's pixel box (the picture's pixels match the screen's), green for a character the
// dictionary knows, yellow for one it does not. Main thread only.
class OcrTapArea : public engine::Behaviour {
public:
    static constexpr const char* UnknownCharacterSound = "结果页13";

    engine::Event<> OnTapEvent;
    engine::Event<> AfterPlayCharacterSound;
    std::string CharacterName;

    // Wired by the template.
    engine::Ref<engine::BoxCollider2D> collider;
    engine::Ref<Core::TapChecker> tapChecker;
    engine::Ref<engine::Transform> background;
    engine::Ref<engine::GameObject> yellowQuad;
    engine::Ref<engine::GameObject> greenQuad;

    void Setup(const ::Utils::OCR::CharacterData& entry, std::function<void(OcrTapArea*)> onTap, engine::Camera* camera);
    const Character* character() const { return _character; }

protected:
    void Start() override;

private:
    void HandleTap(const Core::TapInfo& info);

    std::function<void(OcrTapArea*)> _onTap;
    const Character* _character = nullptr;
    float _restScale = 1.0f;

    ENGINE_FIELDS(collider, tapChecker, background, yellowQuad, greenQuad)
};

}  // namespace TB::QL::MainHub::Ocr
