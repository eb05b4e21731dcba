/*
 * Keeps a list of the renderers that exist, works out their world boxes and decides whether one
 * draws with a shared material or a copy of its own. _ownsMaterial tells the two apart:
 * SetSharedMaterial clears it, material() and SetMaterial set it, and CopyRendererTo reads it.
 */
#include "engine/graphics/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {
namespace {

std::vector<Renderer*>& Renderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

}  // namespace

Renderer::Renderer() { Renderers().push_back(this); }

Renderer::~Renderer() { std::erase(Renderers(), this); }

const std::vector<Renderer*>& Renderer::all() { return Renderers(); }

Bounds Renderer::bounds() const {
    const Transform* t = transform();
    const Vector3 lo = _localBounds.min(), hi = _localBounds.max();
    // Corner 0 seeds the box as a point, so the world origin is not drawn into it; the loop adds
    // the other seven.
    Bounds world(t->TransformPoint(lo), Vector3::zero());
    for (int corner = 1; corner < 8; ++corner) {
        // Each bit picks one axis's side: corner 5 (binary 101) is hi.x, lo.y, hi.z.
        const Vector3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
        world.Encapsulate(t->TransformPoint(p));
    }
    return world;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _sharedMaterial = std::move(material);
    _ownsMaterial = false;
}

Material* Renderer::material() {
    if (!_ownsMaterial) {
        auto own = _sharedMaterial ? std::make_shared<Material>(*_sharedMaterial) : std::make_shared<Material>();
        // The suffix is added once: a copy made from a material already named as an instance keeps
        // its name.
        if (!own->name().ends_with(" (Instance)")) own->SetName(own->name() + " (Instance)");
        _sharedMaterial = std::move(own);
        _ownsMaterial = true;
    }
    return _sharedMaterial.get();
}

void Renderer::SetMaterial(const Material& material) {
    _sharedMaterial = std::make_shared<Material>(material);
    if (!_sharedMaterial->name().ends_with(" (Instance)")) _sharedMaterial->SetName(_sharedMaterial->name() + " (Instance)");
    _ownsMaterial = true;
}

void Renderer::CopyRendererTo(Renderer& copy) const {
    CopyDrawingOrderTo(copy);
    copy._enabled = _enabled;
    copy._localBounds = _localBounds;
    copy._maskInteraction = _maskInteraction;
    // A copied object shares the material; an instance of its own is copied with it.
    copy._sharedMaterial = _ownsMaterial && _sharedMaterial ? std::make_shared<Material>(*_sharedMaterial) : _sharedMaterial;
    copy._ownsMaterial = _ownsMaterial;
}

}  // namespace engine
