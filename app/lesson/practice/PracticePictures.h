#pragma once

#include "engine/core/AssetRef.h"
#include "engine/vector/SvgPicture.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson::Practise {

// The renderer a content picture draws with (none before the picture has woken).
engine::vector::VectorRenderer* RendererOf(engine::vector::SvgPicture* picture);
// Draws the built-in picture on the content picture's object in place of what it showed.
void ShowPicture(engine::vector::SvgPicture* picture, const engine::AssetRef& face);

}  // namespace TB::QL::Lesson::Practise
