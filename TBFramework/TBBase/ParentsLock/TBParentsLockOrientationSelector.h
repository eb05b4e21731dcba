#pragma once

#include "engine/core/Behaviour.h"

namespace TB::Base {

class TBParentsLockBase;

// On the root of every lock template: the panel for each orientation.
class TBParentsLockOrientationSelector : public engine::Behaviour {
public:
    TBParentsLockBase* _landscapeParentsLock = nullptr;
    TBParentsLockBase* _portraitParentsLock = nullptr;

    // Hides both panels and answers the one for the screen's orientation now.
    TBParentsLockBase* GetParentsLock();
};

}  // namespace TB::Base
