/*
 * Builds, as text, the scene trees of three mini-games and the bulb drawings that one of them
 * switches between. Each template function makes its objects as JSON from the bottom up and
 * numbers those that something else points to. It then writes those numbers into the fields of a
 * scene controller, hangs a reloadable tap component on the root and dumps the tree. Numbers stand
 * for objects and components alike, so each must be unique within its template. The public methods
 * at the end pair each finished text with the address or path it is stored under. Nothing is kept
 * between calls; each call builds its trees afresh.
 */
#include <fmt/format.h>

#include "ContentJson.h"
#include "ContentMiniGames.h"
#include "app/core/MiniGameType.h"
#include "app/minigames/MiniGameManager.h"
#include "app/shell/DownloadContents/RemotePackageHelper.h"

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;
using MiniGameArt::Disc;
using MiniGameArt::Picture;
using MiniGameArt::Svg;

// Works on its own copy, so the caller's object is unchanged and the result can be nested straight
// into an array of children.
Json Inactive(Json object) {
    object["active"] = false;
    return object;
}
// Builds a bare place with a name and a position but no components, for others to aim at or hang
// things on. An id of 0 or below writes no id key, so such a place cannot be referred to by
// number.
Json Empty(const std::string& name, float x, float y, int id = 0) {
    Json object = {{"name", name}, {"transform", At(x, y)}};
    if (id > 0) object["id"] = id;
    return object;
}

// The shop's striped wall under a scalloped valance; it leaves the screen's top band (the back
// button's corner) to the camera's own colour.
std::string WallSvg() {
    std::string stripes;
    // Eighteen white-on-pink steps of 100 cover the 1800 width: a stripe 50 wide, then 50 of the
    // background, the last stripe starting at 1700.
    for (int i = 0; i < 18; ++i) stripes += fmt::format("<rect x=\"{}\" y=\"0\" width=\"50\" height=\"420\" fill=\"#ffe3ec\"/>", i * 100);
    std::string valance = "<path d=\"M0 0 L1800 0 L1800 50";
    // The valance's lower edge runs right to left because the path has just come down the right
    // side at x 1800. For i = 17 the curve bends through 1750 and ends at 1700; for i = 0 it ends
    // at 0, where Z closes the left side. With ends at y 50 and the control point at 110, each
    // scallop dips to 80.
    for (int i = 17; i >= 0; --i) valance += fmt::format(" Q{} 110 {} 50", i * 100 + 50, i * 100);
    return Svg(1800, 420, "<rect x=\"0\" y=\"0\" width=\"1800\" height=\"420\" fill=\"#fff4f7\"/>" + stripes + valance + " Z\" fill=\"#f48fb1\"/>");
}
std::string FloorSvg() { return Svg(1800, 420, "<rect x=\"0\" y=\"0\" width=\"1800\" height=\"420\" fill=\"#f3d9b1\"/>"); }
std::string CounterSvg() {
    return Svg(1000, 300, "<rect x=\"0\" y=\"0\" width=\"1000\" height=\"50\" rx=\"20\" fill=\"#ffffff\"/>"
                          "<rect x=\"20\" y=\"40\" width=\"960\" height=\"260\" fill=\"#8fd3e8\"/>"
                          "<rect x=\"20\" y=\"40\" width=\"960\" height=\"30\" fill=\"#6fbcd6\"/>");
}
std::string SignSvg() {
    return Svg(420, 170, "<rect x=\"0\" y=\"0\" width=\"420\" height=\"170\" rx=\"40\" fill=\"#f48fb1\"/>"
                         "<rect x=\"12\" y=\"12\" width=\"396\" height=\"146\" rx=\"32\" fill=\"#fffaf0\"/>");
}
std::string ConeSvg() {
    std::string lines;
    for (int i = 1; i < 5; ++i) lines += fmt::format("<path d=\"M{} 20 L80 220\" stroke=\"#c98a4b\" stroke-width=\"6\" fill=\"none\"/>", 20 + i * 24);
    return Svg(160, 230, "<path d=\"M8 14 L152 14 L80 226 Z\" fill=\"#f0b96b\"/>" + lines +
                             "<rect x=\"0\" y=\"0\" width=\"160\" height=\"28\" rx=\"12\" fill=\"#e0a050\"/>");
}
// One colour for each offered scoop. ScoopSvg wraps its index at four, so a changed number of
// colours needs that modulus changed too.
const char* const ScoopColours[] = {"#ffb3c7", "#fff1a8", "#b9e8c2", "#c9a27e"};
// Draws a ball with five drips in the same colour along its lower edge, at x 30, 65, 100, 135 and
// 170. An index past 3 starts the colours again, so 5 gives the second colour; a negative index
// would read before the array.
std::string ScoopSvg(int k) {
    const std::string colour = ScoopColours[k % 4];
    std::string drips;
    for (int i = 0; i < 5; ++i) drips += Disc(30 + i * 35, 150, 18, colour);
    return Svg(210, 180, Disc(105, 88, 86, colour) + drips);
}
std::string LabelSvg(const char* fill) { return Svg(120, 120, Disc(60, 60, 56, fill)); }
std::string SparkleSvg() {
    return Svg(240, 240, "<path d=\"M120 0 L140 100 L240 120 L140 140 L120 240 L100 140 L0 120 L100 100 Z\" fill=\"#ffe066\" opacity=\"0.8\"/>");
}
std::string KiwiSvg() { return Svg(60, 60, Disc(30, 30, 28, "#7bb240") + Disc(30, 30, 20, "#b8e07a") + Disc(30, 30, 6, "#f7f3d0")); }
std::string StrawberrySvg() {
    return Svg(70, 80, "<path d=\"M35 78 Q0 40 10 22 Q35 10 60 22 Q70 40 35 78 Z\" fill=\"#e8403a\"/>"
                       "<path d=\"M18 20 L35 4 L52 20 Z\" fill=\"#4caf50\"/>");
}
std::string CherrySvg() { return Svg(60, 90, "<path d=\"M30 48 Q34 20 50 4\" stroke=\"#5d4037\" stroke-width=\"5\" fill=\"none\"/>" + Disc(28, 62, 26, "#c62828")); }
std::string RollSvg() { return Svg(90, 26, "<rect x=\"0\" y=\"0\" width=\"90\" height=\"26\" rx=\"13\" fill=\"#6d4c41\"/>"); }
std::string SugarSvg() { return Svg(30, 12, "<rect x=\"0\" y=\"0\" width=\"30\" height=\"12\" rx=\"6\" fill=\"#ffffff\"/>"); }

