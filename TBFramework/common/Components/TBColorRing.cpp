/*
 * Since the graphics all take the same tint first, the shift in effect moves only their alphas: 1,
 * 0.6, 0.3 becomes 0.3, 1, 0.6.
 */
#include "TBFramework/common/Components/TBColorRing.h"

#include "engine/ui/Graphic.h"

namespace TBCommon {

void TBColorRing::Step(const std::vector<engine::Ref<engine::ui::Graphic>>& images, const engine::Color& tint) {
    for (const auto& image : images)
        if (auto* graphic = image.get()) {
            auto color = graphic->color();
            color.r = tint.r;
            color.g = tint.g;
            color.b = tint.b;
            graphic->SetColor(color);
        }
    if (images.size() < 2) return;
    const auto last = images.back() ? images.back()->color() : tint;
    // Runs from the end so that each graphic reads a neighbour not yet overwritten; the last
    // colour was saved because the first pass replaces it.
    for (size_t i = images.size() - 1; i > 0; --i)
        if (images[i] && images[i - 1]) images[i]->SetColor(images[i - 1]->color());
    if (images.front()) images.front()->SetColor(last);
}

}  // namespace TBCommon
