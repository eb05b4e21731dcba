#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson::Practise {

// On a cake of a later game: puts back the decorations its slot's cake got in the decorating
// game, from the shared record. Main thread only.
class DecorationLoader : public engine::Behaviour {
public:
    std::string decorationInstancesAsset;
    // A template with a DecorationShape; kept hidden.
    engine::Ref<engine::GameObject> decorationShapePrefab;
    engine::Ref<engine::Transform> decorationsRoot;

    void LoadDecoration();

private:
    engine::Routine Load();

    ENGINE_FIELDS(decorationInstancesAsset, decorationShapePrefab, decorationsRoot)
};

}  // namespace TB::QL::Lesson::Practise
