#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson::Practise {

// On a cake of a later game: gives the cake the face its slot's cake got in the jam game.
class JamLoader : public engine::Behaviour {
public:
    std::string jamInstancesAsset;

    void LoadJam();

private:
    ENGINE_FIELDS(jamInstancesAsset)
};

}  // namespace TB::QL::Lesson::Practise
