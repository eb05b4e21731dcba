/*
 * Builds one prefab text per lesson scene, with the scene's picture embedded in it as an SVG
 * string. Scenes holds the table of colours and drawing functions, Svg paints sky, ground and then
 * the scene's own shapes into one document, and Build wraps each document in JSON. SVG paints in
 * document order, so the order in which shapes are appended decides what covers what. Coordinates
 * are picture units with y growing downwards, and most scenery stands on the ground line at y 840.
 */
#include "ContentBackgrounds.h"

#include <fmt/format.h>

#include <functional>

#include <nlohmann/json.hpp>

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;

// A 1920 x 1080 picture: 17.8 x 10 world units at 108 pixels a unit, a size-5 camera's view.
constexpr int Width = 1920;
constexpr int Height = 1080;

struct Scene {
    std::string name;  // a LessonBackgroundType name
    std::string skyTop, skyBottom, ground;
    std::function<void(std::string&)> draw;  // the place's own shapes, over sky and ground
};

// Values go into the attributes unescaped, here and in the helpers below, so a fill or point list
// must hold no double quote.
std::string Rect(double x, double y, double w, double h, const std::string& fill) {
    return fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>", x, y, w, h, fill);
}
std::string Circle(double cx, double cy, double r, const std::string& fill) {
    return fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", cx, cy, r, fill);
}
std::string Polygon(const std::string& points, const std::string& fill) {
    return fmt::format("<polygon points=\"{}\" fill=\"{}\"/>", points, fill);
}
std::string Path(const std::string& d, const std::string& fill) { return fmt::format("<path d=\"{}\" fill=\"{}\"/>", d, fill); }

// Everything scales with `size`, and `ground` is the y of the trunk's foot. With size 200 on 840
// the trunk starts at 620 and the crown reaches up to 460, its lower edge overlapping the trunk so
// that no gap shows.
void Tree(std::string& s, double x, double ground, double size, const std::string& leaves) {
    s += Rect(x - size * 0.12, ground - size * 1.1, size * 0.24, size * 1.1, "#8a5a36");
    s += Circle(x, ground - size * 1.35, size * 0.55, leaves);
    s += Circle(x - size * 0.35, ground - size * 1.05, size * 0.4, leaves);
    s += Circle(x + size * 0.35, ground - size * 1.05, size * 0.4, leaves);
}

// `x` is the left wall and `ground` the foot of the house. The roof overhangs by a tenth of the
// width on each side and rises 0.6 of `h` above the walls: for x 780, ground 520, w 240 and h 150
// it spans 756 to 1044 with its top at y 280.
void House(std::string& s, double x, double ground, double w, double h, const std::string& wall, const std::string& roof) {
    s += Rect(x, ground - h, w, h, wall);
    s += Polygon(fmt::format("{},{} {},{} {},{}", x - w * 0.1, ground - h, x + w / 2, ground - h * 1.6, x + w * 1.1, ground - h), roof);
    s += Rect(x + w * 0.4, ground - h * 0.5, w * 0.2, h * 0.5, "#6b3f24");
    s += Rect(x + w * 0.1, ground - h * 0.8, w * 0.2, h * 0.2, "#cfeaff");
    s += Rect(x + w * 0.7, ground - h * 0.8, w * 0.2, h * 0.2, "#cfeaff");
}

