#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/TextMesh.h"
#include "app/activities/TapChecker.h"

namespace TB::QL {
class Character;
}

namespace TB::QL::MainHub::Ocr {

// The card of the tapped character: a character of the dictionary shows green with its pinyin
// and a horn whose tap says it again; any other recognised text shows orange, bare and silent.
// Main thread only.
class OcrCharacterCard : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> characterText;
    engine::Ref<engine::TextMesh> pinyinText;
    engine::Ref<Core::TapChecker> voiceButton;
    engine::Ref<engine::GameObject> orangeBackground;
    engine::Ref<engine::GameObject> greenBackground;
    engine::Ref<engine::GameObject> horn;

    void Initialize(const Character& character);
    void Initialize(const std::string& text);
    // Switches the voice button's taps.
    void ToggleEnable(bool enable);
    const Character* character() const { return _character; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnVoiceTap(const Core::TapInfo& info);

    const Character* _character = nullptr;
    float _restScale = 1.0f;

    ENGINE_FIELDS(characterText, pinyinText, voiceButton, orangeBackground, greenBackground, horn)
};

}  // namespace TB::QL::MainHub::Ocr
