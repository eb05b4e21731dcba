/*
 * Builds the challenge lesson's scenes and configuration as JSON text and returns them as files
 * with a path, an address and their content. Node makes one object, small helpers add pictures,
 * texts and touch areas, and the step functions nest these into a tree. Parts refer to one another
 * by number: a field holds the id of an object or component in the same file, so ids must be
 * unique within a file. SectorFile joins review time, board, score and ending; the question files
 * hold three rounds each. SentenceConfigs, ChallengeConfig and DescriptionVoices supply the data
 * for lessons and words.
 */
#include "ContentChallenge.h"
#include "ContentJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/lesson/challenge/ChallengeQuestionController.h"

namespace QuilloraContent {

namespace {

using Json = ContentChallenge::Json;
using TB::QL::LessonAssetsPathUtil;

// Leaves out whatever is empty: a null transform, an empty list or an id of 0 writes no key. Code
// that later reaches into "children", "components" or "transform" of a finished object therefore
// relies on that part having been given here.
Json Node(const std::string& name, Json transform, Json components = Json::array(), Json children = Json::array(), int id = 0) {
    Json object = {{"name", name}};
    if (id > 0) object["id"] = id;
    if (!transform.is_null()) object["transform"] = std::move(transform);
    if (!components.empty()) object["components"] = std::move(components);
    if (!children.empty()) object["children"] = std::move(children);
    return object;
}

// A rounded panel `w` x `h` world units, 100 units to the world unit.
Json Panel(float w, float h, const char* fill, const char* rim, int order, float radius = 0.3f) {
    // The border is 8 wide and centred on the rectangle's edge, so the rectangle is inset by 4 on
    // each side to keep the border inside the picture. A panel of 2 x 1 gives a view box of 200 x
    // 100 and a rectangle of 192 x 92. With "none" as the fill only the frame shows.
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}"><rect x="4" y="4" width="{2}" height="{3}" rx="{4}" fill="{5}" stroke="{6}" stroke-width="8"/></svg>)",
        w * 100, h * 100, w * 100 - 8, h * 100 - 8, radius * 100, fill, rim);
    return Typed("SvgPicture", {{"svg", svg}, {"pixelsPerUnit", 100.0f}, {"sortingOrder", order}});
}

// `body` is drawn in a square of `units` and shown `size` world units wide: 100 units at size 2
// gives 50 pixels per unit.
Json Svg(const std::string& body, float units, float size, int order) {
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {0}">{1}</svg>)", units, body);
    return Typed("SvgPicture", {{"svg", svg}, {"pixelsPerUnit", units / size}, {"sortingOrder", order}});
}

// The id goes to the TextMesh component, not to the object around it. Callers that must refer to
// the object itself set its "id" on the returned value.
Json Text(const std::string& name, const std::string& text, float size, Json colour, Json transform, int id = 0) {
    return Node(name, std::move(transform),
                Json::array({Typed("TextMesh", {{"_text", text}, {"_color", std::move(colour)}, {"_characterSize", size}, {"_fontSize", 100}}, id)}));
}

Json Brown() { return {0.33, 0.2, 0.1, 1}; }
Json White() { return {1, 1, 1, 1}; }

// Returns only the collider and the receiver. Callers append the part that reacts, a TapChecker or
// a drag, because its id differs from place to place.
Json Touchable(float w, float h) { return Json::array({Typed("BoxCollider2D", {{"_size", {w, h}}}), Typed("TBRaycastReceiver")}); }

// Fills a square of 100 units, so it has to be passed to Svg with 100 as its units.
std::string Star(const char* fill) {
    return fmt::format(R"(<path d="M 50 6 L 62 38 L 96 38 L 68 58 L 78 92 L 50 72 L 22 92 L 32 58 L 4 38 L 38 38 Z" fill="{0}" stroke="#b7791f" stroke-width="4"/>)", fill);
}

// The picture of each question type on a slot, indexed by the type's value.
struct TypePicture {
    const char* label;
    const char* colour;
};
// The position in this table is the link to the type, and Slot writes one child per entry in this
// order. Inserting, moving or dropping an entry would shift the picture of the types after it.
constexpr TypePicture TypePictures[] = {{"拼音", "#ffb347"}, {"选字", "#7cc4e8"}, {"部首", "#9ad27a"}, {"部件", "#f29bc4"}, {"连词", "#c9a3f2"},
                                        {"组字", "#d9d9d9"}, {"填词", "#d9d9d9"}, {"拼音句", "#f2d36b"}, {"汉字句", "#f2a65a"}};

// Review time: the cards' template, the anchors of the lines and the start button.
enum ReviewIds { Review = 10, ReviewPage, CardsParent, CardTemplate, CardGlyph, Middle, Bottom, StartButton, ReviewAnim, ReviewBoard, Top };
// The board: its page of slots, the challenge page and the score.
enum BoardIds { Challenge = 30, Board, Page, QuestionArea, ChallengePageId, BoardDeco, BoardComponent, PageComponent };
// One number per slot counted from each start: slots take 40 to 44 and their buttons 50 to 54.
enum SlotIds { SlotFirst = 40, SlotButtonFirst = 50 };
enum ScoreIds { Score = 60, ScoreDigits, RoundMarks, ScoreBoard, RoundBoard, TensText, SingleText, FireFlyTarget };
// StarFirst stands for three ids, 85 to 87, one per star. Buttons is set to 90 by hand because
// simply counting on would give it 86, the second star's id.
enum EndIds { Ending = 80, ResultBoard, ResultBG, Crown, NewRecord, StarFirst, Buttons = 90, Replay, Exit, Light, Flag };
// The ending's behaviours: per star a filling effect and a full-star effect (each a behaviour, its
// picture and its run), the two effects of the third star, the badge's and buttons' show
// behaviours and the buttons' moves with their marks.
enum EndPartIds {
    // Names ending in First stand for three ids, one per star, which is why they are 3 apart: star
    // 2 has its filling effect at 452, the ring at 455 and the run at 458. From MiddleEffect on,
    // each name is a single id.
    FillEffectFirst = 450, FillRingFirst = 453, FillRunFirst = 456, FullEffectFirst = 459, FullRingFirst = 462, FullRunFirst = 465,
    MiddleEffect = 468, MiddleRing, MiddleRun, CompleteEffect, CompleteRing, CompleteRun, ShowNewRecord, ShowReplay, ShowExit,
    MoveCenter, MoveRight, ButtonsStart, ButtonsCenter, ButtonsRight, ReplayNode, ExitNode
};
// Review time's behaviours, one card's parts and the character page.
enum ReviewPartIds {
    // Numbered in blocks with room between them: the review board from 300, the character page
    // from 340 and the word card from 370. The whole range stays below 450, where the ending's
    // parts begin.
    ReviewBg = 300, ReviewFg, StartBehaviour, StartTitle, StartEffect, StartBurst, StartBurstRun, PlayReviewVO, StopReviewVO, PageFadeIn,
    PageFadeOut, CardComponent, CardFront, CardBack, CardTick, CardCross, CardShowTick, CardShowCross, CardFlip, CardClick, CardRing,
    CardRingRun, CharacterPage = 340, PageDim, PageBG, PageCard, PageCardGlyph, PagePinyin, PageSound, PageSpeaker, PageTeaching,
    PageWords, PageFirstWord, PageBack, PageSoundEffect, PageSoundRing, PageSoundRingRun, WordTemplate = 370, WordComponent,
    WordVisual, WordText, WordSound, WordDescription, WordClick, WordStopVO, WordStopDescription
};

const char* TickSvg = R"(<circle cx="50" cy="50" r="46" fill="#57c45a"/><path d="M 26 52 L 44 70 L 76 32" fill="none" stroke="#fff" stroke-width="12"/>)";
const char* CrossSvg = R"(<circle cx="50" cy="50" r="46" fill="#e2453c"/><path d="M 30 30 L 70 70 M 70 30 L 30 70" stroke="#fff" stroke-width="12"/>)";
// Has a place for the colour, which RingBurst fills in. The two pictures above are complete and go
// to Svg as they are.
const char* RingSvg = R"(<circle cx="50" cy="50" r="40" fill="none" stroke="{}" stroke-width="8"/>)";

// A show behaviour that pops its visuals in (scale) and out again, in turn.
Json ShowBehaviour(const std::string& name, Json visuals, int id) {
    // `visuals` is a list of object ids, and `id` belongs to the behaviour itself, which is what
    // other fields name to run it.
    return Node(name, At(0, 0), Json::array({Typed("ShowUIBehaviour", {{"uiVisuals", std::move(visuals)}}, id)}));
}

// Param is plain text whose parts depend on the action type: a target value and a time for scaling
// and alpha, "true" or "false" for SetActive.
Json Action(const char* type, int target, const std::string& param, float delay = 0.0f) {
    return {{"ActionType", type}, {"Target", target}, {"Param", param}, {"Delay", delay}};
}

// A ring (component `ring` on object `ringObject`) that grows and fades from the middle of its
// parent: the visible part of an effect behaviour `effect` (a PlayEffectBehaviour chaining it).
Json RingBurst(const std::string& name, const char* colour, float size, int effect, int ring, int run, int order) {
    // The inner format puts the colour into the ring and the outer one wraps the result in an svg
    // element. RingSvg is an ordinary pointer and not a compile-time constant, so fmt needs it
    // marked as a runtime format.
    Json ringObject = Node("Ring", At(0, 0, -0.5f), Json::array({Typed("SvgPicture", {{"svg", fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">{}</svg>)", fmt::format(fmt::runtime(RingSvg), colour))},
                                                                                     {"pixelsPerUnit", 100.0f / size},
                                                                                     {"sortingOrder", order}},
                                                                    ring)}));
    // Hidden and at half size until the run switches it on, so nothing of the effect shows before
    // its first play.
    ringObject["active"] = false;
    ringObject["transform"]["scale"] = {0.5, 0.5, 1};
    // The first two actions put the ring back to half size and full alpha while it is still
    // hidden, so a second play looks like the first. It appears at 0.02, grows to 1.6 and fades
    // from 0.04 to 0.49, and is switched off at 0.55, after both have ended.
    Json actions = Json::array({Action("ScaleXY", ring, "0.5 0.01"), Action("ChangeAlpha", ring, "1 0.01"), Action("SetActive", ring, "true", 0.02f),
                                Action("ScaleXY", ring, "1.6 0.45", 0.04f), Action("ChangeAlpha", ring, "0 0.45", 0.04f),
                                Action("SetActive", ring, "false", 0.55f)});
    // Callers refer to `effect` only. Its finishListeners entry starts `run`, which holds the
    // actions that move the ring.
    return Node(name, At(0, 0),
                Json::array({Typed("PlayEffectBehaviour", {{"finishListeners", {run}}, {"EffectPlayType", "Play"}}, effect),
                             Typed("CustomBehavior", {{"ActionList", actions}}, run)}),
                Json::array({ringObject}));
}

