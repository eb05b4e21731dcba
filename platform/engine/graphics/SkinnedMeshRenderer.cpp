#include "engine/graphics/SkinnedMeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"

namespace engine {

void SkinnedMeshRenderer::SetMeshSize(const Vector3& size) {
    _meshSize = size;
    SetLocalBounds(Bounds(Vector3{0.0f, 0.0f, 0.0f}, size));
}

void SkinnedMeshRenderer::Awake() {
    // Read from content, the size is all it knows of its sheet until now.
    if (_meshSize.x != 0.0f || _meshSize.y != 0.0f || _meshSize.z != 0.0f) SetMeshSize(_meshSize);
}

void SkinnedMeshRenderer::CopyUnlistedFrom(const SkinnedMeshRenderer& from) { from.CopyRendererTo(*this); }

}  // namespace engine
