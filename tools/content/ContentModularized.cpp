/*
 * Builds, as JSON text, the prefabs, configurations and sound lists of a modularized lesson: calls
 * to Object and Typed lay out trees whose parts refer to one another by number, and Text prints
 * the finished tree. Build returns the addressed files of one lesson, Resources those that lie
 * under Resources. Both draw on the tables near the end (Sentences, WarmUp, Voices, ReviewWord,
 * HasConnect), so what they say of a character agrees while they ask the same table. An id belongs
 * to one printed file: SectorFile joins several builders in one file, so their id ranges must not
 * overlap, while files printed apart may use the same numbers again.
 */
#include "ContentModularized.h"
#include "ContentJson.h"
#include "ContentPractice.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/LessonType.h"
#include "app/downloads/LessonAssetsPathUtil.h"

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;
using TB::QL::LessonAssetsPathUtil;
using TB::QL::LessonType;

// Build puts this before a path to make an address and AssetPath cuts it off again by its length,
// so both must use the same string, closing slash included.
constexpr const char* AddressRoot = "Assets/QLAssets/ResourcesAddressable/";
constexpr float GlyphUnits = 1024.0f;

// Json is the ordered kind, so keys print in the order they were put in; plain json would sort
// them. A float is widened to double before it is printed: 0.6f comes out as 0.6000000238418579, a
// plain 0.6 as 0.6.
std::string Text(const Json& json) { return json.dump(2) + "\n"; }

// The picture's world size is its viewBox divided by pixelsPerUnit: a view of 160 by 100 at 10 is
// 16 by 10 units. A higher order is drawn over a lower one.
Json Picture(const std::string& svg, float pixelsPerUnit, int order) {
    return Typed("SvgPicture", {{"svg", svg}, {"pixelsPerUnit", pixelsPerUnit}, {"sortingOrder", order}});
}

// A glyph drawn from its strokes, `size` world units wide; the flows give it its character.
Json Glyph(float size, int order, int id) {
    // The scale is the wanted width over the 1024 units a glyph is drawn in: a size of 2 gives 2 /
    // 1024 = 0.001953125.
    return Typed("SVGCharacterCreator", {{"_characterColor", {0.35, 0.24, 0.17, 1}}, {"_sortingOrder", order},
                                             {"_customScale", size / GlyphUnits}, {"_autoDisplay", false}},
                     id);
}

// The loading screen: a white cover over the view and the quest logo on it.
Json LoadingScreen() {
    // SubFlow names the helper by the plain number 61, so the first id here and that number change
    // together.
    enum Ids { Helper = 61, Cover, Logo };
    const std::string white = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 100"><rect x="0" y="0" width="160" height="100" fill="#ffffff"/></svg>)";
    const std::string logo = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                             R"(<circle cx="50" cy="50" r="46" fill="#f2a65a"/><circle cx="50" cy="50" r="38" fill="#fff8ec"/>)"
                             R"(<path d="M 50 18 L 59 40 L 83 41 L 64 56 L 71 80 L 50 66 L 29 80 L 36 56 L 17 41 L 41 40 Z" fill="#ffc93d"/></svg>)";
    // At 10 view units per world unit the cover is 16 by 10, the size of the page-turn sheet.
    // Orders 900 and 901 lie above the others set in this code, which stop at 21, and put the logo
    // over the cover.
    Json cover = Object("WhiteCover", Json::array({Picture(white, 10.0f, 900)}), Json::array(), Cover);
    // Flags and transforms are set before an object goes into its parent's list: the list takes a
    // copy, so a later change to cover would not reach the tree.
    cover["active"] = false;
    // A view 100 wide at 100 / 3 per unit makes the logo 3 units wide.
    Json badge = Object("QuestTimeLogo", Json::array({Picture(logo, 100.0f / 3.0f, 901)}), Json::array(), Logo);
    badge["active"] = false;
    // In braces, a list made up wholly of pairs that start with a string becomes an object, and
    // other lists become arrays. Json::array says outright that logos is a list, here of one
    // object.
    Json fields = {{"whiteCover", Cover}, {"logos", Json::array({{{"type", "QuestTime"}, {"logo", Logo}}})}};
    return Object("LoadingScreen", Json::array({Typed("LoadingScreenHelper", fields, Helper)}), Json::array({cover, badge}));
}

// A text on a picture: `size` world units per line, drawn in front of the pictures.
Json Label(const std::string& name, float characterSize, Json color, int id = 0) {
    // The id goes to the TextMesh, not to the object around it, so a field holding a label's id
    // points at the text component. It stays 0 for a label that no field refers to.
    return Object(name, Json::array({Typed("TextMesh", {{"_color", std::move(color)}, {"_characterSize", characterSize}}, id)}));
}

// A rounded square of `size` world units.
Json Square(float size, const char* rim, const char* face, int order) {
    // The face is inset by 5 of the 100 view units on each side, so the rim is a twentieth of the
    // size: 0.1 units on a square of 2.
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                                        R"(<rect x="0" y="0" width="100" height="100" rx="14" fill="{}"/>)"
                                        R"(<rect x="5" y="5" width="90" height="90" rx="11" fill="{}"/></svg>)",
                                        rim, face);
    // The view is 100 wide, so 100 / size brings it to the wanted width: size 2 gives 50 per unit,
    // and 100 / 50 = 2.
    return Picture(svg, 100.0f / size, order);
}

// The radical step: a piece per element of the character in a row below, an area per element at
// its place in the character above (the templates, hidden once the activity is prepared).
Json RadicalStep() {
    // These run from 100 to 110. SubFlow writes the activity's id as the plain number 100, so
    // Activity must stay in step with it.
    enum Ids { Activity = 100, ItemTemplate, AreaTemplate, AreaPlace, ItemPlace, ItemGlyph, ItemGrid, ItemShow, ItemDrag, ItemVisual, AreaGlyph };
    // The orders interleave with the area's: the piece's plate (-6) lies under the area's glyph
    // (-5), and the piece's own glyph (-4) over it, so a piece brought to its place shows on top.
    Json grid = Object("Grid", Json::array({Square(2.0f, "#d9c7a7", "#fffaf0", -6)}), Json::array(), ItemGrid);
    Json glyph = Object("Glyph", Json::array({Glyph(2.0f, -4, ItemGlyph)}));
    // The glyph is a child of Drag while the grid is Drag's sibling: what moves Drag takes the
    // glyph along and leaves the grid where it is. The collider is as large as the 2-unit square.
    Json drag = Object("Drag", Json::array({Typed("BoxCollider2D", {{"_size", {2.0, 2.0}}}), Typed("TBRaycastReceiver"),
                                            Typed("TBDrag2D", {{"dragOnPlane", true}}), Typed("LessonDragItem", {}, ItemDrag)}),
                       Json::array({glyph}));
    Json visual = Object("Visual", Json::array(), Json::array({grid, drag}), ItemVisual);
    // ShowUIBehaviour gets the Visual object, which holds both grid and drag, so the piece is
    // shown or hidden as a whole while the object with the components stays apart.
    Json item = Object("RadicalItem",
                       Json::array({Typed("ShowUIBehaviour", {{"uiVisuals", {ItemVisual}}}, ItemShow),
                                    Typed("RadicalItem", {{"_svgCharacter", ItemGlyph}, {"grid", ItemGrid}, {"showItem", ItemShow}}, ItemTemplate)}),
                       Json::array({visual}));
    // Templates never wake: a woken drag would hand its copies a plane they cannot use.
    item["active"] = false;
    // The area's glyph is 4 units wide against the piece's 2, since it stands for the element
    // inside the whole character. Its collider is a child of its own and gets no size here.
    Json area = Object("RadicalArea",
                       Json::array({Typed("RadicalArea", {{"_svgCharacter", AreaGlyph}}, AreaTemplate)}),
                       Json::array({Object("Glyph", Json::array({Glyph(4.0f, -5, AreaGlyph)})),
                                    Object("Collider", Json::array({Typed("BoxCollider2D")}))}));
    // An empty object that marks a place. With the 4-unit glyph around y 1.6 and the 2-unit pieces
    // around -2.8, the rows span about -0.4 to 3.6 and -3.8 to -1.8 and do not meet.
    Json areaPlace = Object("AreaPosition", Json::array(), Json::array(), AreaPlace);
    areaPlace["transform"] = {{"position", {0, 1.6, 0}}};
    Json itemPlace = Object("ItemPosition", Json::array(), Json::array(), ItemPlace);
    itemPlace["transform"] = {{"position", {0, -2.8, 0}}};
    Json fields = {{"itemReference", ItemTemplate}, {"areaReference", AreaTemplate}, {"areaPosition", AreaPlace}, {"itemPosition", ItemPlace},
                   {"playReward", false}};
    return Object("Radical", Json::array({Typed("RadicalActivity", fields, Activity)}), Json::array({item, area, areaPlace, itemPlace}));
}