// The id goes to the text component, not to the object around it, so fields that name this number
// get the text mesh directly.
Json Text(int id, float size) {
    return Typed("TextMesh", {{"_color", {0.35, 0.2, 0.15, 1}}, {"_characterSize", 0.1}, {"_fontSize", size}}, id);
}

// Goes bottom up: layouts, cone, customers, scoops and toppings first, collecting ids on the way,
// then the controller's fields that use those ids, and last the scene and root. The ids are fixed
// beforehand by the enums, so a field may name an object that is only added to the tree later.
std::string IceCreamTemplate() {
    // Ids of the things that occur once. The enums are unscoped so that they can be added to and
    // written into the JSON as plain numbers. They start at 1 because Empty treats 0 as no id.
    enum Ids { Game = 1, Scene, PinYin, Sign, Back, Middle, Show, Layouts, Cone, Kiwi, Strawberry, Cherry, Roll, Sugar, CounterSpot, ExitSpot };
    // Starts of the id ranges for things built in loops. Layouts use 35 to 48, customers 60 to 79
    // and the scoops 100 to 178, so none overlap. Check these sums before adding a layout, a
    // customer or a scoop part.
    enum { LayoutBase = 30, RoleBase = 60, ScoopBase = 100 };
    const int count = ContentMiniGamesII::ScoopCount;

    // Scoop layouts for cones of one, two and three scoops, each slot 0.85 above the one before.
    Json layoutIds = Json::array();
    Json layouts = Json::array();
    for (int n = 1; n <= 3; ++n) {
        // Each layout owns five numbers: its list and up to four slots. For n = 3 the list is 45
        // and its slots are 46, 47 and 48, at heights 0, 0.85 and 1.7.
        const int listId = LayoutBase + n * 5;
        Json slots = Json::array();
        Json slotIds = Json::array();
        for (int k = 0; k < n; ++k) {
            slots.push_back(Empty(fmt::format("Slot_{}", k + 1), 0, 0.85f * static_cast<float>(k), listId + 1 + k));
            slotIds.push_back(listId + 1 + k);
        }
        // The ids go in by rising scoop count, so the entry at index n - 1 is the layout with n
        // slots. The manager below gets them in this order.
        layoutIds.push_back(listId);
        layouts.push_back(Inactive(Object(fmt::format("Layout_{}", n), Json::array({Typed("TransformList", {{"TheList", slotIds}}, listId)}), slots)));
    }

    // The cone is kept inactive and far below the counter, as the one entry of the controller's
    // list of cones. BallPosition is a child, so it moves along with the wafer.
    Json cone = Inactive(Object("Cone", Json::array(), Json::array({Picture("Wafer", 0, -0.55, ConeSvg(), -6), Empty("BallPosition", 0, 0.45)}), Cone));
    cone["transform"] = At(-1.6f, -6.5f);

    // The customers: they come in from the left to the counter and leave the same way; one whose
    // mascot is not on the device stays away.
    Json roles = Json::array();
    Json customers = Json::array();
    int r = 0;
    for (const char* animal : {"Nubo", "Kesh", "Tobrik", "Vandel"}) {
        // Five numbers for each customer: base is the mascot holder component, +1 the hand, +2 and
        // +3 the two walks, +4 the holder object. The second customer has 65 to 69.
        const int base = RoleBase + r * 5;
        Json holder = Object(std::string(animal) + "Holder", Json::array({Typed("LessonAnimalHolder", {{"Type", animal}}, base)}),
                             Json::array({Empty("Hand", 0.9f, 0.2f, base + 1)}), 0);
        // The object needs a number of its own beside its component's, because the walks move the
        // object while the role entry names the component.
        holder["id"] = base + 4;
        // The start has the same coordinates as ExitSpot below, so a customer leaves to where it
        // came from. Change the two together.
        holder["transform"] = At(-10.5f, -2.6f);
        // Both walks drive the holder and differ in their target only. Rotation and scale are
        // switched off, so the mascot takes over just the position of the spot it walks to.
        const auto walk = [&](const char* name, int target, int id) {
            return Typed("MoveBehaviour", {{"description", name}, {"controlledTransform", base + 4}, {"targetPosition", target}, {"duration", 1.6},
                                           {"applyRotation", false}, {"applyScale", false}}, id);
        };
        // The walks sit on an outer object and the holder is its child, so the components that do
        // the moving are not themselves on the object being moved.
        customers.push_back(Object(fmt::format("Customer_{}", animal), Json::array({walk("WalkIn", CounterSpot, base + 2), walk("WalkOut", ExitSpot, base + 3)}),
                                   Json::array({holder})));
        roles.push_back({{"Holder", base}, {"WalkIn", base + 2}, {"WalkOut", base + 3}, {"Hand", base + 1}});
        ++r;
    }

    // The offered scoops, two rows of two on the counter's right, left to right and top to bottom.
    Json scoops = Json::array();
    Json choiceIds = Json::array();
    Json tapIds = Json::array();
    // Offsets within one scoop's block of numbers. There are nineteen, 0 to 18, and the blocks are
    // 20 apart, so there is room for one more part before the step in id must grow.
    enum Part { ChoiceSelf, TapSelf, Rotate, Ball, Label1, Label2, Char, Fx, DecoK, DecoS, DecoC, DecoR, NodeK1, NodeK2, NodeS, NodeC, NodeR1, NodeR2, NodeCandy };
    for (int i = 0; i < count; ++i) {
        // For the third scoop, i = 2, the choice is 140, its tap object 141 and the candy node
        // 158.
        const auto id = [i](int part) { return ScoopBase + i * 20 + part; };
        // An even index goes to the left column and the first two to the upper row: 0 is at (2.6,
        // 1.3), 1 at (5.8, 1.3), 2 at (2.6, -1.5) and 3 at (5.8, -1.5).
        const float x = i % 2 == 0 ? 2.6f : 5.8f;
        const float y = i < 2 ? 1.3f : -1.5f;
        // Both lists are filled in the same pass, so an index means the same scoop in each. The
        // scene controller gets the choices and the tap activity the tap objects.
        choiceIds.push_back(id(ChoiceSelf));
        tapIds.push_back(id(TapSelf));
        // The ball holds the scoop, its two label discs, the character and the toppings. Sorting
        // orders -5, -4 and -3 stack scoop, labels and toppings. The four topping pictures start
        // inactive, while the empty nodes only mark places for decorations. Picture takes no id,
        // which is why the small lambdas add one afterwards.
        Json ball = Object("Ball",
                           Json::array({Typed("IcecreamBall", {{"DecoKiwi", id(DecoK)}, {"DecoStrawberry", id(DecoS)}, {"DecoCherry", id(DecoC)},
                                                               {"DecoChocolaterRoll", id(DecoR)}, {"KiwiNode1", id(NodeK1)}, {"KiwiNode2", id(NodeK2)},
                                                               {"StrawberryNode", id(NodeS)}, {"CherryNode", id(NodeC)}, {"ChocolateRollNode1", id(NodeR1)},
                                                               {"ChocolateRollNode2", id(NodeR2)}, {"CandyNode", id(NodeCandy)}},
                                                 id(Ball))}),
                           Json::array({Picture("Scoop", 0, 0, ScoopSvg(i), -5),
                                        [&] { Json p = Picture("Label1", 0, 0.05, LabelSvg("#fffaf0"), -4); p["id"] = id(Label1); return p; }(),
                                        [&] { Json p = Picture("Label2", 0, 0.05, LabelSvg("#ffffff"), -4); p["id"] = id(Label2); return p; }(),
                                        Object("Character", Json::array({Text(id(Char), 70)})),
                                        [&] { Json p = Inactive(Picture("DecoKiwi", 0, 0.8, KiwiSvg(), -3)); p["id"] = id(DecoK); return p; }(),
                                        [&] { Json p = Inactive(Picture("DecoStrawberry", 0, 0.85, StrawberrySvg(), -3)); p["id"] = id(DecoS); return p; }(),
                                        [&] { Json p = Inactive(Picture("DecoCherry", 0, 0.9, CherrySvg(), -3)); p["id"] = id(DecoC); return p; }(),
                                        [&] { Json p = Inactive(Picture("DecoChocolaterRoll", 0, 0.8, RollSvg(), -3)); p["id"] = id(DecoR); return p; }(),
                                        Empty("KiwiNode1", -0.35f, 0.75f, id(NodeK1)), Empty("KiwiNode2", 0.35f, 0.75f, id(NodeK2)),
                                        Empty("StrawberryNode", 0.3f, 0.8f, id(NodeS)), Empty("CherryNode", -0.2f, 0.9f, id(NodeC)),
                                        Empty("ChocolateRollNode1", -0.3f, 0.85f, id(NodeR1)), Empty("ChocolateRollNode2", 0.3f, 0.85f, id(NodeR2)),
                                        Empty("CandyNode", 0, 0.3f, id(NodeCandy))}));
        Json fx = Inactive(Picture("FX_Succ", 0, 0, SparkleSvg(), -7));
        fx["id"] = id(Fx);
        // The sparkle and the ball share this node, so turning it turns both while the collider
        // and the tap components on the outer scoop object stay still.
        Json rotate = Object("RotateNode", Json::array(), Json::array({fx, ball}), id(Rotate));
        Json scoop = Object(fmt::format("Scoop_{}", i + 1),
                            Json::array({Typed("BoxCollider2D", {{"_size", {2.2, 2.0}}}), Typed("TBRaycastReceiver"), Typed("TapChecker"),
                                         Typed("TapObject", {}, id(TapSelf)),
                                         Typed("IcecreamChoice", {{"IcecreamBall", id(Ball)}, {"svgCharacterTextMesh", id(Char)}, {"FX_Succ", id(Fx)},
                                                                  {"RotateNode", id(Rotate)}, {"characterPanel1", id(Label1)}, {"characterPanel2", id(Label2)}},
                                               id(ChoiceSelf))}),
                            Json::array({rotate}));
        scoop["transform"] = At(x, y);
        scoops.push_back(std::move(scoop));
    }

    // Single copies of the loose toppings, inactive and below the scene. The controller's prefab
    // fields point at them, apart from the decorations already fixed to each ball.
    Json toppings = Object("Toppings", Json::array(),
                           Json::array({[&] { Json p = Inactive(Picture("Kiwi", 0, -7, KiwiSvg(), -2)); p["id"] = Kiwi; return p; }(),
                                        [&] { Json p = Inactive(Picture("Strawberry", 0, -7, StrawberrySvg(), -2)); p["id"] = Strawberry; return p; }(),
                                        [&] { Json p = Inactive(Picture("Cherry", 0, -7, CherrySvg(), -2)); p["id"] = Cherry; return p; }(),
                                        [&] { Json p = Inactive(Picture("ChocolateRoll", 0, -7, RollSvg(), -2)); p["id"] = Roll; return p; }(),
                                        [&] { Json p = Inactive(Picture("Sugar", 0, -7, SugarSvg(), -1)); p["id"] = Sugar; return p; }()}));

    // The sign object has the number Sign and the text on it has PinYin, so the board can be
    // handled as a whole and its text set separately.
    Json sign = Object("PinyinSign", Json::array(), Json::array({Picture("Board", 0, 0, SignSvg(), -8), Object("PinYin", Json::array({Text(PinYin, 80)}))}), Sign);
    sign["transform"] = At(0, 3.7f);

    // The wiring between the controller and the tree. Each number here must also be given to an
    // object or component in this template; the enums are shared by both sides to keep them equal.
    Json fields = {{"ChoiceList", choiceIds},
                   {"pinyinText", PinYin},
                   {"TextGO", Sign},
                   {"conePrefabList", Json::array({Cone})},
                   {"BackLayer", Back},
                   {"MiddleLayer", Middle},
                   {"ballPosManager", Layouts},
                   {"IcecreamShowPos", Show},
                   {"roleList", roles},
                   {"KiwiPrefab", Kiwi},
                   {"StrawberryPrefab", Strawberry},
                   {"CherryPrefab", Cherry},
                   {"ChocolateRollPrefab", Roll},
                   {"SugarPrefab", Sugar},
                   {"CandyColorList", Json::array({{1.0, 0.45, 0.6, 1}, {0.45, 0.75, 1.0, 1}, {1.0, 0.85, 0.3, 1}})}};
    // BackLayer and MiddleLayer are empty parents at the origin. The cone and toppings are listed
    // as ordinary children although they are inactive, so the fields above have real objects to
    // refer to.
    Json children = Json::array({Picture("Wall", 0, 0.9, WallSvg(), -40), Picture("Floor", 0, -3.3, FloorSvg(), -40), Picture("Counter", 4.2, -3.6, CounterSvg(), -30), sign, Empty("BackLayer", 0, 0, Back),
                                 Empty("MiddleLayer", 0, 0, Middle), Empty("IcecreamShowPos", -1.6f, -1.9f, Show),
                                 Object("BallLayouts", Json::array({Typed("TransformManager", {{"AllTransformList", layoutIds}}, Layouts)}), layouts),
                                 cone, toppings, Empty("CounterSpot", -5.2f, -2.6f, CounterSpot), Empty("ExitSpot", -10.5f, -2.6f, ExitSpot)});
    // The elements are moved out, so customers and scoops hold nothing useful after these two
    // loops.
    for (auto& customer : customers) children.push_back(std::move(customer));
    for (auto& scoop : scoops) children.push_back(std::move(scoop));
    // The tap activity sits on the scene object itself with the number 2000, well above the other
    // ranges. The root component repeats that number, so both places must change together.
    Json scene = Object("IcecreamScene", Json::array({Typed("IcecreamSceneCtrl", fields, Scene), Typed("TapActivity", {{"TheChooseList", tapIds}}, 2000)}), children);
    // The limit on choices comes from the same constant that sized the scoop loop, so it cannot
    // ask for more scoops than were built.
    Json root = Object("MiniGame_IceCream",
                       Json::array({Typed("ReloadableTap", {{"sceneCtrl", Scene}, {"gameActivity", 2000}, {"maxChoiceNum", count}, {"useConfigWrongAnswerNum", true}}, Game)}),
                       Json::array({scene}));
    // An indent of one space keeps the text readable. The ordered JSON type writes keys in the
    // order they were inserted, so the same code gives the same text every time.
    return Json({{"root", root}}).dump(1) + "\n";
}


