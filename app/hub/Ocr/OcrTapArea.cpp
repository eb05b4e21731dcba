/*
 * Lays a recognised character's pixel box over the screen in world units and answers taps on it.
 * Setup looks the text up once; the resulting _character decides both the colour and what a tap
 * plays. HandleTap then runs in a fixed order: OnTapEvent, the punch, the owner's callback, the
 * sound and AfterPlayCharacterSound.
 */
#include "app/hub/Ocr/OcrTapArea.h"

#include <utility>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/activities/TapChecker.h"
#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::MainHub::Ocr {

void OcrTapArea::Start() { _restScale = transform()->localScale().x; }

void OcrTapArea::Setup(const ::Utils::OCR::CharacterData& entry, std::function<void(OcrTapArea*)> onTap, engine::Camera* camera) {
    _onTap = std::move(onTap);
    CharacterName = entry.character;
    if (tapChecker) {
        tapChecker->OnTap.Clear();
        tapChecker->OnTap.Add(engine::Bind(this, &OcrTapArea::HandleTap));
    }

    // Pixels become fractions of the screen, then of the world span between its corners. On a 1000
    // by 500 screen spanning x -5 to 5 and y -2.5 to 2.5, a 100 by 100 box at left 200, top 100
    // has its centre at (-2.5, 1) and measures 1 by 1.
    if (camera) {
        const auto screenWidth = static_cast<float>(engine::Screen::width());
        const auto screenHeight = static_cast<float>(engine::Screen::height());
        const engine::Vector3 w0 = camera->ScreenToWorldPoint(engine::Vector3(0.0f, 0.0f, 0.0f));
        const engine::Vector3 w1 = camera->ScreenToWorldPoint(engine::Vector3(screenWidth, screenHeight, 0.0f));
        const float dx = w1.x - w0.x;
        const float dy = w1.y - w0.y;
        const auto& box = entry.location;
        // Picture rows count from the top, the world's y upwards.
        transform()->SetPosition(engine::Vector3(w0.x + (box.left + box.width * 0.5f) / screenWidth * dx,
                                                 w0.y + (1.0f - (box.top + box.height * 0.5f) / screenHeight) * dy, 0.0f));
        const engine::Vector2 size(dx * box.width / screenWidth, dy * box.height / screenHeight);
        if (collider) collider->SetSize(size);
        if (background) background->SetLocalScale(engine::Vector3(size.x, size.y, 1.0f));
    }

    _character = CharacterDictionary::FindCharacter(CharacterName);
    if (greenQuad) greenQuad->SetActive(_character != nullptr);
    if (yellowQuad) yellowQuad->SetActive(_character == nullptr);
}

void OcrTapArea::HandleTap(const Core::TapInfo&) {
    OnTapEvent.Invoke();
    tween::Kill(transform(), false);
    transform()->SetLocalScale(engine::Vector3(_restScale, _restScale, _restScale));
    tween::PunchScale(transform(), engine::Vector3(_restScale, _restScale, _restScale) * 0.2f, 0.25f, 10, 1.0f);
    // Cuts off the sound of an earlier tap on an unknown character before a new one begins.
    Common::GeneralSoundPlayer::StopSound(std::string(UnknownCharacterSound));
    if (_onTap) _onTap(this);
    if (_character) {
        engine::Ref<OcrTapArea> self(this);
        // The sound may outlast this area, so its end is reported only while the area still
        // exists.
        _character->PlaySound([self] {
            if (self) self->AfterPlayCharacterSound.Invoke();
        });
        return;
    }
    Common::GeneralSoundPlayer::PlaySound(UnknownCharacterSound);
    // An unknown character does not wait for its sound: the event follows at once, so listeners
    // get it after either kind of tap.
    AfterPlayCharacterSound.Invoke();
}

}  // namespace TB::QL::MainHub::Ocr