// The page turn the book's pages share: a camera that takes the page as it stands, the sheet that
// shows it (a view-sized mesh bent by two bones) and its "PageTurning" clip, which swings the sheet
// over its left edge and curls its free edge on the way. Hidden until a page turns.
Json PageTurn() {
    // MiniReading refers to Turn by the plain number 1500, in changePage. The range lies far from
    // the other builders' ids because this tree is printed in the same file.
    enum Ids { Turn = 1500, Visual, Spine, Edge };
    // An orthographic size is half the height, so 5 takes in 10 units, the height of the sheet.
    // Depth -1 has this camera draw before one of depth 0.
    Json camera = Object("SnapshotCamera", Json::array({Typed("Camera", {{"_depth", -1}, {"_orthographic", true}, {"_orthographicSize", 5},
                                                                       {"_cullingMask", -1}, {"_clearFlags", "SolidColor"},
                                                                       {"_backgroundColor", {1, 1, 1, 1}}})}));
    camera["transform"] = At(0, 0, -10);
    // Edge hangs under Spine, so its 16 is counted from Spine at -8 and lands at x 8: the bones
    // stand on the left and right edges of a sheet 16 wide, and turning Spine carries Edge with
    // it.
    Json edge = Object("Edge", Json::array(), Json::array(), Edge);
    edge["transform"] = At(16, 0);
    Json spine = Object("Spine", Json::array(), Json::array({edge}), Spine);
    spine["transform"] = At(-8, 0);
    // The mesh width of 16 must equal the distance between the two bones; with another width the
    // curl would no longer start at the free edge.
    Json mesh = Object("Mesh", Json::array({Typed("SkinnedMeshRenderer", {{"_rootBone", Spine}, {"_bones", {Spine, Edge}}, {"_meshSize", {16, 10, 0}}})}));
    // Each key is a time and a value. Spine turns evenly from 0 to 180 degrees in 0.8 s; Edge
    // bends to 30 at 0.4 s, halfway over, and is back at 0 when the sheet lies flat. The paths are
    // counted from Sheet, which holds the Animation, so renaming Bones, Spine or Edge cuts the
    // curves off.
    Json clip = {{"name", "PageTurning"}, {"length", 0.8}, {"wrapMode", "Once"},
                 {"curves", Json::array({{{"path", "Bones/Spine"}, {"property", "localEulerAngles.y"}, {"keys", {{0, 0}, {0.8, 180}}}},
                                         {{"path", "Bones/Spine/Edge"}, {"property", "localEulerAngles.y"}, {"keys", {{0, 0}, {0.4, 30}, {0.8, 0}}}}})}};
    Json sheet = Object("Sheet", Json::array({Typed("Animation", {{"_clips", Json::array({clip})}, {"_default", "PageTurning"}, {"_playAutomatically", false}})}),
                        Json::array({mesh, Object("Bones", Json::array(), Json::array({spine}))}));
    // Camera and sheet share one hidden parent, so switching Visual on or off takes both: the
    // camera does not draw while no page turns.
    Json visual = Object("Visual", Json::array(), Json::array({camera, sheet}), Visual);
    visual["active"] = false;
    return Object("PageTurn", Json::array({Typed("SentenceChangePage", {{"visual", Visual}}, Turn)}), Json::array({visual}));
}

// The mini-reading book: the sentence page template the module clones per sentence, with its
// blank and card templates.
Json MiniReading() {
    // Inside this function Text is an id and hides the function Text(), so a tree cannot be
    // printed here. SubFlow uses Module as the plain number 140.
    enum Ids { Module = 140, Page, AreaTemplate, ItemTemplate, Areas, Items, Text, Background, Speaker, Cell, CardCell, Pinyin, Cover, BookText, LightUp, SpeakerTap };
    // The label's colour has alpha 0: the blank carries its text but does not show it.
    Json cell = Object("Cell", Json::array({Square(0.9f, "#c9a66b", "#fff4dc", -5)}),
                       Json::array({Label("Text", 0.6f, {0, 0, 0, 0})}), Cell);
    // The collider is 1.1 wide around a cell of 0.9, which leaves 0.1 of reach on each side.
    Json area = Object("Blank", Json::array({Typed("BoxCollider2D", {{"_size", {1.1, 1.1}}}), Typed("SentenceArea", {{"visual", Cell}}, AreaTemplate)}),
                       Json::array({cell}));
    // The card is drawn over the blank (-3 against -5), so one dropped on a blank covers it.
    Json cardCell = Object("Character", Json::array({Square(1.5f, "#3f7fbf", "#ffffff", -3)}),
                           Json::array({Label("Text", 0.9f, {0.15, 0.15, 0.15, 1})}), CardCell);
    Json pinyin = Object("Pinyin", Json::array(), Json::array({Label("Text", 0.6f, {0.15, 0.15, 0.15, 1})}), Pinyin);
    pinyin["active"] = false;
    Json card = Object("Card",
                       Json::array({Typed("BoxCollider2D", {{"_size", {1.6, 1.6}}}), Typed("TBRaycastReceiver"), Typed("TBDrag2D", {{"dragOnPlane", true}}),
                                    Typed("SentenceItem", {{"character", CardCell}, {"pinyin", Pinyin}}, ItemTemplate)}),
                       Json::array({cardCell, pinyin}));
    // Off for the reason given in RadicalStep, since this template carries a TBDrag2D too. The
    // blank has none and stays on.
    card["active"] = false;
    // The blank template already stands under the parent that areasParent names, and the card
    // likewise under itemsParent, so copies made beside them share the row's height.
    Json areas = Object("Blanks", Json::array(), Json::array({area}), Areas);
    areas["transform"] = {{"position", {0, ContentModularized::SentenceY, 0}}};
    Json items = Object("Cards", Json::array(), Json::array({card}), Items);
    items["transform"] = {{"position", {0, ContentModularized::CardY, 0}}};
    // The sentence and the blanks take the same SentenceY, so the blanks lie on the line of text.
    // Changing one of them alone would pull them apart.
    Json text = Label("Sentence", 0.6f, {0.12, 0.1, 0.08, 1}, Text);
    text["transform"] = {{"position", {0, ContentModularized::SentenceY, 0}}};
    // Left empty: the page's activity gets its id as the place for a background, and AssetsFile
    // names a background picture for each sentence.
    Json background = Object("Background", Json::array(), Json::array(), Background);
    background["transform"] = {{"position", {0, 3.3, 0}}};
    // This object has two ids in use: Speaker is the object, given to the page as its visual, and
    // SpeakerTap the TapChecker on it, given to the light-up behaviour. Picture and collider are
    // both 1 unit wide.
    Json speaker = Object("Speaker", Json::array({Picture(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><circle cx="50" cy="50" r="46" fill="#f2a65a"/>)"
                                                          R"(<path d="M 28 40 L 42 40 L 58 26 L 58 74 L 42 60 L 28 60 Z" fill="#ffffff"/></svg>)",
                                                          100.0f / 1.0f, -4),
                                                  Typed("BoxCollider2D", {{"_size", {1.0, 1.0}}}), Typed("TBRaycastReceiver"),
                                                  Typed("TapChecker", {}, SpeakerTap)}),
                          Json::array(), Speaker);
    speaker["transform"] = {{"position", {6.6, ContentModularized::SentenceY, 0}}};
    // changePage holds 1500, the id of the SentenceChangePage that PageTurn() makes. The page's
    // two components sit on one object: the activity knows the light-up behaviour by LightUp, and
    // both use the same sentence text.
    Json page = Object("SentencePage",
                       Json::array({Typed("SentenceActivity", {{"areaReference", AreaTemplate}, {"itemReference", ItemTemplate}, {"areasParent", Areas},
                                                                   {"itemsParent", Items}, {"sentenceText", Text}, {"background", Background},
                                                                   {"speakerVisual", Speaker}, {"lightUpSentenceBehaviour", LightUp}, {"changePage", 1500},
                                                                   {"playReward", false}},
                                                 Page),
                                    Typed("LightUpSentenceBehaviour", {{"sentenceTexeMesh", Text}, {"speaker", SpeakerTap}}, LightUp)}),
                       Json::array({Object("Page", Json::array({Square(13.0f, "#e8d5b0", "#fdf6e7", -20)})), background, text, areas, items, speaker}));
    page["transform"] = {{"position", {0, 0, 0}}};
    // The cover and the character's text lie under Book, which is off, so neither shows until Book
    // is switched on, whatever their own flags say.
    Json cover = Object("Cover", Json::array(), Json::array(), Cover);
    cover["active"] = false;
    Json book = Object("Book", Json::array(), Json::array({cover, Label("Character", 1.0f, {0, 0, 0, 1}, BookText)}));
    book["active"] = false;
    // The page turn is a sibling of the page template, not its child: a cloned page brings no
    // second camera and sheet, and its changePage still leads to the shared one.
    return Object("MiniReading", Json::array({Typed("ModularizedMiniReading", {{"activityReference", Page}, {"cover", Cover}, {"bookCharacter", BookText}}, Module)}),
                  Json::array({book, page, PageTurn()}));
}

