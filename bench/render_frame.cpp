// A 1280 x 800 frame drawn by the CPU renderer: 150 sprites and 150 UI images of 96 x 72
// half-transparent pixels (about the screen twice over), and 40 texts of 10 Chinese characters
// each. pixman and cairo draw the same frame in the same run (the clear, the 300 pictures where
// the scene has them, each glyph's coverage in the texts' ink), as does the floor, the plain
// blend loop over the same number of pixels; the ratios follow the table. The frame's steady
// state allocates nothing once its glyphs are in the atlas. A second frame draws 40 characters
// from their stroke outlines (a mesh a stroke, 128 pixels a character) and 20 spline tubes across
// the screen (target: under 4 ms).
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pixman.h>

#include <cstring>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "GlyphStrokes.h"
#include "RatioReporter.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Rasterizer.h"
#include "engine/text/Utf.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/splines/MeshGenerator.h"
#include "engine/ui/UIBuilder.h"
#include "engine/vector/PathFiller.h"

namespace {

constexpr int Width = 1280;
constexpr int Height = 800;
constexpr int PictureWidth = 96;
constexpr int PictureHeight = 72;
constexpr int Sprites = 150;
constexpr int Images = 150;
constexpr int Texts = 40;

// An orthographic camera over the whole screen, one world unit a pixel, clearing it.
void ScreenCamera() {
    auto* eye = engine::GameObject::Create("Main Camera");
    // The centre is (640, 400) and the orthographic size is half the height, 400, so the view
    // spans x 0 to 1280 and y 0 to 800, and world coordinates can be used as screen pixels.
    eye->transform()->SetPosition(engine::Vector3(Width * 0.5f, Height * 0.5f, -10.0f));
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(Height * 0.5f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
}
// 300 pictures of 6,912 pixels make 2,073,600, against 1,024,000 on the screen. Glyph pixels are
// not counted.
constexpr long DrawnPixels = static_cast<long>(Sprites + Images) * PictureWidth * PictureHeight;

// Ten characters but only eight different ones, as the first two come again at the end.
constexpr const char* Line = "汉字学习认读书写汉字";
constexpr int TextSize = 24;

// Where the frame's pictures and texts are, bottom-left corners in screen pixels (row 0 at the
// bottom), for the other libraries to draw the same.
struct Layout {
    std::vector<engine::Vector2> pictures;
    std::vector<engine::Vector2> texts;
};

// The world that BM_RenderFrame draws, and the source of the positions that the pixman and cairo
// runs copy. `runtime` is declared first, so it exists before the constructor body creates objects
// and is destroyed after `layout`.
struct Scene {
    engine::Runtime runtime;
    Layout layout;

    Scene() {
        engine::Screen::SetResolution(Width, Height);
        engine::render::RenderSystem::Install(true);
        // A fixed seed gives each Scene the same random positions, so the benchmarks that build
        // their own Scene still draw the same frame.
        engine::Random::InitState(7);
        auto picture = std::make_shared<engine::Texture2D>(PictureWidth, PictureHeight);
        // The largest values are 95 * 2 = 190 and 71 * 3 = 213, so neither channel wraps.
        // FlatFrame computes the same colours and alpha 160 again by hand; change both together.
        for (int y = 0; y < PictureHeight; ++y)
            for (int x = 0; x < PictureWidth; ++x)
                picture->SetPixel(x, y, {static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 3), 200, 160});
        // The sprites and the UI images below both refer to the picture by this name.
        engine::TextureCache::Register("Bench/Card", picture);

        ScreenCamera();
        for (int i = 0; i < Sprites; ++i) {
            auto* go = engine::GameObject::Create("Sprite" + std::to_string(i));
            // The margins are half a picture, 48 and 36, so each sprite lies wholly on the screen
            // and no blended pixel is lost to clipping.
            go->transform()->SetPosition(engine::Vector3(engine::Random::Range(48.0f, Width - 48.0f),
                                                         engine::Random::Range(36.0f, Height - 36.0f), 0.0f));
            const engine::Vector3 centre = go->transform()->position();
            // A sprite is placed by its centre while Layout holds bottom-left corners, so half the
            // size is taken off: a centre at (48, 36) gives (0, 0).
            layout.pictures.emplace_back(centre.x - PictureWidth * 0.5f, centre.y - PictureHeight * 0.5f);
            auto* sprite = go->AddComponent<engine::SpriteRenderer>();
            // With one world unit a pixel, one texture pixel a unit draws the picture at its own
            // 96 x 72 size.
            sprite->SetPixelsPerUnit(1.0f);
            sprite->SetSprite("Bench/Card");
            // The pictures are half transparent, so overlaps depend on the order. This one follows
            // creation, which is also the order of layout.pictures.
            sprite->SetSortingOrder(i);
        }
        auto canvas = engine::ui::UIBuilder::CreateCanvas("Canvas");
        for (int i = 0; i < Images; ++i) {
            auto node = canvas.Child("Image" + std::to_string(i));
            // With anchors and pivot at zero, the node's position is its bottom-left corner, so
            // `corner` goes into the layout unchanged.
            node.Anchors({0, 0}, {0, 0}).Pivot({0, 0}).Size({PictureWidth, PictureHeight});
            const engine::Vector2 corner(engine::Random::Range(0.0f, static_cast<float>(Width - PictureWidth)),
                                         engine::Random::Range(0.0f, static_cast<float>(Height - PictureHeight)));
            node.Position(corner);
            node.AddImage(engine::Color::white(), "Bench/Card");
            layout.pictures.push_back(corner);
        }
        for (int i = 0; i < Texts; ++i) {
            auto node = canvas.Child("Text" + std::to_string(i));
            node.Anchors({0, 0}, {0, 0}).Pivot({0, 0}).Size({260, 32});
            // Four columns 320 apart and ten rows 80 apart fill the screen: text 5 sits at (320,
            // 80).
            const engine::Vector2 corner(static_cast<float>((i % 4) * 320), static_cast<float>((i / 4) * 80));
            node.Position(corner);
            node.AddText(Line, TextSize)->SetColor(engine::Color::black());
            layout.texts.push_back(corner);
        }
        // The objects are stepped and drawn once here, so this first-time work falls outside the
        // timed loops and their allocation counts.
        for (int i = 0; i < 3; ++i) runtime.Step(1.0f / 60.0f);
        engine::render::RenderSystem::RenderFrame();  // glyphs into the atlas
    }
};

void BM_RenderFrame(benchmark::State& state) {
    Scene scene;
    if (!engine::render::FontLibrary::Default()) state.SkipWithError("no default font (fonts-noto-cjk)");
    // Taken after the Scene is built, so its setup and warm-up frame don't count towards
    // allocs/frame.
    const long before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::render::RenderSystem::RenderFrame().pixels());
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    // The clear counts as well as the pictures: 2,073,600 + 1,024,000 pixels, about 3.1 million a
    // frame. The text is left out.
    state.counters["Mpixels/s"] = benchmark::Counter(static_cast<double>(DrawnPixels + Width * Height) * static_cast<double>(frames) / 1e6,
                                                     benchmark::Counter::kIsRate);
    bench::PerItem(state, "ns_per_frame", 1);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

// The same frame as flat data for the other libraries: the picture premultiplied, each glyph's
// coverage in rows of a multiple of four bytes (as pixman's and cairo's a8 images need) and where
// it goes, y counted from the top as both count it.
struct FlatFrame {
    struct Glyph {
        std::vector<std::uint8_t> coverage;
        int width = 0, height = 0, stride = 0, x = 0, y = 0;
    };
    // The frame that pixman or cairo draws into. Their images wrap this vector, the picture and
    // the coverage rows without copying, so none of them may be resized or freed while those
    // images live.
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(static_cast<size_t>(Width) * Height);
    std::vector<std::uint32_t> picture = std::vector<std::uint32_t>(static_cast<size_t>(PictureWidth) * PictureHeight);
    std::vector<std::pair<int, int>> pictures;  // top-left corners
    std::vector<Glyph> glyphs;
    // Set only when the constructor gets to its end. Without a default font the pictures are
    // filled in but there are no glyphs.
    bool ok = false;

