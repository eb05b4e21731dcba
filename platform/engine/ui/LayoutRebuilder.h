#pragma once

#include "engine/core/RectTransform.h"

namespace engine::ui {

// Asks for layout from code: the UI pass lays out every layout root whenever anything layout
// depends on changed, so these only say "something changed" and "lay out now".
class LayoutRebuilder {
public:
    // The next UI pass lays out again (for changes the UI cannot see, such as a custom layout
    // element's new answer).
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays out (and rebuilds meshes and hit areas) now, so the rect's size can be read at once.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace engine::ui
