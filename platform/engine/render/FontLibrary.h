#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Font.h"

namespace engine::render {

// The fonts texts are drawn with. A text's font name is a font file in the content
// (Resources/<name>.ttf, .otf or .ttc); a text without one, or naming none that exists, uses
// the default: the file in QUILLORA_FONT when set, else Noto Sans CJK SC (Debian's
// fonts-noto-cjk) with its bold face. Without any font file text draws nothing, and that is
// logged once. Main thread only.
class FontLibrary {
public:
    static std::shared_ptr<Font> Default();
    static Font* ForName(std::string_view name);
    // Makes the default font the one layout measures with (ui::FontMetrics::SetDefault), and
    // the content's fonts measure with themselves. The app's runner and rendering tests call it.
    static void UseForLayout();
    // Forgets the content's fonts. The default font stays loaded: it is the system's file.
    // Registered with StaticState.
    static void Reset();
};

}  // namespace engine::render
