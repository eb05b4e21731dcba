#include "app/utils/MeshRenderSortingHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/utils/MeshRenderSortingConfig.h"
#include "engine/core/Transform.h"

namespace TB::QL::Common {

void MeshRenderSortingHelper::Start() {
    Setup();
    UpdateSorting(false);
}

void MeshRenderSortingHelper::LateUpdate() { UpdateSorting(true); }

float MeshRenderSortingHelper::Depth(const MeshRenderSortingConfig& config) const {
    if (!config.ReferenceTransform) return 0.0f;
    return transform()->InverseTransformPoint(config.ReferenceTransform->position()).z;
}

void MeshRenderSortingHelper::Setup() {
    float min = std::numeric_limits<float>::infinity();
    float max = -std::numeric_limits<float>::infinity();
    for (auto* config : configs) {
        if (!config) continue;
        config->Setup();
        const float d = Depth(*config);
        min = std::min(min, d);
        max = std::max(max, d);
    }
    if (min > max) min = max = 0.0f;
    span = max - min;
    setp = span / static_cast<float>(std::max(1, maxDegree));
    center = span * 0.5f;  // half the span, not the middle of min and max
}

void MeshRenderSortingHelper::UpdateSorting(bool onlyForUpdate) {
    for (auto* config : configs) {
        if (!config || (onlyForUpdate && !config->AlwaysUpdate)) continue;
        // (d − center) / step, with the step's division undone so whole steps come out whole.
        // With every part at one depth there is no step: each part gets order 0 before its offset.
        const float steps = setp > 0.0f ? (Depth(*config) - center) * static_cast<float>(maxDegree) / span : 0.0f;
        const float clamped = std::clamp(steps, -2147483520.0f, 2147483520.0f);
        config->SetSorting(static_cast<int>(std::trunc(clamped)));
    }
}

}  // namespace TB::QL::Common