// The prize-claw machine's drawings.
std::string BulbSvg(const char* fill, const char* glow) {
    // Later shapes are painted over earlier ones, so the wide glow disc must come first or it
    // would cover the bulb.
    return Svg(44, 44, Disc(22, 22, 21, glow) + Disc(22, 22, 14, fill));
}
// The order is a contract: off, on, error. Bulb shows the first one at the start and lists all
// three for switching, and Pictures pairs its drawings with these paths by index.
const char* const BulbPaths[] = {"Pictures/MiniGame/BulbOff", "Pictures/MiniGame/BulbOn", "Pictures/MiniGame/BulbError"};
std::string MachineSvg() {
    return Svg(700, 760, "<rect x=\"0\" y=\"0\" width=\"700\" height=\"760\" rx=\"50\" fill=\"#e5536f\"/>"
                         "<rect x=\"20\" y=\"20\" width=\"660\" height=\"720\" rx=\"36\" fill=\"#f27a90\"/>"
                         "<rect x=\"90\" y=\"24\" width=\"520\" height=\"110\" rx=\"24\" fill=\"#2e3a59\"/>"
                         "<rect x=\"80\" y=\"160\" width=\"540\" height=\"330\" rx=\"20\" fill=\"#d9f3ff\"/>"
                         "<rect x=\"80\" y=\"420\" width=\"540\" height=\"70\" fill=\"#bde3f2\"/>"
                         "<rect x=\"70\" y=\"520\" width=\"560\" height=\"200\" rx=\"26\" fill=\"#ffd166\"/>"
                         "<rect x=\"95\" y=\"540\" width=\"90\" height=\"110\" rx=\"14\" fill=\"#3b2f2f\"/>");
}
std::string ButtonSvg() { return Svg(110, 110, Disc(55, 58, 52, "#c7354f") + Disc(55, 52, 46, "#fff6e0")); }
std::string RingSvg() { return Svg(130, 130, "<circle cx=\"65\" cy=\"65\" r=\"58\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"10\"/>"); }
std::string CableSvg() { return Svg(12, 600, "<rect x=\"0\" y=\"0\" width=\"12\" height=\"600\" fill=\"#7a7a7a\"/>"); }
std::string ClawHeadSvg() { return Svg(90, 50, "<rect x=\"0\" y=\"0\" width=\"90\" height=\"50\" rx=\"14\" fill=\"#8d99ae\"/>"); }
std::string HookSvg() { return Svg(30, 90, "<path d=\"M10 0 L22 0 L26 70 L6 88 L2 80 L14 66 Z\" fill=\"#5c677d\"/>"); }
std::string PigSvg() {
    return Svg(140, 140, Disc(70, 74, 62, "#f7a1b5") + Disc(36, 24, 18, "#f58ea6") + Disc(104, 24, 18, "#f58ea6") +
                             Disc(48, 62, 8, "#3b2f2f") + Disc(92, 62, 8, "#3b2f2f") +
                             "<ellipse cx=\"70\" cy=\"94\" rx=\"26\" ry=\"18\" fill=\"#f27a96\"/>" + Disc(60, 94, 5, "#a8445c") + Disc(80, 94, 5, "#a8445c"));
}
std::string FrogSvg() {
    return Svg(140, 140, Disc(70, 80, 60, "#7ac74f") + Disc(40, 30, 24, "#7ac74f") + Disc(100, 30, 24, "#7ac74f") + Disc(40, 30, 13, "#ffffff") +
                             Disc(100, 30, 13, "#ffffff") + Disc(40, 32, 6, "#2b2b2b") + Disc(100, 32, 6, "#2b2b2b") +
                             "<path d=\"M40 96 Q70 120 100 96\" stroke=\"#2f6b1f\" stroke-width=\"6\" fill=\"none\"/>");
}

