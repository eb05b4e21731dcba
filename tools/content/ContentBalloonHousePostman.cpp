/*
 * Generates two mini-game prefabs, the balloon house and the postman's sorting station, together
 * with the flip-book clips their animators play. Small functions return SVG drawings; the two
 * template functions place them in a tree of objects and join controllers, nodes and activities
 * through numeric ids. Bundled returns the two templates, and Files returns the clip descriptions
 * with their frame drawings. The clip names listed in the templates must match those in Files,
 * because nothing here checks one against the other.
 */
#include "ContentBalloonHousePostman.h"

#include <fmt/format.h>

#include <cmath>

#include "ContentJson.h"
#include "app/core/MiniGameType.h"
#include "app/shell/DownloadContents/RemotePackageHelper.h"

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;
using MiniGameArt::Disc;
using MiniGameArt::Hidden;
using MiniGameArt::Node;
using MiniGameArt::Picture;
using MiniGameArt::Svg;
using MiniGameArt::WithId;
using Self = ContentBalloonHousePostman;

// Relative to the resource root: AddClip puts "Resources/" in front for the files it writes, while
// references inside the data go without it.
constexpr const char* ClipFolder = "Animations/MiniGame/";

// The id is given to the text mesh rather than to the object, so a field that names it refers to
// the component. No text is set here.
Json Label(int id, float size, double r, double g, double b) {
    return Object("Label", Json::array({Typed("TextMesh", {{"_color", {r, g, b, 1}}, {"_characterSize", 0.1}, {"_fontSize", size}}, id)}));
}

// A flip-book clip of the given drawings, named by its file.
void AddClip(std::vector<ContentMiniGames::File>& files, const std::string& name, const std::vector<std::string>& frames, int fps, const char* loop) {
    Json entries = Json::array();
    for (size_t i = 0; i < frames.size(); ++i) {
        // Kept without root folder and extension because the clip refers to it in that form:
        // "Animations/MiniGame/BalloonExplodeFrames/BalloonExplode_0" in the entry, with
        // "Resources/" before it and ".svg" after it for the file.
        const std::string path = fmt::format("{}{}Frames/{}_{}", ClipFolder, name, name, i);
        files.push_back({"Resources/" + path + ".svg", frames[i] + "\n"});
        entries.push_back({{"Asset", path}, {"FPS", fps}});
    }
    files.push_back({std::string("Resources/") + ClipFolder + name + ".json",
                     Json({{"FPS", fps}, {"DefaultLoopType", loop}, {"framesWithFPS", entries}}).dump(2) + "\n"});
}
// Builds each resource path from the same folder and name as AddClip, so a name passed here needs
// a clip of exactly that name in Files.
Json Animator(const std::vector<std::string>& clips, int id) {
    Json list = Json::array();
    for (const auto& clip : clips) list.push_back({{"resource", std::string(ClipFolder) + clip}});
    return Typed("SVGAnimator", {{"clips", list}}, id);
}