    // `argb`: cairo's layout (0xAARRGGBB in a native word); else pixman's a8b8g8r8 as ours is.
    FlatFrame(const Layout& layout, bool argb) {
        for (int y = 0; y < PictureHeight; ++y)
            for (int x = 0; x < PictureWidth; ++x) {
                // Colour is multiplied by alpha up front, as both libraries expect: at x = 95, red
                // is 190 * 160 / 255 = 119. No channel can then exceed the alpha of 160.
                const std::uint32_t a = 160, r = static_cast<std::uint32_t>(x * 2) * a / 255,
                                    g = static_cast<std::uint32_t>(y * 3) * a / 255, b = 200u * a / 255;
                // The scene's texture is stored bottom row first; the flat copy top row first.
                picture[static_cast<size_t>((PictureHeight - 1 - y) * PictureWidth + x)] =
                    argb ? (a << 24) | (r << 16) | (g << 8) | b : (a << 24) | (b << 16) | (g << 8) | r;
            }
        // Turns a bottom-left corner counted from the bottom into a top-left one counted from the
        // top: y = 100 becomes 800 - 100 - 72 = 628. Fractions are cut off, so the pictures land
        // on whole pixels.
        for (const auto& corner : layout.pictures)
            pictures.emplace_back(static_cast<int>(corner.x), Height - static_cast<int>(corner.y) - PictureHeight);
        auto font = engine::render::FontLibrary::Default();
        if (!font) return;
        const auto line = engine::Utf::CodePoints(Line);
        for (const auto& corner : layout.texts) {
            int pen = static_cast<int>(corner.x);
            // A fixed baseline 8 pixels above the text's bottom edge, still counted from the
            // bottom of the screen.
            const int baseline = static_cast<int>(corner.y) + 8;
            for (const char32_t c : line) {
                const auto& bitmap = font->Glyph(c, TextSize, engine::ui::FontStyle::Normal);
                Glyph glyph;
                glyph.width = bitmap.width;
                glyph.height = bitmap.height;
                // Rounds up to a multiple of four: a width of 22 gives a stride of 24.
                glyph.stride = (bitmap.width + 3) & ~3;
                // At least one row is allocated even for an empty glyph, and the zero fill leaves
                // the padding bytes without coverage.
                glyph.coverage.assign(static_cast<size_t>(glyph.stride) * static_cast<size_t>(std::max(glyph.height, 1)), 0);
                // Copied row by row because the font's stride may differ from the padded one.
                for (int y = 0; y < bitmap.height; ++y)
                    std::memcpy(glyph.coverage.data() + static_cast<size_t>(y * glyph.stride),
                                bitmap.coverage + static_cast<size_t>(y * bitmap.stride), static_cast<size_t>(bitmap.width));
                glyph.x = pen + bitmap.left;
                // `bottom` is measured upwards from the baseline. With a baseline of 8, a bottom
                // of -2 and a height of 22, the top row is 800 - 6 - 22 = 772.
                glyph.y = Height - (baseline + bitmap.bottom) - bitmap.height;
                // Each character advances by the full text size, so ten of them take 240 of the
                // 260 pixels in the node.
                pen += TextSize;
                // Glyphs without pixels are dropped, so no mask of zero size is created. The pen
                // has already moved past them.
                if (glyph.width > 0 && glyph.height > 0) glyphs.push_back(std::move(glyph));
            }
        }
        ok = true;
    }
};

// The Scene is built only for its layout; the timed loop uses pixman alone, on the flat copy in
// a8b8g8r8 order.
void BM_RenderFramePixman(benchmark::State& state) {
    Scene scene;
    FlatFrame frame(scene.layout, false);
    if (!frame.ok) state.SkipWithError("no default font (fonts-noto-cjk)");
    pixman_image_t* target = pixman_image_create_bits(PIXMAN_a8b8g8r8, Width, Height, frame.pixels.data(), Width * 4);
    pixman_image_t* picture =
        pixman_image_create_bits(PIXMAN_a8b8g8r8, PictureWidth, PictureHeight, frame.picture.data(), PictureWidth * 4);
    // masks[i] belongs to frame.glyphs[i]; the drawing loop relies on the two lists keeping the
    // same order.
    std::vector<pixman_image_t*> masks;
    for (auto& glyph : frame.glyphs)
        masks.push_back(pixman_image_create_bits(PIXMAN_a8, glyph.width, glyph.height,
                                                 reinterpret_cast<std::uint32_t*>(glyph.coverage.data()), glyph.stride));
    // Channels are 16 bits wide: 0x3333 is 0.2, 0x4d4d about 0.3 and 0x8080 about 0.5, the colour
    // the cairo run clears to.
    const pixman_color_t clear{0x3333, 0x4d4d, 0x8080, 0xFFFF};
    const pixman_color_t black{0, 0, 0, 0xFFFF};
    pixman_image_t* ink = pixman_image_create_solid_fill(&black);
    const pixman_box32_t whole{0, 0, Width, Height};
    for (auto _ : state) {
        // SRC overwrites what the last iteration left; without it the half-transparent pictures
        // would pile up from frame to frame.
        pixman_image_fill_boxes(PIXMAN_OP_SRC, target, &clear, 1, &whole);
        for (const auto& [x, y] : frame.pictures)
            pixman_image_composite32(PIXMAN_OP_OVER, picture, nullptr, target, 0, 0, 0, 0, x, y, PictureWidth, PictureHeight);
        for (std::size_t i = 0; i < frame.glyphs.size(); ++i) {
            const auto& g = frame.glyphs[i];
            pixman_image_composite32(PIXMAN_OP_OVER, ink, masks[i], target, 0, 0, 0, 0, g.x, g.y, g.width, g.height);
        }
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    // This releases the image objects only. The pixels belong to `frame`, which is declared
    // earlier and so outlives them.
    for (auto* mask : masks) pixman_image_unref(mask);
    pixman_image_unref(ink);
    pixman_image_unref(picture);
    pixman_image_unref(target);
    bench::PerItem(state, "ns_per_frame", 1);
}
BENCHMARK(BM_RenderFramePixman)->Unit(benchmark::kMillisecond);

void BM_RenderFrameCairo(benchmark::State& state) {
    Scene scene;
    // CAIRO_FORMAT_ARGB32 is a premultiplied native word with alpha on top, hence the `argb`
    // layout.
    FlatFrame frame(scene.layout, true);
    if (!frame.ok) state.SkipWithError("no default font (fonts-noto-cjk)");
    cairo_surface_t* target = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(frame.pixels.data()),
                                                                  CAIRO_FORMAT_ARGB32, Width, Height, Width * 4);
    cairo_surface_t* picture = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(frame.picture.data()),
                                                                   CAIRO_FORMAT_ARGB32, PictureWidth, PictureHeight, PictureWidth * 4);
    std::vector<cairo_surface_t*> masks;
    for (auto& glyph : frame.glyphs)
        masks.push_back(cairo_image_surface_create_for_data(glyph.coverage.data(), CAIRO_FORMAT_A8, glyph.width, glyph.height, glyph.stride));
    cairo_t* cr = cairo_create(target);
    for (auto _ : state) {
        // Set again in each iteration because the drawing below leaves the context on OVER. SOURCE
        // replaces the old frame instead of blending with it.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, 0.2, 0.3, 0.5);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const auto& [x, y] : frame.pictures) {
            // The offset places the picture's top-left corner. The source is transparent outside
            // the surface, so the paint that follows changes only the picture's rectangle.
            cairo_set_source_surface(cr, picture, x, y);
            cairo_paint(cr);
        }
        // The pictures replaced the context's source, so the ink has to be set again before the
        // masks are drawn with it.
        cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
        for (std::size_t i = 0; i < frame.glyphs.size(); ++i) cairo_mask_surface(cr, masks[i], frame.glyphs[i].x, frame.glyphs[i].y);
        // Finishes any pending drawing, so the pixel buffer is complete before it is handed to
        // DoNotOptimize.
        cairo_surface_flush(target);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    // A cairo context keeps its first error and ignores later drawing, so one check after the loop
    // covers each call made on it. It has to come before the context is destroyed.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) state.SkipWithError(cairo_status_to_string(cairo_status(cr)));
    cairo_destroy(cr);
    for (auto* mask : masks) cairo_surface_destroy(mask);
    cairo_surface_destroy(picture);
    cairo_surface_destroy(target);
    bench::PerItem(state, "ns_per_frame", 1);
}
BENCHMARK(BM_RenderFrameCairo)->Unit(benchmark::kMillisecond);

