#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson::Practise {

class Cake;

// On a jam piping's nozzle: while it stands in a cake's jam zone it finds that cake; it puts no
// jam itself. Main thread only.
class JamSpawer : public engine::Behaviour {
public:
    static constexpr const char* JAM_AREA_LAYER = "JamArea";

    engine::Ref<engine::GameObject> jamShapePrefab;

    // The cake whose jam zone it stood in on the last frame, or none.
    Cake* ZoneCake() const { return _cake.get(); }

protected:
    void Update() override;

private:
    engine::Ref<Cake> _cake;

    ENGINE_FIELDS(jamShapePrefab)
};

}  // namespace TB::QL::Lesson::Practise
