/*
 * Shows flip-book drawings by handing them to the vector image on the same object.
 */
#include "app/activities/SVGImageAnimator.h"

namespace TB::QL::Core {

engine::vector::VectorImage* SVGImageAnimator::Image() {
    // A failed search is not remembered, so the next call looks again.
    if (!_image) _image = engine::Ref<engine::vector::VectorImage>(GetComponent<engine::vector::VectorImage>());
    return _image.get();
}

void SVGImageAnimator::SetVectorGraphics(const VectorAsset& asset) {
    if (auto* image = Image()) image->SetVectorGraphics(asset);
}

void SVGImageAnimator::SetRenderClip(int position) {
    // A position outside the frames leaves the current drawing.
    if (position >= 0 && position < static_cast<int>(currentFrames.size())) SetVectorGraphics(currentFrames[static_cast<std::size_t>(position)]);
}

}  // namespace TB::QL::Core