// The warm-up: the question, then three answer pictures come in one after another; the right one
// (dealt to a random slot) is answered, and the lesson word pops in above with its character in red.
Json Interaction() {
    // SubFlow lists some of these ids as plain numbers (160, 167 to 169, and the answers at 183,
    // 187 and 191). A name put in before Panel, or another ObjectFirst, shifts them and needs the
    // same change there.
    enum Ids { Module = 160, Question, Activity, QuestionVO, AnswerVO, ShowUI, ShowWord, QuestionPicture, AnswerPicture, Panel, PanelBack,
               WordText, Frame, ObjectFirst = 180 };
    Json objects = Json::array();
    Json objectIds = Json::array();
    Json answerIds = Json::array();
    for (int k = 0; k < 3; ++k) {
        // Four ids per answer, in steps of 4 from 180: k = 1 gives object 184, visual 185, item
        // 186 and answerObject 187. The last answer ends at 191.
        const int object = ObjectFirst + 4 * k, visual = object + 1, item = object + 2, answerObject = object + 3;
        // Item is empty and stands for the answer's picture; it is a child of the white card, so
        // it moves and hides with it.
        Json card = Object("Visual", Json::array({Square(3.0f, "#7cc4e8", "#ffffff", 4)}),
                           Json::array({Object("Item", Json::array(), Json::array(), item)}), visual);
        // All three answers lead to AnswerVO, because the right picture may be dealt to each of
        // them; nothing here marks one as the right one.
        Json answer = Object("Answer" + std::to_string(k + 1),
                             Json::array({Typed("BoxCollider2D", {{"_size", {3.0, 3.0}}}), Typed("TBRaycastReceiver"), Typed("TapChecker"),
                                          Typed("InteractionObject", {{"item", item}, {"hintVisual", visual}, {"onCorrectBehaviour", AnswerVO}}, object)}),
                             Json::array({card}), answerObject);
        // AnswerX is read at 0, 1 and 2, so it needs at least three entries.
        answer["transform"] = At(ContentModularized::AnswerX[k], ContentModularized::AnswerY);
        // push_back copies, so the answer must be finished by now. The two id lists differ:
        // objectIds holds the InteractionObject components that take the taps, answerIds the whole
        // objects that ShowUIBehaviour brings in.
        objects.push_back(answer);
        objectIds.push_back(object);
        answerIds.push_back(answerObject);
    }
    // The square has no fill, so the word behind it stays readable. At 100 / 0.95 per unit it is
    // 0.95 wide, and order 12 puts it over the panel's back at 10.
    Json frame = Object("Frame", Json::array({Picture(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect x="5" y="5" width="90" height="90" rx="10" fill="none" stroke="#e0553d" stroke-width="8"/></svg>)",
                                                      100.0f / 0.95f, 12)}),
                        Json::array(), Frame);
    Json back = Object("Back", Json::array({Picture(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect x="0" y="0" width="100" height="100" rx="30" fill="#fff8ec" stroke="#c9a66b" stroke-width="6"/></svg>)",
                                                    100.0f, 10)}),
                       Json::array(), PanelBack);
    // The back is drawn 1 unit square and stretched by its scale, here to 1.1 high;
    // InteractionShowWordBehaviour gets its id as background, next to the text and the frame.
    back["transform"] = {{"position", {0, 0, 0}}, {"scale", {1, 1.1, 1}}};
    Json word = Label("Word", 0.7f, {0.12, 0.1, 0.08, 1}, WordText);
    word["transform"] = At(0, 0, -0.1f);
    // Off until the word is shown. Hiding the panel takes back, frame and word together, which is
    // why SubFlow clears the warm-up with Panel's id alone for these three.
    Json panel = Object("WordPanel", Json::array(), Json::array({back, frame, word}), Panel);
    panel["transform"] = At(0, 3.0f);
    panel["active"] = false;
    Json question = Object("QuestionPicture", Json::array(), Json::array(), QuestionPicture);
    question["transform"] = At(-5.2f, 3.0f);
    Json answerPicture = Object("AnswerPicture", Json::array(), Json::array(), AnswerPicture);
    answerPicture["transform"] = At(5.2f, 3.0f);
    // The chain runs by ids: the Question activity triggers QuestionVO (163), which on finishing
    // starts ShowUI (165); a correct tap starts AnswerVO (164), and that one ends in ShowWord
    // (166). A wrong id in a finishListeners list would stop the warm-up at that link.
    Json chain = Object("Chain", Json::array({Typed("PlayVOBehaviour", {{"finishListeners", {ShowUI}}}, QuestionVO),
                                              // The module prepares it (hidden) itself; a second preparation would take the hidden size as its own.
                                              Typed("ShowUIBehaviour", {{"uiVisuals", answerIds}, {"hideOnAwake", false}}, ShowUI),
                                              Typed("PlayVOBehaviour", {{"finishListeners", {ShowWord}}}, AnswerVO),
                                              Typed("InteractionShowWordBehaviour", {{"visual", Panel}, {"text", WordText}, {"grid", Frame}, {"background", PanelBack}}, ShowWord)}));
    Json asking = Object("Question", Json::array({Typed("TriggerBehaviorActivity", {{"Trigger", QuestionVO}}, Question)}));
    Json warmUp = Object("WarmUp", Json::array({Typed("InteractionActivity", {{"tapObjects", objectIds}, {"playReward", false}, {"playHintVoOnStart", false}}, Activity)}),
                         objects);
    // The module and InteractionActivity get the same objectIds, so both count the answers in the
    // same order, left to right as AnswerX has them.
    Json fields = {{"backgroundQuestion", QuestionPicture}, {"backgroundAnswer", AnswerPicture}, {"activity", Activity}, {"questionVO", QuestionVO},
                   {"answerVO", AnswerVO}, {"showWord", ShowWord}, {"tapObjects", objectIds}, {"showUiBehaviour", ShowUI}};
    return Object("Interaction", Json::array({Typed("ModularizedInteraction", fields, Module)}),
                  Json::array({asking, warmUp, chain, question, answerPicture, panel}));
}

// A rounded card of w × h world units with a rim.
Json RimmedCard(float w, float h, const char* fill, const char* rim, int order) {
    // The view is 100 units per world unit, so a card of 2.2 by 1.2 has a view of 220 by 120. The
    // rectangle is inset by 4 and its stroke is 8 wide, half of it outward, so the rim ends at the
    // edge of the view and is not cut off.
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}"><rect x="4" y="4" width="{2}" height="{3}" rx="30" fill="{4}" stroke="{5}" stroke-width="8"/></svg>)",
        w * 100, h * 100, w * 100 - 8, h * 100 - 8, fill, rim);
    return Picture(svg, 100.0f, order);
}

