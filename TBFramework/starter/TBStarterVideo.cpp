/*
 * Prepares and plays the intro clip, then reports through OnComplete or OnInterrupted. Initialize
 * picks the file, hooks the player's events and starts preparing; Play waits in a routine until
 * the clip is ready. The end and the interruption share the _finished latch: whichever sets it
 * first wins, so the two events never both fire. An error before Play is only recorded in _failed,
 * and Play then starts the fallback.
 */
#include "TBFramework/starter/TBStarterVideo.h"

#include <algorithm>

#include "TBFramework/TBBase/Language/TBBaseLanguageChecker.h"
#include "TBFramework/starter/TBStarterLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/text/Format.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace TB::Starter2::Core {

void TBStarterVideo::Initialize() {
    if (videoCamera && engine::Screen::height() > engine::Screen::width()) {
        // Portrait: a centred band of the clip's shape rather than a stretched picture.
        engine::Rect rect = videoCamera->rect();
        // A 1080 x 2160 screen gives 0.5 * 1.45 = 0.725 of the height, and y becomes 0.1375,
        // leaving equal bands above and below.
        const float a = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) * 1.45f;
        rect.height = a;
        rect.y = (1.0f - a) * 0.5f;
        videoCamera->SetRect(rect);
    }
    const auto language = Base::TBBaseLanguageChecker::GetLanguage();
    const bool chinese =
        language == Base::TBBaseLanguage::ChineseSimplified || language == Base::TBBaseLanguage::ChineseTraditional;
    const std::string& clip = chinese ? VideoClipChinese : VideoClipEnglish;
    _clipPath = engine::Resources::FindFile(clip, {".mp4"}).string();
    if (!videoPlayer) return;
    videoPlayer->SetAudioOutputMode(engine::video::VideoAudioOutputMode::AudioSource);
    videoPlayer->SetTargetAudioSource(0, videoPlayer->gameObject()->GetComponent<engine::AudioSource>());
    videoPlayer->EnableAudioTrack(0, true);
    // The handlers are added before SetUrl and Prepare, so an early error or completion is not
    // missed.
    videoPlayer->loopPointReached.Add(engine::Bind(this, &TBStarterVideo::HandleOnEndReached));
    videoPlayer->errorReceived.Add(engine::Bind(this, &TBStarterVideo::HandleOnError));
    videoPlayer->frameDropped.Add(engine::Bind(this, &TBStarterVideo::HandleOnFrameDropped));
    videoPlayer->prepareCompleted.Add(engine::Bind(this, &TBStarterVideo::HandleOnPrepared));
    // A clip the content lacks fails as the player's error, in the frame loop like any other.
    videoPlayer->SetUrl(_clipPath.empty() ? "Resources/" + clip + ".mp4" : _clipPath);
    videoPlayer->Prepare();
}

void TBStarterVideo::HandleOnPrepared() {
    if (videoImage && videoPlayer) videoImage->SetTexture(videoPlayer->textureName());
}

void TBStarterVideo::Play() {
    // Tells HandleOnError that the intro is due, so an error from here on starts the fallback
    // itself.
    _playRequested = true;
    // An error while the clip was still preparing falls back now, when the intro is due.
    if (_failed || !videoPlayer) {
        StartCoroutine(InterruptRoutine());
        return;
    }
    StartCoroutine(PlayRoutine());
}

engine::Routine TBStarterVideo::PlayRoutine() {
    while (videoPlayer && !videoPlayer->isPrepared()) {
        // Leaves without raising anything, because HandleOnError has already started the fallback
        // by then.
        if (_failed) co_return;
        co_await engine::NextFrame();
    }
    co_await engine::WaitForEndOfFrame();
    // Checked again after the wait, during which an error or an interruption may have come.
    if (_failed || _finished || !videoPlayer) co_return;
    // Opens the span in which the app's pause may interrupt; the end, an error or an interruption
    // closes it.
    _canBeInterrupted = true;
    if (videoImage) {
        FitVideo();
        videoImage->gameObject()->SetActive(true);
    }
    videoPlayer->Play();
}