// The world of the vector and masked frames: filled stroke meshes first, then spline tubes.
// `strokes` counts the meshes, which lets the benchmarks notice missing glyph data.
struct VectorScene {
    engine::Runtime runtime;
    int strokes = 0;

    VectorScene() {
        engine::Screen::SetResolution(Width, Height);
        engine::render::RenderSystem::Install(true);
        ScreenCamera();
        const std::vector<std::string> characters = {"我", "家", "你", "好", "明", "晚", "是", "妈"};
        engine::vector::PathFiller filler;
        constexpr float Box = 128.0f, Scale = Box / 1024.0f;
        // Curves followed to a quarter of a pixel at the size drawn.
        engine::vector::FillSettings settings;
        // The tolerance is in glyph units, before scaling: Scale is 128 / 1024 = 0.125, so a
        // quarter of a pixel is 2 units.
        settings.tolerance = 0.25f / Scale;
        for (int i = 0; i < 40; ++i) {
            // Ten characters a row, with rows 192 pixels apart: character 23 has its left edge at
            // 384 and its bottom at 424. The fourth row ends at 744, inside the 800.
            const float left = static_cast<float>(i % 10) * Box, bottom = static_cast<float>(i / 10) * Box * 1.5f + 40.0f;
            for (const auto& path : bench::GlyphStrokes({characters[static_cast<size_t>(i) % characters.size()]})) {
                auto mesh = std::make_shared<engine::Mesh>();
                // The callback moves the vertices from glyph units to screen pixels. Glyph y = 0
                // lands on the top edge of the box and y = -1024 on its bottom edge, so (512,
                // -512) ends up in the middle.
                filler.Fill(path, settings, *mesh, [&](std::vector<engine::Vector3>& vertices) {
                    for (auto& v : vertices) v = engine::Vector3(left + v.x * Scale, bottom + Box + v.y * Scale, 0.0f);
                });
                auto* go = engine::GameObject::Create("Stroke");
                go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
                go->AddComponent<engine::MeshRenderer>()->material()->SetColor(engine::Color(0.2f, 0.2f, 0.25f, 1.0f));
                ++strokes;
            }
        }
        // Each spline zigzags through six points from x = 40 to x = 1240. The baselines are 38
        // pixels apart, and the last one peaks at 30 + 722 + 25 = 777, still on the screen.
        for (int i = 0; i < 20; ++i) {
            auto* spline = engine::GameObject::Create("Spline")->AddComponent<engine::splines::SplineComputer>();
            std::vector<engine::splines::SplinePoint> points;
            for (int k = 0; k < 6; ++k)
                points.emplace_back(engine::Vector3(40.0f + static_cast<float>(k) * 240.0f, 30.0f + static_cast<float>(i) * 38.0f + ((k % 2) ? 25.0f : -10.0f), 0.0f), 12.0f);
            spline->SetPoints(points);
            spline->Rebuild();
            auto* tube = engine::GameObject::Create("Tube")->AddComponent<engine::splines::TubeGenerator>();
            tube->SetSpline(spline);
            tube->SetColor(engine::Color(0.85f, 0.25f, 0.2f, 1.0f));
            tube->SetClipRange(0.0, 0.7);
        }
        // As in Scene, the first steps and the first drawn frame happen before anything is
        // measured.
        for (int i = 0; i < 3; ++i) runtime.Step(1.0f / 60.0f);
        engine::render::RenderSystem::RenderFrame();
    }
};