// The connect-cards activity: one card per word of the character (the activity copies the one
// card and envelope), each card's word half cut off by the scissors onto the row below, to be
// dragged back onto its card. Without description voices there are no envelopes to open.
std::string ConnectCardsFile() {
    // This prefab is printed on its own, so its ids need to be unique among themselves alone.
    // SubFlow reaches it by ConnectPath through a loader, not by an id.
    enum Ids { Activity = 700, Board, Card, Slot, Graphic, Half, Drag, Word, Envelope, Closed, Open, Wave, Scissors, Blade, Button, Horn };
    // Two components of the half are referred to by the card: LessonDragItem (Half) as the item it
    // allows, and TBDrag2D (Drag) as the card to drag. The half's order of -4 keeps it over the
    // card's -6.
    Json half = Object("WordHalf",
                       Json::array({Typed("BoxCollider2D", {{"_size", {2.2, 1.2}}}), Typed("TBRaycastReceiver"),
                                    Typed("TBDrag2D", {{"dragOnPlane", true}}, Drag), Typed("LessonDragItem", {}, Half),
                                    RimmedCard(2.2f, 1.2f, "#ffffff", "#7cc4e8", -4)}),
                       Json::array({Label("Word", 0.09f, {0.33, 0.2, 0.1, 1}, Word)}));
    // Label takes no font size, so it is set in the finished tree: child 0 is the label and its
    // component 0 the TextMesh. Another child or component put in front would take the value
    // instead. The large font goes with a small character size of 0.09.
    half["children"][0]["components"][0]["fields"]["_fontSize"] = 100;
    half["transform"] = At(1.2f, 0, -0.2f);
    // The label was copied into half when half was made, so its place is set on the copy inside;
    // it sits slightly off the card's plane.
    half["children"][0]["transform"] = At(0, 0, -0.1f);
    // Word pictures are about two units square: they stand small on the card's left.
    Json graphic = Object("Graphic", Json::array(), Json::array(), Graphic);
    // A picture 2 units wide at scale 0.6 is 1.2 wide: around x -1.4 it reaches from -2.0 to -0.8,
    // inside the card's left edge at -2.4 and its height of 1.6.
    graphic["transform"] = {{"position", {-1.4, 0, -0.1}}, {"scale", {0.6, 0.6, 0.6}}};
    // The slot has the same position as the half, so a half dragged back lands where it was before
    // it was cut off.
    Json slot = Object("Slot", Json::array(), Json::array(), Slot);
    slot["transform"] = At(1.2f, 0, -0.2f);
    // A tap area without a picture of its own; it lies over the word picture, on the part of the
    // card the half does not cover.
    Json button = Object("Speaker", Json::array({Typed("BoxCollider2D", {{"_size", {1.2, 1.2}}}), Typed("TBRaycastReceiver"), Typed("TapChecker", {}, Button)}));
    button["transform"] = At(-1.2f, 0, -0.05f);
    Json horn = Object("Horn", Json::array(), Json::array(), Horn);
    horn["transform"] = At(-2.0f, 0, 0);
    // The half is a child of the card, so the copy of a card comes with its own half, slot and
    // button, and their references stay within that copy.
    Json card = Object("Card",
                       Json::array({Typed("BoxCollider2D", {{"_size", {4.8, 1.6}}}), RimmedCard(4.8f, 1.6f, "#fff8ec", "#7cc4e8", -6),
                                    Typed("ConnectWordsCard", {{"allowedItems", {Half}}, {"attachPoint", Slot}, {"cardGraphic", Graphic},
                                                               {"wordTextMesh", Word}, {"cardToDrag", Drag}, {"playVOButton", Button}, {"horn", Horn}},
                                          Card)}),
                       Json::array({graphic, slot, button, horn, half}));
    // At 125 view units per world unit the 200 by 140 lid is 1.6 by 1.12, about the size of the
    // envelope's tap box. The open lid is the same picture without the flap's line, so swapping
    // the two does not move the envelope.
    const std::string lid = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 140"><rect x="4" y="4" width="192" height="132" rx="12" fill="#f7e3b5" stroke="#c9a36a" stroke-width="8"/><path d="M 8 10 L 100 80 L 192 10" fill="none" stroke="#c9a36a" stroke-width="8" stroke-linejoin="round"/></svg>)";
    const std::string open = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 140"><rect x="4" y="4" width="192" height="132" rx="12" fill="#f7e3b5" stroke="#c9a36a" stroke-width="8"/></svg>)";
    Json closedLid = Object("ClosedLid", Json::array({Picture(lid, 125.0f, -3)}), Json::array(), Closed);
    Json openLid = Object("OpenLid", Json::array({Picture(open, 125.0f, -3)}), Json::array(), Open);
    openLid["active"] = false;
    Json wave = Object("Wave", Json::array(), Json::array(), Wave);
    Json tap = Object("Tap", Json::array({Typed("BoxCollider2D", {{"_size", {1.6, 1.1}}}), Typed("TBRaycastReceiver"), Typed("TapChecker")}));
    // The tap box is a separate child, so it stays when one lid is switched off and the other on.
    Json envelope = Object("Envelope", Json::array({Typed("ConnectWordsEnvelope", {{"closedLid", Closed}, {"openLid", Open}, {"waveAnimation", Wave}}, Envelope)}),
                           Json::array({closedLid, openLid, wave, tap}));
    envelope["transform"] = At(0, ContentModularized::ConnectRowY);
    const std::string bladeSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 40"><path d="M 4 20 L 96 14 L 96 26 Z" fill="#9aa7b4" stroke="#5b7a99" stroke-width="3" stroke-linejoin="round"/></svg>)";
    const std::string handleSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 40"><circle cx="20" cy="20" r="14" fill="none" stroke="#e05a5a" stroke-width="7"/><path d="M 30 20 L 96 20" stroke="#9aa7b4" stroke-width="8" stroke-linecap="round"/></svg>)";
    Json blade = Object("Blade", Json::array({Picture(bladeSvg, 100.0f, 20)}), Json::array(), Blade);
    // The handle (21) is drawn over the blade (20), and the blade is a child of its own, so it can
    // turn around Blade's origin while the handle keeps still.
    Json scissors = Object("Scissors", Json::array({Picture(handleSvg, 100.0f, 21), Typed("ConnectWordsScissors", {{"rotateCenter", Blade}}, Scissors)}),
                           Json::array({blade}));
    // Parked at y 25, far above a view 10 units high, so the scissors are out of sight even while
    // the board is on.
    scissors["transform"] = At(0, 25);
    Json prompt = Label("Prompt", 0.055f, {0.33, 0.2, 0.1, 1});
    prompt["components"][0]["fields"]["_text"] = "连一连：把词语拖回它的卡片";
    prompt["components"][0]["fields"]["_fontSize"] = 100;
    prompt["components"][0]["fields"]["_fontSize"] = 100;
    prompt["transform"] = At(0, 4.4f, -0.1f);
    // The prompt, the card, the envelope and the scissors share this parent, which the activity
    // knows as its visual, so one switch shows the whole board.
    Json board = Object("Board", Json::array(), Json::array({prompt, card, envelope, scissors}), Board);
    // Out of sight (and out of reach of touches) until the activity starts it.
    board["active"] = false;
    // Scales by word count: a longer list makes a longer column of smaller cards.
    Json fields = {{"visual", Board},
                   {"envelops", {Envelope}},
                   {"scissors", Scissors},
                   {"areas", {Card}},
                   {"cardLocalTopAnchor", ContentModularized::ConnectTop},
                   {"cardLocalBottomAnchor", ContentModularized::ConnectBottom},
                   {"envelopeLocalLeftAnchor", -ContentModularized::ConnectRowHalfWidth},
                   {"envelopeLocalRightAnchor", ContentModularized::ConnectRowHalfWidth},
                   {"cardLocalScales", {1.0, 1.0, 0.8, 0.7, 0.6, 0.5}},
                   {"envelopLocalScales", {1.0, 1.0, 0.8, 0.7, 0.6, 0.5}},
                   {"rewardType", "Middle"}};
    // Activity sits on the root, outside Board: it stays on while the board is off, and can
    // therefore switch it on.
    return Text({{"root", Object("ConnectCards", Json::array({Typed("ConnectCardsActivity", fields, Activity)}), Json::array({board}))}});
}

// The sub-flow template: the radical step, the chosen character flashed from its strokes and
// spoken, the mini-reading book, then a short close.
Json SubFlow() {
    // SectorFile names Flow by the plain number 20. The ids here must keep clear of those of the
    // six builders printed with them: 10 to 16, 61 to 63, 100 to 110, 140 to 172, 180 to 191 and
    // 1500 to 1503.
    enum Ids { Flow = 20, Manager, ReadWrite, Connect, Clear, Show = 31, ShowGlyph };
    // Order 20 puts the large glyph over what the warm-up leaves behind, whose highest order is
    // 12.
    Json show = Object("ShowCharacter", Json::array({Typed("ShowCharacterBehaviour", {{"SvgCharacter", ShowGlyph}}, Show)}),
                       Json::array({Object("Glyph", Json::array({Glyph(5.6f, 20, ShowGlyph)}))}));
    Json meet = Object("MeetCharacter", Json::array({Typed("TriggerBehaviorActivity", {{"Trigger", Show}})}), Json::array({show}));
    // The warm-up's answers, pictures and word panel go once it is over (ids of Interaction()).
    Json clear = Object("ClearWarmUp", Json::array({Typed("ActiveBehaviour", {{"visuals", {167, 168, 169, 183, 187, 191}}, {"activeType", "InActive"}}, Clear),
                                                    Typed("TriggerBehaviorActivity", {{"Trigger", Clear}})}));
    // A step that does nothing but last 1 second, so the flow does not end on the last page's
    // final moment.
    Json close = Object("Close", Json::array({Typed("TriggerActivity", {{"duration", 1.0}})}));
    // The connect cards follow the radical step, for a character whose row allows them.
    Json connect = Object("Connect", Json::array({Typed("ConnectActivityLoader", {{"holder", {{"activityPrefab", {{"resource", ContentModularized::ConnectPath}}}}}}, Connect)}));
    // ReadWrite carries both of its steps as children, the radical step before the connect cards.
    // Its radical field is the Activity id from RadicalStep().
    Json readWrite = Object("ReadWrite", Json::array({Typed("ModularizedReadWrite", {{"radical", 100}, {"connect", Connect}}, ReadWrite)}),
                            Json::array({RadicalStep(), connect}));
    // 160, 140 and 61 are the first ids in Interaction(), MiniReading() and LoadingScreen(), whose
    // enums are local to them and cannot be named here.
    Json fields = {{"activityManager", Manager}, {"interaction", 160}, {"readWrite", ReadWrite}, {"miniReading", 140}, {"loadingScreenHelper", 61}};
    // The children stand in playing order: warm-up, its clearing, the character, radical and
    // connect steps, book, close. Clearing must come after the warm-up and before the character is
    // flashed, or the old pictures would stay behind it. The loading screen is no step.
    return Object("SubFlow", Json::array({Typed("ActivityManager", {}, Manager), Typed("LessonModularizedSubFlow", fields, Flow)}),
                  Json::array({Interaction(), clear, meet, readWrite, MiniReading(), close, LoadingScreen()}));
}

