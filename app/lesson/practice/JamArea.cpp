/*
 * Puts jam blobs on a cake and stores the cake's filled face in the shared record. PutJam filters
 * out positions too near the last one, then creates, colours and animates a blob. It keeps the
 * object in jamPool and its resting state in jamInstances, two lists that run in parallel.
 */
#include "app/lesson/practice/JamArea.h"

#include "app/lesson/practice/JamInstanceAsset.h"
#include "app/lesson/practice/JamShape.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson::Practise {

namespace {
constexpr int ShapeTypes = 3;
constexpr float StartScale = 0.2f;
constexpr float Drop = 0.5f;
}  // namespace

// An area with no record name stores nothing, so an empty name never becomes a record.
void JamArea::ColorizeCake(const engine::AssetRef& picture) {
    if (jamInstancesAsset.empty()) return;
    JamInstanceAsset::Find(jamInstancesAsset).svgCakeFacde = picture;
}

void JamArea::PutJam(const engine::GameObject* jamShapePrefab, const engine::Color& color, const engine::Vector3& position) {
    // The distance is taken from the last accepted position, so small moves add up: after two
    // steps of 0.2 in one direction it is 0.4, and a blob is put.
    if (engine::Vector3::Distance(position, lastJamPos) <= MIN_TOUCHING_DISTANCE) return;
    if (!jamShapePrefab) return;
    lastJamPos = position;
    engine::Transform* root = jamsRoot ? jamsRoot.get() : transform();
    engine::GameObject* blob = engine::Instantiate(jamShapePrefab, root, false);
    if (!blob) return;
    blob->SetActive(true);
    engine::Transform* at = blob->transform();
    at->SetLocalRotation(engine::Quaternion::Euler(0, 0, engine::Random::Range(-90.0f, 90.0f)));
    at->SetLocalPosition(engine::Vector3::zero());
    at->SetLocalScale(engine::Vector3::one() * StartScale);
    const int type = engine::Random::Range(0, ShapeTypes);
    auto* shape = blob->GetComponent<JamShape>();
    if (shape) shape->InitJam(type, color);
    // The world position is set after parenting, so the blob appears at the given point wherever
    // the root stands.
    at->SetPosition(position);
    const float size = engine::Random::Range(0.3f, 0.5f);
    tween::Scale(at, size, 0.5f).SetEase(tween::Ease::OutSine);
    tween::MoveY(at, position.y - Drop, engine::Random::Range(0.3f, 0.5f)).SetEase(tween::Ease::Linear);
    if (auto* renderer = shape && shape->jamRender ? shape->jamRender.get() : blob->GetComponentInChildren<engine::vector::VectorRenderer>(true))
        renderer->SetSortingOrder(sortingOrder);
    // Raised for each blob, so newer jam is drawn over older.
    ++sortingOrder;
    JamInstance record;
    record.jamShapeType = type;
    record.jamColor = color;
    record.jamlocalPosition = at->localPosition() - engine::Vector3(0, Drop, 0);
    record.jamlocalRotation = at->localRotation();
    // The final size is recorded, since the blob itself is still at StartScale here.
    record.jamlocalScale = engine::Vector3::one() * size;
    record.sortingOrder = sortingOrder;
    if (static_cast<int>(jamPool.size()) > MAX_JAM_COUNT) {
        if (auto* oldest = jamPool.front().get()) engine::Destroy(oldest);
        // Both lists lose their first entry together; otherwise an index would no longer mean the
        // same blob in each.
        jamPool.erase(jamPool.begin());
        jamInstances.erase(jamInstances.begin());
    }
    jamPool.emplace_back(blob);
    jamInstances.push_back(record);
}

}  // namespace TB::QL::Lesson::Practise
