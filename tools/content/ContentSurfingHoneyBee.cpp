/*
 * Builds the JSON templates of two mini games, surfing and honey bee, with their pictures drawn as
 * SVG text in code. Small helpers make drawings, labels and touch areas; the two template
 * functions assemble them into a tree of nodes and components and return it as text, which Bundled
 * pairs with each game's package address. Components refer to one another by number, so an id
 * given to a node or component must appear again in the field that points to it. Numbers have to
 * be unique within one template, and each template function hands them out from separate ranges.
 */
#include "ContentSurfingHoneyBee.h"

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
using Self = ContentSurfingHoneyBee;

Json Label(int id, float size, Json colour) {
    return Object("Label", Json::array({Typed("TextMesh", {{"_color", std::move(colour)}, {"_characterSize", 0.1}, {"_fontSize", size}}, id)}));
}
// A touch area of the given size: collider, receiver and tap checker.
Json Touchable(float width, float height, int checkerId = 0) {
    return Json::array({Typed("BoxCollider2D", {{"_size", {width, height}}}), Typed("TBRaycastReceiver"), Typed("TapChecker", {}, checkerId)});
}

// --- The surfing game -----------------------------------------------------------------------

std::string SeaSvg() {
    std::string waves;
    // Four rows of nine humps, each 100 wide and starting every 200. A row sits 110 lower than the
    // one before and 60 further right, so the humps do not line up. Row 1, hump 2 starts at 2 *
    // 200 + 60 = 460, at height 560 + 110 = 670.
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 9; ++i)
            waves += fmt::format("<path d=\"M{} {} Q{} {} {} {} Z\" fill=\"#ffffff\" opacity=\"0.35\"/>", i * 200 + row * 60, 560 + row * 110, i * 200 + row * 60 + 50,
                                 540 + row * 110, i * 200 + row * 60 + 100, 560 + row * 110);
    // Later shapes cover earlier ones. The sky reaches down to 520 and the water starts at 500, so
    // no gap can show at the horizon.
    return Svg(1800, 1100, "<rect x=\"0\" y=\"0\" width=\"1800\" height=\"520\" fill=\"#bfe9ff\"/>" + Disc(1500, 150, 80, "#fff3b0") +
                               "<rect x=\"0\" y=\"500\" width=\"1800\" height=\"600\" fill=\"#3aa6dd\"/>" + waves);
}
std::string IslandSvg(const char* colour) {
    return Svg(500, 160, fmt::format("<path d=\"M0 160 Q250 -40 500 160 Z\" fill=\"{}\"/>", colour) + "<rect x=\"240\" y=\"10\" width=\"16\" height=\"80\" fill=\"#8d6e63\"/>" +
                             "<path d=\"M248 10 Q200 0 180 40 Q230 20 248 20 Q270 0 320 35 Q290 0 248 10 Z\" fill=\"#43a047\"/>");
}
std::string SignSvg() {
    return Svg(300, 130, "<rect x=\"0\" y=\"0\" width=\"300\" height=\"130\" rx=\"40\" fill=\"#ff8a65\"/><rect x=\"12\" y=\"12\" width=\"276\" height=\"106\" rx=\"32\" fill=\"#ffffff\"/>");
}
std::string SpeakerSvg() {
    return Svg(90, 90, Disc(45, 45, 44, "#ffb300") + "<path d=\"M22 35 L36 35 L52 20 L52 70 L36 55 L22 55 Z\" fill=\"#ffffff\"/>" +
                           "<rect x=\"58\" y=\"38\" width=\"8\" height=\"14\" rx=\"3\" fill=\"#ffffff\"/><rect x=\"70\" y=\"30\" width=\"8\" height=\"30\" rx=\"3\" fill=\"#ffffff\"/>");
}
// Each name tested here must be spelled as in the kinds list of SurfingTemplate. There is no test
// for "BigOctopus": it, like any other name, falls through to the last drawing.
std::string CreatureSvg(const std::string& kind) {
    if (kind == "Whale")
        return Svg(360, 220, "<ellipse cx=\"170\" cy=\"130\" rx=\"160\" ry=\"85\" fill=\"#5c7cfa\"/><path d=\"M300 120 L360 60 L350 140 L360 200 Z\" fill=\"#5c7cfa\"/>" +
                                 Disc(90, 110, 12, "#1b1b2f") + "<ellipse cx=\"170\" cy=\"170\" rx=\"120\" ry=\"35\" fill=\"#dbe4ff\"/>" +
                                 "<path d=\"M150 45 Q140 0 120 10 Q150 20 160 45 Q170 20 200 10 Q180 0 170 45 Z\" fill=\"#a5d8ff\"/>");
    if (kind == "Squid")
        return Svg(220, 300, "<path d=\"M110 0 L200 120 L20 120 Z\" fill=\"#f783ac\"/><ellipse cx=\"110\" cy=\"150\" rx=\"80\" ry=\"60\" fill=\"#f783ac\"/>" +
                                 Disc(80, 150, 12, "#1b1b2f") + Disc(140, 150, 12, "#1b1b2f") +
                                 "<rect x=\"40\" y=\"190\" width=\"18\" height=\"100\" rx=\"9\" fill=\"#f06595\"/><rect x=\"80\" y=\"190\" width=\"18\" height=\"110\" rx=\"9\" fill=\"#f06595\"/>"
                                 "<rect x=\"122\" y=\"190\" width=\"18\" height=\"110\" rx=\"9\" fill=\"#f06595\"/><rect x=\"162\" y=\"190\" width=\"18\" height=\"100\" rx=\"9\" fill=\"#f06595\"/>");
    if (kind == "DriftBottle")
        return Svg(280, 140, "<rect x=\"20\" y=\"30\" width=\"190\" height=\"90\" rx=\"40\" fill=\"#96f2d7\" opacity=\"0.9\"/><rect x=\"200\" y=\"55\" width=\"50\" height=\"40\" fill=\"#96f2d7\"/>"
                                 "<rect x=\"245\" y=\"50\" width=\"30\" height=\"50\" rx=\"6\" fill=\"#a1887f\"/><rect x=\"60\" y=\"55\" width=\"110\" height=\"40\" rx=\"6\" fill=\"#fff3bf\"/>");
    // The octopus.
    return Svg(300, 260, "<ellipse cx=\"150\" cy=\"100\" rx=\"110\" ry=\"95\" fill=\"#b197fc\"/>" + Disc(115, 100, 14, "#1b1b2f") + Disc(185, 100, 14, "#1b1b2f") +
                             "<path d=\"M40 160 Q20 250 70 230 Q60 190 90 170 Z\" fill=\"#9775fa\"/><path d=\"M100 180 Q90 260 135 250 Q120 210 140 185 Z\" fill=\"#9775fa\"/>"
                             "<path d=\"M160 185 Q180 210 165 250 Q210 260 200 180 Z\" fill=\"#9775fa\"/><path d=\"M210 170 Q240 190 230 230 Q280 250 260 160 Z\" fill=\"#9775fa\"/>");
}
// The white disc of radius 70 over the red one of 96 leaves a ring 26 wide. The four bars are 30
// long, so they cross the whole ring.
std::string BuoySvg() {
    return Svg(200, 200, Disc(100, 100, 96, "#ff6b6b") + Disc(100, 100, 70, "#ffffff") +
                             "<rect x=\"88\" y=\"4\" width=\"24\" height=\"30\" fill=\"#ffffff\"/><rect x=\"88\" y=\"166\" width=\"24\" height=\"30\" fill=\"#ffffff\"/>"
                             "<rect x=\"4\" y=\"88\" width=\"30\" height=\"24\" fill=\"#ffffff\"/><rect x=\"166\" y=\"88\" width=\"30\" height=\"24\" fill=\"#ffffff\"/>");
}
// Walks sixteen corners, 22.5 degrees apart, with the radius switching between 120 and 50, which
// gives a star of eight points. Corner 0 lies at (250, 130) and corner 4, a quarter turn on, at
// (130, 250), so the tips keep 10 from the edge of the 260 canvas.
std::string SparkleSvg() {
    std::string d;
    for (int i = 0; i < 16; ++i) {
        const double r = i % 2 == 0 ? 120 : 50, a = i * 3.14159265 / 8.0;
        d += fmt::format("{} {:.1f} {:.1f} ", i == 0 ? "M" : "L", 130 + r * std::cos(a), 130 + r * std::sin(a));
    }
    return Svg(260, 260, "<path d=\"" + d + "Z\" fill=\"#ffe066\" opacity=\"0.8\"/>");
}
std::string BoardSvg() {
    return Svg(240, 80, "<path d=\"M10 40 Q120 -10 230 40 Q120 90 10 40 Z\" fill=\"#ffd43b\"/><rect x=\"110\" y=\"10\" width=\"20\" height=\"60\" fill=\"#f08c00\"/>");
}