// `sounds`: the id of the sound player the configuration's sound lists join, none for 0.
Json MainFlow(int sounds = 0) {
    // Ending is the ModularizedEnding component and EndingObject the object around it. The flow
    // needs the first, while ActiveBehaviour switches objects and needs the second.
    enum Ids { Flow = 10, Manager, Intro, Board, Ending, EndingObject = 15, ShowEnding };
    Json fields = {{"activityManager", Manager}, {"intro", Intro}, {"choosePath", Board}, {"ending", Ending}};
    // With 0 the field is left out altogether. MainFlowObject() passes nothing, since a tree made
    // for use elsewhere holds no player that such an id could mean.
    if (sounds) fields["sectorSoundPlayer"] = sounds;
    // The ending module hides its series once loaded; the step before it shows it when the board is done.
    Json showEnding = Object("ShowEnding", Json::array({Typed("ActiveBehaviour", {{"visuals", {EndingObject}}, {"activeType", "Active"}}, ShowEnding),
                                                        Typed("TriggerBehaviorActivity", {{"Trigger", ShowEnding}})}));
    // ShowEnding stands between the board and the ending, so the ending is switched on after the
    // last character is done and before its own step begins.
    return Object("MainFlow", Json::array({Typed("ActivityManager", {}, Manager), Typed("LessonModularizedMainFlow", fields, Flow)}),
                  Json::array({Object("Intro", Json::array({Typed("ModularizedIntro", {}, Intro)})),
                               Object("ChoosePath", Json::array({Typed("ModularizedChoosePath", {}, Board)})), showEnding,
                               Object("Ending", Json::array({Typed("ModularizedEnding", {}, Ending)}), Json::array(), EndingObject)}));
}

std::string SectorFile() {
    // FlowSounds is 17, the first number free after MainFlow's 10 to 16, since both are printed in
    // this file.
    enum Ids { Controller = 2, Sounds, Holder, Review = 6, ReviewManager, FlowSounds = 17 };
    // The configuration's sound lists (the page turn, the voices) go on a player beside the flows,
    // which plays while a sub flow has the main flow switched off.
    Json flowSounds = Object("FlowSounds", Json::array({Typed("SoundPlayer", {{"autoInitialize", false}}, FlowSounds)}));
    // 10 and 20 are the Flow ids of MainFlow() and SubFlow(). The player's id is handed to
    // MainFlow as an argument, because the player hangs here, beside the flow that refers to it.
    Json controller = Object("FlowController", Json::array({Typed("LessonModularizedFlowController", {{"mainFlow", 10}, {"subFlow", 20}}, Controller)}),
                             Json::array({Object("UtilsHolder", Json::array({Typed("LessonUtilsHolder", {}, Holder)})), flowSounds, MainFlow(FlowSounds), SubFlow()}));
    // The review before the lesson: its content is loaded under it, its manager runs the pages.
    Json review = Object("Review", Json::array({Typed("ActivityManager", {}, ReviewManager), Typed("ModularizedReview", {{"activityManager", ReviewManager}}, Review)}));
    Json fields = {{"review", Review}, {"flowController", Controller}, {"activitySoundManager", Sounds}, {"utilsHolder", Holder}};
    // The review stands beside the controller, not under it, so either can be switched off without
    // the other. The sound manager is on the root and stays on for both.
    Json root = Object("LessonModularizedSector",
                       Json::array({Typed("ActivitySoundManager", {}, Sounds), Typed("LessonModularizedSector", fields)}),
                       Json::array({review, controller}));
    return Text({{"root", root}});
}

// The shelf with its book template: a cover, the character from its strokes, the done mark.
std::string BoardFile() {
    // Printed on its own, so these ids need to differ among themselves alone.
    enum Ids { Book = 51, Visual, BookGlyph, Signature };
    const std::string cover = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 130">)"
                              R"(<rect x="0" y="0" width="100" height="130" rx="10" fill="#3f7fbf"/>)"
                              R"(<rect x="8" y="8" width="84" height="114" rx="8" fill="#fff8ec"/>)"
                              R"(<rect x="0" y="0" width="12" height="130" rx="6" fill="#2c5f94"/></svg>)";
    const std::string mark = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><circle cx="50" cy="50" r="48" fill="#5cb85c"/>)"
                             R"(<path d="M 26 52 L 44 70 L 76 34" stroke="#ffffff" stroke-width="12" fill="none"/></svg>)";
    // The mark is 0.9 wide and sits at the cover's upper right corner: the cover is 2.6 by 3.38,
    // so its corner is at 1.3 and 1.69, and the mark around 0.95 and 1.35 slightly overlaps it.
    // Order 7 keeps it over cover (4) and glyph (5).
    Json signature = Object("Signature", Json::array({Picture(mark, 100.0f / 0.9f, 7)}), Json::array(), Signature);
    signature["active"] = false;
    signature["transform"] = {{"position", {0.95, 1.35, 0}}};
    Json visual = Object("Visual", Json::array(),
                         Json::array({Object("Cover", Json::array({Picture(cover, 100.0f / 2.6f, 4)})),
                                      Object("Glyph", Json::array({Glyph(2.0f, 5, BookGlyph)})), signature}),
                         Visual);
    // Visual serves twice, as what is hinted and as what is shown. Collider and tap are on Book
    // itself, so what is done to Visual leaves the touch area as it is.
    Json bookFields = {{"hintVisual", Visual}, {"characterDisplay", BookGlyph}, {"visual", Visual}, {"signature", Signature}};
    Json book = Object("Book",
                       Json::array({Typed("BoxCollider2D", {{"_size", {2.6, 3.4}}}), Typed("TBRaycastReceiver"), Typed("TapChecker"),
                                    Typed("ChoosePathObject", bookFields, Book)}),
                       Json::array({visual}));
    book["transform"] = {{"position", {0, ContentModularized::BookY, 0}}};
    Json shelf = Object("Shelf", Json::array({Typed("ChoosePathActivity", {{"tapObjectReference", Book}, {"_minObjectCount", 2}, {"playReward", false}})}),
                        Json::array({book}));
    return Text({{"root", Object("ChoosePath_Default", Json::array(), Json::array({shelf}))}});
}

// The ending: a box per character (its place, look and sparkle by its index), shown one second
// apart with the character flashed from its strokes; then each is read aloud once, and the lesson
// is marked done.
std::string EndingFile() {
    // Name is the label's TextMesh and Read, Delay and Flash are behaviours of the loop; Box,
    // Looks, Animations and Positions are objects. The fields below need these kinds kept apart.
    enum Ids { Series = 2, Boxes, ReadCharacters, Loop, Positions, Box, Looks, Animations, Name, Read, Delay, Flash, FlashGlyph, Done };
    const char* colours[][2] = {{"#3f7fbf", "#e9f3ff"}, {"#e0883d", "#fff1e3"}, {"#5cb85c", "#ecf9ec"}};
    Json positions = Json::array(), looks = Json::array(), sparkles = Json::array();
    // One k writes position, look and sparkle, so the three lists have the same length and order.
    // Going past three needs more entries in colours and in EndingBoxX.
    for (int k = 0; k < 3; ++k) {
        Json at = Object("Position" + std::to_string(k + 1), Json::array());
        at["transform"] = At(ContentModularized::EndingBoxX[k], 0.6f);
        positions.push_back(at);
        looks.push_back(Object("Look" + std::to_string(k + 1), Json::array({Square(3.2f, colours[k][0], colours[k][1], 2)})));
        Json sparkle = Object("Sparkle" + std::to_string(k + 1),
                              Json::array({Picture(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><path d="M 50 0 L 60 40 L 100 50 L 60 60 L 50 100 L 40 60 L 0 50 L 40 40 Z" fill="#ffc93d"/></svg>)",
                                                   100.0f / 0.8f, 6)}));
        // Each sparkle sits 0.6 further left than the one before: x 1.5, 0.9 and 0.3, near the top
        // of a box whose half width is 1.6.
        sparkle["transform"] = At(1.5f - 0.6f * static_cast<float>(k), 1.9f);
        sparkles.push_back(sparkle);
    }
    // The box reaches down to -1.6, so the character at -2.3 stands below it, not on it.
    Json text = Label("Character", 0.8f, {0.12, 0.1, 0.08, 1}, Name);
    text["transform"] = At(0, -2.3f);
    Json flash = Object("Flash", Json::array({Typed("ShowCharacterBehaviour", {{"SvgCharacter", FlashGlyph}}, Flash)}),
                        Json::array({Object("Glyph", Json::array({Glyph(2.6f, 8, FlashGlyph)}))}));
    // Looks and Animations hold all three variants, since one box template serves each character
    // and the one for its index is picked from them.
    Json box = Object("Box", Json::array(),
                      Json::array({Object("Looks", Json::array(), looks, Looks), Object("Animations", Json::array(), sparkles, Animations), text, flash}), Box);
    Json loopFields = {{"boxPositions", Positions}, {"box", Box}, {"boxVisuals", Looks}, {"animations", Animations}, {"characterMesh", Name},
                       {"read", Read}, {"readCharacterBehaviour", Delay}, {"readCharacter", Flash}};
    // Delay starts Flash when it is over, through finishListeners; the loop itself is given both
    // ids. They stand under the loop template, so a copy of it has its own pair.
    Json loop = Object("Loop", Json::array({Typed("EndingLoop", loopFields, Loop)}),
                       Json::array({Object("Positions", Json::array(), positions, Positions), box,
                                    Object("Read", Json::array({Typed("EndingRead", {}, Read)})),
                                    Object("Delay", Json::array({Typed("DelayBehaviour", {{"finishListeners", {Flash}}}, Delay)}))}));
    // Boxes runs the ReadCharacters behaviour, a delay of 0.5 s, as its trigger. Done comes last
    // among the children, so the lesson is marked done after the boxes have been shown and read.
    Json root = Object("EndingSeries_Default", Json::array({Typed("EndingSeries", {{"loopReference", Loop}, {"readCharacters", ReadCharacters}}, Series)}),
                       Json::array({Object("Boxes", Json::array({Typed("TriggerBehaviorActivity", {{"Trigger", ReadCharacters}}, Boxes)})),
                                    Object("ReadCharacters", Json::array({Typed("DelayBehaviour", {{"delay", 0.5}}, ReadCharacters)})),
                                    Object("Loops", Json::array(), Json::array({loop})),
                                    Object("Done", Json::array({Typed("ModularizedEndingActivity", {}, Done)}))}));
    return Text({{"root", root}});
}

