#include "ContentPractice.h"
#include "ContentJson.h"

#include <fmt/format.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/lesson/LessonFlowDataCreator.h"

namespace QuilloraContent {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* PictureFolder = "Practice/Pictures/";
constexpr const char* SoundList = "Sounds/Lists/PracticeSounds";
// Jam colours in the order of eJamColor: Default, Green, Blue, Yellow, Red, Pink.
constexpr const char* JamColours[] = {"#f3d9a4", "#7cc95a", "#5aa7e8", "#ffd23f", "#e8474c", "#ff8fc2"};
constexpr const char* JamNames[] = {"Default", "Green", "Blue", "Yellow", "Red", "Pink"};
// The five pipings' jams.
constexpr int PipingJams[] = {4, 1, 3, 2, 5};
constexpr float GlyphShare = 1.0f / 1024.0f;
constexpr const char* PracticeSounds[] = {"QL_SFX_PourFrosting", "QL_SFX_CompleteFillMold", "QL_SFX_PickUpDecoration", "QL_SFX_PutDownDecoration",
                                          "QL_SFX_SlideItem", "Tobrik_PracticeIntro1", "Nubo_PracticeIntro2", "Tobrik_PracticeIntro3",
                                          "Nubo_PracticeIntro4", "Tobrik_PracticeAgain", "Nubo_PracticeAgain", "Tobrik_PracticeEnding", "Nubo_Bye"};

std::string Text(const Json& json) { return json.dump(2) + "\n"; }

Json Svg(const std::string& body, float width, float height, float worldWidth, int order) {
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)", width, height, body);
    return Typed("SvgPicture", {{"svg", svg}, {"pixelsPerUnit", width / worldWidth}, {"sortingOrder", order}});
}

Json PictureOf(const std::string& resource, float ppu, int order, int id = 0) {
    return Typed("SvgPicture", {{"picture", {{"resource", resource}}}, {"pixelsPerUnit", ppu}, {"sortingOrder", order}}, id);
}

Json Label(const std::string& text, float size, const Json& colour, int id = 0) {
    return Typed("TextMesh", {{"_text", text}, {"_color", colour}, {"_characterSize", size}, {"_fontSize", 100}}, id);
}

// A cake seen from the side, 200 x 160 units (2 world units wide at 100 per unit): a plate, the
// sponge and, filled, a jam top with drips in the jam's colour.
std::string CakeSvg(const char* jam, bool filled) {
    std::string body = R"(<ellipse cx="100" cy="146" rx="96" ry="12" fill="#ffffff" stroke="#c9c9c9" stroke-width="3"/>)"
                       R"(<rect x="22" y="62" width="156" height="80" rx="14" fill="#f6c27a"/>)"
                       R"(<rect x="22" y="98" width="156" height="10" fill="#e8a85a"/>)";
    if (filled) {
        body += fmt::format(R"(<path d="M 18 70 Q 18 44 46 44 L 154 44 Q 182 44 182 70 L 182 78 Q 172 96 162 78 Q 150 100 138 78 )"
                            R"(Q 124 102 110 78 Q 96 100 82 78 Q 68 98 56 78 Q 44 102 32 78 Q 24 92 18 78 Z" fill="{}"/>)"
                            R"(<circle cx="70" cy="56" r="6" fill="#ffffff" fill-opacity="0.6"/>)",
                            jam);
    } else {
        body += R"(<rect x="22" y="54" width="156" height="16" rx="8" fill="#fbe3b8"/>)";
    }
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 160">{}</svg>)", body);
}

// The drawing of a piping bag, 160 x 240 units: the bag in its jam's colour, a white label for the glyph and
// the metal nozzle at the bottom.
std::string PipingSvg(const char* jam) {
    return fmt::format(R"(<path d="M 14 20 Q 80 0 146 20 L 92 200 L 68 200 Z" fill="{}" stroke="#5b4636" stroke-width="5"/>)"
                       R"(<circle cx="80" cy="78" r="50" fill="#ffffff" stroke="#5b4636" stroke-width="4"/>)"
                       R"(<path d="M 66 198 L 94 198 L 86 236 L 74 236 Z" fill="#b8c4cc" stroke="#5b4636" stroke-width="4"/>)",
                       jam);
}

