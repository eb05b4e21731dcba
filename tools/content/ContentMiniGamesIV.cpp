/*
 * Builds three more templates as JSON text whose parts refer to each other by integer id: a card
 * game and two games with a sound button and four choices. The card game holds one inactive card,
 * a set of empty slots for each card count, and a trophy that bounces through a callback. The
 * sound games share the helpers Choices and Speaker and gather their references on a single game
 * component under the root. Ids restart at 1 in each template. Templates pairs each finished text
 * with its address.
 */
#include "ContentMiniGamesIV.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>

#include "ContentJson.h"

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;
using MiniGameArt::Disc;
using MiniGameArt::Picture;
using MiniGameArt::Svg;
using Self = ContentMiniGamesIV;

// Children come before components, the reverse of the order in which Object takes them. Both are
// plain Json, so arguments in the wrong order still compile and end up in the wrong list.
Json Node(const std::string& name, float x, float y, int id = 0, Json children = Json::array(), Json components = Json::array()) {
    Json object = Object(name, std::move(components), std::move(children), id);
    object["transform"] = At(x, y);
    return object;
}
Json Hidden(Json object) {
    object["active"] = false;
    return object;
}
Json WithId(Json object, int id) {
    object["id"] = id;
    return object;
}
// Returns a whole object, but the id goes on the TextMesh inside it, so fields such as
// svgCharacterTextMesh and PinyinText reach the component. No _text is written, so the template
// leaves the content open.
Json Label(int id, float size, double r, double g, double b) {
    return Object("Label", Json::array({Typed("TextMesh", {{"_color", {r, g, b, 1}}, {"_characterSize", 0.1}, {"_fontSize", size}}, id)}));
}
// Ten points, 36 degrees apart, alternate between the full reach and 0.45 of it. The first angle
// is minus a quarter turn, which is straight up because y grows downwards in SVG. With centre
// (100, 85) and reach 80 the path starts at (100.0, 5.0), and the next point, at radius 36, is
// (121.2, 55.9).
std::string Star(double cx, double cy, double reach, const std::string& fill) {
    std::string d;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? reach : reach * 0.45;
        const double a = -1.5707963 + i * 3.14159265 / 5.0;
        d += fmt::format("{} {:.1f} {:.1f} ", i == 0 ? "M" : "L", cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return "<path d=\"" + d + "Z\" fill=\"" + fill + "\"/>";
}

// --- The memory challenge --------------------------------------------------------------------

std::string TableSvg(const char* cloth, const char* dots) {
    std::string pattern;
    // Odd rows shift by 75, half the spacing of 150, which staggers the dots. The last dot of an
    // odd row is at x 1795, so the edge of the 1800 canvas cuts through it and the pattern seems
    // to run on.
    for (int row = 0; row < 7; ++row)
        for (int i = 0; i < 12; ++i) pattern += Disc(70 + i * 150 + (row % 2) * 75, 70 + row * 150, 18, dots);
    return Svg(1800, 1000, fmt::format("<rect x=\"0\" y=\"0\" width=\"1800\" height=\"1000\" fill=\"{}\"/>", cloth) + pattern);
}
std::string CoverSvg() { return Svg(1800, 1000, "<rect x=\"0\" y=\"0\" width=\"1800\" height=\"1000\" fill=\"#ffffff\"/>"); }
std::string CardBackSvg() {
    std::string diamonds;
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < 3; ++i) {
            // Odd rows shift by 27, about half the spacing of 55. The rightmost diamond then has
            // its centre at 45 + 110 + 27 = 182 and its tip at 196, still inside the inner panel,
            // which ends at 208. A wider spacing would soon cross that border.
            const int x = 45 + i * 55 + (row % 2) * 27, y = 45 + row * 45;
            diamonds += fmt::format("<path d=\"M{} {} L{} {} L{} {} L{} {} Z\" fill=\"#8fb8ff\"/>", x, y - 14, x + 14, y, x, y + 14, x - 14, y);
        }
    return Svg(220, 280, "<rect x=\"0\" y=\"0\" width=\"220\" height=\"280\" rx=\"24\" fill=\"#3f6fd8\"/><rect x=\"12\" y=\"12\" width=\"196\" height=\"256\" rx=\"16\" fill=\"#5a86e6\"/>" +
                             diamonds);
}
std::string CardFaceSvg() {
    // The outline and inner panel have the same measurements as the card back, so the card keeps
    // its shape when it turns over.
    return Svg(220, 280, "<rect x=\"0\" y=\"0\" width=\"220\" height=\"280\" rx=\"24\" fill=\"#f0a64a\"/><rect x=\"12\" y=\"12\" width=\"196\" height=\"256\" rx=\"16\" fill=\"#fff8e8\"/>");
}
std::string CheckSvg() {
    return Svg(90, 90, Disc(45, 45, 44, "#3cb371") + "<path d=\"M20 47 L30 37 L40 49 L64 22 L74 32 L40 70 Z\" fill=\"#ffffff\"/>");
}
std::string SparkleSvg() { return Svg(300, 360, Star(150, 180, 120, "#ffe066")); }
std::string TrophySvg() { return Svg(140, 140, Star(70, 72, 66, "#ffc233") + Star(70, 72, 34, "#fff1b8")); }

