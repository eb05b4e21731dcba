/*
 * Carries a stroke from a ray to the paintings under it. Each stroke call collects the paintings
 * hit and their texel points, ends the stroke on those the ray has left, then starts or continues
 * it on the rest if this drawer holds the id in PaintingDrawerManager. The list of last touched
 * paintings links one call to the next and decides between starting and continuing. Initialize
 * must have built the raycaster, or the stroke calls return at once.
 */
#include "TBFramework/painting/PaintingDrawer.h"

#include <algorithm>

#include "TBFramework/painting/OverlappingPaintingsRaycaster.h"
#include "TBFramework/painting/PaintProperties.h"
#include "TBFramework/painting/Painting.h"
#include "TBFramework/painting/PaintingAdditionalMesh.h"
#include "TBFramework/painting/PaintingDrawerManager.h"
#include "TBFramework/painting/UniquePaintingRaycaster.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/physics/Collider.h"

namespace TB::Painting {

namespace {
constexpr float RayDistance = 1000.0f;

bool Contains(const std::vector<std::pair<Painting*, engine::Vector2>>& involved, const Painting* painting) {
    return std::any_of(involved.begin(), involved.end(), [painting](const auto& entry) { return entry.first == painting; });
}
}  // namespace

void PaintingDrawer::Awake() {
    if (_initializeOnAwake) Initialize();
}

// The manager's table keeps plain pointers to drawers, so this one's entries must go with it.
void PaintingDrawer::OnDestroy() { PaintingDrawerManager::ReleaseAll(this); }

// Until this succeeds _raycaster is null, which is what the stroke methods test. The overlap
// setting is read here, so changing it later takes effect only when this runs again.
void PaintingDrawer::Initialize() {
    if (!_paintProperties) {
        engine::Debug::LogError("No paint-properties assigned to painting drawer : " + gameObject()->name());
        return;
    }
    if (_drawOverlapingPaintings)
        _raycaster = std::make_unique<OverlappingPaintingsRaycaster>(5);
    else
        _raycaster = std::make_unique<UniquePaintingRaycaster>();
    _paintProperties->Initialize();
    _enabled = true;
}

// Readies the brush but builds no raycaster; Initialize is still needed before painting.
void PaintingDrawer::SetPaintProperties(PaintProperties* properties) {
    _paintProperties = properties;
    if (properties && !properties->Initialized()) properties->Initialize();
}

// A Painting on the hit object wins over a PaintingAdditionalMesh. The result is null when neither
// is there or the extra mesh has no painting.
Painting* PaintingDrawer::PaintingOf(const engine::RaycastHit& hit) {
    if (!hit.collider) return nullptr;
    auto* go = hit.collider->gameObject();
    if (auto* painting = go->GetComponent<Painting>()) return painting;
    if (auto* extra = go->GetComponent<PaintingAdditionalMesh>()) return extra->GetPainting();
    return nullptr;
}

// Builds rays parallel to the central one, shifted by half a stamp: four to the sides, and four
// more to the corners at High. Scale divided by texture size gives world units per texel, so a 32
// texel stamp on a 512 texel texture at scale 2 shifts by 16 * 2 / 512 = 0.0625.
std::vector<PaintingDrawer::RaycastData> PaintingDrawer::GetRaycastData(const Painting& central,
                                                                        const engine::Ray& centralRay,
                                                                        const engine::Transform& rayOrientation) const {
    std::vector<RaycastData> samples;
    if (_multiTextureQuality == MultiTextureQuality::Off || !_paintProperties) return samples;
    const engine::Vector2 size = central.TextureDimensions();
    const engine::Vector3 scale = central.transform()->localScale();
    const float sx = scale.x / size.x, sy = scale.y / size.y;
    const float w = static_cast<float>(_paintProperties->StampWidth()), h = static_cast<float>(_paintProperties->StampHeight());
    const engine::Vector3 r = rayOrientation.right() * (w / 2.0f * sx);
    const engine::Vector3 u = rayOrientation.up() * (h / 2.0f * sy);
    const engine::Vector3 o = centralRay.origin, d = centralRay.direction;
    auto add = [&](engine::Vector3 origin, float ox, float oy) { samples.push_back({engine::Ray(origin, d), {ox, oy}}); };
    // The offset runs against the shift, leading from the sampled texel back to the stamp's
    // middle. A left sample that hits a neighbour at x 500 with a 32 wide stamp gives 516: off a
    // 512 texture, yet the stamp still covers 500 to 511.
    add(o - r, w / 2, 0);
    add(o + r, -w / 2, 0);
    add(o - u, 0, h / 2);
    add(o + u, 0, -h / 2);
    if (_multiTextureQuality == MultiTextureQuality::High) {
        add(o - r + u, w / 2, -h / 2);
        add(o + r + u, -w / 2, -h / 2);
        add(o - r - u, w / 2, h / 2);
        add(o + r - u, -w / 2, h / 2);
    }
    return samples;
}

std::vector<std::pair<Painting*, engine::Vector2>> PaintingDrawer::GetinvolvedPaintingsDictionary(
    const engine::Ray& ray, const engine::Transform& rayOrientation) {
    Involved involved;
    if (!_raycaster) return involved;
    // A painting takes part only if its own drawer list names this drawer.
    auto lists = [this](const Painting* p) { return p && p->DrawerIndex(this) >= 0; };
    int count = 0;
    // A copy: the sample casts below reuse the raycaster's buffer.
    const std::vector<engine::RaycastHit> hits = _raycaster->RaycastPaintings(ray, RayDistance, _raycastMask, count);
    for (int i = 0; i < count; ++i) {
        Painting* painting = PaintingOf(hits[static_cast<size_t>(i)]);
        // The first point found for a painting stands, so one stamp is never applied twice to it
        // through several colliders or samples.
        if (!lists(painting) || Contains(involved, painting)) continue;
        const engine::Vector2 size = painting->TextureDimensions();
        const auto& uv = hits[static_cast<size_t>(i)].textureCoord;
        // Texture coordinates scale to texels: (0.25, 0.5) on a 512 by 256 texture becomes (128,
        // 128).
        involved.emplace_back(painting, engine::Vector2(uv.x * size.x, uv.y * size.y));
        if (_multiTextureQuality == MultiTextureQuality::Off) continue;
        for (const auto& sample : GetRaycastData(*painting, ray, rayOrientation)) {
            int sampleCount = 0;
            // This refers to the raycaster's own buffer, so it must be read before the next cast.
            // Just the first sampleCount entries belong to this cast.
            const auto& sampleHits = _raycaster->RaycastPaintings(sample.Ray, RayDistance, _raycastMask, sampleCount);
            for (int k = 0; k < sampleCount; ++k) {
                Painting* other = PaintingOf(sampleHits[static_cast<size_t>(k)]);
                if (!lists(other) || Contains(involved, other)) continue;
                const engine::Vector2 otherSize = other->TextureDimensions();
                const auto& st = sampleHits[static_cast<size_t>(k)].textureCoord;
                involved.emplace_back(other, engine::Vector2(st.x * otherSize.x, st.y * otherSize.y) + sample.StampOffset);
            }
        }
    }
    return involved;
}

// Ending the stroke drops the painting's last point, so a pointer that leaves and comes back
// doesn't draw a line across the gap.
void PaintingDrawer::StopUninvolved(const Involved& involved, int id) {
    for (const auto& touched : _lasttouchedPaintings)
        if (touched && !Contains(involved, touched.get())) touched->StopDrawing(id);
}

void PaintingDrawer::OnPaintingStart(int id, const engine::Transform& rayOrientation, const engine::Ray& ray) {
    if (!_paintProperties || !_raycaster) return;
    const auto involved = GetinvolvedPaintingsDictionary(ray, rayOrientation);
    // This reads the touched list, so it has to run before the paintings left behind are erased
    // from it.
    StopUninvolved(involved, id);
    std::erase_if(_lasttouchedPaintings, [&](const auto& p) { return !p || !Contains(involved, p.get()); });
    for (const auto& [painting, point] : involved) {
        // Holding the id already (from the painting before, under the same stamp) is no refusal:
        // otherwise a stroke's first stamp never reaches a neighbour.
        if (!PaintingDrawerManager::HasLockedId(id, this) && !PaintingDrawerManager::TryLockId(id, this, painting)) continue;
        painting->StartDrawing(id, point, *_paintProperties);
        _lasttouchedPaintings.emplace_back(painting);
    }
}

void PaintingDrawer::OnPainting(int id, const engine::Transform& rayOrientation, const engine::Ray& ray) {
    // The enabled flag is tested here alone; starting and ending a stroke don't look at it.
    if (!_paintProperties || !_raycaster || !_enabled) return;
    const DrawingType type = _paintProperties->GetDrawingType();
    // Stamp and Fill act once, when the stroke starts, and ignore later movement.
    if (type == DrawingType::Stamp || type == DrawingType::Fill) return;
    const auto involved = GetinvolvedPaintingsDictionary(ray, rayOrientation);
    StopUninvolved(involved, id);
    std::erase_if(_lasttouchedPaintings, [&](const auto& p) { return !p || !Contains(involved, p.get()); });
    for (const auto& entry : involved) {
        Painting* painting = entry.first;
        const engine::Vector2 point = entry.second;
        bool mine = PaintingDrawerManager::HasLockedId(id, this);
        if (!mine) {
            // Unlike OnPaintingStart, a running stroke takes only a free id and doesn't contest
            // one held by another drawer.
            if (PaintingDrawerManager::IsLockedId(id)) continue;  // another drawer paints this id
            mine = PaintingDrawerManager::TryLockId(id, this, painting);
        }
        if (!mine) continue;
        const bool touched = std::any_of(_lasttouchedPaintings.begin(), _lasttouchedPaintings.end(),
                                         [painting](const auto& p) { return p.get() == painting; });
        if (touched) {
            // Draw can join this point to the last one. A painting reached in mid-stroke has no
            // last point and goes through StartDrawing instead.
            painting->Draw(id, point, *_paintProperties);
        } else {
            painting->StartDrawing(id, point, *_paintProperties);
            _lasttouchedPaintings.emplace_back(painting);
        }
    }
}

void PaintingDrawer::OnPaintingEnd(int id, const engine::Transform& rayOrientation, const engine::Ray& ray) {
    if (!_paintProperties || !_raycaster) return;
    const auto involved = GetinvolvedPaintingsDictionary(ray, rayOrientation);
    for (const auto& [painting, point] : involved) painting->StopDrawing(id);
    // A stroke that ends off the picture still ends where it was painting.
    StopUninvolved(involved, id);
    // Does nothing if another drawer holds the id by now. The touched list is cleared last because
    // StopUninvolved still needed it.
    PaintingDrawerManager::TryUnlockId(id, this);
    _lasttouchedPaintings.clear();
}

}  // namespace TB::Painting
