/*
 * Draws the hub's decorations as SVG text and packs them into flip-book clips. Small shape helpers
 * return one SVG element each; the figure functions join these into a whole picture for one pose,
 * and AddClip stores a list of poses as frame files plus a JSON file naming them. Within a
 * picture, later shapes cover earlier ones, so the order of the joined strings matters. Nothing is
 * read from outside and no state is kept between calls; Build returns the files in memory.
 */
#include "ContentHubDecorations.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <utility>

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;

// The dark colour shared by the pupils and the shut eyes.
constexpr const char* Ink = "#2c3e50";

std::string Svg(int width, int height, const std::string& body) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)", width, height, body);
}

std::string Circle(double x, double y, double r, const char* fill) {
    return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}"/>)", x, y, r, fill);
}

std::string Ellipse(double x, double y, double rx, double ry, const char* fill) {
    return fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}"/>)", x, y, rx, ry, fill);
}

std::string Rect(double x, double y, double w, double h, double r, const char* fill) {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}"/>)", x, y, w, h, r, fill);
}

std::string Path(const std::string& d, const char* fill) { return fmt::format(R"(<path d="{}" fill="{}"/>)", d, fill); }

// An open eye looking `look` units sideways, or a closed one.
std::string Eye(double x, double y, double r, bool open, double look = 0.0) {
    // A shut eye is a flat bar as wide as the open one, so a blink does not change the eye's
    // width.
    if (!open) return Rect(x - r, y - 0.9, 2 * r, 1.8, 0.9, Ink);
    // The pupil rests a quarter radius to the right even at look 0: for r = 3.6 that is 0.9 units.
    return Circle(x, y, r, "#ffffff") + Circle(x + look + r * 0.25, y, r * 0.55, Ink);
}

// The bird, facing right: wings up or down, eyes open or shut, legs while it sits.
std::string Bird(bool wingUp, bool eyeOpen, bool sitting) {
    std::string body = Path("M20 58 L2 46 L6 68 Z", "#3b8fd9");
    // The legs go in before the body: they start at y 84 and the body reaches down to 60 + 27 =
    // 87, which hides their tops.
    if (sitting) body += Rect(52, 84, 3, 12, 1, "#e67e22") + Rect(64, 84, 3, 12, 1, "#e67e22");
    body += Ellipse(56, 60, 36, 27, "#5dade2") + Ellipse(62, 70, 22, 13, "#fdf2e0");
    body += Circle(86, 40, 20, "#5dade2") + Circle(93, 49, 4.5, "#f8a5c2");
    body += eyeOpen ? Circle(92, 36, 5.5, "#ffffff") + Circle(94, 36, 3, Ink) : Rect(87, 35.2, 11, 1.8, 0.9, Ink);
    body += Path("M104 37 L118 43 L104 48 Z", "#f5b041");
    // Painted last, the wing lies over the body in both poses. SVG y grows downwards, so the curve
    // pulled to y 10 is the raised wing and the one pulled to y 90 the lowered one.
    body += Path(wingUp ? "M38 56 Q42 10 74 52 Z" : "M38 56 Q54 90 76 62 Z", "#3b8fd9");
    return Svg(120, 100, body);
}

// The crab: claws up (higher in a panic), legs in one of two steps, a smile or an open mouth.
std::string Crab(double clawLift, int step, bool panic) {
    std::string body;
    for (int i = 0; i < 3; ++i) {
        const double y = 66 + i * 10;
        // Neighbouring legs alternate and the step swaps them: step 0 gives drops of 8, 16, 8 and
        // step 1 gives 16, 8, 16. The lowest point, 86 + 16 + 5 = 107, still fits the 110-unit
        // height.
        const double tip = (i + step) % 2 == 0 ? 8 : 16;
        body += Path(fmt::format("M44 {} L10 {} L12 {} L46 {} Z", y, y + tip, y + tip + 5, y + 5), "#c0392b");
        // The right leg mirrors the left one about x = 80: each pair of x values adds up to 160.
        body += Path(fmt::format("M116 {} L150 {} L148 {} L114 {} Z", y, y + tip, y + tip + 5, y + 5), "#c0392b");
    }
    // A lift moves the claw up, hence the minus. The highest lift used, 22, puts the centre at 22
    // and the top of the 14-unit claw at 8, inside the picture.
    const double clawY = 44 - clawLift;
    body += Path(fmt::format("M46 58 L24 {} L32 {} L52 64 Z", clawY + 6, clawY + 12), "#e74c3c");
    body += Path(fmt::format("M114 58 L136 {} L128 {} L108 64 Z", clawY + 6, clawY + 12), "#e74c3c");
    // The pale wedge on top of the claw makes the gap between its pincers.
    body += Circle(26, clawY, 14, "#e74c3c") + Path(fmt::format("M20 {} L26 {} L32 {} Z", clawY - 14, clawY - 2, clawY - 14), "#fdebd0");
    body += Circle(134, clawY, 14, "#e74c3c") + Path(fmt::format("M128 {} L134 {} L140 {} Z", clawY - 14, clawY - 2, clawY - 14), "#fdebd0");
    // The body comes after the legs and arms and covers their inner ends.
    body += Ellipse(80, 68, 44, 28, "#e74c3c") + Ellipse(80, 76, 30, 14, "#ec7063");
    body += Rect(64, 30, 5, 20, 2, "#c0392b") + Rect(91, 30, 5, 20, 2, "#c0392b");
    body += Eye(66.5, 28, 8, true) + Eye(93.5, 28, 8, true);
    if (panic) {
        body += Ellipse(80, 78, 7, 8, "#7b241c") + Ellipse(118, 30, 4, 6, "#85c1e9") + Ellipse(44, 24, 3.5, 5, "#85c1e9");
    } else {
        body += Path("M68 74 Q80 88 92 74 Q80 82 68 74 Z", "#7b241c");
    }
    return Svg(160, 110, body);
}