std::string MemoryChallengeTemplate() {
    enum Ids { Game = 1, Scene, Judge, Visual, Template, Parent, Manager, Cover, BgA, BgB, Trophy, Cheer, Bounce };
    // The card's parts take 100 to 107, clear of the scene ids above, the layout lists from 180
    // and the slots from 200. Lists and slots stay apart only while there are at most 20 layouts.
    enum Part { Self_ = 100, Receiver, Rotate, Down, Up, Text, Check, Fx };
    // The card is described once, and MemoChgRenderer collects its parts by id. The
    // TBRaycastReceiver needs an id of its own because Btn points at it. The 2.2 by 2.8 collider
    // has the proportions of the 220 by 280 card pictures, so resize them together.
    Json card = Object("Card",
                       Json::array({Typed("BoxCollider2D", {{"_size", {2.2, 2.8}}}), Typed("TBRaycastReceiver", {}, Receiver), Typed("TapChecker"),
                                    Typed("MemoChgRenderer", {{"Btn", Receiver}, {"rotateNode", Rotate}, {"upSide", Up}, {"downSide", Down}, {"FX_Success", Fx},
                                                              {"svgCharacterTextMesh", Text}, {"checkMark", Check}},
                                          Self_)}),
                       Json::array({Hidden(WithId(Picture("Sparkle", 0, 0, SparkleSvg(), -12), Fx)),
                                    Node("RotateNode", 0, 0, Rotate,
                                         Json::array({WithId(Picture("DownSide", 0, 0, CardBackSvg(), -10), Down),
                                                      // Turned half round so that it reads the right way once the card has turned.
                                                      [&] {
                                                          // Built in a lambda called on the spot, because Node
                                                          // sets only a position and the rotation has to be
                                                          // added before the object goes into its parent.
                                                          Json up = Node("UpSide", 0, 0, Up,
                                                                         Json::array({Picture("Face", 0, 0, CardFaceSvg(), -10), Label(Text, 110, 0.25, 0.15, 0.1),
                                                                                      Node("CheckMark", 0.65f, -0.9f, Check, Json::array({Picture("Tick", 0, 0, CheckSvg(), -8)}))}));
                                                          // The angles of parent and child add up: with
                                                          // RotateNode at 0 this side is at 180 and reads
                                                          // mirrored, and once RotateNode has turned by 180
                                                          // the sum is 360 and the character reads normally.
                                                          up["transform"]["rotation"] = {0, 180, 0};
                                                          return up;
                                                      }()}))}));
    // The card serves as the pattern that cardTemplate points at, so it stays inactive and is
    // parked at y -12, far below the middle of the table.
    card["transform"] = At(0, -12.0f);
    card["active"] = false;

    // One layout per card count, two rows centred on the table.
    Json layouts = Json::array(), layoutIds = Json::array();
    // Runs on through all the layouts without a reset, so slots of different layouts never share
    // an id.
    int slotId = 200;
    for (size_t k = 0; k < std::size(Self::LayoutCards); ++k) {
        // The card count has to be even, as the division drops a remainder: 7 cards would give 3
        // columns and so only 6 slots.
        const int cards = Self::LayoutCards[k], columns = cards / 2;
        const int listId = 180 + static_cast<int>(k);
        Json slots = Json::array(), slotIds = Json::array();
        for (int row = 0; row < 2; ++row)
            for (int c = 0; c < columns; ++c) {
                // Centres each row on x 0. A layout of 8 cards has 4 columns, so the factors are
                // -1.5, -0.5, 0.5 and 1.5 times the spacing. The divisor must stay a float, or an
                // even number of columns would sit off centre.
                const float x = (static_cast<float>(c) - (columns - 1) / 2.0f) * Self::CardSpacingX;
                // A slot is an empty node that gives only a position. Names count row by row, so
                // with 4 columns the second row starts at Slot_5. slotId is raised on the
                // following line, after both uses, so the node and the list get the same number.
                slots.push_back(Node(fmt::format("Slot_{}", row * columns + c + 1), x, Self::CardRowY[row], slotId));
                slotIds.push_back(slotId++);
            }
        layouts.push_back(Object(fmt::format("Layout_{}", cards), Json::array({Typed("TransformList", {{"TheList", slotIds}}, listId)}), slots));
        // The id belongs to the TransformList component, and the order follows LayoutCards, so
        // entry k of AllTransformList is the layout for the k-th card count.
        layoutIds.push_back(listId);
    }
    Json manager = Object("CardLayouts", Json::array({Typed("TransformManager", {{"AllTransformList", layoutIds}}, Manager)}), layouts);
    Json trophy = Node("Trophy", 6.6f, 3.3f, Trophy, Json::array({Picture("Star", 0, 0, TrophySvg(), -20)}));
    // The bounce runs through two references: onAllDoneCallback in the scene fields names this
    // component, and controlledTransform names the trophy object. The Cheer object only carries
    // the component and has no picture.
    Json cheer = Object("Cheer", Json::array({Typed("BounceBehaviour", {{"controlledTransform", Trophy}, {"bounce", 0.4}, {"duration", 1.0}}, Bounce)}));
    Json cover = WithId(Picture("BackgroundCover", 0, 0, CoverSvg(), -40), Cover);

    // The ids are plain numbers, so a field can name an object that is built further down, such as
    // the judge. The pair {BgA, BgB} begins with a number and is therefore stored as an array of
    // two ids.
    Json fields = {{"cardTemplate", Self_}, {"game", Judge},  {"transformManager", Manager}, {"listParent", Parent},
                   {"onAllDoneCallback", Bounce}, {"backgroundList", {BgA, BgB}}, {"BackgroundCover", Cover}};
    // The two tables overlap fully and share the value -50, with the cover at -40 and the trophy
    // at -20. Neither the tables nor the cover is set inactive here, so the choice of background
    // is left to the scene controller, which gets all three ids.
    Json children = Json::array({WithId(Picture("TableBlue", 0, 0, TableSvg("#cfe3ff", "#b8d4fb"), -50), BgA), WithId(Picture("TableGreen", 0, 0, TableSvg("#d6f2d0", "#bfe6b6"), -50), BgB),
                                 cover, manager, Node("Cards", 0, 0, Parent), card, trophy, cheer});
    Json scene = Object("MemoryChallengeScene", Json::array({Typed("MemoryChallengeSceneCtrl", fields, Scene)}), children);
    Json judge = Object("MemoryChallengeGame", Json::array({Typed("MemoryChallengeGame", {{"visual", Visual}}, Judge)}), Json::array({Node("Visual", 0, 0, Visual)}));
    // The scene and the judge are siblings under the root, and MemoryChallenge refers to both. The
    // scene reaches the judge through its game field, which holds the same id.
    Json root = Object("MiniGame_MemoryChallenge", Json::array({Typed("MemoryChallenge", {{"sceneCtrl", Scene}, {"gameActivity", Judge}}, Game)}), Json::array({scene, judge}));
    return Json({{"root", root}}).dump(1) + "\n";
}