void BM_RenderVectorFrame(benchmark::State& state) {
    VectorScene scene;
    // 200 is five strokes for each of the 40 characters on average; fewer means that outlines did
    // not load, and the frame would look faster than it is.
    if (scene.strokes < 200) state.SkipWithError("the shipped glyph data is missing");
    const long before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::render::RenderSystem::RenderFrame().pixels());
        ++frames;
    }
    state.counters["strokes"] = static_cast<double>(scene.strokes);
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    bench::PerItem(state, "ns_per_frame", 1);
}
BENCHMARK(BM_RenderVectorFrame)->Unit(benchmark::kMillisecond);

// A masked frame: the vector frame with every stroke outline also a sprite mask, and the spline
// tubes shown only inside them, as traced ink shows inside its stroke: each mask's shape drawn
// once a frame, each tube blended through their union.
void BM_RenderMaskedFrame(benchmark::State& state) {
    VectorScene scene;
    if (scene.strokes < 200) state.SkipWithError("the shipped glyph data is missing");
    // The objects are picked by the names VectorScene gave them. If a name changes there, this
    // loop skips those objects without an error and the frame is drawn without its masks or
    // without masked tubes.
    for (engine::Renderer* renderer : engine::Renderer::all()) {
        if (renderer->gameObject()->name() == "Stroke") renderer->gameObject()->AddComponent<engine::SpriteMask>();
        if (renderer->gameObject()->name() == "Tube") renderer->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
    }
    // VectorScene's warm-up frame ran before the masks existed, so one more is drawn to keep
    // first-time mask work out of the allocation count.
    engine::render::RenderSystem::RenderFrame();
    const long before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::render::RenderSystem::RenderFrame().pixels());
        ++frames;
    }
    // One mask was added for each stroke mesh, so the stroke count is also the mask count. This
    // benchmark sets no ns_per_frame and takes no part in the ratios in main.
    state.counters["masks"] = static_cast<double>(scene.strokes);
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_RenderMaskedFrame)->Unit(benchmark::kMillisecond);