// A sea creature with the round's pinyin on a sign, a sound button beside it and Nubo's spot.
Json SurfingContent(const std::string& kind, int id, int& ids) {
    // The counter comes in by reference, so each creature takes three fresh numbers and whatever
    // is built after it carries on from there.
    const int pinyin = ++ids, sound = ++ids, spot = ++ids;
    Json children = Json::array({Picture("Island", -1.5, 0.9, IslandSvg("#ffe8a1"), -44), Picture("Creature", 2.5, 0.9, CreatureSvg(kind), -30),
                                 Node("PinyinSign", 2.5, 3.55f, 0, Json::array({Picture("Board", 0, 0, SignSvg(), -28), Label(pinyin, 72, {0.2, 0.3, 0.5, 1})})),
                                 Node("SoundButton", 4.6f, 3.55f, 0, Json::array({Picture("Speaker", 0, 0, SpeakerSvg(), -27)}), Touchable(1.0f, 1.0f, sound)),
                                 Node("NuboSpot", -4.5f, -1.8f, spot)});
    // The component gets its parts by number: the tap checker of the sound button, the text on the
    // sign and the empty node for Nubo. The first two go in braces of their own because those
    // fields are lists.
    return Hidden(Object(kind, Json::array({Typed("GameContent", {{"PlaySoundBtnList", {sound}}, {"PinyinTextList", {pinyin}}, {"ContentType", kind}, {"NuboTransform", spot}}, id)}),
                         children));
}

