/*
 * Builds the drawing game's template as JSON text, with its pictures drawn as SVG in code. The
 * small functions return pictures and labels, DrawingTemplate sets them in a tree of objects and
 * components, and Templates pairs the finished text with its address. Components refer to one
 * another by number, so an id given in one place must match the number another component lists in
 * its fields. Two branches hang under the root: the scene with what the player sees, and the
 * activity that holds the list of answers.
 */
#include "ContentDrawingHeartRain.h"

#include <fmt/format.h>

#include <cmath>

#include "ContentJson.h"

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;
using MiniGameArt::Disc;
using MiniGameArt::Hidden;
using MiniGameArt::Node;
using MiniGameArt::Picture;
using MiniGameArt::Svg;
using MiniGameArt::WithId;
using Self = ContentDrawingHeartRain;

// Without a text the _text field is left out altogether, as for the choices and the pinyin sign,
// whose labels are reached through their ids instead.
Json Label(int id, float size, double r, double g, double b, const std::string& text = {}) {
    Json fields = {{"_color", {r, g, b, 1}}, {"_characterSize", 0.1}, {"_fontSize", size}};
    if (!text.empty()) fields["_text"] = text;
    return Object("Label", Json::array({Typed("TextMesh", fields, id)}));
}

std::string StudioSvg() {
    std::string stripes;
    // The stripes start 100 apart and are 50 wide, so they alternate with the ground over the full
    // 1800. They stop at y 640, where the floor begins.
    for (int i = 0; i < 18; ++i) stripes += fmt::format("<rect x=\"{}\" y=\"0\" width=\"50\" height=\"640\" fill=\"#fdf0d8\"/>", i * 100);
    return Svg(1800, 1000, "<rect x=\"0\" y=\"0\" width=\"1800\" height=\"1000\" fill=\"#fff7e6\"/>" + stripes +
                               "<rect x=\"0\" y=\"640\" width=\"1800\" height=\"360\" fill=\"#c9a27a\"/><rect x=\"0\" y=\"640\" width=\"1800\" height=\"18\" fill=\"#a87f57\"/>");
}
std::string EaselSvg() {
    return Svg(440, 480, "<path d=\"M60 470 L150 60 L170 60 L90 470 Z\" fill=\"#8d6e63\"/><path d=\"M380 470 L290 60 L270 60 L350 470 Z\" fill=\"#8d6e63\"/>"
                         "<rect x=\"20\" y=\"20\" width=\"400\" height=\"380\" rx=\"14\" fill=\"#795548\"/><rect x=\"36\" y=\"36\" width=\"368\" height=\"348\" fill=\"#ffffff\"/>"
                         "<rect x=\"10\" y=\"392\" width=\"420\" height=\"22\" rx=\"8\" fill=\"#6d4c41\"/>");
}
// The four blocks' pictures: a sun, a tree, a house and a cloud.
std::string BlockSvg(int block) {
    const char* grounds[] = {"#e3f2fd", "#e8f5e9", "#fff3e0", "#ede7f6"};
    // The index is used here before the switch is reached, so block must be 0 to 3; the default
    // case draws block 3, the cloud.
    std::string shapes = fmt::format("<rect x=\"0\" y=\"0\" width=\"160\" height=\"160\" rx=\"14\" fill=\"{}\"/>", grounds[block]);
    switch (block) {
        case 0: shapes += Disc(80, 80, 38, "#ffca28") + "<path d=\"M80 14 L80 30 M80 130 L80 146 M14 80 L30 80 M130 80 L146 80\" stroke=\"#ffb300\" stroke-width=\"10\" fill=\"none\"/>"; break;
        case 1: shapes += "<rect x=\"70\" y=\"96\" width=\"20\" height=\"48\" fill=\"#8d6e63\"/>" + Disc(80, 70, 44, "#66bb6a"); break;
        case 2: shapes += "<path d=\"M24 78 L80 26 L136 78 Z\" fill=\"#e57373\"/><rect x=\"38\" y=\"78\" width=\"84\" height=\"62\" fill=\"#ffe0b2\"/><rect x=\"70\" y=\"100\" width=\"22\" height=\"40\" fill=\"#8d6e63\"/>"; break;
        default: shapes += Disc(58, 88, 28, "#90caf9") + Disc(86, 72, 34, "#90caf9") + Disc(112, 90, 26, "#90caf9") + "<rect x=\"40\" y=\"88\" width=\"90\" height=\"28\" fill=\"#90caf9\"/>"; break;
    }
    return Svg(160, 160, shapes);
}
std::string BlockFrameSvg() { return Svg(170, 170, "<rect x=\"0\" y=\"0\" width=\"170\" height=\"170\" rx=\"16\" fill=\"#bcaaa4\"/>"); }
std::string BrushSvg() {
    return Svg(220, 220, Disc(110, 110, 106, "#fff59d") + "<path d=\"M150 30 L190 70 L100 160 L60 120 Z\" fill=\"#42a5f5\"/>" +
                             "<path d=\"M60 120 L100 160 Q70 200 30 196 Q28 150 60 120 Z\" fill=\"#ef5350\"/>" + "<path d=\"M150 30 L190 70 L176 84 L136 44 Z\" fill=\"#1e88e5\"/>");
}
std::string SparkleSvg() {
    std::string d;
    // Sixteen points at steps of 22.5 degrees alternate between radius 200 and 70, which gives a
    // star with eight tips. The first angle is minus a quarter turn and y grows downward in SVG,
    // so the path opens at the top with M 210.0 10.0 and goes on with L 236.8 145.3.
    for (int i = 0; i < 16; ++i) {
        const double r = i % 2 == 0 ? 200 : 70;
        const double a = -1.5707963 + i * 3.14159265 / 8.0;
        d += fmt::format("{} {:.1f} {:.1f} ", i == 0 ? "M" : "L", 210 + r * std::cos(a), 210 + r * std::sin(a));
    }
    return Svg(420, 420, "<path d=\"" + d + "Z\" fill=\"#ffe066\" opacity=\"0.85\"/>");
}
std::string CardSvg() {
    return Svg(200, 200, "<rect x=\"0\" y=\"0\" width=\"200\" height=\"200\" rx=\"28\" fill=\"#ff8a65\"/><rect x=\"12\" y=\"12\" width=\"176\" height=\"176\" rx=\"20\" fill=\"#fffaf2\"/>");
}
std::string SignSvg() { return Svg(360, 130, "<rect x=\"0\" y=\"0\" width=\"360\" height=\"130\" rx=\"36\" fill=\"#7e57c2\"/><rect x=\"10\" y=\"10\" width=\"340\" height=\"110\" rx=\"28\" fill=\"#ffffff\"/>"); }
std::string SpeakerSvg() {
    return Svg(110, 110, Disc(55, 55, 54, "#7e57c2") + "<path d=\"M28 42 L44 42 L62 26 L62 84 L44 68 L28 68 Z\" fill=\"#ffffff\"/>" +
                             "<path d=\"M70 38 Q84 55 70 72 L66 68 Q76 55 66 42 Z\" fill=\"#ffffff\"/>");
}

