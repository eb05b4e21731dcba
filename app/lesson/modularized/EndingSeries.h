#pragma once

#include <vector>

#include "app/activities/DelayBehaviour.h"
#include "app/lesson/modularized/EndingLoop.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson::Modularized {

// The modularized lesson's ending: one loop per character, started one second apart by its read
// chain. Main thread only.
class EndingSeries : public engine::Behaviour {
public:
    EndingLoop* loopReference = nullptr;
    Core::DelayBehaviour* readCharacters = nullptr;

    void Setup(const std::vector<int>& characters);
    const std::vector<EndingLoop*>& Loops() const { return _loops; }

private:
    std::vector<EndingLoop*> _loops;

    ENGINE_FIELDS(loopReference, readCharacters)
};

}  // namespace TB::QL::Lesson::Modularized