// The balloon house's drawings.
std::string SkySvg(int height) {
    std::string clouds;
    // Rows of clouds from the top down to above the hills.
    for (int row = 0; 140 + row * 300 < height - 420; ++row)
        for (int i = 0; i < 6; ++i) {
            // Odd rows shift right by 120 and odd columns drop by 130, which breaks up the grid.
            // At height 2000 the loop makes five rows, starting at y 140, 440, 740, 1040 and 1340;
            // the next, at 1640, would pass the limit of 1580.
            const int x = 150 + i * 300 + (row % 2) * 120, y = 140 + row * 300 + (i % 2) * 130;
            clouds += Disc(x, y, 70, "#ffffff") + Disc(x + 70, y + 10, 55, "#ffffff");
        }
    return Svg(1800, height, fmt::format("<rect x=\"0\" y=\"0\" width=\"1800\" height=\"{}\" fill=\"#cdeeff\"/>", height) + clouds);
}
std::string HillsSvg() {
    return Svg(1800, 160, "<path d=\"M0 60 Q225 0 450 60 Q675 120 900 50 Q1125 0 1350 60 Q1575 110 1800 50 L1800 160 L0 160 Z\" fill=\"#9bd770\"/>");
}
std::string HouseSvg() {
    return Svg(260, 250, "<path d=\"M10 110 L130 10 L250 110 Z\" fill=\"#e8665a\"/>"
                         "<rect x=\"35\" y=\"105\" width=\"190\" height=\"140\" fill=\"#fff3d6\"/>"
                         "<rect x=\"110\" y=\"160\" width=\"44\" height=\"85\" rx=\"8\" fill=\"#a86b3c\"/>"
                         "<rect x=\"55\" y=\"130\" width=\"38\" height=\"38\" fill=\"#8fd3f4\"/><rect x=\"168\" y=\"130\" width=\"38\" height=\"38\" fill=\"#8fd3f4\"/>");
}
const char* const BalloonColours[] = {"#ff7b7b", "#ffc857", "#7bc8ff", "#b68cff"};
std::string BalloonSvg(int k) {
    // The remainder keeps the index inside the four colours, so a fifth balloon takes the first
    // one's colour again.
    const std::string colour = BalloonColours[k % 4];
    return Svg(180, 240, "<ellipse cx=\"90\" cy=\"100\" rx=\"86\" ry=\"98\" fill=\"" + colour + "\"/>"
                         "<path d=\"M80 196 L100 196 L96 210 L84 210 Z\" fill=\"" + colour + "\"/>"
                         "<rect x=\"88\" y=\"208\" width=\"4\" height=\"32\" fill=\"#7a7a7a\"/>"
                         "<ellipse cx=\"55\" cy=\"55\" rx=\"14\" ry=\"24\" fill=\"#ffffff\" opacity=\"0.45\"/>");
}
std::string FrameSvg() { return Svg(120, 120, "<rect x=\"0\" y=\"0\" width=\"120\" height=\"120\" rx=\"18\" fill=\"#8d6e63\"/><rect x=\"9\" y=\"9\" width=\"102\" height=\"102\" rx=\"12\" fill=\"#fffaf0\"/>"); }
std::string SpecialBalloonSvg() {
    return Svg(70, 86, "<ellipse cx=\"35\" cy=\"36\" rx=\"33\" ry=\"35\" fill=\"#ff5fa2\"/><path d=\"M35 20 L40 32 L52 33 L43 41 L46 53 L35 46 L24 53 L27 41 L18 33 L30 32 Z\" fill=\"#ffe066\"/>"
                       "<path d=\"M30 70 L40 70 L35 80 Z\" fill=\"#ff5fa2\"/>");
}
// Both shapes begin and end between x 8 and 12 on a canvas of the same size, so exchanging one for
// the other leaves the ends of the string where they were.
std::string StringSvg(bool curved) {
    // Filled outlines: a wavy band or a straight one.
    return Svg(20, 60, curved ? "<path d=\"M8 0 Q0 20 8 30 Q16 40 8 60 L12 60 Q20 40 12 30 Q4 20 12 0 Z\" fill=\"#6d6d6d\"/>"
                              : "<rect x=\"8\" y=\"0\" width=\"4\" height=\"60\" fill=\"#6d6d6d\"/>");
}
// Sixteen points around the centre, alternately at `reach` and at 0.45 of it, form an
// eight-pointed star. A reach of 40 starts at (140.0, 100.0) and goes on to (116.6, 106.9). The
// canvas ends 100 from the centre, so a larger reach would be cut off.
std::string BurstSvg(double reach) {
    std::string d;
    for (int i = 0; i < 16; ++i) {
        const double r = i % 2 == 0 ? reach : reach * 0.45;
        const double a = i * 3.14159265 / 8.0;
        d += fmt::format("{} {:.1f} {:.1f} ", i == 0 ? "M" : "L", 100 + r * std::cos(a), 100 + r * std::sin(a));
    }
    return Svg(200, 200, "<path d=\"" + d + "Z\" fill=\"#ffb199\" opacity=\"0.85\"/>");
}
std::string SignSvg() {
    return Svg(380, 150, "<rect x=\"0\" y=\"0\" width=\"380\" height=\"150\" rx=\"40\" fill=\"#5bb0e8\"/><rect x=\"12\" y=\"12\" width=\"356\" height=\"126\" rx=\"32\" fill=\"#ffffff\"/>");
}
std::string BirdSvg() { return Svg(80, 50, "<ellipse cx=\"40\" cy=\"30\" rx=\"26\" ry=\"18\" fill=\"#ffb74d\"/>" + Disc(58, 22, 12, "#ffb74d") + Disc(62, 20, 3, "#263238") +
                                                 "<path d=\"M70 22 L80 25 L70 28 Z\" fill=\"#f57c00\"/><path d=\"M30 24 Q40 0 50 24 Z\" fill=\"#ff9800\"/>"); }

