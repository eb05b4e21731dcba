/*
 * Builds two mini-game templates as JSON text: nested objects that carry components and point at
 * each other by integer id. Small builders return SVG markup or JSON nodes, and the two template
 * functions assemble them, giving an id to a part and writing the same number into the field that
 * refers to it. Repeated parts, the lights aside, take ten ids each above a common base. The
 * numbering restarts at 1 in each template, so an id has to be unique only within its own. Bundled
 * pairs each finished text with the package of its game type.
 */
#include "ContentMiniGamesIII.h"

#include <fmt/format.h>

#include "ContentJson.h"
#include "app/core/MiniGameType.h"
#include "app/shell/DownloadContents/RemotePackageHelper.h"

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;
using MiniGameArt::Disc;
using MiniGameArt::Picture;
using MiniGameArt::Svg;

// Components come before children. Both are plain Json, so arguments in the wrong order still
// compile. The id belongs to the object itself, while a component gets its own through Typed.
// References in both templates start at 1, so a node given 0 is one that no field points at.
Json Node(const std::string& name, float x, float y, int id, Json components = Json::array(), Json children = Json::array()) {
    Json object = Object(name, std::move(components), std::move(children), id);
    object["transform"] = At(x, y);
    return object;
}
// The object is still written out in full, with its children and ids, so fields can refer to it
// while it is inactive. It is taken by value, so a named object passed in stays active in the
// caller.
Json Hidden(Json object) {
    object["active"] = false;
    return object;
}
// A text of the given colour and size, its content set by the game unless given.
Json Label(int id, float size, Json colour, const std::string& text = {}) {
    // This is only the component, so callers wrap it in an Object to place it. For an empty string
    // the _text key is left out altogether rather than written as an empty value.
    Json fields = {{"_color", std::move(colour)}, {"_characterSize", 0.1}, {"_fontSize", size}};
    if (!text.empty()) fields["_text"] = text;
    return Typed("TextMesh", fields, id);
}
// Picture is called without an id, so one is stamped on afterwards when a field has to refer to
// the picture, as with the waves, the flags and the cup.
Json WithId(Json picture, int id) {
    picture["id"] = id;
    return picture;
}

// --- The dancing game -----------------------------------------------------------------------

