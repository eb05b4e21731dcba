/*
 * Rebuilds a cake's decorations from the named record in a coroutine: each entry becomes an active
 * copy of the template under decorationsRoot, placed, scaled and given its shape.
 */
#include "app/lesson/practice/DecorationLoader.h"

#include "app/lesson/practice/DecorationInstanceAsset.h"
#include "app/lesson/practice/DecorationShape.h"
#include "engine/core/Instantiate.h"

namespace TB::QL::Lesson::Practise {

void DecorationLoader::LoadDecoration() { StartCoroutine(Load()); }

engine::Routine DecorationLoader::Load() {
    // Reading waits for the end of the frame, so decorations recorded earlier in the same frame
    // are included.
    co_await engine::WaitForEndOfFrame();
    if (decorationInstancesAsset.empty()) co_return;
    // A copy: the record may be written again while the copies are made.
    const auto records = DecorationInstanceAsset::Find(decorationInstancesAsset).decorations;
    for (const auto& record : records) {
        const auto* original = decorationShapePrefab.get();
        // Without a template no copy is made, and the entry is passed over.
        engine::GameObject* copy = original ? engine::Instantiate(original, decorationsRoot.get(), false) : nullptr;
        if (!copy) continue;
        copy->SetActive(true);
        copy->transform()->SetLocalPosition(record.decorationlocalPosition);
        copy->transform()->SetLocalScale(record.decorationlocalScale);
        if (auto* shape = copy->GetComponent<DecorationShape>()) shape->InitDecoration(record.decorationShapeType);
    }
}

}  // namespace TB::QL::Lesson::Practise
