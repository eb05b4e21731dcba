/*
 * Puts pictures on the renderers of a figure and plays its idle and cheer actions. Initialize
 * hooks the animation events up once and can then be called again to change the pictures.
 * PlayAction remembers the cheer's callback and clip name, and HandleAnimationEvent runs that
 * callback when the clip reports its end.
 */
#include "app/shell/SimpleAnimal/SimpleAnimalView.h"

#include "TBFramework/common/SoundPlayer.h"
#include "app/utils/AnimationEventHandler.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/SpriteRenderer.h"

namespace TB::QL::SimpleAnimal {

const char* ToString(SimpleAnimalType type) {
    static constexpr const char* names[] = {"Kesh", "Vandel", "Prisa", "Tunn", "Loka", "Gaspo", "Dru", "Wess", "Quen"};
    const int index = static_cast<int>(type);
    // The bounds match the enum, 0 (Kesh) to 8 (Quen). A value cast from outside that range gives
    // an empty name, which CheerVoice turns into "no voice".
    return index >= 0 && index < 9 ? names[index] : "";
}

std::string SimpleAnimalView::CheerVoice(SimpleAnimalType type) {
    const std::string name = ToString(type);
    return name.empty() ? std::string() : "QL_VO_Role_" + name + "_Aha";
}

namespace {
void Assign(engine::Ref<engine::SpriteRenderer>& renderer, const std::string& picture) {
    if (renderer) renderer->SetSprite(picture);
}
void Assign(std::vector<engine::Ref<engine::SpriteRenderer>>& renderers, const std::string& picture) {
    for (auto& renderer : renderers) Assign(renderer, picture);
}
}  // namespace

void SimpleAnimalView::Initialize(const SimpleAnimalCharacterVisualData& character, const SimpleAnimalClothesVisualData& clothes) {
    // Guards the one-time setup: a second subscription would run the cheer callback twice for one
    // end of the clip.
    if (!_initialized) {
        _initialized = true;
        if (_animalSoundPlayer) _animalSoundPlayer->Initialize();
        if (_eventHandler) {
            _eventHandler->OnAnimationEvent.Add(engine::Bind(this, &SimpleAnimalView::HandleAnimationEvent));
        }
    }
    _characterData = character;
    Assign(_face, character.Face);
    Assign(_arms, character.Arm);
    Assign(_body, character.Body);
    Assign(_legs, character.Leg);
    Assign(_topBackground, clothes.TopBackground);
    Assign(_topForeground, clothes.TopForeground);
    Assign(_topArms, clothes.TopArm);
    Assign(_bottomBackground, clothes.BottomBackground);
    Assign(_bottomForeground, clothes.BottomForeground);
    Assign(_bottomLegs, clothes.BottomLeg);
}

void SimpleAnimalView::PlayAction(SimpleAnimalAction action, std::function<void()> callback) {
    if (action == SimpleAnimalAction::Cheer) {
        const std::string voice = CheerVoice(_animalData.AnimalType);
        if (!voice.empty() && _animalSoundPlayer) _animalSoundPlayer->Play(voice);
        if (_animalAnimator) _animalAnimator->Play(CheerState);
        // The cheer's callback has to wait for the Finish event, so it is stored; a new cheer
        // replaces the one stored before.
        _animationCallback = std::move(callback);
        _lastClip = CheerState;
        return;
    }
    if (_animalAnimator) _animalAnimator->Play(IdleState);
    if (callback) callback();
}

// Ends of other clips are ignored: with _lastClip at "Cheer", a Finish for "Idle" leaves the
// callback alone.
void SimpleAnimalView::HandleAnimationEvent(std::string clip, Utils::AnimationEventType type) {
    // The callback stays remembered: a later end of the same clip calls it again.
    if (type == Utils::AnimationEventType::Finish && clip == _lastClip && _animationCallback) _animationCallback();
}

void SimpleAnimalView::OnDestroy() {
    if (_eventHandler) {
        // Takes off the subscription made in Initialize, as the binding holds a plain pointer to
        // this view.
        _eventHandler->OnAnimationEvent.Remove(engine::Bind(this, &SimpleAnimalView::HandleAnimationEvent));
    }
}

}  // namespace TB::QL::SimpleAnimal