// Builds a bulb that shows the off picture and can switch between the three. Unlike the other
// drawings here, which are written into the template as SVG text, these are named by resource
// path. The id belongs to the switching component, so lists of bulb ids address that directly.
Json Bulb(const std::string& name, float x, float y, int id) {
    Json paths = Json::array();
    for (const char* path : BulbPaths) paths.push_back({{"resource", path}});
    Json bulb = Object(name, Json::array({Typed("SvgPicture", {{"picture", {{"resource", BulbPaths[0]}}}, {"sortingOrder", -12}}),
                                          Typed("SVGSwitchTriger", {{"svgAssetList", paths}}, id)}));
    bulb["transform"] = At(x, y);
    return bulb;
}

// Follows the same pattern as the ice-cream template, but puts the tap activity on an object of
// its own beside the scene.
std::string PrizeClawTemplate() {
    enum Ids { Game = 1, Scene, Tap, Display, Toys, ClawId, ClawLeft, ClawRight, Rest, Hole, Out, EndList, Splasher, WalkTarget };
    // The ranges used are 40 to 51 for side bulbs, 60 to 62 for centre bulbs, 70 to 84 for
    // fetchers, 100 to 105 for toys and 200 to 234 for buttons. A few extra places are the number
    // they belong to plus 1000, which keeps them clear of these.
    enum { BulbBase = 40, CentreBase = 60, RoleBase = 70, ToyBase = 100, ButtonBase = 200 };
    const int count = ContentMiniGamesII::ButtonCount;

    Json bulbs = Json::array(), bulbIds = Json::array(), centre = Json::array(), centreIds = Json::array();
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 6; ++i) {
            // Bulbs count upwards on the left side first, then on the right. Side 1 with i = 2
            // gives number 48, named Bulb_9, at x 3.25 and y 0.82.
            const int id = BulbBase + side * 6 + i;
            bulbs.push_back(Bulb(fmt::format("Bulb_{}", side * 6 + i + 1), side == 0 ? -3.25f : 3.25f, -0.3f + 0.56f * static_cast<float>(i), id));
            bulbIds.push_back(id);
        }
    for (int i = 0; i < 3; ++i) {
        centre.push_back(Bulb(fmt::format("CentreBulb_{}", i + 1), -0.4f + 1.2f * static_cast<float>(i), -1.2f, CentreBase + i));
        centreIds.push_back(CentreBase + i);
    }

    // Six toys on the pile at the bottom of the glass, pigs and frogs in turn.
    Json toys = Json::array();
    // The first four toys lie in the lower row and the last two sit above, between their
    // neighbours: -0.75 falls midway between -1.3 and -0.2. Both arrays need as many entries as
    // the loop has steps.
    const float toyX[] = {-1.3f, -0.2f, 0.9f, 2.0f, -0.75f, 1.45f};
    const float toyY[] = {-0.25f, -0.3f, -0.25f, -0.3f, 0.35f, 0.35f};
    for (int i = 0; i < 6; ++i) {
        const bool frog = i % 2 == 1;
        Json toy = Object(fmt::format("Toy{}_{}", i + 1, frog ? "Frog" : "Pig"), Json::array(),
                          Json::array({Picture("Figure", 0, 0, frog ? FrogSvg() : PigSvg(), 0)}), ToyBase + i);
        toy["transform"] = {{"position", {toyX[i], toyY[i], 0}}, {"scale", {0.72, 0.72, 1}}};
        toys.push_back(std::move(toy));
    }

    // The starting angles of -20 and 20 equal the loose angles given to the Claw component, so the
    // claw begins open. Change them together. Closing turns each hook through 32 degrees, to 12 on
    // the left and -12 on the right.
    Json left = Object("LeftClaw", Json::array(), Json::array({Picture("Hook", -0.05, -0.4, HookSvg(), -4)}), ClawLeft);
    left["transform"] = {{"position", {-0.25, 0.55, 0}}, {"rotation", {0, 0, -20}}};
    // The right hook is the left drawing mirrored by a scale of -1 across, so one picture serves
    // both sides.
    Json right = Object("RightClaw", Json::array(), Json::array({[] { Json p = Picture("Hook", 0.05, -0.4, HookSvg(), -4); p["transform"]["scale"] = {-1, 1, 1}; return p; }()}), ClawRight);
    right["transform"] = {{"position", {0.25, 0.55, 0}}, {"rotation", {0, 0, 20}}};
    Json claw = Object("Claw",
                       Json::array({Typed("Claw", {{"LeftClaw", ClawLeft}, {"RightClaw", ClawRight}, {"LeftLooseRotate", {0, 0, -20}}, {"RightLooseRotate", {0, 0, 20}},
                                                   {"LeftTightRotate", {0, 0, 12}}, {"RightTightRotate", {0, 0, -12}}},
                                           ClawId)}),
                       Json::array({Picture("Cable", 0, 3.8, CableSvg(), -5), Picture("Head", 0, 0.75, ClawHeadSvg(), -4), left, right}));
    // The same point as ClawRest below, which the controller gets as the claw's origin position.
    // If one moves without the other, the claw starts away from its rest place.
    claw["transform"] = At(1.0f, 1.4f);

    // The fetching mascots walk in from the left to the toy and out again.
    Json roles = Json::array();
    Json fetchers = Json::array();
    int r = 0;
    for (const char* animal : {"Nubo", "Kesh", "Tobrik"}) {
        // The blocks of five are laid out as for the ice-cream customers: holder component, hand,
        // walk in, walk out, holder object. The third fetcher has 80 to 84.
        const int base = RoleBase + r * 5;
        Json hand = Empty("Hand", 0.9f, 0.3f, base + 1);
        // The hand has a scale of its own, 0.4, beside its position, since the toys on the pile
        // are drawn at 0.72 and the mascot's hand is a smaller place.
        hand["transform"]["scale"] = {0.4, 0.4, 1};
        Json holder = Object(std::string(animal) + "Holder", Json::array({Typed("LessonAnimalHolder", {{"Type", animal}}, base)}), Json::array({hand}), base + 4);
        const auto walk = [&](const char* name, int target, int id) {
            return Typed("MoveBehaviour", {{"description", name}, {"controlledTransform", base + 4}, {"targetPosition", target}, {"duration", 1.0},
                                           {"applyRotation", false}, {"applyScale", false}}, id);
        };
        // Here each fetcher brings its own exit, a place called Away at its own origin. The holder
        // starts at that origin too, so walking out returns it to its start wherever the fetcher
        // is put. Away's number is the walk's plus 1000, such as 1073 for the first.
        Json fetcher = Object(fmt::format("Fetcher_{}", animal), Json::array({walk("WalkIn", WalkTarget, base + 2), walk("WalkOut", base + 3 + 1000, base + 3)}),
                              Json::array({holder, Empty("Away", 0, 0, base + 3 + 1000)}));
        fetcher["transform"] = At(-10.5f, -2.8f);
        fetchers.push_back(std::move(fetcher));
        roles.push_back({{"Holder", base}, {"WalkIn", base + 2}, {"WalkOut", base + 3}, {"Hand", base + 1}});
        ++r;
    }

    Json buttons = Json::array(), choiceIds = Json::array(), tapIds = Json::array();
    enum Part { ChoiceSelf, TapSelf, Label, Ring, Fx };
    for (int i = 0; i < count; ++i) {
        // Ten numbers for each button, five of them used: the third button's label is 222.
        const auto id = [i](int part) { return ButtonBase + i * 10 + part; };
        choiceIds.push_back(id(ChoiceSelf));
        tapIds.push_back(id(TapSelf));
        Json ring = Picture("Ring", 0, 0, RingSvg(), -6);
        ring["id"] = id(Ring);
        // The sparkle starts inactive at order -8, behind the face at -7 and the ring at -6, so
        // when shown it appears around the button and leaves the character clear.
        Json fx = Inactive(Picture("FX_Succ", 0, 0, SparkleSvg(), -8));
        fx["id"] = id(Fx);
        Json button = Object(fmt::format("Button_{}", i + 1),
                             Json::array({Typed("BoxCollider2D", {{"_size", {1.2, 1.2}}}), Typed("TBRaycastReceiver"), Typed("TapChecker"), Typed("TapObject", {}, id(TapSelf)),
                                          Typed("PrizeClawChoice", {{"svgCharacterTextMesh", id(Label)}, {"whiteCircleSVG", id(Ring)}, {"FX_Succ", id(Fx)}}, id(ChoiceSelf))}),
                             Json::array({fx, Picture("Face", 0, 0, ButtonSvg(), -7), ring, Object("Character", Json::array({Text(id(Label), 60)}))}));
        // The buttons stand 1.3 apart, at x -1.15, 0.15, 1.45 and 2.75. Their hit boxes are 1.2
        // wide, which leaves a gap of 0.1, so a tap cannot land on two of them. Keep the step
        // larger than the box.
        button["transform"] = At(-1.15f + 1.3f * static_cast<float>(i), -2.45f);
        buttons.push_back(std::move(button));
    }
    Json endList = Object("ToyEndPositions", Json::array({Typed("TransformList", {{"TheList", {EndList + 1000, EndList + 1001, EndList + 1002}}}, EndList)}),
                          Json::array({Empty("End1", -0.6f, 0, EndList + 1000), Empty("End2", -1.2f, 0, EndList + 1001), Empty("End3", -1.8f, 0, EndList + 1002)}));
    // The parent stands where ToyOut does, and its three places run left from there in steps of
    // 0.6, to x -4.9, -5.5 and -6.1.
    endList["transform"] = At(-4.3f, -3.4f);
    Json candies = Json::array();
    for (const char* name : {"Pictures/Items/Star", "Pictures/Items/Gift", "Pictures/Items/Balloon"}) candies.push_back({{"resource", name}});
    Json splash = Object("Candies", Json::array({Typed("CandySplasher", {{"CandyAssetList", candies}, {"ObjectNum", 10}, {"SplashInterval", 0.1},
                                                                         {"ScaleMinMax", {1.5, 3.0}}, {"MoveTimeMinMax", {0.8, 1.4}}}, Splasher)}));
    splash["transform"] = At(0, 5.5f, -1);
    // The last colour number is the opacity. At 0 the pinyin is present but invisible until
    // something raises it.
    Json display = Object("Display", Json::array({Typed("TextMesh", {{"_color", {1, 1, 1, 0}}, {"_characterSize", 0.1}, {"_fontSize", 70}}, Display)}));
    display["transform"] = At(0, 2.9f);

    // The side and centre bulbs go in as two separate lists, so each group can be lit
    // independently. Tap is named here as well as in the root component, and both must mean the
    // same activity.
    Json fields = {{"ChoiceList", choiceIds},   {"gameActivty", Tap},         {"pinyinText", Display},   {"toyTran", Toys},
                   {"catcherClaw", ClawId},     {"catcherOriginPos", Rest},   {"bubbleList", bulbIds}, {"centerBubbleList", centreIds},
                   {"toyHole", Hole},           {"toyOutPos", Out},           {"toyEndPosList", EndList}, {"splasher", Splasher}, {"roleList", roles}};
    Json children = Json::array({Picture("Wall", 0, 0.9, WallSvg(), -40), Picture("Floor", 0, -3.3, FloorSvg(), -40), Picture("Machine", 0, -0.3, MachineSvg(), -14),
                                 display, Object("Toys", Json::array(), toys, Toys), claw, Empty("ClawRest", 1.0f, 1.4f, Rest), Empty("ToyHole", -2.25f, -0.9f, Hole),
                                 Empty("ToyOut", -4.3f, -3.4f, Out), endList, splash, Empty("FetchSpot", -6.8f, -2.8f, WalkTarget)});
    for (auto& bulb : bulbs) children.push_back(std::move(bulb));
    for (auto& bulb : centre) children.push_back(std::move(bulb));
    for (auto& button : buttons) children.push_back(std::move(button));
    for (auto& fetcher : fetchers) children.push_back(std::move(fetcher));
    Json tap = Object("TapActivity", Json::array({Typed("TapActivity", {{"TheChooseList", tapIds}, {"pauseGameWhenPlayFail", true}}, Tap)}));
    Json scene = Object("PrizeClawScene", Json::array({Typed("PrizeClawSceneCtrl", fields, Scene)}), children);
    Json root = Object("MiniGame_PrizeClaw",
                       Json::array({Typed("ReloadableTap", {{"sceneCtrl", Scene}, {"gameActivity", Tap}, {"maxChoiceNum", count}, {"useConfigWrongAnswerNum", true}}, Game)}),
                       Json::array({scene, tap}));
    return Json({{"root", root}}).dump(1) + "\n";
}

