/*
 * Draws short animations as SVG text and lists their frames in JSON clip files, all returned in
 * memory for the caller to store. The small helpers each give one SVG element; the picture
 * functions join these and wrap them in a Drawing for one moment, mostly a step from 0 to 1. Build
 * samples those functions at even steps, names the frames and adds the clip file that refers to
 * them. No state, clock or random number is involved, so a frame depends on its arguments alone.
 */
#include "ContentCardsStart.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* Ink = "#2c3e50";

// A drawing `width` × `height` whose content is `body`, seen through `opacity` (0 hides it).
std::string Drawing(int width, int height, double opacity, const std::string& body) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}"><g opacity="{:.3f}">{}</g></svg>)", width, height,
                       opacity, body);
}

// x and y are the top left corner here, while Dot and Oval take their middle. Only rx is written;
// SVG then uses the same radius for both directions.
std::string Box(double x, double y, double w, double h, double r, const char* fill) {
    return fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" rx="{:.1f}" fill="{}"/>)", x, y, w, h, r, fill);
}

std::string Dot(double x, double y, double r, const char* fill) {
    return fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="{}"/>)", x, y, r, fill);
}

std::string Oval(double x, double y, double rx, double ry, const char* fill) {
    return fmt::format(R"(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="{}"/>)", x, y, rx, ry, fill);
}

std::string Shape(const std::string& d, const char* fill) { return fmt::format(R"(<path d="{}" fill="{}"/>)", d, fill); }

// SVG applies the transforms from right to left: the body is scaled and turned about its own
// origin, then shifted to x, y. Bodies meant to turn in place are therefore drawn around 0, 0. The
// raw string needs its own delimiter because the text itself contains a bracket followed by a
// quote.
std::string Moved(double x, double y, double degrees, double scale, const std::string& body) {
    return fmt::format(R"svg(<g transform="translate({:.1f} {:.1f}) rotate({:.2f}) scale({:.3f})">{}</g>)svg", x, y, degrees, scale, body);
}

// Eases a step 0..1 out, with a little overshoot as things land.
double Settle(double t) {
    // Starts at 0 and ends at 1 but passes 1 on the way: at t = 0.5, u is -0.5 and the result is 1
    // - 0.338 + 0.425 = 1.087. Callers that need a value within 0..1, such as an opacity, use a
    // clamped t instead.
    const double c = 1.70158;
    const double u = t - 1.0;
    return 1.0 + (c + 1.0) * u * u * u + c * u * u;
}

// The mat the cards lie on: green felt in a wooden rim.
std::string Pad(double t) {
    // Falls from 140 to 0, so the mat rises into place from below. While Settle is above 1 the
    // lift is negative and the mat sits a little too high, about 12 units at t = 0.5.
    const double lift = (1.0 - Settle(t)) * 140.0;
    std::string body = Box(10, 30, 1480, 420, 60, "#b9770e") + Box(34, 50, 1432, 380, 44, "#58b26e");
    body += Box(60, 74, 1380, 16, 8, "#7dcea0");
    return Drawing(1500, 460, std::min(1.0, t * 1.6), Moved(0, lift, 0, 1, body));
}

// A character card as printed: white, a frame of its chapter's colour, a code-like pattern.
std::string Card(const char* colour) {
    // Drawn around 0, 0, from -100 to 100 across and -140 to 140 down, so Moved tilts and shrinks
    // the card about its middle.
    std::string body = Box(-100, -140, 200, 280, 18, colour) + Box(-88, -128, 176, 256, 12, "#ffffff");
    // A fixed rule picks the dark squares, so the pattern is the same on every card. Row 0 leaves
    // out column 3, since 9 % 4 is 1.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
            if ((row * 7 + col * 3) % 4 != 1) body += Box(-60 + col * 24, -100 + row * 24, 20, 20, 3, Ink);
    body += Box(-60, 50, 120, 14, 7, colour) + Box(-40, 78, 80, 12, 6, colour);
    return body;
}

