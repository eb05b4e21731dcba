/*
 * Finds the renderer and the reference transform of a model part where they are not set, and
 * writes the part's sorting order to that renderer.
 */
#include "app/utils/MeshRenderSortingConfig.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace TB::QL::Common {

void MeshRenderSortingConfig::Setup() {
    // Must come before the reference is chosen, which may fall back to this renderer's transform.
    if (!targetRender) targetRender = GetComponentInChildren<engine::Renderer>(true);
    if (!ReferenceTransform) {
        auto* skinned = GetComponent<engine::SkinnedMeshRenderer>();
        if (skinned && skinned->rootBone()) {
            ReferenceTransform = skinned->rootBone();
        } else if (targetRender) {
            ReferenceTransform = targetRender->transform();
        }
    }
}

void MeshRenderSortingConfig::SetSorting(int order) {
    if (targetRender) targetRender->SetSortingOrder(order + offset);
}

}  // namespace TB::QL::Common