// A scene's bound only measures it: switched off, it takes no touch from the buoys in front of it.
Json Bound() {
    Json bound = Typed("BoxCollider2D", {{"_size", {Self::SceneWidth, 10.0}}});
    bound["enabled"] = false;
    return bound;
}

// A stage of `scenes` scenes, each a screen wide and accepting every creature.
Json SurfingStage(const std::string& name, int id, int scenes, int& ids, bool hidden, int accepted) {
    Json children = Json::array(), list = Json::array();
    // Scenes stand side by side: scene 0 at x 0, scene 1 one SceneWidth to the right. The list
    // keeps the same left-to-right order.
    for (int i = 0; i < scenes; ++i) {
        const int scene = ++ids;
        list.push_back(scene);
        Json one = Node(fmt::format("Scene{}", i), i * Self::SceneWidth, 0, 0, Json::array(),
                        Json::array({Bound(), Typed("GameScene", {{"AcceptableType", accepted}}, scene)}));
        children.push_back(std::move(one));
    }
    Json stage = Object(name, Json::array({Typed("GameStage", {{"SceneList", list}}, id)}), children);
    return hidden ? Hidden(stage) : stage;
}

// Three ranges of numbers are in play: the enum's 1 to 12 for parts that exist once, the counter
// from 101 up, and 500 onwards for the buttons. As built here the counter ends at 120, so it stays
// well short of the buttons.
std::string SurfingTemplate() {
    enum Ids { Game = 1, Scene, Tap, Course, Layer, StageA, StageB, StageEnd, Carrier, Nubo, Reward, Templates };
    int ids = 100;
    const char* kinds[] = {"Whale", "Squid", "DriftBottle", "BigOctopus"};
    const int accepted = 2 | 16 | 64 | 8;
    Json templates = Json::array(), contents = Json::array();
    for (const char* kind : kinds) {
        // The first creature takes 101 for itself and 102 to 104 for its parts, so the second
        // starts at 105. The number has to be drawn before the call, which advances the counter
        // further.
        const int id = ++ids;
        contents.push_back(id);
        templates.push_back(SurfingContent(kind, id, ids));
    }
    templates.push_back(SurfingStage("StageA", StageA, 1, ids, false, accepted));
    templates.push_back(SurfingStage("StageB", StageB, 1, ids, false, accepted));
    Json templateNode = Hidden(Node("Templates", 0, 0, Templates, templates));

    Json buttons = Json::array(), choiceIds = Json::array(), tapIds = Json::array();
    for (int i = 0; i < Self::ButtonCount; ++i) {
        // Ten numbers are set aside per button and five used: the second button has 510 to 514.
        // Both id lists are filled in the same order, so entry i in each belongs to button i.
        const int choice = 500 + i * 10, tap = choice + 1, text = choice + 2, visual = choice + 3, fx = choice + 4;
        choiceIds.push_back(choice);
        tapIds.push_back(tap);
        Json components = Touchable(2.0f, 2.0f);
        components.push_back(Typed("TapObject", {}, tap));
        components.push_back(Typed("SurfingChoice", {{"visual", visual}, {"svgCharacterTextMesh", text}, {"FX_Success", fx}}, choice));
        // Neither tween plays by itself, and their id texts tell them apart. The target x is the
        // button's own x, so the move is purely vertical.
        components.push_back(Typed("TweenAnimation", {{"animationType", "LocalMove"}, {"endValue", {Self::ButtonX[i], Self::ButtonY, 0}}, {"duration", 0.5},
                                                      {"easeType", "OutBack"}, {"autoPlay", false}, {"id", "MoveUp"}}));
        components.push_back(Typed("TweenAnimation", {{"animationType", "LocalMove"}, {"endValue", {Self::ButtonX[i], Self::ButtonDownY, 0}}, {"duration", 0.4},
                                                      {"easeType", "InQuad"}, {"autoPlay", false}, {"id", "MoveDown"}}));
        Json button = Object(fmt::format("Button_{}", i + 1), components,
                             Json::array({Hidden(Node("FX_Success", 0, 0, fx, Json::array({Picture("Sparkle", 0, 0, SparkleSvg(), -9)}))),
                                          Node("Visual", 0, 0, visual, Json::array({Picture("Buoy", 0, 0, BuoySvg(), -8), Label(text, 70, {0.3, 0.15, 0.15, 1})}))}));
        // The button starts where MoveDown ends, so it is at its low place until MoveUp has run.
        button["transform"] = At(Self::ButtonX[i], Self::ButtonDownY);
        buttons.push_back(std::move(button));
    }

    Json nubo = Object("NuboHolder", Json::array({Typed("LessonAnimalHolder", {{"Type", "Nubo"}}, Nubo)}));
    nubo["transform"] = {{"position", {0, 0.4, 0}}, {"scale", {0.55, 0.55, 1}}};
    // Nubo and the board hang under the carrier, so moving the carrier takes both along. Its
    // height, -1.8, equals that of the NuboSpot nodes.
    Json carrier = Node("NuboCarrier", -12.0f, -1.8f, Carrier, Json::array({Picture("Surfboard", 0, -0.35, BoardSvg(), -20), nubo}));
    Json layer = Node("StageLayer", 0, 0, Layer, Json::array({SurfingStage("StageEnd", StageEnd, 2, ids, false, accepted), carrier}));

    Json fields = {{"ChoiceList", choiceIds}, {"miniGame", Game}, {"tapActivity", Tap}, {"course", Course}, {"nubo", Nubo}, {"nuboCarrier", Carrier}, {"rewardActivity", Reward}};
    Json courseFields = {{"StageAPrefab", StageA}, {"StageBPrefab", StageB}, {"StageEnd", StageEnd}, {"StageLayer", Layer}, {"gameContentPrefabList", contents}};
    Json children = Json::array({Picture("Sea", 0, 0, SeaSvg(), -50), layer, Node("RewardArea", 0, 0, Reward), templateNode});
    for (auto& one : buttons) children.push_back(std::move(one));
    Json scene = Object("SurfingScene",
                        Json::array({Typed("NuboSurfingSceneCtrl", fields, Scene), Typed("SurfingCourse", courseFields, Course),
                                     Typed("TapActivity", {{"TheChooseList", tapIds}, {"noRepeatClick", true}}, Tap)}),
                        children);
    Json root = Object("MiniGame_Surfing",
                       Json::array({Typed("NuboSurfingTap", {{"sceneCtrl", Scene}, {"gameActivity", Tap}, {"maxChoiceNum", Self::ButtonCount}, {"useConfigWrongAnswerNum", true}}, Game)}),
                       Json::array({scene}));
    return Json({{"root", root}}).dump(1) + "\n";
}


