/*
 * Writes one prefab for each figure in Looks: its pictures, attach points, animator controller and
 * voice-driven mouth. MascotFile builds the tree of parts and takes the controller from
 * ControllerJson, which turns the moves planned in Clips into curves and states. The two sides
 * meet by name and by number: curve paths such as "Figure/ArmLeft" must match the names of the
 * built objects, and the Rest values place the parts as well as fill the unmoved curves. Ids are
 * local to a file and handed out by its Tree.
 */
#include "ContentMascots.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/lesson/LessonAnimalType.h"

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;
using TB::QL::Lesson::LessonAnimalType;

// Picture units per world unit: a figure stands about two units tall.
constexpr int PixelsPerUnit = 100;

// Picks the ear shapes in HeadPicture and nothing else.
enum class Ears { Round, Pointed, Long, Tufts };

// What tells one figure from another. The ear colour is also used for the paws and feet, so
// changing it recolours those too.
struct Look {
    // Also decides the file name, the extra clips and the voice pattern.
    LessonAnimalType type;
    std::string fur, belly, ear;
    Ears ears;
    bool crawls = false;  // lies along the ground
};

// The crawling figure is an entry of its own with Nubo's colours, so a change of Nubo's colours
// has to be made twice. Entries that leave out the last value stand upright.
std::vector<Look> Looks() {
    return {
        {LessonAnimalType::Tobrik, "#f29b38", "#fde3c0", "#c8621c", Ears::Pointed},
        {LessonAnimalType::Nubo, "#7ec8e3", "#e8f7fd", "#4f9fc0", Ears::Round},
        {LessonAnimalType::Kesh, "#8cc152", "#e2f3cf", "#5e9a2e", Ears::Round},
        {LessonAnimalType::Vandel, "#a58fd8", "#ebe3fb", "#7459b8", Ears::Tufts},
        {LessonAnimalType::NuboCrawl, "#7ec8e3", "#e8f7fd", "#4f9fc0", Ears::Round, true},
        {LessonAnimalType::Prisa, "#f5a3c0", "#fde6ee", "#d9658f", Ears::Long},
        {LessonAnimalType::Tunn, "#a87a55", "#ecd8c3", "#7a5233", Ears::Round},
        {LessonAnimalType::Loka, "#f6d04d", "#fdf3c7", "#d1a21a", Ears::Pointed},
        {LessonAnimalType::Fenn, "#a9b2bd", "#e9edf1", "#6f7a86", Ears::Pointed},
        {LessonAnimalType::Gaspo, "#e9573f", "#fbd5cc", "#b23a26", Ears::Tufts},
        {LessonAnimalType::Dru, "#48c9b0", "#d3f5ee", "#2a9a84", Ears::Long},
        {LessonAnimalType::Wess, "#c9a0dc", "#f3e6f9", "#9a6cb2", Ears::Round},
        {LessonAnimalType::Quen, "#e0b04a", "#f8ebc8", "#ad7f1f", Ears::Tufts},
    };
}

// Shapes are painted in the order they are joined, so whatever should lie on top comes last.
std::string Svg(int width, int height, const std::string& shapes) {
    return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 {} {}\">{}</svg>", width, height, shapes);
}
std::string Ellipse(double cx, double cy, double rx, double ry, const std::string& fill) {
    return fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" fill=\"{}\"/>", cx, cy, rx, ry, fill);
}
std::string Circle(double cx, double cy, double r, const std::string& fill) {
    return fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", cx, cy, r, fill);
}
std::string RoundRect(double x, double y, double w, double h, double r, const std::string& fill) {
    return fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"{}\" fill=\"{}\"/>", x, y, w, h, r, fill);
}
std::string Path(const std::string& d, const std::string& fill) { return fmt::format("<path d=\"{}\" fill=\"{}\"/>", d, fill); }

// The head, its ears behind it: 160 x 160, the head's centre at (80, 95).
std::string HeadPicture(const Look& look) {
    // The eyes and the mouth are not painted here: they are objects of their own below the head,
    // so that clips can switch them on and off.
    std::string s;
    switch (look.ears) {
        case Ears::Round:
            s += Circle(30, 45, 26, look.fur) + Circle(130, 45, 26, look.fur);
            s += Circle(30, 45, 14, look.ear) + Circle(130, 45, 14, look.ear);
            break;
        case Ears::Pointed:
            s += Path("M18 80 L28 8 L70 45 Z", look.fur) + Path("M142 80 L132 8 L90 45 Z", look.fur);
            s += Path("M30 66 L34 24 L58 46 Z", look.ear) + Path("M130 66 L126 24 L102 46 Z", look.ear);
            break;
        case Ears::Long:
            s += Ellipse(52, 30, 16, 34, look.fur) + Ellipse(108, 30, 16, 34, look.fur);
            s += Ellipse(52, 30, 8, 24, look.ear) + Ellipse(108, 30, 8, 24, look.ear);
            break;
        case Ears::Tufts:
            s += Path("M40 60 Q30 10 62 36 Z", look.ear) + Path("M120 60 Q130 10 98 36 Z", look.ear);
            s += Path("M70 40 Q80 4 90 40 Z", look.ear);
            break;
    }
    // Painted after the ears, the head hides their lower parts.
    s += Circle(80, 95, 62, look.fur);
    s += Ellipse(80, 118, 38, 28, look.belly);  // the muzzle
    s += Ellipse(80, 102, 9, 6, "#3b2a24");     // the nose
    s += Circle(40, 118, 10, "#f7a8a8") + Circle(120, 118, 10, "#f7a8a8");
    return Svg(160, 160, s);
}