// --- The choose-by-sound game ----------------------------------------------------------------

std::string KitchenSvg() {
    std::string tiles;
    // The last tile starts at 10 + 11 * 150 = 1660 and is 140 wide, so the row ends exactly at
    // 1800. The tiles stop at y 410, well above the counter at 560, which is painted after them.
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 12; ++i) tiles += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"140\" height=\"90\" rx=\"8\" fill=\"#fbe6cf\"/>", 10 + i * 150, 20 + row * 100);
    return Svg(1800, 1000, "<rect x=\"0\" y=\"0\" width=\"1800\" height=\"1000\" fill=\"#fff1e0\"/>" + tiles +
                               "<rect x=\"0\" y=\"560\" width=\"1800\" height=\"440\" fill=\"#d9a66b\"/><rect x=\"0\" y=\"560\" width=\"1800\" height=\"24\" fill=\"#b9824a\"/>");
}
std::string MeadowSvg() {
    std::string flowers;
    // i % 3 puts the flowers at y 760, 820 and 880 in turn, all within the grass that starts at
    // 620. The flowers are added last because the grass would paint over them otherwise.
    for (int i = 0; i < 14; ++i) flowers += Disc(60 + i * 130, 760 + (i % 3) * 60, 14, i % 2 ? "#ffd1dc" : "#fff59d");
    return Svg(1800, 1000, "<rect x=\"0\" y=\"0\" width=\"1800\" height=\"1000\" fill=\"#d7f0ff\"/><rect x=\"0\" y=\"620\" width=\"1800\" height=\"380\" fill=\"#a5d87a\"/>" + flowers);
}
std::string PanSvg() {
    return Svg(320, 120, "<ellipse cx=\"160\" cy=\"60\" rx=\"150\" ry=\"50\" fill=\"#546e7a\"/><ellipse cx=\"160\" cy=\"52\" rx=\"130\" ry=\"36\" fill=\"#78909c\"/>");
}
std::string PlateSvg() { return Svg(300, 90, "<ellipse cx=\"150\" cy=\"45\" rx=\"145\" ry=\"40\" fill=\"#e0e0e0\"/><ellipse cx=\"150\" cy=\"40\" rx=\"110\" ry=\"26\" fill=\"#ffffff\"/>"); }
const char* const DoughColours[] = {"#fff3c4", "#ffb3a7", "#b5e3a1", "#a7d3ff", "#e0b8ff"};
// The dough: plain (look 0), then the shape of each slot's bun.
std::string DoughSvg(int look) {
    // look has to be 0 to 4: the colour is read from the table before the switch runs, so the
    // default case covers only look 0 and is no guard against other values.
    const std::string fill = DoughColours[look];
    switch (look) {
        case 1: return Svg(200, 160, Disc(100, 85, 70, fill) + Disc(55, 45, 30, fill) + Disc(145, 45, 30, fill));
        case 2: return Svg(200, 160, "<path d=\"M100 10 L190 150 L10 150 Z\" fill=\"" + fill + "\"/>");
        case 3: return Svg(200, 160, "<rect x=\"20\" y=\"20\" width=\"160\" height=\"130\" rx=\"30\" fill=\"" + fill + "\"/>");
        case 4: return Svg(200, 160, Star(100, 85, 80, fill));
        default: return Svg(200, 160, "<ellipse cx=\"100\" cy=\"95\" rx=\"90\" ry=\"60\" fill=\"" + fill + "\"/>");
    }
}
std::string BunSvg(int slot) {
    // slot + 1 skips the plain dough colour, so slot 2 uses DoughColours[3], the same as
    // DoughSvg(3). The white disc goes underneath because the shape is only 0.55 opaque, and the
    // colour comes out paler than on the dough.
    return Svg(190, 190, Disc(95, 95, 92, "#ffffff") + "<path d=\"" +
                             std::string(slot == 0 ? "M95 18 C150 18 172 60 172 100 C172 150 130 172 95 172 C60 172 18 150 18 100 C18 60 40 18 95 18 Z" : "M18 95 L95 18 L172 95 L95 172 Z") +
                             "\" fill=\"" + DoughColours[slot + 1] + "\" opacity=\"0.55\"/>");
}
std::string FruitSvg(int slot) {
    // One colour for each of the four choices, so slot must be 0 to 3. The stalk runs from y 10 to
    // 30 and the fruit begins at 14, so they overlap and leave no gap.
    const char* colours[] = {"#ff8a80", "#ffd54f", "#aed581", "#ffab91"};
    return Svg(190, 190, Disc(95, 100, 86, colours[slot]) + "<path d=\"M92 10 L104 10 L102 30 L94 30 Z\" fill=\"#795548\"/>" + Disc(95, 100, 62, "#fffdf5"));
}
std::string SpeakerSvg() {
    return Svg(110, 110, Disc(55, 55, 54, "#4fa3e0") + "<path d=\"M28 42 L44 42 L62 26 L62 84 L44 68 L28 68 Z\" fill=\"#ffffff\"/>" +
                             "<path d=\"M70 38 Q84 55 70 72 L66 68 Q76 55 66 42 Z\" fill=\"#ffffff\"/>");
}
std::string SignBoardSvg() { return Svg(340, 130, "<rect x=\"0\" y=\"0\" width=\"340\" height=\"130\" rx=\"36\" fill=\"#ff9e5e\"/><rect x=\"10\" y=\"10\" width=\"320\" height=\"110\" rx=\"28\" fill=\"#ffffff\"/>"); }

