#pragma once

#include <memory>
#include <string>

#include "engine/timeline/PlayableBehaviour.h"

namespace engine::timeline {

// What a clip plays: content that makes a fresh behaviour for each playing instance of the clip
// (from a template it holds, as content set it). A clip asset with no behaviour plays nothing.
class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;
    virtual std::unique_ptr<PlayableBehaviour> CreatePlayable() const { return nullptr; }
    // The name the content gave it.
    std::string name;
};

}  // namespace engine::timeline
