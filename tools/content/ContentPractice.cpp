/*
 * Writes the practice's game screens as JSON sector files, together with their pictures, sound
 * records, word cards and the touch scripts that play them. Sectors picks the chain of games for a
 * lesson and calls one builder per game; the builders link objects and components by numeric ids
 * that are local to one file. Games of a chain also share records named after the practice and a
 * slot, such as Practice_1/JamCake_2, which one game keeps and a later one loads. The touch
 * scripts use the same ContentPractice positions as the builders, so layout and scripts move
 * together.
 */
#include "ContentPractice.h"
#include "ContentJson.h"

#include <fmt/format.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/lesson/LessonFlowDataCreator.h"

namespace QuilloraContent {

namespace {

using Json = nlohmann::ordered_json;

// Resource paths leave out the Resources folder and the extension; Assets adds both when it names
// the files.
constexpr const char* PictureFolder = "Practice/Pictures/";
constexpr const char* SoundList = "Sounds/Lists/PracticeSounds";
// Jam colours in the order of eJamColor: Default, Green, Blue, Yellow, Red, Pink.
constexpr const char* JamColours[] = {"#f3d9a4", "#7cc95a", "#5aa7e8", "#ffd23f", "#e8474c", "#ff8fc2"};
// Names, colours and face pictures share one index: 4 is Red, #e8474c and the picture Cake_Red.
// Reordering one array without the other would pair a name with the wrong colour.
constexpr const char* JamNames[] = {"Default", "Green", "Blue", "Yellow", "Red", "Pink"};
// The five pipings' jams.
constexpr int PipingJams[] = {4, 1, 3, 2, 5};
// Factor between a glyph's share, as the builders give it, and the creator's _customScale: a share
// of 0.8 becomes 0.00078125.
constexpr float GlyphShare = 1.0f / 1024.0f;
// Assets makes a sound record and a list entry for each of these names. A voice that a sector uses
// but that is not named here, such as Tobrik_Great of the ending, has to reach the list
// separately.
constexpr const char* PracticeSounds[] = {"QL_SFX_Eatthings", "QL_SFX_OvenDoorClose", "QL_SFX_PourFrosting", "QL_SFX_CompleteFillMold", "QL_SFX_PickUpDecoration", "QL_SFX_PutDownDecoration",
                                          "QL_SFX_SlideItem", "Tobrik_PracticeIntro1", "Nubo_PracticeIntro2", "Tobrik_PracticeIntro3",
                                          "Nubo_PracticeIntro4", "Tobrik_PracticeAgain", "Nubo_PracticeAgain", "Tobrik_PracticeEnding", "Nubo_Bye"};

// Keys come out in the order the code added them, since Json is the ordered type, so the same
// input gives the same text.
std::string Text(const Json& json) { return json.dump(2) + "\n"; }

// The drawing is embedded in the component, and its scale follows from the width alone: 1600 units
// over 16 world units give 100 pixels per unit, so a height of 1000 spans 10. The view box starts
// at 0 0, and body goes in as it stands, so it must be valid SVG markup.
Json Svg(const std::string& body, float width, float height, float worldWidth, int order) {
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)", width, height, body);
    return Typed("SvgPicture", {{"svg", svg}, {"pixelsPerUnit", width / worldWidth}, {"sortingOrder", order}});
}

// Names a picture file instead of embedding a drawing, for pictures that more than one place
// refers to. The id goes to the picture component, so that fields such as cakeFacadeRender can
// point at it.
Json PictureOf(const std::string& resource, float ppu, int order, int id = 0) {
    return Typed("SvgPicture", {{"picture", {{"resource", resource}}}, {"pixelsPerUnit", ppu}, {"sortingOrder", order}}, id);
}

// The font size stays at 100 and the character size sets how big the text is. Many callers pass an
// empty text together with an id, which leaves the text to be filled in through that id.
Json Label(const std::string& text, float size, const Json& colour, int id = 0) {
    return Typed("TextMesh", {{"_text", text}, {"_color", colour}, {"_characterSize", size}, {"_fontSize", 100}}, id);
}

// A cake seen from the side, 200 x 160 units (2 world units wide at 100 per unit): a plate, the
// sponge and, filled, a jam top with drips in the jam's colour.
std::string CakeSvg(const char* jam, bool filled) {
    std::string body = R"(<ellipse cx="100" cy="146" rx="96" ry="12" fill="#ffffff" stroke="#c9c9c9" stroke-width="3"/>)"
                       R"(<rect x="22" y="62" width="156" height="80" rx="14" fill="#f6c27a"/>)"
                       R"(<rect x="22" y="98" width="156" height="10" fill="#e8a85a"/>)";
    // The jam colour counts only in this branch; a plain cake gets a pale top as wide as the
    // sponge.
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
    // Returns just the shapes, without an svg element: callers hand them to Svg with 160, 240 and
    // a width of 1.6 world units, which adds the element and the view box.
    return fmt::format(R"(<path d="M 14 20 Q 80 0 146 20 L 92 200 L 68 200 Z" fill="{}" stroke="#5b4636" stroke-width="5"/>)"
                       R"(<circle cx="80" cy="78" r="50" fill="#ffffff" stroke="#5b4636" stroke-width="4"/>)"
                       R"(<path d="M 66 198 L 94 198 L 86 236 L 74 236 Z" fill="#b8c4cc" stroke="#5b4636" stroke-width="4"/>)",
                       jam);
}

// Assets and the games both build the path here, so file and reference agree. The index is not
// checked and must be 0 to 5; 0 gives the plain Cake_Default.
std::string FacePath(int colour) { return std::string(PictureFolder) + "Cake_" + JamNames[colour]; }

// The white flash and the cover of the intro, and a board of 10 characters with 5 picture places.
std::string IntroFile() {
    // The single ids run from 2 to 9, the ten texts take 20 to 29 and the five photo places 40 to
    // 44. More than twenty texts would run into the photo ids.
    enum Ids { Mask = 2, Cover, First, Board, Second, FirstAnim, SecondAnim, FirstTime, TextFirst = 20, PhotoFirst = 40 };
    const Json screen = {{"width", 1600}, {"height", 1000}};
    Json mask = Object("WhiteMask", Json::array({Svg(R"(<rect width="1600" height="1000" fill="#ffffff"/>)", 1600, 1000, 16, 300)}), {}, Mask);
    Json cover = Object("BackgroundCover", Json::array({Svg(R"(<rect width="1600" height="1000" fill="#ffe9c7"/>)", 1600, 1000, 16, 250)}), {},
                        Cover);
    // The intro fades the pictures themselves.
    mask.erase("id");
    cover.erase("id");
    // The id moves from the object to its picture component, so whiteMask and backgroundCover
    // point at something that can be faded, and the same number is not used twice in the file.
    mask["components"][0]["id"] = Mask;
    cover["components"][0]["id"] = Cover;
    mask["transform"] = At(0, 0, -1);
    cover["transform"] = At(0, 0, -0.9f);
    // The kitchen is drawn at order -32, behind the board at -30. In place of an animation stands
    // a one-second DelayBehaviour, which the intro gets as firstTransitionAnimation; the second
    // transition is made the same way.
    Json first = Object("FirstTransition", Json::array(),
                        Json::array({Object("Kitchen", Json::array({Svg(R"(<rect width="1600" height="1000" fill="#fff3dc"/>)"
                                                                        R"(<rect y="760" width="1600" height="240" fill="#e0b184"/>)"
                                                                        R"(<circle cx="800" cy="420" r="180" fill="#f6c27a"/>)",
                                                                        1600, 1000, 16, -32)})),
                                     Object("Open", Json::array({Typed("DelayBehaviour", {{"delay", 1.0}}, FirstAnim)}))}),
                        First);
    Json texts = Json::array();
    // Ten empty labels 1.1 units apart, centred on x 0: from -4.95 to 4.95.
    for (int i = 0; i < 10; ++i) {
        Json text = Object(fmt::format("Character{}", i + 1), Json::array({Label("", 0.09f, {0.35, 0.2, 0.1, 1}, TextFirst + i)}));
        text["transform"] = At(-4.95f + 1.1f * static_cast<float>(i), -2.6f, -0.2f);
        texts.push_back(text);
    }
    // Five places 2.4 apart, from -4.8 to 4.8; a frame 2.2 wide leaves a gap of 0.2 between
    // neighbours. They hold just the frame, no photo, and go into the same array as the texts so
    // that both become children of the board.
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
    // The ids are listed in the order the places stand from left to right, and characterMeshes and
    // photoParents keep that order.
    Json textIds = Json::array();
    for (int i = 0; i < 10; ++i) textIds.push_back(TextFirst + i);
    Json photoIds = Json::array();
    for (int i = 0; i < 5; ++i) photoIds.push_back(PhotoFirst + i);
    // Builds a reference to a sound record. The names used with it below are all in
    // PracticeSounds, so Assets supplies their records.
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
    // The welcome stands beside the activity under the root, and it is PracticeSector, not the
    // activity, that holds its id.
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
    // Each First value opens a block of ten ids for five pieces, with i added: cake 3 (i = 2) has
    // 12, its face 22 and its pinyin 32, while piping 3 has 42 and its glyph 52.
    enum Ids { Activity = 2, Outside, Enable, CakeFirst = 10, FaceFirst = 20, PinyinFirst = 30, PipingFirst = 40, GlyphFirst = 50 };
    Json cakes = Json::array();
    Json pipings = Json::array();
    Json cakeIds = Json::array(), pipingIds = Json::array();
    // All six faces go in jam order, so place n of colorCakeAssets holds the face of jam n, with
    // the plain cake at 0.
    Json faces = Json::array();
    for (int c = 0; c < 6; ++c) faces.push_back({{"resource", FacePath(c)}});
    for (int i = 0; i < 5; ++i) {
        // Five columns around the middle: i = 0 gives minus two spacings, i = 2 gives 0.
        // SweepPipings works out its columns with the same formula, so a change here must be made
        // there too.
        const float x = (static_cast<float>(i) - 2.0f) * ContentPractice::Spacing;
        // The record's name ties the games together: DecoratingFile loads JamCake_2 for round 2,
        // and FeedingFile the one of a guest's slot. A changed pattern here would leave their
        // loaders looking for another record.
        const std::string slot = fmt::format("Practice_{}/JamCake_{}", lessonIndex, i + 1);
        // A cake starts with the plain face, and the Cake component holds this picture's id
        // together with the list of coloured faces.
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

        // From left to right the jams are Red, Green, Yellow, Blue and Pink. The bag's colour and
        // the jamColor field come from the same index, so the colour seen is the jam named.
        const int jam = PipingJams[i];
        Json bag = Object("Bag", Json::array({Svg(PipingSvg(JamColours[jam]), 160, 240, 1.6f, -8)}));
        Json glyph = Object("Glyph", Json::array({Typed("SVGCharacterCreator", {{"_characterColor", {0.35, 0.24, 0.17, 1}}, {"_sortingOrder", -6},
                                                                                {"_customScale", 0.8f * GlyphShare}},
                                                        GlyphFirst + i)}));
        glyph["transform"] = At(0, 0.42f, -0.1f);
        // The nozzle is a separate object NozzleDrop below the piping's centre, and it carries the
        // collision part; SweepPipings therefore holds the finger that much above a cake.
        Json nozzle = Object("Spawer", Json::array({Typed("JamPipingCollision"), Typed("JamSpawer")}));
        nozzle["transform"] = At(0, -ContentPractice::NozzleDrop);
        Json piping = Object(fmt::format("Piping_{}", i + 1),
                             Json::array({Typed("BoxCollider2D", {{"_size", {1.6, 2.4}}}), Typed("TBRaycastReceiver"), Typed("TBDrag2D", {{"dragOnPlane", true}}),
                                          Typed("JamPiping", {{"targetCharacter", GlyphFirst + i}, {"jamColor", JamNames[jam]}}, PipingFirst + i)}),
                             Json::array({bag, glyph, nozzle}));
        // The depth of -0.5 keeps a piping in front of the cakes while it is dragged over them.
        piping["transform"] = At(x, ContentPractice::PipingY, -0.5f);
        pipings.push_back(piping);
        pipingIds.push_back(PipingFirst + i);
    }
    // The view reaches from -5 to 5 in height, so a point at 7.5 lies above the top edge of the
    // screen.
    Json outside = {{"id", Outside}, {"name", "PipingOutsidePoint"}, {"transform", At(0, 7.5f)}};
    // Only the table: the lesson's background and its back button stay in view above it.
    Json table = Object("Table", Json::array({Svg(R"(<rect y="0" width="1600" height="360" fill="#e0b184"/><rect y="0" width="1600" height="18" fill="#c48a5a"/>)",
                                                  1600, 360, 16, -40)}));
    table["transform"] = At(0, -3.2f, 1);
    Json round = Object("Round", Json::array(), Json::array({table}), Enable);
    // From here on cakes holds the pipings as well, since both are to become children of Pieces;
    // the activity still tells them apart by the two id lists.
    cakes.insert(cakes.end(), pipings.begin(), pipings.end());
    // The cakes and pipings fields list component ids, while pipingOutsidePoint and
    // currentRoundEnableObjs name plain objects.
    Json game = Object("JamGame", Json::array({Typed("JamActivity", {{"cakes", cakeIds}, {"pipings", pipingIds}, {"pipingOutsidePoint", Outside},
                                                                      {"currentRoundEnableObjs", {Enable}}},
                                                                Activity)}),
                       Json::array({round, outside, Object("Pieces", Json::array(), cakes)}));
    // The key contains the sector's name, for instance
    // TB.QL.Lesson.Practice.Practice_1-1.NotFirstTime, so each game has a flag of its own.
    Json root = Object(name, Json::array({Typed("ActivityManager"),
                                          Typed("PracticeSector", {{"playerPrefsKey", "TB.QL.Lesson.Practice." + name + ".NotFirstTime"}}),
                                          Typed("LessonUtilsHolder"), Typed("LessonEndSectorFlag")}),
                       Json::array({game}));
    return Text({{"root", root}});
}

// The decorations of the cake games, 100 x 100 units, in the order of Decoration.eDecorationType:
// blueberry, cherry, kiwi, roll, sprinkles, strawberry.
const char* const DecorationNames[] = {"Buleberry", "Cherry", "Kiwi", "Roll", "Sprinkles", "Strawberry"};
// type indexes the bodies without a check, so it must be 0 to 5. Names and bodies have to keep the
// same order, because DecorationPath takes the name at the same index for the file.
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

// The position in this list stands for the decoration's type, so the list must follow the order of
// DecorationNames. The decorating game and the guests' game both take it from here.
Json DecorationPictures() {
    Json list = Json::array();
    for (int t = 0; t < 6; ++t) list.push_back({{"resource", DecorationPath(t)}});
    return list;
}

// The candy chain's pictures: the candy decorations (100 x 100, in the order of
// CandyDecoration.eDecorationType: biscuit, chocolate, colour chips, icing, raisins), the candies
// by colour (in the order of CandyPiping.eCandyColor), the pot empty and filled, and the big candy
// of the decorating rounds.
const char* const CandyDecorationNames[] = {"Biscuit", "Chocolate", "ColorChip", "Icing", "Raisins"};
// Names and colours share an index, and a name serves twice: in the path of the candy's picture
// and as the candyColor of a piping in InjectFile.
const char* const CandyColourNames[] = {"Green", "Orange", "Purple", "Blue", "Red"};
const char* const CandyColours[] = {"#6cc04a", "#ff9a3c", "#a86be0", "#4aa3f0", "#e8474c"};
constexpr const char* DecoratedCandyPath = "Practice/Pictures/Candy_Big";
constexpr const char* EmptyPotPath = "Practice/Pictures/CandyPot_Empty";
constexpr const char* FilledPotPath = "Practice/Pictures/CandyPot_Filled";
// As with the cake decorations, type is an unchecked index, here 0 to 4, and the bodies follow the
// order of CandyDecorationNames.
std::string CandyDecorationSvg(int type) {
    static const char* const bodies[] = {
        R"(<rect x="16" y="24" width="68" height="52" rx="10" fill="#e2b36a" stroke="#a87a3a" stroke-width="5"/><circle cx="34" cy="42" r="4" fill="#a87a3a"/><circle cx="66" cy="42" r="4" fill="#a87a3a"/><circle cx="50" cy="60" r="4" fill="#a87a3a"/>)",
        R"(<rect x="18" y="22" width="64" height="56" rx="6" fill="#6b3b1f"/><path d="M 40 22 L 40 78 M 60 22 L 60 78 M 18 50 L 82 50" stroke="#4a2612" stroke-width="4"/>)",
        R"(<circle cx="30" cy="32" r="9" fill="#ff5c8a"/><circle cx="66" cy="30" r="9" fill="#3db8ff"/><circle cx="48" cy="52" r="9" fill="#ffd23f"/><circle cx="28" cy="70" r="9" fill="#7cc95a"/><circle cx="70" cy="68" r="9" fill="#b06bff"/>)",
        R"(<path d="M 14 56 Q 22 30 50 28 Q 78 30 86 56 Q 76 66 68 56 Q 60 70 50 58 Q 40 70 32 56 Q 24 66 14 56 Z" fill="#ffffff" stroke="#f2a6c8" stroke-width="5"/>)",
        R"(<ellipse cx="32" cy="36" rx="12" ry="8" fill="#5a2d5e"/><ellipse cx="66" cy="40" rx="12" ry="8" fill="#6b3670"/><ellipse cx="46" cy="64" rx="12" ry="8" fill="#5a2d5e"/><ellipse cx="72" cy="68" rx="10" ry="7" fill="#6b3670"/>)"};
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">{}</svg>)", bodies[type]);
}
std::string CandyDecorationPath(int type) { return std::string(PictureFolder) + "CandyDecoration_" + CandyDecorationNames[type]; }
Json CandyDecorationPictures() {
    Json list = Json::array();
    for (int t = 0; t < 5; ++t) list.push_back({{"resource", CandyDecorationPath(t)}});
    return list;
}
// A wrapped candy, 200 x 120 units.
std::string CandySvg(const char* colour) {
    // The {0} in the pattern puts the one colour into both wrapper ends and the middle. Unlike
    // PipingSvg, this makes a whole document that Assets stores as a file.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 120"><path d="M 50 60 L 8 20 L 14 100 Z" fill="{0}" stroke="#5b4636" stroke-width="5"/>)"
                       R"(<path d="M 150 60 L 192 20 L 186 100 Z" fill="{0}" stroke="#5b4636" stroke-width="5"/>)"
                       R"(<ellipse cx="100" cy="60" rx="56" ry="46" fill="{0}" stroke="#5b4636" stroke-width="6"/>)"
                       R"(<path d="M 70 40 Q 100 24 130 40" stroke="#ffffff" stroke-width="8" stroke-opacity="0.6" fill="none"/></svg>)",
                       colour);
}
std::string CandyPath(int colour) { return std::string(PictureFolder) + "Candy_" + CandyColourNames[colour]; }
// A glass pot, 200 x 160 units, empty or full of candy syrup.
std::string PotSvg(bool filled) {
    // The two states differ only in the fill of the glass, so swapping one picture for the other
    // does not shift or resize the pot.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 160"><path d="M 30 40 L 170 40 L 158 152 L 42 152 Z" fill="{}" stroke="#5b7a99" stroke-width="6"/>)"
                       R"(<rect x="20" y="26" width="160" height="20" rx="10" fill="#aac4dc" stroke="#5b7a99" stroke-width="5"/></svg>)",
                       filled ? "#ffe7b3" : "#e4f0fa");
}

// One round of the decorating game: the jam game's cake of the round's slot, big in the middle,
// three decorations over it and the speech bubble with the round character's pinyin.
std::string DecoratingFile(const std::string& name, int lessonIndex, int round, bool candy = false) {
    // The single ids end at 12, below the first block at 20. The blocks serve three poses or three
    // decorations, with i added as in the jam game.
    enum Ids { Activity = 2, Cake, Face, Template, TemplateShape, TemplatePicture, Root, Outside, Enable, Bubble, BubbleText,
               PoseFirst = 20, DecorationFirst = 30, ShapeFirst = 40, ShapePictureFirst = 50, GlyphFirst = 60, OutsideFirst = 70 };
    Json faces = Json::array();
    Json poses = Json::array(), poseIds = Json::array();
    // Places on the cake relative to its centre, the middle one a little higher. The cake is
    // scaled by 1.6, so an offset of 0.55 becomes 0.88 world units.
    const float poseX[] = {-0.55f, 0.0f, 0.55f};
    const float poseY[] = {0.42f, 0.55f, 0.42f};
    for (int i = 0; i < 3; ++i) {
        poses.push_back({{"id", PoseFirst + i}, {"name", fmt::format("Pose{}", i + 1)}, {"transform", At(poseX[i], poseY[i], -0.1f)}});
        poseIds.push_back(PoseFirst + i);
    }
    // No picture is named here; the DecorationShape beside it holds this component's id and the
    // list to choose from. At 100 / 0.6 pixels per unit a 100-unit drawing is 0.6 wide, which the
    // cake's scale of 1.6 turns into 0.96.
    Json shapePicture = Typed("SvgPicture", {{"pixelsPerUnit", 100.0f / 0.6f}, {"sortingOrder", -15}}, TemplatePicture);
    const Json shapes = candy ? CandyDecorationPictures() : DecorationPictures();
    Json templ = Object("DecorationTemplate", Json::array({shapePicture, Typed("DecorationShape", {{"decorationShapes", shapes}, {"decorationRender", TemplatePicture}}, TemplateShape)}));
    templ["id"] = Template;
    // The template is handed over as decorationPrefab and stays inactive, so that it does not show
    // on the cake as a decoration itself.
    templ["active"] = false;
    Json decorationsRoot = {{"id", Root}, {"name", "Decorations"}};
    Json face = Object("Face", Json::array({PictureOf(candy ? DecoratedCandyPath : FacePath(0), 100, -20, Face)}));
    Json cakeChildren = Json::array({face});
    // A candy brings back no jam.
    if (!candy)
        cakeChildren.push_back(Object("JamLoader", Json::array({Typed("JamLoader", {{"jamInstancesAsset", fmt::format("Practice_{}/JamCake_{}", lessonIndex, round)}})})));
    cakeChildren.push_back(templ);
    cakeChildren.push_back(decorationsRoot);
    cakeChildren.insert(cakeChildren.end(), poses.begin(), poses.end());
    // Round 2 of practice 1 gives Practice_1/DecoratedCake_2. FeedingFile builds the same name
    // from a guest's slot, which is how a decorated piece comes back for the guests.
    Json targetFields = {{"decorationInstanceAsset", fmt::format("Practice_{}/{}_{}", lessonIndex, candy ? "DecoratedCandy" : "DecoratedCake", round)}};
    // The field is left out for a candy, whose picture is the same in all its rounds.
    if (!candy) targetFields["cakeFacadeRender"] = Face;
    targetFields["decorationPrefab"] = Template;
    targetFields["decortaionRoot"] = Root;
    targetFields["decortaionPoses"] = poseIds;
    Json cake = Object(candy ? "DecoratedCandy" : "DecoratedCake",
                       Json::array({Typed("BoxCollider2D", {{"_size", {2.2, 1.8}}}), Typed(candy ? "DecoratedCandy" : "DecoratedCake", targetFields, Cake)}),
                       cakeChildren);
    // The scale applies to the children and the collider too: 2.2 by 1.8 becomes 3.52 by 2.88
    // world units.
    cake["transform"] = {{"position", {0, ContentPractice::DecoratedCakeY, 0}}, {"scale", {1.6, 1.6, 1}}};

    Json decorations = Json::array(), decorationIds = Json::array(), outsides = Json::array(), outsideIds = Json::array();
    for (int i = 0; i < 3; ++i) {
        // Three columns at -1, 0 and 1 spacings; Decorate finds its columns with the same formula,
        // with k % 3 in place of i.
        const float x = (static_cast<float>(i) - 1.0f) * ContentPractice::DecorationSpacing;
        Json plate = Object("Plate", Json::array({Svg(R"(<circle cx="50" cy="50" r="46" fill="#ffffff" stroke="#f2a65a" stroke-width="6"/>)", 100, 100, 1.7f, -10)}));
        Json shape = Object("Shape", Json::array({Typed("SvgPicture", {{"pixelsPerUnit", 100.0f / 0.9f}, {"sortingOrder", -9}}, ShapePictureFirst + i),
                                                  Typed("DecorationShape", {{"decorationShapes", shapes}, {"decorationRender", ShapePictureFirst + i}}, ShapeFirst + i)}));
        shape["transform"] = At(0, 0.25f, -0.05f);
        Json glyph = Object("Glyph", Json::array({Typed("SVGCharacterCreator", {{"_characterColor", {0.35, 0.24, 0.17, 1}}, {"_sortingOrder", -8}, {"_customScale", 0.55f * GlyphShare}},
                                                        GlyphFirst + i)}));
        glyph["transform"] = At(0, -0.42f, -0.1f);
        Json decoration = Object(fmt::format("Decoration_{}", i + 1),
                                 Json::array({Typed("BoxCollider2D", {{"_size", {1.7, 1.7}}}), Typed("TBRaycastReceiver"), Typed("TBDrag2D", {{"dragOnPlane", true}}),
                                              Typed(candy ? "CandyDecoration" : "Decoration", {{"decorationShapes", {ShapeFirst + i}}, {"targetCharacter", GlyphFirst + i}}, DecorationFirst + i)}),
                                 Json::array({plate, shape, glyph}));
        decoration["transform"] = At(x, ContentPractice::DecorationY, -0.5f);
        decorations.push_back(decoration);
        decorationIds.push_back(DecorationFirst + i);
        // Each decoration has its own point straight above its place, at 7.5 and so past the top
        // edge at 5. The cake's point lies beyond the bottom edge instead, at -8.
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
    // Pieces takes the cake first and the decorations after it, while the outside points become
    // direct children of the game and so keep their places whatever happens to the pieces.
    Json pieces = Json::array({cake});
    pieces.insert(pieces.end(), decorations.begin(), decorations.end());
    Json children = Json::array({roundObjects, cakeOutside, bubble, Object("Pieces", Json::array(), pieces)});
    children.insert(children.end(), outsides.begin(), outsides.end());
    // The candy and the cake game differ in the names of fields and components and in their
    // pictures, not in layout, so one function serves both. Rounds count from 1, and the round's
    // number is also the slot of its cake.
    Json fields = {{candy ? "decoratedCandys" : "decoratedCakes", {Cake}}, {"decorations", decorationIds}, {"cakeOutsidePoint", Outside},
                   {"decorationOutsidePoints", outsideIds}, {"currentRoundEnableObjs", {Enable}}, {"targetBubble", Bubble}, {"targetChar", BubbleText},
                   {"currentRound", round}};
    Json game = Object(candy ? "CandyDecoratingGame" : "DecoratingGame",
                       Json::array({Typed(candy ? "CandyDecoratingActivity" : "DecoratingActivity", fields, Activity)}), children);
    Json root = Object(name, Json::array({Typed("ActivityManager"), Typed("PracticeSector", {{"playerPrefsKey", "TB.QL.Lesson.Practice." + name + ".NotFirstTime"}}),
                                          Typed("LessonUtilsHolder"), Typed("LessonEndSectorFlag")}),
                       Json::array({game}));
    return Text({{"root", root}});
}

// The sector root of one practice game.
std::string GameSector(const std::string& name, Json game) {
    // Puts the game under a root with the four components of a practice sector and derives the
    // not-first-time key from the name, so two games of one name would share that flag. JamFile
    // and DecoratingFile spell out the same root themselves, so a change here has to be made there
    // as well.
    Json root = Object(name, Json::array({Typed("ActivityManager"), Typed("PracticeSector", {{"playerPrefsKey", "TB.QL.Lesson.Practice." + name + ".NotFirstTime"}}),
                                          Typed("LessonUtilsHolder"), Typed("LessonEndSectorFlag")}),
                       Json::array({std::move(game)}));
    return Text({{"root", root}});
}

// The character is not set here; the id goes to the creator component so that a game can refer to
// it. share is the size before GlyphShare is applied, and y shifts the glyph from the centre of
// its parent.
Json Glyph(int id, float share, int order, float y, Json colour = {0.35, 0.24, 0.17, 1}) {
    Json glyph = Object("Glyph", Json::array({Typed("SVGCharacterCreator", {{"_characterColor", colour}, {"_sortingOrder", order},
                                                                            {"_customScale", share * GlyphShare}},
                                                    id)}));
    glyph["transform"] = At(0, y, -0.1f);
    return glyph;
}

Json Table(float height) {
    Json table = Object("Table", Json::array({Svg(fmt::format(R"(<rect y="0" width="1600" height="{0}" fill="#e0b184"/><rect y="0" width="1600" height="16" fill="#c48a5a"/>)", height * 100),
                                                  1600, height * 100, 16, -40)}));
    table["transform"] = At(0, -5.0f + height / 2, 1);
    return table;
}

// A baking mould, 200 x 140 units: a fluted tin, and its batter.
constexpr const char* MouldSvg = R"(<path d="M 10 30 L 190 30 L 170 136 L 30 136 Z" fill="#c9d3da" stroke="#6d7b85" stroke-width="6"/>)"
                                 R"(<path d="M 50 36 L 58 130 M 100 36 L 100 130 M 150 36 L 142 130" stroke="#9aa8b2" stroke-width="5"/>)";
constexpr const char* BatterSvg = R"(<path d="M 16 40 Q 100 0 184 40 L 178 70 L 22 70 Z" fill="#ffe3a3" stroke="#e0b45a" stroke-width="4"/>)";
// The four food materials: an egg, a bag of flour, a carton of milk, a pat of butter.
constexpr const char* FoodSvgs[] = {
    R"(<ellipse cx="100" cy="108" rx="62" ry="80" fill="#fff6e6" stroke="#c9a77c" stroke-width="6"/>)",
    R"(<path d="M 40 40 L 160 40 L 176 186 L 24 186 Z" fill="#f4efe6" stroke="#9c8a72" stroke-width="6"/><rect x="60" y="100" width="80" height="40" rx="8" fill="#7cc4e8"/>)",
    R"(<path d="M 50 60 L 100 20 L 150 60 L 150 186 L 50 186 Z" fill="#ffffff" stroke="#5aa7e8" stroke-width="6"/><rect x="60" y="110" width="80" height="50" fill="#5aa7e8"/>)",
    R"(<rect x="30" y="90" width="140" height="80" rx="12" fill="#ffe27a" stroke="#d6a93a" stroke-width="6"/>)"};

// index only makes the name, Look1 for 0; the caller adds an id, without which FoodMaterial could
// not refer to the look.
Json Facade(const char* svg, int index) {
    Json facade = Object(fmt::format("Look{}", index + 1), Json::array({Svg(svg, 200, 200, 1.8f, -12)}));
    facade["transform"] = At(0, 0.2f, 0);
    return facade;
}

// The food game: the mascot's bubble shows a character; four food materials with their pinyin
// slide in, and only the one of the bubble's character goes into the bowl.
std::string FoodFile(const std::string& name) {
    // The looks take more ids from 100 on: 100 + 10 * i + f, so food 3 (i = 2) with look 4 (f = 3)
    // has 123. Up to ten looks per food fit before the numbers of two foods clash.
    enum Ids { Activity = 2, Area, Bowl, Outside, BubbleObject, BubbleGlyph, Row, ItemFirst = 10, FoodFirst = 20, PinyinFirst = 30 };
    // The bowl accepts the first item alone, so food 1 is the right answer by its number in the
    // file, and the character in the bubble has to be the one given to food 1.
    Json bowl = Object("Bowl", Json::array({Typed("BoxCollider2D", {{"_size", {3.2, 2.4}}}), Typed("LessonAttachArea", {{"allowedItems", {ItemFirst}}, {"attachPoint", Bowl}}, Area)}),
                       Json::array({Object("Picture", Json::array({Svg(R"(<path d="M 10 40 L 290 40 Q 280 190 150 196 Q 20 190 10 40 Z" fill="#ff9f7a" stroke="#b5583a" stroke-width="8"/>)", 300, 200, 3.2f, -14)}))}),
                       Bowl);
    bowl["transform"] = At(ContentPractice::BowlX, ContentPractice::BowlY);
    Json foods = Json::array(), jams = Json::array();
    for (int i = 0; i < 4; ++i) {
        Json looks = Json::array(), lookIds = Json::array();
        // All four looks are built into each food and FoodMaterial gets their ids, so which one a
        // food shows is not settled in the file.
        for (int f = 0; f < 4; ++f) {
            Json look = Facade(FoodSvgs[f], f);
            look["id"] = 100 + 10 * i + f;
            looks.push_back(look);
            lookIds.push_back(100 + 10 * i + f);
        }
        Json pinyin = Object("Pinyin", Json::array({Label("", 0.07f, {0.3, 0.18, 0.1, 1}, PinyinFirst + i)}));
        pinyin["transform"] = At(0, -1.05f, -0.2f);
        // looks becomes the food's children, so the pinyin joins it here; it is not in lookIds and
        // so does not count as a look.
        looks.push_back(pinyin);
        Json food = Object(fmt::format("Food_{}", i + 1),
                           Json::array({Typed("BoxCollider2D", {{"_size", {1.8, 2.0}}}), Typed("TBRaycastReceiver"), Typed("TBDrag2D", {{"dragOnPlane", true}}),
                                        Typed("LessonDragItem", {}, ItemFirst + i),
                                        Typed("FoodMaterial", {{"facades", lookIds}, {"textProPinyin", PinyinFirst + i}}, FoodFirst + i)}),
                           looks);
        food["transform"] = At(ContentPractice::FoodX(i), ContentPractice::FoodY, -0.5f);
        foods.push_back(food);
        // Foods 2 to 4 go on the list of items that the bowl's area does not allow.
        if (i > 0) jams.push_back(ItemFirst + i);
    }
    Json bubble = Object("Bubble", Json::array({Svg(R"(<path d="M 20 10 L 180 10 Q 196 10 196 26 L 196 154 Q 196 170 180 170 L 60 170 L 30 196 L 40 170 L 20 170 Q 4 170 4 154 L 4 26 Q 4 10 20 10 Z" fill="#ffffff" stroke="#5b4636" stroke-width="5"/>)",
                                                    200, 200, 2.4f, -12)}),
                         Json::array({Glyph(BubbleGlyph, 1.2f, -11, 0.2f)}), BubbleObject);
    bubble["transform"] = At(-5.2f, 1.6f, -0.3f);
    Json outside = {{"id", Outside}, {"name", "FoodOutsidePos"}, {"transform", At(0, -8.0f)}};
    // Table, bowl and foods hang under Row, which the activity gets as objectsToEnableWhenActive;
    // the bubble and the outside point stay out of it.
    Json row = Object("Row", Json::array(), Json::array({Table(3.2f), bowl}), Row);
    row["children"].insert(row["children"].end(), foods.begin(), foods.end());
    Json fields = {{"rewardType", "Middle"}, {"areas", {Area}}, {"jamItems", jams}, {"puffJamItem", false}, {"objectsToEnableWhenActive", {Row}},
                   {"foodMaterials", {FoodFirst, FoodFirst + 1, FoodFirst + 2, FoodFirst + 3}}, {"characterGroupIndex", 0},
                   {"targetBubble", BubbleObject}, {"_targetCharacter", BubbleGlyph}, {"foodOutsidePos", Outside}, {"bubbleDelayTime", 0.3}};
    return GameSector(name, Object("FoodGame", Json::array({Typed("DragFoodMaterialActivity", fields, Activity)}), Json::array({row, bubble, outside})));
}

// A mould of the bakeware games: the tin, its batter (hidden below the rim until it rises) and
// the pinyin under it.
Json Mould(const std::string& name, int pinyinId, Json extra, Json components, bool batter, int fillingId = 0) {
    Json children = Json::array({Object("Tin", Json::array({Svg(MouldSvg, 200, 140, 2.0f, -14)}))});
    if (batter) {
        // The batter is drawn at order -15, one behind the tin at -14, so the tin covers the part
        // that overlaps. The oven game passes no filling id, so there the batter is just part of
        // the picture.
        Json filling = Object("Batter", Json::array({Svg(BatterSvg, 200, 80, 1.8f, -15)}), {}, fillingId);
        // The resting height -0.45 is also the emptyPos that PipingFile gives its bakeware, so the
        // two numbers have to change together.
        filling["transform"] = At(0, -0.45f, 0);
        children.push_back(filling);
    }
    Json pinyin = Object("Pinyin", Json::array({Label("", 0.07f, {0.3, 0.18, 0.1, 1}, pinyinId)}));
    pinyin["transform"] = At(0, -1.0f, -0.2f);
    children.push_back(pinyin);
    // Extra parts go in last; PipingFile hands in its overflow this way, and the oven game passes
    // an empty array.
    for (auto& child : extra) children.push_back(child);
    return Object(name, std::move(components), children);
}

// The oven game: five moulds with their pinyin go into the oven slots showing their characters;
// the slots stand in a shuffled order.
std::string BakewareFile(const std::string& name) {
    // A slot has ids of two kinds: 40 to 44 for the slot objects, which are also the attach
    // points, and 140 to 144 for their LessonAttachArea components. areaIds lists the second kind.
    enum Ids { Activity = 2, Slots, Baking, Door, ItemFirst = 10, BakewareFirst = 20, PinyinFirst = 30, AreaFirst = 40, MarkerFirst = 50, GlyphFirst = 60 };
    Json slots = Json::array(), moulds = Json::array(), areaIds = Json::array(), markerIds = Json::array(), bakewareIds = Json::array();
    Json oven = Object("Oven", Json::array({Svg(R"(<rect x="10" y="10" width="1380" height="330" rx="30" fill="#8a6a55" stroke="#5b4636" stroke-width="10"/>)", 1400, 350, 14, -30)}));
    oven["transform"] = At(0, ContentPractice::SlotY, 0.5f);
    slots.push_back(oven);
    for (int i = 0; i < 5; ++i) {
        const float x = (static_cast<float>(i) - 2.0f) * ContentPractice::Spacing;
        Json marker = Object("Marker", Json::array({Typed("Emptyware", {{"TargetCharacter", GlyphFirst + i}}, MarkerFirst + i)}),
                             Json::array({Object("Hole", Json::array({Svg(R"(<rect x="6" y="6" width="188" height="188" rx="24" fill="#4a3426" stroke="#f2a65a" stroke-width="8"/>)", 200, 200, 2.2f, -20)})),
                                          Glyph(GlyphFirst + i, 0.9f, -18, 0, {1.0, 0.91, 0.78, 1})}));
        // Slot i accepts mould i and no other, so the pairs are fixed in the file: the glyph of
        // slot i and the pinyin of mould i have to be given the same character. The marker is a
        // child of the slot and moves along when the slots are shuffled.
        Json slot = Object(fmt::format("Slot_{}", i + 1),
                           Json::array({Typed("BoxCollider2D", {{"_size", {2.2, 2.2}}}),
                                        Typed("LessonAttachArea", {{"allowedItems", {ItemFirst + i}}, {"attachPoint", AreaFirst + i}}, AreaFirst + 100 + i)}),
                           Json::array({marker}), AreaFirst + i);
        slot["transform"] = At(x, ContentPractice::SlotY);
        slots.push_back(slot);
        areaIds.push_back(AreaFirst + 100 + i);
        markerIds.push_back(MarkerFirst + i);
        // A mould carries a LessonDragItem, whose id the slot's allowedItems names, and a
        // Bakeware, whose id goes to the activity. With no filling id passed, the Bakeware here
        // knows just its pinyin.
        Json mould = Mould(fmt::format("Bakeware_{}", i + 1), PinyinFirst + i, Json::array(),
                           Json::array({Typed("BoxCollider2D", {{"_size", {2.0, 1.6}}}), Typed("TBRaycastReceiver"), Typed("TBDrag2D", {{"dragOnPlane", true}}),
                                        Typed("LessonDragItem", {}, ItemFirst + i), Typed("Bakeware", {{"textProPinyin", PinyinFirst + i}}, BakewareFirst + i)}),
                           true);
        mould["transform"] = At(x, ContentPractice::CakeY, -0.5f);
        moulds.push_back(mould);
        bakewareIds.push_back(BakewareFirst + i);
    }
    Json door = Object("Door", Json::array({Svg(R"(<rect x="10" y="10" width="1380" height="330" rx="30" fill="#6d5140" stroke="#5b4636" stroke-width="10"/><rect x="200" y="120" width="1000" height="110" rx="40" fill="#ffb46b" fill-opacity="0.7"/><rect x="600" y="30" width="200" height="40" rx="16" fill="#d9d9d9"/>)",
                                                1400, 350, 14, -10)}), {}, Door);
    Json baking = Object("Baking", Json::array(), Json::array({door}), Baking);
    baking["transform"] = At(0, ContentPractice::SlotY, -0.6f);
    // The door stands at -0.6, in front of the moulds at -0.5, and is as large as the oven. Left
    // active it would hide the slots from the start.
    baking["active"] = false;
    Json slotRoot = Object("Slots", Json::array(), slots, Slots);
    Json pieces = Object("Pieces", Json::array(), moulds);
    Json fields = {{"rewardType", "Middle"}, {"areas", areaIds}, {"bakewares", bakewareIds}, {"emptywares", markerIds}, {"bakeDoor", Door},
                   {"emptywaresRoot", Slots}, {"bakeingRoot", Baking}};
    return GameSector(name, Object("BakewareGame", Json::array({Typed("DragBakewareActivity", fields, Activity)}), Json::array({Table(3.2f), slotRoot, baking, pieces})));
}

// The piping game: five batter pipings with their characters over five moulds with their pinyin;
// a mould fills from the piping of its character.
std::string PipingFile(const std::string& name) {
    enum Ids { Activity = 2, Outside, Target, BakewareFirst = 10, PinyinFirst = 20, PipingFirst = 30, GlyphFirst = 40, FillingFirst = 50, OverflowFirst = 60 };
    Json pieces = Json::array(), bakewareIds = Json::array(), pipingIds = Json::array();
    for (int i = 0; i < 5; ++i) {
        const float x = (static_cast<float>(i) - 2.0f) * ContentPractice::Spacing;
        // The overflow starts inactive and is drawn at order -13, one in front of the tin, so it
        // lies over the tin when it is shown.
        Json overflow = Object("Overflow", Json::array({Svg(R"(<path d="M 10 60 Q 100 -10 190 60 Q 170 80 150 64 Q 130 86 100 66 Q 70 86 50 64 Q 30 80 10 60 Z" fill="#ffe3a3" stroke="#e0b45a" stroke-width="4"/>)", 200, 90, 2.0f, -13)}), {},
                               OverflowFirst + i);
        overflow["transform"] = At(0, 0.35f, 0);
        overflow["active"] = false;
        // No drag parts are added here, unlike in the oven game: the moulds are targets and it is
        // the pipings that the finger carries.
        Json mould = Mould(fmt::format("Bakeware_{}", i + 1), PinyinFirst + i, Json::array({overflow}),
                           Json::array({Typed("BoxCollider2D", {{"_size", {2.2, 1.8}}}),
                                        Typed("Bakeware", {{"textProPinyin", PinyinFirst + i}, {"fillingObj", FillingFirst + i}, {"overflowObj", OverflowFirst + i},
                                                           {"emptyPos", {0, -0.45, 0}}, {"fullPos", {0, 0.1, 0}}},
                                              BakewareFirst + i)}),
                           true, FillingFirst + i);
        mould["transform"] = At(x, ContentPractice::CakeY);
        pieces.push_back(mould);
        bakewareIds.push_back(BakewareFirst + i);
        // All five bags have the same batter colour, so only the glyph tells which mould a piping
        // belongs to.
        Json bag = Object("Bag", Json::array({Svg(PipingSvg("#ffe3a3"), 160, 240, 1.6f, -8)}));
        // The nozzle has the collision part but no spawner as in the jam game; the filling is an
        // object of the mould, with an empty and a full position.
        Json nozzle = Object("Nozzle", Json::array({Typed("PipingCollision")}));
        nozzle["transform"] = At(0, -ContentPractice::NozzleDrop);
        Json piping = Object(fmt::format("Piping_{}", i + 1),
                             Json::array({Typed("BoxCollider2D", {{"_size", {1.6, 2.4}}}), Typed("TBRaycastReceiver"), Typed("TBDrag2D", {{"dragOnPlane", true}}),
                                          Typed("Piping", {{"targetCharacter", GlyphFirst + i}}, PipingFirst + i)}),
                             Json::array({bag, Glyph(GlyphFirst + i, 0.8f, -6, 0.42f), nozzle}));
        piping["transform"] = At(x, ContentPractice::PipingY, -0.5f);
        pieces.push_back(piping);
        pipingIds.push_back(PipingFirst + i);
    }
    Json outside = {{"id", Outside}, {"name", "PipingOutsidePoint"}, {"transform", At(0, 7.5f)}};
    // The target point is the middle of the pipings' own row, at x 0, where the third piping also
    // has its place.
    Json target = {{"id", Target}, {"name", "PipingTargetPoint"}, {"transform", At(0, ContentPractice::PipingY)}};
    Json fields = {{"bakewares", bakewareIds}, {"pipings", pipingIds}, {"pipingOutsidePoint", Outside}, {"pipingTargetPoint", Target}};
    return GameSector(name, Object("PipingGame", Json::array({Typed("PipingActivity", fields, Activity)}),
                                   Json::array({Table(3.2f), outside, target, Object("Pieces", Json::array(), pieces)})));
}

// A candy pot: its glass, the candy it will hold (shown once full), its character's glyph, and
// the zone record of its slot.
Json Pot(const std::string& name, int slot, int lessonIndex, int glyphId, int candyId, int glassId, Json components, bool withZone) {
    // Five candy pictures in the order of the candy colours, so place n of colorCandyAssets holds
    // colour n.
    Json candies = Json::array();
    for (int c = 0; c < 5; ++c) candies.push_back({{"resource", CandyPath(c)}});
    Json glass = Object("Glass", Json::array({PictureOf(EmptyPotPath, 100, -14, glassId)}));
    // The candy names no picture, so there is none to see until one is set through
    // candyFacadeRender. Its order -13 lies between the glass at -14 and the glyph at -12, and 200
    // / 1.3 pixels per unit make it 1.3 wide.
    Json candy = Object("Candy", Json::array({Typed("SvgPicture", {{"pixelsPerUnit", 200.0f / 1.3f}, {"sortingOrder", -13}}, candyId)}));
    candy["transform"] = At(0, -0.1f, -0.05f);
    Json pot = {{"candyFacadeRender", candyId}, {"potFacadeRender", glassId}, {"targetCharacter", glyphId}, {"colorCandyAssets", candies},
                {"colorizedCandyPot", {{"resource", FilledPotPath}}}};
    // The CandyPot's id is the glyph's plus 100: glyph 60 gives 160. ShapingFile and InjectFile
    // list their pots as GlyphFirst + 100 + i, so the offset must be the same in all three places.
    components.push_back(Typed("CandyPot", pot, glyphId + 100));
    // The zone names the record of the slot, such as Practice_3/CandyPot_1. InjectFile, where the
    // pots are filled, asks for it; ShapingFile, where they are dragged, does not.
    if (withZone) components.push_back(Typed("CandyArea", {{"candyInstanceAsset", fmt::format("Practice_{}/CandyPot_{}", lessonIndex, slot)}}));
    return Object(name, std::move(components), Json::array({glass, candy, Glyph(glyphId, 0.75f, -12, -0.05f)}));
}

// The candy shaping game: five candy pots showing their characters go onto the shaping boxes
// showing their pinyin; the boxes stand in a shuffled order.
std::string ShapingFile(const std::string& name, int lessonIndex) {
    // Beside the blocks listed, the attach areas take 140 to 144 and the pots 160 to 164, so a new
    // block must keep clear of both.
    enum Ids { Activity = 2, ItemFirst = 10, PinyinFirst = 30, AreaFirst = 40, BoxFirst = 50, GlyphFirst = 60, CandyFirst = 70, GlassFirst = 80 };
    Json boxes = Json::array(), pots = Json::array(), areaIds = Json::array(), boxIds = Json::array(), potIds = Json::array();
    for (int i = 0; i < 5; ++i) {
        const float x = (static_cast<float>(i) - 2.0f) * ContentPractice::Spacing;
        Json pinyin = Object("Pinyin", Json::array({Label("", 0.08f, {1.0, 0.95, 0.85, 1}, PinyinFirst + i)}));
        pinyin["transform"] = At(0, 0, -0.1f);
        Json marker = Object("Marker", Json::array({Typed("ShapingBox", {{"textChar", PinyinFirst + i}}, BoxFirst + i)}),
                             Json::array({Object("Mould", Json::array({Svg(R"(<rect x="6" y="6" width="188" height="188" rx="40" fill="#b5651d" stroke="#ffd9a8" stroke-width="8"/>)", 200, 200, 2.2f, -20)})),
                                          pinyin}));
        // The box object is the attach point and its area takes pot i alone, as in the oven game.
        // The pinyin is inside the box and so goes with it when the order of the boxes changes.
        Json box = Object(fmt::format("ShapingBox_{}", i + 1),
                          Json::array({Typed("BoxCollider2D", {{"_size", {2.2, 2.2}}}),
                                       Typed("LessonAttachArea", {{"allowedItems", {ItemFirst + i}}, {"attachPoint", AreaFirst + i}}, AreaFirst + 100 + i)}),
                          Json::array({marker}), AreaFirst + i);
        box["transform"] = At(x, ContentPractice::SlotY);
        boxes.push_back(box);
        areaIds.push_back(AreaFirst + 100 + i);
        boxIds.push_back(BoxFirst + i);
        Json pot = Pot(fmt::format("CandyPot_{}", i + 1), i + 1, lessonIndex, GlyphFirst + i, CandyFirst + i, GlassFirst + i,
                       Json::array({Typed("BoxCollider2D", {{"_size", {2.0, 1.6}}}), Typed("TBRaycastReceiver"), Typed("TBDrag2D", {{"dragOnPlane", true}}),
                                    Typed("LessonDragItem", {}, ItemFirst + i)}),
                       false);
        pot["transform"] = At(x, ContentPractice::CakeY, -0.5f);
        pots.push_back(pot);
        // These are the ids of the CandyPot components; the boxes refer to the pots by their
        // LessonDragItem ids instead.
        potIds.push_back(GlyphFirst + 100 + i);
    }
    Json fields = {{"rewardType", "Middle"}, {"areas", areaIds}, {"candyPots", potIds}, {"shapingBoxes", boxIds}};
    return GameSector(name, Object("CandyShapingGame", Json::array({Typed("CandyShapingActivity", fields, Activity)}),
                                   Json::array({Table(3.2f), Object("Boxes", Json::array(), boxes), Object("Pieces", Json::array(), pots)})));
}

// The candy inject game: five candy pipings with their characters over five candy pots with
// theirs; the pots change places once the pipings are in, and each fills from its own piping.
std::string InjectFile(const std::string& name, int lessonIndex) {
    enum Ids { Activity = 2, Outside, Enable, PipingFirst = 10, PipingGlyphFirst = 20, GlyphFirst = 60, CandyFirst = 70, GlassFirst = 80 };
    Json pieces = Json::array(), potIds = Json::array(), pipingIds = Json::array();
    for (int i = 0; i < 5; ++i) {
        const float x = (static_cast<float>(i) - 2.0f) * ContentPractice::Spacing;
        // A pot of this game has a collider and a zone but no drag parts, so the finger can move
        // the pipings only.
        Json pot = Pot(fmt::format("CandyPot_{}", i + 1), i + 1, lessonIndex, GlyphFirst + i, CandyFirst + i, GlassFirst + i,
                       Json::array({Typed("BoxCollider2D", {{"_size", {2.2, 1.8}}})}), true);
        pot["transform"] = At(x, ContentPractice::CakeY);
        pieces.push_back(pot);
        potIds.push_back(GlyphFirst + 100 + i);
        // Here the colour differs from bag to bag: i picks it, and the same index names the
        // candyColor below, so a bag shows the colour it stands for.
        Json bag = Object("Bag", Json::array({Svg(PipingSvg(CandyColours[i]), 160, 240, 1.6f, -8)}));
        Json nozzle = Object("Spawer", Json::array({Typed("CandyPipingCollision")}));
        nozzle["transform"] = At(0, -ContentPractice::NozzleDrop);
        Json piping = Object(fmt::format("CandyPiping_{}", i + 1),
                             Json::array({Typed("BoxCollider2D", {{"_size", {1.6, 2.4}}}), Typed("TBRaycastReceiver"), Typed("TBDrag2D", {{"dragOnPlane", true}}),
                                          Typed("CandyPiping", {{"targetCharacter", PipingGlyphFirst + i}, {"candyColor", CandyColourNames[i]}}, PipingFirst + i)}),
                             Json::array({bag, Glyph(PipingGlyphFirst + i, 0.8f, -6, 0.42f), nozzle}));
        piping["transform"] = At(x, ContentPractice::PipingY, -0.5f);
        pieces.push_back(piping);
        pipingIds.push_back(PipingFirst + i);
    }
    Json outside = {{"id", Outside}, {"name", "PipingOutsidePoint"}, {"transform", At(0, 7.5f)}};
    // Round holds the table alone, so switching it on or off does not touch the pots and pipings.
    Json round = Object("Round", Json::array(), Json::array({Table(3.2f)}), Enable);
    Json fields = {{"candyPots", potIds}, {"pipings", pipingIds}, {"pipingOutsidePoint", Outside}, {"currentRoundEnableObjs", {Enable}}};
    return GameSector(name, Object("CandyInjectGame", Json::array({Typed("CandyInjectActivity", fields, Activity)}),
                                   Json::array({round, outside, Object("Pieces", Json::array(), pieces)})));
}

// The feeding game, the chain's last round: the first three cakes come back with the jam and
// decorations they got, and each of three guests showing a character eats the cake of its pinyin.
// A feeding round: of candies (the candy chain) or cakes; `count` guests from the group entry
// `from` on, with the piece of each slot bringing back what its slot got earlier.
struct FeedingRound {
    // With the defaults a round is that of the cake chain: three cakes from the first slot on,
    // marked as the last round.
    bool candy = false;
    // Counts from 0, while slots count from 1: from 3 with a count of 2 stands for slots 4 and 5.
    int from = 0;
    // The id blocks of FeedingFile are ten wide, so a count above ten would make ids clash.
    int count = 3;
    // Passed on as isLastRound; a chain with two feeding rounds sets it on the second alone.
    bool last = true;
};
std::string FeedingFile(const std::string& name, int lessonIndex, const FeedingRound& round = {}) {
    enum Ids { Activity = 2, Outside, GuestFirst = 10, GuestGlyphFirst = 20, CakeFirst = 30, DragFirst = 40, FaceFirst = 50, PinyinFirst = 60,
               TemplateFirst = 70, RootFirst = 80, ShapeFirst = 90, MouthFirst = 100 };
    // Three furs serve all guests: (from + i) % 3 starts over, so the guest of slot 4 has the
    // first fur again.
    const char* furs[] = {"#f7b267", "#9ad1d4", "#c3a6e8"};
    Json pieces = Json::array(), guestIds = Json::array(), cakeIds = Json::array();
    // Positions and ids use i, counted within the round; furs, candy pictures and records use from
    // + i, counted over the chain. The second candy round therefore stands where the first one did
    // but brings slots 4 and 5.
    for (int i = 0; i < round.count; ++i) {
        const float x = ContentPractice::GuestX(i);
        const int slot = round.from + i + 1;
        Json body = Object("Body", Json::array({Svg(fmt::format(R"(<ellipse cx="110" cy="150" rx="90" ry="80" fill="{0}" stroke="#5b4636" stroke-width="6"/>)"
                                                                R"(<circle cx="110" cy="70" r="62" fill="{0}" stroke="#5b4636" stroke-width="6"/>)"
                                                                R"(<circle cx="88" cy="60" r="8" fill="#3b2a20"/><circle cx="132" cy="60" r="8" fill="#3b2a20"/>)"
                                                                R"(<path d="M 90 92 Q 110 108 130 92" stroke="#3b2a20" stroke-width="6" fill="none"/>)"
                                                                R"(<rect x="50" y="150" width="120" height="70" rx="16" fill="#ffffff" stroke="#5b4636" stroke-width="4"/>)",
                                                                furs[(round.from + i) % 3]),
                                                    220, 240, 2.4f, -20)}));
        Json mouth = {{"id", MouthFirst + i}, {"name", "Mouth"}, {"transform", At(0, 0.55f)}};
        Json guest = Object(fmt::format("Guest_{}", i + 1),
                            Json::array({Typed("BoxCollider2D", {{"_size", {2.4, 2.6}}}),
                                         Typed(round.candy ? "CandyGuest" : "Guest", {{"mouth", MouthFirst + i}, {"targetCharacter", GuestGlyphFirst + i}}, GuestFirst + i)}),
                            Json::array({body, mouth, Glyph(GuestGlyphFirst + i, 0.6f, -18, -0.65f)}));
        guest["transform"] = At(x, ContentPractice::GuestY);
        pieces.push_back(guest);
        guestIds.push_back(GuestFirst + i);

        // Each piece brings its own template, inactive like the one in DecoratingFile. At 100 /
        // 0.5 pixels per unit a decoration is 0.5 wide here, smaller than on the enlarged cake of
        // the decorating round.
        Json templ = Object("DecorationTemplate", Json::array({Typed("SvgPicture", {{"pixelsPerUnit", 100.0f / 0.5f}, {"sortingOrder", -9}}, ShapeFirst + i),
                                                               Typed("DecorationShape", {{"decorationShapes", round.candy ? CandyDecorationPictures() : DecorationPictures()}, {"decorationRender", ShapeFirst + i}})}));
        templ["id"] = TemplateFirst + i;
        templ["active"] = false;
        // The record's name must match the one DecoratingFile gives its piece for the same slot.
        // For a cake, the jam loader is then inserted at the front of the components, so it stands
        // before the decoration loader in the list.
        Json loaders = Object("Loaders", Json::array({Typed("DecorationLoader", {{"decorationInstancesAsset", fmt::format("Practice_{}/{}_{}", lessonIndex, round.candy ? "DecoratedCandy" : "DecoratedCake", slot)},
                                                                                 {"decorationShapePrefab", TemplateFirst + i}, {"decorationsRoot", RootFirst + i}})}));
        // A candy brings back no jam.
        if (!round.candy)
            loaders["components"].insert(loaders["components"].begin(), Typed("JamLoader", {{"jamInstancesAsset", fmt::format("Practice_{}/JamCake_{}", lessonIndex, slot)}}));
        // A candy's picture follows from its slot: slot 4 gives index 3 and so Candy_Blue. A cake
        // starts with the plain face, and its id is passed on as cakeFacadeRender below.
        Json face = Object("Face", Json::array({PictureOf(round.candy ? CandyPath((round.from + i) % 5) : FacePath(0), 100, -12, FaceFirst + i)}));
        Json root = {{"id", RootFirst + i}, {"name", "Decorations"}, {"transform", At(0, 0.1f, -0.05f)}};
        // Only this inner object has the drag parts. Face, loaders and decorations travel with it,
        // while the pinyin beside it stays at the piece's place.
        Json draggable = Object("Cake", Json::array({Typed("BoxCollider2D", {{"_size", {2.0, 1.6}}}), Typed("TBRaycastReceiver"), Typed("TBDrag2D", {{"dragOnPlane", true}})}),
                                Json::array({face, loaders, templ, root}), DragFirst + i);
        Json pinyin = Object("Pinyin", Json::array({Label("", 0.07f, {0.3, 0.18, 0.1, 1}, PinyinFirst + i)}));
        pinyin["transform"] = At(0, -1.0f, -0.2f);
        // The two components name the dragged object differently, and only the cake's has a field
        // for the face picture.
        Json pieceFields = round.candy ? Json{{"draggableCandy", DragFirst + i}} : Json{{"draggableCake", DragFirst + i}, {"cakeFacadeRender", FaceFirst + i}};
        pieceFields["textChar"] = PinyinFirst + i;
        Json cake = Object(std::string(round.candy ? "FeedingCandy_" : "FeedingCake_") + std::to_string(i + 1),
                           Json::array({Typed(round.candy ? "FeedingCandy" : "FeedingCake", pieceFields, CakeFirst + i)}), Json::array({draggable, pinyin}));
        cake["transform"] = At(x, ContentPractice::FoodY, -0.5f);
        pieces.push_back(cake);
        cakeIds.push_back(CakeFirst + i);
    }
    Json outside = {{"id", Outside}, {"name", "CakeOutsidePoint"}, {"transform", At(0, -8.0f)}};
    // CharGroupIndexFrom gives the group entry this round starts at; it has to be the same value
    // that chose the slots above, or characters and pieces would not belong together.
    Json fields = {{round.candy ? "candyGuests" : "guests", guestIds}, {round.candy ? "candys" : "cakes", cakeIds}, {"pipingOutsidePoint", Outside},
                   {"CharGroupIndexFrom", round.from}, {"isLastRound", round.last}};
    return GameSector(name, Object(round.candy ? "CandyFeedingGame" : "FeedingGame", Json::array({Typed(round.candy ? "CandyFeedingActivity" : "FeedingActivity", fields, Activity)}),
                                   Json::array({Table(3.2f), outside, Object("Pieces", Json::array(), pieces)})));
}

std::string EndingFile(const std::string& name) {
    enum Ids { TextFirst = 10 };
    Json texts = Json::array(), ids = Json::array();
    // Two rows of five: a practice's ten characters (a smaller group repeats from the first).
    for (int i = 0; i < 10; ++i) {
        Json text = Object(fmt::format("Character{}", i + 1), Json::array({Label("", 0.12f, {0.35, 0.2, 0.1, 1}, TextFirst + i)}));
        // The column is i % 5 and the second row begins at i = 5: label 8 (i = 7) stands at x 0
        // and y -0.4. Columns run from -4.4 to 4.4.
        text["transform"] = At(-4.4f + 2.2f * static_cast<float>(i % 5), i < 5 ? 1.4f : -0.4f, -0.2f);
        texts.push_back(text);
        ids.push_back(TextFirst + i);
    }
    Json board = Object("Board", Json::array({Svg(R"(<rect x="40" y="200" width="1520" height="520" rx="60" fill="#fff8ec" stroke="#b5651d" stroke-width="16"/>)",
                                                  1600, 1000, 16, -30)}),
                        texts);
    // The texts are children of the board, so they move back with it and stay 0.2 in front.
    board["transform"] = At(0, 0, 0.5f);
    const auto voice = [](const char* n) { return Json{{"resource", std::string("Sounds/Infos/") + n}}; };
    // Tobrik_Great is not among the names in PracticeSounds; Assets puts it on the sound list by a
    // line of its own.
    Json fields = {{"characterMeshes", ids}, {"firstVOs", Json::array({voice("Tobrik_Great")})}, {"secondVOs", Json::array({voice("Tobrik_PracticeEnding")})}};
    // PracticeSector has no not-first-time key here, unlike in the intro and the games.
    Json root = Object(name, Json::array({Typed("ActivityManager"), Typed("PracticeSector"), Typed("LessonUtilsHolder"), Typed("LessonEndSectorFlag")}),
                       Json::array({Object("Ending", Json::array({Typed("PracticeEnding", fields)}), Json::array({board}))}));
    return Text({{"root", root}});
}

}  // namespace

// The path comes from LessonFlowDataCreator, so the file goes under the very name the lesson flow
// has for it.
ContentPractice::File ContentPractice::Intro() { return {TB::QL::Lesson::LessonFlowDataCreator::PracticeIntroPath, IntroFile()}; }

// Returns the sectors in playing order, named Practice_N-1 and so on, with the ending last. The
// intro is not among them: it does not depend on the lesson and comes from Intro.
std::vector<ContentPractice::File> ContentPractice::Sectors(int lessonIndex) {
    const std::string practice = fmt::format("Practice_{}", lessonIndex);
    const std::string folder = std::string(TB::QL::Lesson::LessonFlowDataCreator::LessonSectorPath) + "Practice/" + practice + "/";
    // Six games for practice 1 and seven for the others. The switches below depend on these
    // counts: with one game more, their default branches would make the last feeding round a
    // second time.
    const int games = (lessonIndex == 1 ? 8 : 9) - 2;
    std::vector<File> files;
    for (int game = 1; game <= games; ++game) {
        const std::string name = fmt::format("{}-{}", practice, game);
        // Game 1 is the jam, and games 2 to 6 are the decorating rounds 1 to 5, one for each jam
        // cake.
        if (lessonIndex == 1) {
            // The jam game, then the five decorating rounds.
            files.push_back({folder + name, game == 1 ? JamFile(name, lessonIndex) : DecoratingFile(name, lessonIndex, game - 1)});
            continue;
        }
        std::string text;
        // Practice 1 has already gone on to its next game, so this decides between the two longer
        // chains.
        if (ContentPractice::PlaysCandyChain(lessonIndex)) {
            // The candy chain: shaping, injecting, three decorating rounds and two rounds of guests.
            switch (game) {
                case 1: text = ShapingFile(name, lessonIndex); break;
                case 2: text = InjectFile(name, lessonIndex); break;
                case 3:
                case 4:
                // Games 3 to 5 become the rounds 1 to 3, and true selects the candy variant.
                case 5: text = DecoratingFile(name, lessonIndex, game - 2, true); break;
                // Five guests in two rounds: slots 1 to 3 in this game, slots 4 and 5 in the next,
                // which alone is marked as the last.
                case 6: text = FeedingFile(name, lessonIndex, {true, 0, 3, false}); break;
                default: text = FeedingFile(name, lessonIndex, {true, 3, 2, true}); break;
            }
            files.push_back({folder + name, std::move(text)});
            continue;
        }
        // The whole cake chain: the food, the oven, the batter, the jam, two decorating rounds
        // and the guests.
        switch (game) {
            case 1: text = FoodFile(name); break;
            case 2: text = BakewareFile(name); break;
            case 3: text = PipingFile(name); break;
            case 4: text = JamFile(name, lessonIndex); break;
            case 5:
            // Games 5 and 6 become the rounds 1 and 2, which load the first two cakes of the jam
            // game.
            case 6: text = DecoratingFile(name, lessonIndex, game - 4); break;
            default: text = FeedingFile(name, lessonIndex); break;
        }
        files.push_back({folder + name, std::move(text)});
    }
    // The name is the same in each practice; the practice's folder keeps the files apart.
    files.push_back({folder + "Practice_Ending", EndingFile("Practice_Ending")});
    return files;
}

// Makes the files that the sectors refer to by name, with the same path helpers and constants.
// Paths here are whole, with Resources/ and the extension, unlike those that Sectors returns.
std::vector<ContentPractice::File> ContentPractice::Assets() {
    std::vector<File> files;
    // Index 0 is the cake without jam, so filled is false for it and its colour goes unused.
    for (int c = 0; c < 6; ++c) files.push_back({"Resources/" + FacePath(c) + ".svg", CakeSvg(JamColours[c], c != 0)});
    for (int t = 0; t < 6; ++t) files.push_back({"Resources/" + DecorationPath(t) + ".svg", DecorationSvg(t)});
    for (int t = 0; t < 5; ++t) files.push_back({"Resources/" + CandyDecorationPath(t) + ".svg", CandyDecorationSvg(t)});
    for (int c = 0; c < 5; ++c) files.push_back({"Resources/" + CandyPath(c) + ".svg", CandySvg(CandyColours[c])});
    files.push_back({std::string("Resources/") + DecoratedCandyPath + ".svg", CandySvg("#ff8fc2")});
    files.push_back({std::string("Resources/") + EmptyPotPath + ".svg", PotSvg(false)});
    files.push_back({std::string("Resources/") + FilledPotPath + ".svg", PotSvg(true)});
    // The practice's own sounds (clips by tools/soundgen/make-sounds), each with its record, and the
    // list the practice sectors lend the lesson's sound hub, which also holds a mascot's praise.
    Json sounds = Json::array();
    // Each record names a single clip of its own name, and the record's path, without folder and
    // extension, goes on the list.
    for (const char* name : PracticeSounds) {
        files.push_back({fmt::format("Resources/Sounds/Infos/{}.json", name), Json({{"audioClips", {std::string("Sounds/Clips/") + name}}}).dump() + "\n"});
        sounds.push_back(std::string("Sounds/Infos/") + name);
    }
    // Named on the list only: no record for it is made here, so one has to be among the resources
    // from elsewhere.
    sounds.push_back("Sounds/Infos/Tobrik_Great");
    Json list = {{"standardAudioSource", {{"name", "PracticeSoundSource"}}}, {"poolSize", -1}, {"sounds", sounds}};
    files.push_back({std::string("Resources/") + SoundList + ".json", list.dump() + "\n"});
    return files;
}

// One prefab per word, in the order given; an empty list gives no files. A word listed twice would
// give two files with the same path.
std::vector<ContentPractice::File> ContentPractice::WordCards(const std::vector<std::string>& words) {
    std::vector<File> files;
    for (const auto& word : words) {
        Json card = Object("Card", Json::array({Svg(R"(<rect x="6" y="6" width="188" height="188" rx="24" fill="#fffdf5" stroke="#7cc4e8" stroke-width="10"/>)",
                                                    200, 200, 1.9f, -26)}));
        // The text has the same size for each word and does not shrink to fit the card's 1.9
        // units.
        Json text = Object("Word", Json::array({Label(word, 0.09f, {0.16, 0.45, 0.7, 1})}));
        text["transform"] = At(0, 0, -0.1f);
        // The word is part of the path as well as of the root's name, so it has to be usable in a
        // file name.
        files.push_back({std::string(WordCardFolder) + "Words_" + word, Text({{"root", Object("Words_" + word, Json::array(), Json::array({card, text}))}})});
    }
    return files;
}

namespace {

// The screen of the touch script: 1280 x 800 pixels from the bottom-left, 80 to a world unit.
struct Screen {
    // World x 0 is pixel 640 and -5 is 240; the width of 1280 pixels spans -8 to 8.
    static float X(float world) { return 640.0f + 80.0f * world; }
    // Up is positive in both systems, so y needs no flip: world -5 is pixel 0 and 5 is 800.
    static float Y(float world) { return 400.0f + 80.0f * world; }
};

// One finger's moves, a frame (1/60 s) apart, counted from the practice intro's start line. Every
// time sits half a frame off the frame times (all steps are whole frames), so rounding a time to the
// millisecond never moves it into the frame before, where two moves would fall in one frame.
struct Finger {
    static constexpr float HalfFrame = 1.0f / 120.0f;
    std::string text;
    // The finger's clock and place, carried on from call to call; after the first Down, t already
    // contains the half frame.
    float t = 0, x = 0, y = 0;
    // Sets the clock outright, so at must not lie before the last release, or the script's times
    // would run backwards. A Down at 10 is written as 10.008.
    void Down(float at, float px, float py) {
        t = at + HalfFrame, x = px, y = py;
        text += fmt::format("{:.3f} down 1 {:.1f} {:.1f}\n", t, x, y);
    }
    // Writes one line per frame: 0.15 s gives 9 steps, the added 0.5 rounding to the nearest whole
    // number. At least one step is made, so even a move of zero seconds reaches its target.
    void MoveTo(float px, float py, float seconds) {
        const int steps = std::max(1, static_cast<int>(seconds * 60.0f + 0.5f));
        // The start is kept apart because x and y change in the loop; at the last step f is 1 and
        // the finger is on the target.
        const float x0 = x, y0 = y;
        for (int i = 1; i <= steps; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            t += seconds / static_cast<float>(steps);
            x = x0 + (px - x0) * f, y = y0 + (py - y0) * f;
            text += fmt::format("{:.3f} move 1 {:.1f} {:.1f}\n", t, x, y);
        }
    }
    // Writes nothing: the finger rests where it is, and just the time of the next line grows.
    void Hold(float seconds) { t += seconds; }
    // Lets go at the current place and time without moving the clock, so the next Down has to
    // bring its own gap.
    void Up() { text += fmt::format("{:.3f} up 1 {:.1f} {:.1f}\n", t, x, y); }
};


// Each piping in turn is carried along the row at the targets' height, held `hold` seconds over
// every target, lifted and let go.
void SweepPipings(Finger& finger, float start, float hold) {
    using P = ContentPractice;
    const float top = Screen::Y(P::PipingY);
    // The finger holds a piping by its centre and the nozzle hangs NozzleDrop lower, so the finger
    // stays that far above the cakes.
    const float nozzleAtCake = Screen::Y(P::CakeY + P::NozzleDrop);
    // One pass lasts 1.3 s plus five holds: 7.55 s at a hold of 1.25. With 0.35 s between passes
    // the five pipings take 39.15 s from start, which the start of the next game has to allow for.
    float at = start;
    for (int p = 0; p < 5; ++p) {
        const float home = Screen::X((static_cast<float>(p) - 2.0f) * P::Spacing);
        finger.text += fmt::format("# piping {}\n", p + 1);
        finger.Down(at, home, top);
        // Along the top to the first target's column, so no target is touched on the way.
        finger.MoveTo(Screen::X(-2.0f * P::Spacing), top, 0.3f);
        // Straight down onto the first target, as finger.x is still the column just reached.
        finger.MoveTo(finger.x, nozzleAtCake, 0.2f);
        finger.Hold(hold);
        // Begins at 1 because the first target has been held already.
        for (int c = 1; c < 5; ++c) {
            finger.MoveTo(Screen::X((static_cast<float>(c) - 2.0f) * P::Spacing), nozzleAtCake, 0.15f);
            finger.Hold(hold);
        }
        // Lifted clear of the targets before it is let go and flies home.
        finger.MoveTo(finger.x, top, 0.2f);
        finger.Up();
        // Down adds the half frame again, so it is taken off first. Otherwise each piping would
        // start another half frame later, and every second one would fall right on a frame time.
        at = finger.t - Finger::HalfFrame + 0.35f;
    }
}

// The three decorations dragged onto the cake in turn, one every 1.3 s, from `start` to `end`.
void Decorate(Finger& finger, float start, float end) {
    using P = ContentPractice;
    // k counts on through all rounds, and k % 3 picks the decoration. From 10 to 13 that makes
    // drags at 10, 11.3 and 12.6; a drag begun before end is still finished, so the last release
    // comes at 13.2.
    for (int k = 0; start + 1.3f * static_cast<float>(k) < end; ++k) {
        finger.Down(start + 1.3f * static_cast<float>(k), Screen::X((static_cast<float>(k % 3) - 1.0f) * P::DecorationSpacing), Screen::Y(P::DecorationY));
        // Move and hold take 0.6 s, which leaves 0.7 s of the 1.3 s before the next drag begins.
        finger.MoveTo(Screen::X(0), Screen::Y(P::DecoratedCakeY), 0.4f);
        finger.Hold(0.2f);
        finger.Up();
    }
}

// Every piece from `from` dragged to every place of `to` in turn, `pause` seconds apart; a piece
// that has gone leaves nothing to pick up.
float DragEach(Finger& finger, float start, const std::vector<std::pair<float, float>>& from, const std::vector<std::pair<float, float>>& to, float pause) {
    // Starts at the given time, or a pause after the last release if the script has already got
    // past that, so these drags cannot run into earlier ones.
    float at = std::max(start, finger.t - Finger::HalfFrame + pause);
    // The pieces are the outer loop: the first one visits all places before the second is picked
    // up. Five moulds and five slots make 25 drags of 0.8 s, or 35 s with a pause of 0.6 s after
    // each.
    for (const auto& [fx, fy] : from)
        for (const auto& [tx, ty] : to) {
            finger.Down(at, Screen::X(fx), Screen::Y(fy));
            // Slowly enough, and held, for the piece to catch up with the finger before it is let go.
            finger.MoveTo(Screen::X(tx), Screen::Y(ty), 0.5f);
            finger.Hold(0.3f);
            finger.Up();
            // The half frame is taken off for the same reason as in SweepPipings.
            at = finger.t - Finger::HalfFrame + pause;
        }
    // The earliest time for another drag, with the pause already in it.
    return at;
}

}  // namespace

std::string ContentPractice::TouchScript(const ScriptOptions& options) {
    constexpr float CakeHold = 1.25f;  // a cake fills after a second under its own piping
    Finger finger;
    // The columns in this text (240, 440 and so on) are written out, not computed, so a new
    // Spacing or DecorationSpacing means changing the text as well. The heights and times do come
    // from the constants and options.
    finger.text = fmt::format(
        "# Plays practice 1 (catalogue lesson 3) at 1280 x 800, pixels from the bottom-left corner (tools/content\n"
        "# --practice-script). Times count from the intro's start line. The jam game (from {0:.1f} s): the pipings stand on y {1:.0f} at\n"
        "# x 240, 440, 640, 840, 1040 and the cakes below them on y {2:.0f}; where each character's piping stands\n"
        "# changes from run to run, so each piping in turn is carried along the row at the cakes' height (its\n"
        "# nozzle {3:.1f} units under the finger), held {4:.2f} s over every cake, lifted and let go: a cake fills\n"
        "# from its own piping and counts a wrong answer for its character when another piping touches it first.\n"
        "# The decorating rounds (from {5:.1f} s to {6:.1f} s): the three decorations on y {7:.0f} at x 360, 640 and\n"
        "# 920 are dragged onto the cake at (640, {8:.0f}) in turn, one every 1.3 s, whichever round is on;\n"
        "# a drag while no decoration stands there changes nothing. The ending needs no finger.\n",
        options.jamStart, Screen::Y(PipingY), Screen::Y(CakeY), NozzleDrop, CakeHold, options.decoratingStart, options.decoratingEnd,
        Screen::Y(DecorationY), Screen::Y(DecoratedCakeY));
    // Makes the intro's line the zero point of the times that follow, so it has to stand before
    // the first touch.
    finger.text += fmt::format("0 after {}\n", IntroLine);
    SweepPipings(finger, options.jamStart, CakeHold);
    finger.text += "# the decorating rounds\n";
    // Decorate sets the clock from its own start, so decoratingStart has to lie after the end of
    // the sweep: with jamStart at 20 that is about 59.15.
    Decorate(finger, options.decoratingStart, options.decoratingEnd);
    return finger.text;
}

// Plays the cake chain in the order in which Sectors builds it. The start times come from the
// options and have to leave room for the game before. Only the parts made by DragEach put
// themselves off when the script is late; the sweeps and the decorating keep to the times given.
std::string ContentPractice::ChainScript(const ChainOptions& o) {
    Finger finger;
    finger.text = fmt::format(
        "# Plays practice 2 (catalogue lesson 10) at 1280 x 800 with --seed 7, pixels from the bottom-left corner\n"
        "# (tools/content --practice-chain-script). Times count from the intro's start line. The food game (from {0:.1f} s): each of\n"
        "# the four food materials in turn is dragged into the bowl. The oven (from {1:.1f} s): each mould in turn is\n"
        "# dragged to each of the five slots. The batter (from {2:.1f} s) and the jam (from {3:.1f} s): each piping in\n"
        "# turn is held over every mould or cake. The decorating rounds (from {4:.1f} s to {5:.1f} s): the three\n"
        "# decorations onto the cake in turn. The guests (from {6:.1f} s): each cake in turn to each guest. The\n"
        "# ending needs no finger. A piece that has gone or is home again leaves nothing wrong to pick up.\n",
        o.food, o.bakeware, o.piping, o.jam, o.decoratingStart, o.decoratingEnd, o.feeding);
    std::vector<std::pair<float, float>> foods, moulds, slots, cakes, guests;
    for (int i = 0; i < 4; ++i) foods.emplace_back(FoodX(i), FoodY);
    // Moulds lie at CakeY and slots at SlotY in the same columns, as BakewareFile places them.
    // Which slot stands where after the shuffle is not known here, so all pairs are tried.
    for (int i = 0; i < 5; ++i) {
        moulds.emplace_back((static_cast<float>(i) - 2.0f) * Spacing, CakeY);
        slots.emplace_back((static_cast<float>(i) - 2.0f) * Spacing, SlotY);
    }
    // FeedingFile puts its pieces at FoodY, in the columns of the guests.
    for (int i = 0; i < 3; ++i) {
        cakes.emplace_back(GuestX(i), FoodY);
        guests.emplace_back(GuestX(i), GuestY);
    }
    finger.text += fmt::format("0 after {}\n", IntroLine);
    finger.text += "# the food game\n";
    // With one target this makes four drags of 0.8 s with 0.5 s between them: 4.7 s from the first
    // touch to the last release.
    DragEach(finger, o.food, foods, {{BowlX, BowlY}}, 0.5f);
    finger.text += "# the oven\n";
    DragEach(finger, o.bakeware, moulds, slots, 0.6f);
    finger.text += "# the batter\n";
    // A mould gets one second under a nozzle, a cake of the jam game a quarter of a second more.
    // This sweep takes 32.9 s.
    SweepPipings(finger, o.piping, 1.0f);
    finger.text += "# the jam\n";
    SweepPipings(finger, o.jam, 1.25f);
    finger.text += "# the decorating rounds\n";
    Decorate(finger, o.decoratingStart, o.decoratingEnd);
    finger.text += "# the guests\n";
    // Three cakes and three guests make nine drags, 14.4 s in all with the longer pause of 0.9 s.
    DragEach(finger, o.feeding, cakes, guests, 0.9f);
    return finger.text;
}

// Plays the candy chain: shaping, pipings, decorating, then the guests in two rounds. It uses the
// helpers of ChainScript and needs start times spaced as carefully, above all for the sweep and
// the decorating, which do not wait.
std::string ContentPractice::CandyScript(const CandyOptions& o) {
    Finger finger;
    finger.text = fmt::format(
        "# Plays practice 3 (catalogue lesson 17) at 1280 x 800 with --seed 7, pixels from the bottom-left corner\n"
        "# (tools/content --practice-candy-script). Times count from the intro's start line. The shaping game (from {0:.1f} s): each\n"
        "# candy pot in turn is dragged to each of the five shaping boxes. The candy pipings (from {1:.1f} s): each\n"
        "# piping in turn is held over every pot. The decorating rounds (from {2:.1f} s to {3:.1f} s): the three\n"
        "# decorations onto the candy in turn. The guests (from {4:.1f} s, then from {5:.1f} s): each candy in turn to\n"
        "# each guest. The ending needs no finger. A piece that has gone or is home again leaves nothing wrong to pick up.\n",
        o.shaping, o.inject, o.decoratingStart, o.decoratingEnd, o.feedingFirst, o.feedingSecond);
    std::vector<std::pair<float, float>> pots, boxes, candies, guests;
    // Pots and boxes stand at the heights and columns of ShapingFile. InjectFile puts its pots at
    // CakeY too, so the sweep at the cakes' height meets them.
    for (int i = 0; i < 5; ++i) {
        pots.emplace_back((static_cast<float>(i) - 2.0f) * Spacing, CakeY);
        boxes.emplace_back((static_cast<float>(i) - 2.0f) * Spacing, SlotY);
    }
    for (int i = 0; i < 3; ++i) {
        candies.emplace_back(GuestX(i), FoodY);
        guests.emplace_back(GuestX(i), GuestY);
    }
    finger.text += fmt::format("0 after {}\n", IntroLine);
    finger.text += "# the shaping game\n";
    DragEach(finger, o.shaping, pots, boxes, 0.6f);
    finger.text += "# the candy pipings\n";
    SweepPipings(finger, o.inject, 1.25f);
    finger.text += "# the decorating rounds\n";
    Decorate(finger, o.decoratingStart, o.decoratingEnd);
    finger.text += "# the guests, three then two\n";
    DragEach(finger, o.feedingFirst, candies, guests, 0.9f);
    // The second round has two guests, placed from GuestX(0) on like the first, so the third place
    // is dropped from both lists and four drags remain.
    candies.pop_back();
    guests.pop_back();
    // If the first round runs past feedingSecond, DragEach begins a pause after its last release
    // instead.
    DragEach(finger, o.feedingSecond, candies, guests, 0.9f);
    return finger.text;
}

}  // namespace QuilloraContent
