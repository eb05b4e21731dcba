#pragma once

#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson::Practise {

// The look of one jam blob: the picture of its shape type, in the jam's colour. Main thread only.
class JamShape : public engine::Behaviour {
public:
    std::vector<engine::AssetRef> jamShapes;
    engine::Ref<engine::vector::VectorRenderer> jamRender;
    int shapeType = 0;
    engine::Vector3 pos;

    // A type with no picture keeps the type and shows nothing new.
    void InitJam(int type, const engine::Color& color);

private:
    ENGINE_FIELDS(jamShapes, jamRender)
};

}  // namespace TB::QL::Lesson::Practise
