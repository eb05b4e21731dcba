/*
 * Finds, loads and keeps the fonts that text is drawn with. ForName looks a name up in a shared
 * cache, loads it from the content on the first request, and falls back to Default when there is
 * no such font. Default tries its load a single time and keeps the outcome, failure included.
 * Reset empties the name cache but leaves the default in place.
 */
#include "engine/render/FontLibrary.h"

#include <cstdlib>
#include <map>

#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace engine::render {
namespace {

constexpr const char* NotoRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* NotoBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* NotoFamily = "Noto Sans CJK SC";

struct State {
    bool defaultTried = false;
    std::shared_ptr<Font> defaultFont;
    // Content fonts by name; none for a name without a font file, so it is looked for once.
    std::map<std::string, std::shared_ptr<Font>, std::less<>> named;
};

State& Fonts() {
    static State state;
    return state;
}

const StaticStateReset reset("engine::render::FontLibrary", [] { FontLibrary::Reset(); });

std::shared_ptr<Font> LoadDefault() {
    std::error_code error;
    if (const char* chosen = std::getenv("QUILLORA_FONT"); chosen && *chosen) {
        // A chosen file that fails to load is not fatal: control falls through to the Noto face
        // below.
        if (auto font = Font::Load(chosen)) return font;
    }
    if (!std::filesystem::exists(NotoRegular, error)) {
        Debug::LogError(std::string("Font: no default font: '") + NotoRegular +
                        "' is missing (install fonts-noto-cjk, or set QUILLORA_FONT); texts are not drawn");
        return nullptr;
    }
    auto font = Font::LoadFamily(NotoRegular, NotoFamily);
    // The loader runs later, if at all, so a missing bold file leaves the regular face usable
    // alone.
    if (font && std::filesystem::exists(NotoBold, error))
        font->SetBoldFaceLoader([] { return Font::LoadFamily(NotoBold, NotoFamily); });
    return font;
}

}  // namespace

std::shared_ptr<Font> FontLibrary::Default() {
    State& state = Fonts();
    if (!state.defaultTried) {
        // Set before loading, so a null result is remembered and its error is not logged again on
        // each call.
        state.defaultTried = true;
        state.defaultFont = LoadDefault();
    }
    return state.defaultFont;
}

Font* FontLibrary::ForName(std::string_view name) {
    if (name.empty()) return Default().get();
    State& state = Fonts();
    auto it = state.named.find(name);
    if (it == state.named.end()) {
        std::shared_ptr<Font> font;
        std::string error;
        if (const auto asset = Resources::LoadText(std::string(name), &error)) {
            const std::string& bytes = asset->bytes();
            font = Font::LoadFromMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), std::string(name));
        }
        if (font) ui::FontMetrics::Register(std::string(name), font);
        // A null font is stored too, which makes the next lookup skip the content search and go
        // straight to the default.
        it = state.named.emplace(std::string(name), font).first;
    }
    return it->second ? it->second.get() : Default().get();
}

void FontLibrary::UseForLayout() { ui::FontMetrics::SetDefault(Default()); }

void FontLibrary::Reset() { Fonts().named.clear(); }

}  // namespace engine::render
