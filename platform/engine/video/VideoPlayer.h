#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/video/VideoDecoder.h"

namespace engine {
class AudioSource;
class AudioClip;
class Texture2D;
}  // namespace engine

namespace engine::video {

// How the picture fits the target it is drawn into.
enum class VideoAspectRatio { NoScaling = 0, FitVertically = 1, FitHorizontally = 2, FitInside = 3, FitOutside = 4, Stretch = 5 };

// Where the video's sound goes: nowhere, or into an AudioSource (and so the mixer).
enum class VideoAudioOutputMode { None = 0, AudioSource = 1 };

// Plays a video file or URL into a texture (registered in the TextureCache under textureName(),
// so a RawImage shows it) and its sound through an AudioSource. A decoder thread of its own reads
// ahead into a bounded queue of pictures, and decodes the sound as it goes into a clip that grows
// while it plays; like a picture, sound not decoded yet holds the frame or stalls playback; the picture shown is the one due at the media time,
// which advances with the frame's unscaled time while playing. When the decoder has not reached
// it yet the frame waits for it, and on the stepped clock preparing ends in the next frame, so
// runs on the stepped clock show the same pictures at the same frames.
// Events and state are for the main thread.
class VideoPlayer : public Behaviour {
public:
    static constexpr size_t QueueCapacity = 8;

    ~VideoPlayer() override;

    const std::string& url() const { return _url; }
    // Stops what plays; the next Prepare or Play opens the new address.
    void SetUrl(std::string url);

    VideoAspectRatio aspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(VideoAspectRatio ratio) { _aspectRatio = ratio; }
    VideoAudioOutputMode audioOutputMode() const { return _audioMode; }
    void SetAudioOutputMode(VideoAudioOutputMode mode) { _audioMode = mode; }
    uint16_t controlledAudioTrackCount() const { return _trackCount; }
    void SetControlledAudioTrackCount(uint16_t count) { _trackCount = count; }
    void EnableAudioTrack(uint16_t track, bool enabled);
    void SetTargetAudioSource(uint16_t track, AudioSource* source);
    AudioSource* targetAudioSource() const { return _audioSource; }
    bool isLooping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    // Seconds before a network read gives up.
    void SetNetworkTimeout(double seconds) { _networkTimeout = seconds; }

    // Opens the address on the decoder thread; prepareCompleted follows in a later frame, or errorReceived.
    void Prepare();
    bool isPrepared() const { return _prepared; }
    // Plays from the current time (preparing first when needed).
    void Play();
    void Pause();
    // Ends playback and closes the video; time goes back to 0.
    void Stop();
    bool isPlaying() const { return _playing; }
    bool isPaused() const { return _prepared && !_playing; }

    // Media time in seconds; setting it seeks (clamped to the video).
    double time() const { return _time; }
    void SetTime(double seconds);
    // The picture shown (-1 before the first); setting it seeks to that picture.
    int64_t frame() const { return _shownFrame; }
    void SetFrame(int64_t frame);
    uint64_t frameCount() const { return static_cast<uint64_t>(_info.frameCount); }
    double frameRate() const { return _info.frameRate; }
    double length() const { return _info.length; }
    int width() const { return _info.width; }
    int height() const { return _info.height; }
    const VideoInfo& info() const { return _info; }
    // Frames shown late because the decoder was behind (the frame gave up waiting).
    int droppedFrames() const { return _dropped; }
    // On the real-time clock: playing, but the next picture has not been decoded yet (a slow
    // network or decoder). The media time stands still meanwhile; stalled and unstalled say when.
    bool isStalled() const { return _stalled; }

    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    const std::string& textureName() const { return _textureName; }

    Event<> prepareCompleted;
    Event<> started;
    // The end was reached (and, when looping, playback went back to the start).
    Event<> loopPointReached;
    Event<std::string> errorReceived;
    Event<int64_t> frameReady;
    Event<> frameDropped;
    Event<> stalled;
    Event<> unstalled;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<VideoFrame> frames;
        bool opened = false;
        bool ended = false;
        std::atomic<bool> stop{false};
        std::string error;
        VideoInfo info;
        // Sound decoded and not yet in the clip; it ends at `audioReach` (media seconds).
        std::vector<float> audio;
        double audioReach = 0.0;
        bool audioEnded = true;
        std::string audioError;
        // The player asks the decoder for sound up to this time, even with its pictures' queue full.
        double audioWanted = 0.0;
        uint64_t seekGeneration = 0;
        bool seekPending = false;
        double seekTarget = 0.0;
    };

    void StopDecoder();
    static void Decode(std::shared_ptr<Shared> shared, std::string url, double timeout);
    void FinishPreparing();
    // Takes the pictures due at the media time; false when none is due yet.
    bool PullDueFrame(bool wait);
    void Fail(const std::string& message);
    void RequestSeek(double seconds);
    void ApplyAudioTime();
    // Moves the decoded sound into the clip, asking for sound a little ahead of the media time;
    // with `wait`, waits until it is there. False while the sound due is not decoded yet.
    bool FeedAudio(bool wait);
    bool HasAudioOut() const;
    // Real-time clock only: stalls while the picture due is not decoded yet, goes on once it is.
    void UpdateStall(bool soundDue);

    std::string _url;
    VideoAspectRatio _aspectRatio = VideoAspectRatio::FitOutside;
    VideoAudioOutputMode _audioMode = VideoAudioOutputMode::AudioSource;
    uint16_t _trackCount = 1;
    bool _trackEnabled = true;
    AudioSource* _audioSource = nullptr;
    bool _looping = false;
    double _networkTimeout = 10.0;

    std::shared_ptr<Shared> _shared;
    std::thread _thread;
    bool _preparing = false;
    bool _prepared = false;
    bool _playing = false;
    bool _playWhenPrepared = false;
    bool _endReported = false;
    bool _needFrame = false;
    bool _stalled = false;
    double _time = 0.0;
    int64_t _shownFrame = -1;
    int _dropped = 0;
    VideoInfo _info;
    std::shared_ptr<AudioClip> _clip;  // streamed: grows as the sound is decoded
    std::shared_ptr<Texture2D> _texture;
    std::string _textureName;
};

}  // namespace engine::video