// The floor: the frame's clear and its blended pixels as one plain blend loop, no sampling or
// sorting.
void BM_BlendFloor(benchmark::State& state) {
    std::vector<std::uint32_t> frame(static_cast<size_t>(Width) * Height, 0xFF000000u);
    // Alpha 0xA0 is 160, as in the scene's picture, and the colour channels stay below it, as
    // premultiplied pixels must.
    std::vector<std::uint32_t> source(static_cast<size_t>(Width) * Height, 0xA0604020u);
    // 2,073,600 / 1280 = 1,620 full rows. The row index wraps at 800, so the loop covers the
    // screen twice and then its first 20 rows again.
    const int rows = static_cast<int>(DrawnPixels / Width);
    for (auto _ : state) {
        std::fill(frame.begin(), frame.end(), 0xFF000000u);
        for (int r = 0; r < rows; ++r) {
            const size_t at = static_cast<size_t>(r % Height) * Width;
            engine::render::Rasterizer::BlendRow(frame.data() + at, source.data() + at, Width);
        }
        benchmark::DoNotOptimize(frame.data());
    }
    // The same pixel count as in BM_RenderFrame, so the two Mpixels/s figures can be compared
    // directly.
    state.counters["Mpixels/s"] = benchmark::Counter(static_cast<double>(DrawnPixels + Width * Height) * static_cast<double>(state.iterations()) / 1e6,
                                                     benchmark::Counter::kIsRate);
    bench::PerItem(state, "ns_per_frame", 1);
}
BENCHMARK(BM_BlendFloor)->Unit(benchmark::kMillisecond);