std::string BodyPicture(const Look& look) {
    return Svg(140, 150, Ellipse(70, 75, 66, 72, look.fur) + Ellipse(70, 88, 44, 50, look.belly));
}
// At 100 units per world unit this is 2.2 wide and 1.2 high, against 1.4 by 1.5 for the upright
// body.
std::string CrawlBodyPicture(const Look& look) {
    return Svg(220, 120, Ellipse(110, 60, 104, 54, look.fur) + Ellipse(110, 72, 70, 34, look.belly));
}
std::string ArmPicture(const Look& look) { return Svg(34, 72, RoundRect(2, 2, 30, 68, 15, look.fur) + Circle(17, 58, 12, look.ear)); }
std::string FootPicture(const Look& look) { return Svg(60, 30, Ellipse(30, 15, 28, 13, look.ear)); }
// Shares its 110 by 40 box and the eyes' x positions, 25 and 85, with ShutEyesPicture, so swapping
// the two objects during a blink does not shift the eyes sideways.
std::string EyesPicture() {
    std::string s = Circle(25, 20, 16, "#ffffff") + Circle(85, 20, 16, "#ffffff");
    s += Circle(27, 22, 9, "#2b2b2b") + Circle(87, 22, 9, "#2b2b2b");
    s += Circle(30, 18, 3, "#ffffff") + Circle(90, 18, 3, "#ffffff");
    return Svg(110, 40, s);
}
std::string ShutEyesPicture() { return Svg(110, 40, Ellipse(25, 22, 15, 4, "#2b2b2b") + Ellipse(85, 22, 15, 4, "#2b2b2b")); }
std::string MouthPicture() { return Svg(40, 20, Path("M4 4 Q20 22 36 4 Q20 12 4 4 Z", "#5a2b2b")); }
// Used twice: for the mouth the clips switch on and for the one the lip sync opens.
std::string OpenMouthPicture() { return Svg(40, 30, Ellipse(20, 15, 14, 12, "#8a2d2d") + Ellipse(20, 21, 8, 5, "#f07878")); }
std::string CameraPicture() {
    return Svg(70, 50, RoundRect(0, 8, 70, 42, 8, "#4a4f57") + RoundRect(10, 0, 20, 12, 3, "#4a4f57") +
                           Circle(35, 29, 15, "#cfd8e3") + Circle(35, 29, 9, "#2b3440") + Circle(58, 16, 4, "#ffd95a"));
}

// Where the animated parts rest, under "Figure" (local positions in units).
struct Rest {
    // The height the figure returns to. The clips write their hops as plain values around 0, so
    // another value here would not carry over to them.
    double figureY = 0;
    // feetY is used in two places, the feet's transforms and their curves, and the two must agree
    // or the feet would jump when the first clip plays.
    double headY = 0.72, bodyY = -0.18, feetY = -0.82, armsY = 0.05, armsX = 0.58;
};

// The objects the animator moves, and their values at rest: each clip keys every one of them,
// so that the state played last leaves no part where another state put it.
struct Channel {
    // Names the objects from the animal's root down, exactly as MascotFile names them.
    const char* path;
    const char* property;
    // For "active" channels 1 means shown and 0 hidden.
    double rest;
};
// Thirteen channels. A newly animated property has to be added here, because ClipJson walks this
// list and leaves out keys for anything else. The lip sync's MouthTalk is not listed, so no clip
// touches it.
std::vector<Channel> Channels(const Rest& rest) {
    return {
        {"Figure", "localPosition.y", rest.figureY},
        {"Figure", "localScale.x", 1},
        {"Figure", "localScale.y", 1},
        {"Figure", "localEulerAngles.z", 0},
        {"Figure/Head", "localEulerAngles.z", 0},
        {"Figure/ArmLeft", "localEulerAngles.z", 0},
        {"Figure/ArmRight", "localEulerAngles.z", 0},
        {"Figure/FootLeft", "localPosition.y", rest.feetY},
        {"Figure/FootRight", "localPosition.y", rest.feetY},
        {"Figure/Head/Eyes", "active", 1},
        {"Figure/Head/EyesShut", "active", 0},
        {"Figure/Head/Mouth", "active", 1},
        {"Figure/Head/MouthOpen", "active", 0},
    };
}

using Keys = std::vector<std::pair<double, double>>;

// A move before it is written out: the plan holds just the channels that move, and ClipJson fills
// in the others.
struct ClipPlan {
    std::string name;
    // In seconds, like the key times.
    double length;
    bool loop;
    std::map<std::string, Keys> keys;  // "<path>|<property>" → keys; the rest of the channels stay at rest
};

// Plans and channels are matched by this text, so both sides must build it here from the same path
// and property.
std::string KeyOf(const char* path, const char* property) { return std::string(path) + "|" + property; }

