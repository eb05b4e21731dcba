/*
 * Wraps the engine's video player so that its callbacks come out as one stream of MediaPlayerEvent
 * values and its seconds as milliseconds. Awake finds or adds the components and hooks up the
 * callbacks, so it has to run before media can be opened. OpenMedia starts a prepare, and the
 * prepareCompleted handler finishes the job by showing the picture, reporting readiness and
 * starting autoplay. Length, frame rate, size and seeking depend on that prepare having completed.
 */
#include "TBFramework/videoplayer/TBMediaPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace TB::TBVideoPlayer {

// The switch has no default, so a compiler can warn about a missing enumerator; the question mark
// covers values outside the enum.
const char* ToString(MediaPlayerEvent event) {
    switch (event) {
        case MediaPlayerEvent::MetaDataReady: return "MetaDataReady";
        case MediaPlayerEvent::ReadyToPlay: return "ReadyToPlay";
        case MediaPlayerEvent::Started: return "Started";
        case MediaPlayerEvent::FirstFrameReady: return "FirstFrameReady";
        case MediaPlayerEvent::FinishedPlaying: return "FinishedPlaying";
        case MediaPlayerEvent::Closing: return "Closing";
        case MediaPlayerEvent::Error: return "Error";
        case MediaPlayerEvent::Stalled: return "Stalled";
        case MediaPlayerEvent::Unstalled: return "Unstalled";
    }
    return "?";
}

void TBMediaPlayer::Awake() {
    _player = gameObject()->GetComponent<engine::video::VideoPlayer>();
    if (!_player) _player = gameObject()->AddComponent<engine::video::VideoPlayer>();
    _audio = gameObject()->GetComponent<engine::AudioSource>();
    if (!_audio) _audio = gameObject()->AddComponent<engine::AudioSource>();
    _player->SetTargetAudioSource(0, _audio);
    // The picture is set and both events are out before autoplay starts, so listeners hear of
    // readiness ahead of Started.
    _player->prepareCompleted.Add([this] {
        ShowPicture();
        Raise(MediaPlayerEvent::MetaDataReady);
        Raise(MediaPlayerEvent::ReadyToPlay);
        if (_autoPlay) Play();
    });
    _player->started.Add([this] {
        Raise(MediaPlayerEvent::Started);
        Raise(MediaPlayerEvent::FirstFrameReady);
    });
    _player->loopPointReached.Add([this] { Raise(MediaPlayerEvent::FinishedPlaying); });
    // The message is dropped; listeners get -1 as the code.
    _player->errorReceived.Add([this](std::string) { Raise(MediaPlayerEvent::Error, -1); });
    _player->stalled.Add([this] { Raise(MediaPlayerEvent::Stalled); });
    _player->unstalled.Add([this] { Raise(MediaPlayerEvent::Unstalled); });
}

void TBMediaPlayer::OnDestroy() {
    // The name is empty when SetDefaultTexture was not called, and then there is no entry to
    // remove.
    if (!_defaultTextureName.empty()) engine::TextureCache::Remove(_defaultTextureName);
}

void TBMediaPlayer::Raise(MediaPlayerEvent event, int code) { Events.Invoke(this, event, code); }

// True means that loading was started, not that it worked: the outcome arrives as events. False
// means that there is no engine player yet.
bool TBMediaPlayer::OpenMedia(const std::string& path, bool autoPlay) {
    if (!_player) return false;
    _player->Stop();
    _path = path;
    // Set before Prepare, whose completion handler reads it.
    _autoPlay = autoPlay;
    _player->SetUrl(path);
    // Fills the display until ShowPicture puts the player's texture back.
    if (display && !_defaultTextureName.empty()) display->SetTexture(_defaultTextureName);
    _player->Prepare();
    return true;
}

void TBMediaPlayer::Play() {
    if (_player && !_player->isPlaying()) _player->Play();
}

void TBMediaPlayer::Pause() {
    if (_player) _player->Pause();
}

void TBMediaPlayer::Stop() {
    if (_player) _player->Pause();
}

// The path is kept, so StartVideo of the controller can open the same media again.
void TBMediaPlayer::CloseMedia() {
    if (!_player) return;
    _player->Stop();
    Raise(MediaPlayerEvent::Closing);
}

void TBMediaPlayer::Rewind() { SeekMs(0.0); }

// A seek before the prepare has completed is dropped, not remembered. 1500 ms becomes 1.5 s.
void TBMediaPlayer::SeekMs(double milliseconds) {
    if (_player && _player->isPrepared()) _player->SetTime(milliseconds / 1000.0);
}

bool TBMediaPlayer::HasMetaData() const { return _player && _player->isPrepared(); }
double TBMediaPlayer::CurrentTimeMs() const { return _player ? _player->time() * 1000.0 : 0.0; }
// Gives 0 until prepared, which callers use as the sign that the length is not known yet.
double TBMediaPlayer::DurationMs() const { return HasMetaData() ? _player->length() * 1000.0 : 0.0; }
float TBMediaPlayer::FrameRate() const { return HasMetaData() ? static_cast<float>(_player->frameRate()) : 0.0f; }
int TBMediaPlayer::VideoWidth() const { return HasMetaData() ? _player->width() : 0; }
int TBMediaPlayer::VideoHeight() const { return HasMetaData() ? _player->height() : 0; }
// The whole stream is ready once it plays: the decoder reads ahead as it goes.
float TBMediaPlayer::BufferingProgress() const { return HasMetaData() ? 1.0f : 0.0f; }

void TBMediaPlayer::SetMuted(bool muted) {
    if (_audio) _audio->SetMute(muted);
}

bool TBMediaPlayer::IsMuted() const { return _audio && _audio->mute(); }

// The copy lets the picture stay up after the player has moved on to another source.
std::shared_ptr<engine::Texture2D> TBMediaPlayer::ExtractFrame() const {
    if (!HasMetaData() || !_player->texture()) return nullptr;
    return std::make_shared<engine::Texture2D>(*_player->texture());
}

// The name is built once from the instance id, so players do not share an entry and a later
// picture goes under the same name. An unprepared player shows the picture at once; otherwise it
// waits for the next OpenMedia.
void TBMediaPlayer::SetDefaultTexture(std::shared_ptr<engine::Texture2D> texture) {
    if (_defaultTextureName.empty()) _defaultTextureName = "TBMediaPlayer/Default/" + std::to_string(GetInstanceID());
    engine::TextureCache::Register(_defaultTextureName, std::move(texture));
    if (display && !HasMetaData()) display->SetTexture(_defaultTextureName);
}

void TBMediaPlayer::ShowPicture() {
    if (display && _player) display->SetTexture(_player->textureName());
}

}  // namespace TB::TBVideoPlayer