// The box-jump intro: the box template (its looks under its first child's first child, the
// character's text beside them), copied per character, each jumping by its clip "Jump".
std::string IntroFile() {
    enum Ids { Intro = 2, Boxes, Box };
    const char* colours[][2] = {{"#e0883d", "#fff1e3"}, {"#3f7fbf", "#e9f3ff"}, {"#5cb85c", "#ecf9ec"}};
    Json looks = Json::array();
    // The looks differ in colour alone and lie on the same spot; the box shows the right one by
    // its index.
    for (int k = 0; k < 3; ++k) looks.push_back(Object("Look" + std::to_string(k + 1), Json::array({Square(2.6f, colours[k][0], colours[k][1], 2)})));
    Json text = Label("Character", 1.2f, {0.12, 0.1, 0.08, 1});
    text["transform"] = At(0, 0, -0.1f);
    // Looks must stay Body's first child and Body the first child of Box, because the looks are
    // found by that place and not by name. The text therefore comes second.
    Json body = Object("Body", Json::array(), Json::array({Object("Looks", Json::array(), looks), text}));
    // Up and down in the first 0.6 s, the box squashed as it lands and takes off.
    Json jump = {{"name", "Jump"}, {"length", 0.8}, {"wrapMode", "Once"},
                 {"curves", Json::array({{{"path", "Body"}, {"property", "localPosition.y"}, {"keys", {{0, 0}, {0.3, 1.4}, {0.6, 0}, {0.8, 0}}}},
                                         {{"path", ""}, {"property", "localScale.y"}, {"keys", {{0, 1}, {0.1, 0.85}, {0.3, 1.05}, {0.6, 1}, {0.7, 0.9}, {0.8, 1}}}}})}};
    // The Animation is on Box, so the path Body means its child and the empty path Box itself. The
    // jump moves Body, not Box, which leaves Box's own position free for placing the copies;
    // moving Box in the clip would bring each copy back to the same height.
    Json box = Object("Box", Json::array({Typed("Animation", {{"_clips", Json::array({jump})}, {"_default", "Jump"}, {"_playAutomatically", false}})}),
                      Json::array({body}), Box);
    box["transform"] = At(0, -0.5f);
    Json boxes = Object("Boxes", Json::array(), Json::array({box}), Boxes);
    return Text({{"root", Object("Intro_Default", Json::array({Typed("BoxJumpIntro", {{"visual", Boxes}, {"box", Box}}, Intro)}),
                                 Json::array({boxes}))}});
}

// Makes one row and one board picture per character, in the order given.
std::string ConfigsFile(const std::string& name, const std::vector<std::string>& characters, const std::set<std::string>& pictures) {
    // Both lists start as arrays: a plain Json is null, and with no characters it would print null
    // instead of an empty list.
    Json rows = Json::array();
    Json boardPictures = Json::array();
    for (const auto& character : characters) {
        Json sentences = Json::array();
        for (const auto& sentence : ContentModularized::Sentences(character))
            sentences.push_back({{"sentencePracticeType", "Character"}, {"sentenceText", sentence.text}, {"sentenceItems", sentence.items},
                                 {"sentenceJamItems", sentence.jams}});
        // HasConnect decides per row whether the connect cards are played; Build writes their
        // prefab in either case.
        rows.push_back({{"characterName", character}, {"warmUpWord", ContentModularized::WarmUp(character).word}, {"hasConnect", ContentModularized::HasConnect(character)},
                        {"_sentenceData", sentences}});
        // A character without a picture of its own gets the book's: if pictures holds Characters/一
        // the entry is Pictures/Characters/一, otherwise Pictures/Items/Book.
        const std::string own = "Characters/" + character;
        boardPictures.push_back({{"resource", "Pictures/" + (pictures.count(own) ? own : std::string("Items/Book"))}});
    }
    // excelData and chooseCharacterAssets belong together by index: entry i of the one is the row,
    // of the other the picture of the same character.
    Json fields = {{"introType", "Default"}, {"chooseCharacterType", "Default"}, {"endingType", "Default"},
                   {"soundList", Json::array({ContentModularized::SoundListPath})},
                   {"excelData", rows}, {"chooseCharacterAssets", boardPictures}};
    return Text({{"root", Object(name, Json::array({Typed("LessonModularizedConfigs", fields)}))}});
}

// The second half of a character's data, next to its row in ConfigsFile: the pictures and voices,
// while the row has the words.
std::string AssetsFile(const std::string& name, const std::string& character) {
    Json pages = Json::array();
    const auto voices = ContentModularized::Voices(character);
    // Voices gives one entry per sentence even for a character without recordings, so there are as
    // many pages here as sentences in ConfigsFile, and page i belongs to sentence i.
    for (const auto& voice : voices.sentences) pages.push_back({{"background", {{"resource", "Pictures/Items/Book"}}}, {"vo", voice}});
    // The warm-up's pictures and voices.
    const auto warmUp = ContentModularized::WarmUp(character);
    // The parameter name hides the asset's name inside the lambda; the return below uses the outer
    // one again.
    const auto picture = [](const std::string& name) { return Json{{"resource", "Pictures/" + name}}; };
    // Reads wrong at 0 and 1, so WarmUp must give two wrong pictures for each character.
    Json interaction = {{"preTeachingRight", picture(warmUp.right)}, {"preTeachingWrong1", picture(warmUp.wrong[0])},
                        {"preTeachingWrong2", picture(warmUp.wrong[1])}, {"vos", voices.warmUp}};
    Json fields = {{"data", {{"characterName", character}, {"interactionData", interaction}, {"sentenceAssetsDataArray", pages}}}};
    return Text({{"root", Object(name, Json::array({Typed("LessonModularizedAssetsDataHolder", fields)}))}});
}