// Memory bandwidth: copying the frame's worth of pixels.
void BM_CopyFloor(benchmark::State& state) {
    // Three screens are 3,072,000 pixels, close to the 3,097,600 that BM_RenderFrame clears and
    // blends.
    std::vector<std::uint32_t> frame(static_cast<size_t>(Width) * Height * 3);
    std::vector<std::uint32_t> source(frame.size(), 0x80808080u);
    for (auto _ : state) {
        std::copy(source.begin(), source.end(), frame.begin());
        benchmark::DoNotOptimize(frame.data());
    }
    bench::PerItem(state, "ns_per_frame", 1);
}
BENCHMARK(BM_CopyFloor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        // The names must match the registered benchmarks, and the counter must be one that both of
        // them set through PerItem.
        reporter.Against("frame over pixman's", "BM_RenderFrame", "BM_RenderFramePixman", "ns_per_frame", "none set");
        reporter.Against("frame over cairo's", "BM_RenderFrame", "BM_RenderFrameCairo", "ns_per_frame", "none set");
        reporter.Against("frame over the blend loop", "BM_RenderFrame", "BM_BlendFloor", "ns_per_frame", "none set");
        // The target here is a time for the vector frame itself, not a limit on the ratio to the
        // copy.
        reporter.Against("vector frame over a frame's copy", "BM_RenderVectorFrame", "BM_CopyFloor", "ns_per_frame", "under 4 ms");
    });
}