// Three cards fanning out from a stack.
std::string Cards(double t) {
    const double s = Settle(t);
    std::string body;
    // SVG paints in order, so the upright card comes last to lie on top. At s = 0 all three are
    // stacked at one point; at s = 1 the outer two stand 210 to each side, tilted 16 degrees and
    // 32 units lower.
    const struct {
        double x, angle;
        const char* colour;
    } cards[] = {{-210, -16, "#e74c3c"}, {210, 16, "#3498db"}, {0, 0, "#27ae60"}};
    for (const auto& card : cards) body += Moved(380 + card.x * s, 230 + (1.0 - s) * 60 + std::abs(card.angle) * 2.0 * s, card.angle * s, 1, Card(card.colour));
    return Drawing(760, 460, std::min(1.0, t * 2.0), body);
}

// Rays behind the title, turned by `turn` degrees, `reach` of their full length.
std::string Light(double reach, double turn, double opacity) {
    std::string body;
    const double r = 470.0 * reach;
    // Twelve wedges, one every 30 degrees and each 12 degrees wide, leaving gaps of 18 between
    // them.
    for (int i = 0; i < 12; ++i) {
        const double a = (turn + i * 30.0) * std::numbers::pi / 180.0;
        const double b = (turn + i * 30.0 + 12.0) * std::numbers::pi / 180.0;
        body += Shape(fmt::format("M500 500 L{:.1f} {:.1f} L{:.1f} {:.1f} Z", 500 + r * std::cos(a), 500 + r * std::sin(a),
                                  500 + r * std::cos(b), 500 + r * std::sin(b)),
                      i % 2 == 0 ? "#fff3c4" : "#ffe08a");
    }
    body += Dot(500, 500, 160 * reach, "#fff8dc");
    return Drawing(1000, 1000, opacity, body);
}

// The title badge: a ribbon with three little cards and a star over it.
std::string Logo(double t) {
    const double s = Settle(t);
    std::string body = Shape("M40 150 L120 110 L120 250 L40 210 L80 180 Z", "#c0392b") + Shape("M920 150 L840 110 L840 250 L920 210 L880 180 Z", "#c0392b");
    body += Box(110, 90, 740, 170, 40, "#e74c3c") + Box(130, 108, 700, 134, 30, "#f1948a");
    const char* colours[] = {"#f5b041", "#58d68d", "#5dade2"};
    for (int i = 0; i < 3; ++i) body += Moved(330 + i * 150, 175, (i - 1) * 10.0, 0.42, Card(colours[i]));
    std::string star;
    // Ten corners 36 degrees apart, alternating between radius 70 and 30, give five points. The
    // start at -90 degrees is straight up because y grows downwards.
    for (int i = 0; i < 10; ++i) {
        const double a = (-90.0 + i * 36.0) * std::numbers::pi / 180.0;
        const double r = i % 2 == 0 ? 70.0 : 30.0;
        star += fmt::format("{}{:.1f} {:.1f} ", i == 0 ? "M" : "L", 480 + r * std::cos(a), 62 + r * std::sin(a));
    }
    body += Shape(star + "Z", "#f7dc6f");
    // Keeps the scale above zero on the first frame, where Settle gives 0. The shift in the next
    // line holds the drawing's middle still: at half size, 480 * 0.5 + 240 is 480 again.
    const double grown = std::max(s, 0.01);
    return Drawing(960, 300, std::min(1.0, t * 2.0), Moved(480 * (1 - grown), 150 * (1 - grown), 0, grown, body));
}

// Tobrik, the orange fox cub: `hop` lifts it, `wave` raises its right arm, eyes open or shut.
std::string Tobrik(double hop, double wave, bool eyesOpen, double breathe = 0.0) {
    std::string body;
    // The shadow stays outside the moved figure, so it remains on the ground and only narrows
    // during a hop: at 120 its half width goes from 110 to 74.
    body += fmt::format(R"(<ellipse cx="170" cy="388" rx="{:.1f}" ry="16" fill="#000000" fill-opacity="0.15"/>)", 110 - hop * 0.3);
    std::string figure;
    figure += Shape("M100 120 L118 40 L160 100 Z", "#e67e22") + Shape("M240 120 L222 40 L180 100 Z", "#e67e22");
    figure += Oval(170, 290, 96, 100 + breathe, "#f5b041") + Oval(170, 310, 58, 66, "#fdebd0");
    figure += Dot(170, 150, 88, "#f5b041") + Oval(170, 182, 44, 30, "#fdebd0") + Dot(170, 170, 11, Ink);
    figure += eyesOpen ? Dot(136, 136, 12, "#ffffff") + Dot(139, 138, 7, Ink) + Dot(204, 136, 12, "#ffffff") + Dot(201, 138, 7, Ink)
                       : Box(124, 134, 24, 5, 2.5, Ink) + Box(192, 134, 24, 5, 2.5, Ink);
    figure += Dot(120, 182, 12, "#f8a5c2") + Dot(220, 182, 12, "#f8a5c2");
    figure += Moved(86, 250, 30, 1, Oval(0, 40, 24, 56, "#e67e22"));
    // The arm hangs below its turning point, so it swings from the shoulder. Wave 0 leaves it at
    // -30 degrees, wave 1 brings it to -150, pointing up and outwards.
    figure += Moved(254, 250, -30 - wave * 120, 1, Oval(0, 40, 24, 56, "#e67e22"));
    figure += Oval(124, 384, 40, 20, "#e67e22") + Oval(216, 384, 40, 20, "#e67e22");
    body += Moved(0, -hop, 0, 1, figure);
    return Drawing(340, 420, 1.0, body);
}

}  // namespace

