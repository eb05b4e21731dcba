/*
 * Builds a mesh along a spline by sampling its clipped range and letting a subclass add one
 * cross-section per sample. Rebuild refills the one mesh that the generator keeps and hands it to
 * the MeshFilter; the setters store a value and rebuild at once. Both subclasses find the previous
 * section by counting back from the current vertex count, so each call must append the same number
 * of vertices.
 */
#include "engine/splines/MeshGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Mathf.h"

namespace engine::splines {

void MeshGenerator::SetColor(const Color& color) {
    _color = color;
    Rebuild();
}

void MeshGenerator::SetSize(float size) {
    _size = size < 0 ? 0 : size;
    Rebuild();
}

void MeshGenerator::Awake() {
    if (!GetComponent<MeshFilter>()) gameObject()->AddComponent<MeshFilter>();
    if (!GetComponent<MeshRenderer>()) gameObject()->AddComponent<MeshRenderer>();
}

void MeshGenerator::Rebuild() {
    auto* filter = GetComponent<MeshFilter>();
    // Without a filter, as before Awake, nothing is built and a setter only stores its value.
    if (!filter) return;
    // Cleared before the spline is checked, so a missing spline, fewer than two points or an empty
    // clip range leaves an empty mesh instead of the old shape.
    _mesh->Clear();
    SplineComputer* computer = spline();
    const double from = clipFrom(), to = clipTo();
    if (computer && computer->pointCount() >= 2 && to > from) {
        // As finely as the spline samples itself, over the clipped part.
        const int segments = std::max(1, computer->pointCount() - 1);
        // With 4 points, a rate of 10 and a clip of 0.25 to 0.75 this is 0.5 * 3 * 10 = 15 steps,
        // so 16 samples. The minimum of 2 keeps the division by samples - 1 valid.
        const int samples = std::max(2, static_cast<int>(std::ceil((to - from) * segments * computer->sampleRate())) + 1);
        const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
        for (int i = 0; i < samples; ++i) {
            const double percent = from + (to - from) * static_cast<double>(i) / (samples - 1);
            const SplineSample s = computer->Evaluate(percent);
            const Color c(s.color.r * _color.r, s.color.g * _color.g, s.color.b * _color.b, s.color.a * _color.a);
            // Directions are normalised again because the object's scale changes their length. The
            // width is not transformed, so it counts in the object's own units.
            AddSection(*_mesh, toLocal.MultiplyPoint3x4(s.position), toLocal.MultiplyVector(s.forward).normalized(),
                       toLocal.MultiplyVector(s.up).normalized(), s.size * _size, Color32(c), i > 0);
        }
    }
    filter->SetSharedMesh(_mesh);
}

// The mesh is left out, so the copy fills its own and the two do not overwrite each other.
void MeshGenerator::CopyGeneratorTo(MeshGenerator& copy) const {
    CopyUserTo(copy);
    copy._color = _color;
    copy._size = _size;
}

void PathGenerator::AddSection(Mesh& mesh, const Vector3& position, const Vector3& forward, const Vector3& up, float width,
                               Color32 color, bool joined) {
    Vector3 side = Vector3::Cross(up, forward).normalized();
    // When up and forward are parallel their cross product is zero, and the band would collapse to
    // a line without this fallback.
    if (side.sqrMagnitude() == 0) side = Vector3::right();
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back(position - side * (width * 0.5f));
    mesh.vertices.push_back(position + side * (width * 0.5f));
    mesh.colors.insert(mesh.colors.end(), {color, color});
    // With base 2 the triangles are (0, 1, 3) and (0, 3, 2), which fill the quad between the two
    // sections.
    if (joined) mesh.triangles.insert(mesh.triangles.end(), {base - 2, base - 1, base + 1, base - 2, base + 1, base});
}

Component* PathGenerator::CloneInto(GameObject& copy) const {
    auto* clone = copy.AddComponent<PathGenerator>();
    CopyGeneratorTo(*clone);
    return clone;
}

void PathGenerator::RemapReferences(const InstantiateMap& map) {
    // When the map gives no counterpart, the current spline stays.
    if (SplineComputer* mapped = map.Map(spline())) SetSpline(mapped);
}

void TubeGenerator::SetSides(int sides) {
    _sides = std::max(3, sides);
    Rebuild();
}

void TubeGenerator::AddSection(Mesh& mesh, const Vector3& position, const Vector3& forward, const Vector3& up, float width,
                               Color32 color, bool joined) {
    Vector3 side = Vector3::Cross(up, forward).normalized();
    if (side.sqrMagnitude() == 0) side = Vector3::right();
    // Derived afresh because up need not be at right angles to forward; using it directly could
    // skew the ring.
    const Vector3 normal = Vector3::Cross(forward, side).normalized();
    const int base = static_cast<int>(mesh.vertices.size());
    const float radius = width * 0.5f;
    for (int k = 0; k < _sides; ++k) {
        const float angle = static_cast<float>(k) * 2.0f * Mathf::PI / static_cast<float>(_sides);
        mesh.vertices.push_back(position + side * (std::cos(angle) * radius) + normal * (std::sin(angle) * radius));
        mesh.colors.push_back(color);
    }
    if (!joined) return;
    for (int k = 0; k < _sides; ++k) {
        // The modulo closes the ring: with 8 sides and base 8, k = 7 joins vertices 7 and 0 to 8
        // and 15.
        const int a = base - _sides + k, b = base - _sides + (k + 1) % _sides;
        const int c = base + (k + 1) % _sides, d = base + k;
        mesh.triangles.insert(mesh.triangles.end(), {a, b, c, a, c, d});
    }
}

Component* TubeGenerator::CloneInto(GameObject& copy) const {
    auto* clone = copy.AddComponent<TubeGenerator>();
    CopyGeneratorTo(*clone);
    // Set directly, since CopyGeneratorTo does not know this field and SetSides would also
    // rebuild.
    clone->_sides = _sides;
    return clone;
}

void TubeGenerator::RemapReferences(const InstantiateMap& map) {
    if (SplineComputer* mapped = map.Map(spline())) SetSpline(mapped);
}

}  // namespace engine::splines
