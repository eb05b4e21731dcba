#pragma once

#include "app/activities/SVGAnimatorBase.h"
#include "engine/core/Ref.h"
#include "engine/vector/VectorImage.h"

namespace TB::QL::Core {

// Plays flip-book clips on the UI vector image of its object (found once and kept).
class SVGImageAnimator : public SVGAnimatorBase {
public:
    engine::vector::VectorImage* Image();

protected:
    void SetVectorGraphics(const VectorAsset& asset) override;
    void SetRenderClip(int position) override;

private:
    engine::Ref<engine::vector::VectorImage> _image;

    ENGINE_DERIVED_FIELDS(SVGAnimatorBase)
};

}  // namespace TB::QL::Core