// Four choices (tap checkers, each with its picture and character), the pinyin sign and its
// speaker button; ids from `base`.
struct ChoiceIds {
    // The three lists run in step: entry i of each belongs to the same choice. taps and texts hold
    // ids for the game's fields, while objects holds the nodes, which the caller still has to
    // place in the tree.
    Json taps = Json::array(), texts = Json::array(), objects = Json::array();
};
// xs must point to at least four values, as the pointer carries no length, and picture is called
// with 0 to 3. With base 100 the TapChecker ids are 100, 110, 120 and 130, and each text has the
// next number up, such as 111 for the second choice. The ids go on the components, so the choice
// object itself has none.
ChoiceIds Choices(int base, const float* xs, float y, const std::function<std::string(int)>& picture) {
    ChoiceIds ids;
    for (int i = 0; i < 4; ++i) {
        const int tap = base + i * 10, text = tap + 1;
        Json choice = Object(fmt::format("Choice_{}", i + 1), Json::array({Typed("BoxCollider2D", {{"_size", {1.9, 1.9}}}), Typed("TBRaycastReceiver"), Typed("TapChecker", {}, tap)}),
                             Json::array({Picture("Look", 0, 0, picture(i), -10), Label(text, 90, 0.25, 0.15, 0.1)}));
        choice["transform"] = At(xs[i], y);
        ids.taps.push_back(tap);
        ids.texts.push_back(text);
        ids.objects.push_back(std::move(choice));
    }
    return ids;
}
// The id goes on the TapChecker and not on the button object, because ThePlaySoundBtn expects the
// same kind of reference as the entries of TheChooseList.
Json Speaker(int id, float x, float y) {
    Json button = Object("PlaySoundButton", Json::array({Typed("BoxCollider2D", {{"_size", {1.1, 1.1}}}), Typed("TBRaycastReceiver"), Typed("TapChecker", {}, id)}),
                         Json::array({Picture("Speaker", 0, 0, SpeakerSvg(), -20)}));
    button["transform"] = At(x, y);
    return button;
}

