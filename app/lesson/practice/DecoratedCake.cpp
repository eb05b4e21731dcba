/*
 * Turns one accepted drop into a filled cake: AddDecoration places the copies, records each one's
 * type, local position and scale, then reports the cake full and stores the records. The isFull
 * flag makes the report and the store happen once. The stored list lives in a shared asset found
 * by name, so it does not depend on this cake object.
 */
#include "app/lesson/practice/DecoratedCake.h"

#include "app/lesson/practice/DecorationShape.h"
#include "app/lesson/practice/PracticePictures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson::Practise {

void DecoratedCake::AddDecoration(int type) {
    for (int i = 0; i < decorationCount; ++i) {
        const auto* original = decorationPrefab.get();
        if (!original || !decortaionRoot) break;
        engine::GameObject* copy = engine::Instantiate(original, decortaionRoot.get(), false);
        if (!copy) continue;
        copy->SetActive(true);
        if (auto* shape = copy->GetComponent<DecorationShape>()) shape->InitDecoration(type);
        engine::Transform* at = copy->transform();
        at->SetLocalScale(engine::Vector3::one());
        at->SetLocalPosition(engine::Vector3::zero());
        // A copy without a pose stays at the root's origin: with two poses and a count of 3, the
        // third copy does.
        if (static_cast<std::size_t>(i) < decortaionPoses.size() && decortaionPoses[static_cast<std::size_t>(i)])
            at->SetPosition(decortaionPoses[static_cast<std::size_t>(i)]->position());
        // Two yoyo loops go up 0.1 and back down, so the copy ends where it started after 0.3 s.
        tween::MoveY(at, at->position().y + 0.1f, 0.15f).SetLoops(2, tween::LoopType::Yoyo);
        Core::DecorationInstance record;
        record.decorationShapeType = type;
        record.decorationlocalPosition = at->localPosition();
        record.decorationlocalScale = at->localScale();
        decorationInstances.push_back(record);
        if (auto* effect = effectPlayer.get()) effect->Play();
    }
    // Also reached when the template or root is missing, so the cake still counts as full and the
    // round can end.
    if (isFull) return;
    isFull = true;
    if (OnDecorateFull) OnDecorateFull();
    SaveDecorationInstances();
}

void DecoratedCake::SaveDecorationInstances() {
    // An empty name means the cake keeps no shared record; otherwise the whole stored list is
    // replaced.
    if (decorationInstanceAsset.empty()) return;
    DecorationInstanceAsset::Find(decorationInstanceAsset).decorations = decorationInstances;
}

void DecoratedCake::SetCakeColor(const engine::AssetRef& picture) { ShowPicture(cakeFacadeRender.get(), picture); }

}  // namespace TB::QL::Lesson::Practise
