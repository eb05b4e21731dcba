/*
 * Builds the eat-bun game's template as JSON text and returns it under the address the app's
 * package helper gives for that game. The upper functions draw the kitchen, steamer, buns and
 * signs as SVG; EatBunTemplate places them and adds the components that make buns draggable and
 * the mouth a target. Ids tie the parts together: the scene controller, the attach activity and
 * the root component all find their partners by number.
 */
#include "ContentEatBun.h"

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
using Self = ContentEatBun;

std::string KitchenSvg() {
    std::string tiles;
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 18; ++col)
            if ((row + col) % 2 == 0) tiles += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"100\" height=\"100\" fill=\"#fbe3c4\"/>", col * 100, row * 100);
    return Svg(1800, 1100, "<rect x=\"0\" y=\"0\" width=\"1800\" height=\"700\" fill=\"#fff1dc\"/>" + tiles +
                               "<rect x=\"0\" y=\"700\" width=\"1800\" height=\"400\" fill=\"#c98b5a\"/><rect x=\"0\" y=\"690\" width=\"1800\" height=\"24\" fill=\"#a86a3c\"/>");
}
std::string SteamerSvg() {
    std::string slats;
    for (int i = 0; i < 12; ++i) {
        // Twelve studs sit 30 degrees apart at radius 262, on the light ring between the discs of
        // 276 and 250. Taking off 6, half a stud's size, centres the square on its point: the
        // first is drawn at x 556, y 294.
        const double a = i * 3.14159265 / 6.0;
        slats += fmt::format("<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"12\" height=\"12\" rx=\"6\" fill=\"#b07a3a\"/>", 300 + 262 * std::cos(a) - 6, 300 + 262 * std::sin(a) - 6);
    }
    return Svg(600, 600, Disc(300, 300, 296, "#a8712f") + Disc(300, 300, 276, "#e3b66d") + Disc(300, 300, 250, "#f2d193") + slats);
}
std::string BunSvg() {
    std::string pleats;
    // Five pleats fan out from the knot at (110, 34): for i = -2 the curve bends at x 66 and ends
    // at x 26, for i = 2 at 154 and 194. The knot's disc is painted last and hides their common
    // start.
    for (int i = -2; i <= 2; ++i) pleats += fmt::format("<path d=\"M110 34 Q{} 60 {} 92\" stroke=\"#e8dccb\" stroke-width=\"5\" fill=\"none\"/>", 110 + i * 22, 110 + i * 42);
    return Svg(220, 200, "<ellipse cx=\"110\" cy=\"120\" rx=\"104\" ry=\"76\" fill=\"#fffdf7\"/><ellipse cx=\"110\" cy=\"150\" rx=\"96\" ry=\"42\" fill=\"#f6efe3\"/>" + pleats +
                             Disc(110, 34, 10, "#efe3d1"));
}
std::string SignSvg() {
    return Svg(340, 130, "<rect x=\"0\" y=\"0\" width=\"340\" height=\"130\" rx=\"36\" fill=\"#e86f4a\"/><rect x=\"10\" y=\"10\" width=\"320\" height=\"110\" rx=\"28\" fill=\"#ffffff\"/>");
}
std::string SpeakerSvg() {
    return Svg(100, 100, Disc(50, 50, 48, "#e86f4a") + "<path d=\"M24 40 L40 40 L58 24 L58 76 L40 60 L24 60 Z\" fill=\"#ffffff\"/>" +
                             "<rect x=\"64\" y=\"42\" width=\"8\" height=\"16\" rx=\"3\" fill=\"#ffffff\"/><rect x=\"76\" y=\"34\" width=\"8\" height=\"32\" rx=\"3\" fill=\"#ffffff\"/>");
}
std::string SparkleSvg() {
    std::string d;
    for (int i = 0; i < 16; ++i) {
        const double r = i % 2 == 0 ? 140 : 50;
        const double a = -1.5707963 + i * 3.14159265 / 8.0;
        d += fmt::format("{} {:.1f} {:.1f} ", i == 0 ? "M" : "L", 150 + r * std::cos(a), 150 + r * std::sin(a));
    }
    return Svg(300, 300, "<path d=\"" + d + "Z\" fill=\"#ffd43b\" opacity=\"0.9\"/>" + Disc(150, 150, 40, "#fff3bf"));
}
// The colour arrives as a JSON array of four numbers, so callers can pass it in braces. No text is
// written; the label is reached through its id.
Json Label(int id, float size, Json colour) {
    return Object("Label", Json::array({Typed("TextMesh", {{"_color", std::move(colour)}, {"_characterSize", 0.1}, {"_fontSize", size}}, id)}));
}

