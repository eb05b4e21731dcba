/*
 * Turns elapsed time into a progress value, progress into a frame position, and shows that
 * position by enabling one child renderer. PlayClip loads a clip's frames and timing into the
 * shared playing state; each Update then advances progress, shows the frame and lets CheckEnd
 * stop, wrap or turn around. _lastPosition ties these together: it names the child to hide at the
 * next change and the frame handed to the main renderer at a stop, so it must change only after
 * the old child has been hidden.
 */
#include "app/activities/SVGAnimator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/activities/SVGFramesClipLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Core {

using engine::vector::VectorRenderer;

void SVGAnimator::AddClip(std::shared_ptr<const SVGFramesClip> clip) {
    if (!clip) return;
    // The clip's own address keeps the path unique while the loader holds it.
    const std::string path = fmt::format("SVGAnimator/{}/{}", static_cast<const void*>(clip.get()), clip->name);
    // The path is built before this line because the move may leave `clip` empty.
    clips.push_back(SVGFramesClipLoader::Register(path, std::move(clip)));
}

void SVGAnimator::Start() {
    // Children kept with the object go dark; a clip started before this keeps its frame.
    for (std::size_t i = 0; i < RenderList.size(); ++i)
        if (RenderList[i] && !(_isPlaying && static_cast<int>(i) == _lastPosition)) RenderList[i]->SetEnabled(false);
    if (playOnStart) Play(true);
}

void SVGAnimator::OnDestroy() {
    _listeners.Clear();
    _isPlaying = false;
}

VectorRenderer* SVGAnimator::Render() {
    // Looked up on first use, and again if the renderer has been destroyed since.
    if (!_render) {
        auto* found = GetComponent<VectorRenderer>();
        _render = engine::Ref<VectorRenderer>(found ? found : gameObject()->AddComponent<VectorRenderer>());
    }
    return _render.get();
}

void SVGAnimator::Play(bool reset) {
    // This pointer keeps the clip alive while PlayClip reads it through a plain one.
    std::shared_ptr<const SVGFramesClip> clip;
    if (!clips.empty() && GetClipById(0, clip)) PlayClip(clip.get(), reset);
}

bool SVGAnimator::Play(const std::string& clipName, bool reset) {
    std::shared_ptr<const SVGFramesClip> clip;
    if (!GetClipByName(clipName, clip)) {
        engine::Debug::LogError("SVGAnimator: " + gameObject()->name() + " cant get clip: " + clipName);
        return false;
    }
    PlayClip(clip.get(), reset);
    return true;
}

void SVGAnimator::Play(int clipId, bool reset) {
    if (clipId < 0 || clipId >= static_cast<int>(clips.size())) {
        engine::Debug::LogError("SVGAnimator(" + gameObject()->name() + "): no clip " + std::to_string(clipId));
        return;
    }
    std::shared_ptr<const SVGFramesClip> clip;
    // The result needs no test: a failed load leaves `clip` null, which PlayClip logs.
    GetClipById(clipId, clip);
    PlayClip(clip.get(), reset);
}

void SVGAnimator::PlayClip(const SVGFramesClip* clip, bool reset) {
    if (!clip) {
        engine::Debug::LogError("SVGAnimator(" + gameObject()->name() + "): this clip to play is null!");
        return;
    }
    // Resuming keeps progress, direction, duration and loop type. Anything else is a fresh start,
    // even without reset, when another clip was current or no frames are loaded.
    const bool resume = !reset && clip->name == _currentClipName && !currentFrames.empty();
    if (!resume) {
        // Checked before any state changes, so a refused clip leaves the one now playing
        // untouched.
        auto frames = clip->FramesWithFPS();
        if (frames.empty() || clip->Duration() <= 0.0f) {
            // A clip of no time would never reach its end.
            engine::Debug::LogError("SVGAnimator(" + gameObject()->name() + "): clip " + clip->name + " has no frames");
            return;
        }
        // The old clip's frame goes before the position restarts, or two frames would show.
        HideChild(_lastPosition);
        _currentClipName = clip->name;
        currentFrames = std::move(frames);
        _duration = clip->Duration();
        _progress = 0.0f;
        // A ping-pong clip may have left the speed negative; a fresh start runs forwards.
        _playSpeed = std::abs(_playSpeed);
        // Values given to SetLoopType and SetDuration therefore last only until the next fresh
        // start.
        _loopType = clip->DefaultLoopType;
        _lastPosition = 0;
    }
    Render()->SetVectorGraphics(nullptr);
    _isPlaying = true;
    ShowPosition(std::clamp(_lastPosition, 0, static_cast<int>(currentFrames.size()) - 1));
    Raise(PlayEvent::OnAnimationBegin);
}

