#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class AudioSource;
class Texture2D;
namespace ui {
class RawImage;
}
namespace video {
class VideoPlayer;
}
}  // namespace engine

namespace TB::TBVideoPlayer {

// What the media player reports of the video it opened.
enum class MediaPlayerEvent { MetaDataReady, ReadyToPlay, Started, FirstFrameReady, FinishedPlaying, Closing, Error, Stalled, Unstalled };
const char* ToString(MediaPlayerEvent event);

// The container a source is opened as: detected, or an HLS playlist.
enum class MediaFileFormat { Unknown, HLS };

// The media player of the streamed-video stack, over the engine's video player on the same
// object: opens files and URLs (HLS playlists among them), reports its events, seeks in
// milliseconds, mutes, and shows its picture on its display (a RawImage), or the display's
// default picture while it has none. Main thread only.
class TBMediaPlayer : public engine::Behaviour {
public:
    // The display, set at authoring time.
    engine::ui::RawImage* display = nullptr;

    // (player, event, error code).
    engine::Event<TBMediaPlayer*, MediaPlayerEvent, int> Events;

    void SetForcedFileFormat(MediaFileFormat format) { _format = format; }
    MediaFileFormat ForcedFileFormat() const { return _format; }
    bool OpenMedia(const std::string& path, bool autoPlay);
    void Play();
    void Pause();
    void Stop();
    void CloseMedia();
    void Rewind();
    void SeekMs(double milliseconds);
    const std::string& MediaPath() const { return _path; }
    bool HasMetaData() const;
    double CurrentTimeMs() const;
    double DurationMs() const;
    float FrameRate() const;
    int VideoWidth() const;
    int VideoHeight() const;
    float BufferingProgress() const;
    void SetMuted(bool muted);
    bool IsMuted() const;
    // A copy of the picture shown now; null without one.
    std::shared_ptr<engine::Texture2D> ExtractFrame() const;
    // Shown on the display while the player has no picture.
    void SetDefaultTexture(std::shared_ptr<engine::Texture2D> texture);

    engine::video::VideoPlayer* Player() const { return _player; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Raise(MediaPlayerEvent event, int code = 0);
    void ShowPicture();

    engine::video::VideoPlayer* _player = nullptr;
    engine::AudioSource* _audio = nullptr;
    MediaFileFormat _format = MediaFileFormat::Unknown;
    std::string _path;
    std::string _defaultTextureName;
    bool _autoPlay = false;
};

}  // namespace TB::TBVideoPlayer
