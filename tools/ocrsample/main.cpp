// Prints the sample page the photo recognition is tried on: characters of the first lessons in
// large dark type on light paper, drawn with the system's Noto Sans CJK (fonts-noto-cjk), and
// writes it as PNG. A developer tool: run tools/ocrsample/make-sample after changing the page and
// commit what it wrote.
//
//   ocrsample FILE
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/FontLibrary.h"
#include "engine/text/Utf.h"

namespace {

constexpr int Width = 1600;
constexpr int Height = 1000;
constexpr int FontSize = 230;
// Two lines of four: lesson 1's 人 and lesson 2's and 3's characters, all of them square enough
// to get a tap area.
const std::vector<std::u32string> Lines = {U"人大口日", U"月山水火"};

void Print(engine::Texture2D& page, engine::render::Font& font, char32_t character, int penX, int baseline) {
    const auto& glyph = font.Glyph(character, FontSize, engine::ui::FontStyle::Normal);
    const engine::Color32 paper = page.GetPixel(0, 0);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int coverage = glyph.coverage[y * glyph.stride + x];
            if (coverage == 0) continue;
            const int px = penX + glyph.left + x;
            const int py = baseline + glyph.bottom + y;  // rows count from the bottom
            if (px < 0 || py < 0 || px >= Width || py >= Height) continue;
            const auto mix = [coverage](int from, int to) { return static_cast<uint8_t>(from + (to - from) * coverage / 255); };
            page.SetPixel(px, py, engine::Color32(mix(paper.r, 30), mix(paper.g, 30), mix(paper.b, 40), 255));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ocrsample FILE\n");
        return 2;
    }
    auto font = engine::render::FontLibrary::Default();
    if (!font) {
        std::fprintf(stderr, "ocrsample: no font (install fonts-noto-cjk)\n");
        return 1;
    }
    engine::Texture2D page(Width, Height);
    std::vector<engine::Color32> paper(static_cast<size_t>(Width) * Height, engine::Color32(246, 242, 232, 255));
    page.SetPixels32(paper);
    const int gap = 90;
    const int cell = FontSize + gap;
    for (size_t line = 0; line < Lines.size(); ++line) {
        const int count = static_cast<int>(Lines[line].size());
        int penX = (Width - count * cell + gap) / 2;
        const int baseline = Height - 170 - static_cast<int>(line) * (FontSize + 170) - FontSize;
        for (const char32_t character : Lines[line]) {
            Print(page, *font, character, penX, baseline + FontSize / 8);
            penX += cell;
        }
    }
    const auto png = page.EncodeToPNG();
    if (!engine::AtomicFile::Write(argv[1], std::string(png.begin(), png.end()))) {
        std::fprintf(stderr, "ocrsample: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("ocrsample: wrote %s\n", argv[1]);
    return 0;
}