std::string BalloonHouseTemplate() {
    // Ids join field references to the nodes and components below, so their ranges must stay
    // apart: 1 to 15 for the scene's parts, 30 to 33 for the attach points, 100 upwards for the
    // balloons and 2000 for the tap activity.
    enum Ids { Game = 1, Scene, House, Rise, FlyOut, Holder, Sign, PinYin, Start, Show, Out, Bird, BirdAway, BirdMove, Reward };
    enum { AttachBase = 30, BalloonBase = 100 };
    const int count = Self::BalloonCount;
    // The mean of the balloon positions. StartPoint, ShowPoint and OutPoint all take showX, so
    // they stand on one vertical line at y -8, showY and 9.
    float showX = 0, showY = 0;
    for (int i = 0; i < count; ++i) {
        showX += Self::BalloonX[i] / count;
        showY += Self::BalloonY[i] / count;
    }

    Json balloons = Json::array(), choiceIds = Json::array(), tapIds = Json::array();
    // Offsets inside one balloon's block of ids. There are eleven, 0 to 10, and blocks are 20
    // apart; a twenty-first part would run into the next balloon.
    enum Part { ChoiceSelf, TapSelf, Wave, Bottom, Grid, Char, Ordinary, Special, Straight, Curve, Burst };
    for (int i = 0; i < count; ++i) {
        // For i = 1 the block starts at 120, so TapSelf gives 121 and Burst gives 130.
        const auto id = [i](int part) { return BalloonBase + i * 20 + part; };
        choiceIds.push_back(id(ChoiceSelf));
        tapIds.push_back(id(TapSelf));
        Json special = WithId(Picture("SpecialBalloon", 0, 0.95, SpecialBalloonSvg(), -6), id(Special));
        // The special balloon and both strings share this node, so moving it moves them together.
        // All three go through Hidden, whereas the ordinary balloon in the wave node does not.
        Json bottom = Node("BottomWaveNode", 0, -1.45f, id(Bottom),
                           Json::array({Hidden(special), Hidden(WithId(Picture("StringStraight", 0, 0.3, StringSvg(false), -7), id(Straight))),
                                        Hidden(WithId(Picture("StringCurve", 0, 0.3, StringSvg(true), -7), id(Curve)))}));
        Json grid = Node("GridForPhoto", 0, 0.15f, id(Grid), Json::array({Picture("Frame", 0, 0, FrameSvg(), -8), Label(id(Char), 70, 0.3, 0.2, 0.15)}));
        // Built by hand because the picture and the animator must sit on the same object. The id
        // belongs to the animator, which is what the explodeAnimator field refers to.
        Json burst = Hidden(Object("Explode", Json::array({Typed("SvgPicture", {{"svg", BurstSvg(60)}, {"pixelsPerUnit", 100}, {"sortingOrder", -8}}),
                                                           Animator({"BalloonExplode"}, id(Burst))})));
        // Orders run from -9 for the balloon through -8 for the photo frame and -7 for the strings
        // to -6 for the special balloon, so the frame shows on the balloon whatever the order of
        // the children.
        Json wave = Node("WaveNode", 0, 0, id(Wave), Json::array({bottom, WithId(Picture("Balloon", 0, 0, BalloonSvg(i), -9), id(Ordinary)), grid, burst}));
        // The collider and the tap components are on the outer object and all drawings are under
        // WaveNode, so a movement of WaveNode alone leaves the tap box in place. The choice
        // component finds its parts by the ids given above.
        Json one = Object(fmt::format("Balloon_{}", i + 1),
                          Json::array({Typed("BoxCollider2D", {{"_size", {1.8, 2.2}}}), Typed("TBRaycastReceiver"), Typed("TapChecker"), Typed("TapObject", {}, id(TapSelf)),
                                       Typed("BalloonHouseChoice", {{"waveNode", id(Wave)}, {"bottomWaveNode", id(Bottom)}, {"gridForPhoto", id(Grid)},
                                                                    {"_svgCharacterTextMesh", id(Char)}, {"balloon", id(Ordinary)}, {"specialBalloon", id(Special)},
                                                                    {"stringStraight", id(Straight)}, {"stringCurve", id(Curve)}, {"explodeAnimator", id(Burst)}},
                                             id(ChoiceSelf))}),
                          Json::array({wave}));
        one["transform"] = At(Self::BalloonX[i], Self::BalloonY[i]);
        balloons.push_back(std::move(one));
    }

    // Won balloons are tied along the roof, the middle ones higher.
    const float attachX[] = {-0.75f, -0.25f, 0.25f, 0.75f};
    // Must keep as many entries as attachX, since the loop below reads both with k from 0 to 3.
    const float attachY[] = {0.55f, 1.05f, 1.05f, 0.55f};
    Json attachIds = Json::array(), attach = Json::array();
    for (int k = 0; k < 4; ++k) {
        Json point = Node(fmt::format("AttachPoint_{}", k + 1), attachX[k], attachY[k], AttachBase + k);
        // The z rotations come out as 12, 4, -4 and -12, a fan that is symmetrical about the
        // middle of the roof.
        point["transform"]["rotation"] = {0, 0, (1.5f - static_cast<float>(k)) * 8.0f};
        point["transform"]["scale"] = {0.8, 0.8, 1};
        attach.push_back(std::move(point));
        attachIds.push_back(AttachBase + k);
    }
    Json bird = Node("Bird", 0.9f, 0.55f, Bird, Json::array({Picture("Body", 0, 0, BirdSvg(), -18)}));
    // The walls and the bird join the attach points as children of the house, so all of them move
    // with it. Only the points are in attachIds, which keeps these two out of AttachPointList.
    attach.push_back(Picture("Walls", 0, 0, HouseSvg(), -20));
    attach.push_back(bird);
    Json house = Node("BalloonHouse", -4.8f, -1.3f, House, attach);
    Json holder = Object("LokaHolder", Json::array({Typed("LessonAnimalHolder", {{"Type", "Loka"}}, Holder)}));
    holder["transform"] = {{"position", {-2.6, -3.3, 0}}, {"scale", {0.6, 0.6, 1}}};
    Json sign = Node("PinYinGroup", 2.7f, 3.95f, Sign, Json::array({Picture("Board", 0, 0, SignSvg(), -30), Label(PinYin, 80, 0.15, 0.3, 0.5)}));
    // Moves the bird alone, keeping its rotation and scale. Its target, BirdAway, is a child of
    // the scene and not of the house, so the target stays put when the house moves.
    Json flyAway = Object("BirdFlyAway", Json::array({Typed("MoveBehaviour", {{"description", "BirdFlyAway"}, {"controlledTransform", Bird}, {"targetPosition", BirdAway},
                                                                             {"duration", 3.0}, {"applyRotation", false}, {"applyScale", false}}, BirdMove)}));

    // The values are ids, not objects: each must equal the id of a node or component built in this
    // function. AnimalHolder, PinYinText and birdFlyAway refer to components, while House, Rise
    // and Start refer to nodes.
    Json fields = {{"ChoiceList", choiceIds},   {"BalloonHouse", House},     {"BalloonRisePoint", Rise}, {"BalloonFlyOutPoint", FlyOut},
                   {"AnimalHolder", Holder},    {"PinYinGroup", Sign},       {"PinYinText", PinYin},     {"StartPoint", Start},
                   {"ShowPoint", Show},         {"OutPoint", Out},           {"birdFlyAway", BirdMove},  {"rewardActivity", Reward},
                   {"AttachPointList", attachIds}};
    // The sky reaches up to where the camera follows the house at the end.
    Json children = Json::array({Picture("Sky", 0, 5.0, SkySvg(2000), -50), Picture("Hills", 0, -4.2, HillsSvg(), -45),
                                 Node("BalloonRisePoint", -4.8f, 1.0f, Rise), Node("BalloonFlyOutPoint", -4.8f, 9.5f, FlyOut), Node("StartPoint", showX, -8.0f, Start),
                                 Node("ShowPoint", showX, showY, Show), Node("OutPoint", showX, 9.0f, Out), Node("BirdAway", 9.5f, 12.0f, BirdAway),
                                 Node("RewardArea", 0, 0, Reward), house, holder, sign, flyAway});
    // Moves the balloons out of their array, which must not be read after this. They become
    // children of the scene, beside the house and not inside it.
    for (auto& one : balloons) children.push_back(std::move(one));
    Json scene = Object("BalloonHouseScene",
                        Json::array({Typed("BalloonHouseSceneCtrl", fields, Scene), Typed("TapActivity", {{"TheChooseList", tapIds}, {"noRepeatClick", true}, {"pauseGameWhenPlayFail", true}}, 2000)}),
                        children);
    // gameActivity repeats the 2000 given to the TapActivity on the scene object; the two numbers
    // must change together. maxChoiceNum follows BalloonCount, as the choice list does.
    Json root = Object("MiniGame_BalloonHouse",
                       Json::array({Typed("ReloadableTap", {{"sceneCtrl", Scene}, {"gameActivity", 2000}, {"maxChoiceNum", count}, {"useConfigWrongAnswerNum", true}}, Game)}),
                       Json::array({scene}));
    return Json({{"root", root}}).dump(1) + "\n";
}

