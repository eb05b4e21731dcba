/*
 * Builds the JSON that frames a lesson: template texts for its intro, ending and reward, and the
 * steps that load them. The artwork is inline SVG text, which Picture wraps into components
 * sharing one scale and one base layer. Each template builder numbers its objects and components
 * from a local enum, then puts those numbers into the fields of the controlling component, so both
 * ends of a reference must use the same enum name. Templates pairs a path constant with each text,
 * and the matching step hands the same constant to Loader. Nothing is kept between calls, so they
 * can run in any order.
 */
#include "ContentFraming.h"
#include "ContentJson.h"

#include <fmt/format.h>

namespace QuilloraContent {

namespace {

using Json = ContentFraming::Json;

// Pictures are drawn 100 units to the world unit, over the lesson's background (at -100) and under
// the mascots (from 10), which act in front of them.
constexpr int PixelsPerUnit = 100;
// The other layers are offsets from this one: ending cards at -59, their characters at -58, intro
// pop-ups at -55, small balloons at 40, the big balloon at 120 and its star at 121. The balloon
// offsets are large enough to pass the mascots' 10, so a change here moves every layer and must
// keep them on the right side of it.
constexpr int PictureOrder = -60;

Json Picture(const std::string& svg, int order) {
    return Typed("SvgPicture", {{"svg", svg}, {"pixelsPerUnit", PixelsPerUnit}, {"sortingOrder", order}});
}

// The body goes in as it is, without escaping, so it must already be valid SVG markup. Width and
// height set only the viewBox; at 100 units to the world unit, 240 by 240 makes a card 2.4 units
// square.
std::string Svg(int width, int height, const std::string& body) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)", width, height, body);
}

// A full-screen panel of one colour with a lighter band across its foot.
std::string Panel(const std::string& top, const std::string& ground) {
    // 1800 by 1000 is 18 by 10 world units. The band starts at 680, which is 180 below the
    // picture's middle, or 1.8 world units.
    return Svg(1800, 1000, fmt::format(R"(<rect width="1800" height="1000" fill="{}"/><rect y="680" width="1800" height="320" fill="{}"/>)", top, ground));
}