// The moves of every state, in the figure's own terms: the states every figure has, then the
// ones of the games a figure plays in.
std::vector<ClipPlan> Clips(const Rest& rest, LessonAnimalType type) {
    // These short helpers pair a channel's key with its keyframes, so that a clip reads as a list
    // of moves. Key values are absolute local values, not offsets from rest.
    const auto y = [&](Keys k) { return std::make_pair(KeyOf("Figure", "localPosition.y"), std::move(k)); };
    const auto sx = [](Keys k) { return std::make_pair(KeyOf("Figure", "localScale.x"), std::move(k)); };
    const auto sy = [](Keys k) { return std::make_pair(KeyOf("Figure", "localScale.y"), std::move(k)); };
    const auto head = [](Keys k) { return std::make_pair(KeyOf("Figure/Head", "localEulerAngles.z"), std::move(k)); };
    const auto spin = [](Keys k) { return std::make_pair(KeyOf("Figure", "localEulerAngles.z"), std::move(k)); };
    // The arms hang down at 0 and mirror each other: negative angles lift the left one outwards,
    // positive ones the right. 90 points an arm straight out, 150 brings it nearly upright, and
    // the opposite sign swings it in over the belly.
    const auto left = [](Keys k) { return std::make_pair(KeyOf("Figure/ArmLeft", "localEulerAngles.z"), std::move(k)); };
    const auto right = [](Keys k) { return std::make_pair(KeyOf("Figure/ArmRight", "localEulerAngles.z"), std::move(k)); };
    const auto footL = [&](Keys k) { return std::make_pair(KeyOf("Figure/FootLeft", "localPosition.y"), std::move(k)); };
    const auto footR = [&](Keys k) { return std::make_pair(KeyOf("Figure/FootRight", "localPosition.y"), std::move(k)); };
    // `open` shows the open mouth and `shut` the closed one, two separate objects. A clip that
    // opens the mouth must key both with opposite values; otherwise the closed mouth, shown at
    // rest, stays visible under the open one.
    const auto open = [](Keys k) { return std::make_pair(KeyOf("Figure/Head/MouthOpen", "active"), std::move(k)); };
    const auto shut = [](Keys k) { return std::make_pair(KeyOf("Figure/Head/Mouth", "active"), std::move(k)); };
    // The same pairing holds for the eyes: blinkShut and blinkOpen switch at the same times with
    // opposite values.
    const auto blinkShut = [](Keys k) { return std::make_pair(KeyOf("Figure/Head/EyesShut", "active"), std::move(k)); };
    const auto blinkOpen = [](Keys k) { return std::make_pair(KeyOf("Figure/Head/Eyes", "active"), std::move(k)); };
    // Foot keys are absolute, so lifts are added to the rest height: f + 0.08 is -0.82 + 0.08 =
    // -0.74.
    const double f = rest.feetY;
    // The seated clips lift the feet by 0.18 within the sunken figure, so they end up at -0.82 +
    // 0.18 - 0.28 = -0.92, only 0.1 below their standing place.
    const double sit = -0.28;  // how far a seated figure sinks
    // One-off moves mostly begin and end at rest, so they join smoothly to Idle. JumpIn instead
    // starts stretched and settles, and JumpOut ends stretched and raised. In Congratulate2 the x
    // scale runs to -1 and back, which mirrors the figure and looks like a turn about its own
    // axis.
    std::vector<ClipPlan> clips = {
        {"Idle", 2, true, {y({{0, 0}, {1, 0.04}, {2, 0}}), blinkShut({{0, 0}, {1.6, 1}, {1.75, 0}}), blinkOpen({{0, 1}, {1.6, 0}, {1.75, 1}})}},
        {"Ask", 1.2, false, {head({{0, 0}, {0.3, 12}, {1, 12}, {1.2, 0}}), right({{0, 0}, {0.3, 70}, {1, 70}, {1.2, 0}})}},
        {"Comfort", 1.4, false, {head({{0, 0}, {0.4, -8}, {1.1, -8}, {1.4, 0}}), left({{0, 0}, {0.4, -45}, {1.1, -45}, {1.4, 0}}), right({{0, 0}, {0.4, 45}, {1.1, 45}, {1.4, 0}})}},
        {"Confuse", 1.4, false, {head({{0, 0}, {0.35, 14}, {0.7, -14}, {1.05, 14}, {1.4, 0}}), right({{0, 0}, {0.3, 120}, {1.1, 120}, {1.4, 0}})}},
        {"Greet", 1.2, false, {right({{0, 0}, {0.25, 150}, {0.45, 120}, {0.65, 150}, {0.85, 120}, {1.2, 0}}), open({{0, 0}, {0.2, 1}, {0.9, 0}}), shut({{0, 1}, {0.2, 0}, {0.9, 1}})}},
        {"Happy", 1, false, {y({{0, 0}, {0.25, 0.35}, {0.5, 0}, {0.75, 0.2}, {1, 0}}), left({{0, 0}, {0.2, -150}, {0.8, -150}, {1, 0}}), right({{0, 0}, {0.2, 150}, {0.8, 150}, {1, 0}}), open({{0, 0}, {0.1, 1}, {0.9, 0}}), shut({{0, 1}, {0.1, 0}, {0.9, 1}})}},
        {"HighFive", 1, false, {right({{0, 0}, {0.2, 170}, {0.8, 170}, {1, 0}}), y({{0, 0}, {0.3, 0.1}, {0.6, 0}})}},
        {"JumpIn", 0.6, false, {sy({{0, 1.2}, {0.35, 0.85}, {0.6, 1}}), sx({{0, 0.85}, {0.35, 1.15}, {0.6, 1}}), left({{0, -60}, {0.6, 0}}), right({{0, 60}, {0.6, 0}})}},
        {"JumpOut", 0.6, false, {sy({{0, 1}, {0.15, 0.8}, {0.35, 1.2}, {0.6, 1.2}}), y({{0, 0}, {0.15, -0.08}, {0.6, 0.3}}), left({{0, 0}, {0.3, -80}}), right({{0, 0}, {0.3, 80}})}},
        {"Point", 1, false, {right({{0, 0}, {0.25, 95}, {0.8, 95}, {1, 0}}), head({{0, 0}, {0.25, -6}, {0.8, -6}, {1, 0}})}},
        {"Wave", 1.2, false, {right({{0, 0}, {0.2, 150}, {0.4, 115}, {0.6, 150}, {0.8, 115}, {1.2, 0}})}},
        {"WaveBye", 1.8, false, {right({{0, 0}, {0.2, 150}, {0.4, 115}, {0.6, 150}, {0.8, 115}, {1, 150}, {1.2, 115}, {1.8, 0}}), head({{0, 0}, {0.4, 8}, {1.4, 8}, {1.8, 0}})}},
        {"Hear", 1.4, false, {head({{0, 0}, {0.3, 16}, {1.1, 16}, {1.4, 0}}), left({{0, 0}, {0.3, -120}, {1.1, -120}, {1.4, 0}})}},
        {"Congratulate1", 1.2, false, {y({{0, 0}, {0.3, 0.4}, {0.6, 0}, {0.9, 0.25}, {1.2, 0}}), left({{0, 0}, {0.2, -160}, {1, -160}, {1.2, 0}}), right({{0, 0}, {0.2, 160}, {1, 160}, {1.2, 0}}), open({{0, 0}, {0.1, 1}, {1.1, 0}}), shut({{0, 1}, {0.1, 0}, {1.1, 1}})}},
        {"Congratulate2", 1.2, false, {sx({{0, 1}, {0.3, -1}, {0.6, 1}, {0.9, -1}, {1.2, 1}}), y({{0, 0}, {0.6, 0.3}, {1.2, 0}}), right({{0, 0}, {0.3, 140}, {1, 140}, {1.2, 0}})}},
        {"Congratulate3", 1.2, false, {left({{0, 0}, {0.15, -70}, {0.3, -20}, {0.45, -70}, {0.6, -20}, {0.75, -70}, {1.2, 0}}), right({{0, 0}, {0.15, 70}, {0.3, 20}, {0.45, 70}, {0.6, 20}, {0.75, 70}, {1.2, 0}}), open({{0, 0}, {0.1, 1}, {1.1, 0}}), shut({{0, 1}, {0.1, 0}, {1.1, 1}})}},
        {"Waiting1", 3, true, {head({{0, 0}, {0.75, 8}, {1.5, 0}, {2.25, -8}, {3, 0}}), y({{0, 0}, {1.5, 0.03}, {3, 0}})}},
        {"Waiting2", 1, true, {footR({{0, f}, {0.25, f + 0.08}, {0.5, f}, {1, f}}), head({{0, 0}, {0.5, 4}, {1, 0}})}},
        {"BasicHint", 1, true, {sx({{0, 1}, {0.5, 1.08}, {1, 1}}), sy({{0, 1}, {0.5, 1.08}, {1, 1}}), right({{0, 0}, {0.5, 40}, {1, 0}})}},
        {"BasicHintSit", 1, true, {y({{0, sit}, {1, sit}}), footL({{0, f + 0.18}, {1, f + 0.18}}), footR({{0, f + 0.18}, {1, f + 0.18}}), sx({{0, 1}, {0.5, 1.08}, {1, 1}}), sy({{0, 1}, {0.5, 1.08}, {1, 1}})}},
        {"InteractHint", 1, true, {head({{0, 0}, {0.25, 10}, {0.75, -10}, {1, 0}}), right({{0, 0}, {0.25, 130}, {0.5, 100}, {0.75, 130}, {1, 0}})}},
        {"InteractHintSit", 1, true, {y({{0, sit}, {1, sit}}), footL({{0, f + 0.18}, {1, f + 0.18}}), footR({{0, f + 0.18}, {1, f + 0.18}}), head({{0, 0}, {0.25, 10}, {0.75, -10}, {1, 0}}), right({{0, 0}, {0.5, 110}, {1, 0}})}},
        // The practice lessons' intro and games: a thinking tilt with a paw at the chin, a smaller
        // happy hop, and a short talking nod.
        {"Thinking3", 1.6, false, {head({{0, 0}, {0.3, 14}, {1.3, 14}, {1.6, 0}}), right({{0, 0}, {0.3, 110}, {1.3, 110}, {1.6, 0}})}},
        {"Happy2", 1, false, {y({{0, 0}, {0.25, 0.2}, {0.5, 0}, {0.75, 0.12}, {1, 0}}), right({{0, 0}, {0.2, 130}, {0.8, 130}, {1, 0}}), open({{0, 0}, {0.1, 1}, {0.9, 0}}), shut({{0, 1}, {0.1, 0}, {0.9, 1}})}},
        {"Talk_Short", 0.8, false, {head({{0, 0}, {0.2, 6}, {0.4, -4}, {0.6, 4}, {0.8, 0}}), open({{0, 0}, {0.1, 1}, {0.7, 0}}), shut({{0, 1}, {0.1, 0}, {0.7, 1}})}},
        // The mini-games' answers: a puzzled head shake at a wrong one, a bouncing laugh at a right one.
        {"Incorrect", 1.2, false, {head({{0, 0}, {0.2, -12}, {0.4, 12}, {0.6, -12}, {0.8, 12}, {1.2, 0}}), left({{0, 0}, {0.3, -60}, {0.9, -60}, {1.2, 0}})}},
        {"Laugh", 1.2, false, {y({{0, 0}, {0.15, 0.2}, {0.3, 0}, {0.45, 0.2}, {0.6, 0}, {0.75, 0.2}, {0.9, 0}}), open({{0, 0}, {0.05, 1}, {1.1, 0}}), shut({{0, 1}, {0.05, 0}, {1.1, 1}})}},
        // The dancing game: a jump with a full turn at a right button, and the dance between.
        {"Somersault", 1, false, {y({{0, 0}, {0.25, 0.9}, {0.75, 0.9}, {1, 0}}), spin({{0, 0}, {0.2, 0}, {0.8, 360}, {1, 360}}), left({{0, 0}, {0.2, -150}, {0.8, -150}, {1, 0}}), right({{0, 0}, {0.2, 150}, {0.8, 150}, {1, 0}})}},
        {"DanceLoop", 1, true, {y({{0, 0}, {0.25, 0.12}, {0.5, 0}, {0.75, 0.12}, {1, 0}}), head({{0, 0}, {0.25, 8}, {0.5, 0}, {0.75, -8}, {1, 0}}), left({{0, -40}, {0.5, -120}, {1, -40}}), right({{0, 120}, {0.5, 40}, {1, 120}})}},
        {"Walk", 0.8, true, {footL({{0, f}, {0.2, f + 0.1}, {0.4, f}, {0.8, f}}), footR({{0, f}, {0.4, f}, {0.6, f + 0.1}, {0.8, f}}), y({{0, 0}, {0.2, 0.04}, {0.4, 0}, {0.6, 0.04}, {0.8, 0}}), left({{0, 15}, {0.4, -15}, {0.8, 15}}), right({{0, 15}, {0.4, -15}, {0.8, 15}})}},
    };
    // A nod: the figure bobs down twice, its eyes closing at each dip.
    const ClipPlan node{"Node", 1, false, {sy({{0, 1}, {0.2, 0.94}, {0.4, 1}, {0.6, 0.94}, {0.8, 1}}), y({{0, 0}, {0.2, -0.05}, {0.4, 0}, {0.6, -0.05}, {0.8, 0}}), head({{0, 0}, {0.2, 4}, {0.4, 0}, {0.6, 4}, {0.8, 0}}), blinkShut({{0, 0}, {0.15, 1}, {0.25, 0}, {0.55, 1}, {0.65, 0}}), blinkOpen({{0, 1}, {0.15, 0}, {0.25, 1}, {0.55, 0}, {0.65, 1}})}};
    // The extra moves depend on the exact type: NuboCrawl falls to the default and gets none of
    // Nubo's, although it shares his voice.
    switch (type) {
        case LessonAnimalType::Tobrik:
            // Both paws hold the camera up to the eyes, then put it down.
            clips.push_back({"TakePhoto", 0.5, false, {left({{0, 0}, {0.3, -75}, {0.5, -75}}), right({{0, 0}, {0.3, 75}, {0.5, 75}})}});
            // Starts at the angles where TakePhoto ends, -75 and 75, so the paws do not jump
            // between the two.
            clips.push_back({"PutDownCam", 0.4, false, {left({{0, -75}, {0.4, 0}}), right({{0, 75}, {0.4, 0}})}});
            // The dough game: a wide, slow head swing over lowered, spread paws at a wrong answer, and
            // one paw pushing the play button down.
            clips.push_back({"WaveHead", 1.4, false, {head({{0, 0}, {0.3, 18}, {0.6, -18}, {0.9, 18}, {1.2, -10}, {1.4, 0}}), left({{0, 0}, {0.2, -28}, {1.2, -28}, {1.4, 0}}), right({{0, 0}, {0.2, 28}, {1.2, 28}, {1.4, 0}}), blinkShut({{0, 0}, {0.3, 1}, {1.1, 0}}), blinkOpen({{0, 1}, {0.3, 0}, {1.1, 1}})}});
            // The paw drops from 85 to 50 at 0.4 seconds, the moment the whole figure dips by
            // 0.05, which gives the push its weight.
            clips.push_back({"Press", 0.9, false, {right({{0, 0}, {0.25, 85}, {0.4, 50}, {0.55, 85}, {0.9, 0}}), y({{0, 0}, {0.4, -0.05}, {0.6, 0}}), head({{0, 0}, {0.25, -8}, {0.7, -8}, {0.9, 0}})}});
            break;
        case LessonAnimalType::Nubo:
            // The fishing game: the rod held out and jiggling while it waits, a slump when the fish
            // gets away, a pull and a cheer when it bites.
            clips.push_back({"FishHold", 2, true, {left({{0, -35}, {0.5, -42}, {1, -35}, {1.5, -42}, {2, -35}}), right({{0, 35}, {0.5, 42}, {1, 35}, {1.5, 42}, {2, 35}}), head({{0, 4}, {1, 6}, {2, 4}}), y({{0, 0}, {1, 0.02}, {2, 0}})}});
            // The arms start at -35 and 35, the angles at which FishHold begins and ends, then
            // swing inwards past the hanging position before returning to rest.
            clips.push_back({"FishFail", 1.4, false, {y({{0, 0}, {0.3, -0.08}, {1.1, -0.08}, {1.4, 0}}), head({{0, 0}, {0.3, -12}, {0.6, -6}, {0.9, -12}, {1.4, 0}}), left({{0, -35}, {0.3, 25}, {1.1, 25}, {1.4, 0}}), right({{0, 35}, {0.3, -25}, {1.1, -25}, {1.4, 0}}), blinkShut({{0, 0}, {0.3, 1}, {1.1, 0}}), blinkOpen({{0, 1}, {0.3, 0}, {1.1, 1}})}});
            // Picks up the same -35 and 35 grip, then throws both arms up to 165 with two hops,
            // the second lower.
            clips.push_back({"FishSuccess", 1.2, false, {left({{0, -35}, {0.2, -165}, {1, -165}, {1.2, 0}}), right({{0, 35}, {0.2, 165}, {1, 165}, {1.2, 0}}), y({{0, 0}, {0.2, 0.35}, {0.45, 0}, {0.7, 0.2}, {0.95, 0}}), open({{0, 0}, {0.1, 1}, {1.1, 0}}), shut({{0, 1}, {0.1, 0}, {1.1, 1}})}});
            // The postman game: a two-paw wave, a nod, a bouncing cheer, a push on the button and a
            // wagging paw with a head shake at a wrong parcel.
            clips.push_back({"Wave2", 1.4, false, {left({{0, 0}, {0.2, -150}, {0.4, -115}, {0.6, -150}, {0.8, -115}, {1, -150}, {1.4, 0}}), right({{0, 0}, {0.2, 150}, {0.4, 115}, {0.6, 150}, {0.8, 115}, {1, 150}, {1.4, 0}}), open({{0, 0}, {0.2, 1}, {1.1, 0}}), shut({{0, 1}, {0.2, 0}, {1.1, 1}})}});
            // The same plan is used for Loka below, so a change to the nod reaches both figures.
            clips.push_back(node);
            // The paws work against each other, one at 150 while the other is at 60, and rise
            // together at 1 second. The three hops are over by 0.6.
            clips.push_back({"Excited", 1.2, false, {y({{0, 0}, {0.1, 0.18}, {0.2, 0}, {0.3, 0.18}, {0.4, 0}, {0.5, 0.18}, {0.6, 0}}), left({{0, 0}, {0.15, -150}, {0.3, -60}, {0.45, -150}, {0.6, -60}, {1, -150}, {1.2, 0}}), right({{0, 0}, {0.15, 60}, {0.3, 150}, {0.45, 60}, {0.6, 150}, {1, 150}, {1.2, 0}}), sx({{0, 1}, {0.6, 1.06}, {1.2, 1}}), open({{0, 0}, {0.05, 1}, {1.1, 0}}), shut({{0, 1}, {0.05, 0}, {1.1, 1}})}});
            // The body squashes to 0.94 at 0.35 seconds, just as the paw reaches its lowest push
            // at 70.
            clips.push_back({"PressButton", 0.8, false, {right({{0, 0}, {0.2, 95}, {0.35, 70}, {0.55, 95}, {0.8, 0}}), sy({{0, 1}, {0.35, 0.94}, {0.55, 1}}), head({{0, 0}, {0.35, -6}, {0.6, 0}})}});
            // The head swings 16 degrees to each side every tenth of a second up to 0.6, then
            // settles by 0.8, while the paw goes on wagging between 110 and 80.
            clips.push_back({"SayNo", 1.2, false, {head({{0, 0}, {0.1, 16}, {0.2, -16}, {0.3, 16}, {0.4, -16}, {0.5, 16}, {0.6, -16}, {0.8, 0}}), right({{0, 0}, {0.2, 110}, {0.35, 80}, {0.5, 110}, {0.65, 80}, {0.8, 110}, {1.2, 0}}), open({{0, 0}, {0.1, 1}, {0.9, 0}}), shut({{0, 1}, {0.1, 0}, {0.9, 1}})}});
            // The bun games: a long sniff with the eyes closed, leaning to the smell, and three chomps
            // with the paws on the belly.
            clips.push_back({"Smell", 1.6, false, {sy({{0, 1}, {0.3, 1.05}, {0.5, 1}, {0.8, 1.05}, {1, 1}}), y({{0, 0}, {0.3, 0.05}, {1.3, 0.05}, {1.6, 0}}), head({{0, 0}, {0.3, 10}, {0.5, 4}, {0.8, 10}, {1.3, 4}, {1.6, 0}}), blinkShut({{0, 0}, {0.2, 1}, {1.3, 0}}), blinkOpen({{0, 1}, {0.2, 0}, {1.3, 1}})}});
            // The mouth opens at 0.1, 0.4 and 0.7 and closes 0.15 seconds after each. The arm
            // angles have the opposite sign from a raise, which brings the paws inwards.
            clips.push_back({"Eat", 1.1, false, {open({{0, 0}, {0.1, 1}, {0.25, 0}, {0.4, 1}, {0.55, 0}, {0.7, 1}, {0.85, 0}}), shut({{0, 1}, {0.1, 0}, {0.25, 1}, {0.4, 0}, {0.55, 1}, {0.7, 0}, {0.85, 1}}), head({{0, 0}, {0.1, 5}, {0.25, -3}, {0.4, 5}, {0.55, -3}, {0.7, 5}, {0.85, 0}}), left({{0, 0}, {0.2, 30}, {0.9, 30}, {1.1, 0}}), right({{0, 0}, {0.2, -30}, {0.9, -30}, {1.1, 0}}), blinkShut({{0, 0}, {0.2, 1}, {0.9, 0}}), blinkOpen({{0, 1}, {0.2, 0}, {0.9, 1}})}});
            break;
        case LessonAnimalType::Loka:
            // The balloon game: a nod at a right balloon, a shrug with a quick head shake at a wrong one.
            clips.push_back(node);
            // The head is still again at 1 second, before the arms come down at 1.2.
            clips.push_back({"ShakeHead", 1.2, false, {head({{0, 0}, {0.15, -14}, {0.3, 14}, {0.45, -14}, {0.6, 14}, {0.75, -14}, {1, 0}}), left({{0, 0}, {0.25, -60}, {0.95, -60}, {1.2, 0}}), right({{0, 0}, {0.25, 60}, {0.95, 60}, {1.2, 0}}), sy({{0, 1}, {0.25, 1.04}, {0.95, 1.04}, {1.2, 1}})}});
            break;
        // The other figures keep just the shared states.
        default: break;
    }
    return clips;
}

