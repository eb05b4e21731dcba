#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Texture2D.h"

namespace engine {

// Pictures by resource name ("UI/Star" for content/Resources/UI/Star.png or .jpg), decoded
// once and kept; textures a component makes (a QR code) are registered under a name of their
// own. A picture that is missing or cannot be decoded answers none from then on; one that
// cannot be read or decoded is logged, and the renderer names the ones a drawing misses (with
// the template or scene that wants them). Main thread only; pictures asked for ahead are read
// and decoded on the worker pool.
class TextureCache {
public:
    static std::shared_ptr<Texture2D> Find(std::string_view name);
    static void Register(std::string name, std::shared_ptr<Texture2D> texture);
    // A picture drawn by code, drawn when it is first asked for: a start that shows none of
    // them does not spend the drawing. Registering or removing the name drops the drawing.
    static void RegisterDrawn(std::string name, std::function<std::shared_ptr<Texture2D>()> draw);
    static void Remove(std::string_view name);
    // Reads and decodes these pictures on the worker pool, so the frame that first draws them
    // only takes the result. Find answers as it would have without this: a picture whose decode
    // is still queued is loaded there and then, one being decoded is waited for, and one that is
    // missing or fails is loaded (and reported) by Find as before. Names already known, drawn or
    // on their way are skipped.
    static void DecodeAhead(const std::vector<std::string>& names);
    // Pictures asked for ahead that no Find has taken yet.
    static int decodingAhead();
    // Forgets every picture. Registered with StaticState.
    static void Reset();
};

}  // namespace engine
