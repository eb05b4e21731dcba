#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/FontMetrics.h"

namespace engine::render {

// One glyph rasterised at one pixel size: its coverage in the atlas, and where that bitmap
// stands from the pen on the baseline (pixels, y up).
struct GlyphBitmap {
    int left = 0;    // pen to the bitmap's left edge
    int bottom = 0;  // baseline to the bitmap's bottom edge
    int width = 0;
    int height = 0;
    const std::uint8_t* coverage = nullptr;  // row 0 at the bottom
    int stride = 0;
};

// A real font (TrueType or OpenType through FreeType; a collection's face by index) that text
// layout measures with and the renderer draws from. Measures are unhinted, so layout scales
// linearly with size; ascent and descent are the font's typographic ones (for CJK fonts the
// ideographic em box, so a line is one font size high). A bold face may be attached for bold
// text; italic text is slanted. Glyphs are rasterised on first use into the font's glyph
// atlas and kept. Main thread only.
class Font : public ui::FontMetrics {
public:
    ~Font() override;

    // None (and an error logged) when the file cannot be read or holds no such face.
    static std::shared_ptr<Font> Load(const std::filesystem::path& file, int faceIndex = 0);
    // The same from bytes in memory (a font in the content); the font keeps them.
    static std::shared_ptr<Font> LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name, int faceIndex = 0);
    // The face of a collection whose family name is `family` (FontCollection), else its first
    // face; none (and an error logged) when the file cannot be read or is damaged. The face is
    // opened when text is first measured or drawn with it: opening a face of a large collection
    // costs milliseconds a run that shows no text need not spend. Should it fail then, the
    // error is logged and the font measures and draws nothing.
    static std::shared_ptr<Font> LoadFamily(const std::filesystem::path& file, std::string_view family);

    const std::string& name() const { return _name; }
    // Bold text is drawn and measured with this face when set.
    void SetBoldFace(std::shared_ptr<Font> bold) {
        _bold = std::move(bold);
        _loadBold = nullptr;
    }
    // The same with a face opened when bold text is first measured or drawn: opening a face of a
    // large collection costs milliseconds a run without bold text need not spend.
    void SetBoldFaceLoader(std::function<std::shared_ptr<Font>()> load) {
        _bold = nullptr;
        _loadBold = std::move(load);
    }
    bool HasGlyph(char32_t character) const;

    float Advance(char32_t character, float fontSize, ui::FontStyle style) const override;
    float Ascent(float fontSize) const override;
    float Descent(float fontSize) const override;
    Rect GlyphBounds(char32_t character, float fontSize, ui::FontStyle style) const override;

    // The glyph at `pixelSize` (1 to 512) in the atlas, rasterised first when new. A glyph with
    // no ink (a space) has no coverage.
    const GlyphBitmap& Glyph(char32_t character, int pixelSize, ui::FontStyle style);
    // Glyphs rasterised so far, for tests and benchmarks.
    int glyphCount() const { return static_cast<int>(_glyphs.size()); }

    static constexpr int MaxPixelSize = 512;

private:
    struct Face;
    struct Design {
        float advance = 0;  // font units
        float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    };
    struct Page {
        std::vector<std::uint8_t> pixels;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };

    Font() = default;
    static std::unique_ptr<Face> OpenFace(const std::filesystem::path& file, int faceIndex);
    static std::shared_ptr<Font> Open(std::unique_ptr<Face> face, std::string name);
    void Adopt(std::unique_ptr<Face> face) const;
    // This font, its face opened first when it is still to be opened.
    const Font& Opened() const;
    const Font& FaceFor(ui::FontStyle style) const;
    // The bold face, opened first when it is still to be loaded; null when there is none.
    Font* Bold() const;
    const Design& DesignOf(char32_t character) const;
    GlyphBitmap Rasterise(char32_t character, int pixelSize, ui::FontStyle style);
    std::uint8_t* Allocate(int width, int height, int& stride);

    std::string _name;
    mutable std::unique_ptr<Face> _face;  // none until opened, or when opening failed
    mutable std::function<std::unique_ptr<Face>()> _openFace;
    mutable std::shared_ptr<Font> _bold;
    mutable std::function<std::shared_ptr<Font>()> _loadBold;
    mutable float _unitsPerEm = 1000;
    mutable float _ascent = 880;
    mutable float _descent = 120;
    mutable std::unordered_map<char32_t, Design> _design;
    std::unordered_map<std::uint64_t, GlyphBitmap> _glyphs;
    std::vector<std::unique_ptr<Page>> _pages;
};

}  // namespace engine::render