void SVGAnimator::Update() {
    if (!_isPlaying) return;
    // At speed 1 and a duration of 2 s, a frame of 0.1 s adds 0.05.
    _progress += _playSpeed / _duration * engine::Time::deltaTime();
    ShowProgress();
    CheckEnd();
}

// While stopped only the number is stored and the picture stays. The end is not tested here; the
// next Update does that while playing.
void SVGAnimator::SetProgress(float progress) {
    _progress = progress;
    if (_isPlaying && !currentFrames.empty()) ShowProgress();
}

void SVGAnimator::SetTime(float seconds) { SetProgress(_duration > 0.0f ? seconds / _duration : 0.0f); }

void SVGAnimator::ShowProgress() {
    const int count = static_cast<int>(currentFrames.size());
    if (count == 0) return;
    const int position = SVGFramesClip::PositionAt(_progress, count);
    if (position != _lastPosition) ShowPosition(position);
}

VectorRenderer* SVGAnimator::ChildAt(int position) {
    if (position < 0 || position >= static_cast<int>(RenderList.size())) return nullptr;
    return RenderList[static_cast<std::size_t>(position)].get();
}

void SVGAnimator::HideChild(int position) {
    if (auto* child = ChildAt(position)) child->SetEnabled(false);
}

// `position` must lie within currentFrames. Colour and sorting are copied from the main renderer
// only here, so a change to them during play shows at the next change of position.
void SVGAnimator::ShowPosition(int position) {
    const std::string childName = fmt::format("{0}_clip_{1}", gameObject()->name(), position);
    const auto makeChild = [&] {
        auto* object = engine::GameObject::Create(childName);
        object->SetLayer(gameObject()->layer());
        object->transform()->SetParent(transform(), false);
        auto* made = object->AddComponent<VectorRenderer>();
        // Made disabled, since the loop below also fills the positions before the wanted one: with
        // two children and position 5 it makes four, and one of them is to show.
        made->SetEnabled(false);
        return engine::Ref<VectorRenderer>(made);
    };
    while (static_cast<int>(RenderList.size()) <= position) RenderList.push_back(makeChild());
    auto& slot = RenderList[static_cast<std::size_t>(position)];
    if (!slot) slot = makeChild();  // a child destroyed from outside is made again
    VectorRenderer* main = Render();
    VectorRenderer* child = slot.get();
    const auto& frame = currentFrames[static_cast<std::size_t>(position)];
    if (child->vectorGraphics() != frame) child->SetVectorGraphics(frame);
    if (child->color() != main->color()) child->SetColor(main->color());
    if (child->sortingLayerID() != main->sortingLayerID()) child->SetSortingLayerID(main->sortingLayerID());
    if (child->sortingOrder() != main->sortingOrder()) child->SetSortingOrder(main->sortingOrder());
    // Must come before _lastPosition moves on, which is how the old child is found.
    if (_lastPosition != position) HideChild(_lastPosition);
    _lastPosition = position;
    child->SetEnabled(main->enabled());
}

void SVGAnimator::CheckEnd() {
    const bool forward = _playSpeed >= 0.0f;
    // Progress of exactly 1 forwards, or 0 backwards, has not ended yet.
    if (forward ? _progress <= 1.0f : _progress >= 0.0f) return;
    switch (_loopType) {
        case LoopType::Once:
            StopCurrentClip();
            HideChild(_lastPosition);
            // Whatever frame the stop left, the clip rests on its last one, or its first when it
            // ran backwards.
            Render()->SetVectorGraphics(forward ? currentFrames.back() : currentFrames.front());
            Raise(PlayEvent::OnAnimationEnd);
            OnAnimationFinish();
            break;
        case LoopType::Loop:
            Raise(PlayEvent::OnAnimationEnd);
            // Shifted by one and not set to 0, so the overshoot carries into the next round: 1.03
            // becomes 0.03, and backwards -0.03 becomes 0.97.
            _progress += forward ? -1.0f : 1.0f;
            Raise(PlayEvent::OnAnimationBegin);
            break;
        case LoopType::PingPangOnce:
            // The forward pass falls through and turns like PingPang; the backward pass finishes
            // the clip.
            if (!forward) {
                StopCurrentClip();
                Raise(PlayEvent::OnAnimationEnd);
                OnAnimationFinish();
                break;
            }
            [[fallthrough]];
        case LoopType::PingPang:
            Raise(PlayEvent::OnAnimationEnd);
            // Progress may stay outside the range: at 1.03 the backward test waits for it to drop
            // below 0, so the turn does not fire again in the next frame.
            _playSpeed = -_playSpeed;
            Raise(PlayEvent::OnAnimationBegin);
            break;
    }
}