std::string SunSvg() {
    return Svg(200, 200, R"(<polygon points="100,0 112,30 88,30" fill="#ffb000"/><polygon points="100,200 112,170 88,170" fill="#ffb000"/>)"
                         R"(<polygon points="0,100 30,88 30,112" fill="#ffb000"/><polygon points="200,100 170,88 170,112" fill="#ffb000"/>)"
                         R"(<circle cx="100" cy="100" r="60" fill="#ffd23f"/>)");
}

std::string FlowerSvg(const std::string& petals) {
    // Later shapes paint over earlier ones: the stem comes first so that the lowest petal hides
    // its top, and the pale centre last so that it covers the petals' inner edges. The indexed {0}
    // lets one argument colour all four petals.
    return Svg(160, 220, fmt::format(R"(<rect x="74" y="100" width="12" height="120" fill="#3f9b3a"/>)"
                                     R"(<circle cx="80" cy="44" r="30" fill="{0}"/><circle cx="44" cy="80" r="30" fill="{0}"/>)"
                                     R"(<circle cx="116" cy="80" r="30" fill="{0}"/><circle cx="80" cy="116" r="30" fill="{0}"/>)"
                                     R"(<circle cx="80" cy="80" r="22" fill="#fff3a0"/>)",
                                     petals));
}

std::string CloudSvg() {
    // The rectangle fills the gaps under the three circles and gives the cloud a flat foot at 135,
    // level with the bottoms of the two outer circles (85 + 50 and 90 + 45).
    return Svg(260, 140, R"(<circle cx="80" cy="85" r="50" fill="#ffffff"/><circle cx="140" cy="60" r="55" fill="#ffffff"/>)"
                         R"(<circle cx="195" cy="90" r="45" fill="#ffffff"/><rect x="60" y="90" width="160" height="45" fill="#ffffff"/>)");
}

// A balloon of one colour on a string, 1.2 world units wide.
std::string BalloonSvg(const std::string& colour) {
    // The string starts at y 150, exactly at the knot's lower tip, so moving one means moving the
    // other. The half-transparent highlight comes last to lie over the balloon's colour.
    return Svg(120, 200, fmt::format(R"(<path d="M60 150 Q62 175 56 200" stroke="#777777" stroke-width="3" fill="none"/>)"
                                     R"(<ellipse cx="60" cy="70" rx="52" ry="66" fill="{0}"/>)"
                                     R"(<polygon points="52,138 68,138 60,150" fill="{0}"/>)"
                                     R"(<ellipse cx="42" cy="45" rx="12" ry="20" fill="#ffffff" fill-opacity="0.5"/>)",
                                     colour));
}

std::string StarSvg() {
    return Svg(100, 100, R"(<path d="M50 6 L62 38 L96 38 L68 58 L78 92 L50 72 L22 92 L32 58 L4 38 L38 38 Z" fill="#ffd23f" stroke="#ff9f1c" stroke-width="4"/>)");
}

std::string Text(const Json& root) { return Json{{"root", root}}.dump(2) + "\n"; }

// The intro: a sunny picture, its five backgrounds (grass first) and the mascots' greeting.
std::string IntroFile() {
    // Ids run from 1 to 9 here and start again in the other templates, so they need to be unique
    // only within one file. Objects and components share the one numbering.
    enum { Intro = 1, Visual, Grass, Beach, Indoor, Street, Sand, TobrikHolder, NuboHolder };
    const std::pair<int, std::pair<const char*, const char*>> backgrounds[] = {
        {Grass, {"#8fd3f4", "#7cc05a"}}, {Beach, {"#8fd3f4", "#f2d18b"}}, {Indoor, {"#f5e1c8", "#c08a5a"}},
        {Street, {"#a9c8e8", "#9a9a9a"}}, {Sand, {"#f7d9a0", "#e0b26a"}}};
    Json pictures = Json::array();
    Json ids = Json::array();
    // Same order as the backgrounds above: index k joins a name to its id and colours, so a new
    // background needs an entry in both arrays and a higher loop bound.
    const char* names[] = {"Grass", "Beach", "Indoor", "Street", "Sand"};
    for (std::size_t k = 0; k < 5; ++k) {
        const auto& [id, colours] = backgrounds[k];
        pictures.push_back({{"id", id}, {"name", names[k]}, {"components", Json::array({Picture(Panel(colours.first, colours.second), PictureOrder)})}});
        ids.push_back(id);
    }
    Json visual = {{"id", Visual}, {"name", "Visual"}, {"children", pictures}};
    // The intro's own two mascots, in front of the picture; the sector loads them with its own.
    const auto holder = [](const char* type, int id, float x) {
        // The id goes to the holder component and not to its object, and the intro's mascot fields
        // refer to that component.
        return Json{{"name", std::string(type) + "Holder"}, {"transform", At(x, -2.6f)},
                    {"components", Json::array({Typed("LessonAnimalHolder", {{"Type", type}}, id)})}};
    };
    Json fields = {{"tobrik", TobrikHolder},
                   {"nubo", NuboHolder},
                   {"visual", Visual},
                   {"defaultVoices", {"Sounds/Infos/Tobrik_Hello", "Sounds/Infos/Nubo_Hello"}},
                   {"backgroundList", ids}};
    return Text({{"name", "LessonIntro"},
                 {"components", Json::array({Typed("LessonIntro", fields, Intro)})},
                 {"children", Json::array({visual, holder("Tobrik", TobrikHolder, -5.5f), holder("Nubo", NuboHolder, 5.5f)})}});
}

// The ending: a bright panel, the mascots' places, and the lesson's characters in a row to tap.
std::string EndingFile() {
    // Creators count up from 30 and tap objects from 50. With more than 20 places, the creator at
    // index 20 would get id 50 and collide with the first tap object.
    enum { Visual = 1, TobrikPlace, NuboPlace, FirstPlace = 10, FirstCreator = 30, FirstTap = 50 };
    Json places = Json::array();
    Json creators = Json::array();
    Json taps = Json::array();
    for (int i = 0; i < ContentFraming::EndingPlaces; ++i) {
        // Centres the row on x = 0. With five places the indexes become -2 to 2 spacings; with
        // four they become -1.5 to 1.5, which is why the division is by 2.0f and not by an
        // integer.
        const float x = (static_cast<float>(i) - (ContentFraming::EndingPlaces - 1) / 2.0f) * ContentFraming::EndingSpacing;
        // The 240-unit picture is 2.4 world units wide, the same as the collider, so the whole
        // card takes the tap. Change both sizes together. The frame is inset by 6 because half of
        // its 10-unit stroke falls outside the rectangle and would otherwise be cut off.
        Json card = {{"name", fmt::format("CharacterPlace{}", i + 1)},
                     {"transform", At(x, ContentFraming::EndingRowY)},
                     {"components", Json::array({Picture(Svg(240, 240, R"(<rect x="6" y="6" width="228" height="228" rx="30" fill="#fffdf5" stroke="#ffb000" stroke-width="10"/>)"), PictureOrder + 1),
                                                 Typed("BoxCollider2D", {{"_size", {2.4, 2.4}}}), Typed("TBRaycastReceiver"),
                                                 Typed("TapChecker"), Typed("GeneralTapObject", {{"correct", true}}, FirstTap + i)})},
                     {"children", Json::array({{{"name", "Character"},
                                                {"transform", At(0.0f, 0.0f)},
                                                {"components", Json::array({Typed("SVGCharacterCreator", {{"_sortingOrder", PictureOrder + 2}, {"_customScale", 0.00175}, {"_autoDisplay", false}}, FirstCreator + i)})}}})}};
        places.push_back(card);
        // Creator i and tap object i belong to the same card, so the two lists must stay in step.
        creators.push_back(FirstCreator + i);
        taps.push_back(FirstTap + i);
    }
    Json visual = {{"id", Visual},
                   {"name", "Visual"},
                   {"components", Json::array({Picture(Panel("#ffe9a8", "#9ed77a"), PictureOrder)})},
                   {"children", places}};
    Json fields = {{"playHintVoOnStart", false},
                   {"playReward", false},
                   {"enableInteractHint", false},
                   {"tapObjects", taps},
                   {"tobrikReference", TobrikPlace},
                   {"nuboReference", NuboPlace},
                   {"vos", {"Sounds/Infos/Tobrik_Great", "Sounds/Infos/Nubo_Great"}},
                   {"visual", Visual},
                   {"svgCharacters", creators}};
    // The mascots' places are bare objects with a position and no components; the activity's
    // reference fields point at their object ids.
    Json children = Json::array({visual, {{"id", TobrikPlace}, {"name", "TobrikPlace"}, {"transform", At(-6.5f, -3.0f)}},
                                 {{"id", NuboPlace}, {"name", "NuboPlace"}, {"transform", At(6.5f, -3.0f)}}});
    return Text({{"name", "EndingActivity"}, {"components", Json::array({Typed("EndingActivity", fields)})}, {"children", children}});
}

// The reward: four balloon colours and the star balloon, waiting inactive for the flight.
std::string RewardFile() {
    // The small balloons take ids 10 to 14, which leaves room for up to ten before they reach Big
    // at 20.
    enum { Controller = 1, Star = 5, FirstBalloon = 10, Big = 20 };
    const char* colours[] = {"#ff595e", "#ffca3a", "#8ac926", "#1982c4", "#6a4c93"};
    Json templates = Json::array();
    Json ids = Json::array();
    // Returns an array of two components. The callers append its elements one by one, since
    // pushing the array whole would nest a list inside the component list.
    const auto touchable = [](float w, float h) {
        return Json::array({Typed("BoxCollider2D", {{"_size", {w, h}}}), Typed("TBRaycastReceiver")});
    };
    for (int i = 0; i < 5; ++i) {
        Json components = Json::array({Picture(BalloonSvg(colours[i]), PictureOrder + 100)});
        for (auto& c : touchable(1.2f, 1.4f)) components.push_back(c);
        components.push_back(Typed("RewardBalloon", {}, FirstBalloon + i));
        // The id list given to the controller holds the ids of the RewardBalloon components, not
        // of these objects, which have none.
        templates.push_back({{"name", fmt::format("Balloon{}", i + 1)}, {"active", false}, {"components", components}});
        ids.push_back(FirstBalloon + i);
    }
    Json bigComponents = Json::array({Picture(BalloonSvg("#ff7eb6"), PictureOrder + 180)});
    for (auto& c : touchable(1.2f, 1.4f)) bigComponents.push_back(c);
    bigComponents.push_back(Typed("BigRewardBalloon", {{"starBalloon", Star}}, Big));
    bigComponents.push_back(Typed("TweenAnimation", {{"animationType", "Scale"}, {"endValue", {2.6, 2.6, 2.6}}, {"duration", 1.0}, {"loops", -1}, {"loopType", "Yoyo"}, {"autoPlay", false}}));
    // The scale of 2 doubles the 1.2-unit balloon to 2.4 units and carries over to the child star,
    // whose own 0.5 cancels it: the star ends up 1 world unit wide.
    templates.push_back({{"name", "BigBalloon"},
                         {"active", false},
                         {"transform", {{"scale", {2, 2, 2}}}},
                         {"components", bigComponents},
                         {"children", Json::array({{{"id", Star}, {"name", "Star"}, {"transform", {{"position", {0, 0.1, 0}}, {"scale", {0.5, 0.5, 0.5}}}}, {"components", Json::array({Picture(StarSvg(), PictureOrder + 181)})}}})}});
    // The object takes id 101 because id 1 already belongs to its controller component, the one
    // RewardActivity refers to.
    Json controller = {{"id", Controller + 100},
                       {"name", "Balloons"},
                       {"components", Json::array({Typed("RewardBalloonController", {{"balloonPrefabs", ids}, {"bigBalloonPrefab", Big}}, Controller)})},
                       {"children", templates}};
    return Text({{"name", "RewardActivity"},
                 {"components", Json::array({Typed("RewardActivity", {{"balloonController", Controller}})})},
                 {"children", Json::array({controller})}});
}

Json Loader(const char* name, const char* type, const char* path, Json fields = Json::object()) {
    // Written after the caller's fields, so a "holder" passed in would be replaced. The fields are
    // taken by value, which lets them be changed and moved on without touching the caller's copy.
    fields["holder"] = {{"activityPrefab", {{"resource", path}}}};
    return {{"name", name}, {"components", Json::array({Typed(type, std::move(fields))})}};
}

}  // namespace

std::vector<ContentFraming::File> ContentFraming::Templates() {
    // The steps below use these same path constants, so changing one moves the file and its loader
    // together.
    return {{IntroPath, IntroFile()}, {EndingPath, EndingFile()}, {RewardPath, RewardFile()}};
}

Json ContentFraming::IntroStep() {
    Json step = Loader("Intro", "IntroLoader", IntroPath, {{"introBackgroundType", "Grass"}});
    // These pictures hang on the step itself and are not part of the intro template, so they can
    // change without touching that file. Positions are in world units.
    const std::pair<std::string, std::pair<float, float>> items[] = {
        {SunSvg(), {-6.5f, 3.2f}}, {CloudSvg(), {-2.0f, 3.4f}}, {FlowerSvg("#ff7eb6"), {3.0f, -3.0f}}, {FlowerSvg("#b28dff"), {5.5f, -3.2f}}};
    Json children = Json::array();
    int k = 0;
    for (const auto& [svg, at] : items) {
        // The counter rises before it is used, so the names run from PopupItem1 to PopupItem4.
        children.push_back({{"name", fmt::format("PopupItem{}", ++k)},
                            {"transform", At(at.first, at.second)},
                            {"components", Json::array({Picture(svg, PictureOrder + 5), Typed("PopupBehaviour")})}});
    }
    step["children"] = children;
    return step;
}

Json ContentFraming::EndingStep() { return Loader("Ending", "ActivityLoader", EndingPath); }

Json ContentFraming::RewardStep() { return Loader("Reward", "ActivityLoader", RewardPath); }

}  // namespace QuilloraContent
