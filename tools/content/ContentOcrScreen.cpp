/*
 * Builds the JSON scene template of a photo recognition screen: a camera quad, a panel with one
 * column of buttons, hints, a character card, a mask and a hidden tap-area template. Small helpers
 * draw the parts as SVG shapes and text, and Template joins them in one tree under a root whose
 * OcrUiController finds its parts by numeric id. The ids in the controller's fields therefore have
 * to match those given to the objects and components. Several parts share one place in the column,
 * so only those of the opening view are left active.
 */
#include "ContentOcrScreen.h"

#include <fmt/format.h>

#include "ContentJson.h"
#include "ContentMiniGames.h"

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;
using MiniGameArt::Hidden;
using MiniGameArt::Node;
using MiniGameArt::Svg;
using MiniGameArt::WithId;

// The take-photo and confirm buttons share this x and y 1.0, and the library and confirm-retry
// buttons this x and y -1.0, so neither pair can be shown together without overlapping.
constexpr float Column = 5.8f;     // the panel's column of buttons
constexpr float PanelLeft = 3.6f;  // the picture area's right border
// Only places the panel's centre; the width of the drawing is the literal 1200 in Template, so a
// change here needs one there too.
constexpr float PanelWidth = 12.0f;

// Depths: everything lies in front of the camera quad (world z 0), the mask in front of all.
constexpr float PanelZ = -0.2f, BoxZ = -0.1f, ButtonZ = -0.3f, TextZ = -0.1f, MaskZ = -0.6f;

// Replaces the depth alone and keeps x and y, so the object needs a position already: on one
// without it the json library would fill the first two places with null. The object is taken by
// value, so the caller's copy does not change.
Json Placed(Json object, float z) {
    object["transform"]["position"][2] = z;
    return object;
}

// The screen's pictures draw above the hub's landscape, its texts above them (the controller
// gives them their order) and the mask above everything.
constexpr int ScreenOrder = 10, MaskOrder = 12;

Json Picture(const std::string& name, double x, double y, const std::string& svg, float z = 0.0f, int order = ScreenOrder) {
    return Placed(MiniGameArt::Picture(name, x, y, svg, order), z);
}

// With a rim, two shapes are stacked: the full rectangle in the rim's colour and a face 8 units in
// from each side. A 320 by 130 button of radius 60 gets a face of 304 by 114 with radius 54.
// Without a rim there is one rectangle in the fill colour.
std::string RoundRect(int width, int height, int radius, const char* fill, const char* rim = nullptr) {
    std::string shapes = fmt::format(R"(<rect x="0" y="0" width="{}" height="{}" rx="{}" fill="{}"/>)", width, height, radius, rim ? rim : fill);
    if (rim) shapes += fmt::format(R"(<rect x="8" y="8" width="{}" height="{}" rx="{}" fill="{}"/>)", width - 16, height - 16, radius - 6, fill);
    return Svg(width, height, shapes);
}

// The depth is TextZ until a caller wraps the result in Placed, which replaces it. An id passed
// here belongs to the TextMesh component, which is how the card gets at its character and pinyin.
Json Text(const std::string& name, const std::string& text, int fontSize, double r, double g, double b, int id = 0, float x = 0, float y = 0) {
    Json object = Object(name, Json::array({Typed("TextMesh", {{"_text", text}, {"_color", {r, g, b, 1}}, {"_characterSize", 0.1}, {"_fontSize", fontSize}}, id)}));
    object["transform"] = At(x, y, TextZ);
    return object;
}

