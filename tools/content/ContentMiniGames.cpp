/*
 * Builds, as JSON text, the object trees of a caterpillar choosing game and of a character
 * practice, and returns each with the path it is to be stored under; nothing here writes to disk.
 * Small helpers draw the pictures as SVG and shape the animation curves, and the two template
 * functions nest them into objects with components and children. Components refer to one another
 * by integer ids, so an id has to be unique within its template and match wherever it is named.
 * The JSON type keeps keys in insertion order, so the order of the code is the order of the text.
 */
#include "ContentMiniGames.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "app/minigames/Caterpillar/CaterpillarChoice.h"
#include "app/minigames/MiniGameManager.h"
#include "app/minigames/Practice/CharacterPracticeManager.h"

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;

using MiniGameArt::Disc;
using MiniGameArt::Picture;
using MiniGameArt::Svg;

// A caterpillar of four green segments and a round head with feelers, 2.4 units wide, standing
// on its tail; the hand point sits above its head, where it holds up the billboard.
std::string BodySvg() {
    // Later shapes paint over earlier ones, so segments are laid from the tail up. Segment 0 is
    // centred at (106, 220) with radius 44, segment 3 at (134, 106) with radius 38; the 38 step is
    // smaller than the radii, so neighbours overlap without gaps.
    std::string s;
    for (int i = 0; i < 4; ++i) s += Disc(120 + (i % 2 ? 14 : -14), 220 - i * 38, 44 - i * 2, i % 2 ? "#7cc45a" : "#92d46e");
    s += Disc(104, 224, 8, "#4e8f36") + Disc(138, 186, 8, "#4e8f36");
    return Svg(240, 270, s);
}
std::string HeadSvg() {
    // The feelers come first so that the head disc covers their roots: the corners (66, 44) and
    // (74, 38) both lie within 56 of its centre (90, 90).
    std::string s = "<path d=\"M66 44 L36 14 L44 6 L74 38 Z\" fill=\"#4e8f36\"/>";
    s += "<path d=\"M114 44 L144 14 L136 6 L106 38 Z\" fill=\"#4e8f36\"/>";
    s += Disc(40, 10, 10, "#f2c84b") + Disc(140, 10, 10, "#f2c84b");
    s += Disc(90, 90, 56, "#a6e07e");
    s += Disc(68, 80, 14, "#ffffff") + Disc(112, 80, 14, "#ffffff") + Disc(70, 82, 7, "#2b2b2b") + Disc(110, 82, 7, "#2b2b2b");
    s += Disc(52, 108, 9, "#f7a8a8") + Disc(128, 108, 9, "#f7a8a8");
    s += "<path d=\"M72 112 Q90 134 108 112 Q90 122 72 112 Z\" fill=\"#5a2b2b\"/>";
    return Svg(180, 150, s);
}
std::string BoardSvg() {
    // The post starts at y 150 while the plate reaches down to 160, so the plate, drawn after it,
    // hides the joint.
    return Svg(200, 210, "<rect x=\"92\" y=\"150\" width=\"16\" height=\"60\" fill=\"#a87a55\"/>"
                         "<rect x=\"0\" y=\"0\" width=\"200\" height=\"160\" rx=\"22\" fill=\"#8a5a3a\"/>"
                         "<rect x=\"10\" y=\"10\" width=\"180\" height=\"140\" rx=\"16\" fill=\"#fff8e6\"/>");
}
std::string GroundSvg() {
    return Svg(1800, 300, "<path d=\"M0 80 Q450 0 900 60 Q1350 120 1800 40 L1800 300 L0 300 Z\" fill=\"#79b856\"/>"
                          "<path d=\"M0 140 Q500 80 900 130 Q1400 180 1800 110 L1800 300 L0 300 Z\" fill=\"#5e9a40\"/>");
}

// Gives an array of [time, value] pairs. A value that stays put through a clip needs just one key.
Json Keys(std::initializer_list<std::pair<double, double>> keys) {
    Json out = Json::array();
    for (const auto& [time, value] : keys) out.push_back({time, value});
    return out;
}

// The path names the worm's child "Figure", so clips move that child and leave the transform of
// the model itself free for whoever places it.
Json Curve(const char* property, Json keys) { return {{"path", "Figure"}, {"property", property}, {"keys", std::move(keys)}}; }

