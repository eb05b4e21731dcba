#pragma once

namespace TB::TBVideoPlayer {

// The controls as a video controller sees them.
class ITBVideoUIController {
public:
    virtual ~ITBVideoUIController() = default;
    virtual bool HavePlayButton() const = 0;
};

}  // namespace TB::TBVideoPlayer
