#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "TBFramework/painting/IPaintingRaycaster.h"
#include "TBFramework/painting/PaintProperties.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Physics.h"
#include "engine/text/EnumNames.h"

namespace engine {
class Transform;
}

namespace TB::Painting {

class Painting;

enum class MultiTextureQuality { Off = 0, Low = 1, High = 2 };

// Base of the drawers: casts a ray, finds the paintings it meets (and, with multi-texture
// sampling, the neighbours the stamp overlaps), turns each hit into a texel point and runs the
// stroke protocol there with its brush, under the drawing id's lock. Main thread only.
class PaintingDrawer : public engine::Behaviour {
public:
    struct RaycastData {
        engine::Ray Ray;
        engine::Vector2 StampOffset;
    };

    engine::Ref<PaintProperties> _paintProperties;
    MultiTextureQuality _multiTextureQuality = MultiTextureQuality::Off;
    bool _drawOverlapingPaintings = false;
    int _raycastMask = engine::Physics::DefaultRaycastLayers;
    bool _initializeOnAwake = false;

    // Without a brush: an error logged and the drawer stays disabled.
    virtual void Initialize();
    void ToggleEnable(bool enable) { _enabled = enable; }
    bool IsEnabled() const { return _enabled; }
    PaintProperties* GetPaintProperties() const { return _paintProperties.get(); }
    void SetPaintProperties(PaintProperties* properties);
    bool InitializeOnAwake() const { return _initializeOnAwake; }
    void SetInitializeOnAwake(bool value) { _initializeOnAwake = value; }
    int RaycastMask() const { return _raycastMask; }
    void SetRaycastMask(int mask) { _raycastMask = mask; }
    bool DrawOverlapingPaintings() const { return _drawOverlapingPaintings; }
    void SetDrawOverlapingPaintings(bool value) { _drawOverlapingPaintings = value; }

    // The paintings the ray meets that list this drawer, in hit order, with their texel points.
    std::vector<std::pair<Painting*, engine::Vector2>> GetinvolvedPaintingsDictionary(const engine::Ray& ray,
                                                                                     const engine::Transform& rayOrientation);
    std::vector<RaycastData> GetRaycastData(const Painting& centralPainting, const engine::Ray& centralRay,
                                            const engine::Transform& rayOrientation) const;

protected:
    void Awake() override;
    void OnDestroy() override;

    void OnPaintingStart(int id, const engine::Transform& rayOrientation, const engine::Ray& ray);
    void OnPainting(int id, const engine::Transform& rayOrientation, const engine::Ray& ray);
    void OnPaintingEnd(int id, const engine::Transform& rayOrientation, const engine::Ray& ray);

private:
    using Involved = std::vector<std::pair<Painting*, engine::Vector2>>;
    static Painting* PaintingOf(const engine::RaycastHit& hit);
    void StopUninvolved(const Involved& involved, int id);

    std::unique_ptr<IPaintingRaycaster> _raycaster;
    std::vector<engine::Ref<Painting>> _lasttouchedPaintings;
    bool _enabled = false;

    ENGINE_FIELDS(_paintProperties, _multiTextureQuality, _drawOverlapingPaintings, _raycastMask, _initializeOnAwake)
};

ENGINE_ENUM_NAMES(MultiTextureQuality, Off, Low, High)

}  // namespace TB::Painting

