// Rich text as language files, the backend and popups hand it to texts: the UI's glyph layout
// with its tags, link markup on a clickable text, and the console's tag rendering. The first
// byte picks the layout settings.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/diagnostics/ConsoleText.h"
#include "engine/text/Utf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextGenerator.h"

namespace {

// Bits are shared between settings. For 0xA5 the low four bits give size 8 + 5 * 3 = 23, rich text
// is on, lines overflow sideways, the height truncates and best fit is on. The extents are 160 + 5
// * 40 = 360 wide and 60 + 5 * 30 = 210 high.
engine::ui::TextGenerationSettings SettingsFrom(std::uint8_t bits) {
    engine::ui::TextGenerationSettings settings;
    settings.fontSize = 8 + (bits & 0x0F) * 3;
    settings.richText = (bits & 0x10) == 0;
    settings.horizontalOverflow =
        (bits & 0x20) ? engine::ui::HorizontalWrapMode::Overflow : engine::ui::HorizontalWrapMode::Wrap;
    settings.verticalOverflow =
        (bits & 0x40) ? engine::ui::VerticalWrapMode::Overflow : engine::ui::VerticalWrapMode::Truncate;
    settings.resizeTextForBestFit = (bits & 0x80) != 0;
    settings.generationExtents = {160.0f + (bits & 0x07) * 40.0f, 60.0f + (bits >> 5) * 30.0f};
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = quillora::fuzz::ScratchFolder();
    // Made once and never destroyed: the world must outlive every static it touches at exit.
    static engine::Runtime* const runtime = [&folder] {
        std::filesystem::create_directories(folder / "content" / "Resources");
        engine::RuntimeOptions options;
        options.contentPath = folder / "content";
        options.dataPath = folder / "data";
        return new engine::Runtime(options);
    }();
    // Made after the runtime, since its objects live in that world. The same label takes every
    // input, each text replacing the one before.
    static TB::Base::UIClickableText* const clickable = [] {
        auto* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        auto* label = engine::GameObject::CreateUI("Label", canvas->transform());
        return label->AddComponent<TB::Base::UIClickableText>();
    }();
    // Without a first byte there are no settings to pick, and size - 1 would wrap around.
    if (size == 0) return 0;
    const std::string text(quillora::fuzz::Text(data + 1, size - 1));

    engine::ui::TextGenerator generator;
    generator.Populate(text, SettingsFrom(data[0]));
    quillora::fuzz::Require(generator.verts().size() == 4 * generator.glyphs().size(), "four vertices per glyph");
    // Glyph indexes count UTF-16 units, not bytes: a character outside the basic plane is four
    // bytes in the text but two units. An empty text has no units, so it may produce no glyph.
    const int units = engine::Utf::Utf16Length(text);
    for (const auto& glyph : generator.glyphs())
        quillora::fuzz::Require(glyph.charIndex >= 0 && glyph.charIndex < units, "glyphs name characters of the text");

    clickable->SetText(text);
    // One frame is run between setting the text and reading the links, so the text's own update
    // has its turn first.
    runtime->Step(1.0f / 60.0f);
    for (const auto& link : clickable->hrefInfos())
        quillora::fuzz::Require(link.startIndex <= link.endIndex + 1, "a link's label ends after it starts, or is empty");

    // Both sizes are in bytes, so a tag must be dropped or kept as written, never replaced by
    // something longer.
    const std::string plain = engine::ConsoleText::Render(text, engine::ConsoleStyle::Plain);
    quillora::fuzz::Require(plain.size() <= text.size(), "taking tags out never adds text");
    (void)engine::ConsoleText::Render(text, engine::ConsoleStyle::Colour);
    return 0;
}
