/*
 * Makes a colouring step for a lesson and the PNG textures it uses. DrawingStep returns an object
 * with two children, a finger that carries the brush settings and a canvas that carries the
 * picture, joined by component ids. AddTextures computes the brushes and the flower pixel by pixel
 * and files them under the paths that DrawingStep names, so a renamed texture must change in both.
 */
#include "ContentPainting.h"
#include "ContentJson.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"

namespace QuilloraContent {

namespace {

using Json = ContentPainting::Json;

// DrawingStep returns a bare object, not a whole document, so these ids must not clash with others
// in the document it is put into.
enum Ids { Brush = 200, Drawer = 201, Item = 202, Canvas = 203 };

std::string Png(const engine::Texture2D& texture) {
    const auto bytes = texture.EncodeToPNG();
    return {bytes.begin(), bytes.end()};
}

// A round brush, opaque to 80% of its radius and fading to its rim.
engine::Texture2D RoundBrush(int size) {
    engine::Texture2D brush(size, size);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            // Alpha falls in a straight line over the outer fifth: at 0.95 of the radius it is
            // 0.05 / 0.2 = 0.25, stored as 64. The clamp keeps the middle at 1 and the corners,
            // where d exceeds 1, at 0.
            const float a = std::clamp((1.0f - d) / 0.2f, 0.0f, 1.0f);
            brush.SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255))});
        }
    return brush;
}

// A white flower with a dark outline on a clear ground: the part that can take colour.
engine::Texture2D FlowerPicture() {
    const int n = ContentPainting::CanvasTexels;
    engine::Texture2D picture(n, n);
    const float c = n / 2.0f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = x + 0.5f - c, dy = y + 0.5f - c;
            const float angle = std::atan2(dy, dx);
            // Five petals: the edge swings between 0.26 and 0.42 of the side, about 67 to 108
            // texels of 256, so the flower stays inside the picture.
            const float radius = n * (0.34f + 0.08f * std::cos(5.0f * angle));
            const float d = std::hypot(dx, dy);
            if (d > radius) continue;
            const bool outline = d > radius - 5.0f || std::fabs(d - n * 0.12f) < 2.5f;
            picture.SetPixel(x, y, outline ? engine::Color32(70, 50, 40, 255) : engine::Color32(255, 255, 255, 255));
        }
    return picture;
}

}  // namespace

void ContentPainting::AddTextures(std::map<std::string, std::string>& files) {
    for (int size : {16, 32, 64, 128, 256}) files["Resources/Textures/Brush_" + std::to_string(size) + ".png"] = Png(RoundBrush(size));
    files[std::string("Resources/") + CanvasPicture + ".png"] = Png(FlowerPicture());
}

Json ContentPainting::DrawingStep() {
    // One value serves both the stamp and the DrawingItem, so the colour painted and the colour
    // the item states stay equal.
    const Json colour = {1.0, 0.45, 0.2, 1.0};
    Json finger = {{"name", "Finger"},
                   {"components",
                    Json::array({Typed("PaintProperties", {{"_stampTexture", "Textures/Brush_32"}, {"_useCustomColor", true},
                                                           {"_customColor", colour}, {"_drawOnEmpty", false}},
                                       Brush),
                                 Typed("PaintingDrawerOnTouch", {{"_paintProperties", Brush}}, Drawer),
                                 Typed("DrawingItem", {{"ItemType", "Touch"}, {"DrawColor", colour}, {"BrushSize", "Pixel_32"}}, Item)})}};
    // About half of the flower's white inside.
    Json canvas = {{"name", "Canvas"},
                   {"transform", {{"position", {CanvasX, CanvasY, 0}}}},
                   {"components", Json::array({Typed("QuadMesh", {{"size", {CanvasSize, CanvasSize}}, {"sortingOrder", 35}}),
                                               Typed("Painting", {{"_paintingDrawers", {Drawer}}, {"_initializeOnAwake", false}}),
                                               Typed("DrawingArea", {{"Picture", CanvasPicture}, {"DrawingBrushes", {Item}},
                                                                     {"PixelCount", 9000}},
                                                     Canvas)})}};
    Json fields = {{"DrawingCanvases", {Canvas}}, {"EndDelay", 0.5}};
    return {{"name", "Colouring"},
            {"components", Json::array({Typed("GeneralDrawingActivity", fields)})},
            {"children", Json::array({finger, canvas})}};
}

}  // namespace QuilloraContent