Json KeysJson(const Keys& keys) {
    Json out = Json::array();
    // Keys are written in the order of the plan, without sorting, so a plan has to list its times
    // in rising order.
    for (const auto& [time, value] : keys) out.push_back({time, value});
    return out;
}

// Writes a curve for each channel, whether the plan moves it or not. "Wave" moves just the right
// arm, so it gets that curve and twelve others with a single key at time 0 holding the rest value.
Json ClipJson(const ClipPlan& clip, const Rest& rest) {
    Json curves = Json::array();
    for (const Channel& channel : Channels(rest)) {
        const auto it = clip.keys.find(KeyOf(channel.path, channel.property));
        // Paths run from the animator's object, the animal's root.
        curves.push_back({{"path", channel.path},
                          {"property", channel.property},
                          {"keys", KeysJson(it != clip.keys.end() ? it->second : Keys{{0, channel.rest}})}});
    }
    // ClampForever holds the last key once a one-off move is over, which keeps the camera arms up
    // after TakePhoto.
    return {{"name", clip.name}, {"length", clip.length}, {"wrapMode", clip.loop ? "Loop" : "ClampForever"}, {"curves", curves}};
}

// Builds one way out of a state. With `exitTime` it is taken after the clip has played once
// through (exit time 1 is the full length); without it, the conditions alone decide. `duration` is
// the blend into the next state.
Json Transition(const std::string& to, Json conditions, bool exitTime, double duration = 0.1) {
    Json t = {{"destination", to}};
    if (!conditions.empty()) t["conditions"] = std::move(conditions);
    if (exitTime) {
        t["hasExitTime"] = true;
        t["exitTime"] = 1;
    }
    t["duration"] = duration;
    return t;
}