// The fishing game's drawings: sea and sky, the boat, the fish, the rod and the basket.
std::string SkySvg() { return Svg(1800, 520, "<rect x=\"0\" y=\"0\" width=\"1800\" height=\"520\" fill=\"#bfe8ff\"/>"); }
std::string SeaSvg() {
    std::string waves;
    // Each curve starts where the last one ended, so the waves join into one line from x 0 to
    // 1800. Ends at y 20 with a control point at 0 make every crest rise to 10.
    for (int i = 0; i < 18; ++i) waves += fmt::format(" Q{} 0 {} 20", i * 100 + 50, i * 100 + 100);
    return Svg(1800, 640, "<path d=\"M0 20" + waves + " L1800 640 L0 640 Z\" fill=\"#3fa7d6\"/>");
}
std::string BoatSvg() {
    return Svg(420, 170, "<path d=\"M0 40 L420 40 L350 170 L60 170 Z\" fill=\"#c0704a\"/>"
                         "<rect x=\"0\" y=\"30\" width=\"420\" height=\"24\" rx=\"10\" fill=\"#8d4f33\"/>");
}
// Filled: the pictures draw fills only, a stroked line would not show.
std::string RodSvg() { return Svg(200, 200, "<path d=\"M4 190 L184 3 L196 14 L16 200 Z\" fill=\"#6d4c41\"/>"); }
std::string LineSvg() { return Svg(6, 100, "<rect x=\"0\" y=\"0\" width=\"6\" height=\"100\" fill=\"#37474f\"/>"); }
std::string FishHookSvg() { return Svg(40, 50, "<path d=\"M18 0 L24 0 L24 34 Q24 48 10 44 L12 38 Q18 40 18 32 Z\" fill=\"#455a64\"/>"); }
const char* const FishColours[] = {"#ffb74d", "#f06292", "#9575cd", "#4db6ac"};
// The body's control points at y -10 and 170 lie outside the picture, but the curve only reaches
// 35 and 125, so nothing is cut off. The tail is on the left and the eye on the right, so the fish
// faces right.
std::string FishSvg(int k) {
    const std::string colour = FishColours[k % 4];
    return Svg(260, 160, "<path d=\"M40 80 Q130 -10 220 80 Q130 170 40 80 Z\" fill=\"" + colour + "\"/>"
                         "<path d=\"M44 80 L0 36 L0 124 Z\" fill=\"" + colour + "\"/>" + Disc(185, 66, 11, "#ffffff") + Disc(188, 66, 5, "#263238"));
}
std::string FishBubbleSvg() { return Svg(150, 150, Disc(75, 75, 72, "#ffffff") + Disc(75, 75, 64, "#f1fbff")); }
std::string PinyinBubbleSvg() {
    return Svg(300, 170, "<rect x=\"0\" y=\"0\" width=\"300\" height=\"140\" rx=\"60\" fill=\"#ffffff\"/><path d=\"M130 136 L150 170 L170 136 Z\" fill=\"#ffffff\"/>");
}
std::string BasketSvg() {
    return Svg(260, 170, "<path d=\"M0 20 L260 20 L225 170 L35 170 Z\" fill=\"#d7a86e\"/>"
                         "<rect x=\"0\" y=\"0\" width=\"260\" height=\"34\" rx=\"14\" fill=\"#b7834a\"/>");
}
std::string GullSvg() { return Svg(120, 60, "<path d=\"M0 30 Q30 0 60 30 Q90 0 120 30\" stroke=\"#455a64\" stroke-width=\"8\" fill=\"none\"/>"); }
std::string TapHintSvg() { return Svg(200, 200, "<circle cx=\"100\" cy=\"100\" r=\"90\" fill=\"none\" stroke=\"#ffeb3b\" stroke-width=\"12\"/>"); }