// Raises PlayInterrupted even if nothing was playing. Progress is kept, so playing the same clip
// without reset goes on from there.
void SVGAnimator::Stop() {
    StopCurrentClip();
    Raise(PlayEvent::PlayInterrupted);
}

void SVGAnimator::StopCurrentClip() {
    _isPlaying = false;
    HideChild(_lastPosition);
    // Before any clip has been loaded there is no frame to hand over, and the main renderer is
    // left alone.
    if (_lastPosition >= 0 && _lastPosition < static_cast<int>(currentFrames.size()))
        Render()->SetVectorGraphics(currentFrames[static_cast<std::size_t>(_lastPosition)]);
}

void SVGAnimator::GotoNextFrame() {
    if (currentFrames.empty()) return;
    // One frame's share of the progress, whatever the duration: 0.25 for four frames.
    _progress += 1.0f / static_cast<float>(currentFrames.size());
    ShowProgress();
    CheckEnd();
}

void SVGAnimator::GotoNextFrame(const std::string& clipName) {
    if (clipName == _currentClipName) {
        GotoNextFrame();
        return;
    }
    std::shared_ptr<const SVGFramesClip> clip;
    if (!GetClipByName(clipName, clip)) {
        engine::Debug::LogError("Cant find clip by name: " + clipName);
        return;
    }
    // Starting and stopping at once moves the frame to the main renderer; listeners hear
    // OnAnimationBegin, then PlayInterrupted.
    PlayClip(clip.get(), false);
    Stop();
}

void SVGAnimator::ResetToDefaultAnimation() {
    std::shared_ptr<const SVGFramesClip> clip;
    if (clips.empty() || !GetClipById(0, clip)) return;
    auto frames = clip->FramesWithFPS();
    if (frames.empty()) return;
    // Hidden while _lastPosition still names the old child. Duration and loop type stay those of
    // the current clip.
    HideChild(_lastPosition);
    currentFrames = std::move(frames);
    ShowPosition(_playSpeed < 0.0f ? static_cast<int>(currentFrames.size()) - 1 : 0);
}

VectorAsset SVGAnimator::ShownFrame() const {
    for (const auto& child : RenderList)
        if (child && child->enabled()) return child->vectorGraphics();
    return _render ? _render->vectorGraphics() : nullptr;
}

void SVGAnimator::Raise(PlayEvent playEvent) {
    if (_listeners.empty()) return;
    const std::string clipName = _currentClipName;  // a listener may start another clip
    _listeners.Invoke(playEvent, clipName);
}

void SVGAnimator::AddListener(PlayEventHandler listener) {
    if (!_listeners.Contains(listener)) _listeners.Add(std::move(listener));
}

void SVGAnimator::RemoveListener(const PlayEventHandler& listener) { _listeners.Remove(listener); }

bool SVGAnimator::GetClipByName(const std::string& clipName, std::shared_ptr<const SVGFramesClip>& clip) const {
    clip = nullptr;
    if (clipName.empty()) return GetClipById(0, clip);
    // Clips are loaded in list order until one matches, so the first of two equal names wins; one
    // that fails to load is passed over.
    for (const auto& asset : clips) {
        auto loaded = SVGFramesClipLoader::Load(asset);
        if (loaded && loaded->name == clipName) {
            clip = std::move(loaded);
            break;
        }
    }
    return clip != nullptr;
}

bool SVGAnimator::GetClipById(int clipId, std::shared_ptr<const SVGFramesClip>& clip) const {
    clip = nullptr;
    // An id past the end returns false with `clip` null.
    const int index = clipId < 0 ? 0 : clipId;
    if (index < static_cast<int>(clips.size())) clip = SVGFramesClipLoader::Load(clips[static_cast<std::size_t>(index)]);
    return clip != nullptr;
}

}  // namespace TB::QL::Core
