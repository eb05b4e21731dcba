#pragma once

#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/vector/SvgPicture.h"

namespace TB::QL::Lesson::Practise {

// The look of one decoration: the picture of its shape type.
class DecorationShape : public engine::Behaviour {
public:
    std::vector<engine::AssetRef> decorationShapes;
    engine::Ref<engine::vector::SvgPicture> decorationRender;
    int shapeType = 0;

    void InitDecoration(int type);

private:
    ENGINE_FIELDS(decorationShapes, decorationRender)
};

}  // namespace TB::QL::Lesson::Practise