std::string StageSvg() {
    // Sixteen tiles of width 100 fill the 1600 canvas exactly, so a new canvas width needs a new
    // loop count. SVG paints later shapes over earlier ones: the background must come first, and
    // the strip from y 505 to 525 comes last so that it covers the top edge of the tiles at 520.
    std::string tiles;
    for (int i = 0; i < 16; ++i)
        tiles += fmt::format("<rect x=\"{}\" y=\"520\" width=\"100\" height=\"240\" fill=\"{}\"/>", i * 100, i % 2 == 0 ? "#6a4c9c" : "#5a3f88");
    return Svg(1600, 760, "<rect x=\"0\" y=\"0\" width=\"1600\" height=\"760\" fill=\"#2c1f4a\"/>" + tiles +
                              "<rect x=\"0\" y=\"505\" width=\"1600\" height=\"20\" fill=\"#ffcf5a\"/>");
}
std::string BeamSvg() { return Svg(200, 420, "<path d=\"M80 0 L120 0 L200 420 L0 420 Z\" fill=\"#fff7b0\" opacity=\"0.28\"/>"); }
std::string LampSvg() { return Svg(70, 50, "<rect x=\"0\" y=\"0\" width=\"70\" height=\"50\" rx=\"12\" fill=\"#c0c6d6\"/>" + Disc(35, 40, 16, "#fff7b0")); }
std::string SpeakerSvg() {
    return Svg(180, 300, "<rect x=\"0\" y=\"0\" width=\"180\" height=\"300\" rx=\"22\" fill=\"#1b1b24\"/>" + Disc(90, 80, 44, "#454554") + Disc(90, 80, 20, "#8a8aa0") +
                             Disc(90, 205, 64, "#454554") + Disc(90, 205, 30, "#8a8aa0"));
}
// Three arcs whose half-height r is 30, 58 and 86, centred on y 100. The left set mirrors the
// right about x 100: for i = 2 the right arc runs from (30, 14) to (30, 186) with its control
// point at x 136, the left one from (170, 14) to (170, 186) with its control point at x 64. A
// change to one format line has to be mirrored in the other.
std::string WaveSvg(bool right) {
    std::string arcs;
    for (int i = 0; i < 3; ++i) {
        const int r = 30 + i * 28;
        arcs += right ? fmt::format("<path d=\"M{} {} Q{} 100 {} {}\" stroke=\"#7fe3ff\" stroke-width=\"9\" fill=\"none\"/>", 10 + i * 10, 100 - r, 10 + r + i * 20, 10 + i * 10, 100 + r)
                      : fmt::format("<path d=\"M{} {} Q{} 100 {} {}\" stroke=\"#7fe3ff\" stroke-width=\"9\" fill=\"none\"/>", 190 - i * 10, 100 - r, 190 - r - i * 20, 190 - i * 10, 100 + r);
    }
    return Svg(200, 200, arcs);
}
// Two hearts, one inside the other: the second path paints over the first and leaves the darker
// pink as a rim.
std::string HeartSvg() {
    return Svg(320, 280, "<path d=\"M160 276 C60 200 0 150 0 84 C0 36 38 0 86 0 C120 0 146 18 160 44 C174 18 200 0 234 0 C282 0 320 36 320 84 C320 150 260 200 160 276 Z\" fill=\"#ff5c8a\"/>"
                         "<path d=\"M160 250 C74 184 22 142 22 86 C22 48 52 22 88 22 C118 22 142 40 160 70 C178 40 202 22 232 22 C268 22 298 48 298 86 C298 142 246 184 160 250 Z\" fill=\"#ffe3ec\"/>");
}
std::string BadgeSvg(const char* fill) { return Svg(220, 220, Disc(110, 110, 106, fill) + Disc(110, 110, 90, "#fffaf0")); }
// The mark is a bare SVG fragment in the coordinates of this 240 by 240 canvas, and it is added
// last so that it lies over the cloth. The fill is wrapped in std::string because a string literal
// and a char pointer cannot be added.
std::string FlagSvg(const char* fill, const std::string& mark) {
    return Svg(240, 240, "<rect x=\"20\" y=\"10\" width=\"14\" height=\"220\" fill=\"#8d6e63\"/><path d=\"M34 14 L226 14 L190 84 L226 154 L34 154 Z\" fill=\"" +
                             std::string(fill) + "\"/>" + mark);
}
std::string TickMark() { return "<path d=\"M70 84 L104 116 L160 52\" stroke=\"#ffffff\" stroke-width=\"18\" fill=\"none\"/>"; }
std::string CrossMark() { return "<path d=\"M82 50 L150 118 M150 50 L82 118\" stroke=\"#ffffff\" stroke-width=\"18\" fill=\"none\"/>"; }
std::string CupSvg() {
    return Svg(240, 240, "<path d=\"M50 20 L190 20 L180 110 Q120 170 60 110 Z\" fill=\"#ffc83d\"/><rect x=\"106\" y=\"140\" width=\"28\" height=\"50\" fill=\"#e0a526\"/>"
                         "<rect x=\"70\" y=\"186\" width=\"100\" height=\"30\" rx=\"10\" fill=\"#b07a12\"/>"
                         "<path d=\"M50 36 Q10 40 20 76 Q30 104 60 104\" stroke=\"#ffc83d\" stroke-width=\"14\" fill=\"none\"/>"
                         "<path d=\"M190 36 Q230 40 220 76 Q210 104 180 104\" stroke=\"#ffc83d\" stroke-width=\"14\" fill=\"none\"/>");
}
// The inner panel leaves 12 at each side and 10 at the top but 18 at the bottom (140 - 10 - 112),
// which makes the rim look thicker below.
std::string PadSvg(const char* rim) {
    return Svg(180, 140, std::string("<rect x=\"0\" y=\"0\" width=\"180\" height=\"140\" rx=\"30\" fill=\"") + rim +
                             "\"/><rect x=\"12\" y=\"10\" width=\"156\" height=\"112\" rx=\"24\" fill=\"#fffaf0\"/>");
}