std::string FacePath(int colour) { return std::string(PictureFolder) + "Cake_" + JamNames[colour]; }

// The white flash and the cover of the intro, and a board of 10 characters with 5 picture places.
std::string IntroFile() {
    enum Ids { Mask = 2, Cover, First, Board, Second, FirstAnim, SecondAnim, FirstTime, TextFirst = 20, PhotoFirst = 40 };
    const Json screen = {{"width", 1600}, {"height", 1000}};
    Json mask = Object("WhiteMask", Json::array({Svg(R"(<rect width="1600" height="1000" fill="#ffffff"/>)", 1600, 1000, 16, 300)}), {}, Mask);
    Json cover = Object("BackgroundCover", Json::array({Svg(R"(<rect width="1600" height="1000" fill="#ffe9c7"/>)", 1600, 1000, 16, 250)}), {},
                        Cover);
    // The intro fades the pictures themselves.
    mask.erase("id");
    cover.erase("id");
    mask["components"][0]["id"] = Mask;
    cover["components"][0]["id"] = Cover;
    mask["transform"] = At(0, 0, -1);
    cover["transform"] = At(0, 0, -0.9f);
    Json first = Object("FirstTransition", Json::array(),
                        Json::array({Object("Kitchen", Json::array({Svg(R"(<rect width="1600" height="1000" fill="#fff3dc"/>)"
                                                                        R"(<rect y="760" width="1600" height="240" fill="#e0b184"/>)"
                                                                        R"(<circle cx="800" cy="420" r="180" fill="#f6c27a"/>)",
                                                                        1600, 1000, 16, -32)})),
                                     Object("Open", Json::array({Typed("DelayBehaviour", {{"delay", 1.0}}, FirstAnim)}))}),
                        First);
    Json texts = Json::array();
    for (int i = 0; i < 10; ++i) {
        Json text = Object(fmt::format("Character{}", i + 1), Json::array({Label("", 0.09f, {0.35, 0.2, 0.1, 1}, TextFirst + i)}));
        text["transform"] = At(-4.95f + 1.1f * static_cast<float>(i), -2.6f, -0.2f);
        texts.push_back(text);
    }
    for (int i = 0; i < 5; ++i) {
        Json place = {{"id", PhotoFirst + i}, {"name", fmt::format("Photo{}", i + 1)}, {"transform", At(-4.8f + 2.4f * static_cast<float>(i), 1.2f, -0.2f)}};
        place["children"] = Json::array({Object("Frame", Json::array({Svg(R"(<rect x="4" y="4" width="192" height="192" rx="20" fill="#ffffff" stroke="#f2a65a" stroke-width="8"/>)",
                                                                          200, 200, 2.2f, -28)}))});
        texts.push_back(place);
    }
    Json board = Object("Board", Json::array({Svg(R"(<rect x="180" y="60" width="1240" height="880" rx="60" fill="#fff8ec" stroke="#b5651d" stroke-width="16"/>)"
                                                  R"(<rect x="220" y="700" width="1160" height="160" rx="30" fill="#ffe2b0"/>)",
                                                  1600, 1000, 16, -30)}),
                        texts, Board);
    Json second = Object("SecondTransition", Json::array(),
                         Json::array({Object("Close", Json::array({Typed("DelayBehaviour", {{"delay", 1.0}}, SecondAnim)}))}), Second);
    Json textIds = Json::array();
    for (int i = 0; i < 10; ++i) textIds.push_back(TextFirst + i);
    Json photoIds = Json::array();
    for (int i = 0; i < 5; ++i) photoIds.push_back(PhotoFirst + i);
    const auto voice = [](const char* name) { return Json{{"resource", std::string("Sounds/Infos/") + name}}; };
    Json fields = {{"whiteMask", Mask},
                   {"backgroundCover", Cover},
                   {"firstTransition", First},
                   {"intro", Board},
                   {"secondTransition", Second},
                   {"firstTransitionAnimation", FirstAnim},
                   {"secondTransitionAnimation", SecondAnim},
                   {"characterMeshes", textIds},
                   {"photoParents", photoIds},
                   {"_firstTimeVOs", Json::array({voice("Tobrik_PracticeIntro1"), voice("Nubo_PracticeIntro2"), voice("Tobrik_PracticeIntro3"),
                                                   voice("Nubo_PracticeIntro4")})},
                   {"_normalTobrikVOs", Json::array({voice("Tobrik_PracticeAgain")})},
                   {"_normalNuboVOs", Json::array({voice("Nubo_PracticeAgain")})}};
    Json welcome = Object("FirstTimeWelcome", Json::array({Label("第一次练习！", 0.12f, {0.9, 0.4, 0.1, 1})}), {}, FirstTime);
    welcome["transform"] = At(0, 3.6f, -0.3f);
    Json activity = Object("Intro", Json::array({Typed("PracticeIntro", fields)}), Json::array({mask, cover, first, board, second}));
    Json root = Object("Practice_Intro",
                       Json::array({Typed("ActivityManager"),
                                    Typed("PracticeSector", {{"playerPrefsKey", "TB.QL.Lesson.Practice.Practice_Intro.NotFirstTime"}, {"firstTimeIntro", FirstTime}}),
                                    Typed("LessonUtilsHolder"), Typed("LessonEndSectorFlag")}),
                       Json::array({activity, welcome}));
    (void)screen;
    return Text({{"root", root}});
}

// The jam game: five pipings over five cakes; each cake keeps its face in the record of its slot.
std::string JamFile(const std::string& name, int lessonIndex) {
    enum Ids { Activity = 2, Outside, Enable, CakeFirst = 10, FaceFirst = 20, PinyinFirst = 30, PipingFirst = 40, GlyphFirst = 50 };
    Json cakes = Json::array();
    Json pipings = Json::array();
    Json cakeIds = Json::array(), pipingIds = Json::array();
    Json faces = Json::array();
    for (int c = 0; c < 6; ++c) faces.push_back({{"resource", FacePath(c)}});
    for (int i = 0; i < 5; ++i) {
        const float x = (static_cast<float>(i) - 2.0f) * ContentPractice::Spacing;
        const std::string slot = fmt::format("Practice_{}/JamCake_{}", lessonIndex, i + 1);
        Json face = Object("Face", Json::array({PictureOf(FacePath(0), 100, -20, FaceFirst + i)}));
        Json pinyin = Object("Pinyin", Json::array({Label("", 0.07f, {0.3, 0.18, 0.1, 1}, PinyinFirst + i)}));
        pinyin["transform"] = At(0, -1.05f, -0.2f);
        Json cake = Object(fmt::format("Cake_{}", i + 1),
                           Json::array({Typed("BoxCollider2D", {{"_size", {2.2, 1.8}}}),
                                        Typed("Cake", {{"textProPinyin", PinyinFirst + i}, {"colorCakeAssets", faces}, {"cakeFacadeRender", FaceFirst + i}},
                                              CakeFirst + i),
                                        Typed("JamArea", {{"jamInstancesAsset", slot}})}),
                           Json::array({face, pinyin}));
        cake["transform"] = At(x, ContentPractice::CakeY);
        cakes.push_back(cake);
        cakeIds.push_back(CakeFirst + i);

        const int jam = PipingJams[i];
        Json bag = Object("Bag", Json::array({Svg(PipingSvg(JamColours[jam]), 160, 240, 1.6f, -8)}));
        Json glyph = Object("Glyph", Json::array({Typed("SVGCharacterCreator", {{"_characterColor", {0.35, 0.24, 0.17, 1}}, {"_sortingOrder", -6},
                                                                                {"_customScale", 0.8f * GlyphShare}},
                                                        GlyphFirst + i)}));
        glyph["transform"] = At(0, 0.42f, -0.1f);
        Json nozzle = Object("Spawer", Json::array({Typed("JamPipingCollision")}));
        nozzle["transform"] = At(0, -ContentPractice::NozzleDrop);
        Json piping = Object(fmt::format("Piping_{}", i + 1),
                             Json::array({Typed("BoxCollider2D", {{"_size", {1.6, 2.4}}}), Typed("TBRaycastReceiver"), Typed("TBDrag2D", {{"dragOnPlane", true}}),
                                          Typed("JamPiping", {{"targetCharacter", GlyphFirst + i}, {"jamColor", JamNames[jam]}}, PipingFirst + i)}),
                             Json::array({bag, glyph, nozzle}));
        piping["transform"] = At(x, ContentPractice::PipingY, -0.5f);
        pipings.push_back(piping);
        pipingIds.push_back(PipingFirst + i);
    }
    Json outside = {{"id", Outside}, {"name", "PipingOutsidePoint"}, {"transform", At(0, 7.5f)}};
    // Only the table: the lesson's background and its back button stay in view above it.
    Json table = Object("Table", Json::array({Svg(R"(<rect y="0" width="1600" height="360" fill="#e0b184"/><rect y="0" width="1600" height="18" fill="#c48a5a"/>)",
                                                  1600, 360, 16, -40)}));
    table["transform"] = At(0, -3.2f, 1);
    Json round = Object("Round", Json::array(), Json::array({table}), Enable);
    cakes.insert(cakes.end(), pipings.begin(), pipings.end());
    Json game = Object("JamGame", Json::array({Typed("JamActivity", {{"cakes", cakeIds}, {"pipings", pipingIds}, {"pipingOutsidePoint", Outside},
                                                                      {"currentRoundEnableObjs", {Enable}}},
                                                                Activity)}),
                       Json::array({round, outside, Object("Pieces", Json::array(), cakes)}));
    Json root = Object(name, Json::array({Typed("ActivityManager"),
                                          Typed("PracticeSector", {{"playerPrefsKey", "TB.QL.Lesson.Practice." + name + ".NotFirstTime"}}),
                                          Typed("LessonUtilsHolder"), Typed("LessonEndSectorFlag")}),
                       Json::array({game}));
    return Text({{"root", root}});
}

// The decorations of the cake games, 100 x 100 units, in the order of Decoration.eDecorationType:
// blueberry, cherry, kiwi, roll, sprinkles, strawberry.
const char* const DecorationNames[] = {"Buleberry", "Cherry", "Kiwi", "Roll", "Sprinkles", "Strawberry"};
std::string DecorationSvg(int type) {
    static const char* const bodies[] = {
        R"(<circle cx="36" cy="58" r="22" fill="#4a5fc1"/><circle cx="64" cy="58" r="22" fill="#3b4fa8"/><circle cx="50" cy="36" r="22" fill="#5a6fd6"/><circle cx="50" cy="30" r="5" fill="#2a3570"/>)",
        R"(<path d="M 50 14 Q 62 30 70 46" stroke="#4d8a2f" stroke-width="6" fill="none"/><path d="M 50 14 Q 40 32 34 48" stroke="#4d8a2f" stroke-width="6" fill="none"/><circle cx="32" cy="66" r="20" fill="#d7263d"/><circle cx="70" cy="62" r="20" fill="#e63950"/>)",
        R"(<circle cx="50" cy="50" r="40" fill="#8a6a3a"/><circle cx="50" cy="50" r="34" fill="#8cc63f"/><circle cx="50" cy="50" r="12" fill="#f4f1c9"/><circle cx="50" cy="32" r="3" fill="#222"/><circle cx="66" cy="42" r="3" fill="#222"/><circle cx="66" cy="60" r="3" fill="#222"/><circle cx="50" cy="68" r="3" fill="#222"/><circle cx="34" cy="60" r="3" fill="#222"/><circle cx="34" cy="42" r="3" fill="#222"/>)",
        R"(<rect x="14" y="30" width="72" height="40" rx="20" fill="#f2c185"/><path d="M 30 50 Q 40 38 50 50 Q 60 62 70 50" stroke="#8b4a2b" stroke-width="8" fill="none"/>)",
        R"(<rect x="18" y="24" width="20" height="8" rx="4" fill="#ff5c8a"/><rect x="58" y="28" width="8" height="20" rx="4" fill="#3db8ff"/><rect x="28" y="56" width="8" height="20" rx="4" fill="#ffd23f"/><rect x="60" y="64" width="20" height="8" rx="4" fill="#7cc95a"/><rect x="40" y="42" width="20" height="8" rx="4" fill="#b06bff"/>)",
        R"(<path d="M 50 88 Q 14 60 22 34 Q 50 22 78 34 Q 86 60 50 88 Z" fill="#e8344a"/><path d="M 30 30 L 40 18 L 50 28 L 60 18 L 70 30 Z" fill="#4d8a2f"/><circle cx="40" cy="48" r="3" fill="#ffe36e"/><circle cx="58" cy="46" r="3" fill="#ffe36e"/><circle cx="50" cy="62" r="3" fill="#ffe36e"/><circle cx="38" cy="64" r="3" fill="#ffe36e"/><circle cx="62" cy="62" r="3" fill="#ffe36e"/>)"};
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">{}</svg>)", bodies[type]);
}
std::string DecorationPath(int type) { return std::string(PictureFolder) + "Decoration_" + DecorationNames[type]; }

Json DecorationPictures() {
    Json list = Json::array();
    for (int t = 0; t < 6; ++t) list.push_back({{"resource", DecorationPath(t)}});
    return list;
}

// One round of the decorating game: the jam game's cake of the round's slot, big in the middle,
// three decorations over it and the speech bubble with the round character's pinyin.
std::string DecoratingFile(const std::string& name, int lessonIndex, int round) {
    enum Ids { Activity = 2, Cake, Face, Template, TemplateShape, TemplatePicture, Root, Outside, Enable, Bubble, BubbleText,
               PoseFirst = 20, DecorationFirst = 30, ShapeFirst = 40, ShapePictureFirst = 50, GlyphFirst = 60, OutsideFirst = 70 };
    Json faces = Json::array();
    Json poses = Json::array(), poseIds = Json::array();
    const float poseX[] = {-0.55f, 0.0f, 0.55f};
    const float poseY[] = {0.42f, 0.55f, 0.42f};
    for (int i = 0; i < 3; ++i) {
        poses.push_back({{"id", PoseFirst + i}, {"name", fmt::format("Pose{}", i + 1)}, {"transform", At(poseX[i], poseY[i], -0.1f)}});
        poseIds.push_back(PoseFirst + i);
    }
    Json shapePicture = Typed("SvgPicture", {{"pixelsPerUnit", 100.0f / 0.6f}, {"sortingOrder", -15}}, TemplatePicture);
    Json templ = Object("DecorationTemplate", Json::array({shapePicture, Typed("DecorationShape", {{"decorationShapes", DecorationPictures()}, {"decorationRender", TemplatePicture}}, TemplateShape)}));
    templ["id"] = Template;
    templ["active"] = false;
    Json decorationsRoot = {{"id", Root}, {"name", "Decorations"}};
    Json face = Object("Face", Json::array({PictureOf(FacePath(0), 100, -20, Face)}));
    Json loader = Object("JamLoader", Json::array({Typed("JamLoader", {{"jamInstancesAsset", fmt::format("Practice_{}/JamCake_{}", lessonIndex, round)}})}));
    Json cakeChildren = Json::array({face, loader, templ, decorationsRoot});
    cakeChildren.insert(cakeChildren.end(), poses.begin(), poses.end());
    Json cake = Object("DecoratedCake",
                       Json::array({Typed("BoxCollider2D", {{"_size", {2.2, 1.8}}}),
                                    Typed("DecoratedCake", {{"decorationInstanceAsset", fmt::format("Practice_{}/DecoratedCake_{}", lessonIndex, round)},
                                                            {"cakeFacadeRender", Face}, {"decorationPrefab", Template}, {"decortaionRoot", Root},
                                                            {"decortaionPoses", poseIds}},
                                          Cake)}),
                       cakeChildren);
    cake["transform"] = {{"position", {0, ContentPractice::DecoratedCakeY, 0}}, {"scale", {1.6, 1.6, 1}}};

    Json decorations = Json::array(), decorationIds = Json::array(), outsides = Json::array(), outsideIds = Json::array();
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * ContentPractice::DecorationSpacing;
        Json plate = Object("Plate", Json::array({Svg(R"(<circle cx="50" cy="50" r="46" fill="#ffffff" stroke="#f2a65a" stroke-width="6"/>)", 100, 100, 1.7f, -10)}));
        Json shape = Object("Shape", Json::array({Typed("SvgPicture", {{"pixelsPerUnit", 100.0f / 0.9f}, {"sortingOrder", -9}}, ShapePictureFirst + i),
                                                  Typed("DecorationShape", {{"decorationShapes", DecorationPictures()}, {"decorationRender", ShapePictureFirst + i}}, ShapeFirst + i)}));
        shape["transform"] = At(0, 0.25f, -0.05f);
        Json glyph = Object("Glyph", Json::array({Typed("SVGCharacterCreator", {{"_characterColor", {0.35, 0.24, 0.17, 1}}, {"_sortingOrder", -8}, {"_customScale", 0.55f * GlyphShare}},
                                                        GlyphFirst + i)}));
        glyph["transform"] = At(0, -0.42f, -0.1f);
        Json decoration = Object(fmt::format("Decoration_{}", i + 1),
                                 Json::array({Typed("BoxCollider2D", {{"_size", {1.7, 1.7}}}), Typed("TBRaycastReceiver"), Typed("TBDrag2D", {{"dragOnPlane", true}}),
                                              Typed("Decoration", {{"decorationShapes", {ShapeFirst + i}}, {"targetCharacter", GlyphFirst + i}}, DecorationFirst + i)}),
                                 Json::array({plate, shape, glyph}));
        decoration["transform"] = At(x, ContentPractice::DecorationY, -0.5f);
        decorations.push_back(decoration);
        decorationIds.push_back(DecorationFirst + i);
        outsides.push_back({{"id", OutsideFirst + i}, {"name", fmt::format("DecorationOutside{}", i + 1)}, {"transform", At(x, 7.5f)}});
        outsideIds.push_back(OutsideFirst + i);
    }
    Json bubbleText = Object("Pinyin", Json::array({Label("", 0.08f, {0.3, 0.18, 0.1, 1}, BubbleText)}));
    bubbleText["transform"] = At(0, 0.1f, -0.1f);
    Json bubble = Object("Bubble", Json::array({Svg(R"(<path d="M 20 10 L 180 10 Q 196 10 196 26 L 196 94 Q 196 110 180 110 L 60 110 L 30 136 L 40 110 L 20 110 Q 4 110 4 94 L 4 26 Q 4 10 20 10 Z" fill="#ffffff" stroke="#5b4636" stroke-width="5"/>)",
                                                    200, 140, 2.4f, -12)}),
                         Json::array({bubbleText}), Bubble);
    bubble["transform"] = At(-4.6f, -0.4f, -0.3f);
    Json table = Object("Table", Json::array({Svg(R"(<rect y="0" width="1600" height="300" fill="#e0b184"/><rect y="0" width="1600" height="14" fill="#c48a5a"/>)",
                                                  1600, 300, 16, -40)}));
    table["transform"] = At(0, -3.5f, 1);
    Json roundObjects = Object("Round", Json::array(), Json::array({table}), Enable);
    Json cakeOutside = {{"id", Outside}, {"name", "CakeOutsidePoint"}, {"transform", At(0, -8.0f)}};
    Json pieces = Json::array({cake});
    pieces.insert(pieces.end(), decorations.begin(), decorations.end());
    Json children = Json::array({roundObjects, cakeOutside, bubble, Object("Pieces", Json::array(), pieces)});
    children.insert(children.end(), outsides.begin(), outsides.end());
    Json game = Object("DecoratingGame",
                       Json::array({Typed("DecoratingActivity", {{"decoratedCakes", {Cake}}, {"decorations", decorationIds}, {"cakeOutsidePoint", Outside},
                                                                 {"decorationOutsidePoints", outsideIds}, {"currentRoundEnableObjs", {Enable}},
                                                                 {"targetBubble", Bubble}, {"targetChar", BubbleText}, {"currentRound", round}},
                                          Activity)}),
                       children);
    Json root = Object(name, Json::array({Typed("ActivityManager"), Typed("PracticeSector", {{"playerPrefsKey", "TB.QL.Lesson.Practice." + name + ".NotFirstTime"}}),
                                          Typed("LessonUtilsHolder"), Typed("LessonEndSectorFlag")}),
                       Json::array({game}));
    return Text({{"root", root}});
}

std::string EndingFile(const std::string& name) {
    enum Ids { TextFirst = 10 };
    Json texts = Json::array(), ids = Json::array();
    // Two rows of five: a practice's ten characters (a smaller group repeats from the first).
    for (int i = 0; i < 10; ++i) {
        Json text = Object(fmt::format("Character{}", i + 1), Json::array({Label("", 0.12f, {0.35, 0.2, 0.1, 1}, TextFirst + i)}));
        text["transform"] = At(-4.4f + 2.2f * static_cast<float>(i % 5), i < 5 ? 1.4f : -0.4f, -0.2f);
        texts.push_back(text);
        ids.push_back(TextFirst + i);
    }
    Json board = Object("Board", Json::array({Svg(R"(<rect x="40" y="200" width="1520" height="520" rx="60" fill="#fff8ec" stroke="#b5651d" stroke-width="16"/>)",
                                                  1600, 1000, 16, -30)}),
                        texts);
    board["transform"] = At(0, 0, 0.5f);
    const auto voice = [](const char* n) { return Json{{"resource", std::string("Sounds/Infos/") + n}}; };
    Json fields = {{"characterMeshes", ids}, {"firstVOs", Json::array({voice("Tobrik_Great")})}, {"secondVOs", Json::array({voice("Tobrik_PracticeEnding")})}};
    Json root = Object(name, Json::array({Typed("ActivityManager"), Typed("PracticeSector"), Typed("LessonUtilsHolder"), Typed("LessonEndSectorFlag")}),
                       Json::array({Object("Ending", Json::array({Typed("PracticeEnding", fields)}), Json::array({board}))}));
    return Text({{"root", root}});
}

}  // namespace

ContentPractice::File ContentPractice::Intro() { return {TB::QL::Lesson::LessonFlowDataCreator::PracticeIntroPath, IntroFile()}; }

std::vector<ContentPractice::File> ContentPractice::Sectors(int lessonIndex) {
    const std::string practice = fmt::format("Practice_{}", lessonIndex);
    const std::string folder = std::string(TB::QL::Lesson::LessonFlowDataCreator::LessonSectorPath) + "Practice/" + practice + "/";
    const int games = (lessonIndex == 1 ? 8 : 9) - 2;
    std::vector<File> files;
    for (int game = 1; game <= games; ++game) {
        const std::string name = fmt::format("{}-{}", practice, game);
        // The jam game first (and last, for a seventh game); the decorating rounds between.
        const bool decorating = game >= 2 && game <= 6;
        files.push_back({folder + name, decorating ? DecoratingFile(name, lessonIndex, game - 1) : JamFile(name, lessonIndex)});
    }
    files.push_back({folder + "Practice_Ending", EndingFile("Practice_Ending")});
    return files;
}

std::vector<ContentPractice::File> ContentPractice::Assets() {
    std::vector<File> files;
    for (int c = 0; c < 6; ++c) files.push_back({"Resources/" + FacePath(c) + ".svg", CakeSvg(JamColours[c], c != 0)});
    for (int t = 0; t < 6; ++t) files.push_back({"Resources/" + DecorationPath(t) + ".svg", DecorationSvg(t)});
    // The practice's own sounds (clips by tools/soundgen/make-sounds), each with its record, and the
    // list the practice sectors lend the lesson's sound hub, which also holds a mascot's praise.
    Json sounds = Json::array();
    for (const char* name : PracticeSounds) {
        files.push_back({fmt::format("Resources/Sounds/Infos/{}.json", name), Json({{"audioClips", {std::string("Sounds/Clips/") + name}}}).dump() + "\n"});
        sounds.push_back(std::string("Sounds/Infos/") + name);
    }
    sounds.push_back("Sounds/Infos/Tobrik_Great");
    Json list = {{"standardAudioSource", {{"name", "PracticeSoundSource"}}}, {"poolSize", -1}, {"sounds", sounds}};
    files.push_back({std::string("Resources/") + SoundList + ".json", list.dump() + "\n"});
    return files;
}

std::vector<ContentPractice::File> ContentPractice::WordCards(const std::vector<std::string>& words) {
    std::vector<File> files;
    for (const auto& word : words) {
        Json card = Object("Card", Json::array({Svg(R"(<rect x="6" y="6" width="188" height="188" rx="24" fill="#fffdf5" stroke="#7cc4e8" stroke-width="10"/>)",
                                                    200, 200, 1.9f, -26)}));
        Json text = Object("Word", Json::array({Label(word, 0.09f, {0.16, 0.45, 0.7, 1})}));
        text["transform"] = At(0, 0, -0.1f);
        files.push_back({std::string(WordCardFolder) + "Words_" + word, Text({{"root", Object("Words_" + word, Json::array(), Json::array({card, text}))}})});
    }
    return files;
}

namespace {

// The screen of the touch script: 1280 x 800 pixels from the bottom-left, 80 to a world unit.
struct Screen {
    static float X(float world) { return 640.0f + 80.0f * world; }
    static float Y(float world) { return 400.0f + 80.0f * world; }
};

// One finger's moves, a frame (1/60 s) apart.
struct Finger {
    std::string text;
    float t = 0, x = 0, y = 0;
    void Down(float at, float px, float py) {
        t = at, x = px, y = py;
        text += fmt::format("{:.3f} down 1 {:.1f} {:.1f}\n", t, x, y);
    }
    void MoveTo(float px, float py, float seconds) {
        const int steps = std::max(1, static_cast<int>(seconds * 60.0f + 0.5f));
        const float x0 = x, y0 = y;
        for (int i = 1; i <= steps; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            t += seconds / static_cast<float>(steps);
            x = x0 + (px - x0) * f, y = y0 + (py - y0) * f;
            text += fmt::format("{:.3f} move 1 {:.1f} {:.1f}\n", t, x, y);
        }
    }
    void Hold(float seconds) { t += seconds; }
    void Up() { text += fmt::format("{:.3f} up 1 {:.1f} {:.1f}\n", t, x, y); }
};

}  // namespace

std::string ContentPractice::TouchScript(const ScriptOptions& options) {
    constexpr float CakeHold = 1.25f;  // a cake fills after a second under its own piping
    Finger finger;
    finger.text = fmt::format(
        "# Plays practice 1 (catalogue lesson 3) at 1280 x 800, pixels from the bottom-left corner (tools/content\n"
        "# --practice-script). The intro needs no finger. The jam game (from {0:.1f} s): the pipings stand on y {1:.0f} at\n"
        "# x 240, 440, 640, 840, 1040 and the cakes below them on y {2:.0f}; where each character's piping stands\n"
        "# changes from run to run, so each piping in turn is carried along the row at the cakes' height (its\n"
        "# nozzle {3:.1f} units under the finger), held {4:.2f} s over every cake, lifted and let go: a cake fills\n"
        "# from its own piping and counts a wrong answer for its character when another piping touches it first.\n"
        "# The decorating rounds (from {5:.1f} s to {6:.1f} s): the three decorations on y {7:.0f} at x 360, 640 and\n"
        "# 920 are dragged onto the cake at (640, {8:.0f}) in turn, one every 1.3 s, whichever round is on;\n"
        "# a drag while no decoration stands there changes nothing. The ending needs no finger.\n",
        options.jamStart, Screen::Y(PipingY), Screen::Y(CakeY), NozzleDrop, CakeHold, options.decoratingStart, options.decoratingEnd,
        Screen::Y(DecorationY), Screen::Y(DecoratedCakeY));
    const float top = Screen::Y(PipingY);
    const float nozzleAtCake = Screen::Y(CakeY + NozzleDrop);
    float at = options.jamStart;
    for (int p = 0; p < 5; ++p) {
        const float home = Screen::X((static_cast<float>(p) - 2.0f) * Spacing);
        finger.text += fmt::format("# piping {}\n", p + 1);
        finger.Down(at, home, top);
        // Along the top to the first cake's column, so no cake is touched on the way.
        finger.MoveTo(Screen::X(-2.0f * Spacing), top, 0.3f);
        finger.MoveTo(finger.x, nozzleAtCake, 0.2f);
        finger.Hold(CakeHold);
        for (int c = 1; c < 5; ++c) {
            finger.MoveTo(Screen::X((static_cast<float>(c) - 2.0f) * Spacing), nozzleAtCake, 0.15f);
            finger.Hold(CakeHold);
        }
        // Lifted clear of the cakes before it is let go and flies home.
        finger.MoveTo(finger.x, top, 0.2f);
        finger.Up();
        at = finger.t + 0.35f;
    }
    finger.text += "# the decorating rounds\n";
    for (int k = 0; options.decoratingStart + 1.3f * static_cast<float>(k) < options.decoratingEnd; ++k) {
        finger.Down(options.decoratingStart + 1.3f * static_cast<float>(k), Screen::X((static_cast<float>(k % 3) - 1.0f) * DecorationSpacing),
                    Screen::Y(DecorationY));
        finger.MoveTo(Screen::X(0), Screen::Y(DecoratedCakeY), 0.4f);
        finger.Hold(0.2f);
        finger.Up();
    }
    return finger.text;
}

}  // namespace QuilloraContent
