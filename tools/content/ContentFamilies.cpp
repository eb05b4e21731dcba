/*
 * Builds six lesson steps as JSON objects: turning a wheel, explaining pictures, hovering, writing
 * by dragging, filling a sentence and reviewing characters. Each step function returns an object
 * that carries the step's activity component, with the things the player touches below it as
 * children. The activity finds these by id, and all the ids come from one enum so that the six
 * steps can stand in the same tree. Positions and character ids come from ContentFamilies; Svg,
 * Picture, Text and Voice build the pieces the steps share.
 */
#include "ContentFamilies.h"
#include "ContentJson.h"

#include <fmt/format.h>

#include <string>

namespace QuilloraContent {

namespace {

using Json = ContentFamilies::Json;

// Names without a number count up from the one before, so WheelVisual is 301 and PointSecond 337.
// In the last two lines a name is the base for one kind of part of the review cards, and card i
// uses base + i: ReviewDrag covers 365 to 367. The bases are 5 apart, so more than five cards
// would run into the next kind's ids.
enum Ids {
    Wheel = 300, WheelVisual, ExplainBoard, ExplainPencil, ExplainFirst, ExplainSecond,
    Bee = 310, BeeItem, Flower, FlowerPetals,
    WritePosition = 320, StrokeFirst, StrokeSecond,
    MatchManager = 330, CardFirst, CardSecond, CardThird, BlankFirst, BlankSecond, PointFirst, PointSecond, Splasher,
    CandyHolder = 345, SentenceBoard,
    ReviewBoard = 350, ReviewTweenIn, ReviewTweenOut, ReviewInner,
    ReviewCard = 360, ReviewDrag = 365, ReviewEnvelope = 370, ReviewUpLip = 375, ReviewDownLip = 380, ReviewTarget = 385,
    ReviewPlace = 390, ReviewPinyin = 395, ReviewName = 400, ReviewTapper = 405, ReviewDragItem = 410
};

// Draws the body in a square box of `units` by `units` and shows it `size` world units wide,
// whatever the shape inside. The wheel, 100 units at size 3.2, gets 31.25 pixels per unit. Offsets
// inside a drawing can be turned into world distances with the same ratio, as the envelope flaps
// need.
Json Svg(const std::string& body, float units, float size, int order) {
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {0}">{1}</svg>)", units, body);
    return Typed("SvgPicture", {{"svg", svg}, {"pixelsPerUnit", units / size}, {"sortingOrder", order}});
}

// Like Svg, but for a picture kept as a resource. The ratio takes the picture as 36 wide: a size
// of 2 gives 18 pixels per unit. The object has neither id nor place, so a caller that needs them
// adds them afterwards.
Json Picture(const std::string& name, const std::string& resource, float size, int order) {
    return {{"name", name},
            {"components", Json::array({Typed("SvgPicture", {{"picture", {{"resource", resource}}}, {"pixelsPerUnit", 36.0f / size},
                                                             {"sortingOrder", order}})})}};
}

// `size` goes into _characterSize while _fontSize stays at 100, so the former alone sets how large
// the text appears. An id is passed where another component must reach the text, as with the
// review's pinyin and names.
Json Text(const std::string& text, float size, int id = 0) {
    Json component = Typed("TextMesh", {{"_text", text}, {"_color", {0.25, 0.16, 0.1, 1}}, {"_characterSize", size}, {"_fontSize", 100}}, id);
    return {{"name", "Text"}, {"transform", At(0, 0, -0.1f)}, {"components", Json::array({component})}};
}

Json Voice(const char* name) { return {{"resource", std::string("Sounds/Infos/") + name}}; }

// A wheel with a red spoke to turn half a turn clockwise.
Json RotateStep() {
    const std::string wheel = R"(<circle cx="50" cy="50" r="46" fill="#ffd27a" stroke="#b5651d" stroke-width="6"/>)"
                              R"(<circle cx="50" cy="50" r="8" fill="#b5651d"/><rect x="46" y="8" width="8" height="42" rx="4" fill="#e2453c"/>)"
                              R"(<path d="M 80 18 A 44 44 0 0 1 94 44 L 86 40 M 94 44 L 98 35" fill="none" stroke="#3d8bd9" stroke-width="5"/>)";
    Json visual = {{"id", WheelVisual}, {"name", "WheelVisual"}, {"components", Json::array({Svg(wheel, 100, 3.2f, 40)})}};
    // The collider and the rotating component sit on this outer object, while rotateTransform
    // names the child with the picture. The touch area therefore stays put as the wheel turns. The
    // id Wheel belongs to the component, and that is what the activity lists in rotateObjects.
    Json object = {{"name", "Wheel"},
                   {"transform", At(ContentFamilies::WheelX, ContentFamilies::WheelY)},
                   {"components", Json::array({Typed("BoxCollider2D", {{"_size", {4, 4}}}), Typed("TBRaycastReceiver"),
                                               Typed("GeneralRotateObject", {{"drag", {{"rotateTransform", WheelVisual}, {"clockwiseDegree", 180}}}},
                                                     Wheel)})},
                   {"children", Json::array({visual})}};
    return {{"name", "TurnTheWheel"},
            {"components", Json::array({Typed("GeneralRotateActivity", {{"rotateObjects", {Wheel}}, {"rewardType", "Middle"}})})},
            {"children", Json::array({object})}};
}

// Two pictures explained one after the other; a tap anywhere answers the one shown.
Json ExplainStep() {
    // The two pictures have no collider of their own, so taps are taken by this invisible 16 by 10
    // area alone. Its TapChecker is the one the activity gets as tapchecker.
    Json board = {{"name", "TapAnywhere"},
                  {"transform", At(0, 0, 1)},
                  {"components", Json::array({Typed("BoxCollider2D", {{"_size", {16, 10}}}), Typed("TBRaycastReceiver"), Typed("TapChecker", {}, ExplainBoard)})}};
    const std::string pencil = R"(<path d="M 20 80 L 30 56 L 70 16 L 84 30 L 44 70 Z" fill="#f2a65a" stroke="#7a4a1c" stroke-width="4"/>)";
    Json pencilObject = {{"id", ExplainPencil}, {"name", "Pencil"}, {"transform", At(5.5f, 2.5f)}, {"components", Json::array({Svg(pencil, 100, 1.5f, 40)})}};
    Json first = Picture("Apple", "Pictures/Items/Apple", 2.0f, 41);
    first["id"] = ExplainFirst;
    first["transform"] = At(-3.0f, 1.5f);
    Json second = Picture("Star", "Pictures/Items/Star", 2.0f, 41);
    second["id"] = ExplainSecond;
    second["transform"] = At(3.0f, 1.5f);
    // The entries of interacts run in the order in which the pictures are explained, each with its
    // picture, the voice that explains it and the voice that answers the tap. The intro and
    // summary voices stand outside the list because they belong to the step as a whole.
    Json fields = {{"introVO", Voice("Tobrik_Hello")},
                   {"interacts", Json::array({{{"visual", ExplainFirst}, {"ExplainVO", Voice("Nubo_Hello")}, {"AnswerVO", Voice("Tobrik_Positive")}},
                                              {{"visual", ExplainSecond}, {"ExplainVO", Voice("Nubo_Positive")}, {"AnswerVO", Voice("Tobrik_Great")}}})},
                   {"tapchecker", ExplainBoard},
                   {"summaryVO", Voice("Nubo_Great")},
                   {"pencil", ExplainPencil}};
    return {{"name", "ExplainPictures"},
            {"components", Json::array({Typed("TapExplainActivity", fields)})},
            {"children", Json::array({board, pencilObject, {{"name", "Pictures"}, {"children", Json::array({first, second})}}})}};
}

// A bee held over a flower fills it in a second and a half.
Json HoverStep() {
    const std::string bee = R"(<ellipse cx="50" cy="55" rx="30" ry="22" fill="#ffd23f" stroke="#3a2a10" stroke-width="5"/>)"
                            R"(<rect x="40" y="34" width="8" height="42" fill="#3a2a10"/><rect x="58" y="36" width="8" height="38" fill="#3a2a10"/>)"
                            R"(<ellipse cx="42" cy="26" rx="14" ry="10" fill="#e8f6ff" stroke="#7fb8d8" stroke-width="3"/>)";
    const std::string flower = R"(<g fill="#f27db0"><circle cx="50" cy="22" r="18"/><circle cx="78" cy="42" r="18"/><circle cx="68" cy="76" r="18"/>)"
                               R"(<circle cx="32" cy="76" r="18"/><circle cx="22" cy="42" r="18"/></g><circle cx="50" cy="52" r="15" fill="#ffd23f"/>)";
    // At a fill speed of 0.7 a second, a full measure of 1 takes about 1.43 seconds. The bee's
    // sorting order of 45 is above the petals' 40, so it stays visible when held over the flower.
    // BeeItem names the HoverItem component, not the object.
    Json beeObject = {{"id", Bee},
                      {"name", "Bee"},
                      {"transform", At(ContentFamilies::BeeX, ContentFamilies::BeeY)},
                      {"components", Json::array({Typed("BoxCollider2D", {{"_size", {1.6, 1.6}}}), Typed("TBRaycastReceiver"),
                                                  Typed("TBDrag2D", {{"dragOnPlane", true}}), Typed("HoverItem", {{"fillSpeed", 0.7}}, BeeItem)})},
                      {"children", Json::array({{{"name", "BeeVisual"}, {"components", Json::array({Svg(bee, 100, 1.6f, 45)})}}})}};
    Json petals = {{"id", FlowerPetals}, {"name", "Petals"}, {"components", Json::array({Svg(flower, 100, 3.0f, 40)})}};
    // The same BeeItem appears twice: allowedItems lets the bee fill this flower, and
    // areaFinishDisableItems names it as the item to disable once the area is finished.
    Json flowerObject = {{"name", "Flower"},
                         {"transform", At(ContentFamilies::FlowerX, ContentFamilies::FlowerY)},
                         {"components", Json::array({Typed("BoxCollider2D", {{"_size", {2.6, 2.6}}}),
                                                     Typed("HoverArea", {{"allowedItems", {BeeItem}}, {"areaFinishDisableItems", {BeeItem}},
                                                                         {"hintVisual", FlowerPetals}},
                                                           Flower)})},
                         {"children", Json::array({petals})}};
    return {{"name", "FeedTheFlower"},
            {"components", Json::array({Typed("HoverActivity", {{"areas", {Flower}}, {"rewardType", "Middle"}})})},
            {"children", Json::array({flowerObject, beeObject})}};
}

// 十 written by dragging a pencil dot along each stroke; each dot starts at its stroke's start.
Json DragWriteStep() {
    const std::string dot = R"(<circle cx="50" cy="50" r="44" fill="#3d8bd9" stroke="#ffffff" stroke-width="8"/>)";
    // The strokes of 十 start at (109, 442) and (456, 811) in glyph units around (512, 388).
    const auto stroke = [&](const char* name, int id, float gx, float gy) {
        // Moves a glyph point to the world: the glyph's centre (512, 388) lands on WriteX, WriteY,
        // and the distance from it is multiplied by WriteScale. The first stroke starts 403 glyph
        // units left of the centre and 54 above it, the second 56 left and 423 above. Larger gy is
        // higher, so y is not flipped.
        const float x = ContentFamilies::WriteX + (gx - 512.0f) * ContentFamilies::WriteScale;
        const float y = ContentFamilies::WriteY + (gy - 388.0f) * ContentFamilies::WriteScale;
        return Json{{"name", name},
                    {"transform", At(x, y, -0.5f)},
                    {"components", Json::array({Typed("BoxCollider2D", {{"_size", {1.2, 1.2}}}), Typed("TBRaycastReceiver"),
                                                Typed("TBDrag2D", {{"dragOnPlane", true}}), Typed("RealtimeDragItem", {{"scaleUp", false}}, id)})},
                    {"children", Json::array({{{"name", "Dot"}, {"components", Json::array({Svg(dot, 100, 0.8f, 1100)})}}})}};
    };
    // This empty object marks the point that the dots are measured from. If the two did not share
    // WriteX and WriteY, the dots would no longer lie on the starts of the strokes.
    Json position = {{"id", WritePosition}, {"name", "WritingPosition"}, {"transform", At(ContentFamilies::WriteX, ContentFamilies::WriteY)}};
    // The drag items are listed in writing order, the horizontal stroke of 十 before the vertical
    // one. The ids are those of the RealtimeDragItem components on the dots.
    Json config = {{"_dragItems", {StrokeFirst, StrokeSecond}},
                   {"overrideCharacterID", ContentFamilies::DragWriteCharacterId},
                   {"PositionReference", WritePosition},
                   {"_decoEffectType", "None"}};
    return {{"name", "DragTheStrokes"},
            {"components", Json::array({Typed("DragWriteActivity", {{"writings", Json::array({config})}, {"writingType", "Special"},
                                                                    {"_overrideSuccessVO", "Tobrik_Great"}})})},
            {"children", Json::array({position, stroke("Stroke1", StrokeFirst, 109, 442), stroke("Stroke2", StrokeSecond, 456, 811)})}};
}

// "上 and 下": the first and third cards go into the two blanks, the middle one is a jam card.
Json SentenceStep() {
    const std::string card = R"(<rect x="2" y="2" width="96" height="96" rx="14" fill="#fff8ec" stroke="#f2a65a" stroke-width="6"/>)";
    const std::string blank = R"(<rect x="4" y="4" width="92" height="92" rx="12" fill="#f4efe6" stroke="#b9a88f" stroke-width="5" stroke-dasharray="10 8"/>)";
    const char* words[3] = {"上", "大", "下"};
    const int cards[3] = {CardFirst, CardSecond, CardThird};
    Json children = Json::array();
    for (int i = 0; i < 2; ++i) {
        // Blank i and point i are chosen by the same test, so DropAreaList and AttachToPos below
        // stay in the same order. The point is a child of its blank and moves with it.
        const int point = i == 0 ? PointFirst : PointSecond;
        children.push_back({{"name", fmt::format("Blank{}", i + 1)},
                            {"transform", At(ContentFamilies::BlankX[i], ContentFamilies::BlankY)},
                            {"components", Json::array({Typed("BoxCollider2D", {{"_size", {2.0, 2.0}}}, i == 0 ? BlankFirst : BlankSecond)})},
                            {"children", Json::array({{{"name", "Gap"}, {"components", Json::array({Svg(blank, 100, 1.8f, -4)})}},
                                                      {{"id", point}, {"name", "Point"}, {"transform", At(0, 0, -0.2f)}}})}});
    }
    children.push_back({{"name", "Sentence"}, {"transform", At(0, 3.0f)},
                        {"children", Json::array({Text("把字放进句子：一上一下", 0.09f)})}});
    // The cards' ids are put on their TBDrag2D components and the blanks' ids on their colliders,
    // since those are what the manager's lists refer to. The faces are at sorting order -3, above
    // the gaps at -4, so a card covers the blank it is dropped on.
    for (int i = 0; i < 3; ++i) {
        children.push_back({{"name", fmt::format("Card{}", i + 1)},
                            {"transform", At(ContentFamilies::CardX[i], ContentFamilies::CardY, -0.3f)},
                            {"components", Json::array({Typed("BoxCollider2D", {{"_size", {1.8, 1.8}}}), Typed("TBRaycastReceiver"),
                                                        Typed("TBDrag2D", {{"dragOnPlane", true}}, cards[i])})},
                            {"children", Json::array({{{"name", "Face"}, {"components", Json::array({Svg(card, 100, 1.7f, -3)})}},
                                                      Text(words[i], 0.12f)})}});
    }
    // The splasher has three pictures to draw on for its 12 objects. In the two MinMax fields the
    // smaller number comes first.
    Json candies = Json::array();
    for (const char* name : {"Pictures/Items/Star", "Pictures/Items/Gift", "Pictures/Items/Balloon"}) candies.push_back({{"resource", name}});
    children.push_back({{"name", "Candies"},
                        {"transform", At(0, 5.5f, -1)},
                        {"components", Json::array({Typed("CandySplasher", {{"CandyAssetList", candies}, {"ObjectNum", 12}, {"SplashInterval", 0.15},
                                                                            {"ScaleMinMax", {2.0, 4.0}}, {"MoveTimeMinMax", {1.0, 1.8}}},
                                                          Splasher)})}});
    Json manager = Typed("DragMatchManager", {{"DragList", {CardFirst, CardSecond, CardThird}},
                                              {"DropAreaList", {BlankFirst, BlankSecond}},
                                              {"AttachToPos", {PointFirst, PointSecond}}},
                         MatchManager);
    // Shown only while the game runs.
    Json board = {{"id", SentenceBoard}, {"name", "SentenceBoard"}, {"children", children}};
    // The manager and the game's component sit on this outer object and not on the board, so
    // hiding the board through `visual` leaves both of them in place.
    return {{"name", "WordsIntoTheSentence"},
            {"components", Json::array({manager, Typed("WordIntoSentence1", {{"visual", SentenceBoard}, {"DragManager", MatchManager},
                                                                             {"Splasher", Splasher}})})},
            {"children", Json::array({board})}};
}

// The lesson's first three characters on cards that come out of envelopes, are dealt to three
// places and go onto the targets that show their pinyin; a tap on a target says its character.
Json ReviewStep() {
    const std::string card = R"(<rect x="3" y="3" width="94" height="94" rx="14" fill="#fffdf6" stroke="#3d8bd9" stroke-width="6"/>)";
    const std::string target = R"(<rect x="4" y="4" width="92" height="92" rx="12" fill="#eef6ff" stroke="#7fb8d8" stroke-width="5" stroke-dasharray="10 8"/>)";
    const std::string body = R"(<rect x="2" y="17" width="96" height="66" rx="6" fill="#f7d9a8" stroke="#b5651d" stroke-width="4"/>)";
    const std::string downLip = R"(<path d="M 2 2 L 50 48 L 98 2 Z" fill="#f2c27a" stroke="#b5651d" stroke-width="4"/>)";
    const std::string upLip = R"(<path d="M 2 48 L 50 2 L 98 48 Z" fill="#f2c27a" stroke="#b5651d" stroke-width="4"/>)";
    Json inner = Json::array();
    inner.push_back({{"name", "Title"}, {"transform", At(0, ContentFamilies::ReviewTitleY)}, {"children", Json::array({Text("把字卡拖到它的拼音上", 0.08f)})}});
    Json renderers = Json::array();
    Json places = Json::array();
    // Three cards are built however many ids ReviewCharacterIds holds. One pass makes a place, a
    // target, an envelope and a card, all numbered with the same i, and that shared number is what
    // links them.
    for (int i = 0; i < 3; ++i) {
        const float x = ContentFamilies::ReviewPlaceX[i];
        inner.push_back({{"id", ReviewPlace + i}, {"name", fmt::format("Place{}", i + 1)}, {"transform", At(x, ContentFamilies::ReviewPlaceY)}});
        places.push_back(ReviewPlace + i);
        // The target does two jobs: its collider, ReviewTarget + i, is the area the card attaches
        // to, and its TapChecker, ReviewTapper + i, is the sound button. The pinyin text is left
        // empty and gets an id so that the renderer can reach it.
        inner.push_back({{"name", fmt::format("Target{}", i + 1)},
                         {"transform", At(ContentFamilies::ReviewTargetX[i], ContentFamilies::ReviewTargetY)},
                         {"components", Json::array({Typed("BoxCollider2D", {{"_size", {2.0, 2.0}}}, ReviewTarget + i), Typed("TBRaycastReceiver"),
                                                     Typed("TapChecker", {}, ReviewTapper + i)})},
                         {"children", Json::array({{{"name", "Box"}, {"components", Json::array({Svg(target, 100, 2.0f, -4)})}},
                                                   Text("", 0.06f, ReviewPinyin + i)})}});
        // Both lips are hinged on the envelope's top edge: that edge is drawn at 17 of 100 units,
        // and (50 - 17) * 0.022 is about 0.73. The flaps are shifted so that their long side lies
        // on the hinge: drawn at 2, it needs (50 - 2) * 0.022 = 1.056 down, and drawn at 48,
        // 0.044. A lip that turns or is scaled then moves about the edge. The lower flap's order
        // of 1 puts it in front of the card at -2, the upper one's -3 behind it.
        Json lips = Json::array({{{"id", ReviewDownLip + i}, {"name", "DownLip"}, {"transform", At(0, 0.73f, -0.2f)},
                                  {"children", Json::array({{{"name", "Flap"}, {"transform", At(0, -1.056f)},
                                                             {"components", Json::array({Svg(downLip, 100, 2.2f, 1)})}}})}},
                                 {{"id", ReviewUpLip + i}, {"name", "UpLip"}, {"transform", At(0, 0.73f, -0.2f)},
                                  {"children", Json::array({{{"name", "Flap"}, {"transform", At(0, -0.044f)},
                                                             {"components", Json::array({Svg(upLip, 100, 2.2f, -3)})}}})}}});
        // The id goes on the DragMatchEnvelope component, which gets the two lip objects and not
        // their flaps, so that it works on the hinges.
        Json envelope = {{"name", "Envelope"},
                         {"transform", At(x, ContentFamilies::ReviewPlaceY, -0.1f)},
                         {"components", Json::array({Typed("DragMatchEnvelope", {{"upLip", ReviewUpLip + i}, {"downLip", ReviewDownLip + i}}, ReviewEnvelope + i)})},
                         {"children", Json::array({{{"name", "Body"}, {"components", Json::array({Svg(body, 100, 2.2f, -3)})}}, lips[0], lips[1]})}};
        // The card starts on the same spot as its envelope. It needs two ids: ReviewDrag is the
        // object, used by the renderer, and ReviewDragItem is its drag component, used for the
        // match.
        Json drag = {{"id", ReviewDrag + i},
                     {"name", "Card"},
                     {"transform", At(x, ContentFamilies::ReviewPlaceY, -0.3f)},
                     {"components", Json::array({Typed("BoxCollider2D", {{"_size", {1.8, 1.8}}}), Typed("TBRaycastReceiver"),
                                                 Typed("TBDrag2D", {{"dragOnPlane", true}}, ReviewDragItem + i)})},
                     {"children", Json::array({{{"name", "Face"}, {"components", Json::array({Svg(card, 100, 1.7f, -2)})}}, Text("", 0.12f, ReviewName + i)})}};
        // Gathers what belongs to card i: the card, its envelope, the two empty texts and the
        // sound button. The numbers must all use the same i, or a card would show one character
        // and its target the pinyin of another.
        Json renderer = Typed("DragMatchDataRenderer", {{"DragCard", ReviewDrag + i}, {"Envelope", ReviewEnvelope + i}, {"PinYinText", ReviewPinyin + i},
                                                        {"CharacterText", ReviewName + i}, {"PlaySoundBtn", ReviewTapper + i}},
                              ReviewCard + i);
        // The right answer is fixed here: card i belongs to target i, for example drag 411 to area
        // 386. The places are passed to the activity as a separate list, so where a card is dealt
        // does not change its target. Envelope and card are children of this object, while target
        // and place are its siblings.
        inner.push_back({{"name", fmt::format("ReviewCard{}", i + 1)},
                         {"components", Json::array({Typed("DragMatchComponent", {{"cardToDrag", ReviewDragItem + i}, {"attachArea", ReviewTarget + i}}), renderer})},
                         {"children", Json::array({envelope, drag})}});
        renderers.push_back(ReviewCard + i);
    }
    // The board rises in; its inner part sinks away at the end.
    Json board = {{"id", ReviewBoard},
                  {"name", "ReviewBoard"},
                  {"transform", At(0, -12.0f)},
                  {"components", Json::array({Typed("TweenAnimation", {{"animationType", "LocalMove"}, {"endValue", {0, 0, 0}}, {"duration", 0.6},
                                                                       {"autoPlay", false}, {"id", "tweenIn"}}, ReviewTweenIn),
                                              Typed("TweenAnimation", {{"animationType", "LocalMove"}, {"target", ReviewInner}, {"endValue", {0, -12, 0}},
                                                                       {"duration", 0.6}, {"autoPlay", false}, {"id", "tweenOut"}}, ReviewTweenOut)})},
                  {"children", Json::array({{{"id", ReviewInner}, {"name", "Inner"}, {"children", inner}}})}};
    Json ids = Json::array();
    for (const int id : ContentFamilies::ReviewCharacterIds) ids.push_back(id);
    // The board lies 12 units down until _tweenIn brings it to y 0, and _tweenOut moves the inner
    // part instead. Neither tween plays by itself, so the activity must hold both ids to start
    // them. The renderers, places and character ids are handed over as three lists, in the order
    // of the cards.
    return {{"name", "ReviewTheCharacters"},
            {"components", Json::array({Typed("DragMatchInLessonReview", {{"visual", ReviewBoard}, {"dataRendererList", renderers}, {"_tweenIn", ReviewTweenIn},
                                                                          {"_tweenOut", ReviewTweenOut}, {"cardPosList", places}, {"characterIds", ids}})})},
            {"children", Json::array({board})}};
}

}  // namespace

// The order of the calls is the order of the steps in the array. The step functions share no
// state, so one can be moved without touching the others, as long as its ids stay unique in the
// enum.
Json ContentFamilies::Steps() { return Json::array({RotateStep(), ExplainStep(), HoverStep(), DragWriteStep(), SentenceStep(), ReviewStep()}); }

}  // namespace QuilloraContent
