/*
 * Runs one mascot instance. Initialize gathers the animator, sound player, cloth helper and audio
 * sources from the object and its children, and the other methods work on what it found.
 * PlayAnimation also records whether the state is a seated one, and the hint methods read that to
 * pick the matching variant. The highlight hint is built on the first StartHint and then reused: a
 * looping tween writes strength and contrast through SetHint into the collected renderers until
 * StopHint or OnDestroy.
 */
#include "app/lesson/LessonAnimal.h"

#include <algorithm>
#include <cctype>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "TBFramework/common/SoundList.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/core/SceneName.h"
#include "app/lesson/AnimalClothHelper.h"
#include "app/lesson/LipSyncTrigger.h"
#include "app/shell/Loader.h"
#include "app/utils/InteractTweener.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Null means the type has no list of its own, and Initialize then leaves the player's lists as
// they are. The crawling Nubo shares Nubo's list.
const char* SoundListPath(LessonAnimalType type) {
    switch (type) {
        case LessonAnimalType::Tobrik: return LessonAnimal::TobrikSoundPath;
        case LessonAnimalType::Nubo:
        case LessonAnimalType::NuboCrawl: return LessonAnimal::NuboSoundPath;
        default: return nullptr;
    }
}

}  // namespace

void LessonAnimal::Initialize() {
    if (_initialized) return;
    _initialized = true;
    // The crawling Nubo lies under the teaching board: its mouth stays still while the board is up.
    if (auto* lipSyncTrigger = GetComponentInChildren<LipSyncTrigger>(true))
        lipSyncTrigger->SetIsDisableByTeachingBoard(type == LessonAnimalType::NuboCrawl);
    animator = GetComponentInChildren<engine::Animator>(true);
    // Decided once here, so the sound route stays the same for the life of the animal even if
    // another scene is loaded later.
    _useGeneralSoundPlayer = Core::Loader::LastLoadedScene() == Common::ToString(Common::SceneName::Lesson);
    _soundPlayer = GetComponentInChildren<TBCommon::SoundPlayer>(true);
    if (_soundPlayer) {
        const char* listPath = SoundListPath(type);
        if (!_useGeneralSoundPlayer && listPath && engine::Resources::LoadText(listPath)) {
            auto* list = TBCommon::SoundList::CreateFrom(_soundPlayer->transform(), listPath);
            _soundPlayer->SetSoundLists({list});
        }
        _soundPlayer->Initialize();
    }
    if (!clothHelper) clothHelper = GetComponent<AnimalClothHelper>();
    // Inactive children are included, so StopSound and ToggleSoundsMute also reach sources on
    // objects that are switched off now. Sources added after this point are not in the list.
    _audioSources.clear();
    for (auto* source : GetComponentsInChildren<engine::AudioSource>(true)) _audioSources.emplace_back(source);
    _canPlay = true;
}

void LessonAnimal::PlayAnimation(const std::string& animationName) {
    if (!animator) return;
    animator->CrossFade(animationName, 0.1f);
    // The test looks for the letters anywhere in the name: "BasicHintSit" becomes "basichintsit"
    // and counts as seated, "BasicHint" does not.
    _isSit = Lowered(animationName).find("sit") != std::string::npos;
}

bool LessonAnimal::IsPlaying(const std::string& animationName) const {
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(animationName);
}

void LessonAnimal::ToggleWaiting(bool on) {
    if (animator) animator->SetBool("Waiting", on);
}

// With no general player registered, even the lesson scene falls back to the animal's own player.
void LessonAnimal::PlaySound(const std::string& soundName) {
    if (!_canPlay) return;
    // In the lesson scene every mascot speaks through the lesson's general sound player.
    if (_useGeneralSoundPlayer && !Common::GeneralSoundPlayer::Registered().empty()) {
        Common::GeneralSoundPlayer::PlaySound(soundName);
    } else if (_soundPlayer) {
        _soundPlayer->Play(soundName);
    }
}

void LessonAnimal::StopSound() {
    for (const auto& source : _audioSources) {
        if (source) source->Stop();
    }
}

void LessonAnimal::ToggleSoundsMute(bool mute) {
    for (const auto& source : _audioSources) {
        if (source) source->SetMute(mute);
    }
}

// Gates later PlaySound calls only; a sound that is already running goes on until StopSound.
void LessonAnimal::SwitchCanPlaySound(bool enable) { _canPlay = enable; }

void LessonAnimal::ChangeCloth(const std::string& texture) {
    if (clothHelper) clothHelper->ChangeCloth(texture);
}

// Also refuses a null item and a slot whose attach point is unset. Position and rotation are
// zeroed so the item sits exactly on the attach point; its local scale is not set here.
bool LessonAnimal::AttachItemToHand(AnimalSlotType slotType, engine::Transform* item) {
    auto slot = std::find_if(slots.begin(), slots.end(), [&](const AnimalSlot& s) { return s.Type == slotType; });
    if (slot == slots.end() || slot->AttachedItem || !slot->AttachPoint || !item) return false;
    item->SetParent(slot->AttachPoint.get());
    item->SetLocalPosition(engine::Vector3::zero());
    item->SetLocalRotation(engine::Quaternion::identity());
    slot->AttachedItem = item;
    return true;
}

