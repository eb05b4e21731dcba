#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/activities/SVGFramesClip.h"
#include "engine/core/AssetRef.h"

namespace TB::QL::Core {

// Flip-book clips by resource path ("Animations/EnergyStar/Spin" for
// content/Resources/Animations/EnergyStar/Spin.json), read once and kept; the clip's name is the
// last part of its path. Clips made in code are registered under a path of their own. A clip
// file that is missing or cannot be honoured is logged once, naming the file and the place in
// it, and gives none from then on. The file is an object:
//   {"FPS": 12, "DefaultLoopType": "Loop",
//    "Frames": ["Pictures/Star/Spin0", ...],
//    "framesWithFPS": [{"Asset": "Pictures/Star/Spin0", "FPS": 6, "StartTime": 0, "EventName": "pop"}, ...]}
// with the drawings named by picture resource path (VectorGraphicCache). Every field may be left
// out except that the clip must show at least one frame. Main thread only.
class SVGFramesClipLoader {
public:
    using PictureLookup = std::function<VectorAsset(const std::string& name)>;
    // Clips longer than this many expanded frames are refused.
    static constexpr int MaxExpandedFrames = 10000;

    static std::shared_ptr<const SVGFramesClip> Load(const engine::AssetRef& asset);
    static std::shared_ptr<const SVGFramesClip> Load(std::string_view resourcePath);
    // Registers a clip made in code; answers the reference that finds it.
    static engine::AssetRef Register(std::string resourcePath, std::shared_ptr<const SVGFramesClip> clip);
    // Reads a clip file's text: the clip, or none with the reason in `error`.
    static std::shared_ptr<SVGFramesClip> Parse(std::string_view text, std::string name, const PictureLookup& pictures,
                                                std::string& error);
    // Forgets every clip. Registered with StaticState.
    static void Reset();
};

}  // namespace TB::QL::Core