// A button: its collider, tap checker and OcrButton on the object, its face and label on the
// punched visual.
Json Button(const std::string& name, int id, int visual, float y, const std::string& label, const char* fill, const char* rim,
            bool hint = false) {
    // Face and label hang under the node with the visual's id, apart from the collider on the
    // outer object, so a bounce of the visual leaves the tap area as it is.
    Json face = Node("Visual", 0, 0, visual,
                     Json::array({Picture("Face", 0, 0, RoundRect(320, 130, 60, fill, rim)), Text("Label", label, 56, 0.16, 0.16, 0.2)}));
    // The tap checker takes id + 1, so a button uses up three ids: TakePhoto has 100, its checker
    // 101 and its visual 102.
    Json components = Json::array({Typed("BoxCollider2D", {{"_size", {3.2, 1.3}}}), Typed("TBRaycastReceiver"), Typed("TapChecker", {}, id + 1),
                                   Typed("OcrButton", {{"AllowHint", hint}, {"_tapChecker", id + 1}, {"_visual", visual}, {"_bounceScale", {0.2, 0.2, 0}},
                                                      {"_bounceElasticity", 1.0}},
                                         id)});
    return Placed(Node(name, Column, y, 0, Json::array({face}), components), ButtonZ);
}

std::string CameraBoxSvg() {
    // Corner brackets around the area to aim at.
    std::string corners;
    const int w = 800, h = 700, l = 110, t = 14;
    // Each pass draws one corner from two bars that overlap there. For cx 800 and cy 0 the flat
    // bar starts at x 690 and the upright one at x 786, both at y 0; taking off the bar's own size
    // keeps it inside the view box.
    for (int cx : {0, w})
        for (int cy : {0, h}) {
            const int sx = cx == 0 ? 0 : w - l, sy = cy == 0 ? 0 : h - t;
            corners += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="7" fill="#ffffff"/>)", sx, sy, l, t);
            corners += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="7" fill="#ffffff"/>)", cx == 0 ? 0 : w - t, cy == 0 ? 0 : h - l, t, l);
        }
    return Svg(w, h, corners);
}

std::string HornSvg() {
    return Svg(100, 100, R"(<path d="M10 38 L34 38 L60 14 L60 86 L34 62 L10 62 Z" fill="#2f7d4a"/>)"
                         R"(<path d="M70 30 Q86 50 70 70" stroke="#2f7d4a" stroke-width="8" fill="none"/>)");
}

// The even-odd rule leaves the inner square from 9 to 91 empty, so just a border 9 units wide
// takes the colour.
std::string AreaSvg(const char* rim) {
    // A frame only, so the character under the area stays readable.
    return Svg(100, 100, fmt::format(R"(<path fill-rule="evenodd" d="M0 0 H100 V100 H0 Z M9 9 V91 H91 V9 Z" fill="{}"/>)", rim));
}

}  // namespace