// Builds fish places, fish, boat, basket and gull, then wires them up. The boat carries nearly
// everything that has to travel with it as children: fisherman, rod, line, hook, tap area and
// pinyin bubbles.
std::string FishingTemplate() {
    enum Ids { Game = 1, Scene, Tap, Ship, Left, Centre, Right, Point, Rod, Line, Hook, Bait, Holder, Basket, BasketList, BasketSpot, RodTap,
               LeftBubble, RightBubble, LeftText, RightText, Fisher, Switch, Gull, GullP1, GullP2 };
    // Places use 60 to 63 and the fish objects 80 to 83, both counted from SpotBase. The parts of
    // the fish run from 100 to 134.
    enum { SpotBase = 60, FishBase = 100 };
    const int count = ContentMiniGamesII::FishCount;

    // The fish swim in two rows under the boat; the shuffle deals them among these places.
    Json spots = Json::array(), spotIds = Json::array();
    for (int i = 0; i < count; ++i) {
        spots.push_back(Empty(fmt::format("FishSpot_{}", i + 1), ContentMiniGamesII::FishX[i], ContentMiniGamesII::FishY[i], SpotBase + i));
        spotIds.push_back(SpotBase + i);
    }
    Json fish = Json::array(), choiceIds = Json::array(), tapIds = Json::array();
    enum Part { ChoiceSelf, TapSelf, Model, BubbleId, Label };
    for (int i = 0; i < count; ++i) {
        const auto id = [i](int part) { return FishBase + i * 10 + part; };
        choiceIds.push_back(id(ChoiceSelf));
        tapIds.push_back(id(TapSelf));
        Json model = Picture("FishModel", 0, 0, FishSvg(i), -10);
        model["id"] = id(Model);
        // The bubble has its own number and holds both the disc and the character, so it can be
        // moved, scaled or hidden apart from the fish model.
        Json bubble = Object("Bubble", Json::array(), Json::array({Picture("Round", 0, 0, FishBubbleSvg(), -9), Object("Character", Json::array({Text(id(Label), 70)}))}), id(BubbleId));
        bubble["transform"] = {{"position", {0.55, 0.05, 0}}, {"scale", {0.8, 0.8, 1}}};
        Json one = Object(fmt::format("Fish_{}", i + 1),
                          Json::array({Typed("BoxCollider2D", {{"_size", {2.4, 1.5}}}), Typed("TBRaycastReceiver"), Typed("TapChecker"), Typed("TapObject", {}, id(TapSelf)),
                                       Typed("FishingChoice", {{"svgCharacterTextMesh", id(Label)}, {"FishModel", id(Model)}, {"Bubble", id(BubbleId)}}, id(ChoiceSelf))}),
                          Json::array({model, bubble}), SpotBase + 20 + i);
        one["transform"] = At(ContentMiniGamesII::FishX[i], ContentMiniGamesII::FishY[i]);
        fish.push_back(std::move(one));
    }
    // Repeats the numbering used for the fish objects above. If the offset of 20 changes in one
    // place, it must change in the other.
    Json fishTargets = Json::array();
    for (int i = 0; i < count; ++i) fishTargets.push_back(SpotBase + 20 + i);

    // The boat: hull, fisherman, the rod with its line and hook, and a pinyin bubble on each side.
    Json hook = Object("Hook", Json::array(), Json::array({Picture("Iron", 0, -0.2, FishHookSvg(), -6), Empty("Bait", 0, -0.45f, Bait), Empty("FishHolder", 0, -0.45f, Holder)}), Hook);
    hook["transform"] = At(0, -1.0f);
    // The cord drawing is 100 picture units long, which is one world unit and matches the hook's
    // start 1.0 below the rod tip.
    Json line = Object("Line", Json::array(), Json::array({Picture("Cord", 0, -0.5, LineSvg(), -7)}), Line);
    // The tip object is the fishing point, while the rod component on it has a number of its own.
    // Line and hook are its children, so they stay with the rod when the boat sails.
    Json tip = Object("RodTip", Json::array({Typed("Fishingrod", {{"fishLine", Line}, {"fishHook", Hook}, {"bait", Bait}}, Rod)}), Json::array({line, hook}), Point);
    tip["transform"] = At(ContentMiniGamesII::RodTipX, 1.0f);
    Json hint = Picture("TapHint", 0, 0, TapHintSvg(), 2);
    // The tap area is inactive at first, together with its hint ring, so the rod does not react
    // until this object is switched on.
    Json rodTap = Inactive(Object("RodTap", Json::array({Typed("BoxCollider2D", {{"_size", {2.6, 2.2}}}), Typed("TBRaycastReceiver"), Typed("TapChecker", {}, RodTap)}), Json::array({hint})));
    rodTap["transform"] = At(ContentMiniGamesII::RodTipX, 0.2f);
    // Makes one of the two pinyin bubbles. They differ by side and numbers, and the minus sign on
    // BubbleX places the left one.
    const auto bubble = [&](const char* name, float x, int self, int text) {
        Json b = Object(name, Json::array(), Json::array({Picture("Cloud", 0, 0, PinyinBubbleSvg(), -8), Object("Pinyin", Json::array({Text(text, 70)}))}), self);
        // A scale of 0 across and up keeps the bubble invisible although it is active; it has to
        // be scaled up to be seen.
        b["transform"] = {{"position", {x, 2.1, 0}}, {"scale", {0, 0, 1}}};
        return b;
    };
    Json fisher = Object("FishermanHolder", Json::array({Typed("LessonAnimalHolder", {{"Type", "Nubo"}}, Fisher)}));
    fisher["transform"] = {{"position", {-0.6, 0.3, 0}}, {"scale", {0.6, 0.6, 1}}};
    Json ship = Object("Ship", Json::array(),
                       Json::array({Picture("Hull", 0, -0.4, BoatSvg(), -12), fisher, Picture("Rod", 0.7, 0.2, RodSvg(), -11), tip, rodTap,
                                    bubble("LeftPinyinBubble", -ContentMiniGamesII::BubbleX, LeftBubble, LeftText),
                                    bubble("RightPinyinBubble", ContentMiniGamesII::BubbleX, RightBubble, RightText)}),
                       Ship);
    // The start equals ShipLeft, 12 units left of the centre stop. ShipRight lies the same
    // distance to the other side, and all three share the boat's height.
    ship["transform"] = At(-12.0f, ContentMiniGamesII::ShipY);
    // The basket on the shore keeps the caught fish.
    Json basketSpot = Empty("BasketSpot", 0, 0.3f, BasketSpot);
    basketSpot["transform"]["scale"] = {0.5, 0.5, 1};
    Json basket = Object("Basket", Json::array({Typed("TransformList", {{"TheList", {BasketSpot}}}, BasketList)}), Json::array({Picture("Wicker", 0, 0, BasketSvg(), -3), basketSpot}), Basket);
    basket["transform"] = At(6.6f, 2.6f);
    Json gull = Inactive(Object("Seagull", Json::array(), Json::array({Picture("Wings", 0, 0, GullSvg(), -30)}), Gull));
    // The two ends carry a scale besides their position: full size at the start and half size at
    // the higher far end, so a gull that takes on both seems to fly away.
    Json p1 = Empty("SeagullFrom", -7.0f, 2.5f, GullP1);
    p1["transform"]["scale"] = {1, 1, 1};
    Json p2 = Empty("SeagullTo", 9.0f, 5.5f, GullP2);
    p2["transform"]["scale"] = {0.5, 0.5, 1};

    // The bubbles' objects and their texts are passed separately, left before right in both cases.
    // The fish holder and the rod are parts of the boat but are named here directly, so the
    // controller need not search the tree for them.
    Json fields = {{"ChoiceList", choiceIds},   {"gameActivity", Tap},        {"leftPinyinBubble", LeftBubble}, {"rightPinyinBubble", RightBubble},
                   {"pinYinTexts", {LeftText, RightText}}, {"fishman", Fisher}, {"ship", Ship},           {"shipLeftPos", Left},
                   {"shipCenterPos", Centre},   {"shipRightPos", Right},      {"fishingPoint", Point},  {"fishingrod", Rod},
                   {"fishHolder", Holder},      {"basketFishPosList", BasketList}, {"fishingrodTap", RodTap}, {"switchPosition", Switch},
                   {"SeagullPrefab", Gull},     {"SeagullP1", GullP1},        {"SeagullP2", GullP2}};
    Json children = Json::array({Picture("Sky", 0, 2.4, SkySvg(), -50), Picture("Sea", 0, -2.2, SeaSvg(), -45), Empty("ShipLeft", -12.0f, ContentMiniGamesII::ShipY, Left),
                                 Empty("ShipCentre", 0, ContentMiniGamesII::ShipY, Centre), Empty("ShipRight", 12.0f, ContentMiniGamesII::ShipY, Right), ship, basket, gull, p1, p2,
                                 Object("FishSpots", Json::array({Typed("SwitchPostionBehaviour", {{"targetList", fishTargets}}, Switch)}), spots)});
    for (auto& one : fish) children.push_back(std::move(one));
    Json tap = Object("TapActivity", Json::array({Typed("TapActivity", {{"TheChooseList", tapIds}, {"pauseGameWhenPlayFail", true}}, Tap)}));
    Json scene = Object("FishingScene", Json::array({Typed("FishingSceneCtrl", fields, Scene)}), children);
    // This root uses a different component from the other two games and sets no limit on choices.
    Json root = Object("MiniGame_ClearSea", Json::array({Typed("ReloadableTapAll", {{"sceneCtrl", Scene}, {"gameActivity", Tap}}, Game)}), Json::array({scene, tap}));
    return Json({{"root", root}}).dump(1) + "\n";
}
}  // namespace