std::string DancingTemplate() {
    // The fields further down use these numbers as references, so their order is free but each
    // must stay distinct. The named ids run from 1 to 17, the lights take 40 to 44 and the buttons
    // start at 100, so new names fit in as long as they stay below 40.
    enum Ids { Game = 1, Scene, Tap, Nubo, Heart, Pinyin, Num3, Num2, Num1, Go, Correct, Wrong, Win, LeftWave, RightWave, LeftSpeaker, RightSpeaker };
    enum { LightBase = 40, ButtonBase = 100 };
    const int count = ContentMiniGamesIII::DanceButtonCount;
    const char* const rims[] = {"#ff7aa2", "#ffb347", "#7ed957", "#4fc3f7", "#b388ff", "#ffd54f"};

    Json lights = Json::array(), lightIds = Json::array();
    // Five lights 2.5 apart around the middle: x is -5, -2.5, 0, 2.5 and 5. The id given to each
    // node is also pushed into lightIds, so spotLights lists them from left to right.
    for (int i = 0; i < 5; ++i) {
        const float x = -5.0f + 2.5f * static_cast<float>(i);
        lights.push_back(Node(fmt::format("SpotLight_{}", i + 1), x, 1.2f, LightBase + i, Json::array(),
                              Json::array({Picture("Beam", 0, -0.9, BeamSvg(), -38), Picture("Lamp", 0, 1.25, LampSvg(), -37)})));
        lightIds.push_back(LightBase + i);
    }
    Json buttons = Json::array(), choiceIds = Json::array(), tapIds = Json::array();
    enum Part { ChoiceSelf, TapSelf, Text };
    for (int i = 0; i < count; ++i) {
        // Ten ids per button: for i = 2 the ButtonChoice is 120, the TapObject 121 and the text
        // 122. An eleventh part would run into the next button's block.
        const auto id = [i](int part) { return ButtonBase + i * 10 + part; };
        choiceIds.push_back(id(ChoiceSelf));
        tapIds.push_back(id(TapSelf));
        // Taking off half of count - 1 centres the row for odd and even counts alike. With 6
        // buttons that is 2.5, so x runs from -5.125 to 5.125. The float divisor matters: integer
        // division would give 2 and shift the row to the right.
        const float x = ContentMiniGamesIII::DanceButtonSpacing * (static_cast<float>(i) - (count - 1) / 2.0f);
        // The node's own id is 0 because the references go to its components. The 1.8 by 1.4
        // collider has the proportions of the 180 by 140 pad, so resize them together. Both id
        // lists are filled in the same pass, which keeps entry n of ChoiceList and of
        // TheChooseList on the same button.
        buttons.push_back(Node(fmt::format("Button_{}", i + 1), x, ContentMiniGamesIII::DanceButtonY, 0,
                               Json::array({Typed("BoxCollider2D", {{"_size", {1.8, 1.4}}}), Typed("TBRaycastReceiver"), Typed("TapChecker"), Typed("TapObject", {}, id(TapSelf)),
                                            Typed("ButtonChoice", {{"svgCharacterTextMesh", id(Text)}}, id(ChoiceSelf))}),
                               Json::array({Picture("Pad", 0, 0, PadSvg(rims[i % 6]), -8), Object("Character", Json::array({Label(id(Text), 80, {0.2, 0.12, 0.3, 1})}))})));
    }
    // The three numbers and GO share one spot, (0, 0.9), and all start inactive, so they would
    // overlap if shown together. The id goes on the whole node, and the text component gets 0
    // because its content is already fixed here.
    const auto sign = [](const std::string& name, int id, const std::string& text, const char* fill) {
        return Hidden(Node(name, 0, 0.9f, id, Json::array(),
                           Json::array({Picture("Badge", 0, 0, BadgeSvg(fill), -6), Object("Text", Json::array({Label(0, 120, {0.3, 0.15, 0.4, 1}, text)}))})));
    };
    // The id Heart goes on the TweenerHolder component, since that is what heartTweenHolder refers
    // to, and the object itself has 0.
    Json heart = Node("Heart", 0, 2.05f, 0, Json::array({Typed("TweenerHolder", {}, Heart)}),
                      Json::array({Picture("Shape", 0, 0, HeartSvg(), -20), Object("Pinyin", Json::array({Label(Pinyin, 80, {0.75, 0.1, 0.3, 1})}))}));
    Json nubo = Object("NuboHolder", Json::array({Typed("LessonAnimalHolder", {{"Type", "Nubo"}}, Nubo)}));
    // Written out by hand because this transform needs a scale besides the position, which At(x,
    // y) has no argument for.
    nubo["transform"] = {{"position", {0, -1.2, 0}}, {"scale", {0.75, 0.75, 1}}};

    // The numbers here are ids of objects or components built in this function. ChoiceList takes
    // the ButtonChoice ids, while the TapActivity below takes the TapObject ids of the same
    // buttons.
    Json fields = {{"ChoiceList", choiceIds},      {"gameActivity", Tap},          {"nuboHolder", Nubo},       {"spotLights", lightIds},
                   {"TextNum3", Num3},             {"TextNum2", Num2},             {"TextNum1", Num1},         {"TextGo", Go},
                   {"FlagCorrect", Correct},       {"FlagWrong", Wrong},           {"IconWin", Win},           {"leftWaveShape", LeftWave},
                   {"rightWaveShape", RightWave},  {"leftLoudSpeaker", LeftSpeaker}, {"rightLoudSpeaker", RightSpeaker}, {"heartTweenHolder", Heart},
                   {"PinyinText", Pinyin}};
    Json children = Json::array({Picture("Stage", 0, -0.6, StageSvg(), -40)});
    // Moving the elements out leaves nulls in the array, so lights must not be read after this
    // loop. The references are unaffected, as lightIds holds them separately.
    for (auto& light : lights) children.push_back(std::move(light));
    // Elements of a braced list are const, so each part is a copy, which is then moved into
    // children, and heart and nubo keep their contents. Both flags and the cup sit at (3.4, 0.4)
    // and start inactive.
    for (Json part : {Node("LeftLoudSpeaker", -6.5f, -1.3f, LeftSpeaker, Json::array(), Json::array({Picture("Box", 0, 0, SpeakerSvg(), -30)})),
                      Node("RightLoudSpeaker", 6.5f, -1.3f, RightSpeaker, Json::array(), Json::array({Picture("Box", 0, 0, SpeakerSvg(), -30)})),
                      Hidden(WithId(Picture("LeftWave", -4.9, -0.6, WaveSvg(false), -29), LeftWave)),
                      Hidden(WithId(Picture("RightWave", 4.9, -0.6, WaveSvg(true), -29), RightWave)), heart, nubo, sign("TextNum3", Num3, "3", "#ff7aa2"),
                      sign("TextNum2", Num2, "2", "#ffb347"), sign("TextNum1", Num1, "1", "#7ed957"), sign("TextGo", Go, "GO", "#4fc3f7"),
                      Hidden(WithId(Picture("FlagCorrect", 3.4, 0.4, FlagSvg("#43a047", TickMark()), 20), Correct)),
                      Hidden(WithId(Picture("FlagWrong", 3.4, 0.4, FlagSvg("#e53935", CrossMark()), 20), Wrong)), Hidden(WithId(Picture("IconWin", 3.4, 0.4, CupSvg(), 20), Win))})
        children.push_back(std::move(part));
    for (auto& button : buttons) children.push_back(std::move(button));
    // A wrong button pauses the panel until Nubo has shaken.
    Json tap = Object("TapActivity", Json::array({Typed("TapActivity", {{"TheChooseList", tapIds}, {"pauseGameWhenPlayFail", true}}, Tap)}));
    Json scene = Object("DancingScene", Json::array({Typed("DancingSceneCtrl", fields, Scene)}), children);
    // The scene and the tap activity are siblings under the root. ReloadableDancing refers to
    // both, and the scene controller reaches the tap activity through the same id.
    Json root = Object("MiniGame_DancingMachine", Json::array({Typed("ReloadableDancing", {{"sceneCtrl", Scene}, {"gameActivity", Tap}}, Game)}), Json::array({scene, tap}));
    // ordered_json keeps keys in the order they were added, so the layout of the text follows the
    // code above. The argument to dump is the indent width.
    return Json({{"root", root}}).dump(1) + "\n";
}