void TBStarterVideo::FitVideo() {
    // Whole and undistorted on any screen: as large as fits, centred, the background in the bands.
    auto* rect = videoImage->rectTransform();
    const auto* area = engine::RectTransform::Cast(rect->parent());
    const float width = static_cast<float>(videoPlayer->width()), height = static_cast<float>(videoPlayer->height());
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // sizes; the picture then keeps the layout it has.
    if (!area || !(width > 0.0f) || !(height > 0.0f)) return;
    const engine::Vector2 room = area->rect().size();
    if (!(room.x > 0.0f) || !(room.y > 0.0f)) return;
    // The smaller ratio wins: a 1920 x 1080 clip in a 1000 x 2000 area compares 0.52 with 1.85 and
    // becomes 1000 x 562.5.
    const float scale = std::min(room.x / width, room.y / height);
    // With both anchors on one point, the size delta below is the picture's full size, not an
    // offset from its parent's.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta({width * scale, height * scale});
}

void TBStarterVideo::Skip() {
    if (!CanSkip || !videoPlayer || !videoPlayer->isPlaying()) return;
    const double time = videoPlayer->time();
    // Skipping only moves forward: at 3 s it jumps to 7 s, while from 7 s on it is ignored, as it
    // would rewind. The clip then plays on to its normal end.
    if (!(time > 0.0 && time < VideoSkipTargetTime)) return;
    TBStarterLog::Log("Skipping video.");
    videoPlayer->Pause();
    videoPlayer->SetTime(VideoSkipTargetTime);
    videoPlayer->Play();
}

void TBStarterVideo::HandleOnEndReached() {
    // Ignores a repeated end, and one that arrives after an interruption has claimed the ending.
    if (_finished) return;
    _finished = true;
    _canBeInterrupted = false;
    TBStarterLog::Log(engine::Format("Completed video playback with {0} frame drops.", _frameDropCount));
    StartCoroutine(CompleteRoutine());
}

engine::Routine TBStarterVideo::CompleteRoutine() {
    // Moves the player's shutdown out of its own end callback and into the next frame.
    co_await engine::NextFrame();
    DisableVideo();
    OnComplete.Invoke();
}

void TBStarterVideo::HandleOnError(std::string message) {
    TBStarterLog::LogError("VideoPlayer has reported an error: " + message);
    _canBeInterrupted = false;
    // From here on, further errors from the player no longer reach this handler.
    if (videoPlayer) videoPlayer->errorReceived.Remove(engine::Bind(this, &TBStarterVideo::HandleOnError));
    if (_failed || _finished) return;
    _failed = true;
    // Before the intro is due the fallback waits for Play.
    if (_playRequested) StartCoroutine(InterruptRoutine());
}

void TBStarterVideo::Interrupt() {
    if (_finished) return;
    _canBeInterrupted = false;
    StartCoroutine(InterruptRoutine());
}

engine::Routine TBStarterVideo::InterruptRoutine() {
    // Play, HandleOnError and Interrupt can each start this routine; the first to get here sets
    // the latch and the others leave.
    if (_finished) co_return;
    _finished = true;
    TBStarterLog::Log("Falling back to static logo.");
    // Stopped ahead of the wait, so the clip does not run on during the extra frame.
    if (videoPlayer) videoPlayer->Stop();
    co_await engine::NextFrame();
    DisableVideo();
    OnInterrupted.Invoke();
}

void TBStarterVideo::HandleOnFrameDropped() {
    ++_frameDropCount;
    TBStarterLog::LogError("Frame drop occurred in video.");
}

// The intro's player also calls this when the logo replaces the video and Initialize has not run,
// so it must not rely on anything set up there.
void TBStarterVideo::DisableVideo() {
    if (videoCamera) videoCamera->SetEnabled(false);
    if (videoPlayer) {
        videoPlayer->Stop();
        videoPlayer->SetEnabled(false);
    }
    if (videoImage) videoImage->gameObject()->SetActive(false);
}

}  // namespace TB::Starter2::Core