// The states a game plays on the model: gone, coming up out of the ground, dizzy and fallen back.
Json WormController() {
    const auto clip = [](const char* name, double length, bool loop, Json y, Json scale, Json turn) {
        // Both scale curves take a copy of the same keys, which keeps the figure in proportion;
        // moving scale into the first would leave the second empty. All four curves are written
        // for each clip, so no height, size or tilt is left over from the state before.
        return Json{{"name", name},
                    {"length", length},
                    {"wrapMode", loop ? "Loop" : "ClampForever"},
                    {"curves", Json::array({Curve("localPosition.y", std::move(y)), Curve("localScale.x", scale),
                                            Curve("localScale.y", scale), Curve("localEulerAngles.z", std::move(turn))})}};
    };
    // The poses join up: "appear" rises from -1.2, overshoots to 0.1 at size 1.05, and settles at
    // 0 and 1, where "dizzy" and "fallback" begin. "dizzy" ends at the angle it started from, so
    // its loop has no jump. "fallback" stays down at -0.9 because it clamps.
    Json clips = Json::array({
        clip("hide", 0.1, false, Keys({{0, -1.2}}), Keys({{0, 0}}), Keys({{0, 0}})),
        clip("appear", 0.4, false, Keys({{0, -1.2}, {0.3, 0.1}, {0.4, 0}}), Keys({{0, 0.3}, {0.3, 1.05}, {0.4, 1}}), Keys({{0, 0}})),
        clip("dizzy", 0.8, true, Keys({{0, 0}}), Keys({{0, 1}}), Keys({{0, 0}, {0.2, 14}, {0.4, 0}, {0.6, -14}, {0.8, 0}})),
        clip("fallback", 0.3, false, Keys({{0, 0}, {0.3, -0.9}}), Keys({{0, 1}, {0.3, 0.9}}), Keys({{0, 0}})),
    });
    // A state plays the clip of its own name, so a new clip needs its name in this list too.
    Json states = Json::array();
    for (const char* name : {"hide", "appear", "dizzy", "fallback"}) states.push_back({{"name", name}, {"motion", name}});
    // Starting in "hide" keeps the figure at scale 0 until another state is played.
    return {{"name", "Caterpillar"}, {"clips", clips}, {"layers", Json::array({{{"name", "Base Layer"}, {"defaultState", "hide"}, {"states", states}}})}};
}