std::string DrawingTemplate() {
    // Names without a number count up from the one before, so Scene is 2 and Fx is 10. Slots take
    // 20 to 23, blocks 30 to 33 and choices 100 to 132; a new id has to stay clear of these
    // ranges.
    enum Ids { Game = 1, Scene, Tap, Task, Brush, BrushLook, Blocks, Pinyin, Speaker, Fx, SlotBase = 20, BlockBase = 30, ChoiceBase = 100 };
    // The easel's puzzle: two rows of two slots; block i starts in a shuffled slot.
    const float easelX = -3.4f, easelY = 0.9f;
    Json slots = Json::array(), slotIds = Json::array(), blocks = Json::array(), blockIds = Json::array();
    for (int i = 0; i < 4; ++i) {
        // Columns lie 0.9 either side of the easel's centre, rows 0.85 above and 0.95 below it:
        // the first slot is at (-4.3, 1.75), the last at (-2.5, -0.05). Block i is written on the
        // place of slot i, so the template itself holds the finished picture.
        const float x = easelX + (i % 2 == 0 ? -0.9f : 0.9f), y = easelY + (i < 2 ? 0.85f : -0.95f);
        slots.push_back(Node(fmt::format("Slot_{}", i + 1), x, y, SlotBase + i));
        slotIds.push_back(SlotBase + i);
        blocks.push_back(Node(fmt::format("Block_{}", i + 1), x, y, BlockBase + i,
                              Json::array({Picture("Frame", 0, 0, BlockFrameSvg(), -20), Picture("Picture", 0, 0, BlockSvg(i), -19)})));
        blockIds.push_back(BlockBase + i);
    }
    // blocks and correctPos are filled in step by the loop, so entry i of one goes with entry i of
    // the other. Slots and blocks become children of the same object and therefore share one
    // origin.
    Json puzzle = Object("BlockPuzzle", Json::array({Typed("BlockGame", {{"blocks", blockIds}, {"correctPos", slotIds}}, Blocks)}), slots);
    for (auto& block : blocks) puzzle["children"].push_back(std::move(block));

    // The opening task: tap the paintbrush (the lesson kit's tap activity on one target).
    Json brush = Node("Paintbrush", Self::BrushX, Self::BrushY, 0, Json::array({Node("Look", 0, 0, BrushLook, Json::array({Picture("Brush", 0, 0, BrushSvg(), -10)}))}),
                      Json::array({Typed("BoxCollider2D", {{"_size", {2.2, 2.2}}}), Typed("TBRaycastReceiver"), Typed("TapChecker"),
                                   Typed("DrawingTaskObject", {{"hintVisual", BrushLook}}, Brush)}));
    Json task = Object("OpeningTask", Json::array({Typed("GeneralTapActivity", {{"tapObjects", {Brush}}, {"playReward", false}, {"playHintVoOnStart", false}, {"playWrongVO", false}}, Task)}));

    Json choices = Json::array(), choiceIds = Json::array(), tapIds = Json::array();
    for (int i = 0; i < Self::ChoiceCount; ++i) {
        // A choice reserves ten ids and uses three: for the second one, 110 is the WordChoice, 111
        // the TapObject and 112 the text.
        const int choice = ChoiceBase + i * 10, tap = choice + 1, text = choice + 2;
        // Centres the row on x 0: four choices 3 apart stand at -4.5, -1.5, 1.5 and 4.5.
        const float x = Self::ChoiceSpacing * (static_cast<float>(i) - (Self::ChoiceCount - 1) / 2.0f);
        choices.push_back(Hidden(Node(fmt::format("Choice_{}", i + 1), x, Self::ChoiceY, 0,
                                      Json::array({Picture("Card", 0, 0, CardSvg(), -8), Label(text, 100, 0.25, 0.15, 0.1)}),
                                      Json::array({Typed("BoxCollider2D", {{"_size", {2.0, 2.0}}}), Typed("TBRaycastReceiver"), Typed("TapChecker"), Typed("TapObject", {}, tap),
                                                   Typed("WordChoice", {{"svgCharacterTextMesh", text}}, choice)}))));
        // The same object is listed under two ids, its WordChoice for the scene's ChoiceList and
        // its TapObject for the judge's TheChooseList. Both lists keep the same order.
        choiceIds.push_back(choice);
        tapIds.push_back(tap);
    }
    Json sign = Node("PinyinSign", 0.4f, 3.5f, 0, Json::array({Picture("Board", 0, 0, SignSvg(), -30), Label(Pinyin, 80, 0.3, 0.2, 0.5)}));
    Json speaker = Node("PlaySoundButton", 2.9f, 3.5f, 0, Json::array({Picture("Speaker", 0, 0, SpeakerSvg(), -20)}),
                        Json::array({Typed("BoxCollider2D", {{"_size", {1.1, 1.1}}}), Typed("TBRaycastReceiver"), Typed("TapChecker", {}, Speaker)}));
    Json children = Json::array({Picture("Studio", 0, 0, StudioSvg(), -50), Picture("Easel", easelX, 0.3, EaselSvg(), -30), puzzle, brush, task, sign, speaker,
                                 Hidden(WithId(Picture("Sparkle", easelX, easelY, SparkleSvg(), -5), Fx))});
    for (auto& choice : choices) children.push_back(std::move(choice));
    Json fields = {{"ChoiceList", choiceIds}, {"playSoundBtn", Speaker}, {"GameActivity", Task}, {"blockGame", Blocks}, {"PinYinText", Pinyin}, {"fx", Fx}};
    Json scene = Object("DrawingScene", Json::array({Typed("DrawingSceneCtrl", fields, Scene)}), children);
    Json judge = Object("TapActivity", Json::array({Typed("TapActivity", {{"TheChooseList", tapIds}}, Tap)}));
    // Both numbers come from ChoiceCount, 4 choices and 3 wrong answers, which leaves one place
    // for the right answer and keeps them in step with the choices built above.
    Json root = Object("MiniGame_Drawing",
                       Json::array({Typed("ReloadableDrawing", {{"sceneCtrl", Scene}, {"gameActivity", Tap}, {"maxChoiceNum", Self::ChoiceCount}, {"wrongAnswerNum", Self::ChoiceCount - 1}}, Game)}),
                       Json::array({scene, judge}));
    return Json({{"root", root}}).dump(1) + "\n";
}

}  // namespace

std::vector<ContentMiniGames::File> ContentDrawingHeartRain::Templates() { return {{DrawingAddress, DrawingTemplate()}}; }

}  // namespace QuilloraContent