bool LessonAnimal::DettachItemFromHand(AnimalSlotType slotType, engine::Transform*& item) {
    auto slot = std::find_if(slots.begin(), slots.end(), [&](const AnimalSlot& s) { return s.Type == slotType; });
    // Cleared before the slot check, so the caller never keeps an old pointer when the result is
    // false.
    item = nullptr;
    if (slot == slots.end()) return false;
    item = slot->AttachedItem.get();
    slot->AttachedItem = nullptr;
    return true;
}

void LessonAnimal::InitializeHint() {
    _hintInitialized = true;
    _strengthId = engine::Material::PropertyToID("_Strength");
    _contrastId = engine::Material::PropertyToID("_Contrast");
    auto highlight = highlightMaterial.empty() ? nullptr : engine::Material::Load(highlightMaterial.path);
    for (auto* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
        const auto& shared = renderer->sharedMaterial();
        // The hint shows the animal's own texture through the highlight material, so a renderer
        // without a material or texture has nothing to carry over and is left out.
        if (!shared || shared->mainTexture().empty()) continue;
        // Copied before the swap: afterwards the renderer holds the highlight material and the old
        // texture can no longer be read from it.
        const std::string texture = shared->mainTexture();
        if (highlight) renderer->SetMaterial(*highlight);
        renderer->material()->SetMainTexture(texture);
        _hintRenderers.emplace_back(renderer);
    }
}

// The values are stored as well as applied because each tween reads its own value back and passes
// the other one through. Before InitializeHint the renderer list is empty and only the stored
// values change.
void LessonAnimal::SetHint(float strength, float contrast) {
    _hintStrength = strength;
    _hintContrast = contrast;
    for (const auto& renderer : _hintRenderers) {
        if (!renderer) continue;
        renderer->material()->SetFloat(_strengthId, strength);
        renderer->material()->SetFloat(_contrastId, contrast);
    }
}

void LessonAnimal::StartHint() {
    if (!_hintInitialized) InitializeHint();
    if (!_hintSequence) {
        auto strength = tween::To([this] { return _hintStrength; }, [this](float v) { SetHint(v, _hintContrast); }, 0.3f, 1.0f)
                            .SetEase(tween::Ease::InOutSine);
        auto contrast = tween::To([this] { return _hintContrast; }, [this](float v) { SetHint(_hintStrength, v); }, 1.25f, 1.0f)
                            .SetEase(tween::Ease::InOutSine);
        // After 0.1 s, strength goes from 0 to 0.3 and contrast from 1 to 1.25 side by side within
        // one second; the yoyo loop then runs back and forth without end.
        _hintSequence = tween::NewSequence()
                            .AppendInterval(0.1f)
                            .Append(strength)
                            .Join(contrast)
                            .SetLoops(-1, tween::LoopType::Yoyo)
                            .SetAutoKill(false)
                            .SetTarget(this);
        return;
    }
    // A hint that is already running is left alone, so repeated calls don't make it jump back to
    // its start.
    if (!_hintSequence->IsPlaying()) _hintSequence->Restart(true);
}

void LessonAnimal::StopHint() {
    // Paused before the reset, or the next tween step would overwrite the resting values. The
    // sequence is kept for the next StartHint.
    if (_hintSequence) _hintSequence->Pause();
    SetHint(0.0f, 1.0f);
}

void LessonAnimal::ToggleBasicHint(bool on) {
    if (!animator) return;
    if (on) {
        // Stored only once, so a second "on" call does not record the hint itself as the state to
        // return to.
        if (!_backupState) _backupState = animator->GetCurrentAnimatorStateInfo(0).fullPathHash;
        // The variant keeps _isSit at its current value. That matters because the way back plays
        // the state by hash, bypassing PlayAnimation, and so does not update the flag.
        PlayAnimation(_isSit ? "BasicHintSit" : "BasicHint");
    } else if (_backupState) {
        animator->Play(*_backupState, 0, 0.0f);
        _backupState.reset();
    }
}

void LessonAnimal::ShowInteractHint() {
    if (_isSit) {
        PlayAnimation("InteractHintSit");
        return;
    }
    PlayAnimation("InteractHint");
    Utils::InteractTweener::Jump(transform(), 0.0f, 0.3f);
}

void LessonAnimal::Update() {
    if (!_initialized) return;
    // The countdown starts at 0, so the first update after Initialize rolls at once. It is then
    // set to 1 without carrying the overshoot: with frames of 0.3 s, a roll comes every fourth
    // frame, 1.2 s apart.
    _rollCountdown -= engine::Time::deltaTime();
    if (_rollCountdown > 0.0f) return;
    _rollCountdown = 1.0f;
    if (animator) animator->SetFloat("RandomSeed", engine::Random::Range(0.0f, 1.0f));
}

void LessonAnimal::OnDestroy() {
    // The tween callbacks capture this, so the sequence must not outlive the animal.
    if (_hintSequence) _hintSequence->Kill();
    _hintSequence.reset();
}

}  // namespace TB::QL::Lesson