// --- The balloon game -----------------------------------------------------------------------

std::string SkySvg() {
    // It leaves the screen's top band (the back button's corner) to the camera's own colour.
    return Svg(1600, 860, "<rect x=\"0\" y=\"0\" width=\"1600\" height=\"860\" fill=\"#bfe8ff\"/>" + Disc(200, 760, 130, "#ffffff") + Disc(380, 800, 100, "#ffffff") +
                              Disc(1250, 800, 120, "#ffffff"));
}
std::string BoardSvg() {
    return Svg(460, 300, "<rect x=\"0\" y=\"0\" width=\"460\" height=\"300\" rx=\"40\" fill=\"#ff8a65\"/><rect x=\"16\" y=\"16\" width=\"428\" height=\"268\" rx=\"30\" fill=\"#fffaf0\"/>");
}
std::string PoleSvg() { return Svg(30, 400, "<rect x=\"0\" y=\"0\" width=\"30\" height=\"400\" rx=\"10\" fill=\"#8d6e63\"/>"); }
std::string FenceSvg() { return Svg(20, 1000, "<rect x=\"2\" y=\"0\" width=\"16\" height=\"1000\" fill=\"#c9a27e\" opacity=\"0.6\"/>"); }
const char* const BalloonColours[] = {"#ff6f91", "#ffc75f", "#7ed957", "#5ec8ff"};
// The ellipse is centred at y 100 on a canvas 280 high, 40 above the canvas middle because of the
// string below it. This matches the -0.4 offset the caller gives the picture, so a longer string
// needs a new offset to keep the balloon on its collider.
std::string BalloonSvg(int k) {
    const std::string colour = BalloonColours[k % 4];
    return Svg(200, 280, "<ellipse cx=\"100\" cy=\"100\" rx=\"96\" ry=\"100\" fill=\"" + colour + "\"/>" + Disc(100, 100, 66, "#fffaf0") +
                             "<path d=\"M90 198 L110 198 L100 214 Z\" fill=\"" + colour + "\"/><path d=\"M100 214 Q86 244 100 278\" stroke=\"#7a7a7a\" stroke-width=\"4\" fill=\"none\"/>");
}
std::string MarkSvg() { return Svg(100, 100, Disc(50, 50, 46, "#57c45a") + "<path d=\"M26 52 L44 70 L76 32\" fill=\"none\" stroke=\"#fff\" stroke-width=\"12\"/>"); }