// The sorting station's drawings.
std::string WallSvg() {
    std::string panels;
    // Panels 180 wide at steps of 200 leave gaps of 20 and a margin of 10 at both ends: the last
    // one runs from 1610 to 1790 of 1800.
    for (int i = 0; i < 9; ++i) panels += fmt::format("<rect x=\"{}\" y=\"220\" width=\"180\" height=\"560\" rx=\"10\" fill=\"#dde6ee\"/>", 10 + i * 200);
    return Svg(1800, 1000, "<rect x=\"0\" y=\"0\" width=\"1800\" height=\"1000\" fill=\"#eef3f7\"/>" + panels + "<rect x=\"0\" y=\"820\" width=\"1800\" height=\"180\" fill=\"#c9d3db\"/>");
}
std::string RailSvg() { return Svg(1460, 40, "<rect x=\"0\" y=\"0\" width=\"1460\" height=\"40\" rx=\"12\" fill=\"#546e7a\"/>"); }
std::string BeltSvg() {
    std::string wheels;
    // Centres run from 60 to 1336, so with a radius of 26 the wheels stay inside the belt's 1400.
    for (int i = 0; i < 12; ++i) wheels += Disc(60 + i * 116, 50, 26, "#90a4ae") + Disc(60 + i * 116, 50, 8, "#455a64");
    return Svg(1400, 100, "<rect x=\"0\" y=\"0\" width=\"1400\" height=\"100\" rx=\"40\" fill=\"#37474f\"/>" + wheels);
}
// `odd` chooses which half of the lamps is bright: false lights lamps 0, 2, 4 and so on, true
// lights the others. Showing the two drawings in turn makes the lights seem to run.
std::string BeltLightsSvg(bool odd) {
    std::string lamps;
    for (int i = 0; i < 14; ++i) lamps += Disc(50 + i * 100, 12, 9, (i % 2 == 1) == odd ? "#ffe082" : "#78909c");
    return Svg(1400, 24, lamps);
}
// The marks repeat every 100 units, so shifts of 0, 33 and 66 are thirds of a period, and going
// from 66 back to 0 looks like one more step forward.
std::string BeltMarksSvg(int shift) {
    std::string marks;
    for (int i = 0; i < 15; ++i) marks += fmt::format("<rect x=\"{}\" y=\"0\" width=\"30\" height=\"10\" fill=\"#b0bec5\"/>", i * 100 + shift);
    return Svg(1460, 10, marks);
}
std::string ParcelSvg() {
    return Svg(160, 140, "<rect x=\"0\" y=\"0\" width=\"160\" height=\"140\" rx=\"10\" fill=\"#d9a066\"/><rect x=\"70\" y=\"0\" width=\"20\" height=\"140\" fill=\"#f3d29a\"/>"
                         "<rect x=\"35\" y=\"35\" width=\"90\" height=\"80\" rx=\"10\" fill=\"#ffffff\"/>");
}
std::string ArmSvg() {
    return Svg(160, 300, "<rect x=\"65\" y=\"0\" width=\"30\" height=\"200\" fill=\"#78909c\"/><rect x=\"10\" y=\"170\" width=\"140\" height=\"70\" rx=\"20\" fill=\"#ffb300\"/>");
}
// Two filled fingers hanging from a hub, `open` picture units apart at their tips.
std::string ClawSvg(double open, const char* colour) {
    const auto finger = [&](int side) {
        // Each unit of `open` moves each fingertip one unit outwards, so the gap grows by two.
        // With open 10 the left finger's tip spans 62 to 78 and the right one's 122 to 138; with
        // open 0 the inner edges are at 88 and 112.
        const double tip = 100 + side * (20 + open);
        return fmt::format("<path d=\"M{:.0f} 10 L{:.0f} 10 L{:.0f} 110 L{:.0f} 110 Z\" fill=\"{}\"/>", 100 + side * 4.0, 100 + side * 20.0, tip + side * 8.0, tip - side * 8.0,
                           colour);
    };
    return Svg(200, 120, "<rect x=\"70\" y=\"0\" width=\"60\" height=\"24\" rx=\"8\" fill=\"" + std::string(colour) + "\"/>" + finger(-1) + finger(1));
}
std::string LampSvg(const char* fill) { return Svg(60, 60, Disc(30, 30, 28, "#37474f") + Disc(30, 30, 20, fill)); }
std::string PoleSvg() { return Svg(30, 300, "<rect x=\"0\" y=\"0\" width=\"30\" height=\"300\" fill=\"#607d8b\"/>"); }
std::string SmallRobotSvg() {
    return Svg(180, 120, "<rect x=\"10\" y=\"0\" width=\"160\" height=\"80\" rx=\"18\" fill=\"#4fc3f7\"/>" + Disc(45, 95, 22, "#37474f") + Disc(135, 95, 22, "#37474f") +
                             Disc(140, 35, 12, "#ffffff") + Disc(144, 35, 5, "#263238"));
}
std::string DisplaySvg() { return Svg(420, 160, "<rect x=\"0\" y=\"0\" width=\"420\" height=\"160\" rx=\"26\" fill=\"#263238\"/><rect x=\"14\" y=\"14\" width=\"392\" height=\"132\" rx=\"18\" fill=\"#37474f\"/>"); }
std::string PanelSvg() { return Svg(200, 120, "<rect x=\"0\" y=\"0\" width=\"200\" height=\"120\" rx=\"14\" fill=\"#607d8b\"/>" + Disc(60, 60, 26, "#e53935") + Disc(140, 60, 26, "#43a047")); }
std::string ConfettiSvg() {
    std::string bits;
    const char* colours[] = {"#ff5252", "#ffd740", "#69f0ae", "#40c4ff", "#e040fb"};
    // Multiplying and taking remainders scatters the pieces with no random source, so each run
    // draws the same picture. Piece 7 lands at (11, 279), turned by 79 about its own corner, in
    // the third colour. Position is computed twice because the rotation needs it as its centre.
    for (int i = 0; i < 40; ++i) bits += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"18\" height=\"10\" fill=\"{}\" transform=\"rotate({} {} {})\"/>", (i * 173) % 1200, (i * 97) % 400, colours[i % 5], i * 37 % 180, (i * 173) % 1200, (i * 97) % 400);
    return Svg(1200, 400, bits);
}