// --- The honey-bee game --------------------------------------------------------------------

std::string MeadowSvg() {
    std::string tufts;
    for (int i = 0; i < 18; ++i) tufts += fmt::format("<path d=\"M{} 760 Q{} 720 {} 760 Z\" fill=\"#7cc36b\"/>", i * 100, i * 100 + 50, i * 100 + 100);
    return Svg(1800, 1100, "<rect x=\"0\" y=\"0\" width=\"1800\" height=\"700\" fill=\"#d6f1ff\"/>" + Disc(250, 160, 70, "#ffffff") + Disc(320, 170, 55, "#ffffff") +
                               Disc(1350, 230, 70, "#ffffff") + Disc(1420, 240, 55, "#ffffff") + "<rect x=\"0\" y=\"650\" width=\"1800\" height=\"450\" fill=\"#a8dc8c\"/>" + tufts);
}
// Eight petals stand 45 degrees apart on a circle of radius 78, and the cream disc painted after
// them covers their inner parts and leaves room for the character. The colour is k modulo 5, so k
// = 5 would take the first colour again.
std::string FlowerBoardSvg(int k) {
    const char* petals[] = {"#ff8fab", "#ffd166", "#9bf6ff", "#cdb4db", "#ffadad"};
    std::string ring;
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265 / 4.0;
        ring += Disc(110 + 78 * std::cos(a), 110 + 78 * std::sin(a), 38, petals[k % 5]);
    }
    return Svg(220, 220, ring + Disc(110, 110, 80, "#fff8e1"));
}
std::string BeeSvg() {
    return Svg(160, 130, "<ellipse cx=\"60\" cy=\"30\" rx=\"30\" ry=\"22\" fill=\"#e3f2fd\" opacity=\"0.9\"/><ellipse cx=\"100\" cy=\"30\" rx=\"30\" ry=\"22\" fill=\"#e3f2fd\" opacity=\"0.9\"/>"
                         "<ellipse cx=\"80\" cy=\"80\" rx=\"62\" ry=\"44\" fill=\"#ffd43b\"/><rect x=\"58\" y=\"38\" width=\"14\" height=\"84\" fill=\"#343a40\"/>"
                         "<rect x=\"88\" y=\"38\" width=\"14\" height=\"84\" fill=\"#343a40\"/>" + Disc(128, 70, 8, "#212529") + "<path d=\"M18 80 L0 72 L0 88 Z\" fill=\"#343a40\"/>");
}
std::string HoneySvg() {
    return Svg(110, 100, "<path d=\"M15 30 Q0 95 55 98 Q110 95 95 30 Z\" fill=\"#f59f00\"/><rect x=\"10\" y=\"18\" width=\"90\" height=\"18\" rx=\"8\" fill=\"#e67700\"/>"
                         "<path d=\"M30 36 Q40 60 50 36 Z\" fill=\"#ffe066\"/>");
}
// Five petals, 72 degrees apart. They reach 26 + 18 = 44 from the centre at 50 and so stay inside
// the 100 canvas.
std::string BlossomSvg() {
    std::string ring;
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * 3.14159265 / 5.0;
        ring += Disc(50 + 26 * std::cos(a), 50 + 26 * std::sin(a), 18, "#ff6b9a");
    }
    return Svg(100, 100, ring + Disc(50, 50, 14, "#ffe066"));
}