std::string CaterpillarTemplate() {
    using TB::QL::Minigame::CaterpillarChoice;
    // Fixed ids must stay below FirstChoice, since the numbers from 20 on belong to the choices.
    enum Ids { Game = 1, Scene, Tap, PinYin, Worm, Hand, WormAnimator, FirstChoice = 20 };
    const int count = ContentMiniGames::CaterpillarCount;
    // Ten ids are set aside per choice: choice 0 has 20 to 24, and the text of choice 1 is 20 + 10
    // + 4 = 34. A choice can therefore have at most ten parts before it runs into the next.
    const auto choiceId = [](int i, int part) { return FirstChoice + i * 10 + part; };
    enum Part { ChoiceSelf, TapSelf, Holder, Board, Text };

    // A single model is written, inactive, and handed to the scene controller by id; the choices
    // hold only empty holders. Hand sits under Figure, so the attach point follows the animated
    // body.
    Json worm = {{"id", Worm},
                 {"name", "WormModel"},
                 {"active", false},
                 {"components", Json::array({{{"type", "Animator"}, {"id", WormAnimator}, {"fields", {{"_controller", WormController()}}}},
                                             {{"type", "AttachPointModel"}, {"fields", {{"HandTran", Hand}, {"animator", WormAnimator}}}}})},
                 {"children", Json::array({{{"name", "Figure"},
                                            {"children", Json::array({Picture("Body", 0, 0.2, BodySvg(), -6), Picture("Head", 0.05, 1.9, HeadSvg(), -5),
                                                                      {{"id", Hand}, {"name", "Hand"}, {"transform", {{"position", {0, 2.4, 0}}}}}})}}})}};

    Json choices = Json::array();
    Json choiceIds = Json::array();
    Json tapIds = Json::array();
    for (int i = 0; i < count; ++i) {
        // Centres the row on x = 0. A count of 3 gives -1, 0 and 1 spacings, a count of 4 gives
        // -1.5, -0.5, 0.5 and 1.5; dividing by 2.0 rather than 2 keeps those halves.
        const double x = (i - (count - 1) / 2.0) * ContentMiniGames::CaterpillarSpacing;
        // Both id lists are filled in the same pass, so an index means the same caterpillar in
        // ChoiceList and in TheChooseList.
        choiceIds.push_back(choiceId(i, ChoiceSelf));
        tapIds.push_back(choiceId(i, TapSelf));
        // Raised, the billboard turns to RaisedAngle about the hand: the board hangs so that it then
        // stands upright above the head.
        Json board = {{"id", choiceId(i, Board)},
                      {"name", "Billboard"},
                      {"children", Json::array({{{"name", "Board"},
                                                 {"transform", {{"position", {0, -1.25, 0}}, {"rotation", {0, 0, -CaterpillarChoice::RaisedAngle}}}},
                                                 {"children", Json::array({Picture("Plank", 0, -0.25, BoardSvg(), -2),
                                                                           {{"name", "Character"},
                                                                            {"transform", {{"position", {0, 0.05, 0}}}},
                                                                            {"components", Json::array({{{"type", "TextMesh"},
                                                                                                         {"id", choiceId(i, Text)},
                                                                                                         {"fields", {{"_color", {0.2, 0.13, 0.08, 1}}, {"_characterSize", 0.1}, {"_fontSize", 100}}}}})}}})}}})}};
        // The starting height is the constant of CaterpillarChoice itself, so the template follows
        // if that value changes.
        Json holder = {{"id", choiceId(i, Holder)}, {"name", "AnimalHolder"}, {"transform", {{"position", {0, CaterpillarChoice::ReloadHeight, 0}}}}};
        // Names count from 1 while ids count from 0. The collider, 4.4 high and raised by 1.6,
        // covers -0.6 to 3.8 about the choice's origin, so taps on body and head both land; a
        // spacing under its width of 2.6 would make neighbours overlap.
        choices.push_back({{"name", fmt::format("Caterpillar_{}", i + 1)},
                           {"transform", {{"position", {x, ContentMiniGames::CaterpillarY, 0}}}},
                           {"components", Json::array({{{"type", "BoxCollider2D"}, {"fields", {{"_size", {2.6, 4.4}}, {"_offset", {0, 1.6}}}}},
                                                       {{"type", "TBRaycastReceiver"}},
                                                       {{"type", "TapChecker"}},
                                                       {{"type", "TapObject"}, {"id", choiceId(i, TapSelf)}},
                                                       {{"type", "CaterpillarChoice"},
                                                        {"id", choiceId(i, ChoiceSelf)},
                                                        {"fields", {{"_svgCharacterTextMesh", choiceId(i, Text)},
                                                                    {"animalHolder", choiceId(i, Holder)},
                                                                    {"Billboard", choiceId(i, Board)}}}}})},
                           {"children", Json::array({holder, board})}});
    }

    Json scene = {{"name", "CaterpillarScene"},
                  {"components", Json::array({{{"type", "CaterpillarSceneCtrl"},
                                               {"id", Scene},
                                               {"fields", {{"ChoiceList", choiceIds}, {"PinYinText", PinYin}, {"WormModel", Worm}}}}})},
                  {"children", Json::array({Picture("Ground", 0, -3.6, GroundSvg(), -10),
                                            {{"name", "PinYin"},
                                             {"transform", {{"position", {0, 3.7, 0}}}},
                                             {"components", Json::array({{{"type", "TextMesh"},
                                                                          {"id", PinYin},
                                                                          {"fields", {{"_color", {0.15, 0.25, 0.45, 1}}, {"_characterSize", 0.1}, {"_fontSize", 80}}}}})}},
                                            worm})}};
    // Moving empties the entries of choices, so the list must not be read after this loop; the ids
    // were gathered earlier for that reason.
    for (auto& choice : choices) scene["children"].push_back(std::move(choice));
    Json tap = {{"name", "TapActivity"}, {"components", Json::array({{{"type", "TapActivity"}, {"id", Tap}, {"fields", {{"TheChooseList", tapIds}}}}})}};
    // maxChoiceNum takes the same count that drove the loop, so the game is told of exactly as
    // many choices as exist. The root names Scene and Tap before either is written, so ids can
    // only be linked once the whole tree is read.
    Json root = {{"name", "MiniGame_Caterpillar"},
                 {"components", Json::array({{{"type", "ReloadableTap"},
                                              {"id", Game},
                                              {"fields", {{"sceneCtrl", Scene}, {"gameActivity", Tap}, {"maxChoiceNum", count},
                                                          {"useConfigWrongAnswerNum", true}}}}})},
                 {"children", Json::array({scene, tap})}};
    return Json({{"root", root}}).dump(1) + "\n";
}

}  // namespace

