#include "TBFramework/TBBase/SFXPlayer/TBBaseSFXPlayer.h"

#include "TBFramework/TBBase/Facades/TBGameSettingsProxyManager.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"

namespace TB::Base::SFXPlayer {
namespace {

TBBaseSFXPlayer* _instance = nullptr;
const engine::StaticStateReset reset("TB::Base::SFXPlayer::TBBaseSFXPlayer", [] { _instance = nullptr; });

}  // namespace

TBBaseSFXPlayer* TBBaseSFXPlayer::Instance() {
    if (!_instance) {
        auto* go = engine::GameObject::Create(CLASS_NAME);
        go->AddComponent<engine::AudioSource>();
        _instance = go->AddComponent<TBBaseSFXPlayer>();
        _instance->Initialize();
    }
    return _instance;
}

void TBBaseSFXPlayer::Initialize() {
    gameObject()->SetActive(false);
    engine::DontDestroyOnLoad(gameObject());
    _audioSource = GetComponent<engine::AudioSource>();
    _audioSource->SetPlayOnAwake(false);
    auto& settings = TBGameSettingsProxyManager::Instance();
    _canPlaySFX = settings.GetSettingState(TBGameSettingsProxySetting::SFX);
    settings.OnSettingChanged.Add(engine::Bind(this, &TBBaseSFXPlayer::HandleOnSettingChanged));
}

void TBBaseSFXPlayer::OnDestroy() {
    TBGameSettingsProxyManager::Instance().OnSettingChanged.Remove(engine::Bind(this, &TBBaseSFXPlayer::HandleOnSettingChanged));
    if (_instance == this) _instance = nullptr;
}

void TBBaseSFXPlayer::HandleOnSettingChanged(TBGameSettingsProxySetting setting, bool state) {
    if (setting != TBGameSettingsProxySetting::SFX) return;
    if (!state) StopCurrent();
    _canPlaySFX = state;
}

int TBBaseSFXPlayer::PlaySFX(std::shared_ptr<engine::AudioClip> clip, bool ignoreGameSFXState) {
    if (!clip || (!_canPlaySFX && !ignoreGameSFXState)) return EmptySoundID;
    StopCurrent();
    gameObject()->SetActive(true);
    _audioSource->SetClip(std::move(clip));
    _audioSource->Play();
    _currentSoundID = engine::Random::Range(0, 2147483647);
    return _currentSoundID;
}

int TBBaseSFXPlayer::PlayLocalizedSFX(const std::string& folder, const std::string& suffix, bool ignoreGameSFXState) {
    const auto language = TBBaseLanguageManager::Instance().Language();
    const bool english = language == TBBaseLanguage::English || language == TBBaseLanguage::EnglishAU ||
                         language == TBBaseLanguage::EnglishGB;
    const std::string name = english ? "English" : ToString(language);
    return PlaySFX(engine::AudioClip::Load(folder + "/" + name + suffix), ignoreGameSFXState);
}

void TBBaseSFXPlayer::StopSFX(int id) {
    if (_audioSource->isPlaying() && id == _currentSoundID) StopCurrent();
}

void TBBaseSFXPlayer::StopCurrent() {
    _audioSource->Stop();
    Reset();
}

void TBBaseSFXPlayer::Reset() {
    _currentSoundID = EmptySoundID;
    _audioSource->SetClip(nullptr);
    gameObject()->SetActive(false);
}

void TBBaseSFXPlayer::Update() {
    if (_audioSource->isPlaying()) return;
    OnSFXPlaybackComplete.Invoke(_currentSoundID);
    Reset();
}

}  // namespace TB::Base::SFXPlayer
