/*
 * Turns the loudness of the playing clip into the height of a mouth. Each LateUpdate takes clip
 * and playhead from the AudioSource, OpennessAt measures the samples around that point, and
 * ApplyMouth shows and scales the mouth object. Stop and OnDisable reset the openness to zero and
 * go through ApplyMouth too, so the mouth does not stay open.
 */
#include "engine/audio/LipSync.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Below this the mouth counts as shut and hides.
constexpr float ShutBelow = 0.05f;
}  // namespace

AudioSource* LipSync::source() {
    auto* found = GetComponent<AudioSource>();
    return found ? found : gameObject()->AddComponent<AudioSource>();
}

// The source is made on first use: a template copied before it speaks has none to copy.
void LipSync::Awake() { ApplyMouth(); }

void LipSync::SetClip(std::shared_ptr<AudioClip> clip) { source()->SetClip(std::move(clip)); }

void LipSync::Play() { source()->Play(); }

void LipSync::Stop() {
    source()->Stop();
    _openness = 0.0f;
    ApplyMouth();
}

bool LipSync::isPlaying() { return source()->isPlaying(); }

float LipSync::OpennessAt(const AudioClip& clip, int frame, float sensitivity) {
    const int channels = clip.channels();
    const int frames = clip.samples();
    if (channels <= 0 || frames <= 0 || clip.frequency() <= 0) return 0.0f;
    // At 24000 Hz this is 400 frames either side, 800 in total; very low rates still get one
    // frame.
    const int half = std::max(1, clip.frequency() / 60);
    const int first = clip.firstSample();
    // Frame numbers count from the clip's start, but the data begins at frame `first`, hence the
    // offset in the loop. The max keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    const int from = std::clamp(frame - half, first, std::max(first, frames));
    const int to = std::clamp(frame + half, 0, frames);
    // A window lying wholly before `first` or past the end has nothing to measure.
    if (to <= from) return 0.0f;
    const auto& data = clip.data();
    double sum = 0.0;
    for (size_t i = static_cast<size_t>(from - first) * channels; i < static_cast<size_t>(to - first) * channels; ++i)
        sum += static_cast<double>(data[i]) * data[i];
    const double rms = std::sqrt(sum / (static_cast<double>(to - from) * channels));
    return std::clamp(static_cast<float>(rms) * sensitivity, 0.0f, 1.0f);
}

void LipSync::LateUpdate() {
    // Looks the source up directly, because source() would add one to an object that never spoke.
    auto* playing = GetComponent<AudioSource>();
    const auto clip = playing ? playing->clip() : nullptr;
    _openness = clip && playing->isPlaying() ? OpennessAt(*clip, playing->timeSamples(), sensitivity) : 0.0f;
    ApplyMouth();
}

void LipSync::OnDisable() {
    _openness = 0.0f;
    ApplyMouth();
}

void LipSync::ApplyMouth() {
    Transform* shape = mouth.get();
    if (!shape) return;
    const bool open = _openness >= ShutBelow;
    if (shape->gameObject()->activeSelf() != open) shape->gameObject()->SetActive(open);
    Vector3 scale = shape->localScale();
    // With closedScale 0.25 and openness 0.4 the height is 0.25 + 0.75 × 0.4 = 0.55; x and z stay
    // as they are.
    scale.y = closedScale + (1.0f - closedScale) * _openness;
    shape->SetLocalScale(scale);
}

}  // namespace engine
