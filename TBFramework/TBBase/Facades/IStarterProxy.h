#pragma once

#include "engine/core/Event.h"

namespace TB::Base {

// The start module, implemented by its proxy; reached through TBBaseStarterProxyManager.
// Main thread only.
class IStarterProxy {
public:
    virtual ~IStarterProxy() = default;

    // The intro of the start sequence has ended.
    virtual engine::Event<>& OnIntroComplete() = 0;
    // The start sequence has begun to release the start scene.
    virtual engine::Event<>& OnReleaseStart() = 0;

    virtual void Initialize() = 0;
    // The intro video is playing now.
    virtual bool IsShowingIntro() = 0;
};

}  // namespace TB::Base