// The train, moved `shift` to the right: a green carriage behind a red engine, its smoke small
// or big, its wheels' spokes turned by a quarter on odd steps.
std::string Train(double shift, bool bigSmoke, int wheelStep) {
    // The raw string needs its own delimiter: the text contains a bracket followed by a quote,
    // which would end a plain one early.
    std::string body = fmt::format(R"svg(<g transform="translate({} 0)">)svg", shift);
    body += bigSmoke ? Circle(344, 26, 13, "#ecf0f1") + Circle(360, 10, 8, "#ecf0f1") : Circle(340, 36, 9, "#ecf0f1");
    body += Rect(12, 48, 186, 16, 6, "#1e8449") + Rect(20, 60, 170, 80, 12, "#27ae60");
    body += Rect(50, 74, 50, 36, 8, "#d6eaf8") + Rect(120, 74, 50, 36, 8, "#d6eaf8");
    body += Rect(186, 118, 28, 8, 3, "#34495e");
    body += Rect(330, 46, 18, 36, 3, "#34495e") + Rect(290, 80, 84, 60, 14, "#f39c12") + Rect(366, 120, 16, 18, 4, "#34495e");
    body += Rect(200, 36, 100, 16, 6, "#922b21") + Rect(210, 50, 82, 90, 10, "#e74c3c");
    body += Rect(226, 66, 48, 36, 8, "#d6eaf8") + Circle(352, 100, 8, "#fdebd0");
    for (double x : {55.0, 150.0, 240.0, 330.0}) {
        body += Circle(x, 148, 18, "#34495e") + Circle(x, 148, 7, "#bdc3c7");
        // Both spokes are centred on the wheel at y 148: a flat bar on even steps, an upright one
        // on odd steps.
        body += wheelStep % 2 == 0 ? Rect(x - 15, 146.5, 30, 3, 1.5, "#bdc3c7") : Rect(x - 1.5, 133, 3, 30, 1.5, "#bdc3c7");
    }
    body += "</g>";
    return Svg(400, 200, body);
}

// The faces in the train's windows: Tobrik in the engine's, Nubo in the carriage's.
std::string Faces(bool tobrikOpen, bool nuboOpen, double look) {
    // Uses the same 400 by 200 box as Train, so the faces land in the windows of a train at shift
    // 0: the engine's window is centred at (250, 84), the carriage's first at (75, 92).
    std::string body;
    body += Path("M236 80 L240 64 L248 74 Z", "#e67e22") + Path("M264 80 L260 64 L252 74 Z", "#e67e22");
    body += Circle(250, 86, 15, "#f5b041") + Ellipse(250, 92, 7, 4.5, "#fdebd0");
    body += Eye(244, 84, 3.6, tobrikOpen, look) + Eye(256, 84, 3.6, tobrikOpen, look);
    body += Circle(75, 92, 15, "#85c1e9") + Circle(66, 80, 5, "#85c1e9") + Circle(84, 80, 5, "#85c1e9");
    body += Eye(69, 90, 3.6, nuboOpen, look) + Eye(81, 90, 3.6, nuboOpen, look) + Ellipse(75, 98, 3, 2, "#f8a5c2");
    return Svg(400, 200, body);
}

