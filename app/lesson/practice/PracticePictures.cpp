/*
 * Puts a built-in graphic on a content picture's object, reusing the renderer found there or
 * adding one when there is none.
 */
#include "app/lesson/practice/PracticePictures.h"

#include "engine/core/GameObject.h"
#include "engine/vector/VectorGraphicCache.h"

namespace TB::QL::Lesson::Practise {

engine::vector::VectorRenderer* RendererOf(engine::vector::SvgPicture* picture) {
    return picture ? picture->GetComponent<engine::vector::VectorRenderer>() : nullptr;
}

void ShowPicture(engine::vector::SvgPicture* picture, const engine::AssetRef& face) {
    if (!picture || face.empty()) return;
    auto* renderer = RendererOf(picture);
    if (!renderer) {
        renderer = picture->gameObject()->AddComponent<engine::vector::VectorRenderer>();
        // A renderer added here takes over the picture's sorting order, so it draws at the layer
        // the content chose.
        renderer->SetSortingOrder(picture->sortingOrder);
    }
    renderer->SetVectorGraphics(engine::vector::VectorGraphicCache::Find(face.path));
}

}  // namespace TB::QL::Lesson::Practise
