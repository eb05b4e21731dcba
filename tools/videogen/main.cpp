// Draws the sample videos' pictures from plain shapes and writes them as raw RGBA frames (top row
// first) to standard output, for the encoder of tools/videogen/make-videos:
//   videogen WIDTH HEIGHT FRAMES
// The pictures: the logo's blue tile rising into the middle of a pale sky while a sun circles it,
// and a bar along the bottom that fills with the video's progress, so a picture shows its time.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "PictureCanvas.h"

namespace {

using artgen::PictureCanvas;
using artgen::Point;
using engine::Color;

void DrawFrame(PictureCanvas& canvas, int frame, int frames) {
    const float w = static_cast<float>(canvas.width());
    const float h = static_cast<float>(canvas.height());
    const float t = frames > 1 ? static_cast<float>(frame) / static_cast<float>(frames - 1) : 0.0f;
    const float unit = h / 360.0f;
    canvas.Fill(PictureCanvas::RoundedBox({w / 2, h / 2}, w, h, 0.0f),
                PictureCanvas::VerticalGradient(Color(0.98f, 0.96f, 0.88f), 0.0f, Color(0.72f, 0.86f, 0.98f), h));
    // The tile rises over the first half and then stays.
    const float rise = std::min(1.0f, t * 2.0f);
    const Point tileCenter{w / 2, h * (0.25f + 0.3f * rise)};
    const float half = 70.0f * unit * (0.6f + 0.4f * rise);
    canvas.Fill(PictureCanvas::RoundedBox(tileCenter, half, half, 18.0f * unit), Color(0.13f, 0.33f, 0.55f));
    canvas.Fill(PictureCanvas::Capsule({tileCenter.x - half * 0.45f, tileCenter.y - half * 0.5f},
                                       {tileCenter.x + half * 0.45f, tileCenter.y + half * 0.5f}, 9.0f * unit),
                Color::white());
    const float angle = 2.0f * std::numbers::pi_v<float> * t;
    const Point sun{tileCenter.x + std::cos(angle) * 150.0f * unit, tileCenter.y + std::sin(angle) * 110.0f * unit};
    canvas.Fill(PictureCanvas::Circle(sun, 24.0f * unit), Color(0.98f, 0.72f, 0.2f));
    const float barHalfWidth = w * 0.4f;
    const float barY = 24.0f * unit;
    canvas.Fill(PictureCanvas::RoundedBox({w / 2, barY}, barHalfWidth, 6.0f * unit, 6.0f * unit), Color(0.8f, 0.8f, 0.8f));
    const float filled = std::max(6.0f * unit, barHalfWidth * t);
    canvas.Fill(PictureCanvas::RoundedBox({w / 2 - barHalfWidth + filled, barY}, filled, 6.0f * unit, 6.0f * unit),
                Color(0.2f, 0.65f, 0.35f));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: videogen WIDTH HEIGHT FRAMES > frames.rgba\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const int frames = std::atoi(argv[3]);
    if (width < 16 || height < 16 || width > 4096 || height > 4096 || frames < 1 || frames > 100000) {
        std::fprintf(stderr, "videogen: sizes must lie in 16..4096 and frames in 1..100000\n");
        return 2;
    }
    std::vector<unsigned char> row(static_cast<size_t>(width) * 4);
    for (int frame = 0; frame < frames; ++frame) {
        PictureCanvas canvas(width, height);
        DrawFrame(canvas, frame, frames);
        for (int y = height - 1; y >= 0; --y) {
            for (int x = 0; x < width; ++x) {
                const Color c = canvas.At(x, y);
                const auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
                row[static_cast<size_t>(x) * 4 + 0] = byte(c.r);
                row[static_cast<size_t>(x) * 4 + 1] = byte(c.g);
                row[static_cast<size_t>(x) * 4 + 2] = byte(c.b);
                row[static_cast<size_t>(x) * 4 + 3] = 255;
            }
            if (std::fwrite(row.data(), 1, row.size(), stdout) != row.size()) return 1;
        }
    }
    return 0;
}