std::string BalloonTemplate() {
    enum Ids { Game = 1, Scene, Tap, Border, Fence, Pinyin, ScaleUp, ScaleDown, Start, Sign };
    enum { BalloonBase = 100 };
    const int count = ContentMiniGamesIII::BalloonCount;
    Json balloons = Json::array(), choiceIds = Json::array(), tapIds = Json::array();
    enum Part { ChoiceSelf, TapSelf, Body, Collider, Look, Glyph, GlyphObject, Mark };
    for (int i = 0; i < count; ++i) {
        // Ten ids per balloon, eight of them used: for i = 1 they run from 110 to 117.
        const auto id = [i](int part) { return BalloonBase + i * 10 + part; };
        choiceIds.push_back(id(ChoiceSelf));
        tapIds.push_back(id(TapSelf));
        // Each balloon leaves at its own slant, so that they spread over the play area.
        const float vx = i % 2 == 0 ? 1.6f + 0.5f * static_cast<float>(i) : -1.4f - 0.4f * static_cast<float>(i);
        Json glyph = Node("Character", 0, 0.02f, GlyphObject,
                          Json::array({Typed("SVGCharacterCreator", {{"_characterColor", {0.25, 0.18, 0.12, 1}}, {"_sortingOrder", 11}, {"_customScale", 1.05f / 1024.0f}}, id(Glyph))}));
        // Replaces the bare Part value 6 passed to Node above, which would be the same for all the
        // balloons and equal to Pinyin in Ids. The first balloon gets 106, the second 116. It has
        // to happen before glyph is copied into the balloon below. characterSVG refers to this
        // object, _svgCharacter to the component inside it.
        glyph["id"] = id(GlyphObject);
        // The balloons share one resting place and differ in sideways speed: vx comes out as 1.6,
        // -1.8, 2.6 and -2.6, with 3.2 upwards for each. The negative _gravityScale makes them
        // drift up instead of falling, and the drag slows them.
        balloons.push_back(Hidden(Node(
            fmt::format("Balloon_{}", i + 1), -3.0f, -3.2f, 0,
            Json::array({Typed("Rigidbody2D", {{"_gravityScale", -0.06}, {"_drag", 0.8}, {"_angularDrag", 2.0}}, id(Body)),
                         Typed("CircleCollider2D", {{"_radius", 0.95}, {"_bounciness", 0.95}}, id(Collider)), Typed("TBRaycastReceiver"), Typed("TapChecker"),
                         Typed("TapObject", {}, id(TapSelf)),
                         Typed("BalloonChoice", {{"BalloonStartPos", Start}, {"balloonStartVelocity", {vx, 3.2}}, {"rig", id(Body)}, {"col", id(Collider)},
                                                 {"characterSVG", id(GlyphObject)}, {"_svgCharacter", id(Glyph)}, {"balloonSVG", id(Look)}, {"resultGO", id(Mark)}},
                               id(ChoiceSelf))}),
            Json::array({WithId(Picture("Look", 0, -0.4, BalloonSvg(i), 10), id(Look)), glyph, Hidden(WithId(Picture("Result", 0.6, 0.6, MarkSvg(), 12), id(Mark)))}))));
    }
    // Two ids are needed: border refers to the object and borderCol to its EdgeCollider2D. The
    // pairs in _points begin with numbers, so nlohmann stores them as arrays, whereas a list of
    // pairs that each begin with a string would become an object.
    Json fence = Hidden(Node("Border", 0, 0, Border, Json::array({Typed("EdgeCollider2D", {{"_points", {{0, 0}, {0, 1}}}, {"_bounciness", 0.95}}, Fence)}),
                             Json::array({Picture("Posts", 2.1, 0, FenceSvg(), -20)})));
    // Both tweens sit on the sign and wait to be started, as autoPlay is false. Two Yoyo loops
    // take the scale out to 1.15 or 0.85 and back again, so the sign ends at the size it began
    // with. An odd loop count would leave it resized.
    Json sign = Node("PinyinSign", 5.1f, 1.4f, Sign,
                     Json::array({Typed("TweenAnimation", {{"animationType", "Scale"}, {"endValue", {1.15, 1.15, 1}}, {"duration", 0.3}, {"loops", 2}, {"loopType", "Yoyo"},
                                                           {"autoPlay", false}, {"id", "ScaleUp"}}, ScaleUp),
                                  Typed("TweenAnimation", {{"animationType", "Scale"}, {"endValue", {0.85, 0.85, 1}}, {"duration", 0.3}, {"loops", 2}, {"loopType", "Yoyo"},
                                                           {"autoPlay", false}, {"id", "ScaleDown"}}, ScaleDown)}),
                     Json::array({Picture("Pole", 0, -2.6, PoleSvg(), -12), Picture("Board", 0, 0, BoardSvg(), -10),
                                  Object("Pinyin", Json::array({Label(Pinyin, 110, {0.75, 0.25, 0.1, 1})}))}));
    Json fields = {{"ChoiceList", choiceIds}, {"borderCol", Fence}, {"border", Border}, {"PinYinText", Pinyin}, {"BalloonScaleUp", ScaleUp}, {"BalloonScaleDown", ScaleDown}};
    // BalloonStart is an empty node that serves only as a position. Each BalloonChoice refers to
    // it through BalloonStartPos, so moving it moves the start of all the balloons.
    Json children = Json::array({Picture("Sky", 0, -0.7, SkySvg(), -40), fence, sign, Node("BalloonStart", -3.0f, -3.0f, Start)});
    for (auto& balloon : balloons) children.push_back(std::move(balloon));
    Json tap = Object("TapActivity", Json::array({Typed("TapActivity", {{"TheChooseList", tapIds}, {"noRepeatClick", true}}, Tap)}));
    Json scene = Object("BalloonScene", Json::array({Typed("BalloonSceneCtrl", fields, Scene)}), children);
    // maxChoiceNum comes from the constant that also drives the balloon loop, so it stays equal to
    // the length of ChoiceList when the count changes.
    Json root = Object("MiniGame_MakingBun",
                       Json::array({Typed("ReloadableTap", {{"sceneCtrl", Scene}, {"gameActivity", Tap}, {"maxChoiceNum", count}, {"useConfigWrongAnswerNum", false}}, Game)}),
                       Json::array({scene, tap}));
    return Json({{"root", root}}).dump(1) + "\n";
}

}  // namespace

std::vector<ContentMiniGames::File> ContentMiniGamesIII::Bundled() {
    using TB::QL::MiniGameType;
    using TB::QL::Common::RemotePackageHelper;
    // Both texts are built afresh on each call. Nothing checks that a type and the template beside
    // it belong together, so a swapped pair would compile and file each game under the other's
    // package.
    return {{RemotePackageHelper::GetMiniGamePackage(MiniGameType::DancingMachine), DancingTemplate()},
            {RemotePackageHelper::GetMiniGamePackage(MiniGameType::MakingBun), BalloonTemplate()}};
}

}  // namespace QuilloraContent