std::string PostmanTemplate() {
    // These run from 1 to 25, below the parcels, which start at 100. The robot needs two ids, its
    // node and its component, and the component takes Robot + 1000, which is 1005.
    enum Ids { Game = 1, Scene, Tap, Display, Robot, Load, LoadStart, TrackLights, TrackMarks, Small, SmallVisual, SmallIn, SmallOut, Red, Green, Confetti, ConfettiMove,
               ConfettiTo, Catch, Nubo, Arm, GreenOn, GreenOff, RedOn, RedOff };
    enum { ParcelBase = 100 };
    const int count = Self::ParcelCount;

    Json parcels = Json::array(), choiceIds = Json::array(), tapIds = Json::array();
    for (int i = 0; i < count; ++i) {
        // Each parcel owns a block of ten ids and uses three: parcel index 2 has choice 120, tap
        // 121 and text 122.
        const int choice = ParcelBase + i * 10, tap = choice + 1, text = choice + 2;
        choiceIds.push_back(choice);
        tapIds.push_back(tap);
        Json parcel = Object(fmt::format("Parcel_{}", i + 1),
                             Json::array({Typed("BoxCollider2D", {{"_size", {1.6, 1.4}}}), Typed("TBRaycastReceiver"), Typed("TapChecker"), Typed("TapObject", {}, tap),
                                          Typed("PostmanChoice", {{"svgCharacterTextMesh", text}}, choice)}),
                             Json::array({Picture("Box", 0, 0, ParcelSvg(), -10), Label(text, 60, 0.3, 0.2, 0.15)}));
        parcel["transform"] = At(Self::ParcelX[i], Self::ParcelY);
        parcels.push_back(std::move(parcel));
    }
    // One parent for all parcels, so the whole load can be moved as one. It stands at the origin,
    // which makes the parcels' own positions scene positions until it moves; LoadStart lies far to
    // the left at x -14.
    Json load = Node("Load", 0, 0, Load, parcels);

    // `on` marks the drawing of a lit lamp, not its starting state: a lit one goes through Hidden,
    // so the station begins with its dark lamps showing.
    const auto lamp = [](const char* name, float x, float y, const char* fill, int id, bool on) {
        Json p = WithId(Picture(name, x, y, LampSvg(fill), -14), id);
        return on ? Hidden(p) : p;
    };
    // The starting drawing is the same as the single frame of RobotIdle, so beginning that clip
    // causes no jump. Order -15 puts the claw in front of the arm at -16.
    Json claw = Object("Claw", Json::array({Typed("SvgPicture", {{"svg", ClawSvg(10, "#546e7a")}, {"pixelsPerUnit", 100}, {"sortingOrder", -15}}),
                                            Animator({"RobotIdle", "RobotCatch", "RobotError", "RobotCelebrate"}, Arm)}));
    claw["transform"] = At(0, -0.95f);
    // Added to the scene's children and not to the arm's, so the arm can move without carrying it.
    // The robot component still reaches it through its id.
    Json nubo = Object("NuboHolder", Json::array({Typed("LessonAnimalHolder", {{"Type", "Nubo"}}, Nubo)}));
    nubo["transform"] = {{"position", {-6.4, -2.1, 0}}, {"scale", {0.55, 0.55, 1}}};
    // The lit and dark drawings of each colour share one position, so exchanging which of the two
    // is shown looks like a lamp switching. CatchTarget is a child of the arm and follows it.
    Json robot = Node("RobotArm", 0, 1.4f, Robot,
                      Json::array({Picture("Arm", 0, 0.3, ArmSvg(), -16), claw, lamp("GreenLightOff", -0.4f, -0.25f, "#2e4d33", GreenOff, false),
                                   lamp("GreenLightOn", -0.4f, -0.25f, "#69f0ae", GreenOn, true), lamp("RedLightOff", 0.4f, -0.25f, "#4d2e2e", RedOff, false),
                                   lamp("RedLightOn", 0.4f, -0.25f, "#ff5252", RedOn, true), Node("CatchTarget", 0, -1.9f, Catch)}),
                      Json::array({Typed("PostmanRobot", {{"CatchTarget", Catch}, {"nuboHolder", Nubo}, {"armAnimator", Arm}, {"GreenLightOn", GreenOn},
                                                          {"GreenLightOff", GreenOff}, {"RedLightOn", RedOn}, {"RedLightOff", RedOff}}, Robot + 1000)}));
    // Starts at the same place as SmallRobotOut. The drawing sits under an inner node with its own
    // id, so the robot can travel by the outer node while the inner one is moved separately.
    Json small = Node("SmallRobot", 7.2f, -3.85f, Small, Json::array({Node("Visual", 0, 0, SmallVisual, Json::array({Picture("Body", 0, -0.95, SmallRobotSvg(), -9)}))}));
    // The node itself is given 0; the id Display belongs to the text mesh inside it, which
    // pinyinText refers to.
    Json display = Node("Display", 0.8f, 3.95f, 0,
                        Json::array({Picture("Screen", 0, 0, DisplaySvg(), -30),
                                     Object("Pinyin", Json::array({Typed("TextMesh", {{"_color", {0.85, 1.0, 0.9, 1}}, {"_characterSize", 0.1}, {"_fontSize", 80}}, Display)}))}));
    // Starts with the first frame of the TrackLight clip, as the marks below start with the first
    // frame of TrackMove. Both use order -11, just in front of the belt at -12.
    Json trackLights = Object("TrackLights", Json::array({Typed("SvgPicture", {{"svg", BeltLightsSvg(false)}, {"pixelsPerUnit", 100}, {"sortingOrder", -11}}), Animator({"TrackLight"}, TrackLights)}));
    trackLights["transform"] = At(0, -3.2f);
    Json trackMarks = Object("TrackMotion", Json::array({Typed("SvgPicture", {{"svg", BeltMarksSvg(0)}, {"pixelsPerUnit", 100}, {"sortingOrder", -11}}), Animator({"TrackMove"}, TrackMarks)}));
    trackMarks["transform"] = At(0, -2.95f);
    // Begins at y 8.5, and ConfettiTo has the same x at y 1.0, so the action below brings it
    // straight down by 7.5 units.
    Json confetti = Node("Confetti", 0.5f, 8.5f, Confetti, Json::array({Picture("Bits", 0, 0, ConfettiSvg(), -5)}));
    Json confettiMove = Object("ConfettiAction", Json::array({Typed("MoveBehaviour", {{"description", "Confetti"}, {"controlledTransform", Confetti}, {"targetPosition", ConfettiTo},
                                                                                    {"duration", 1.4}, {"applyRotation", false}, {"applyScale", false}}, ConfettiMove)}));

    // `robot` takes the component's id, Robot + 1000, and not the node's; the load, the small
    // robot and the position fields take node ids.
    Json fields = {{"ChoiceList", choiceIds},     {"gameActivity", Tap},           {"pinyinText", Display},     {"robot", Robot + 1000},
                   {"choiceListParent", Load},    {"choiceListParentOriginPos", LoadStart}, {"trackLightAnimator", TrackLights}, {"trackAnimator", TrackMarks},
                   {"smallRobot", Small},         {"smallRobotVisual", SmallVisual}, {"smallRobotInPos", SmallIn},  {"smallRobotOutPos", SmallOut},
                   {"redLight", Red},             {"greenLight", Green},           {"confettiAction", ConfettiMove}};
    // StationLampsOff draws both dark lamps as one picture at order -15. The lit ones lie over it
    // at -14 and start hidden, so showing one covers its dark lamp and hiding it uncovers that
    // lamp again.
    Json children = Json::array({Picture("Wall", 0, 0, WallSvg(), -50), Picture("Rail", 0.9, 2.95, RailSvg(), -40), Picture("Belt", 0, -3.3, BeltSvg(), -12), trackLights, trackMarks,
                                 Picture("Panel", -6.4, -3.7, PanelSvg(), -13), Picture("Pole", 6.9, -0.2, PoleSvg(), -14),
                                 lamp("StationRed", 6.9f, 1.4f, "#ff5252", Red, true), lamp("StationGreen", 6.9f, 0.8f, "#69f0ae", Green, true),
                                 Picture("StationLampsOff", 6.9, 1.1, Svg(60, 120, Disc(30, 30, 28, "#37474f") + Disc(30, 30, 20, "#4d2e2e") + Disc(30, 90, 28, "#37474f") + Disc(30, 90, 20, "#2e4d33")), -15),
                                 Node("LoadStart", -14.0f, 0, LoadStart), Node("SmallRobotIn", 0, -3.85f, SmallIn), Node("SmallRobotOut", 7.2f, -3.85f, SmallOut),
                                 Node("ConfettiTo", 0.5f, 1.0f, ConfettiTo), display, robot, nubo, small, load, confetti, confettiMove});
    // This activity has an object of its own beside the scene, unlike the balloon house, where it
    // shares the scene's object. Its id is used twice, by the scene controller and by the
    // component on the root.
    Json tapObject = Object("TapActivity", Json::array({Typed("TapActivity", {{"TheChooseList", tapIds}, {"pauseGameWhenPlayFail", true}}, Tap)}));
    Json scene = Object("PostmanScene", Json::array({Typed("PostmanSceneCtrl", fields, Scene)}), children);
    Json root = Object("MiniGame_Postman", Json::array({Typed("ReloadableTapAll", {{"sceneCtrl", Scene}, {"gameActivity", Tap}}, Game)}), Json::array({scene, tapObject}));
    return Json({{"root", root}}).dump(1) + "\n";
}

}  // namespace