std::string HoneyBeeTemplate() {
    enum Ids { Game = 1, Scene, Attach };
    Json children = Json::array({Picture("Meadow", 0, 0, MeadowSvg(), -50)});
    Json choiceIds = Json::array();
    for (int i = 0; i < Self::BeeCount; ++i) {
        // Each flower and bee pair owns a block of 20 numbers and uses 11, from ChoiceSelf at 0 to
        // Pinyin at 10. For the second pair, i = 1, the text is 100 + 20 + 2 = 122. More than 20
        // parts would run into the next pair's block.
        const auto id = [i](int part) { return 100 + i * 20 + part; };
        enum Part { ChoiceSelf, BoardNode, Text, Area, Point, Honey, Flower, BeeNode, Item, Body, Pinyin };
        choiceIds.push_back(id(ChoiceSelf));
        // The attach area lists only this pair's own bee item. Its number can be named before the
        // bee exists because it is computed, not drawn from a counter. Label builds a whole
        // object, so its text component is taken out and placed in an object called Character.
        // Picture is given no number, so WithId adds one to the honey and the blossom, which start
        // hidden.
        Json board = Node("Board", Self::BoardX[i], Self::BoardY, id(BoardNode),
                          Json::array({Picture("Flower", 0, 0, FlowerBoardSvg(i), -30), Object("Character", Json::array({Label(id(Text), 80, {0.35, 0.2, 0.1, 1})["components"][0]})),
                                       Node("AttachPoint", 0, 1.0f, id(Point)), Hidden(WithId(Picture("Honey", 0.85, -0.75, HoneySvg(), -26), id(Honey))),
                                       Hidden(WithId(Picture("Blossom", -0.85, 0.85, BlossomSvg(), -26), id(Flower)))}),
                          Json::array({Typed("BoxCollider2D", {{"_size", {2.2, 2.2}}}), Typed("LessonAttachArea", {{"allowedItems", {id(Item)}}, {"attachPoint", id(Point)}}, id(Area))}));
        Json beeComponents = Touchable(2.0f, 2.0f);
        beeComponents.push_back(Typed("TBDrag2D", {{"dragOnPlane", true}}));
        beeComponents.push_back(Typed("BeeDragItem", {}, id(Item)));
        // The body and the pinyin tag are separate nodes, so the body can be addressed alone,
        // while the drag components sit on the bee above both.
        Json bee = Object("Bee", beeComponents,
                          Json::array({Node("BeeBody", 0, 0, id(Body), Json::array({Picture("Body", 0, 0, BeeSvg(), -10)})),
                                       Node("Pinyin", 0, 0.95f, 0, Json::array({Picture("Tag", 0, 0, Svg(150, 60, "<rect x=\"0\" y=\"0\" width=\"150\" height=\"60\" rx=\"24\" fill=\"#ffffff\"/>"), -9),
                                                                                Object("Text", Json::array({Label(id(Pinyin), 56, {0.2, 0.25, 0.5, 1})["components"][0]}))}))}),
                          id(BeeNode));
        // Set afterwards, since Object is given no position. Homes are listed per bee, while BeeZ
        // is shared by all.
        bee["transform"] = At(Self::BeeHomeX[i], Self::BeeHomeY[i], Self::BeeZ);
        Json fields = {{"board", id(BoardNode)}, {"svgCharacterTextMesh", id(Text)}, {"AttachArea", id(Area)}, {"bee", id(BeeNode)}, {"beeBody", id(Body)},
                       {"pinyinText", id(Pinyin)}, {"honey", id(Honey)}, {"flower", id(Flower)}};
        children.push_back(Object(fmt::format("FlowerBee_{}", i + 1), Json::array({Typed("HoneyBeeChoice", fields, id(ChoiceSelf))}), Json::array({board, bee})));
    }
    Json scene = Object("HoneyBeeScene", Json::array({Typed("HoneyBeeSceneCtrl", {{"ChoiceList", choiceIds}, {"attachGame", Attach}}, Scene)}), children);
    // The attach activity is a sibling of the scene under the root, and both the scene controller
    // and the game on the root hold its number.
    Json attach = Object("AttachActivity", Json::array({Typed("HoneyBeeAttachActivity", {}, Attach)}));
    Json root = Object("MiniGame_HoneyBee", Json::array({Typed("HoneyBee", {{"sceneCtrl", Scene}, {"gameActivity", Attach}}, Game)}), Json::array({scene, attach}));
    return Json({{"root", root}}).dump(1) + "\n";
}

}  // namespace

// Both templates are built anew on each call. The addresses come from the app's own helper, so
// they are not repeated here.
std::vector<ContentMiniGames::File> ContentSurfingHoneyBee::Bundled() {
    using TB::QL::Common::RemotePackageHelper;
    return {{RemotePackageHelper::GetMiniGamePackage(TB::QL::MiniGameType::Surfing), SurfingTemplate()},
            {RemotePackageHelper::GetMiniGamePackage(TB::QL::MiniGameType::HoneyBee), HoneyBeeTemplate()}};
}

}  // namespace QuilloraContent