// A threshold of 0 is left out, which suits "If" and "IfNot", since they test a Bool and need
// none.
Json Condition(const char* mode, const char* parameter, double threshold = 0) {
    Json c = {{"mode", mode}, {"parameter", parameter}};
    if (threshold != 0) c["threshold"] = threshold;
    return c;
}

// Makes one state for each clip under the same name, so a clip's name is both what its state plays
// and what transitions point at. Renaming a clip means renaming it in the special cases below as
// well.
Json ControllerJson(const std::string& name, LessonAnimalType type) {
    // The same default values MascotFile places the parts with.
    const Rest rest;
    const auto clips = Clips(rest, type);
    Json clipList = Json::array();
    Json states = Json::array();
    for (const auto& clip : clips) {
        clipList.push_back(ClipJson(clip, rest));
        Json state = {{"name", clip.name}, {"motion", clip.name}};
        Json transitions = Json::array();
        if (clip.name == "Idle") {
            // Waiting picks one of its two idles by the seed that changes about once a second.
            transitions.push_back(Transition("Waiting1", Json::array({Condition("If", "Waiting"), Condition("Less", "RandomSeed", 0.5)}), false, 0.2));
            // The limit lies just under 0.5 so that a seed of exactly 0.5, which the "Less" test
            // above refuses, still finds a way out of Idle.
            transitions.push_back(Transition("Waiting2", Json::array({Condition("If", "Waiting"), Condition("Greater", "RandomSeed", 0.4999)}), false, 0.2));
        } else if (clip.name == "Waiting1" || clip.name == "Waiting2") {
            // The way out looks at Waiting alone, so a new seed does not switch between the two
            // waiting clips; the choice holds until Waiting goes off.
            transitions.push_back(Transition("Idle", Json::array({Condition("IfNot", "Waiting")}), false, 0.2));
        } else if (!clip.loop && clip.name != "TakePhoto") {
            // A move once made goes back to standing; the raised camera stays up until put down.
            transitions.push_back(Transition("Idle", Json::array(), true));
        }
        // Looping moves such as Walk or DanceLoop, and TakePhoto, come here with no transitions
        // and run until another state is played.
        if (!transitions.empty()) state["transitions"] = transitions;
        states.push_back(state);
    }
    // The close-up layer opens and shuts the mouth over the base layer while it has weight.
    clipList.push_back({{"name", "Talk"}, {"length", 0.3}, {"wrapMode", "Loop"}, {"curves", Json::array({
        {{"path", "Figure/Head/MouthOpen"}, {"property", "active"}, {"keys", KeysJson({{0, 1}, {0.15, 0}, {0.3, 1}})}},
        {{"path", "Figure/Head/Mouth"}, {"property", "active"}, {"keys", KeysJson({{0, 0}, {0.15, 1}, {0.3, 0}})}}})}});
    // Weight 0 and a default state without a motion keep this layer from touching the figure until
    // both are changed. Its Talk clip keys just the two mouth objects, so the base layer's other
    // moves go on beneath it.
    Json closeUp = {{"name", "CloseUp"},
                    {"defaultState", "Empty"},
                    {"defaultWeight", 0},
                    {"states", Json::array({{{"name", "Empty"}}, {{"name", "Talk"}, {"motion", "Talk"}}})}};
    return {{"name", name},
            {"parameters", Json::array({{{"name", "Waiting"}, {"type", "Bool"}}, {{"name", "RandomSeed"}, {"type", "Float"}}})},
            {"clips", clipList},
            {"layers", Json::array({{{"name", "Base Layer"}, {"defaultState", "Idle"}, {"states", states}}, closeUp})}};
}