std::string ChooseBySoundATemplate() {
    // The names run from 1 to 12, the five dough looks take 20 to 24 and the choices start at 100.
    // A ninth name after Fx would reach 21, inside the range of the looks.
    enum Ids { Game = 1, Visual, Button, Pinyin, Dough, Plate, Origin, Cooking, OnPlate, Out, Holder, Fx, LookBase = 20, ChoiceBase = 100 };
    const float xs[] = {-4.5f, -1.5f, 1.5f, 4.5f};
    ChoiceIds choices = Choices(ChoiceBase, xs, -3.0f, BunSvg);
    Json looks = Json::array(), lookIds = Json::array();
    // Five pictures lie on the same spot: look 0 is the plain dough and look k has the colour of
    // slot k - 1. None is hidden here, so it is up to GameSkin, which gets their ids in Views, to
    // show the right one. The order of lookIds is therefore part of the meaning.
    for (int k = 0; k < 5; ++k) {
        looks.push_back(WithId(Picture(fmt::format("Look_{}", k), 0, 0, DoughSvg(k), -14), LookBase + k));
        lookIds.push_back(LookBase + k);
    }
    Json dough = Object("Dough", Json::array({Typed("GameSkin", {{"Views", lookIds}, {"refreshOnAwake", false}}, Dough)}), looks);
    // The same place as the DoughOrigin node below, so the dough rests where its path begins. Move
    // the two together.
    dough["transform"] = At(-9.5f, 0.6f);
    Json holder = Object("TobrikHolder", Json::array({Typed("LessonAnimalHolder", {{"Type", "Tobrik"}}, Holder)}));
    holder["transform"] = {{"position", {-6.3, -0.6, 0}}, {"scale", {0.55, 0.55, 1}}};
    Json sign = Node("PinyinSign", 0, 3.35f, 0, Json::array({Picture("Board", 0, 0, SignBoardSvg(), -30), Label(Pinyin, 80, 0.2, 0.3, 0.5)}));
    // The empty nodes mark the dough's stops from left to right: x -9.5, 0, 5.2 and 10.5.
    // CookingSpot lies 0.5 above the pan and PlateSpot 0.3 above the plate, so each has to move
    // with its picture. The dough's value of -14 is above the pan's -16 and the plate's -15.
    Json children = Json::array({Picture("Kitchen", 0, 0, KitchenSvg(), -50), Picture("Pan", 0, 0.1, PanSvg(), -16), sign, Speaker(Button, 2.4f, 3.35f),
                                 Node("DoughOrigin", -9.5f, 0.6f, Origin), Node("CookingSpot", 0, 0.6f, Cooking), Node("PlateSpot", 5.2f, 0.3f, OnPlate),
                                 Node("DoughOut", 10.5f, 0.3f, Out), Hidden(Node("Plate", 5.2f, 0.0f, Plate, Json::array({Picture("Dish", 0, 0, PlateSvg(), -15)}))),
                                 dough, holder, Hidden(WithId(Picture("SuccessFX", 0, 0, SparkleSvg(), -12), Fx))});
    // Only the nodes are moved out. taps and texts stay whole, which matters because the fields
    // below still read them, but objects holds nulls from here on.
    for (auto& one : choices.objects) children.push_back(std::move(one));
    // All references sit on the one game component. Dough and holder lead to components, GameSkin
    // and LessonAnimalHolder, while Plate, the position nodes and _SuccesFX lead to objects.
    Json fields = {{"Visual", Visual}, {"ThePlaySoundBtn", Button}, {"TheChooseList", choices.taps}, {"optionCharacters", choices.texts}, {"PinyinText", Pinyin},
                   {"Dough", Dough}, {"Plate", Plate}, {"doughOriginPos", Origin}, {"doughCookingPos", Cooking}, {"doughPlatePos", OnPlate},
                   {"doughOutPos", Out}, {"holder", Holder}, {"_SuccesFX", Fx}};
    Json root = Object("MiniGame_ChooseBySound_A", Json::array({Typed("ChooseBySound_A", fields, Game)}), Json::array({Node("Visual", 0, 0, Visual, children)}));
    return Json({{"root", root}}).dump(1) + "\n";
}