std::vector<Scene> Scenes() {
    return {
        {"TreeHouse_01", "#7ec8f0", "#cdeefc", "#79c267",
         [](std::string& s) {
             s += Circle(1640, 200, 90, "#ffd95a");
             s += Rect(860, 380, 80, 460, "#8a5a36");
             s += Circle(900, 330, 260, "#4f9e45");
             // Drawn after the trunk and the leaves so that it stands in front of them; its foot
             // is at 520, well above the ground line.
             House(s, 780, 520, 240, 150, "#e8b46a", "#c0463a");
             s += Rect(700, 600, 30, 240, "#a5763f");
             Tree(s, 300, 840, 200, "#5aaa4c");
             Tree(s, 1520, 840, 170, "#3f8e3a");
         }},
        {"Farm_01", "#8fd3f4", "#e2f6ff", "#9bcf5a",
         [](std::string& s) {
             s += Circle(320, 210, 100, "#ffd95a");
             // The hill's lower edge is at 840, exactly where the ground begins, so no strip of
             // sky is left between them.
             s += Path("M0 760 Q480 600 960 740 T1920 720 L1920 840 L0 840 Z", "#7fbf4d");
             House(s, 1180, 840, 360, 260, "#c8413a", "#8c2c26");
             // Twelve posts from x 60 to 940, which the rail on the next line, from 40 to 1000,
             // overlaps at both ends.
             for (int i = 0; i < 12; ++i) s += Rect(60 + i * 80, 760, 18, 110, "#f4e1c1");
             s += Rect(40, 790, 960, 16, "#f4e1c1");
             Tree(s, 1700, 840, 180, "#4f9e45");
         }},
        {"Beach_01", "#6cc3f0", "#d7f1ff", "#f3d99b",
         [](std::string& s) {
             s += Circle(1500, 230, 110, "#ffe070");
             s += Rect(0, 560, Width, 200, "#3aa0d8");
             s += Path("M0 600 Q240 570 480 600 T960 600 T1440 600 T1920 600 L1920 620 L0 620 Z", "#ffffff");
             s += Rect(596, 600, 12, 330, "#7a5a3a");
             s += Path("M400 620 Q602 440 804 620 Z", "#ff6f61");
             s += Circle(1200, 900, 40, "#ff9f43");
         }},
        {"Woods_01", "#9ed8c8", "#e6f7ef", "#5e9e4a",
         [](std::string& s) {
             // The remainders vary the row without random numbers: feet at 840 or 880, sizes 150,
             // 190 or 230, and two greens in turn.
             for (int i = 0; i < 7; ++i) Tree(s, 140 + i * 270, 840 + (i % 2) * 40, 150 + (i % 3) * 40, i % 2 ? "#2f7d3a" : "#3f9448");
             s += Circle(1000, 960, 30, "#e2574c");
             s += Rect(994, 960, 12, 40, "#f4e1c1");
         }},
        {"School_01", "#88cdf6", "#e3f4ff", "#a0d468",
         [](std::string& s) {
             s += Rect(560, 380, 800, 460, "#f6c85f");
             s += Polygon("520,380 960,200 1400,380", "#d9534f");
             for (int row = 0; row < 2; ++row)
                 for (int col = 0; col < 5; ++col) s += Rect(610 + col * 150, 440 + row * 150, 90, 90, "#cfeaff");
             // The second row of windows ends at 680, so the door, starting at 700, clears it.
             s += Rect(900, 700, 120, 140, "#6b3f24");
             s += Rect(1500, 300, 10, 540, "#888888");
             s += Rect(1510, 300, 140, 90, "#e74c3c");
             Tree(s, 300, 840, 190, "#4f9e45");
         }},
    };
}

std::string Svg(const Scene& scene) {
    std::string s = fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 {} {}\">", Width, Height);
    // The sky in bands from its top colour to its bottom one, then the ground.
    s += Rect(0, 0, Width, Height, scene.skyBottom);
    s += Rect(0, 0, Width, 280, scene.skyTop);
    s += Rect(0, 280, Width, 140, scene.skyTop);
    // The bottom colour at half opacity over the top colour gives the middle band a blend of the
    // two: reds of 126 and 205 come out near 166.
    s += fmt::format("<rect x=\"0\" y=\"280\" width=\"{}\" height=\"140\" fill=\"{}\" fill-opacity=\"0.5\"/>", Width, scene.skyBottom);
    s += Rect(0, 840, Width, Height - 840, scene.ground);
    // Last, so that the scene's shapes lie over both sky and ground.
    scene.draw(s);
    return s + "</svg>";
}

}  // namespace

std::vector<ContentBackgrounds::File> ContentBackgrounds::Build() {
    std::vector<File> files;
    for (const auto& scene : Scenes()) {
        Json background = {{"type", "LessonBackground"},
                           {"fields", {{"Type", scene.name}, {"picture", Svg(scene)}, {"pixelsPerUnit", 108}}}};
        Json root = {{"name", scene.name}, {"components", Json::array({background})}};
        // The ordered JSON type keeps keys in the order they were inserted, so the text does not
        // depend on a sorting of names.
        files.push_back({"Lesson/Background/" + scene.name, Json({{"root", root}}).dump(2) + "\n"});
    }
    return files;
}

}  // namespace QuilloraContent