// The photo review before the lesson: one page per reviewed character (the template is the first),
// each with its word's photo on the left, the slot on the right and the character's card below that
// slides in and is dragged into the slot; then a board gathers the photos.
std::string ReviewFile() {
    // Area is the LessonAttachArea and SlotObject the object it sits on, which is also the point
    // the piece attaches to. The board's points count up from 40, so new names must stay below
    // that.
    enum Ids { Review = 2, Page, Photo, PhotoParent, Area, Piece, CharacterText, WordText, Board, Hide, Show, Out, TwoDelay, ThreeDelay, FiveDelay,
               SlotObject, PointFirst = 40 };
    Json photo = Object("Photo", Json::array({Typed("PhotoReviewPhoto", {}, Photo), Square(4.4f, "#7cc4e8", "#ffffff", -30)}),
                        Json::array({Object("PhotoParent", Json::array(), Json::array(), PhotoParent)}));
    photo["transform"] = At(-3.2f, 0.9f);
    // The photo hangs in PhotoParent at double size, inside the white square of 4.4; the scale is
    // on the parent, so a photo put there needs none of its own.
    photo["children"][0]["transform"] = {{"position", {0, 0, 0}}, {"scale", {2, 2, 1}}};
    // The slot allows Piece alone, the card below it. Paper (-40), slot (-30) and piece (-20) are
    // stacked by order, so the piece shows over the slot once attached.
    Json area = Object("Slot", Json::array({Typed("BoxCollider2D", {{"_size", {2.8, 2.8}}}),
                                            Typed("LessonAttachArea", {{"allowedItems", {Piece}}, {"attachPoint", SlotObject}}, Area),
                                            Square(2.8f, "#c9a66b", "#fff4dc", -30)}),
                       Json::array(), SlotObject);
    area["transform"] = At(3.2f, 0.9f);
    Json word = Label("Word", 0.8f, {0.12, 0.1, 0.08, 1}, WordText);
    word["transform"] = At(3.2f, -1.3f);
    Json pieceText = Label("Character", 1.4f, {0.15, 0.15, 0.15, 1}, CharacterText);
    pieceText["transform"] = At(0, 0, -0.1f);
    // The card is 2.4 wide and the slot 2.8, which leaves the slot's rim visible around it.
    Json piece = Object("Piece",
                        Json::array({Typed("BoxCollider2D", {{"_size", {2.4, 2.4}}}), Typed("TBRaycastReceiver"), Typed("TBDrag2D", {{"dragOnPlane", true}}),
                                     Typed("LessonDragItem", {}, Piece), Square(2.4f, "#3f7fbf", "#ffffff", -20)}),
                        Json::array({pieceText}));
    piece["transform"] = At(0, -2.9f);
    // The page refers to the texts by their TextMesh ids but to the photo by its component and
    // PhotoParent by its object, as Label, Typed and Object hand them out.
    Json page = Object("PhotoPage",
                       Json::array({Typed("PhotoAttachActivity", {{"visual", Photo}, {"characterGrid", CharacterText}, {"wordGrid", WordText},
                                                                  {"photoParent", PhotoParent}, {"areas", {Area}}, {"playReward", false}},
                                          Page)}),
                       Json::array({Object("Paper", Json::array({Square(11.0f, "#e8d5b0", "#fdf6e7", -40)})), photo, area, word, piece}));
    Json pages = Object("Pages", Json::array(), Json::array({page}));
    // The board's layouts: photo places for two, three and five, each hidden until it is chosen.
    int point = PointFirst;
    // Makes one layout and returns two things: its object, and the record by which the board knows
    // it. The point counter is taken by reference and runs on from call to call, so ids never
    // repeat: two photos get 40 and 41, three 42 to 44, five 45 to 49.
    auto layout = [&point](const char* name, int delay, std::vector<std::pair<float, float>> places) {
        Json children = Json::array({Object("Paper", Json::array({Square(11.0f, "#e8d5b0", "#fdf6e7", -40)}))});
        Json points = Json::array();
        for (const auto& [x, y] : places) {
            Json at = Object("Point", Json::array(), Json::array(), point);
            at["transform"] = At(x, y);
            children.push_back(at);
            // The id is noted and counted up in one step, after the object above has used it;
            // counting earlier would make the list miss its objects by one.
            points.push_back(point++);
        }
        // The 2.5 s delay sits on the layout's own object and is the trigger named in its record,
        // so it belongs to that layout and is off with it.
        Json object = Object(name, Json::array({Typed("DelayBehaviour", {{"delay", 2.5}}, delay)}), children);
        object["active"] = false;
        return std::pair<Json, Json>{object, {{"triggerBehaviour", delay}, {"attachPoints", points}}};
    };
    auto [two, twoLogic] = layout("TwoPhotos", TwoDelay, {{-3.0f, 0.3f}, {3.0f, 0.3f}});
    auto [three, threeLogic] = layout("ThreePhotos", ThreeDelay, {{-4.2f, 0.3f}, {0, 0.3f}, {4.2f, 0.3f}});
    auto [five, fiveLogic] = layout("FivePhotos", FiveDelay, {{-4.2f, 1.8f}, {0, 1.8f}, {4.2f, 1.8f}, {-2.1f, -2.4f}, {2.1f, -2.4f}});
    // Trigger starts out as the delay for two photos. The records go to the component while the
    // layouts themselves are its children, and both must list the same three.
    Json board = Object("PhotoBoard", Json::array({Typed("PhotoFinishActivity", {{"Trigger", TwoDelay}, {"twoPhotos", twoLogic}, {"threePhotos", threeLogic}, {"fivePhotos", fiveLogic}}, Board)}),
                        Json::array({two, three, five}));
    // Three empty marks for a page's path: it waits at x 20, shows at 0 and leaves to -20. A page
    // 11 wide around 20 starts at 14.5, beyond the edge at 8 of a view 16 wide, so it is out of
    // sight at either end.
    auto place = [](const char* name, int id, float x) {
        Json object = Object(name, Json::array(), Json::array(), id);
        object["transform"] = At(x, 0);
        return object;
    };
    Json fields = {{"activityReference", Page}, {"finishActivity", Board}, {"hidePosition", Hide}, {"showPosition", Show}, {"outPosition", Out}};
    return Text({{"root", Object("ModularizedReview(Photo)", Json::array({Typed("PhotoReview", fields, Review)}),
                                 Json::array({pages, board, place("HidePosition", Hide, 20), place("ShowPosition", Show, 0), place("OutPosition", Out, -20)}))}});
}

// The review configuration: each reviewed character with the word its photo shows.
std::string ReviewConfigFile(const std::string& name, const std::vector<int>& ids, const std::vector<std::string>& characters) {
    Json rows = Json::array();
    // Stops at the shorter of the two lists, because a row needs both an id and a character: three
    // ids and two characters give two rows.
    for (std::size_t i = 0; i < characters.size() && i < ids.size(); ++i)
        rows.push_back({{"characterId", ids[i]}, {"word", ContentModularized::ReviewWord(characters[i])}});
    return Text({{"root", Object(name, Json::array({Typed("LessonModularizedReviewDataHolder", {{"data", rows}})}))}});
}

// The resource path of a configuration asset's address: the address without its root and ".asset".
std::string AssetPath(const std::string& key, const std::string& extension = ".asset") {
    // key must begin with AddressRoot and end in extension: both are cut by length and not
    // compared. So AddressRoot followed by Foo/Bar.asset becomes Foo/Bar.
    std::string path = key.substr(std::string(AddressRoot).size());
    return path.substr(0, path.size() - extension.size());
}

}  // namespace

// Returns files by path alone, without an address: the tester, a teaching module per character, a
// sound info per name and the list of those infos.
std::vector<ContentModularized::ResourceFile> ContentModularized::Resources(const std::vector<std::string>& characters) {
    std::vector<ResourceFile> files;
    // The teaching-module tester: a sector whose teaching module copies the scene's module.
    {
        // Sounds is an id within this block and hides the class's own Sounds. The braces end that
        // before the sound names are gathered below from the class's array.
        enum Ids { Tester = 2, Manager, Holder, Sounds, Teaching };
        Json fields = {{"_activityManager", Manager}, {"_utilsHolder", Holder}, {"_soundManager", Sounds}, {"_modularizedTeaching", Teaching}};
        Json root = Object("TeachingModuleTester", Json::array({Typed("ActivitySoundManager", {}, Sounds), Typed("TeachingModuleTester", fields, Tester)}),
                           Json::array({Object("UtilsHolder", Json::array({Typed("LessonUtilsHolder", {}, Holder)})),
                                        Object("Activities", Json::array({Typed("ActivityManager", {}, Manager)}),
                                               Json::array({Object("Teaching", Json::array({Typed("ModularizedTeaching", {}, Teaching)}))}))}));
        files.push_back({std::string("Resources/") + TesterPath + ".prefab.json", Text({{"root", root}})});
    }
    // A teaching module per character to try with it: the character flashed from its strokes and
    // spoken, then a short close.
    for (const auto& character : characters) {
        enum Ids { Module = 2, Show, ShowGlyph };
        Json show = Object("ShowCharacter", Json::array({Typed("ShowCharacterBehaviour", {{"SvgCharacter", ShowGlyph}}, Show)}),
                           Json::array({Object("Glyph", Json::array({Glyph(5.6f, 20, ShowGlyph)}))}));
        Json meet = Object("MeetCharacter", Json::array({Typed("TriggerBehaviorActivity", {{"Trigger", Show}})}), Json::array({show}));
        Json close = Object("Close", Json::array({Typed("TriggerActivity", {{"duration", 1.0}})}));
        // File name and root object share this name, prefix and character together, so each
        // character must appear once in the list to have a file of its own.
        const std::string name = std::string(TeachingModulePrefix) + character;
        files.push_back({std::string("Resources/") + TeachingModuleFolder + name + ".prefab.json",
                         Text({{"root", Object(name, Json::array({Typed("TeachingModule", {}, Module)}), Json::array({meet, close}))}})});
    }
    // Starts with the fixed sounds and adds each character's voices. Blank entries, which Voices
    // gives for characters without recordings, are passed over, as they would make an info without
    // a name.
    std::vector<std::string> names(std::begin(Sounds), std::end(Sounds));
    for (const auto& character : characters) {
        const auto voices = Voices(character);
        for (const auto* list : {&voices.warmUp, &voices.sentences})
            for (const auto& name : *list)
                if (!name.empty()) names.push_back(name);
    }
    // For a name X this writes Resources/Sounds/Infos/X.json, which points to the clip
    // Sounds/Clips/X, and lists it as Sounds/Infos/X, without the folder Resources and the ending.
    Json sounds = Json::array();
    for (const auto& name : names) {
        files.push_back({fmt::format("Resources/Sounds/Infos/{}.json", name), Json({{"audioClips", {"Sounds/Clips/" + name}}}).dump() + "\n"});
        sounds.push_back("Sounds/Infos/" + name);
    }
    Json list = {{"standardAudioSource", {{"name", "ModularizedSoundSource"}}}, {"poolSize", -1}, {"sounds", sounds}};
    // ConfigsFile names this list by the same SoundListPath, so the lesson and the file meet
    // through that constant.
    files.push_back({std::string("Resources/") + SoundListPath + ".json", list.dump() + "\n"});
    return files;
}