std::string EatBunTemplate() {
    enum Ids { Game = 1, Scene, Attach, Steamer, Mouth, MouthPoint, Holder, Fx, Pinyin, Button };
    // The steamer's picture is the first child, ahead of the buns, so the index of a child is one
    // more than the index of its bun.
    Json buns = Json::array({Picture("Steamer", 0, 0, SteamerSvg(), -30)});
    Json choiceIds = Json::array();
    for (int i = 0; i < Self::BunCount; ++i) {
        // The second bun, for example, gets 110 for its BaoziChoice, 111 for its LessonDragItem
        // and 112 for its text; the choice component refers to the other two.
        const int bun = 100 + i * 10, item = bun + 1, text = bun + 2;
        choiceIds.push_back(bun);
        Json components = Json::array({Typed("BoxCollider2D", {{"_size", {2.2, 2.0}}}), Typed("TBRaycastReceiver"), Typed("TBDrag2D", {{"dragOnPlane", true}}),
                                       Typed("LessonDragItem", {{"scaleUp", false}}, item),
                                       Typed("BaoziChoice", {{"svgCharacterTextMesh", text}, {"DragItem", item}}, bun)});
        buns.push_back(Object(fmt::format("Bun_{}", i + 1), components,
                              Json::array({Picture("Bun", 0, 0, BunSvg(), -20), Node("Character", 0, -0.15f, 0, Json::array({Label(text, 84, {0.45, 0.22, 0.08, 1})}))})));
        // Object takes no place, so it is set on the bun just added. It is relative to the
        // steamer: the first bun's (-1.3, 1.2) comes out at (-4.5, -0.2) in the scene.
        buns.back()["transform"] = At(Self::BunX[i], Self::BunY[i]);
    }
    Json steamer = Node("SteamerContainer", Self::SteamerX, Self::SteamerY, Steamer, buns);

    // The holder is lowered by the scaled mouth height, 0.47 times 1.5 or 0.705, so it stands at y
    // -1.805 and the mouth meets MouthY, -1.1, where the attach area is centred. A change of scale
    // has to be made in both places.
    Json nubo = Object("NuboHolder", Json::array({Typed("LessonAnimalHolder", {{"Type", "Nubo"}}, Holder)}));
    // Nubo's mouth is 0.47 units above its holder at full size.
    nubo["transform"] = {{"position", {Self::MouthX, Self::MouthY - 0.47f * 1.5f, 0}}, {"scale", {1.5, 1.5, 1}}};
    // Two ids serve the mouth: Mouth is the attach area that the activity and the root component
    // use, MouthPoint the child object that marks where things attach and that the scene
    // controller gets as _mouthPosition.
    Json mouth = Node("MouthArea", Self::MouthX, Self::MouthY, 0, Json::array({Node("MouthPoint", 0, 0, MouthPoint)}),
                      Json::array({Typed("BoxCollider2D", {{"_size", {2.8, 2.8}}}), Typed("DynamicAttachArea", {{"attachPoint", MouthPoint}}, Mouth)}));
    Json sign = Node("PinyinSign", -1.0f, 3.6f, 0, Json::array({Picture("Board", 0, 0, SignSvg(), -30), Label(Pinyin, 80, {0.2, 0.3, 0.5, 1})}));
    Json button = Object("PlaySoundButton", Json::array({Typed("BoxCollider2D", {{"_size", {1.2, 1.2}}}), Typed("TBRaycastReceiver"), Typed("TapChecker", {}, Button)}),
                         Json::array({Picture("Speaker", 0, 0, SpeakerSvg(), -20)}));
    button["transform"] = At(1.4f, 3.6f);

    Json children = Json::array({Picture("Kitchen", 0, 0, KitchenSvg(), -50), sign, button, nubo, mouth, steamer,
                                 Hidden(WithId(Picture("SuccessFX", 0, 0, SparkleSvg(), -12), Fx))});
    Json fields = {{"ChoiceList", choiceIds}, {"playSoundBtn", Button}, {"pinyinText", Pinyin}, {"_mouthPosition", MouthPoint}, {"_container", Steamer},
                   {"_SuccesFX", Fx}, {"holder", Holder}, {"attachGame", Attach}};
    Json scene = Object("EatBunScene", Json::array({Typed("EatBaoziSceneCtrl", fields, Scene)}), children);
    // The game plays its own feedback: none of the lesson kit's voices, hints or rewards.
    Json attach = Object("AttachActivity", Json::array({Typed("DynamicAttach", {{"areas", {Mouth}}, {"playHintVoOnStart", false}, {"playWrongVO", false}, {"playReward", false},
                                                                                {"enableBasicHint", false}, {"enableInteractHint", false}, {"puffJamItem", false}},
                                                              Attach)}));
    Json root = Object("MiniGame_EatingBun", Json::array({Typed("EatBaozi", {{"sceneCtrl", Scene}, {"gameActivity", Attach}, {"attachArea", Mouth}}, Game)}),
                       Json::array({scene, attach}));
    return Json({{"root", root}}).dump(1) + "\n";
}

}  // namespace

std::vector<ContentMiniGames::File> ContentEatBun::Bundled() {
    using TB::QL::Common::RemotePackageHelper;
    // The address is asked of the app's own helper and not spelled out here, so it follows any
    // change made there.
    return {{RemotePackageHelper::GetMiniGamePackage(TB::QL::MiniGameType::EatingBun), EatBunTemplate()}};
}

}  // namespace QuilloraContent
