#pragma once

#include <string>

#include "engine/core/AssetRef.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

// A page's picture from the content: it replaces whatever the holder showed before with one
// vector picture of the asset, `pixelsPerUnit` picture units to a world unit. An empty asset
// leaves the holder empty.
class PagePicture {
public:
    static engine::GameObject* Show(engine::GameObject* holder, const engine::AssetRef& picture, float pixelsPerUnit, int sortingOrder,
                                    const std::string& name = "Picture");
    static void Clear(engine::GameObject* holder);
};

}  // namespace TB::QL::Lesson