// The model for one review card, named by ReviewStep as characterInstance. The layers depend on
// their sorting orders: panel -45, glyph -44, tick and cross -43, back -42 and the click ring -41.
// The back has to stay above the glyph and the marks, or the character would show before the card
// is turned.
Json ReviewCardTemplate() {
    Json tick = Node("Tick", At(0.5f, -0.5f, -0.3f), Json::array({Svg(TickSvg, 100, 0.6f, -43)}), Json::array(), CardTick);
    Json cross = Node("Cross", At(0.5f, -0.5f, -0.3f), Json::array({Svg(CrossSvg, 100, 0.6f, -43)}), Json::array(), CardCross);
    // A scale of 1.15 / 1024 makes 1024 glyph units 1.15 world units wide, which leaves a margin
    // on the card of 1.6. No character is set here.
    Json glyph = Node("Glyph", At(0, 0, -0.1f),
                      Json::array({Typed("SVGCharacterCreator", {{"_characterColor", {0.35, 0.24, 0.17, 1}}, {"_sortingOrder", -44},
                                                                 {"_customScale", 1.15f / 1024.0f}},
                                         CardGlyph)}));
    // The card lies face down until its flip turns it over.
    Json back = Node("Back", At(0, 0, -0.4f),
                     Json::array({Typed("SvgPicture",
                                        {{"svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 160"><rect x="4" y="4" width="152" height="152" rx="24" fill="#f2a65a" stroke="#c9792f" stroke-width="8"/><circle cx="80" cy="80" r="34" fill="none" stroke="#fff4e0" stroke-width="8"/><path d="M 80 58 L 86 74 L 102 74 L 89 84 L 94 100 L 80 90 L 66 100 L 71 84 L 58 74 L 74 74 Z" fill="#fff4e0"/></svg>)"},
                                         {"pixelsPerUnit", 100.0f},
                                         {"sortingOrder", -42}},
                                        CardBack)}));
    // The turn is faked by width. The card narrows to 0 in 0.12 seconds, the back is switched off
    // at 0.13 while there is no width to see it by, and the card widens again from 0.14.
    // Lengthening the first step without moving the later ones would make the swap visible.
    Json flipActions = Json::array({Action("SetActive", CardBack, "true"), Action("ScaleX", CardComponent, "0 0.12"),
                                    Action("SetActive", CardBack, "false", 0.13f), Action("ScaleX", CardComponent, "1 0.12", 0.14f)});
    Json flip = Node("FlipCard", At(0, 0), Json::array({Typed("CustomBehavior", {{"ActionList", flipActions}}, CardFlip)}));
    Json components = Touchable(1.6f, 1.6f);
    components.push_back(Typed("TapChecker"));
    components.push_back(Panel(1.6f, 1.6f, "#fff8ec", "#f2a65a", -45));
    components.push_back(Typed("ReviewTapObject",
                               {{"SVGCharacter", CardGlyph}, {"playClickEffect", CardClick}, {"showTick", CardShowTick}, {"showCross", CardShowCross}, {"flipCard", CardFlip}},
                               CardComponent));
    Json card = Node("ReviewCard", At(0, 0), components,
                     Json::array({glyph, tick, cross, back, ShowBehaviour("ShowTick", {CardTick}, CardShowTick), ShowBehaviour("ShowCross", {CardCross}, CardShowCross),
                                  flip, RingBurst("ClickEffect", "#f2a65a", 1.9f, CardClick, CardRing, CardRingRun, -41)}),
                     CardTemplate);
    // Only a model, so it stays hidden itself.
    card["active"] = false;
    return card;
}

