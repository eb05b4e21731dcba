/*
 * Keeps at most one picture under a holder: Show clears the old children first, even when the new
 * asset is empty, and returns null if nothing is drawn.
 */
#include "app/lesson/activities/PagePicture.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/vector/SvgPicture.h"

namespace TB::QL::Lesson {

void PagePicture::Clear(engine::GameObject* holder) {
    if (!holder) return;
    // Counts down, so a child leaving the list can't shift those still to be visited.
    for (int i = holder->transform()->childCount() - 1; i >= 0; --i) engine::Destroy(holder->transform()->GetChild(i)->gameObject());
}

engine::GameObject* PagePicture::Show(engine::GameObject* holder, const engine::AssetRef& picture, float pixelsPerUnit, int sortingOrder,
                                      const std::string& name) {
    if (!holder) return nullptr;
    Clear(holder);
    if (picture.empty()) return nullptr;
    auto* shown = engine::GameObject::Create(name, holder->transform());
    // Set up before it wakes, so it draws the asset at once.
    shown->SetActive(false);
    auto* svg = shown->AddComponent<engine::vector::SvgPicture>();
    svg->picture = picture;
    svg->pixelsPerUnit = pixelsPerUnit;
    svg->sortingOrder = sortingOrder;
    shown->SetActive(true);
    return shown;
}

}  // namespace TB::QL::Lesson