std::string Cloud() {
    return Svg(220, 110, Rect(36, 64, 150, 40, 20, "#ffffff") + Circle(66, 68, 34, "#ffffff") + Circle(112, 50, 44, "#ffffff") +
                             Circle(164, 70, 32, "#ffffff"));
}

// One picture of a clip with its own rate: 0.5 holds it for two seconds, 8 for an eighth of a
// second.
struct Frame {
    std::string svg;
    double fps;
};

// One clip file with its frames "<Folder><clip>Frames/<clip>_<n>".
void AddClip(std::vector<ContentHubDecorations::File>& files, const std::string& clip, double fps, const char* loop,
             const std::vector<Frame>& frames) {
    Json entries = Json::array();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // The clip names its frames without the "Resources/" prefix and the extension, both of
        // which the stored file has. The first flying frame is
        // "Hub/Decorations/Bird_FlyFrames/Bird_Fly_0".
        const std::string asset = fmt::format("{}{}Frames/{}_{}", ContentHubDecorations::Folder, clip, clip, i);
        files.push_back({"Resources/" + asset + ".svg", frames[i].svg});
        entries.push_back({{"Asset", asset}, {"FPS", frames[i].fps}});
    }
    const Json file = {{"FPS", fps}, {"DefaultLoopType", loop}, {"framesWithFPS", entries}};
    files.push_back({std::string("Resources/") + ContentHubDecorations::Folder + clip + ".json", file.dump(2) + "\n"});
}

}  // namespace

std::vector<ContentHubDecorations::File> ContentHubDecorations::Build() {
    std::vector<File> files;
    // The bird sits and blinks now and then; in the air it flaps.
    AddClip(files, "Bird_Idle", 8, "Loop", {{Bird(false, true, true), 0.5}, {Bird(false, false, true), 8}});
    // Two frames of an eighth of a second make four wing beats a second.
    AddClip(files, "Bird_Fly", 8, "Loop", {{Bird(true, true, false), 8}, {Bird(false, true, false), 8}});
    // The crab's clips last about the second its routine gives each step.
    AddClip(files, "CrabPanic", 8, "Once",
            {{Crab(14, 0, true), 8}, {Crab(22, 1, true), 8}, {Crab(14, 0, true), 8}, {Crab(22, 1, true), 8}, {Crab(14, 0, true), 8},
             {Crab(22, 1, true), 8}, {Crab(14, 0, true), 8}, {Crab(0, 0, false), 8}});
    // Ten frames at 10 per second; the last two are the same standing pose, so the run ends at
    // rest.
    AddClip(files, "CrabRun", 10, "Once",
            {{Crab(0, 0, false), 10}, {Crab(4, 1, false), 10}, {Crab(0, 0, false), 10}, {Crab(4, 1, false), 10}, {Crab(0, 0, false), 10},
             {Crab(4, 1, false), 10}, {Crab(0, 0, false), 10}, {Crab(4, 1, false), 10}, {Crab(0, 0, false), 10},
             {Crab(0, 0, false), 10}});
    // Each turn of the idle loop ends with a look from the windows.
    AddClip(files, "Train_Idle", 4, "Loop", {{Train(0, false, 0), 2}, {Train(0, true, 0), 2}});
    // The shift grows by 20, 40, 70, 100, 130 and 160, so the train gathers speed. At 520 its
    // leftmost edge is at 12 + 520 = 532, past the 400-unit picture.
    AddClip(files, "Train_Start", 8, "Once",
            {{Train(0, true, 1), 8}, {Train(20, true, 0), 8}, {Train(60, true, 1), 8}, {Train(130, true, 0), 8}, {Train(230, true, 1), 8},
             {Train(360, true, 0), 8}, {Train(520, true, 1), 8}});
    AddClip(files, "Train_Idle_Eye", 4, "Once",
            {{Faces(true, true, 0), 4}, {Faces(true, true, -2), 4}, {Faces(true, true, 2), 4}, {Faces(true, true, 0), 4}});
    // One figure blinks for an eighth of a second while the other keeps its eyes open; both clips
    // begin and end with all eyes open.
    AddClip(files, "Train_Idle_TobrikBlink", 8, "Once", {{Faces(true, true, 0), 8}, {Faces(false, true, 0), 8}, {Faces(true, true, 0), 8}});
    AddClip(files, "Train_Idle_NuboBlink", 8, "Once", {{Faces(true, true, 0), 8}, {Faces(true, false, 0), 8}, {Faces(true, true, 0), 8}});
    // The cloud is a single picture with no clip file, so it is added directly.
    files.push_back({std::string("Resources/") + Folder + "Cloud.svg", Cloud()});
    return files;
}

}  // namespace QuilloraContent