// This and the functions after it lend the builders to other code, which cannot reach them inside
// the unnamed namespace.
ContentModularized::Json ContentModularized::MainFlowObject() { return MainFlow(); }
ContentModularized::Json ContentModularized::LoadingScreenObject() { return LoadingScreen(); }
ContentModularized::Json ContentModularized::PictureComponent(const std::string& svg, float pixelsPerUnit, int order) {
    return Picture(svg, pixelsPerUnit, order);
}
ContentModularized::Json ContentModularized::SquarePicture(float size, const char* rim, const char* face, int order) {
    return Square(size, rim, face, order);
}
ContentModularized::Json ContentModularized::GlyphCreator(float size, int order, int id) { return Glyph(size, order, id); }

// Gives six warm-up names and one name per sentence for each character; callers rely on these
// counts.
ContentModularized::VoiceNames ContentModularized::Voices(const std::string& character) {
    const std::size_t pages = Sentences(character).size();
    // Without recordings the lists keep their length and hold blank names, so AssetsFile still
    // makes a page for every sentence.
    if (character != "一" && character != "二") return {std::vector<std::string>(6), std::vector<std::string>(pages)};
    const std::string head = "QL_VO_Modularized_" + character + "_";
    VoiceNames names;
    // The order is the meaning: AssetsFile writes the list as it stands into vos. For 一 the first
    // is QL_VO_Modularized_一_Question, and its two sentences end in Sentence1 and Sentence2.
    for (const char* part : {"Question", "Answer", "Word", "Right", "Wrong1", "Wrong2"}) names.warmUp.push_back(head + part);
    for (std::size_t i = 0; i < pages; ++i) names.sentences.push_back(head + "Sentence" + std::to_string(i + 1));
    return names;
}

ContentModularized::WarmUpData ContentModularized::WarmUp(const std::string& character) {
    // The word the character's sentences read, and the picture that answers it.
    if (character == "二") return {"二月", "Decorations/Blossom", {"Items/Car", "Items/Pencil"}};
    if (character == "一") return {"一本书", "Items/Book", {"Items/Apple", "Items/Balloon"}};
    // For other characters the word is the character itself, with pictures of things that do not
    // depend on it.
    return {character, "Items/Star", {"Items/Car", "Items/Pencil"}};
}

// ReviewConfigFile, ReviewVoices and Build's photos all ask here, so the word, its voice and its
// photo agree.
std::string ContentModularized::ReviewWord(const std::string& character) {
    // Words whose photos the sample has.
    if (character == "一") return "一家子";
    if (character == "二") return "二十";
    return character;
}

std::vector<ContentModularized::Voice> ContentModularized::ReviewVoices(const std::vector<std::string>& characters) {
    // The lesson is of the first chapter but not in the package, so it asks in the chapter's pack.
    const std::string directory = LessonAssetsPathUtil::GetWordVODirectory(1, false) + "/";
    std::vector<Voice> voices;
    for (const auto& character : characters) {
        // Two entries per character, the word and then its description, both named after the
        // review word: 一 gives QL_VO_一家子 and QL_VO_WordDescription_一家子.
        const std::string word = ReviewWord(character);
        voices.push_back({directory + "QL_VO_" + word + ".asset", "CharacterAssets/WordVOAssets/QL_VO_" + word, ""});
        const std::string description = "QL_VO_WordDescription_" + word;
        // The description comes with content of its own, a sound info whose clip list is empty, so
        // the address can be found but there is nothing to play.
        voices.push_back({directory + description + ".asset", "CharacterAssets/WordVOAssets/" + description, "{\"audioClips\": []}\n"});
    }
    return voices;
}

std::vector<ContentModularized::Sentence> ContentModularized::Sentences(const std::string& character) {
    // Each sentence's blank is the character, its jam card another; the first character reads
    // two pages, so its book turns a page.
    if (character == "一") return {{"我有一本书。", {"一"}, {"二"}}, {"一只小鸟飞来了。", {"一"}, {"八"}}};
    if (character == "二") return {{"二月里花开了。", {"二"}, {"三"}}};
    // At least one sentence comes back for each character, so a book has a page to show.
    return {{"这是" + character + "。", {character}, {"大"}}};
}

// Read by ConfigsFile for the character's row.
bool ContentModularized::HasConnect(const std::string& character) { return character == "二"; }

std::vector<ContentModularized::File> ContentModularized::Build(int lessonIndex, const std::vector<int>& ids, const std::vector<std::string>& characters,
                                                                const std::set<std::string>& pictures) {
    // Each entry is a path without ending, the full address and the text; the first two must
    // describe the same place.
    std::vector<File> files;
    // SectorPath is made a std::string first, since two plain character pointers cannot be joined
    // with +.
    files.push_back({SectorPath, AddressRoot + std::string(SectorPath) + ".prefab", SectorFile()});
    files.push_back({BoardPath, AddressRoot + std::string(BoardPath) + ".prefab", BoardFile()});
    files.push_back({EndingPath, AddressRoot + std::string(EndingPath) + ".prefab", EndingFile()});
    files.push_back({IntroPath, AddressRoot + std::string(IntroPath) + ".prefab", IntroFile()});
    const std::string configsKey = LessonAssetsPathUtil::GetLessonConfigPath(LessonType::LessonModularized, lessonIndex);
    const std::string configsPath = AssetPath(configsKey);
    // The object is named after the last part of the path. Without a slash rfind gives npos, and
    // npos + 1 is 0, so the whole path would be the name.
    files.push_back({configsPath, configsKey, ConfigsFile(configsPath.substr(configsPath.rfind('/') + 1), characters, pictures)});
    // The review is asked for without an extension; the content manager adds it.
    files.push_back({ReviewPath, AddressRoot + std::string(ReviewPath) + ".prefab", ReviewFile()});
    files.push_back({ConnectPath, AddressRoot + std::string(ConnectPath) + ".prefab", ConnectCardsFile()});
    const std::string reviewKey = LessonAssetsPathUtil::GetReviewConfigPath(LessonType::LessonModularized, lessonIndex);
    const std::string reviewPath = AssetPath(reviewKey);
    // ids and characters go in side by side: entry i of both must mean the same character.
    files.push_back({reviewPath, reviewKey, ReviewConfigFile(reviewPath.substr(reviewPath.rfind('/') + 1), ids, characters)});
    // The photos of the reviewed words, built in with the lesson (of the first chapter, not in the package).
    for (const auto& character : characters) {
        const std::string word = ReviewWord(character);
        // The card is copied with auto: the list WordCards returns is gone at the end of this
        // line, and a reference into it would be left hanging.
        auto card = ContentPractice::WordCards({word}).front();
        // A word of more than two characters is written smaller, to stay on its card.
        Json photo = Json::parse(card.text);
        // Counts characters, not bytes: in UTF-8 each byte after a character's first has the top
        // bits 10, and those are skipped. 一家子 has 9 bytes and gives 3, 二十 gives 2. The mask works
        // whether char is signed or not.
        const auto length = static_cast<float>(std::count_if(word.begin(), word.end(), [](char c) { return (c & 0xC0) != 0x80; }));
        // Looks at the root's direct children. The size shrinks by 2 / length, so the line keeps
        // the width of two characters: with three, a size of 1.2 becomes 0.8, and with two or
        // fewer it stays.
        for (auto& part : photo["root"]["children"])
            for (auto& component : part["components"])
                if (component["type"] == "TextMesh" && length > 2) component["fields"]["_characterSize"] = component["fields"]["_characterSize"].get<float>() * 2 / length;
        const std::string name = card.path.substr(card.path.rfind('/') + 1);
        // These addresses end in .prefab, so AssetPath is told that ending below; its default
        // would cut one character less.
        const std::string key = LessonAssetsPathUtil::GetWordVisualDirectory(1, false) + "/" + name + ".prefab";
        files.push_back({AssetPath(key, ".prefab"), key, Text(photo)});
    }
    for (const auto& character : characters) {
        // One file per character at an address that holds the character, so the lesson can load
        // the data of the chosen one alone.
        const std::string key = LessonAssetsPathUtil::GetCharacterConfigPath(LessonType::LessonModularized, lessonIndex, character);
        const std::string path = AssetPath(key);
        files.push_back({path, key, AssetsFile(path.substr(path.rfind('/') + 1), character)});
    }
    return files;
}

}  // namespace QuilloraContent
