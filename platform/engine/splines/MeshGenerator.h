#pragma once

#include <memory>

#include "engine/graphics/Mesh.h"
#include "engine/math/Color.h"
#include "engine/splines/SplineUser.h"

namespace engine {
class MeshFilter;
}

namespace engine::splines {

// A spline user that draws the clipped part of its spline as a mesh in a colour, `size` times
// each point's own size wide: the mesh goes to the MeshFilter on its object (a MeshFilter and a
// MeshRenderer are added when missing), in the object's space, rebuilt with the spline and the
// clip range. Subclasses give the cross-section. The mesh is kept and refilled, so rebuilding
// while a stroke is traced does not allocate once it has grown. Main thread only.
class MeshGenerator : public SplineUser {
public:
    const Color& color() const { return _color; }
    void SetColor(const Color& color);
    float size() const { return _size; }
    void SetSize(float size);
    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }

    void Rebuild() override;

protected:
    void Awake() override;
    // Adds the cross-sections of one sample to the mesh (its vertices follow the previous
    // sample's, when `joined`).
    virtual void AddSection(Mesh& mesh, const Vector3& position, const Vector3& forward, const Vector3& up, float width,
                            Color32 color, bool joined) = 0;
    void CopyGeneratorTo(MeshGenerator& copy) const;

private:
    Color _color = Color::white();
    float _size = 1.0f;
    std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
};

// A flat band along the spline, facing along each point's normal.
class PathGenerator : public MeshGenerator {
public:
    Component* CloneInto(GameObject& copy) const override;
    void RemapReferences(const InstantiateMap& map) override;

protected:
    void AddSection(Mesh& mesh, const Vector3& position, const Vector3& forward, const Vector3& up, float width, Color32 color,
                    bool joined) override;
};

// A round tube along the spline, `sides` faces round (at least 3).
class TubeGenerator : public MeshGenerator {
public:
    int sides() const { return _sides; }
    void SetSides(int sides);
    Component* CloneInto(GameObject& copy) const override;
    void RemapReferences(const InstantiateMap& map) override;

protected:
    void AddSection(Mesh& mesh, const Vector3& position, const Vector3& forward, const Vector3& up, float width, Color32 color,
                    bool joined) override;

private:
    int _sides = 8;
};

}  // namespace engine::splines
