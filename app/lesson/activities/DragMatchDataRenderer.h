#pragma once

#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/TapChecker.h"
#include "app/data/Character.h"
#include "app/lesson/activities/DragMatchComponent.h"
#include "app/lesson/activities/DragMatchEnvelope.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

namespace TB::QL::Lesson {

// The face of one review card: its character's pinyin and name, heard on a tap of its sound
// button and again when the card is picked up. `DragCard` is the object the deal moves (the
// object the card's drag moves). Main thread only.
class DragMatchDataRenderer : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> DragTargetVisual;
    engine::Ref<engine::Transform> DragCard;
    engine::Ref<DragMatchEnvelope> Envelope;
    engine::Ref<engine::TextMesh> PinYinText;
    engine::Ref<engine::TextMesh> CharacterText;
    engine::Ref<Core::TapChecker> PlaySoundBtn;

    void Setup(const Character& value, TBCommon::SoundPlayer* player);
    void playSound();
    const Character& GetCharacter() const { return character; }

protected:
    void OnDestroy() override;

private:
    void onTap(const Core::TapInfo& info);

    Character character;
    engine::Ref<TBCommon::SoundPlayer> soundPlayer;
    engine::Ref<DragMatchComponent> dragMatchComp;
    bool _listening = false;

    ENGINE_FIELDS(DragTargetVisual, DragCard, Envelope, PinYinText, CharacterText, PlaySoundBtn)
};

}  // namespace TB::QL::Lesson
