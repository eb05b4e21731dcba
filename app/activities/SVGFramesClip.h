#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/EnumNames.h"
#include "engine/vector/VectorGraphic.h"

namespace TB::QL::Core {

using VectorAsset = std::shared_ptr<const engine::vector::VectorGraphic>;

// One drawing of a clip with the rate it is meant to run at: it lasts about 1 / FPS seconds.
// StartTime is kept as content gave it and never read by playback; EventName names the clip
// event raised when the frame shows (empty for none).
struct SVGFrameWithFPS {
    VectorAsset Asset;
    float FPS = 12.0f;
    float StartTime = 0.0f;
    std::string EventName;

    SVGFrameWithFPS() = default;
    SVGFrameWithFPS(VectorAsset asset, float fps, std::string eventName)
        : Asset(std::move(asset)), FPS(fps), EventName(std::move(eventName)) {}
};

// A flip-book clip of vector drawings shown one after another at FPS frames per second; its
// name is the clip name. Clips made before per-frame rates existed list their drawings in
// Frames; framesWithFPS, when not empty, replaces them, each entry shown for as many of the
// clip's frames as its rate fits into the clip's (rounded half to even, so an entry may not
// show at all). Content files hold clips (SVGFramesClipLoader).
class SVGFramesClip {
public:
    enum class LoopType { Once = 0, Loop = 1, PingPang = 2, PingPangOnce = 3 };

    std::string name;
    std::vector<VectorAsset> Frames;
    std::vector<SVGFrameWithFPS> framesWithFPS;
    float FPS = 12.0f;
    LoopType DefaultLoopType = LoopType::Once;

    // The expanded frame shown at a progress: floor(progress × count), within the frames.
    static int PositionAt(float progress, int count);
    // How many of the clip's frames the per-frame entry at `index` fills.
    int CopiesOf(std::size_t index) const;
    // The frames as played: Frames, or each per-frame entry repeated. A new array every call.
    std::vector<VectorAsset> FramesWithFPS() const;
    int ExpandedFrameCount() const;
    float Duration() const;
    // The per-frame entry shown at a progress (0..1, clamped) by the entries' own rates; the
    // last one past them all, 0 without entries.
    int GetIndexByProgress(float progress) const;
    // The entry's event name, or none outside the entries.
    const std::string* GetEventByIndex(int position) const;
    bool GetFirstFrameAsset(VectorAsset& asset) const;
    bool GetFrameAsset(VectorAsset& asset, float percent) const;
    // One entry per asset, each at the clip's rate with no event.
    void CreateFramesWithFPS(const std::vector<VectorAsset>& assets);
};

ENGINE_ENUM_NAMES(SVGFramesClip::LoopType, Once, Loop, PingPang, PingPangOnce)

}  // namespace TB::QL::Core