// The address comes from the game type, so the type named here and the template function beside it
// must belong together.
ContentMiniGames::File ContentMiniGamesII::IceCream() {
    return {TB::QL::MiniGameManager::TemplateAddress(TB::QL::MiniGameType::IceCream), IceCreamTemplate()};
}

}  // namespace QuilloraContent

namespace QuilloraContent {

// These addresses come from the package helper, not from the manager that IceCream asks. Each
// entry pairs a type with its own template; swapping the texts would put one game's tree under the
// other's address.
std::vector<ContentMiniGames::File> ContentMiniGamesII::Bundled() {
    return {{TB::QL::Common::RemotePackageHelper::GetMiniGamePackage(TB::QL::MiniGameType::PrizeClaw), PrizeClawTemplate()},
            {TB::QL::Common::RemotePackageHelper::GetMiniGamePackage(TB::QL::MiniGameType::ClearSea), FishingTemplate()}};
}

// Writes the bulb drawings to files whose paths are built from the names the claw template refers
// to. The template uses the bare name; the folder and the extension are added only here.
std::vector<ContentMiniGames::File> ContentMiniGamesII::Pictures() {
    // Listed as off, on and error, in the same order as BulbPaths. The loop pairs them by index,
    // so a new state needs an entry in both arrays and a higher loop limit.
    const std::string bulbs[] = {BulbSvg("#9e8f7a", "#6d6255"), BulbSvg("#fff59d", "#ffd54f"), BulbSvg("#ff5252", "#c62828")};
    std::vector<ContentMiniGames::File> pictures;
    for (int i = 0; i < 3; ++i) pictures.push_back({std::string("Resources/") + BulbPaths[i] + ".svg", bulbs[i] + "\n"});
    return pictures;
}

}  // namespace QuilloraContent