// The practice before a single character's game: a breath, the character flashed from its strokes
// large in the middle and spoken, a breath. The practice gives the show its character.
std::string PracticeTemplate() {
    enum Ids { Practice = 1, Manager, Sounds, Holder, Show = 11, Glyph };
    // Scales the glyph to the scene: 5.0 / 1024 is about 0.00488, so a drawing 1024 units across
    // comes out 5 across.
    constexpr double GlyphUnits = 1024.0;
    // An id of 0 means none and is left out, so real ids start at 1. Empty fields are left out as
    // well; a caller's {} arrives as null, which also counts as empty.
    const auto component = [](const char* type, Json fields = Json::object(), int id = 0) {
        Json made = {{"type", type}};
        if (id > 0) made["id"] = id;
        if (!fields.empty()) made["fields"] = std::move(fields);
        return made;
    };
    const auto object = [](const char* name, Json components, Json children = Json::array()) {
        Json made = {{"name", name}, {"components", std::move(components)}};
        if (!children.empty()) made["children"] = std::move(children);
        return made;
    };
    // Automatic display is off, so the glyph waits for the show component that refers to it
    // instead of appearing during the opening pause.
    Json glyph = object("Glyph", Json::array({component("SVGCharacterCreator",
                                                        {{"_characterColor", {0.35, 0.24, 0.17, 1}}, {"_sortingOrder", 30},
                                                         {"_customScale", 5.0 / GlyphUnits}, {"_autoDisplay", false}},
                                                        Glyph)}));
    Json show = object("ShowCharacter", Json::array({component("ShowCharacterBehaviour", {{"SvgCharacter", Glyph}}, Show)}), Json::array({glyph}));
    // The children stand in playing order: half a second of pause, the show, half a second more.
    // The middle step reaches its show through the id, though the show is also its child.
    Json steps = Json::array({object("Intro", Json::array({component("TriggerActivity", {{"duration", 0.5}})})),
                              object("MeetCharacter", Json::array({component("TriggerBehaviorActivity", {{"Trigger", Show}})}), Json::array({show})),
                              object("Close", Json::array({component("TriggerActivity", {{"duration", 0.5}})}))});
    // The manager finds its three helpers by id, though they sit on the same root object.
    Json fields = {{"_activityManager", Manager}, {"_utilsHolder", Holder}, {"_soundManager", Sounds}};
    Json root = object("CharacterPractice",
                       Json::array({component("ActivityManager", {}, Manager), component("ActivitySoundManager", {}, Sounds),
                                    component("LessonUtilsHolder", {}, Holder), component("CharacterPracticeManager", fields, Practice)}),
                       steps);
    return Json({{"root", root}}).dump(2) + "\n";
}

// The path comes from the manager class, so the file lands where that class says its template is.
ContentMiniGames::File ContentMiniGames::Practice() { return {TB::QL::Cards::CharacterPracticeManager::TemplatePath, PracticeTemplate()}; }

std::vector<ContentMiniGames::File> ContentMiniGames::Templates() {
    // The caterpillar's address is likewise asked of the game manager by type; the second entry
    // arrives with path and text already paired.
    return {{TB::QL::MiniGameManager::TemplateAddress(TB::QL::MiniGameType::Caterpillar), CaterpillarTemplate()}, ContentMiniGamesII::IceCream()};
}

}  // namespace QuilloraContent