// Builds objects with local ids, in file order.
class Tree {
public:
    // The first id is 1, which leaves 0 free to mean "no id" in Object.
    int Next() { return ++_id; }

    // An object with a picture. Higher sorting orders lie in front: feet 9, body 10, head 11, face
    // 12, arms and talking mouth 13, camera 14.
    Json Part(const std::string& name, double x, double y, const std::string& svg, int order, bool active = true) {
        Json part = Object(name, x, y);
        // Written just for hidden parts; a part without the entry is shown.
        if (!active) part["active"] = false;
        part["components"] = Json::array({{{"type", "SvgPicture"}, {"fields", {{"svg", svg}, {"pixelsPerUnit", PixelsPerUnit}, {"sortingOrder", order}}}}});
        return part;
    }
    Json Object(const std::string& name, double x, double y, int id = 0) {
        Json object = {{"name", name}};
        if (id) object["id"] = id;
        // An object at its parent's origin gets no transform entry at all.
        if (x != 0 || y != 0) object["transform"] = {{"position", {x, y, 0}}};
        return object;
    }

private:
    // Each file has its own Tree, so the ids start again at 1 for each figure.
    int _id = 0;
};

// Part takes no id, so this adds the one the LipSync component needs to find its mouth.
Json TalkingMouth(Json part, int id) {
    part["id"] = id;
    return part;
}

