/*
 * Runs playback as a handover between two threads that share one mutex-guarded Shared block:
 * Decode fills it with pictures and sound on a worker thread, and Update drains it on the main
 * thread. Update advances the media time, uploads the picture due, feeds sound to the clip, then
 * settles stalls and the end of the video, in that order. Seeks travel the other way, as a pending
 * request with a generation number that lets the worker discard what it decoded for the old
 * position. Events, texture and clip are touched by the main thread alone, and StopDecoder must
 * join the worker before the block is let go.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace engine::video {
namespace {

// How long a frame waits for a picture the decoder has not made yet before it counts it dropped.
constexpr auto DecoderWait = std::chrono::seconds(5);
// How long a frame of the stepped clock waits for the decoder to open its source.
constexpr auto OpenWait = std::chrono::seconds(30);
// The sound is asked for this far ahead of the media time; less than `SoundDueLead` ahead stalls
// playback on the real-time clock, as a missing picture does.
constexpr double SoundLead = 0.5;
constexpr double SoundDueLead = 0.1;
// Sound played longer ago than this leaves the clip.
constexpr double SoundKept = 2.0;

// Without a current runtime this answers false, so such callers follow the real-time path and do
// not block.
bool SteppedClock() {
    const Runtime* runtime = Runtime::Current();
    return runtime && !runtime->options().realTimeClock;
}

// A fresh number for each preparation keeps a new texture from sharing a name with an earlier one.
// The counter has no lock, so call this from the main thread only.
std::string NextTextureName() {
    static int serial = 0;
    return "VideoPlayer/" + std::to_string(++serial);
}

}  // namespace

// A std::thread destroyed while still joinable ends the program, so the worker is joined here even
// if OnDestroy never ran.
VideoPlayer::~VideoPlayer() { StopDecoder(); }

void VideoPlayer::OnDestroy() {
    StopDecoder();
    if (!_textureName.empty()) TextureCache::Remove(_textureName);
}

// Setting the same address again leaves playback undisturbed.
void VideoPlayer::SetUrl(std::string url) {
    if (url == _url) return;
    Stop();
    _url = std::move(url);
}

void VideoPlayer::EnableAudioTrack(uint16_t track, bool enabled) {
    if (track == 0) _trackEnabled = enabled;
}

// The source is not owned. One set after preparing gets the current clip at once; one set earlier
// gets it in FinishPreparing.
void VideoPlayer::SetTargetAudioSource(uint16_t track, AudioSource* source) {
    if (track != 0) return;
    _audioSource = source;
    if (_audioSource && _clip && _trackEnabled) _audioSource->SetClip(_clip);
}

void VideoPlayer::Prepare() {
    if (_preparing || _prepared) return;
    StopDecoder();
    // A new block for each run means no stop flag, error or queued picture carries over. The
    // worker gets copies of everything it needs and never touches the player itself.
    _shared = std::make_shared<Shared>();
    _preparing = true;
    _thread = std::thread(&VideoPlayer::Decode, _shared, _url, _networkTimeout);
}

void VideoPlayer::StopDecoder() {
    if (!_shared) return;
    {
        std::lock_guard lock(_shared->mutex);
        // The flag is set under the mutex so the worker cannot test its wait condition, miss the
        // notification and then sleep on, which would hang the join below.
        _shared->stop = true;
    }
    _shared->changed.notify_all();
    if (_thread.joinable()) _thread.join();
    _shared.reset();
}

void VideoPlayer::Decode(std::shared_ptr<Shared> shared, std::string url, double timeout) {
    VideoDecoder::Options options;
    // The decoder polls this during blocking calls, when the mutex is not held; that is why `stop`
    // is atomic.
    options.interrupted = [shared] { return shared->stop.load(); };
    options.networkTimeoutSeconds = timeout;
    std::string error;
    auto decoder = VideoDecoder::Open(url, error, options);
    // Locked only once the source has opened, so a slow network never makes the main thread wait
    // for the mutex.
    std::unique_lock lock(shared->mutex);
    if (!decoder) {
        shared->error = error;
        shared->changed.notify_all();
        return;
    }
    shared->info = decoder->info();
    shared->audioEnded = decoder->audioEnded();
    shared->opened = true;
    shared->changed.notify_all();
    // The sound comes with the pictures' packets; when the player needs sound the pictures'
    // queue has no room for, packets are read on for it alone.
    const auto soundBehind = [&] { return !shared->audioEnded && shared->audioReach < shared->audioWanted; };
    for (;;) {
        // After the last picture the worker sleeps here instead of leaving, so a later seek, such
        // as the one for looping, reuses the open decoder.
        shared->changed.wait(lock, [&] {
            return shared->stop || shared->seekPending || (!shared->ended && shared->frames.size() < QueueCapacity) ||
                   soundBehind();
        });
        if (shared->stop) return;
        if (shared->seekPending) {
            const double target = shared->seekTarget;
            // Cleared before unlocking: a second seek arriving during decoder->Seek sets it again,
            // and the `continue` below brings the loop back to serve it.
            shared->seekPending = false;
            lock.unlock();
            const bool sought = decoder->Seek(target, error);
            lock.lock();
            if (!sought) {
                shared->error = error;
                shared->changed.notify_all();
                return;
            }
            continue;
        }
        const uint64_t generation = shared->seekGeneration;
        // With the queue full or the pictures at their end, only missing sound can have woken the
        // loop.
        const bool forSound = shared->ended || shared->frames.size() >= QueueCapacity;
        lock.unlock();
        VideoFrame frame;
        bool made = false;
        bool read = true;
        if (forSound) {
            read = decoder->ReadAhead(error);
        } else {
            made = decoder->NextFrame(frame, error);
        }
        std::vector<float> sound;
        // Taken after either kind of read, since NextFrame also decodes the sound packets it
        // passes on its way to a picture.
        decoder->TakeAudio(sound);
        lock.lock();
        if (shared->stop) return;
        // A seek asked for meanwhile makes this picture and sound stale.
        if (shared->seekPending || generation != shared->seekGeneration) continue;
        // Appended, as the main thread may not have collected the previous batch; `audioReach`
        // marks the end of the whole buffer.
        shared->audio.insert(shared->audio.end(), sound.begin(), sound.end());
        shared->audioReach = decoder->audioReach();
        shared->audioEnded = decoder->audioEnded();
        shared->audioError = decoder->audioError();
        if (forSound) {
            if (!read) {
                shared->error = error;
                shared->changed.notify_all();
                return;
            }
        } else if (made) {
            shared->frames.push_back(std::move(frame));
        } else if (error.empty()) {
            shared->ended = true;
        } else {
            shared->error = error;
            shared->changed.notify_all();
            return;
        }
        shared->changed.notify_all();
    }
}

void VideoPlayer::Update() {
    if (!_shared) return;
    std::string error;
    bool ready = false;
    {
        std::unique_lock lock(_shared->mutex);
        const auto settled = [&] { return !_shared->error.empty() || (_shared->opened && (!_shared->frames.empty() || _shared->ended)); };
        // On the stepped clock preparing ends in the frame after Prepare, however long the
        // decoder took to open: a run starts its video at the same frame every time.
        if (_preparing && SteppedClock()) _shared->changed.wait_for(lock, OpenWait, settled);
        error = _shared->error;
        // Opening alone is not enough: the first picture must be queued, or the stream over, so
        // that FinishPreparing has something to show at once.
        ready = _shared->opened && (!_shared->frames.empty() || _shared->ended);
    }
    // Handled after the lock is released, because Fail joins the worker, which may need the mutex
    // to finish.
    if (!error.empty()) {
        Fail(error);
        return;
    }
    if (_preparing) {
        if (!ready) return;
        FinishPreparing();
        return;
    }
    if (!_prepared) return;
    // On the stepped clock a frame waits for its picture, so every run shows the same ones; on
    // the real-time clock it never blocks: a late picture stalls playback instead.
    const bool stepped = SteppedClock();
    if (_playing && !_stalled) _time += Time::unscaledDeltaTime();
    // `_needFrame` lets a paused player still show the picture it was moved to by a seek.
    if (_playing || _needFrame) PullDueFrame(stepped);
    const bool soundDue = FeedAudio(stepped && _playing);
    if (_playing && !stepped) UpdateStall(soundDue);
    if (!_playing || _endReported) return;
    bool decoderDone = false;
    {
        std::lock_guard lock(_shared->mutex);
        decoderDone = _shared->ended && _shared->frames.empty();
    }
    const bool pastLength = _info.length > 0.0 && _time >= _info.length;
    // The last picture keeps its full display time: at 25 frames per second with frame 99 shown,
    // the end comes at 100 / 25 = 4.0 seconds. This also ends videos whose length is unknown.
    const bool pastLastPicture = decoderDone && _time * _info.frameRate >= static_cast<double>(_shownFrame + 1);
    if (!pastLength && !pastLastPicture) return;
    if (_looping) {
        // `_playing` stays true, so playback carries on from the start without another Play.
        SetTime(0.0);
    } else {
        _endReported = true;
        _playing = false;
        _time = std::max(_time, static_cast<double>(_shownFrame + 1) / _info.frameRate);
        if (_info.length > 0.0) _time = std::min(_time, _info.length);
        if (_audioSource && _clip) _audioSource->Stop();
    }
    loopPointReached.Invoke();
}

void VideoPlayer::FinishPreparing() {
    {
        std::lock_guard lock(_shared->mutex);
        _info = _shared->info;
    }
    if (!_textureName.empty()) TextureCache::Remove(_textureName);
    _texture = std::make_shared<Texture2D>(_info.width, _info.height);
    _textureName = NextTextureName();
    _texture->SetName(_textureName);
    TextureCache::Register(_textureName, _texture);
    _clip.reset();
    if (_info.hasAudio) {
        // "clips/intro.mp4" gives "intro.mp4". Without a slash, npos + 1 wraps to 0 and the whole
        // address is the name.
        const std::string name = _url.substr(_url.find_last_of('/') + 1);
        _clip = AudioClip::CreateStream(name, VideoDecoder::AudioChannels, VideoDecoder::AudioRate);
    }
    if (HasAudioOut()) _audioSource->SetClip(_clip);
    _preparing = false;
    _prepared = true;
    _time = 0.0;
    FeedAudio(false);
    _shownFrame = -1;
    _needFrame = true;
    PullDueFrame(true);
    prepareCompleted.Invoke();
    // Tested after the event, so a handler that calls Pause cancels the waiting start.
    if (_playWhenPrepared) {
        _playWhenPrepared = false;
        Play();
    }
}

bool VideoPlayer::FeedAudio(bool wait) {
    if (!_shared || !_clip || !_clip->isGrowing()) return true;
    double wanted = _time + SoundLead;
    double due = _time + SoundDueLead;
    // No sound comes from beyond the end, so the goals stop there: at 9.8 of 10 seconds, `wanted`
    // is 10.0 and not 10.3.
    if (_info.length > 0.0) {
        wanted = std::min(wanted, _info.length);
        due = std::min(due, _info.length);
    }
    std::vector<float> sound;
    std::string soundError;
    bool ended = false;
    bool there = false;
    {
        std::unique_lock lock(_shared->mutex);
        const auto covered = [&] { return _shared->audioEnded || _shared->audioReach >= wanted || !_shared->error.empty(); };
        if (_shared->audioWanted != wanted) {
            _shared->audioWanted = wanted;
            _shared->changed.notify_all();
        }
        if (wait && !covered()) _shared->changed.wait_for(lock, DecoderWait, covered);
        // Swapping keeps the lock short; the copy into the clip happens after it is released.
        sound.swap(_shared->audio);
        ended = _shared->audioEnded;
        soundError = _shared->audioError;
        there = ended || _shared->audioReach >= due;
    }
    if (!soundError.empty()) {
        // The pictures play on without their sound.
        Debug::LogWarning("VideoPlayer: the sound of '" + _url + "' cannot be decoded, the video plays without it: " + soundError);
        if (_audioSource && _audioSource->clip() == _clip) _audioSource->Stop();
        // With no clip the next call returns true straight away, so the lost sound neither stalls
        // playback nor repeats the warning.
        _clip.reset();
        return true;
    }
    _clip->Append(sound.data(), sound.size());
    if (ended) _clip->EndStream();
    // At 10 seconds `played` is (10 - 2) * 48000 = 384000. Trimming waits until more than a second
    // can go, so the clip is not cut on every frame.
    const int played = static_cast<int>((_time - SoundKept) * VideoDecoder::AudioRate);
    if (played > _clip->firstSample() + VideoDecoder::AudioRate) _clip->DropBefore(played);
    return there;
}

bool VideoPlayer::HasAudioOut() const {
    return _audioSource && _clip && _trackEnabled && _audioMode == VideoAudioOutputMode::AudioSource;
}

void VideoPlayer::UpdateStall(bool soundDue) {
    // The same target as in PullDueFrame; both must agree, or playback would stall for a picture
    // that is not due.
    int64_t target = static_cast<int64_t>(std::floor(_time * _info.frameRate + 1e-6));
    if (_info.frameCount > 0) target = std::min<int64_t>(target, _info.frameCount - 1);
    bool starving = false;
    {
        std::lock_guard lock(_shared->mutex);
        starving = _shared->frames.empty() && !_shared->ended && _shared->error.empty() && _shownFrame < target;
    }
    starving = starving || !soundDue;
    // Only a change goes further, so each event fires once per stall. Resuming sets the sound back
    // to the media time.
    if (starving == _stalled) return;
    _stalled = starving;
    if (_audioSource && _clip) {
        if (_stalled) _audioSource->Pause();
        else ApplyAudioTime();
    }
    (_stalled ? stalled : unstalled).Invoke();
}

// Takes every queued picture that is due and uploads just the newest: with target 30 and 28, 29
// and 30 queued, only 30 is shown.
bool VideoPlayer::PullDueFrame(bool wait) {
    // The small addend absorbs rounding in the summed time: 2.9999999 counts as frame 3, not 2.
    int64_t target = static_cast<int64_t>(std::floor(_time * _info.frameRate + 1e-6));
    if (_info.frameCount > 0) target = std::min<int64_t>(target, _info.frameCount - 1);
    VideoFrame taken;
    bool have = false;
    {
        std::unique_lock lock(_shared->mutex);
        for (;;) {
            auto& frames = _shared->frames;
            if (!frames.empty() && frames.front().index <= target) {
                taken = std::move(frames.front());
                frames.pop_front();
                have = true;
                _shared->changed.notify_all();
                continue;
            }
            if (!frames.empty() || _shared->ended || !_shared->error.empty()) break;
            // After a seek the shown frame belongs to the old position, so it counts as -1;
            // otherwise going back from 100 to 10 would seem already reached.
            const int64_t reached = have ? taken.index : (_needFrame ? -1 : _shownFrame);
            if (reached >= target || !wait) break;
            const bool woke = _shared->changed.wait_for(lock, DecoderWait, [&] {
                return !_shared->frames.empty() || _shared->ended || !_shared->error.empty();
            });
            if (!woke) {
                // Unlocked for the event, as a handler that seeks locks this same mutex, which one
                // thread cannot take twice.
                lock.unlock();
                ++_dropped;
                frameDropped.Invoke();
                lock.lock();
                break;
            }
        }
    }
    if (!have) return false;
    _texture->SetPixelBlock(0, 0, _info.width, _info.height, taken.rgba);
    _shownFrame = taken.index;
    _needFrame = false;
    frameReady.Invoke(_shownFrame);
    return true;
}

void VideoPlayer::Play() {
    if (!_prepared) {
        _playWhenPrepared = true;
        Prepare();
        return;
    }
    if (_playing) return;
    if (_endReported) SetTime(0.0);
    _playing = true;
    ApplyAudioTime();
    started.Invoke();
}

void VideoPlayer::Pause() {
    _playWhenPrepared = false;
    if (!_playing) return;
    _playing = false;
    if (_audioSource && _clip && _audioSource->isPlaying()) _audioSource->Pause();
}

// The texture and `_info` stay, so the last picture and its size remain available.
void VideoPlayer::Stop() {
    StopDecoder();
    const bool hadAudio = _audioSource && _clip;
    _preparing = _prepared = _playing = _playWhenPrepared = _endReported = _needFrame = _stalled = false;
    _time = 0.0;
    _shownFrame = -1;
    if (hadAudio) _audioSource->Stop();
}

void VideoPlayer::SetTime(double seconds) {
    // Written as a negation so that NaN becomes 0 as well as negative times.
    if (!(seconds > 0.0)) seconds = 0.0;
    if (_info.length > 0.0) seconds = std::min(seconds, _info.length);
    _time = seconds;
    _endReported = false;
    if (!_prepared) return;
    RequestSeek(seconds);
    _needFrame = true;
    if (_clip) _clip->RestartStream(static_cast<int>(std::llround(seconds * VideoDecoder::AudioRate)));
    if (_audioSource && _clip) _audioSource->SetTime(static_cast<float>(seconds));
}

void VideoPlayer::SetFrame(int64_t frame) {
    if (_info.frameRate <= 0.0) return;
    // At 25 frames per second, frame 75 seeks to 3.0 seconds.
    SetTime(static_cast<double>(std::max<int64_t>(frame, 0)) / _info.frameRate);
}

// Empties everything that belongs to the old position in one locked step. `audioReach` moves too,
// or sound decoded further on would pass for sound already there after a jump back.
void VideoPlayer::RequestSeek(double seconds) {
    {
        std::lock_guard lock(_shared->mutex);
        _shared->frames.clear();
        _shared->ended = false;
        _shared->seekPending = true;
        _shared->seekTarget = seconds;
        ++_shared->seekGeneration;
        _shared->audio.clear();
        _shared->audioReach = seconds;
        _shared->audioWanted = seconds;
        _shared->audioEnded = !_clip;
    }
    _shared->changed.notify_all();
}

void VideoPlayer::ApplyAudioTime() {
    if (!HasAudioOut()) return;
    // The sound due is there before it plays, as the picture is.
    FeedAudio(SteppedClock());
    // Asked again because FeedAudio drops the clip when its sound cannot be decoded.
    if (!HasAudioOut()) return;
    if (_audioSource->clip() != _clip) _audioSource->SetClip(_clip);
    _audioSource->SetTime(static_cast<float>(_time));
    if (_audioSource->isPaused()) {
        _audioSource->UnPause();
    } else {
        _audioSource->Play();
    }
}

// `message` must not refer to the error inside `_shared`, which StopDecoder lets go; Update passes
// its own copy.
void VideoPlayer::Fail(const std::string& message) {
    StopDecoder();
    _preparing = _prepared = _playing = _playWhenPrepared = _stalled = false;
    if (_audioSource && _clip) _audioSource->Stop();
    errorReceived.Invoke(message);
}

}  // namespace engine::video