// The names come from RemotePackageHelper and are not spelled out here, so a change there carries
// over. These are the templates only; the clips they refer to come from Files.
std::vector<ContentMiniGames::File> ContentBalloonHousePostman::Bundled() {
    using TB::QL::Common::RemotePackageHelper;
    return {{RemotePackageHelper::GetMiniGamePackage(TB::QL::MiniGameType::BalloonHouse), BalloonHouseTemplate()},
            {RemotePackageHelper::GetMiniGamePackage(TB::QL::MiniGameType::Postman), PostmanTemplate()}};
}

// Each clip is written as its frames followed by its description. A clip renamed here must be
// renamed in the matching Animator list too.
std::vector<ContentMiniGames::File> ContentBalloonHousePostman::Files() {
    std::vector<ContentMiniGames::File> files;
    // Three frames at 12 a second make the burst grow from 40 to 95 within a quarter of a second.
    AddClip(files, "BalloonExplode", {BurstSvg(40), BurstSvg(70), BurstSvg(95)}, 12, "Once");
    AddClip(files, "RobotIdle", {ClawSvg(10, "#546e7a")}, 6, "Loop");
    // The opening shrinks from 25 through 12 to 0, so the claw closes over half a second and does
    // not repeat.
    AddClip(files, "RobotCatch", {ClawSvg(25, "#546e7a"), ClawSvg(12, "#546e7a"), ClawSvg(0, "#546e7a")}, 6, "Once");
    AddClip(files, "RobotError", {ClawSvg(10, "#e53935"), ClawSvg(10, "#546e7a")}, 6, "PingPang");
    AddClip(files, "RobotCelebrate", {ClawSvg(30, "#ffb300"), ClawSvg(5, "#ffb300")}, 6, "PingPang");
    AddClip(files, "TrackLight", {BeltLightsSvg(false), BeltLightsSvg(true)}, 8, "Loop");
    AddClip(files, "TrackMove", {BeltMarksSvg(0), BeltMarksSvg(33), BeltMarksSvg(66)}, 12, "Loop");
    return files;
}

}  // namespace QuilloraContent