std::string ContentOcrScreen::Template() {
    // Ids must be unique within the template. The single parts count up from 1 to 26, and the
    // buttons start at 100 in steps of ten, which leaves room for the tap checker's id.
    enum Ids {
        Controller = 1, CameraUtility, Quad, Panel, Box, Mask, Success, Fail, Icon, LearnBg, NotFound, Portrait, NoCharacter,
        Card, CardText, CardPinyin, CardVoice, CardOrange, CardGreen, CardHorn,
        Area, AreaChecker, AreaCollider, AreaBackground, AreaYellow, AreaGreen,
        TakePhoto = 100, TakePhotoVisual = 102, Library = 110, LibraryVisual = 112, Retry = 120, RetryVisual = 122,
        Confirm = 130, ConfirmVisual = 132, ConfirmRetry = 140, ConfirmRetryVisual = 142, StartLearn = 150, StartLearnVisual = 152,
    };
    Json quad = WithId(Object("CameraQuad", Json::array({Typed("QuadMesh", {{"size", {1, 1}}, {"sortingOrder", ScreenOrder}})})), Quad);
    // The background holds a yellow and a green frame on the same spot, each with its own id, so
    // OcrTapArea can address them separately.
    Json area = Hidden(
        Object("TapArea",
               Json::array({Typed("BoxCollider2D", {{"_size", {1, 1}}}, AreaCollider), Typed("TBRaycastReceiver"), Typed("TapChecker", {}, AreaChecker),
                            Typed("OcrTapArea", {{"collider", AreaCollider}, {"tapChecker", AreaChecker}, {"background", AreaBackground},
                                                 {"yellowQuad", AreaYellow}, {"greenQuad", AreaGreen}},
                                  Area)}),
               Json::array({Placed(Node("Background", 0, 0, AreaBackground,
                                        Json::array({WithId(Picture("Yellow", 0, 0, AreaSvg("#f5b800"), -0.05f), AreaYellow),
                                                     WithId(Picture("Green", 0, 0, AreaSvg("#2eaa4a"), -0.05f), AreaGreen)})),
                                   0.0f)})));
    // Quad and tap area are children of one node, so the positions of both are measured from the
    // same origin.
    Json utility = Node("CameraUtility", 0, 0, 0, Json::array({quad, area}),
                        Json::array({Typed("CustomCameraUtility", {{"quad", Quad}}, CameraUtility)}));

    // The centre is 3.6 + 12 / 2 = 9.6, which puts the left edge on PanelLeft.
    Json panel = WithId(Picture("BackgroundPanel", PanelLeft + PanelWidth / 2, 0, RoundRect(1200, 1040, 40, "#fdf6e3", "#f0c987"), PanelZ), Panel);
    Json box = WithId(Picture("CameraBox", -2.3, 0, CameraBoxSvg(), BoxZ), Box);

    // Character and pinyin are empty here and are reached through their TextMesh ids. The two
    // backgrounds lie on the same spot, and voiceButton is the id of a TapChecker, not of the
    // Voice object.
    Json card = Placed(
        Node("CharacterCard", Column, 1.5f, 0,
             Json::array({WithId(Picture("Orange", 0, 0, RoundRect(340, 330, 40, "#ffe2c2", "#ff9a3c")), CardOrange),
                          WithId(Picture("Green", 0, 0, RoundRect(340, 330, 40, "#dff5dc", "#3fae55")), CardGreen),
                          Text("Character", "", 200, 0.12, 0.12, 0.16, CardText, 0, 0.25f),
                          Text("Pinyin", "", 60, 0.3, 0.3, 0.36, CardPinyin, 0, -1.15f),
                          Placed(Node("Voice", 1.25f, 1.2f, 0, Json::array({WithId(Picture("Horn", 0, 0, HornSvg()), CardHorn)}),
                                      Json::array({Typed("BoxCollider2D", {{"_size", {0.9, 0.9}}}), Typed("TBRaycastReceiver"),
                                                   Typed("TapChecker", {}, CardVoice)})),
                                 -0.05f)}),
             Json::array({Typed("OcrCharacterCard", {{"characterText", CardText}, {"pinyinText", CardPinyin}, {"voiceButton", CardVoice},
                                                     {"orangeBackground", CardOrange}, {"greenBackground", CardGreen}, {"horn", CardHorn}},
                                Card)})),
        ButtonZ);

    Json mask = Placed(WithId(Node("Mask", 0, 0, 0,
                                   Json::array({Picture("Shade", 0, 0, Svg(4000, 1200, R"(<rect x="0" y="0" width="4000" height="1200" fill="#000000" fill-opacity="0.55"/>)"), 0.0f, MaskOrder),
                                                Text("Text", "正在识别…", 90, 1, 1, 1)})),
                              Mask),
                       MaskZ);
    // The shade is larger than the view and drawn at MaskOrder, above the rest, so the mask has to
    // start switched off.
    mask["active"] = false;

    const std::string green = "#a8e6a1", greenRim = "#3fae55", blue = "#a9dcf5", blueRim = "#3b8fd9", orange = "#ffd29a", orangeRim = "#f08c2e";
    Json children = Json::array({
        utility, panel, box,
        Placed(WithId(Text("OcrIcon", "拍照识字", 70, 0.85, 0.45, 0.1, 0, Column, 4.2f), Icon), ButtonZ),
        Button("TakePhotoButton", TakePhoto, TakePhotoVisual, 1.0f, "拍照", green.c_str(), greenRim.c_str(), true),
        Button("PhotoLibraryButton", Library, LibraryVisual, -1.0f, "相册", blue.c_str(), blueRim.c_str()),
        Button("ConfirmButton", Confirm, ConfirmVisual, 1.0f, "识别", green.c_str(), greenRim.c_str(), true),
        Button("RetryButton", Retry, RetryVisual, -3.6f, "重拍", orange.c_str(), orangeRim.c_str()),
        Button("ConfirmRetryButton", ConfirmRetry, ConfirmRetryVisual, -1.0f, "再拍一张", green.c_str(), greenRim.c_str(), true),
        Placed(WithId(Picture("StartLearnBackground", Column, -1.4, RoundRect(360, 150, 66, "#fff7d6")), LearnBg), PanelZ - 0.05f),
        Button("StartLearnButton", StartLearn, StartLearnVisual, -1.4f, "去学习", green.c_str(), greenRim.c_str(), true),
        Placed(WithId(Text("SuccessPanel", "点一点，认一认", 60, 0.2, 0.5, 0.25, 0, Column, 2.6f), Success), ButtonZ),
        Placed(WithId(Text("FailPanel", "没有认出汉字", 60, 0.75, 0.3, 0.2, 0, Column, 2.6f), Fail), ButtonZ),
        Placed(WithId(Text("NoCharacterHint", "换一页再试试吧", 48, 0.4, 0.4, 0.45, 0, Column, 1.4f), NoCharacter), ButtonZ),
        Placed(WithId(Text("NotFoundTextHint", "这个字还没学到哦", 48, 0.55, 0.35, 0.2, 0, Column, -1.4f), NotFound), ButtonZ),
        Placed(WithId(Text("PortraitHint", "请把设备横过来", 60, 1, 1, 1, 0, -2.3f, 4.2f), Portrait), BoxZ - 0.05f),
        card, mask,
    });
    // Switching off goes by name, so a renamed child would stay visible in the opening view. What
    // stays on is the camera utility, the panel, the camera box, the icon and the take-photo and
    // library buttons.
    for (auto& child : children)
        if (child["name"] == "ConfirmButton" || child["name"] == "RetryButton" || child["name"] == "ConfirmRetryButton" ||
            child["name"] == "StartLearnButton" || child["name"] == "StartLearnBackground" || child["name"] == "SuccessPanel" ||
            child["name"] == "FailPanel" || child["name"] == "NoCharacterHint" || child["name"] == "NotFoundTextHint" ||
            child["name"] == "PortraitHint" || child["name"] == "CharacterCard")
            child["active"] = false;

    Json fields = {{"takePhotoButton", TakePhoto}, {"photoLibraryButton", Library}, {"retryButton", Retry}, {"confirmButton", Confirm},
                   {"confirmRetryButton", ConfirmRetry}, {"startLearnButton", StartLearn}, {"cameraBox", Box}, {"mask", Mask},
                   {"successPanel", Success}, {"failPanel", Fail}, {"ocrIcon", Icon}, {"startLearnButtonBg", LearnBg},
                   {"notFoundTextHint", NotFound}, {"portraitHint", Portrait}, {"noCharacterHint", NoCharacter}, {"backgroundPanel", Panel},
                   {"characterCard", Card}, {"cameraUtility", CameraUtility}, {"tapAreaTemplate", Area}};
    Json root = Object("OcrUI", Json::array({Typed("OcrUiController", fields, Controller)}), children);
    // The ordered json type keeps keys in the order they were added, so the text comes out the
    // same from run to run.
    return Json({{"root", root}}).dump(1) + "\n";
}

}  // namespace QuilloraContent