// The voices of a figure by their names: the two guides' own lines, and the role lines of the
// others ("QL_VO_Role_Kesh_Aha").
std::string VoicePattern(LessonAnimalType type) {
    // The two guides' patterns are tied to the start of a voice's name by "^"; the role pattern
    // may match anywhere in it, since other text comes before "_Role_".
    switch (type) {
        case LessonAnimalType::Tobrik: return "^Tobrik_";
        case LessonAnimalType::Nubo:
        case LessonAnimalType::NuboCrawl: return "^Nubo_";
        default: return "_Role_" + TB::QL::Lesson::ToString(type) + "_";
    }
}

// Builds one figure from the inside out: head and limbs, the Figure object around them, then the
// components on the root that refer to them by id.
std::string MascotFile(const Look& look) {
    const std::string name = TB::QL::Lesson::ToString(look.type);
    const bool tobrik = look.type == LessonAnimalType::Tobrik;
    const Rest rest;
    Tree tree;
    // The ids are drawn before any object exists, because slots, lip sync and objects all need the
    // same numbers. They come out in the order of these lines: root 1, hat 2, and so on to the lip
    // sync at 11.
    const int rootId = tree.Next();
    const int hat = tree.Next(), eyeLeft = tree.Next(), eyeRight = tree.Next(), mouth = tree.Next();
    const int handLeft = tree.Next(), handRight = tree.Next(), footLeft = tree.Next(), footRight = tree.Next();
    const int talk = tree.Next(), lipSync = tree.Next();

    // Sorting order 11 puts the head over the body, while its eyes and mouths at 12 and 13 lie
    // over the head.
    Json head = tree.Part("Head", 0, look.crawls ? 0.1 : rest.headY, HeadPicture(look), 11);
    head["children"] = Json::array({
        tree.Part("Eyes", 0, 0.1, EyesPicture(), 12),
        tree.Part("EyesShut", 0, 0.1, ShutEyesPicture(), 12, false),
        tree.Part("Mouth", 0, -0.36, MouthPicture(), 12),
        tree.Part("MouthOpen", 0, -0.36, OpenMouthPicture(), 12, false),
        // Opened by the lip sync with the loudness of the voice, over the animated mouth.
        TalkingMouth(tree.Part("MouthTalk", 0, -0.36, OpenMouthPicture(), 13, false), talk),
        tree.Object("HatPoint", 0, 0.62, hat),
        tree.Object("LeftEyePoint", -0.3, 0.1, eyeLeft),
        tree.Object("RightEyePoint", 0.3, 0.1, eyeRight),
        tree.Object("MouthPoint", 0, -0.36, mouth),
    });
    // `side` is "Left" or "Right" and goes into the object's name, which must come out as the
    // ArmLeft and ArmRight that the curves address.
    const auto arm = [&](const std::string& side, double x, int handId) {
        // The arm turns about its shoulder: the picture hangs below the pivot object.
        Json pivot = tree.Object("Arm" + side, x, rest.armsY);
        pivot["children"] = Json::array({tree.Part("Arm" + side + "Shape", 0, -0.28, ArmPicture(look), 13),
                                         tree.Object(side + "HandPoint", 0, -0.55, handId)});
        return pivot;
    };
    // The height is rest.feetY for crawling figures too, because their foot curves use the same
    // rest value.
    const auto foot = [&](const std::string& side, double x, int footId) {
        Json part = tree.Part("Foot" + side, x, rest.feetY, FootPicture(look), 9);
        part["children"] = Json::array({tree.Object(side + "FootPoint", 0, 0, footId)});
        return part;
    };
    Json figureParts = Json::array({
        foot("Left", look.crawls ? -0.7 : -0.32, footLeft),
        foot("Right", look.crawls ? 0.7 : 0.32, footRight),
        tree.Part("Body", look.crawls ? 0.3 : 0, look.crawls ? -0.4 : rest.bodyY, look.crawls ? CrawlBodyPicture(look) : BodyPicture(look), 10),
        arm("Left", look.crawls ? -0.35 : -rest.armsX, handLeft),
        arm("Right", look.crawls ? 0.35 : rest.armsX, handRight),
    });
    // A crawling figure lies along x with its body at 0.3, so its head goes to the far left and
    // low instead of above the body.
    if (look.crawls) {
        head["transform"] = {{"position", {-0.75, -0.1, 0}}};
    }
    // The place in the list does not decide what is drawn in front; the sorting orders do.
    figureParts.push_back(head);
    // One object around all the body parts, so that a single position, scale or angle moves the
    // whole figure without moving the animal's root.
    Json figure = {{"name", "Figure"}, {"children", figureParts}};

    Json slots = Json::array();
    // The hands and feet hang below moving parts, so whatever is attached there follows the
    // animation; the hat, eye and mouth points follow the head.
    const std::pair<const char*, int> slotIds[] = {{"Hat", hat},           {"LeftHand", handLeft},   {"RightHand", handRight},
                                                   {"LeftEye", eyeLeft},   {"RightEye", eyeRight},   {"LeftFoot", footLeft},
                                                   {"RightFoot", footRight}, {"Mouth", mouth}};
    for (const auto& [type, id] : slotIds) slots.push_back({{"Type", type}, {"AttachPoint", id}});

    Json children = Json::array({figure});
    // Tobrik gets a component type of his own, because he alone has the camera field filled in
    // below.
    Json animal = {{"type", tobrik ? "LessonTobrik" : "LessonAnimal"}, {"fields", {{"type", name}, {"slots", slots}}}};
    if (tobrik) {
        // Drawn after the shared ids, so the numbers 1 to 11 mean the same in each figure's file;
        // these two become 12 and 13.
        const int camera = tree.Next(), photo = tree.Next();
        // The camera hangs on the root beside Figure, not inside it, so the figure's hops and
        // turns do not carry it along.
        Json cameraObject = tree.Object("Camera", 0, -0.05);
        cameraObject["components"] = Json::array({
            {{"type", "SvgPicture"}, {"fields", {{"svg", CameraPicture()}, {"pixelsPerUnit", PixelsPerUnit}, {"sortingOrder", 14}}}},
            {{"type", "TobrikCamera"}, {"id", camera}, {"fields", {{"photo", photo}}}},
        });
        cameraObject["children"] = Json::array({tree.Object("Photo", 0, -0.1, photo)});
        children.push_back(cameraObject);
        // Gives the animal the id of the TobrikCamera component, which in turn names the photo's
        // object.
        animal["fields"]["camera"] = camera;
    }
    // Its sound list is the one of its type, set by the animal when it starts.
    children.push_back({{"name", "SoundPlayer"}, {"components", Json::array({{{"type", "SoundPlayer"}, {"fields", {{"autoInitialize", false}}}}})}});

    // The mouth moves with the voices of this figure that the lesson plays.
    Json voice = {{"type", "LipSync"}, {"id", lipSync}, {"fields", {{"mouth", talk}}}};
    // Selects voices by name and passes them to the LipSync component above through its id, so
    // that one figure's lines do not move another's mouth.
    Json trigger = {{"type", "LipSyncTrigger"}, {"fields", {{"audioStringPattern", VoicePattern(look.type)}, {"lipSync", lipSync}}}};
    // The animator sits on the root, which is why the curve paths begin with "Figure".
    Json root = {{"id", rootId},
                 {"name", name},
                 {"components", Json::array({animal, {{"type", "Animator"}, {"fields", {{"_controller", ControllerJson(name, look.type)}}}}, voice, trigger})},
                 {"children", children}};
    // One line: the curves of two dozen clips are long, and nobody edits the file by hand.
    return Json({{"root", root}}).dump() + "\n";
}

}  // namespace

std::vector<ContentMascots::File> ContentMascots::Build() {
    std::vector<File> files;
    // The file name and the name inside the prefab both come from the type, so each entry of Looks
    // needs a type of its own.
    for (const Look& look : Looks()) files.push_back({"Lesson/Animals/" + TB::QL::Lesson::ToString(look.type), MascotFile(look)});
    return files;
}

}  // namespace QuilloraContent
