#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace TB::QL::MainHub {

// Clears its badge the first time it is drawn: a badge stored visible becomes seen and the
// badge icons hear of it. Main thread only.
class BadgeView : public engine::Behaviour {
public:
    std::string BadgeId;

protected:
    // The view's first frame on screen.
    void Start() override;
};

}  // namespace TB::QL::MainHub
