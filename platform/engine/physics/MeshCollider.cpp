/*
 * Answers bounds and rays for a triangle mesh by carrying its vertices into world space on each
 * call, so nothing is cached and a moved object or changed mesh counts at once. Both start from
 * ShapeMesh, and both cost time in proportion to the mesh.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshFilter.h"

namespace engine {

const Mesh* MeshCollider::ShapeMesh() const {
    // A mesh set here wins over the MeshFilter's; the result is null when there is neither.
    if (_mesh) return _mesh.get();
    const auto* filter = gameObject()->GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshCollider::WorldBounds() const {
    const Mesh* mesh = ShapeMesh();
    if (!mesh || mesh->vertices.empty()) return Bounds(transform()->position(), Vector3::zero());
    const Matrix4x4 m = transform()->localToWorldMatrix();
    // Starts at the first vertex, not at the world origin, which would otherwise be drawn into the
    // box.
    Bounds bounds(m.MultiplyPoint3x4(mesh->vertices.front()), Vector3::zero());
    for (const Vector3& v : mesh->vertices) bounds.Encapsulate(m.MultiplyPoint3x4(v));
    return bounds;
}

bool MeshCollider::WorldRaycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Mesh* mesh = ShapeMesh();
    if (!mesh) return false;
    const Matrix4x4 m = transform()->localToWorldMatrix();
    const auto& v = mesh->vertices;
    const auto& tris = mesh->triangles;
    // Coordinates are read by vertex index, so they count only when there is one for every vertex.
    const bool hasUv = mesh->uv.size() == v.size();
    float best = maxDistance;
    bool found = false;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const int ia = tris[i], ib = tris[i + 1], ic = tris[i + 2];
        if (ia < 0 || ib < 0 || ic < 0 || static_cast<size_t>(ia) >= v.size() || static_cast<size_t>(ib) >= v.size() ||
            static_cast<size_t>(ic) >= v.size())
            continue;
        // Möller–Trumbore in world space, so scaled and turned objects need no care.
        const Vector3 a = m.MultiplyPoint3x4(v[ia]), b = m.MultiplyPoint3x4(v[ib]), c = m.MultiplyPoint3x4(v[ic]);
        const Vector3 e1 = b - a, e2 = c - a;
        const Vector3 p = Vector3::Cross(ray.direction, e2);
        const float det = Vector3::Dot(e1, p);
        // The ray runs along the triangle's plane, or the triangle has no area; dividing by det
        // would blow up.
        if (std::fabs(det) < 1e-12f) continue;
        const float inv = 1.0f / det;
        const Vector3 s = ray.origin - a;
        const float u = Vector3::Dot(s, p) * inv;
        // u weighs corner b and w corner c, leaving 1 - u - w for a: u 0.25 and w 0.25 give a 0.5.
        // A negative weight or a sum above 1 lies outside.
        if (u < 0.0f || u > 1.0f) continue;
        const Vector3 q = Vector3::Cross(s, e1);
        const float w = Vector3::Dot(ray.direction, q) * inv;
        if (w < 0.0f || u + w > 1.0f) continue;
        const float t = Vector3::Dot(e2, q) * inv;
        // best shrinks with each hit, so the nearest triangle is the last one written.
        if (t < 0.0f || t > best) continue;
        best = t;
        found = true;
        hit.point = ray.GetPoint(t);
        hit.distance = t;
        Vector3 n = Vector3::Cross(e1, e2).normalized();
        // Turns the normal against the ray, whichever side was met.
        if (Vector3::Dot(n, ray.direction) > 0.0f) n = n * -1.0f;
        hit.normal = n;
        hit.textureCoord = hasUv ? mesh->uv[ia] * (1.0f - u - w) + mesh->uv[ib] * u + mesh->uv[ic] * w : Vector2();
    }
    return found;
}

}  // namespace engine
