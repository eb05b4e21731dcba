#include "ContentPractice.h"

#include <fmt/format.h>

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

std::string Text(const Json& json) { return json.dump(2) + "\n"; }

Json Typed(const char* type, Json fields = Json::object(), int id = 0) {
    Json component = {{"type", type}};
    if (id > 0) component["id"] = id;
    if (!fields.empty()) component["fields"] = std::move(fields);
    return component;
}

Json Object(const std::string& name, Json components, Json children = Json::array(), int id = 0) {
    Json object = {{"name", name}, {"components", std::move(components)}};
    if (id > 0) object["id"] = id;
    if (!children.empty()) object["children"] = std::move(children);
    return object;
}

Json At(float x, float y, float z = 0) { return {{"position", {x, y, z}}}; }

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

// A piping bag, 160 x 240 units: the bag in its jam's colour, a white label for the glyph and
// the metal nozzle at the bottom.
std::string PipingSvg(const char* jam) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 240">)"
                       R"(<path d="M 14 20 Q 80 0 146 20 L 92 200 L 68 200 Z" fill="{}" stroke="#5b4636" stroke-width="5"/>)"
                       R"(<circle cx="80" cy="78" r="50" fill="#ffffff" stroke="#5b4636" stroke-width="4"/>)"
                       R"(<path d="M 66 198 L 94 198 L 86 236 L 74 236 Z" fill="#b8c4cc" stroke="#5b4636" stroke-width="4"/></svg>)",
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
                                                                        1600, 1000, 16, 260)})),
                                     Object("Open", Json::array({Typed("DelayBehaviour", {{"delay", 1.0}}, FirstAnim)}))}),
                        First);
    Json texts = Json::array();
    for (int i = 0; i < 10; ++i) {
        Json text = Object(fmt::format("Character{}", i + 1), Json::array({Label("", 0.09f, {0.35, 0.2, 0.1, 1}, TextFirst + i)}));
        text["transform"] = At(-5.4f + 1.2f * static_cast<float>(i), -2.6f, -0.2f);
        texts.push_back(text);
    }
    for (int i = 0; i < 5; ++i) {
        Json place = {{"id", PhotoFirst + i}, {"name", fmt::format("Photo{}", i + 1)}, {"transform", At(-5.0f + 2.5f * static_cast<float>(i), 1.2f, -0.2f)}};
        place["children"] = Json::array({Object("Frame", Json::array({Svg(R"(<rect x="4" y="4" width="192" height="192" rx="20" fill="#ffffff" stroke="#f2a65a" stroke-width="8"/>)",
                                                                          200, 200, 2.2f, 262)}))});
        texts.push_back(place);
    }
    Json board = Object("Board", Json::array({Svg(R"(<rect x="40" y="60" width="1520" height="880" rx="60" fill="#fff8ec" stroke="#b5651d" stroke-width="16"/>)"
                                                  R"(<rect x="120" y="700" width="1360" height="160" rx="30" fill="#ffe2b0"/>)",
                                                  1600, 1000, 16, 261)}),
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
                   {"_normalTobrikVOs", Json::array({voice("Tobrik_Hello")})},
                   {"_normalNuboVOs", Json::array({voice("Nubo_Hello")})}};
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
        Json face = Object("Face", Json::array({PictureOf(FacePath(0), 100, 20, FaceFirst + i)}));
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
        Json bag = Object("Bag", Json::array({Svg(PipingSvg(JamColours[jam]).substr(0), 160, 240, 1.6f, 40)}));
        // The bag's picture is a whole document: pass it as is.
        bag["components"][0]["fields"]["svg"] = PipingSvg(JamColours[jam]);
        Json glyph = Object("Glyph", Json::array({Typed("SVGCharacterCreator", {{"_characterColor", {0.35, 0.24, 0.17, 1}}, {"_sortingOrder", 42},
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
    Json table = Object("Table", Json::array({Svg(R"(<rect width="1600" height="1000" fill="#fff3dc"/><rect y="640" width="1600" height="360" fill="#e0b184"/>)"
                                                  R"(<rect y="640" width="1600" height="18" fill="#c48a5a"/>)",
                                                  1600, 1000, 16, 5)}));
    table["transform"] = At(0, 0, 1);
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

std::string EndingFile(const std::string& name) {
    enum Ids { TextFirst = 10 };
    Json texts = Json::array(), ids = Json::array();
    for (int i = 0; i < 5; ++i) {
        Json text = Object(fmt::format("Character{}", i + 1), Json::array({Label("", 0.14f, {0.35, 0.2, 0.1, 1}, TextFirst + i)}));
        text["transform"] = At(-5.0f + 2.5f * static_cast<float>(i), 0.5f, -0.2f);
        texts.push_back(text);
        ids.push_back(TextFirst + i);
    }
    Json board = Object("Board", Json::array({Svg(R"(<rect x="40" y="200" width="1520" height="520" rx="60" fill="#fff8ec" stroke="#b5651d" stroke-width="16"/>)",
                                                  1600, 1000, 16, 5)}),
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
        files.push_back({folder + name, JamFile(name, lessonIndex)});
    }
    files.push_back({folder + "Practice_Ending", EndingFile("Practice_Ending")});
    return files;
}

std::vector<ContentPractice::File> ContentPractice::Assets() {
    std::vector<File> files;
    for (int c = 0; c < 6; ++c) files.push_back({"Resources/" + FacePath(c) + ".svg", CakeSvg(JamColours[c], c != 0)});
    Json list = {{"standardAudioSource", {{"name", "PracticeSoundSource"}}},
                 {"poolSize", -1},
                 {"sounds", {"Sounds/Infos/QL_SFX_PourFrosting", "Sounds/Infos/QL_SFX_CompleteFillMold", "Sounds/Infos/Tobrik_PracticeIntro1",
                             "Sounds/Infos/Nubo_PracticeIntro2", "Sounds/Infos/Tobrik_PracticeIntro3", "Sounds/Infos/Nubo_PracticeIntro4",
                             "Sounds/Infos/Tobrik_PracticeEnding", "Sounds/Infos/Nubo_Bye", "Sounds/Infos/Tobrik_Hello", "Sounds/Infos/Nubo_Hello",
                             "Sounds/Infos/Tobrik_Great"}}};
    files.push_back({std::string("Resources/") + SoundList + ".json", list.dump() + "\n"});
    return files;
}

std::vector<ContentPractice::File> ContentPractice::WordCards(const std::vector<std::string>& words) {
    std::vector<File> files;
    for (const auto& word : words) {
        Json card = Object("Card", Json::array({Svg(R"(<rect x="6" y="6" width="188" height="188" rx="24" fill="#fffdf5" stroke="#7cc4e8" stroke-width="10"/>)",
                                                    200, 200, 1.9f, 263)}));
        Json text = Object("Word", Json::array({Label(word, 0.09f, {0.16, 0.45, 0.7, 1})}));
        text["transform"] = At(0, 0, -0.1f);
        files.push_back({std::string(WordCardFolder) + "Words_" + word, Text({{"root", Object("Words_" + word, Json::array(), Json::array({card, text}))}})});
    }
    return files;
}

}  // namespace QuilloraContent
