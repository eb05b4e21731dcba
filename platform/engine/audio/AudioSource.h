#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// What an audio source template carries, so a pool can make copies of it (a template has no
// clip of its own as often as not).
struct AudioSourceSettings {
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
};

// Plays a clip into the mixer (AudioMixer). Playback advances in the frame's audio phase, at
// the mixer's rate, in unscaled time: `isPlaying` turns false in the audio phase of the frame
// in which the clip ran out, and `time` is the playhead of that moment. A source that is
// disabled, or on an inactive object, does not play (a warning says so); disabling it stops
// it. Main thread only.
class AudioSource : public Behaviour {
public:
    static constexpr float MaxPitch = 3.0f;

    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return _main.clip; }
    // Stops what plays from the previous clip.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return _volume; }
    void SetVolume(float volume);  // clamped to 0..1
    float pitch() const { return _pitch; }
    // Playback speed (2 plays an octave higher in half the time), clamped to 0..MaxPitch.
    void SetPitch(float pitch);
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // A muted source goes on playing, silently.
    bool mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    // The playhead of the clip in seconds; setting it seeks (clamped to the clip).
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;

    // True while the clip (or a one-shot) plays; false while paused.
    bool isPlaying() const;
    bool isPaused() const { return _paused; }

    // Plays the clip from the playhead (the start, unless paused or sought since it stopped).
    void Play();
    // Plays another clip over whatever plays, at volume × volumeScale, to its end; Stop ends it.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // Ends the clip and every one-shot; the playhead goes back to the start.
    void Stop();
    void Pause();
    void UnPause();

    AudioSourceSettings settings() const;
    void ApplySettings(const AudioSourceSettings& settings);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioMixer;

    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0.0;  // in frames of the clip
        float volumeScale = 1.0f;
        bool playing = false;
    };

    bool CanPlay(const char* what) const;
    void Engage();

    Voice _main;
    std::vector<Voice> _oneShots;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = false;
    bool _paused = false;
    bool _inMixer = false;  // listed among the mixer's sources
};

}  // namespace engine
