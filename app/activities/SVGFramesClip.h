#pragma once

#include <string>
#include <vector>

namespace TB::QL::Core {

// A flip-book clip of vector drawings shown one after another at FPS frames per second; its
// name is the clip name. The drawings are named by their vector assets.
struct SVGFramesClip {
    enum class LoopType { Once = 0, Loop = 1, PingPang = 2, PingPangOnce = 3 };

    std::string name;
    std::vector<std::string> Frames;
    float FPS = 12.0f;
    LoopType DefaultLoopType = LoopType::Once;

    float Duration() const { return FPS > 0.0f ? static_cast<float>(Frames.size()) / FPS : 0.0f; }
};

}  // namespace TB::QL::Core
