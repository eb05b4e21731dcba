/*
 * Keeps one emitter's playback state: a main voice that can be sought and paused, plus a list of
 * one-shot voices played over it. The methods here change that state, record events and put the
 * source on or off the mixer's list; the playheads move when the mixer mixes a block. Paths that
 * start sound reach the mixer through Instance, which makes it if needed, while paths that end
 * sound use Current and do nothing to a mixer that does not exist.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace engine {

// The mixer lists sources by raw pointer, so this one must be off the list before its memory goes.
AudioSource::~AudioSource() {
    if (auto* mixer = AudioMixer::Current()) mixer->Release(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _main.clip) return;
    if (_main.playing) {
        // Recorded before the clip is replaced, because the event names the old one.
        if (auto* mixer = AudioMixer::Current()) mixer->Record(AudioEvent::Kind::Stopped, *this, _main.clip->name(), false, mixer->time());
        _main.playing = false;
        // One-shots outlive a change of clip, so the source leaves the mixer only when none of
        // them is sounding.
        if (auto* mixer = AudioMixer::Current(); mixer && !isPlaying()) mixer->Release(this);
    }
    _main.clip = std::move(clip);
    _main.position = 0.0;
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) { _pitch = std::clamp(pitch, 0.0f, MaxPitch); }

float AudioSource::time() const {
    if (!_main.clip || _main.clip->frequency() <= 0) return 0.0f;
    return static_cast<float>(_main.position / _main.clip->frequency());
}

void AudioSource::SetTime(float seconds) {
    if (!_main.clip) return;
    const double frames = static_cast<double>(seconds) * _main.clip->frequency();
    // The end itself is a legal position: seeking to 3 s in a 2 s clip at 44100 Hz gives 132300,
    // clamped to 88200, and the next unpaused Play rewinds from there.
    _main.position = std::clamp(frames, 0.0, static_cast<double>(_main.clip->samples()));
}

int AudioSource::timeSamples() const { return static_cast<int>(_main.position); }

bool AudioSource::isPlaying() const { return !_paused && (_main.playing || !_oneShots.empty()); }

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(std::string("AudioSource: cannot ") + what + " on the disabled audio source '" +
                      (gameObject() ? gameObject()->name() : name()) + "'");
    return false;
}

void AudioSource::Engage() { AudioMixer::Instance().Engage(this); }

void AudioSource::Play() {
    if (!CanPlay("play") || !_main.clip) return;
    auto& mixer = AudioMixer::Instance();
    // Leaving a pause keeps the playhead. Otherwise a clip that is already playing or stands at
    // its end restarts, and a stopped one starts wherever SetTime left it.
    if (_paused) {
        _paused = false;
    } else if (_main.playing || _main.position >= _main.clip->samples()) {
        _main.position = 0.0;
    }
    _main.playing = true;
    mixer.Record(AudioEvent::Kind::Started, *this, _main.clip->name(), false, mixer.time());
    Engage();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!CanPlay("play a one-shot") || !clip) return;
    auto& mixer = AudioMixer::Instance();
    // The name is read here because the clip is moved into the voice on the next line.
    mixer.Record(AudioEvent::Kind::Started, *this, clip->name(), true, mixer.time());
    _oneShots.push_back({std::move(clip), 0.0, std::max(volumeScale, 0.0f), true});
    // While paused the voice just waits in the list; UnPause, or Play with a clip set, engages the
    // source later.
    if (!_paused) Engage();
}

void AudioSource::Stop() {
    // Remembered before the reset, since the events below are recorded once the source already
    // counts as stopped.
    const bool mainSounding = _main.playing;
    _main.playing = false;
    _main.position = 0.0;
    _paused = false;
    auto oneShots = std::move(_oneShots);
    _oneShots.clear();
    auto* mixer = AudioMixer::Current();
    if (!mixer) return;
    if (mainSounding) mixer->Record(AudioEvent::Kind::Stopped, *this, _main.clip->name(), false, mixer->time());
    for (const auto& voice : oneShots) mixer->Record(AudioEvent::Kind::Stopped, *this, voice.clip->name(), true, mixer->time());
    mixer->Release(this);
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    _paused = true;
    if (auto* mixer = AudioMixer::Current()) {
        // One event stands for every paused voice; its clip name is empty when only one-shots were
        // playing without a main clip.
        mixer->Record(AudioEvent::Kind::Paused, *this, _main.clip ? _main.clip->name() : std::string(), false,
                      mixer->time());
        mixer->Release(this);
    }
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    // Nothing may be left to resume, for instance when SetClip dropped the paused main voice; then
    // only the flag is cleared.
    if (!_main.playing && _oneShots.empty()) return;
    auto& mixer = AudioMixer::Instance();
    mixer.Record(AudioEvent::Kind::Resumed, *this, _main.clip ? _main.clip->name() : std::string(), false, mixer.time());
    Engage();
}

AudioSourceSettings AudioSource::settings() const {
    return {_main.clip, _volume, _pitch, _loop, _mute, _playOnAwake};
}

void AudioSource::ApplySettings(const AudioSourceSettings& settings) {
    // Going through the setters stops a different clip that is playing and clamps volume and
    // pitch. Nothing starts here, as playOnAwake is read only in Awake.
    SetClip(settings.clip);
    SetVolume(settings.volume);
    SetPitch(settings.pitch);
    _loop = settings.loop;
    _mute = settings.mute;
    _playOnAwake = settings.playOnAwake;
}

void AudioSource::Awake() {
    if (_playOnAwake && _main.clip) Play();
}

void AudioSource::OnDisable() {
    // isPlaying would miss a paused source, whose voices and flag must be cleared as well.
    if (_main.playing || !_oneShots.empty() || _paused) Stop();
}

void AudioSource::OnDestroy() {
    if (auto* mixer = AudioMixer::Current()) mixer->Release(this);
}

}  // namespace engine
