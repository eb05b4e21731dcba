#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/lesson/AnimalClothHelper.h"
#include "app/lesson/LessonAnimalType.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "tween/Sequence.h"

namespace engine {
class Animator;
class AudioSource;
class Renderer;
}  // namespace engine

namespace TBCommon {
class SoundPlayer;
}

namespace TB::QL::Lesson {



// The root of every animal template: plays the animal's animator states, its sounds, hints and
// clothes, and holds items in its slots. The holder that made it calls Initialize once it has
// been placed. Main thread only.
class LessonAnimal : public engine::Behaviour {
public:
    static constexpr const char* TobrikSoundPath = "SoundAssets/SoundList/Tobrik_SoundList";
    static constexpr const char* NuboSoundPath = "SoundAssets/SoundList/Nubo_SoundList";

    struct AnimalSlot {
        AnimalSlotType Type = AnimalSlotType::Hat;
        engine::Ref<engine::Transform> AttachPoint;
        // What the slot holds now; not part of the template.
        engine::Ref<engine::Transform> AttachedItem;
    };

    LessonAnimalType type = LessonAnimalType::Tobrik;
    engine::Ref<AnimalClothHelper> clothHelper;
    // The material whose copies make the hint highlight ("_Strength", "_Contrast").
    engine::AssetRef highlightMaterial;
    std::vector<AnimalSlot> slots;

    LessonAnimalType Type() const { return type; }
    bool initialized() const { return _initialized; }
    bool isSit() const { return _isSit; }
    engine::Animator* Animator() const { return animator; }

    // One-time set-up; later calls do nothing.
    virtual void Initialize();
    // Cross-fades to the state of that name (a tenth of its length); a name holding "sit" (any
    // case) is a seated state.
    virtual void PlayAnimation(const std::string& animationName);
    bool IsPlaying(const std::string& animationName) const;
    void ToggleWaiting(bool on);

    // Through the lesson's general sound player in the lesson scene, else through the animal's
    // own player; nothing while sounds are switched off.
    void PlaySound(const std::string& soundName);
    void StopSound();
    void ToggleSoundsMute(bool mute);
    void SwitchCanPlaySound(bool enable);
    bool CanPlaySound() const { return _canPlay; }

    void ChangeCloth(const std::string& texture);
    // False when there is no slot of that type or it already holds an item.
    bool AttachItemToHand(AnimalSlotType slotType, engine::Transform* item);
    // Hands out the slot's item (none when empty) and empties the slot; the item keeps its
    // parent. False when there is no slot of that type.
    bool DettachItemFromHand(AnimalSlotType slotType, engine::Transform*& item);

    void StartHint();
    void StopHint();
    void ToggleBasicHint(bool on);
    void ShowInteractHint();

protected:
    void Update() override;
    void OnDestroy() override;

    engine::Animator* animator = nullptr;

private:
    void InitializeHint();
    void SetHint(float strength, float contrast);

    bool _initialized = false;
    TBCommon::SoundPlayer* _soundPlayer = nullptr;
    float _rollCountdown = 0.0f;
    bool _isSit = false;
    std::optional<int> _backupState;
    bool _canPlay = true;
    std::vector<engine::Ref<engine::AudioSource>> _audioSources;
    bool _useGeneralSoundPlayer = false;
    std::optional<tween::Sequence> _hintSequence;
    int _strengthId = 0;
    int _contrastId = 0;
    bool _hintInitialized = false;
    std::vector<engine::Ref<engine::Renderer>> _hintRenderers;
    float _hintStrength = 0.0f;
    float _hintContrast = 1.0f;

    ENGINE_FIELDS(type, clothHelper, highlightMaterial, slots)
};

ENGINE_JSON_RECORD(LessonAnimal::AnimalSlot, Type, AttachPoint)

}  // namespace TB::QL::Lesson
