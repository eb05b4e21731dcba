#include "ContentMiniGamesIV.h"

#include <fmt/format.h>

#include "ContentJson.h"

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;
using MiniGameArt::Disc;
using MiniGameArt::Picture;
using MiniGameArt::Svg;
using Self = ContentMiniGamesIV;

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
Json Label(int id, float size, double r, double g, double b) {
    return Object("Label", Json::array({Typed("TextMesh", {{"_color", {r, g, b, 1}}, {"_characterSize", 0.1}, {"_fontSize", size}}, id)}));
}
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
    for (int row = 0; row < 7; ++row)
        for (int i = 0; i < 12; ++i) pattern += Disc(70 + i * 150 + (row % 2) * 75, 70 + row * 150, 18, dots);
    return Svg(1800, 1000, fmt::format("<rect x=\"0\" y=\"0\" width=\"1800\" height=\"1000\" fill=\"{}\"/>", cloth) + pattern);
}
std::string CoverSvg() { return Svg(1800, 1000, "<rect x=\"0\" y=\"0\" width=\"1800\" height=\"1000\" fill=\"#ffffff\"/>"); }
std::string CardBackSvg() {
    std::string diamonds;
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < 3; ++i) {
            const int x = 45 + i * 55 + (row % 2) * 27, y = 45 + row * 45;
            diamonds += fmt::format("<path d=\"M{} {} L{} {} L{} {} L{} {} Z\" fill=\"#8fb8ff\"/>", x, y - 14, x + 14, y, x, y + 14, x - 14, y);
        }
    return Svg(220, 280, "<rect x=\"0\" y=\"0\" width=\"220\" height=\"280\" rx=\"24\" fill=\"#3f6fd8\"/><rect x=\"12\" y=\"12\" width=\"196\" height=\"256\" rx=\"16\" fill=\"#5a86e6\"/>" +
                             diamonds);
}
std::string CardFaceSvg() {
    return Svg(220, 280, "<rect x=\"0\" y=\"0\" width=\"220\" height=\"280\" rx=\"24\" fill=\"#f0a64a\"/><rect x=\"12\" y=\"12\" width=\"196\" height=\"256\" rx=\"16\" fill=\"#fff8e8\"/>");
}
std::string CheckSvg() {
    return Svg(90, 90, Disc(45, 45, 44, "#3cb371") + "<path d=\"M20 47 L30 37 L40 49 L64 22 L74 32 L40 70 Z\" fill=\"#ffffff\"/>");
}
std::string SparkleSvg() { return Svg(300, 360, Star(150, 180, 120, "#ffe066")); }
std::string TrophySvg() { return Svg(140, 140, Star(70, 72, 66, "#ffc233") + Star(70, 72, 34, "#fff1b8")); }

std::string MemoryChallengeTemplate() {
    enum Ids { Game = 1, Scene, Judge, Visual, Template, Parent, Manager, Cover, BgA, BgB, Trophy, Cheer, Bounce };
    enum Part { Self_ = 100, Receiver, Rotate, Down, Up, Text, Check, Fx };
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
                                                          Json up = Node("UpSide", 0, 0, Up,
                                                                         Json::array({Picture("Face", 0, 0, CardFaceSvg(), -10), Label(Text, 110, 0.25, 0.15, 0.1),
                                                                                      Node("CheckMark", 0.65f, -0.9f, Check, Json::array({Picture("Tick", 0, 0, CheckSvg(), -8)}))}));
                                                          up["transform"]["rotation"] = {0, 180, 0};
                                                          return up;
                                                      }()}))}));
    card["transform"] = At(0, -12.0f);
    card["active"] = false;

    // One layout per card count, two rows centred on the table.
    Json layouts = Json::array(), layoutIds = Json::array();
    int slotId = 200;
    for (size_t k = 0; k < std::size(Self::LayoutCards); ++k) {
        const int cards = Self::LayoutCards[k], columns = cards / 2;
        const int listId = 180 + static_cast<int>(k);
        Json slots = Json::array(), slotIds = Json::array();
        for (int row = 0; row < 2; ++row)
            for (int c = 0; c < columns; ++c) {
                const float x = (static_cast<float>(c) - (columns - 1) / 2.0f) * Self::CardSpacingX;
                slots.push_back(Node(fmt::format("Slot_{}", row * columns + c + 1), x, Self::CardRowY[row], slotId));
                slotIds.push_back(slotId++);
            }
        layouts.push_back(Object(fmt::format("Layout_{}", cards), Json::array({Typed("TransformList", {{"TheList", slotIds}}, listId)}), slots));
        layoutIds.push_back(listId);
    }
    Json manager = Object("CardLayouts", Json::array({Typed("TransformManager", {{"AllTransformList", layoutIds}}, Manager)}), layouts);
    Json trophy = Node("Trophy", 6.6f, 3.3f, Trophy, Json::array({Picture("Star", 0, 0, TrophySvg(), -20)}));
    Json cheer = Object("Cheer", Json::array({Typed("BounceBehaviour", {{"controlledTransform", Trophy}, {"bounce", 0.4}, {"duration", 1.0}}, Bounce)}));
    Json cover = WithId(Picture("BackgroundCover", 0, 0, CoverSvg(), -40), Cover);

    Json fields = {{"cardTemplate", Self_}, {"game", Judge},  {"transformManager", Manager}, {"listParent", Parent},
                   {"onAllDoneCallback", Bounce}, {"backgroundList", {BgA, BgB}}, {"BackgroundCover", Cover}};
    Json children = Json::array({WithId(Picture("TableBlue", 0, 0, TableSvg("#cfe3ff", "#b8d4fb"), -50), BgA), WithId(Picture("TableGreen", 0, 0, TableSvg("#d6f2d0", "#bfe6b6"), -50), BgB),
                                 cover, manager, Node("Cards", 0, 0, Parent), card, trophy, cheer});
    Json scene = Object("MemoryChallengeScene", Json::array({Typed("MemoryChallengeSceneCtrl", fields, Scene)}), children);
    Json judge = Object("MemoryChallengeGame", Json::array({Typed("MemoryChallengeGame", {{"visual", Visual}}, Judge)}), Json::array({Node("Visual", 0, 0, Visual)}));
    Json root = Object("MiniGame_MemoryChallenge", Json::array({Typed("MemoryChallenge", {{"sceneCtrl", Scene}, {"gameActivity", Judge}}, Game)}), Json::array({scene, judge}));
    return Json({{"root", root}}).dump(1) + "\n";
}

}  // namespace

std::vector<ContentMiniGames::File> ContentMiniGamesIV::Templates() { return {{MemoryChallengeAddress, MemoryChallengeTemplate()}}; }

}  // namespace QuilloraContent
