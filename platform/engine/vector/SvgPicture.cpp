#include "engine/vector/SvgPicture.h"

#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"
#include "engine/vector/SvgDocument.h"
#include "engine/vector/VectorRenderer.h"

namespace engine::vector {

void SvgPicture::Awake() {
    if (svg.empty() || GetComponent<VectorRenderer>()) return;
    SvgImportSettings settings;
    if (pixelsPerUnit > 0) settings.pixelsPerUnit = pixelsPerUnit;
    std::string error;
    auto graphic = SvgDocument::Load(svg, gameObject()->name(), &error, settings);
    if (!graphic) {
        Debug::LogError("SvgPicture: the picture of '" + gameObject()->name() + "' cannot be drawn: " + error);
        return;
    }
    auto* renderer = gameObject()->AddComponent<VectorRenderer>();
    renderer->SetVectorGraphics(std::move(graphic));
    renderer->SetSortingOrder(sortingOrder);
}

}  // namespace engine::vector
