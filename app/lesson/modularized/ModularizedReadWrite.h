#pragma once

#include "app/activities/ActivityLoader.h"
#include "app/lesson/ConnectActivityLoader.h"
#include "app/lesson/modularized/IModularized.h"
#include "app/lesson/modularized/RadicalActivity.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson::Modularized {

// The sub flow's reading and writing: the radical activity is prepared for the character, its
// reading loader needs nothing, and the connect-cards loader is allowed or not by the
// character's row.

class ModularizedReadWrite : public engine::Behaviour, public IModularized {
public:
    RadicalActivity* radical = nullptr;
    Core::ActivityLoader* read = nullptr;
    ConnectActivityLoader* connect = nullptr;

    engine::Task<void> Setup(int characterId, bool hasConnect);
    engine::Task<void> Load() override { co_return; }
    void Clear() override;

private:
    ENGINE_FIELDS(radical, read, connect)
};

}  // namespace TB::QL::Lesson::Modularized