// A word of the character page: its picture above its text, a tap on the text plays the word,
// the small button beside it its description.
Json WordCardTemplate() {
    Json text = Node("Text", At(0, -0.75f, -0.1f),
                     Json::array({Typed("TextMesh", {{"_text", ""}, {"_color", Brown()}, {"_characterSize", 0.07f}, {"_fontSize", 100}}, WordText)}));
    // A touch area without a picture of its own, placed at the same spot as the text, so that the
    // word itself seems to be the button.
    Json sound = Node("WordSound", At(0, -0.75f, -0.05f),
                      Json::array({Typed("BoxCollider2D", {{"_size", {2.4, 0.8}}}), Typed("TBRaycastReceiver"), Typed("TapChecker", {}, WordSound)}));
    Json description = Node("Description", At(1.05f, 0.85f, -0.2f),
                            Json::array({Typed("BoxCollider2D", {{"_size", {0.6, 0.6}}}), Typed("TBRaycastReceiver"), Typed("TapChecker", {}, WordDescription),
                                         Svg(R"(<circle cx="50" cy="50" r="46" fill="#7cc4e8"/><path d="M 36 38 A 14 14 0 1 1 56 50 L 50 56 L 50 64" fill="none" stroke="#fff" stroke-width="10"/><circle cx="50" cy="78" r="6" fill="#fff"/>)", 100, 0.55f, -29)}));
    Json visual = Node("Picture", At(0, 0.35f, -0.1f), Json::array(), Json::array(), WordVisual);
    // The word and its description each have their own stop behaviour, so that one voice can be
    // stopped without naming the other.
    Json behaviours = Node("Behaviours", At(0, 0),
                           Json::array({Typed("StopVOBehaviour", {}, WordStopVO), Typed("StopVOBehaviour", {}, WordStopDescription)}));
    // The click ring and its run have no names in the enum. They take WordClick + 20 and + 21,
    // which is 396 and 397, past the last word id of 378; new ids must keep clear of them.
    Json card = Node("WordCard", At(0, 0),
                     Json::array({Panel(2.6f, 2.6f, "#ffffff", "#9ad27a", -32, 0.3f),
                                  Typed("WordCard", {{"wordVisual", WordVisual}, {"wordtext", WordText}, {"wordSoundChecker", WordSound}, {"wordDescriptionChecker", WordDescription},
                                                     {"stopWordVO", WordStopVO}, {"stopDescriptionVO", WordStopDescription}, {"playClickEffect", WordClick}},
                                        WordComponent)}),
                     Json::array({visual, text, sound, description, behaviours, RingBurst("ClickEffect", "#9ad27a", 2.8f, WordClick, WordClick + 20, WordClick + 21, -28)}),
                     WordTemplate);
    card["active"] = false;
    return card;
}

// The page a card opens: a dimmed board under a panel with the character, its teaching-board
// picture, its words and the way back.
Json CharacterPageStep() {
    // This page lies over the review cards by sorting order. The cards end at -41 and the corner
    // stars are at -40; the dimmed layer follows at -36, the page's panel at -34 and its contents
    // from -32 up. PageDim is also the target of the two fades in ReviewStep.
    Json dim = Node("Dim", At(0, 0, -1.0f), Json::array({Svg(R"(<rect x="0" y="0" width="160" height="100" fill="#2b1d12"/>)", 160, 17.0f, -36)}), Json::array(), PageDim);
    Json glyph = Node("Glyph", At(0, 0.1f, -0.1f),
                      Json::array({Typed("SVGCharacterCreator", {{"_characterColor", {0.35, 0.24, 0.17, 1}}, {"_sortingOrder", -30}, {"_customScale", 2.1f / 1024.0f}}, PageCardGlyph)}));
    Json pinyin = Node("Pinyin", At(0, 1.65f, -0.1f),
                       Json::array({Typed("TextMesh", {{"_text", ""}, {"_color", Brown()}, {"_characterSize", 0.07f}, {"_fontSize", 100}}, PagePinyin)}));
    Json speaker = Node("SoundButton", At(1.55f, -1.05f, -0.2f),
                        Json::array({Typed("BoxCollider2D", {{"_size", {0.9, 0.9}}}), Typed("TBRaycastReceiver"), Typed("TapChecker", {}, PageSound),
                                     Svg(R"(<circle cx="50" cy="50" r="46" fill="#f2a65a"/><path d="M 28 40 L 42 40 L 58 26 L 58 74 L 42 60 L 28 60 Z" fill="#ffffff"/><path d="M 66 36 Q 78 50 66 64" fill="none" stroke="#fff" stroke-width="6"/>)", 100, 0.8f, -29)}),
                        Json::array({RingBurst("TapEffect", "#f2a65a", 1.2f, PageSoundEffect, PageSoundRing, PageSoundRingRun, -28)}));
    Json card = Node("CharacterCard", At(-3.4f, 1.15f, -0.1f),
                     Json::array({Panel(3.4f, 3.6f, "#fff8ec", "#f2a65a", -32, 0.4f),
                                  Typed("CharacterCard", {{"playSoundButton", PageSound}, {"pinyin", PagePinyin}, {"_svgCharacter", PageCardGlyph}}, PageCard)}),
                     Json::array({glyph, pinyin, speaker}));
    Json teaching = Node("TeachingBoard", At(2.2f, 1.15f, -0.1f), Json::array({Panel(5.4f, 3.6f, "#f2fbff", "#7cc4e8", -32, 0.4f)}),
                         // The picture's renderer, waiting for the character's picture.
                         Json::array({Node("Picture", At(0, 0, -0.1f), Json::array({Svg("", 36, 0.36f, -30)}), Json::array(), PageTeaching)}));
    // The placeholder is 36 units at 100 to the world unit, thus 0.36 wide. Nine times that is
    // 3.24, which fits the board's height of 3.6.
    teaching["children"][0]["transform"]["scale"] = {9.0, 9.0, 1};
    // The component list starts from Touchable and is then extended, so a lambda called on the
    // spot builds it inside the expression.
    Json back = Node("BackButton", At(-5.4f, 3.55f, -0.2f),
                     [] {
                         Json c = Touchable(2.2f, 0.9f);
                         c.push_back(Typed("TapChecker", {}, PageBack));
                         c.push_back(Panel(2.2f, 0.9f, "#7cc4e8", "#3d8bd9", -29, 0.4f));
                         return c;
                     }(),
                     Json::array({Text("Label", "返回", 0.05f, White(), At(0, 0, -0.1f))}));
    // Holds no word yet, only a mark for where the first one goes. The model for the words hangs
    // on the page itself, beside the panel.
    Json words = Node("Words", At(0, 0), Json::array(), Json::array({Node("FirstWord", At(-3.0f, -2.3f), Json::array(), Json::array(), PageFirstWord)}), PageWords);
    Json bg = Node("DisplayBG", At(0, 0.1f, -1.2f), Json::array({Panel(13.6f, 7.7f, "#fffdf6", "#f2a65a", -34, 0.5f)}),
                   Json::array({card, teaching, words, back}), PageBG);
    // With a height of 0 the panel and everything in it are invisible until the panel is scaled
    // up.
    bg["transform"]["scale"] = {1, 0, 1};
    // Each value is an id given above or in WordCardTemplate. An id changed in one place only
    // would leave its field pointing at nothing or at another part.
    Json fields = {{"characterCard", PageCard}, {"wordsParent", PageWords}, {"backButton", PageBack}, {"firstWordPos", PageFirstWord},
                   {"characterTeachingSVG", PageTeaching}, {"displayBG", PageBG}, {"playCharacterTapEffect", PageSoundEffect}, {"wordCardPrefab", WordTemplate}};
    return Node("CharacterPage", At(0, 0, -2.0f), Json::array({Typed("ReviewCharacterPage", fields, CharacterPage)}), Json::array({dim, bg, WordCardTemplate()}));
}

Json ReviewStep() {
    // The TapChecker carries the id StartButton, not the object, because buttonGotoSelectQuestion
    // below names the component.
    Json start = Node("StartButton", At(0, ContentChallenge::StartButtonY, -0.5f),
                      [] {
                          Json c = Touchable(3.2f, 0.9f);
                          c.push_back(Typed("TapChecker", {}, StartButton));
                          c.push_back(Panel(3.2f, 0.9f, "#57c45a", "#2f8a3a", -5, 0.45f));
                          return c;
                      }(),
                      Json::array({Text("Label", "开始挑战", 0.05f, White(), At(0, 0, -0.1f))}));
    // The three marks are empty objects that only give heights for the rows of cards. The bottom
    // one is placed one ReviewSpacing below the middle one, so changing the spacing moves it
    // along.
    Json page = Node("ReviewMainPage", At(0, 0),
                     Json::array({Typed("ReviewTimeMainPage", {{"characterGroup", CardsParent}, {"characterInstance", CardTemplate}, {"offSet", 2.0},
                                                               {"buttonGotoSelectQuestion", StartButton}, {"topCenter", Top}, {"middleCenter", Middle}, {"BottomCenter", Bottom}},
                                        ReviewPage)}),
                     Json::array({Text("Title", "复习时间：看看你记住了哪些字", 0.05f, Brown(), At(0, ContentChallenge::ReviewTitleY)),
                                  Node("Cards", At(0, 0), Json::array(), Json::array(), CardsParent), ReviewCardTemplate(),
                                  Node("TopCenter", At(0, ContentChallenge::ReviewTopY), Json::array(), Json::array(), Top),
                                  Node("MiddleCenter", At(0, ContentChallenge::ReviewMiddleY), Json::array(), Json::array(), Middle),
                                  Node("BottomCenter", At(0, ContentChallenge::ReviewMiddleY - ContentChallenge::ReviewSpacing), Json::array(), Json::array(), Bottom),
                                  start}));
    // chooseBoard names BoardComponent, which BoardStep creates. This tree therefore works only in
    // a file that contains the board as well, as SectorFile arranges.
    Json board = Node("ReviewTimeBoard", At(0, 0), Json::array({Typed("ReviewTimeBoard", {{"mainPage", ReviewPage}, {"characterPage", CharacterPage}, {"chooseBoard", BoardComponent}}, ReviewBoard)}),
                      Json::array({page, CharacterPageStep()}));
    // The opening: the title pops in with a ring around it.
    Json title = Node("Title", At(0, 0.5f), Json::array({Typed("TextMesh", {{"_text", "复习时间"}, {"_color", Brown()}, {"_characterSize", 0.12f}, {"_fontSize", 100}})}),
                      Json::array(), StartTitle);
    // The title and the behaviour that pops it in share one parent, so switching ReviewAnim on or
    // off takes both along.
    Json anim = Node("ReviewAnim", At(0, 0), Json::array(), Json::array({title, ShowBehaviour("StartBehavior", {StartTitle}, StartBehaviour)}), ReviewAnim);
    // These come in pairs that must match. The stop behaviour names the same sound as the play
    // behaviour, and the fade-out starts at the 0.45 where the fade-in ends, so the dimmed layer
    // does not jump when the page closes. Both fades last a quarter of a second.
    Json behaviours = Node("Behaviours", At(0, 0.5f),
                           Json::array({Typed("PlayVOBehaviour", {{"vos", {{{"resource", "Sounds/Infos/Tobrik_Hello"}}}}}, PlayReviewVO),
                                        Typed("StopVOBehaviour", {{"vosToStop", {{{"resource", "Sounds/Infos/Tobrik_Hello"}}}}}, StopReviewVO),
                                        Typed("ChangeAlphaBehaviour", {{"autoDetectRoot", PageDim}, {"curve", {{"keys", {{{"time", 0}, {"value", 0}}, {{"time", 0.25}, {"value", 0.45}}}}}}}, PageFadeIn),
                                        Typed("ChangeAlphaBehaviour", {{"autoDetectRoot", PageDim}, {"curve", {{"keys", {{{"time", 0}, {"value", 0.45}}, {{"time", 0.25}, {"value", 0}}}}}}}, PageFadeOut)}),
                           Json::array({RingBurst("StartEffect", "#f2d36b", 5.0f, StartEffect, StartBurst, StartBurstRun, -10)}));
    // Behind the cards a board, before them its corner stars; both come with the cards.
    Json bg = Node("BG", At(0, 0.15f, 1.0f), Json::array({Panel(12.4f, 8.1f, "#fff4e0", "#f2c48a", -50, 0.5f)}), Json::array(), ReviewBg);
    // Z and sorting order both place the stars in front of the cards: -40 against at most -41 for
    // a card's parts.
    Json fg = Node("FG", At(0, 0), Json::array(),
                   Json::array({Node("StarLeft", At(-5.7f, 3.6f, -0.6f), Json::array({Svg(Star("#ffd23f"), 100, 0.8f, -40)})),
                                Node("StarRight", At(5.7f, 3.6f, -0.6f), Json::array({Svg(Star("#ffd23f"), 100, 0.8f, -40)}))}),
                   ReviewFg);
    // challengeActivity names the activity that BoardStep builds; the other ids belong to this
    // function and the helpers it calls.
    Json fields = {{"reviewTimeBoard", ReviewBoard}, {"reviewAnim", ReviewAnim}, {"challengeActivity", Challenge}, {"stopStartVO", StopReviewVO},
                   {"startBehavior", StartBehaviour}, {"playReviewVO", PlayReviewVO}, {"fadeIn", PageFadeIn}, {"fadeOut", PageFadeOut},
                   {"startEffect", StartEffect}, {"bg", ReviewBg}, {"fg", ReviewFg}};
    return Node("ReviewTime", At(0, 0), Json::array({Typed("ReviewTimeActivity", fields, Review)}), Json::array({bg, anim, board, fg, behaviours}));
}

// Two keys only, the first at time 0: Curve(0, 1, 0.5) runs from 0 to 1 in half a second.
Json Curve(float from, float to, float seconds) {
    return {{"keys", {{{"time", 0}, {"value", from}}, {{"time", seconds}, {"value", to}}}}};
}

// One slot's parts: its pictures, lock, tick and tip, the effects of its unlock and its click,
// the glow that fades in as the slot is entered, and three fire-flies, one per point it can earn,
// resting in it until each flies to the score board.
Json Slot(int i) {
    // Each slot owns a block of 40 ids, so slot 0 starts at 500 and slot 4 at 660. The highest
    // offset in use is 29, for the third fire-fly's object, which leaves the last ten of each
    // block free.
    const int base = 500 + i * 40;
    // The gaps are taken. `unlock` and `click` each need two more ids for their ring and run, at
    // +6, +7 and +9, +10. The fire-flies fill +14 to +22 with three ids each, the flights +24 to
    // +26 and the fire-fly objects +27 to +29.
    const int glow = base, padlock = base + 1, tick = base + 2, showTick = base + 3, showLock = base + 4, unlock = base + 5,
              click = base + 8, fadeIn = base + 11, fadeOut = base + 12, flyFrom = base + 13, fireFly = base + 14, flight = base + 24;
    Json pictures = Json::array();
    // The pictures all lie at the same spot and have the same size, so only one of them is meant
    // to be seen at a time.
    for (const auto& picture : TypePictures)
        pictures.push_back(Node(picture.label, At(0, 0, -0.1f), Json::array({Panel(2.0f, 2.0f, picture.colour, "#ffffff", -6, 0.4f)}),
                                Json::array({Text("Label", picture.label, 0.055f, Brown(), At(0, 0, -0.1f))})));
    Json glowObject = Node("Glow", At(0, 0, 0.1f),
                           Json::array({Svg(R"(<rect x="4" y="4" width="92" height="92" rx="22" fill="#ffe98a" stroke="#ffd23f" stroke-width="6"/>)", 100, 2.6f, -8)}),
                           Json::array(), glow);
    // Two levels on purpose: the outer object is the lock as a whole, and the inner one has the id
    // that ShowLock pops in and out.
    Json lock = Node("Lock", At(0, 0, -0.3f), Json::array(),
                     Json::array({Node("Padlock", At(0, 0), Json::array({Svg(R"(<rect x="22" y="46" width="56" height="44" rx="8" fill="#8a7f72"/><path d="M 34 46 L 34 32 A 16 16 0 0 1 66 32 L 66 46" fill="none" stroke="#8a7f72" stroke-width="10"/>)", 100, 0.9f, -4)}),
                                       Json::array(), padlock)}));
    // Only a green frame, slightly larger than the slot's picture of 2.0, so the picture stays
    // visible inside it.
    Json success = Node("Success", At(0, 0, -0.3f), Json::array({Panel(2.1f, 2.1f, "none", "#57c45a", -5, 0.4f)}));
    Json tickObject = Node("Tick", At(0.75f, 0.75f, -0.4f), Json::array({Svg(TickSvg, 100, 0.8f, -3)}), Json::array(), tick);
    Json tip = Node("ClickTip", At(0, -1.45f, -0.3f), Json::array(), Json::array({Text("Label", "点我", 0.045f, Brown(), At(0, 0))}));
    // Both fades drive the same glow. The fade-in's curve starts at 0 and the fade-out's at 1;
    // only the fade-out has resetWhenInit turned off.
    Json fades = Node("Fades", At(0, 0),
                      Json::array({Typed("ChangeAlphaBehaviour", {{"autoDetectRoot", glow}, {"curve", Curve(0, 1, 0.5f)}}, fadeIn),
                                   Typed("ChangeAlphaBehaviour", {{"autoDetectRoot", glow}, {"curve", Curve(1, 0, 0.4f)}, {"resetWhenInit", false}}, fadeOut)}));
    // The order here sets only the order of the children. What lies in front is decided by z and
    // the sorting orders, from the glow at -8 up to the two rings at -2.
    Json children = Json::array({glowObject, Node("QuestionBG", At(0, 0), Json::array(), pictures), lock, success, tickObject, tip,
                                 ShowBehaviour("ShowTick", {tick}, showTick), ShowBehaviour("ShowLock", {padlock}, showLock),
                                 RingBurst("PlayUnlockEffect", "#ffd23f", 3.0f, unlock, unlock + 1, unlock + 2, -2),
                                 RingBurst("PlayClickEffect", "#ffffff", 2.6f, click, click + 1, click + 2, -2), fades,
                                 Node("FlyFrom", At(0, 0.4f, -0.6f), Json::array(), Json::array(), flyFrom)});
    Json flights = Json::array(), effects = Json::array();
    // One pass per point. For the third point of slot 0 the effect is 520, its light 521, its show
    // behaviour 522, the flight 526 and the moved object 529.
    for (int point = 0; point < 3; ++point) {
        const int fly = fireFly + point * 3, light = fly + 1, show = fly + 2, move = flight + point, flyObject = base + 27 + point;
        // The effect toggles the fire-fly's light: in as it sets off, out as it lands.
        Json lightObject = Node("Light", At(0, 0),
                                Json::array({Svg(R"(<circle cx="50" cy="50" r="48" fill="#fff3a0" fill-opacity="0.45"/><circle cx="50" cy="50" r="26" fill="#ffe14d"/><circle cx="50" cy="50" r="12" fill="#ffffff"/>)", 100, 0.7f, 5)}),
                                Json::array(), light);
        // The object with the effect is the one that flies, and its light is a child, so the light
        // travels along. When the effect finishes, its listener runs the show behaviour on that
        // light.
        children.push_back(Node(fmt::format("FireFly{}", point + 1), At(0, 0.4f, -0.6f),
                                Json::array({Typed("PlayEffectBehaviour", {{"finishListeners", {show}}}, fly),
                                             Typed("ShowUIBehaviour", {{"uiVisuals", {light}}}, show)}),
                                Json::array({lightObject}), flyObject));
        // The flight sits in an object of its own and moves the fire-fly by id. It goes from this
        // slot's FlyFrom to FireFlyTarget on the score board in 0.8 seconds, with an offset of 2
        // upwards that bends the path into an arc.
        children.push_back(Node(fmt::format("Flight{}", point + 1), At(0, 0),
                                Json::array({Typed("MoveBehaviour", {{"description", fmt::format("FireFly{}", point + 1)}, {"controlledTransform", flyObject},
                                                                     {"setStartPositionInInitialize", true}, {"startPosition", flyFrom},
                                                                     {"targetPosition", FireFlyTarget}, {"duration", 0.8}, {"pathOffset", {0, 2.0, 0}},
                                                                     {"ease", "InOutSine"}, {"applyRotation", false}, {"applyScale", false}},
                                                   move)})));
        // The two lists are filled in step, so entry n of both belongs to the same fire-fly.
        // QuestionSlot gets them as separate fields, and adding to one alone would pair a flight
        // with the wrong light.
        flights.push_back(move);
        effects.push_back(fly);
    }
    // The collider has the same 2.0 x 2.0 as the pictures, so the whole face of the slot reacts to
    // a tap.
    Json components = Touchable(2.0f, 2.0f);
    components.push_back(Typed("TapChecker", {}, SlotButtonFirst + i));
    components.push_back(Typed("QuestionSlot", {{"jumpInButton", SlotButtonFirst + i}, {"fadeIn", fadeIn}, {"fadeOut", fadeOut}, {"hideBoards", {Board}},
                                                {"fireFlyMovements", flights}, {"playFireFlyEffects", effects}}));
    // Places the slots in one row: each has its own x from SlotX and all share SlotY. SlotX needs
    // an entry for each of the five slots.
    return Node(fmt::format("Slot{}", i + 1), At(ContentChallenge::SlotX[i], ContentChallenge::SlotY), components, children, SlotFirst + i);
}

Json BoardStep() {
    Json slots = Json::array();
    for (int i = 0; i < 5; ++i) slots.push_back(Slot(i));
    Json page = Node("ChooseQuestionPage", At(0, 0), Json::array({Typed("ChooseQuestionPage", {{"randomSpeed", 0.12}, {"delay", 0.5}}, PageComponent)}),
                     Json::array({Text("Title", "五道挑战题，一题一题来！", 0.06f, Brown(), At(0, 2.6f))}), Page);
    // The slots follow the title as children of the page, so hiding the page takes them along. The
    // append works because the title already created the "children" list.
    page["children"].insert(page["children"].end(), slots.begin(), slots.end());
    Json deco = Text("ChallengeTitle", "挑战开始！", 0.12f, Brown(), At(0, 0.5f));
    // fadeAnimation refers to the object and Text gives ids to its component only, so the id is
    // set here.
    deco["id"] = BoardDeco;
    Json board = Node("QuestionBoard", At(0, 0), Json::array({Typed("ChooseQuestionBoard", {{"chooseQuestionPage", PageComponent}, {"challengePage", ChallengePageId}, {"fadeAnimation", BoardDeco}}, BoardComponent)}),
                      Json::array({deco, page}), Board);
    // An empty area beside the board, not within it, so the board can be hidden while a question
    // is shown.
    Json questions = Node("ChallengePage", At(0, 0), Json::array({Typed("ChallengePage", {}, ChallengePageId)}), Json::array(), QuestionArea);
    return Node("Challenge", At(0, 0), Json::array({Typed("ChallengeActivity", {{"chooseQuestionBoard", BoardComponent}}, Challenge)}),
                Json::array({board, questions}));
}

Json ScoreStep() {
    Json digits = Node("Digits", At(0, 0), Json::array({Typed("ChallengeScoreDisplay", {}, ScoreDigits)}),
                       Json::array({Text("Tens", "0", 0.07f, Brown(), At(-0.3f, -0.1f, -0.1f)), Text("Single", "0", 0.07f, Brown(), At(0.3f, -0.1f, -0.1f))}));
    // FireFlyTarget is part of the score board, so the fire-flies of all slots still land on the
    // score if the board is moved.
    Json scoreBoard = Node("ScoreBoard", At(5.8f, 3.9f), Json::array({Panel(2.6f, 1.6f, "#fff8ec", "#f2a65a", -5, 0.5f)}),
                           Json::array({Text("Label", "得分", 0.035f, Brown(), At(0, 0.45f, -0.1f)), digits,
                                        Node("FireFlyTarget", At(0, -0.1f, -0.2f), Json::array(), Json::array(), FireFlyTarget)}),
                           ScoreBoard);
    Json marks = Json::array();
    for (int n = 0; n < 3; ++n) {
        // Gives the names "RoundSlot", "RoundSlot (1)" and "RoundSlot (2)": the first has no
        // number.
        const std::string slot = n == 0 ? "RoundSlot" : fmt::format("RoundSlot ({})", n);
        const std::string star = Star("#ffd23f");
        // An empty star stays underneath, and the gold star and the cross lie over it at the same
        // spot as children named Success and Fail. The marks stand at x = -1, 0 and 1.
        marks.push_back(Node(slot, At(-1.0f + n * 1.0f, 0, -0.1f), Json::array({Svg(Star("#eee6d8"), 100, 0.8f, -3)}),
                             Json::array({Node("Success", At(0, 0, -0.1f), Json::array({Svg(star, 100, 0.8f, -2)})),
                                          Node("Fail", At(0, 0, -0.1f), Json::array({Svg(R"(<path d="M 25 25 L 75 75 M 75 25 L 25 75" stroke="#e2453c" stroke-width="14"/>)", 100, 0.6f, -2)}))})));
    }
    // Below the back button, top left.
    Json roundBoard = Node("RoundBoard", At(-5.6f, 2.9f), Json::array({Panel(3.4f, 1.2f, "#fff8ec", "#7cc4e8", -5, 0.5f)}),
                           Json::array({Node("Rounds", At(0, 0), Json::array({Typed("ChallengeRoundStatusDisplay", {}, RoundMarks)}), marks)}), RoundBoard);
    // Score is the id that both the ending and the sector's root use to reach this handler.
    return Node("Score", At(0, 0, -1),
                Json::array({Typed("ChallengeScoreHandler", {{"displayBoard", ScoreDigits}, {"roundDisplay", RoundMarks}, {"scoreBoard", ScoreBoard}, {"roundBoard", RoundBoard}}, Score)}),
                Json::array({scoreBoard, roundBoard}));
}

Json EndingStep() {
    Json stars = Json::array();
    Json starIds = Json::array();
    for (int i = 0; i < 3; ++i) {
        // The stars stand at -2.4, 0 and 2.4, the middle one 0.4 higher than its neighbours.
        const float x = (i - 1) * 2.4f;
        const float y = i == 1 ? 1.4f : 1.0f;
        // The star's empty shape stays; the filled one grows from its bottom.
        Json filled = Node("Fill", At(0, 0, -0.1f), Json::array({Svg(Star("#ffd23f"), 100, 2.0f, -3)}), Json::array(), StarFirst + i);
        stars.push_back(Node(fmt::format("Star{}", i + 1), At(x, y, -0.1f), Json::array({Svg(Star("#eee6d8"), 100, 2.0f, -4)}),
                             Json::array({filled})));
        // The list names the filled shapes, not the outlines, so the grey star remains whatever is
        // done to the gold one.
        starIds.push_back(StarFirst + i);
    }
    Json crown = Node("Crown", At(0, 0.41f, 1),
                      Json::array({Svg(R"(<path d="M 10 80 L 16 30 L 36 54 L 50 18 L 64 54 L 84 30 L 90 80 Z" fill="#ffc93d" stroke="#b7791f" stroke-width="5"/>)", 100, 1.6f, -5)}),
                      Json::array(), Crown);
    Json record = Text("NewRecord", "新纪录！", 0.06f, {0.9, 0.27, 0.24, 1}, At(3.8f, 2.8f, -0.2f));
    // The result board and ShowNewRecord both name the object, so the id belongs on it and not on
    // the text inside.
    record["id"] = NewRecord;
    // A button has two ids: `id` for the TapChecker that reports the tap, and `node` for the
    // object that a show behaviour pops in.
    const auto button = [](const char* name, const char* label, float x, int id, int node, const char* fill, const char* rim) {
        Json c = Touchable(3.4f, 1.2f);
        c.push_back(Typed("TapChecker", {}, id));
        c.push_back(Panel(3.4f, 1.2f, fill, rim, -2, 0.6f));
        return Node(name, At(x, 0, -0.3f), c, Json::array({Text("Label", label, 0.055f, White(), At(0, 0, -0.1f))}), node);
    };
    // The buttons rise into place from a little below it; centred and "right" are one place, as the
    // board is no wider than the two buttons.
    constexpr float Rise = 1.2f;
    // The holder starts at the lower place, the same as the ButtonsStart mark, so a move does not
    // begin with a jump. Both use ButtonsY - Rise.
    Json buttons = Node("Buttons", At(0, ContentChallenge::ButtonsY - Rise, -0.3f), Json::array(),
                        Json::array({button("Replay", "再挑战一次", ContentChallenge::ReplayX, Replay, ReplayNode, "#7cc4e8", "#3d8bd9"),
                                     button("Exit", "回到首页", ContentChallenge::ExitX, Exit, ExitNode, "#f2a65a", "#b5651d")}),
                        Buttons);
    // The marks are put next to the buttons' holder and not into it. Inside, they would travel
    // with the buttons and the target would never be reached.
    Json marks = Json::array({Node("ButtonsStart", At(0, ContentChallenge::ButtonsY - Rise, -0.3f), Json::array(), Json::array(), ButtonsStart),
                              Node("ButtonsCenter", At(0, ContentChallenge::ButtonsY, -0.3f), Json::array(), Json::array(), ButtonsCenter),
                              Node("ButtonsRight", At(0, ContentChallenge::ButtonsY, -0.3f), Json::array(), Json::array(), ButtonsRight)});
    Json light = Node("Light", At(0, 1.0f, 0.5f), Json::array({Svg(R"(<circle cx="50" cy="50" r="48" fill="#fff3b0" fill-opacity="0.7"/>)", 100, 7.0f, -7)}), Json::array(), Light);
    Json crownHolder = Node("CrownHolder", At(0, 1.2f), Json::array(), Json::array({crown}));
    // The start height of -12 is repeated as resultBGOriginPositionY further down, and the two
    // have to stay equal. The board waits there, below the place it is shown at, -0.3.
    Json bg = Node("ResultBG", At(0, -12.0f, -2), Json::array({Panel(11.0f, 8.6f, "#fff8ec", "#f2a65a", -8, 0.6f)}),
                   Json::array({Text("Title", "挑战结果", 0.075f, Brown(), At(0, 3.5f, -0.1f)), light, crownHolder, record, buttons}), ResultBG);
    for (auto& mark : marks) bg["children"].push_back(mark);
    // Each star's effects burst from its middle, over it.
    Json fillEffects = Json::array();
    Json fullEffects = Json::array();
    // This has to come before the stars are added to the board. Adding copies them, so an effect
    // put into `stars` afterwards would be missing from the file.
    for (int i = 0; i < 3; ++i) {
        Json& star = stars[static_cast<std::size_t>(i)];
        star["children"].push_back(RingBurst("FillEffect", "#ffe28a", 2.4f, FillEffectFirst + i, FillRingFirst + i, FillRunFirst + i, -2));
        star["children"].push_back(RingBurst("FullEffect", "#ff9f1c", 3.2f, FullEffectFirst + i, FullRingFirst + i, FullRunFirst + i, -1));
        fillEffects.push_back(FillEffectFirst + i);
        fullEffects.push_back(FullEffectFirst + i);
    }
    // From here on the board has its own copies of the stars.
    for (auto& star : stars) bg["children"].push_back(star);
    // After the third star: a wide burst over the board and a wider one behind the crown.
    Json middle = RingBurst("MiddleEffect", "#ffd23f", 6.0f, MiddleEffect, MiddleRing, MiddleRun, -1);
    // RingBurst places its object at 0, 0, so the position is replaced to put the burst at the
    // crown's height.
    middle["transform"]["position"] = {0.0, 1.2, -0.2};
    // Order -6 keeps this ring behind the crown at -5 but in front of the light at -7 and the
    // panel at -8.
    Json complete = RingBurst("CompleteEffect", "#f2a65a", 9.0f, CompleteEffect, CompleteRing, CompleteRun, -6);
    complete["transform"]["position"] = {0.0, 1.2, 0.2};
    bg["children"].push_back(middle);
    bg["children"].push_back(complete);
    // Both moves drive the same holder from the same start mark in 0.3 seconds and differ only in
    // their target, so only one of them should run at a time.
    const auto move = [](const char* name, int id, int target) {
        return Node(name, At(0, 0),
                    Json::array({Typed("MoveBehaviour", {{"description", "Buttons"}, {"controlledTransform", Buttons}, {"setStartPositionInInitialize", true},
                                                         {"startPosition", ButtonsStart}, {"targetPosition", target}, {"duration", 0.3},
                                                         {"pathOffset", {0, 0, 0}}, {"ease", "OutBack"}, {"applyRotation", false}, {"applyScale", false}},
                                       id)}));
    };
    // Kept outside the moving board. They need no place of their own, as they act on their targets
    // by id.
    Json behaviours = Node("Behaviours", At(0, 0), Json::array(),
                           Json::array({ShowBehaviour("ShowNewRecord", Json::array({NewRecord}), ShowNewRecord),
                                        ShowBehaviour("ShowReplay", Json::array({ReplayNode}), ShowReplay),
                                        ShowBehaviour("ShowExit", Json::array({ExitNode}), ShowExit), move("MoveButtonsCenter", MoveCenter, ButtonsCenter),
                                        move("MoveButtonsRight", MoveRight, ButtonsRight)}));
    // The component sits on the outer object and moves the panel below it, so it stays in place
    // itself while the panel rises from -12 to -0.3.
    Json board = Node("ResultBoard", At(0, 0, -2),
                      Json::array({Typed("ChallengeResultBoard", {{"crown", Crown}, {"newRecord", NewRecord}, {"stars", starIds}, {"resultBG", ResultBG},
                                                                  {"buttonBackToReviewTime", Replay}, {"buttonBackToMainHub", Exit},
                                                                  {"light", Light}, {"resultBGOriginPositionY", -12.0}, {"resultBGDisplayPositionY", -0.3}},
                                         ResultBoard)}),
                      Json::array({bg}));
    // The lists of star effects follow the order of the stars, so entry n of each belongs to star
    // n. The names starting with "showBack" and "moveBack" concern the replay button and the
    // holder of both buttons.
    return Node("Ending", At(0, 0),
                Json::array({Typed("ChallengeEndingSection",
                                   {{"scoreHandler", Score}, {"_resultBoard", ResultBoard},
                                    {"playEndingVO", Json::array({"Nubo_Hello", "Tobrik_Positive", "Nubo_Positive", "Tobrik_Great", "Nubo_Great"})},
                                    {"playScalerEffects", fillEffects}, {"starEffects", fullEffects}, {"playMiddleEffect", MiddleEffect},
                                    {"playCompleteEffect", CompleteEffect}, {"showNewRecord", ShowNewRecord}, {"showBackButton", ShowReplay},
                                    {"showExitButton", ShowExit}, {"moveBackBtnCenter", MoveCenter}, {"moveBackButtonRight", MoveRight}},
                                   Ending)}),
                Json::array({board, behaviours}));
}

// All four parts must share one file because their ids cross: review time names the challenge
// activity and its board, the slots name the fire-fly target on the score board, and the ending
// names the score handler.
std::string SectorFile() {
    Json manager = Node("ChallengeActivities", At(0, 0), Json::array({Typed("ActivityManager")}), Json::array({ReviewStep(), BoardStep()}));
    Json root = {{"name", "Challenge"},
                 {"components", Json::array({Typed("ChallengeSector", {{"end", Ending}, {"scoreHandler", Score}}), Typed("LessonUtilsHolder")})},
                 // No backdrop of its own: a full-screen picture would cover the lesson's back button.
                 {"children", Json::array({manager, ScoreStep(), EndingStep()})}};
    return Json({{"root", root}}).dump(2) + "\n";
}

// One round: a pinyin card above three character cards; the right one is the pinyin's.
Json Round(int round, const std::string& prompt, const char* colour) {
    // Each round has 20 ids and uses offsets up to 17. An answer takes its object, tap and glyph
    // from base + 1 + 4 * i onwards, so the third answer of the second round has 129, 130 and 131.
    const int base = 100 + round * 20;
    Json items = Json::array();
    Json records = Json::array();
    for (int i = 0; i < 3; ++i) {
        const int object = base + 1 + i * 4, tap = object + 1, glyph = object + 2;
        Json components = Touchable(2.2f, 2.2f);
        components.push_back(Typed("TapChecker"));
        // The hint is shown on the answer's own object, which is why the id it gets is that of the
        // object around it.
        components.push_back(Typed("GeneralTapObject", {{"hintVisual", object}}, tap));
        components.push_back(Panel(2.2f, 2.2f, "#fff8ec", colour, 50, 0.4f));
        // The glyph carries no character. Its sorting order is one above the panel's 50, so the
        // character is drawn on the card and not behind it.
        Json glyphObject = Node("Glyph", At(0, 0, -0.1f),
                                Json::array({Typed("SVGCharacterCreator", {{"_characterColor", {0.35, 0.24, 0.17, 1}}, {"_sortingOrder", 51},
                                                                           {"_customScale", 1.7f / 1024.0f}},
                                                   glyph)}));
        items.push_back(Node(fmt::format("Answer{}", i + 1), At(ContentChallenge::AnswerX[i], ContentChallenge::AnswerY), components,
                             Json::array({glyphObject}), object));
        // Ties together the three ids of one answer for the TapInjector, so that the character,
        // the tap and the visible card stay matched.
        records.push_back({{"tapObject", tap}, {"visual", object}, {"AnswerCharacter", glyph}});
    }
    const int card = base + 15, pinyin = base + 16, row = base + 17;
    Json pinyinText = Text("Pinyin", "", 0.09f, Brown(), At(0, 0, -0.1f), pinyin);
    // The prompt component joins the TextMesh on the same object. Text always creates the list it
    // is added to.
    pinyinText["components"].push_back(Typed("ChallengePinyinPrompt", {}, card));
    Json question = Node("Question", At(0, 2.0f), Json::array({Panel(3.0f, 1.6f, "#ffffff", colour, -5, 0.5f)}), Json::array({pinyinText}));
    // Everything visible in the round hangs below this one object, so naming it in objectsToActive
    // is enough to bring the round up.
    Json rowObject = Node("Row", At(0, 0), Json::array(), Json::array({Text("Prompt", prompt, 0.055f, Brown(), At(0, 3.9f)), question}), row);
    rowObject["children"].insert(rowObject["children"].end(), items.begin(), items.end());
    Json ids = Json::array();
    // Works out the tap ids a second time: base + 2 + 4 * i is the `tap` of the loop above. A
    // change to the numbering has to be made in both places.
    for (int i = 0; i < 3; ++i) ids.push_back(base + 2 + i * 4);
    return Node(fmt::format("Round{}", round + 1), At(0, 0),
                Json::array({Typed("GeneralTapActivity", {{"tapObjects", ids}, {"objectsToActive", {row}}, {"rewardType", "Middle"}}),
                             Typed("TapInjector", {{"tapItems", records}, {"CorrectCount", 1}, {"OptionPerGroup", 1}})}),
                Json::array({rowObject}));
}

// The three rounds share prompt and colour and differ only in their ids and names, since the
// characters are not part of the file.
std::string QuestionFile(const std::string& name, const std::string& prompt, const char* colour) {
    Json rounds = Json::array();
    for (int r = 0; r < 3; ++r) rounds.push_back(Round(r, prompt, colour));
    Json root = {{"name", name},
                 {"components", Json::array({Typed("ActivityManager"), Typed("SoundPlayer", {{"autoInitialize", false}})})},
                 {"children", rounds}};
    return Json({{"root", root}}).dump(2) + "\n";
}

// One round of connect words: two word cards (the activity copies the one card for the second
// character) whose word halves are cut off onto the row below; the child drags each back onto its
// own card.
Json ConnectRound(int round) {
    // Each round has 20 ids and uses the first nine, so the three rounds start at 400, 420 and
    // 440.
    const int base = 400 + round * 20;
    const int activity = base, board = base + 1, card = base + 2, slot = base + 3, graphic = base + 4, half = base + 5,
              drag = base + 6, text = base + 7, envelope = base + 8;
    // The word half can be dragged, and LessonDragItem gives it the id that its card accepts.
    Json halfComponents = Touchable(2.2f, 1.2f);
    halfComponents.push_back(Typed("TBDrag2D", {{"dragOnPlane", true}}, drag));
    halfComponents.push_back(Typed("LessonDragItem", {}, half));
    halfComponents.push_back(Panel(2.2f, 1.2f, "#ffffff", "#c9a3f2", -4, 0.3f));
    // Starts at the same place as the card's slot, 1.2 to the right, so card and word form one
    // whole until they are cut apart.
    Json halfObject = Node("WordHalf", At(1.2f, 0, -0.2f), halfComponents,
                           Json::array({Text("Word", "", 0.09f, Brown(), At(0, 0, -0.1f), text)}));
    // The card accepts only its own word half. The character goes to the left at -1.2, the half
    // belongs in the slot at 1.2, and the card's width of 4.8 covers both.
    Json cardObject = Node("Card", At(0, 0),
                           Json::array({Typed("BoxCollider2D", {{"_size", {4.8f, 1.6f}}}),
                                        Panel(4.8f, 1.6f, "#fff8ec", "#c9a3f2", -6, 0.4f),
                                        Typed("ChallengeConnectWordCard", {{"allowedItems", {half}}, {"attachPoint", slot}, {"cardGraphic", graphic},
                                                                           {"wordTextMesh", text}, {"cardToDrag", drag}},
                                              card)}),
                           Json::array({Node("Graphic", At(-1.2f, 0, -0.1f), Json::array(), Json::array(), graphic),
                                        Node("Slot", At(1.2f, 0, -0.2f), Json::array(), Json::array(), slot), halfObject}));
    Json envelopeObject = Node("Envelope", At(0, ContentChallenge::ConnectRowY), Json::array({Typed("ConnectWordsEnvelope", {}, envelope)}));
    Json boardObject = Node("Board", At(0, 0), Json::array(),
                            Json::array({Text("Prompt", "连一连：把词语拖回它的卡片", 0.055f, Brown(), At(0, 3.9f)), cardObject, envelopeObject}),
                            board);
    // Only one card and one envelope are listed although there are two words. The row's ends are
    // the same distance left and right of the middle, so the cut-off halves are laid out evenly.
    Json fields = {{"wordNum", 2},
                   {"visual", board},
                   {"selfSoundPlayer", 1},
                   {"envelops", {envelope}},
                   {"areas", {card}},
                   {"cardLocalTopAnchor", ContentChallenge::ConnectTop},
                   {"cardLocalBottomAnchor", ContentChallenge::ConnectBottom},
                   {"envelopeLocalLeftAnchor", -ContentChallenge::ConnectRowHalfWidth},
                   {"envelopeLocalRightAnchor", ContentChallenge::ConnectRowHalfWidth},
                   {"cardLocalScales", {1.0, 1.0}},
                   {"envelopLocalScales", {1.0, 1.0}},
                   {"rewardType", "Middle"},
                   {"EndActivityBeforeBackgroundOut", true},
                   {"HideImmediatly", true}};
    return Node(fmt::format("Round{}", round + 1), At(0, 0), Json::array({Typed("ChallengeConnectWordsActivity", fields, activity)}),
                Json::array({boardObject}));
}

std::string ConnectQuestionFile() {
    Json rounds = Json::array();
    for (int r = 0; r < 3; ++r) rounds.push_back(ConnectRound(r));
    // The SoundPlayer gets id 1 because each round names it as its selfSoundPlayer; the two
    // numbers have to match.
    Json root = {{"name", "ChallengeConnectWords"},
                 {"components", Json::array({Typed("ActivityManager"), Typed("SoundPlayer", {{"autoInitialize", false}}, 1)})},
                 {"children", rounds}};
    return Json({{"root", root}}).dump(2) + "\n";
}

// One round of a sentence question: a page with the sentence and its blank, the word cards
// below it. The challenge picks the character; the round finds one of its sentences of the
// template's practice type. Each page stays hidden until its round starts.
Json SentenceRound(int round, const char* practiceType, const char* prompt, const char* colour) {
    // Each round has 30 ids and uses offsets 0 to 12, so the third round runs from 660 to 672.
    const int base = 600 + round * 30;
    const int activity = base, areaTemplate = base + 1, itemTemplate = base + 2, areas = base + 3, items = base + 4, text = base + 5,
              background = base + 6, speaker = base + 7, cell = base + 8, cardCell = base + 9, pinyin = base + 10, lightUp = base + 11,
              speakerTap = base + 12;
    // Made without a transform, so Node writes none, and without a text. The sentence, which needs
    // a place, gets its transform set afterwards.
    const auto label = [](const char* name, float size, Json colour, int id = 0) {
        return Node(name, Json(), Json::array({Typed("TextMesh", {{"_color", std::move(colour)}, {"_characterSize", size}}, id)}));
    };
    // The text in the blank is fully transparent: the cell keeps its letter's place without giving
    // the answer away.
    Json cellObject = Node("Cell", Json(), Json::array({Panel(0.9f, 0.9f, "#fff4dc", "#c9a66b", -5, 0.14f)}),
                           Json::array({label("Text", 0.6f, {0, 0, 0, 0})}), cell);
    // The blank takes a card dropped anywhere along the sentence's line.
    Json area = Node("Blank", Json(),
                     Json::array({Typed("BoxCollider2D", {{"_size", {ContentChallenge::SentenceDropWidth, 1.6}}}),
                                  Typed("SentenceArea", {{"visual", cell}}, areaTemplate)}),
                     Json::array({cellObject}));
    // A card has two faces at the same spot, this one for a character and a wider one for pinyin.
    Json cardCellObject = Node("Character", Json(), Json::array({Panel(1.5f, 1.5f, "#ffffff", colour, -3, 0.2f)}),
                               Json::array({label("Text", 0.9f, {0.15, 0.15, 0.15, 1})}), cardCell);
    Json pinyinObject = Node("Pinyin", Json(), Json::array({Panel(1.9f, 1.5f, "#ffffff", colour, -3, 0.2f)}),
                             Json::array({label("Text", 0.6f, {0.15, 0.15, 0.15, 1})}), pinyin);
    // Off by default, so the two faces do not cover each other; a pinyin card has to switch it on.
    pinyinObject["active"] = false;
    // The collider takes the width of the pinyin face, 1.9, so the card can be grabbed anywhere on
    // either face.
    Json card = Node("Card", Json(),
                     Json::array({Typed("BoxCollider2D", {{"_size", {1.9, 1.6}}}), Typed("TBRaycastReceiver"), Typed("TBDrag2D", {{"dragOnPlane", true}}),
                                  Typed("SentenceItem", {{"character", cardCell}, {"pinyin", pinyin}}, itemTemplate)}),
                     Json::array({cardCellObject, pinyinObject}));
    // The model stays hidden; itemReference names it as the pattern for the real cards.
    card["active"] = false;
    // The parent is at the height of the sentence, which puts the blank and its wide drop area on
    // the same line as the text.
    Json blanks = Node("Blanks", At(0, ContentChallenge::SentenceY), Json::array(), Json::array({area}), areas);
    Json cards = Node("Cards", At(0, ContentChallenge::SentenceCardY), Json::array(), Json::array({card}), items);
    Json sentence = label("Sentence", 0.6f, {0.12, 0.1, 0.08, 1}, text);
    sentence["transform"] = At(0, ContentChallenge::SentenceY);
    // An empty place for a page picture. Without one the page simply shows the sentence.
    Json picture = Node("Background", At(0, 2.9f), Json::array(), Json::array(), background);
    Json speakerObject =
        Node("Speaker", At(6.2f, ContentChallenge::SentenceY),
             Json::array({Svg(R"(<circle cx="50" cy="50" r="46" fill="#f2a65a"/><path d="M 28 40 L 42 40 L 58 26 L 58 74 L 42 60 L 28 60 Z" fill="#ffffff"/>)", 100, 1.0f, -4),
                          Typed("BoxCollider2D", {{"_size", {1.0, 1.0}}}), Typed("TBRaycastReceiver"), Typed("TapChecker", {}, speakerTap)}),
             Json::array(), speaker);
    // practiceType selects the sentence and has to be spelled exactly like the
    // sentencePracticeType written by SentenceConfigs, "Character" or "Pinyin".
    Json fields = {{"areaReference", areaTemplate},
                   {"itemReference", itemTemplate},
                   {"areasParent", areas},
                   {"itemsParent", items},
                   {"sentenceText", text},
                   {"background", background},
                   {"speakerVisual", speaker},
                   {"lightUpSentenceBehaviour", lightUp},
                   {"playReward", true},
                   {"rewardType", "Middle"},
                   {"practiceType", practiceType}};
    // The second component lights up the sentence and is tied to the same text and to the
    // speaker's tap; the activity reaches it through `lightUp`.
    Json page = Node(fmt::format("Round{}", round + 1), At(0, 0),
                     Json::array({Typed("ChallengeSentenceActivity", fields, activity),
                                  Typed("LightUpSentenceBehaviour", {{"sentenceTexeMesh", text}, {"speaker", speakerTap}}, lightUp)}),
                     Json::array({Node("Page", At(0, 0, 0.5f), Json::array({Panel(12.0f, 6.6f, "#fdf6e7", colour, -20, 0.4f)})),
                                  Text("Prompt", prompt, 0.05f, Brown(), At(0, 3.9f)), picture, sentence, blanks, cards, speakerObject}));
    page["active"] = false;
    return page;
}

// The three rounds differ only in their number, and with it their ids. Which sentence each one
// shows is not settled in this file.
std::string SentenceQuestionFile(const std::string& name, const char* practiceType, const char* prompt, const char* colour) {
    Json rounds = Json::array();
    for (int r = 0; r < 3; ++r) rounds.push_back(SentenceRound(r, practiceType, prompt, colour));
    Json root = {{"name", name},
                 {"components", Json::array({Typed("ActivityManager"), Typed("SoundPlayer", {{"autoInitialize", false}})})},
                 {"children", rounds}};
    return Json({{"root", root}}).dump(2) + "\n";
}

// A character's sentences for the sentence questions: one to fill with the character, one to
// fill by its pinyin; each has one wrong card.
struct CharacterSentences {
    const char* character;
    const char* characterSentence;
    const char* jam;
    const char* pinyinSentence;
    const char* pinyin;
    const char* jamPinyin;
};
// In each row both sentences contain the row's character, because the blank takes its place; a new
// row must do the same. A wrong card always differs from the right one. Characters are found by
// exact text, so a character has one row.
constexpr CharacterSentences SentenceTable[] = {
    {"一", "我有一本书。", "二", "一只小鸟飞来了。", "yī", "èr"},
    {"二", "二月里花开了。", "三", "我有二十支笔。", "èr", "sān"},
    {"三", "三只小猫在玩。", "山", "我家有三口人。", "sān", "shān"},
    {"十", "一双手有十个手指。", "千", "十个苹果。", "shí", "sì"},
    {"人", "路上有很多人。", "八", "好人有好报。", "rén", "bā"},
    {"大", "大象的鼻子长。", "太", "西瓜很大。", "dà", "tài"},
    {"口", "小狗张开口。", "日", "门口有一棵树。", "kǒu", "rì"},
    {"日", "今天是星期日。", "目", "日出真美。", "rì", "mù"},
    {"月", "天上有月亮。", "用", "一月很冷。", "yuè", "yòng"},
    {"山", "山上有树。", "出", "我们去爬山。", "shān", "sān"},
    {"水", "我喝了一杯水。", "木", "小鱼在水里。", "shuǐ", "shù"},
    {"火", "火很热。", "人", "大火烧起来了。", "huǒ", "hé"},
    {"木", "木头做的小船。", "本", "这是一张木桌。", "mù", "mǔ"},
    {"土", "小花长在土里。", "王", "土豆很好吃。", "tǔ", "tù"},
    {"上", "小鸟在树上。", "下", "我们上学去。", "shàng", "xià"},
    {"下", "雨下了一天。", "上", "树下有只猫。", "xià", "shàng"},
    {"小", "小鱼在游。", "少", "小马跑得快。", "xiǎo", "shǎo"},
    {"中", "书在桌子中间。", "口", "中午吃饭了。", "zhōng", "zhǒng"},
    {"天", "今天很热。", "大", "天上有云。", "tiān", "diān"},
    {"子", "一颗小石子。", "了", "孔子是一位老师。", "zǐ", "zì"},
};

// The resource path of a configuration asset's address: the address without its root and ".asset".
std::string AssetResourcePath(const std::string& key) {
    // Expects an address that begins with the root and ends in ".asset" and does not check either:
    // the root followed by "A/B.asset" gives "A/B". An address shorter than the root makes substr
    // throw, so an empty one must be sorted out before the call.
    std::string path = key.substr(std::string(LessonAssetsPathUtil::AddressableRoot).size());
    return path.substr(0, path.size() - std::string(".asset").size());
}

}  // namespace

// Returns one file per character that has a config path, then the lesson's own file as the last. A
// character without an entry in the table still gets its row and file, with empty lists in place
// of sentences.
std::vector<ContentChallenge::File> ContentChallenge::SentenceConfigs(int lessonIndex, const std::vector<std::string>& characters) {
    using TB::QL::LessonType;
    std::vector<File> files;
    Json rows = Json::array();
    for (const auto& character : characters) {
        const auto* known = std::find_if(std::begin(SentenceTable), std::end(SentenceTable), [&](const auto& entry) { return character == entry.character; });
        Json sentences = Json::array();
        if (known != std::end(SentenceTable)) {
            // The item is the character itself here, while the second sentence uses its pinyin.
            // The order matters, since the pages below follow it.
            sentences.push_back({{"sentencePracticeType", "Character"}, {"sentenceText", known->characterSentence}, {"sentenceItems", {character}},
                                 {"sentenceJamItems", {known->jam}}});
            sentences.push_back({{"sentencePracticeType", "Pinyin"}, {"sentenceText", known->pinyinSentence}, {"sentenceItems", {known->pinyin}},
                                 {"sentenceJamItems", {known->jamPinyin}}});
        }
        rows.push_back({{"characterName", character}, {"warmUpWord", character}, {"hasConnect", false}, {"_sentenceData", sentences}});
        // One page per sentence in the same order, so page n belongs to sentence n, and no
        // sentences means no pages.
        Json pages = Json::array();
        // No page picture and no voice yet: the question's page shows the sentence alone.
        for (std::size_t i = 0; i < sentences.size(); ++i) pages.push_back({{"vo", ""}});
        const std::string key = LessonAssetsPathUtil::GetCharacterConfigPath(LessonType::Lesson, lessonIndex, character);
        // Comes after the row was added, so such a character still appears in the lesson's file
        // and only its own file is left out.
        if (key.empty()) continue;
        const std::string path = AssetResourcePath(key);
        Json holder = {{"data", {{"characterName", character}, {"sentenceAssetsDataArray", pages}}}};
        // The object is named after the last part of the path. Without a slash rfind gives npos,
        // and adding 1 wraps to 0, so the whole path becomes the name.
        files.push_back({path, key,
                         Json({{"root", Node(path.substr(path.rfind('/') + 1), Json(),
                                             Json::array({Typed("LessonModularizedAssetsDataHolder", holder)}))}})
                                 .dump(2) + "\n"});
    }
    const std::string key = LessonAssetsPathUtil::GetLessonConfigPath(LessonType::Lesson, lessonIndex);
    const std::string path = AssetResourcePath(key);
    // The rows of all characters go into excelData, in the order the characters were given.
    Json fields = {{"introType", "None"}, {"chooseCharacterType", "Default"}, {"endingType", "Default"}, {"soundList", Json::array()}, {"excelData", rows}};
    files.push_back({path, key,
                     Json({{"root", Node(path.substr(path.rfind('/') + 1), Json(), Json::array({Typed("LessonModularizedConfigs", fields)}))}}).dump(2) + "\n"});
    return files;
}

ContentChallenge::File ContentChallenge::ChallengeConfig(int lessonIndex, const std::vector<std::string>& characters,
                                                        const std::set<std::string>& pictures) {
    using TB::QL::LessonType;
    Json photos = Json::array();
    for (const auto& character : characters) {
        const std::string own = "Characters/" + character;
        // A character without a picture gets a null and is not skipped, so entry n of the photos
        // still belongs to character n. `pictures` is searched for "Characters/" plus the
        // character, without the "Pictures/" that the resource path adds.
        photos.push_back(pictures.count(own) ? Json{{"resource", "Pictures/" + own}} : Json(nullptr));
    }
    const std::string key = LessonAssetsPathUtil::GetLessonConfigPath(LessonType::Challenge, lessonIndex);
    const std::string path = AssetResourcePath(key);
    Json holder = {{"data", {{"teachingBoardPhotos", photos}}}};
    return {path, key,
            Json({{"root", Node(path.substr(path.rfind('/') + 1), Json(), Json::array({Typed("LessonModularizedChallengeDataHolder", holder)}))}}).dump(2) +
                "\n"};
}

// Gives each word a file with an empty list of clips, so its address exists although there is no
// voice behind it. The file name is the same in path and address, only the folders differ. A word
// given twice gives two files with the same path.
std::vector<ContentChallenge::File> ContentChallenge::DescriptionVoices(const std::vector<std::string>& words) {
    std::vector<File> files;
    const std::string directory = LessonAssetsPathUtil::GetWordVODirectory(1, false) + "/";
    for (const auto& word : words) {
        const std::string name = "QL_VO_WordDescription_" + word;
        files.push_back({"CharacterAssets/WordVOAssets/" + name, directory + name + ".asset", "{\"audioClips\": []}\n"});
    }
    return files;
}

std::vector<ContentChallenge::File> ContentChallenge::Build() {
    using TB::QL::Lesson::Challenge::ChallengeQuestionController;
    std::vector<File> files;
    const std::string sector = LessonAssetsPathUtil::GetLessonSectorPath(TB::QL::LessonType::Challenge);
    // Path and address name the same file: the address adds the root in front and ".prefab" at the
    // end.
    files.push_back({sector, LessonAssetsPathUtil::AddressableRoot + sector + ".prefab", SectorFile()});
    struct Question {
        const char* name;
        const char* prompt;
        const char* colour;
    };
    const Question questions[] = {{"Challenge_FireFly", "萤火虫提着拼音灯：点出这个读音的字", "#ffb347"},
                                  {"ChallengeScratchCards", "刮刮卡：哪张卡片是这个读音？", "#7cc4e8"},
                                  {"ChallengeMatchRadicals", "部首配对：找出读这个音的字", "#9ad27a"},
                                  {"ChallengeBubble", "泡泡里藏着字：点破读这个音的泡泡", "#f29bc4"},
                                  {"ChallengeConnectWords", "连一连：找出读这个音的字", "#c9a3f2"},
                                  {"ChallengeCharacterSentence", "句子里缺了一个字：把它拖进去", "#f2a65a"},
                                  {"ChallengePinyinSentence", "看拼音，补句子：把拼音拖进去", "#f2d36b"}};
    for (const auto& question : questions) {
        // TemplateFolder begins with the root, which is cut off here to get the path and put back
        // for the address two steps below.
        const std::string path = std::string(ChallengeQuestionController::TemplateFolder).substr(std::string(LessonAssetsPathUtil::AddressableRoot).size()) + question.name;
        const std::string name = question.name;
        std::string text;
        // The name decides the layout: connect words and the two sentence questions have their
        // own, and the rest share the page with a pinyin card above three answers. A new entry in
        // the table gets that shared page unless it is handled here.
        if (name == "ChallengeConnectWords") {
            text = ConnectQuestionFile();
        } else if (name == "ChallengeCharacterSentence" || name == "ChallengePinyinSentence") {
            text = SentenceQuestionFile(name, name == "ChallengePinyinSentence" ? "Pinyin" : "Character", question.prompt, question.colour);
        } else {
            text = QuestionFile(question.name, question.prompt, question.colour);
        }
        files.push_back({path, LessonAssetsPathUtil::AddressableRoot + path + ".prefab", std::move(text)});
    }
    return files;
}

}  // namespace QuilloraContent
