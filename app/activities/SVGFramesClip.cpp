/*
 * Works out the timing of a flip-book clip: how many frames each entry fills, how long the clip
 * runs and which drawing belongs to a progress. Per-frame entries take precedence over the plain
 * list throughout. PositionAt counts in expanded frames, while GetIndexByProgress adds up the
 * entries' own durations.
 */
#include "app/activities/SVGFramesClip.h"

#include <algorithm>
#include <cmath>

namespace TB::QL::Core {

int SVGFramesClip::PositionAt(float progress, int count) {
    if (count <= 0) return 0;
    const float scaled = std::floor(progress * static_cast<float>(count));
    // The negated test also catches NaN. With 8 frames, progress 0.5 gives 4, and 1.0 gives 8,
    // which the next line holds to 7 before any cast to int.
    if (!(scaled >= 0.0f)) return 0;
    return scaled >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(scaled);
}

int SVGFramesClip::CopiesOf(std::size_t index) const {
    const float rate = framesWithFPS[index].FPS;
    if (!(rate > 0.0f)) return 0;
    // The ratio in single precision, rounded half to even (the default rounding mode).
    const float copies = std::nearbyint(FPS / rate);
    // At a clip rate of 12, an entry at 5 gives 2.4 and fills 2 frames; one at 24 gives 0.5, which
    // rounds to 0, so it is left out.
    if (!(copies > 0.0f)) return 0;
    // The cap keeps the cast within int even for an infinite ratio.
    return copies >= 1e6f ? 1000000 : static_cast<int>(copies);
}

int SVGFramesClip::ExpandedFrameCount() const {
    if (framesWithFPS.empty()) return static_cast<int>(Frames.size());
    // Summed in 64 bits, since some 2,150 entries at the cap of one million would overflow an int.
    long long count = 0;
    for (std::size_t i = 0; i < framesWithFPS.size(); ++i) count += CopiesOf(i);
    return static_cast<int>(std::min<long long>(count, 1 << 30));
}

std::vector<VectorAsset> SVGFramesClip::FramesWithFPS() const {
    if (framesWithFPS.empty()) return Frames;
    std::vector<VectorAsset> frames;
    frames.reserve(static_cast<std::size_t>(ExpandedFrameCount()));
    for (std::size_t i = 0; i < framesWithFPS.size(); ++i) frames.insert(frames.end(), static_cast<std::size_t>(CopiesOf(i)), framesWithFPS[i].Asset);
    return frames;
}

float SVGFramesClip::Duration() const {
    if (!(FPS > 0.0f)) return 0.0f;
    return static_cast<float>(ExpandedFrameCount()) / FPS;
}

int SVGFramesClip::GetIndexByProgress(float progress) const {
    if (framesWithFPS.empty()) return 0;
    const float target = std::clamp(progress, 0.0f, 1.0f) * Duration();
    float sum = 0.0f;
    for (std::size_t i = 0; i < framesWithFPS.size(); ++i) {
        // With a clip rate of 12 and entries at 12 and 6, the duration is 3 / 12 = 0.25 s.
        // Progress 0.5 aims at 0.125 s; the first entry ends at 0.083 s, so the second is chosen.
        sum += 1.0f / framesWithFPS[i].FPS;
        if (sum >= target) return static_cast<int>(i);
    }
    // Reached when rounding made the expanded clip longer than the sum of the entries' own
    // durations.
    return static_cast<int>(framesWithFPS.size()) - 1;
}

const std::string* SVGFramesClip::GetEventByIndex(int position) const {
    if (position < 0 || position >= static_cast<int>(framesWithFPS.size())) return nullptr;
    return &framesWithFPS[static_cast<std::size_t>(position)].EventName;
}

bool SVGFramesClip::GetFirstFrameAsset(VectorAsset& asset) const {
    asset = nullptr;
    if (!framesWithFPS.empty()) {
        asset = framesWithFPS.front().Asset;
    } else if (!Frames.empty()) {
        asset = Frames.front();
    } else {
        return false;
    }
    return true;
}

bool SVGFramesClip::GetFrameAsset(VectorAsset& asset, float percent) const {
    asset = nullptr;
    if (framesWithFPS.empty() && Frames.empty()) return false;
    const auto position = static_cast<std::size_t>(GetIndexByProgress(percent));
    if (!framesWithFPS.empty()) {
        asset = framesWithFPS[position].Asset;
    } else if (position < Frames.size()) {
        asset = Frames[position];
    }
    return true;
}

void SVGFramesClip::CreateFramesWithFPS(const std::vector<VectorAsset>& assets) {
    framesWithFPS.clear();
    framesWithFPS.reserve(assets.size());
    // Equal rates give a ratio of 1, so each asset fills one frame when the clip's FPS is above 0.
    for (const auto& asset : assets) framesWithFPS.emplace_back(asset, FPS, std::string());
}

}  // namespace TB::QL::Core
