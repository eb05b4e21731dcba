/*
 * Measures text and rasterises glyphs through FreeType. Measuring takes unscaled metrics from
 * DesignOf, cached per character, and scales them by font size over units per em; drawing takes
 * bitmaps from Glyph, cached per character, pixel size and style, whose pixels Allocate places in
 * atlas pages. Both paths go through Opened, which opens a deferred face on first need, so _face
 * is to be read only after it. Bold text is passed on to the attached bold font when there is one,
 * which keeps its own caches and pages.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <utility>

#include "engine/diagnostics/Debug.h"
#include "engine/render/FontCollection.h"

namespace engine::render {
namespace {

// Side of a square atlas page in pixels. With one byte per pixel it is also the stride of every
// glyph's rows.
constexpr int PageSide = 1024;

// One FreeType library for the process: fonts are opened and used on the main thread only.
FT_Library Library() {
    // Initialised once, failure included: the error is logged a single time and later calls get
    // the same null.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) {
            Debug::LogError("Font: FreeType did not start; no text is drawn");
            return static_cast<FT_Library>(nullptr);
        }
        return made;
    }();
    return library;
}

bool IsBold(ui::FontStyle style) { return style == ui::FontStyle::Bold || style == ui::FontStyle::BoldAndItalic; }
bool IsItalic(ui::FontStyle style) { return style == ui::FontStyle::Italic || style == ui::FontStyle::BoldAndItalic; }

// Packs the three values into separate bits: a Unicode character needs 21, the size starts at bit
// 21 and the style at bit 32. Sizes up to 512 need 10 bits and so stay below the style; Glyph
// clamps the size before it asks for a key.
std::uint64_t GlyphKey(char32_t character, int pixelSize, ui::FontStyle style) {
    return static_cast<std::uint64_t>(character) | (static_cast<std::uint64_t>(pixelSize) << 21) |
           (static_cast<std::uint64_t>(style) << 32);
}

}  // namespace

struct Font::Face {
    FT_Face face = nullptr;
    // FreeType reads from this buffer without copying it, so it must live as long as the face. The
    // destructor's body closes the face before the members are destroyed, which keeps that order.
    std::vector<std::uint8_t> bytes;  // for faces opened from memory
    int pixelSize = 0;                // the size last set
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

// Defined here because destroying the unique_ptr needs the complete Face, which the header only
// declares.
Font::~Font() = default;

std::shared_ptr<Font> Font::Open(std::unique_ptr<Face> face, std::string name) {
    std::shared_ptr<Font> font(new Font());
    font->_name = std::move(name);
    font->Adopt(std::move(face));
    return font;
}

// Const because a deferred face is adopted in the middle of a measurement; the fields it writes
// are mutable. The face passed in must be open, as it is read at once.
void Font::Adopt(std::unique_ptr<Face> face) const {
    FT_Face f = face->face;
    _unitsPerEm = f->units_per_EM > 0 ? static_cast<float>(f->units_per_EM) : 1000.0f;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with version 0xFFFF. Without usable typographic values
    // the face's general ascender and descender serve.
    if (os2 && os2->version != 0xFFFF && os2->sTypoAscender > 0) {
        _ascent = static_cast<float>(os2->sTypoAscender);
        // Font files give the descender as negative below the baseline; _descent holds the
        // distance, so -120 becomes 120.
        _descent = static_cast<float>(-os2->sTypoDescender);
    } else {
        _ascent = static_cast<float>(f->ascender);
        _descent = static_cast<float>(-f->descender);
    }
    _face = std::move(face);
}

std::unique_ptr<Font::Face> Font::OpenFace(const std::filesystem::path& file, int faceIndex) {
    if (!Library()) return nullptr;
    auto face = std::make_unique<Face>();
    if (FT_New_Face(Library(), file.c_str(), faceIndex, &face->face) != 0) {
        face->face = nullptr;
        Debug::LogError("Font: cannot open face " + std::to_string(faceIndex) + " of '" + file.string() + "'");
        return nullptr;
    }
    return face;
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file, int faceIndex) {
    auto face = OpenFace(file, faceIndex);
    return face ? Open(std::move(face), file.stem().string()) : nullptr;
}

std::shared_ptr<Font> Font::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name, int faceIndex) {
    if (!Library()) return nullptr;
    auto face = std::make_unique<Face>();
    // The bytes move to their final place before FreeType is given their address.
    face->bytes = std::move(bytes);
    if (face->bytes.empty() ||
        FT_New_Memory_Face(Library(), face->bytes.data(), static_cast<FT_Long>(face->bytes.size()), faceIndex, &face->face) != 0) {
        face->face = nullptr;
        Debug::LogError("Font: '" + name + "' is not a font FreeType can read");
        return nullptr;
    }
    return Open(std::move(face), std::move(name));
}

std::shared_ptr<Font> Font::LoadFamily(const std::filesystem::path& file, std::string_view family) {
    // The names come from the file's tables: opening each face to ask costs about a millisecond.
    std::vector<std::string> families;
    std::string error;
    if (!FontCollection::TryReadFamilies(file, families, error)) {
        Debug::LogError("Font: " + error);
        return nullptr;
    }
    const auto match = std::find(families.begin(), families.end(), family);
    // The families are listed in face order, so the position of the match is the face index.
    const int index = match == families.end() ? 0 : static_cast<int>(match - families.begin());
    std::shared_ptr<Font> font(new Font());
    font->_name = file.stem().string();
    // Captures copies of the path and index, since the call comes long after this function has
    // returned. The file must still be there then.
    font->_openFace = [file, index] { return OpenFace(file, index); };
    return font;
}

const Font& Font::Opened() const {
    if (_openFace) {
        // The loader is emptied before it runs, so a face that fails to open is tried and logged
        // once, and _face stays null from then on.
        if (auto face = std::exchange(_openFace, nullptr)()) Adopt(std::move(face));
    }
    return *this;
}

Font* Font::Bold() const {
    // Loaded at most once, as in Opened. A loader that returns null leaves the font without a bold
    // face, and its own face serves bold text.
    if (_loadBold) _bold = std::exchange(_loadBold, nullptr)();
    return _bold.get();
}

const Font& Font::FaceFor(ui::FontStyle style) const {
    Font* bold = IsBold(style) ? Bold() : nullptr;
    return (bold ? *bold : *this).Opened();
}

bool Font::HasGlyph(char32_t character) const {
    // Index 0 is the font's missing-glyph shape, so it counts as not having the character.
    return Opened()._face && FT_Get_Char_Index(_face->face, character) != 0;
}

// Metrics in font units, whatever pixel size Rasterise last set on the face. Failures are cached
// too, as all zeros. The returned reference stays valid as the map grows, since unordered_map does
// not move its elements.
const Font::Design& Font::DesignOf(char32_t character) const {
    if (const auto it = _design.find(character); it != _design.end()) return it->second;
    Design design;
    if (!Opened()._face) return _design.emplace(character, design).first->second;
    FT_Face f = _face->face;
    const FT_UInt index = FT_Get_Char_Index(f, character);
    if (FT_Load_Glyph(f, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
        const FT_Glyph_Metrics& m = f->glyph->metrics;
        design.advance = static_cast<float>(m.horiAdvance);
        design.xMin = static_cast<float>(m.horiBearingX);
        design.yMax = static_cast<float>(m.horiBearingY);
        design.xMax = design.xMin + static_cast<float>(m.width);
        // The bearing gives the top edge, and the height is taken down from it: a top of 700 and a
        // height of 900 put the bottom at -200, below the baseline.
        design.yMin = design.yMax - static_cast<float>(m.height);
    }
    return _design.emplace(character, design).first->second;
}

float Font::Advance(char32_t character, float fontSize, ui::FontStyle style) const {
    const Font& face = FaceFor(style);
    // Advance and units per em must come from the same face, as a bold face may use another em. An
    // advance of 600 in an em of 1000 is 12 at font size 20.
    return face.DesignOf(character).advance * fontSize / face._unitsPerEm;
}

float Font::Ascent(float fontSize) const { return Opened()._ascent * fontSize / _unitsPerEm; }

float Font::Descent(float fontSize) const { return Opened()._descent * fontSize / _unitsPerEm; }

Rect Font::GlyphBounds(char32_t character, float fontSize, ui::FontStyle style) const {
    const Font& face = FaceFor(style);
    const Design& d = face.DesignOf(character);
    const float k = fontSize / face._unitsPerEm;
    // A glyph without ink, such as a space, still gets its advance as width, with no height.
    if (d.xMax <= d.xMin || d.yMax <= d.yMin) return Rect(0.0f, 0.0f, d.advance * k, 0.0f);
    return Rect::MinMaxRect(d.xMin * k, d.yMin * k, d.xMax * k, d.yMax * k);
}

const GlyphBitmap& Font::Glyph(char32_t character, int pixelSize, ui::FontStyle style) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    // The bold face is asked for a plain or italic glyph, never a bold one, so its strokes are not
    // thickened a second time. Without a bold face the style stays bold and Rasterise thickens the
    // outline.
    if (Font* bold = IsBold(style) ? Bold() : nullptr) return bold->Glyph(character, pixelSize, IsItalic(style) ? ui::FontStyle::Italic : ui::FontStyle::Normal);
    const std::uint64_t key = GlyphKey(character, pixelSize, style);
    if (const auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    // An empty result is kept as well, so a glyph that cannot be drawn is not tried again.
    return _glyphs.emplace(key, Rasterise(character, pixelSize, style)).first->second;
}

// Fills the last page in shelves: glyphs stand side by side with a free pixel between them, and a
// new shelf starts above the tallest of the current one. Returns null for a glyph larger than a
// page.
std::uint8_t* Font::Allocate(int width, int height, int& stride) {
    stride = PageSide;
    if (width > PageSide || height > PageSide) return nullptr;
    Page* page = _pages.empty() ? nullptr : _pages.back().get();
    auto fits = [&](Page& p) {
        // With shelfX at 1000, a glyph 30 wide would end at 1030, past 1024; if the shelf is 40
        // high, the next starts 41 rows further up.
        if (p.shelfX + width > PageSide) {  // next shelf
            p.shelfY += p.shelfHeight + 1;
            p.shelfX = 0;
            p.shelfHeight = 0;
        }
        return p.shelfY + height <= PageSide;
    };
    if (!page || !fits(*page)) {
        _pages.push_back(std::make_unique<Page>());
        page = _pages.back().get();
        // A page's pixels are sized once and never resized, so the coverage pointers handed out
        // stay valid while pages are added.
        page->pixels.assign(static_cast<size_t>(PageSide) * PageSide, 0);
    }
    std::uint8_t* at = page->pixels.data() + static_cast<size_t>(page->shelfY) * PageSide + page->shelfX;
    page->shelfX += width + 1;
    page->shelfHeight = std::max(page->shelfHeight, height);
    return at;
}

// Returns a bitmap with null coverage whenever a step fails or the glyph has no ink.
GlyphBitmap Font::Rasterise(char32_t character, int pixelSize, ui::FontStyle style) {
    GlyphBitmap out;
    if (!Opened()._face) return out;
    FT_Face f = _face->face;
    if (_face->pixelSize != pixelSize) {
        FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize));
        _face->pixelSize = pixelSize;
    }
    if (IsItalic(style)) {
        // In 16.16 fixed point 0x3800 is about 0.22, so a point 100 units above the baseline moves
        // some 22 to the right.
        FT_Matrix slant{0x10000, 0x3800, 0, 0x10000};  // about 12 degrees
        FT_Set_Transform(f, &slant, nullptr);
    }
    const FT_UInt index = FT_Get_Char_Index(f, character);
    const bool loaded = FT_Load_Glyph(f, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
    // The transform belongs to the face and would slant later upright glyphs, so it is removed
    // before the failure check can return.
    if (IsItalic(style)) FT_Set_Transform(f, nullptr, nullptr);
    if (!loaded) return out;
    FT_GlyphSlot slot = f->glyph;
    // Outline units are 1/64 pixel, so the strength is a sixteenth of the size: 2 pixels at size
    // 32. It must come before rendering, which turns the outline into a bitmap.
    if (IsBold(style) && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_Embolden(&slot->outline, pixelSize * 4);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.left = slot->bitmap_left;
    // bitmap_top is the height of the top edge above the baseline: a top of 20 with 26 rows gives
    // a bottom of -6.
    out.bottom = slot->bitmap_top - static_cast<int>(bitmap.rows);
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    if (out.width == 0 || out.height == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        out.width = out.height = 0;
        return out;
    }
    std::uint8_t* at = Allocate(out.width, out.height, out.stride);
    if (!at) {
        out.width = out.height = 0;
        return out;
    }
    // FreeType's rows run top down; the atlas keeps row 0 at the bottom.
    for (int y = 0; y < out.height; ++y) {
        // The pitch may be larger than the width, so rows are copied one by one. The copy is
        // needed because the slot's bitmap is replaced when the next glyph is loaded.
        const std::uint8_t* from = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::memcpy(at + static_cast<size_t>(out.height - 1 - y) * static_cast<size_t>(out.stride), from,
                    static_cast<size_t>(out.width));
    }
    out.coverage = at;
    return out;
}

}  // namespace engine::render