std::string ChooseBySoundBTemplate() {
    enum Ids { Game = 1, Visual, Button, Pinyin, Container, Mouth, Holder, Fx, ChoiceBase = 100 };
    const float xs[] = {-4.2f, -1.4f, 1.4f, 4.2f};
    // y is 0 because the choices hang under a container that is itself at -3.0, so they end up at
    // the same height as in the other sound game. Passing -3.0 here as well would put them at -6.
    ChoiceIds choices = Choices(ChoiceBase, xs, 0.0f, FruitSvg);
    // The container has an id of its own, which _container uses, so the four choices can be
    // handled as one group while TheChooseList still names them singly.
    Json container = Node("Choices", 0, -3.0f, Container, choices.objects);
    Json holder = Object("NuboHolder", Json::array({Typed("LessonAnimalHolder", {{"Type", "Nubo"}}, Holder)}));
    holder["transform"] = {{"position", {0.0, -0.4, 0}}, {"scale", {0.6, 0.6, 1}}};
    Json sign = Node("PinyinSign", -4.6f, 3.3f, 0, Json::array({Picture("Board", 0, 0, SignBoardSvg(), -30), Label(Pinyin, 80, 0.2, 0.3, 0.5)}));
    // Mouth is an empty node at (0, 1.3), 1.7 above the holder's position, and it is the target of
    // _mousePosition. It is not a child of the holder, so moving or scaling the holder means
    // placing it anew.
    Json children = Json::array({Picture("Meadow", 0, 0, MeadowSvg(), -50), sign, Speaker(Button, -2.2f, 3.3f), Node("Mouth", 0, 1.3f, Mouth), holder, container,
                                 Hidden(WithId(Picture("SuccessFX", 0, 0, SparkleSvg(), -12), Fx))});
    Json fields = {{"Visual", Visual}, {"ThePlaySoundBtn", Button}, {"TheChooseList", choices.taps}, {"optionCharacters", choices.texts}, {"PinyinText", Pinyin},
                   {"_mousePosition", Mouth}, {"_container", Container}, {"_SuccesFX", Fx}, {"holder", Holder}};
    Json root = Object("MiniGame_ChooseBySound_B", Json::array({Typed("ChooseBySound_B", fields, Game)}), Json::array({Node("Visual", 0, 0, Visual, children)}));
    return Json({{"root", root}}).dump(1) + "\n";
}

}  // namespace

std::vector<ContentMiniGames::File> ContentMiniGamesIV::Templates() {
    // Each address stands beside the text built for it, and nothing checks the pairing. The texts
    // are built anew on each call, so a caller that needs them more than once should keep the
    // result.
    return {{MemoryChallengeAddress, MemoryChallengeTemplate()}, {ChooseBySoundAAddress, ChooseBySoundATemplate()}, {ChooseBySoundBAddress, ChooseBySoundBTemplate()}};
}

}  // namespace QuilloraContent