std::vector<ContentCardsStart::File> ContentCardsStart::Build() {
    std::vector<File> files;
    // One clip file with its frames "<Folder><clip>Frames/<clip>_<n>", every frame at the clip's rate.
    const auto clip = [&files](const std::string& name, double fps, const char* loop, const std::vector<std::string>& frames) {
        Json entries = Json::array();
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const std::string asset = fmt::format("{}{}Frames/{}_{}", Folder, name, name, i);
            // The file path carries "Resources/" and ".svg"; the clip's entry names the same frame
            // without either, as in "CardsStart/Pad_ShowFrames/Pad_Show_0".
            files.push_back({"Resources/" + asset + ".svg", frames[i]});
            entries.push_back({{"Asset", asset}, {"FPS", fps}});
        }
        const Json file = {{"FPS", fps}, {"DefaultLoopType", loop}, {"framesWithFPS", entries}};
        files.push_back({std::string("Resources/") + Folder + name + ".json", file.dump(2) + "\n"});
    };
    // Each show clip: from nothing (frame 0) to its ready pose (the last frame), about 0.6 s.
    const auto steps = [](int count, const auto& draw) {
        std::vector<std::string> frames;
        // Dividing by count - 1 makes the last frame exactly t = 1, the ready pose. It also means
        // count has to be at least 2.
        for (int i = 0; i < count; ++i) frames.push_back(draw(static_cast<double>(i) / (count - 1)));
        return frames;
    };
    clip("Pad_Show", 12, "Once", steps(8, Pad));
    clip("Card_Show", 12, "Once", steps(8, Cards));
    clip("Light_Show", 12, "Once", steps(6, [](double t) { return Light(Settle(t), 0.0, std::min(1.0, t * 2.0)); }));
    // The six frames turn by 0, 5 and so on up to 25 degrees. As the wedges stand 30 degrees
    // apart, going back to frame 0 moves their outlines by another 5.
    clip("Light_Idle", 8, "Loop", steps(6, [](double t) { return Light(1.0, t * 25.0, 1.0); }));
    clip("Logo_Show", 12, "Once", steps(8, Logo));
    // Tobrik jumps in, lands and waves twice; then breathes and blinks.
    clip("Tobrik_Hello", 12, "Once",
         {Drawing(340, 420, 0.0, ""), Tobrik(120, 0, true), Tobrik(60, 0.2, true), Tobrik(0, 0.5, true), Tobrik(0, 1, true),
          Tobrik(0, 0.4, true), Tobrik(0, 1, true), Tobrik(0, 0.4, true), Tobrik(0, 0, true)});
    // Eight frames at 4 a second make a loop of two seconds. The body swells to 6 units and
    // shrinks back to the 0 it started from, with the eyes shut for one frame.
    clip("Tobrik_Idle", 4, "Loop",
         {Tobrik(0, 0, true, 0), Tobrik(0, 0, true, 3), Tobrik(0, 0, true, 5), Tobrik(0, 0, true, 6), Tobrik(0, 0, true, 4),
          Tobrik(0, 0, false, 2), Tobrik(0, 0, true, 1), Tobrik(0, 0, true, 0)});
    return files;
}

}  // namespace QuilloraContent
