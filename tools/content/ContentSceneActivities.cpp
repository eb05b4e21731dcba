/*
 * Builds the activity steps of a five-sector lesson as JSON objects, and the timed finger script
 * that plays that lesson through. Steps picks the builders for a sector; each builder nests
 * objects and components that refer to one another by the numeric ids of that sector's enum.
 * Script writes touches in screen pixels, made from the same world constants that place the
 * objects, and hangs them on the names of the steps and their activity types. A changed position,
 * name, order or activity type therefore has to be changed on both sides. Pictures come from the
 * content's set when it has them, and from the shapes drawn here otherwise.
 */
#include "ContentSceneActivities.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ContentActivities.h"
#include "ContentFraming.h"
#include "ContentJson.h"
#include "ContentTraceScript.h"

namespace QuilloraContent {
namespace {

using Json = ContentSceneActivities::Json;

// Every step's objects stand in a row below the sector's board (y = RowY) or above it (TopY);
// places left to right are RowX.
constexpr float RowY = -2.6f, TopY = 2.6f, BookTapWidth = 6.0f;
// The builders scale these places in some rows: 1.05 for the cards to choose, 0.9 for the apples
// and scarecrows. Script repeats the same factors, so a factor changed in one place only makes the
// taps miss the middle of their objects.
constexpr float RowX[3] = {-4.0f, 0.0f, 4.0f};
// The base sorting order. Backgrounds sit below it (frame and box at Order - 10, the bus at Order
// - 5) and details above it, up to Order + 10 for the skip sign, so a dragged picture at Order
// passes in front of its target.
constexpr int Order = 40;
// The screen: 1280 x 800 pixels over the lesson camera (orthographic size 5, on the origin).
constexpr float PixelsPerUnit = 80.0f;
// World x 0 is the middle of the 1280 pixels, and 80 pixels to a unit comes from 800 pixels over a
// height of 2 x 5 units. The visible width is thus -8 to 8; x = -4 gives 640 - 320 = 320.
float Px(float x) { return 640.0f + x * PixelsPerUnit; }
// Pixels count upwards from the bottom edge, as world y does: RowY = -2.6 gives 400 - 208 = 192.
float Py(float y) { return 400.0f + y * PixelsPerUnit; }

// The view box is 100 units wide, which is why Picture divides 100 by the wanted size. The drawn
// shapes below keep to these coordinates, with y growing downwards as SVG has it.
const std::string SvgHead = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)";

Json Picture(const std::string& body, float size, int order) {
    return Typed("SvgPicture", {{"svg", SvgHead + body + "</svg>"}, {"pixelsPerUnit", 100.0f / size}, {"sortingOrder", order}});
}
// The scale starts from 36 here, not 100: size 1.8 gives 20 pixels per unit, where Picture would
// give about 55.6. The two must not be swapped for the same artwork.
Json SetPicture(const std::string& picture, float size, int order) {
    return Typed("SvgPicture", {{"picture", {{"resource", "Pictures/" + picture}}}, {"pixelsPerUnit", 36.0f / size}, {"sortingOrder", order}});
}
// A picture of the set when the content has it, else the drawn one.
Json PictureOr(const std::set<std::string>& pictures, const std::string& picture, const std::string& body, float size, int order) {
    // The set holds names without the "Pictures/" prefix, such as "Items/Apple"; SetPicture adds
    // it. The size means the same world units in both branches, so callers lay out their rows
    // without knowing which one was taken.
    return pictures.count(picture) ? SetPicture(picture, size, order) : Picture(body, size, order);
}

// Works on a copy, so the caller's object stays as it was. The object is still written with its
// ids and can be named by other components; something has to switch it on later.
Json Hidden(Json object) {
    object["active"] = false;
    return object;
}
// An empty object that only marks a place. Its id is what movement fields such as attachPoint,
// targetPosition or startTransform refer to.
Json Point(const std::string& name, float x, float y, int id) { return Placed(Object(name, Json::array(), Json::array(), id), x, y); }

// What a finger touches: a box and its receiver, and with `checker` a tap checker of that id.
Json Touch(float size, int checker = 0) {
    // The box is square, with sides in world units. Zero means no checker, so a real checker id
    // has to be above zero; the dragged items and the card to turn are made without one.
    Json components = Json::array({Typed("BoxCollider2D", {{"_size", {size, size}}}), Typed("TBRaycastReceiver")});
    if (checker > 0) components.push_back(Typed("TapChecker", {}, checker));
    return components;
}
// The id belongs to the TBDrag2D, not to the object, because the activities list drag components
// as their items. PackStep passes 0, since there the LessonDragItem bears the id instead.
Json Draggable(float size, int drag) {
    Json components = Touch(size);
    components.push_back(Typed("TBDrag2D", {{"dragOnPlane", true}}, drag));
    return components;
}
// Appends to a copy and keeps the order of both lists, so the receiver and checker from Touch come
// before the component that names them.
Json With(Json components, const Json& more) {
    for (const auto& component : more) components.push_back(component);
    return components;
}

// What a right tap on a tap object sounds: its trigger plays the effect once.
Json Sounding(Json components, const char* effect, int trigger) {
    // Takes two ids, trigger and trigger + 1, so a caller must leave the next one free. A bus
    // animal uses offsets 2 and 3 of its four, a bush 3 and 4 of its five.
    components.push_back(Typed("InteractBehaviourTrigger", {{"finishListeners", {trigger + 1}}}, trigger));
    components.push_back(Typed("PlayVOBehaviour", {{"playType", "Once"}, {"vos", Json::array({{{"resource", std::string("Sounds/Infos/") + effect}}})}}, trigger + 1));
    return components;
}

// Only the shapes are kept here; Picture adds the svg element round them. The star also stands in
// for each of the three pop-ups when the set lacks its picture.
const char* const Star = R"(<path d="M 50 6 L 62 38 L 96 38 L 68 58 L 78 92 L 50 72 L 22 92 L 32 58 L 4 38 L 38 38 Z" fill="#ffc93d"/>)";
const char* const Cloud = R"(<ellipse cx="35" cy="58" rx="26" ry="20" fill="#ffffff"/><ellipse cx="62" cy="50" rx="30" ry="26" fill="#ffffff"/>)"
                          R"(<ellipse cx="50" cy="66" rx="40" ry="16" fill="#f0f6ff"/>)";
const char* const Cake = R"(<rect x="18" y="46" width="64" height="38" rx="6" fill="#f7c1d9"/><rect x="18" y="46" width="64" height="10" fill="#fff3f8"/>)"
                         R"(<rect x="47" y="24" width="6" height="22" fill="#8fd3ff"/><ellipse cx="50" cy="20" rx="5" ry="7" fill="#ffb02e"/>)";
const char* const Box = R"(<rect x="8" y="30" width="84" height="60" rx="6" fill="#c98a4b"/><rect x="8" y="30" width="84" height="14" fill="#a86f38"/>)";
const char* const Hole = R"(<ellipse cx="50" cy="60" rx="44" ry="22" fill="#5b3a1e"/><ellipse cx="50" cy="62" rx="34" ry="14" fill="#2f1d0e"/>)";
// The second shape is an arrow that points down at the earth, its tip at y = 66.
const char* const Mound = R"(<ellipse cx="50" cy="70" rx="46" ry="24" fill="#9b6b3d"/><path d="M 44 18 L 56 18 L 56 52 L 64 52 L 50 66 L 36 52 L 44 52 Z" fill="#ff7a45"/>)";
const char* const Apple = R"(<circle cx="50" cy="58" r="34" fill="#e8413c"/><rect x="47" y="14" width="6" height="18" fill="#6b3b1b"/>)"
                          R"(<ellipse cx="64" cy="20" rx="12" ry="6" fill="#4caf50"/>)";
const char* const Scarecrow = R"(<rect x="46" y="30" width="8" height="66" fill="#8d5a2b"/><rect x="14" y="44" width="72" height="8" fill="#8d5a2b"/>)"
                              R"(<rect x="32" y="40" width="36" height="34" rx="4" fill="#4f86c6"/><circle cx="50" cy="26" r="14" fill="#f5d7a1"/>)";
const char* const Hat = R"(<rect x="20" y="54" width="60" height="10" rx="4" fill="#6b4f2a"/><rect x="32" y="26" width="36" height="30" rx="4" fill="#7d5c33"/>)";
const char* const Straw = R"(<path d="M 20 70 L 30 30 L 40 70 L 50 24 L 60 70 L 70 30 L 80 70 Z" fill="#e9c46a"/>)";
const char* const Bush = R"(<ellipse cx="30" cy="62" rx="28" ry="26" fill="#3f9b4a"/><ellipse cx="70" cy="62" rx="28" ry="26" fill="#3f9b4a"/>)"
                         R"(<ellipse cx="50" cy="46" rx="32" ry="30" fill="#4fb35a"/>)";
const char* const Bus = R"(<rect x="4" y="22" width="92" height="56" rx="10" fill="#ffcf3f"/><rect x="12" y="30" width="20" height="18" fill="#bfe6ff"/>)"
                        R"(<rect x="38" y="30" width="20" height="18" fill="#bfe6ff"/><rect x="66" y="30" width="22" height="40" fill="#e0a800"/>)"
                        R"(<circle cx="24" cy="82" r="9" fill="#333333"/><circle cx="76" cy="82" r="9" fill="#333333"/>)";
const char* const Bowl = R"(<path d="M 8 40 L 92 40 Q 88 86 50 88 Q 12 86 8 40 Z" fill="#7ab8e6"/><ellipse cx="50" cy="40" rx="42" ry="8" fill="#d9eefc"/>)";
const char* const Grain = R"(<ellipse cx="50" cy="50" rx="22" ry="36" fill="#fff8e6" stroke="#d9c8a0" stroke-width="6"/>)";
const char* const Sun = R"(<circle cx="50" cy="50" r="26" fill="#ffd23f"/><circle cx="50" cy="50" r="40" fill="none" stroke="#ffd23f" stroke-width="6" stroke-dasharray="8 10"/>)";
const char* const SkipSign = R"(<rect x="4" y="24" width="92" height="52" rx="26" fill="#ffffff" stroke="#4f86c6" stroke-width="6"/>)"
                             R"(<path d="M 34 36 L 54 50 L 34 64 Z M 54 36 L 74 50 L 54 64 Z" fill="#4f86c6"/>)";
const char* const Page = R"(<rect x="2" y="2" width="96" height="96" rx="8" fill="#fffdf5" stroke="#e0c89a" stroke-width="3"/>)";
const char* const RedCard = R"(<rect x="6" y="6" width="88" height="88" rx="14" fill="#e53935"/><rect x="14" y="14" width="72" height="72" rx="10" fill="#ff6f61"/>)";
const char* const LightCard = R"(<rect x="6" y="6" width="88" height="88" rx="14" fill="#ffe082"/><rect x="14" y="14" width="72" height="72" rx="10" fill="#fff3c4"/>)";

// A number as a small sign, for the counted objects.
std::string NumberSign(int n) {
    // Indexed by the number itself, so the first entry is empty and only 0 to 3 may be asked for.
    // CountStep asks for 1 to 3; a longer row would need more digits here first.
    static const char* const digits[] = {"", R"(<rect x="44" y="22" width="12" height="56" fill="#ffffff"/>)",
                                         R"(<path d="M 30 34 Q 50 10 68 30 Q 80 46 32 76 L 70 76" stroke="#ffffff" stroke-width="10" fill="none"/>)",
                                         R"(<path d="M 32 26 Q 70 18 62 44 Q 54 50 44 50 Q 74 52 64 74 Q 50 86 30 74" stroke="#ffffff" stroke-width="10" fill="none"/>)"};
    return std::string(R"(<circle cx="50" cy="50" r="46" fill="#4f86c6"/>)") + digits[n];
}

// --- Sector 1: choose, hang, pack --------------------------------------------------------------

enum Ids1 { Choose = 3000, ChooseRow, ChooseCard = 3002, Hang = 3020, HangRow, HangArea, HangItem, HangWrong, HangPoint, HangNormal, HangFlipped,
            // Ids are given out in blocks with gaps, since some builders count on from a name. The
            // three cards to choose take 3002 to 3010, three each, which must stay below Hang at
            // 3020. PackStep also uses PackArea + 100, which is 3142.
            Turn = 3035, TurnRow, TurnItem, Pack = 3040, PackRow, PackArea, PackItem };
// The card to turn upright stands tilted by TurnStart degrees; the finger goes TurnSweep degrees
// round it (clockwise), which a turning drag turns into a fifth of that.
constexpr float TurnStart = 60.0f, TurnSweep = 300.0f, TurnRadius = 0.7f;

// Shows the sector's own character at the right and the next two of the lesson as wrong choices,
// wrapping at the end of the list: with five characters, own = 0 shows 1, 2, 0 and own = 4 would
// show 0, 1, 4. At least three characters are needed for three different cards, and an empty list
// would divide by zero.
Json ChooseStep(const std::vector<std::string>& characters, std::size_t own) {
    const std::string shown[3] = {characters[(own + 1) % characters.size()], characters[(own + 2) % characters.size()], characters[own]};
    Json cards = Json::array(), colliders = Json::array();
    for (int i = 0; i < 3; ++i) {
        // Three ids a card, in the order checker, visual, collider: the middle card gets 3005,
        // 3006 and 3007. An added id needs a wider stride, or neighbouring cards would share one.
        const int checker = ChooseCard + 3 * i, card = checker + 1, collider = checker + 2;
        Json visual = ContentActivities::CharacterCard(shown[i], 2.0f, Order, card);
        cards.push_back(Placed(Object("Card_" + shown[i],
                                      With(Touch(2.0f, checker), Json::array({Typed("TapCollider", {{"tapChecker", checker}, {"visual", card}, {"IsCorrect", i == 2}}, collider)})),
                                      Json::array({visual})),
                               RowX[i] * 1.05f, RowY));
        // The activity is handed the ids of the TapCollider components, not of the card objects or
        // their checkers.
        colliders.push_back(collider);
    }
    // Shown in the sector file (as every row whose taps an activity sets up when it is initialised: a
    // checker finds no receiver under a hidden object); the activity shows it while it plays.
    Json row = Object("ChooseRow", Json::array(), cards, ChooseRow);
    // The activity sits on the parent and names its row by id, which keeps the activity's own
    // object active while the row is shown or put away.
    return Object("ChooseCard", Json::array({Typed("TapChooseActivity", {{"playReward", true}, {"objectsToEnableWhenPlaying", {ChooseRow}}, {"tapColliders", colliders}}, Choose)}),
                  Json::array({row}));
}

// One right picture, one wrong one and a frame between them. The row is saved hidden and handed to
// the activity as its visual, unlike the row of ChooseStep, which has tap checkers to set up;
// these items are dragged and have none.
Json HangStep(const std::string& character, const std::set<std::string>& pictures) {
    // The frame flips over as the picture lands: the character's card turns into a light frame.
    Json normal = Object("Normal", Json::array(), Json::array({ContentActivities::CharacterCard(character, 2.4f, Order - 10)}), HangNormal);
    // Starts hidden, so the frame first shows the character's card. Both faces have the same size
    // and order and lie on the same spot, so switching between them looks like one card turning.
    Json flipped = Hidden(Object("Flipped", Json::array({Picture(LightCard, 2.4f, Order - 10)}), Json::array(), HangFlipped));
    // The id HangArea is on the box, which is what the activity lists as its area. FlipPhoto names
    // the activity back through Hang, so the two refer to each other and have to stay in one
    // sector.
    Json area = Placed(Object("Area_" + character,
                              Json::array({Typed("BoxCollider2D", {{"_size", {2.4, 2.4}}}, HangArea),
                                           Typed("FlipPhoto", {{"attachPoint", HangPoint}, {"normalVisual", HangNormal}, {"flipVisual", HangFlipped},
                                                               {"attachItemsActivity", Hang}})}),
                              Json::array({normal, flipped, Point("AttachPoint", 0, 0, HangPoint)})),
                       RowX[1], RowY);
    Json item = Placed(Object("Picture_" + character, Draggable(1.6f, HangItem),
                              Json::array({ContentActivities::PictureCard("Characters/" + character, character, 1.6f, Order, pictures)})),
                       RowX[0], RowY);
    // The apple has the same box and drag as the right picture; only its place in wrongItems
    // instead of itemsToDrag sets it apart.
    Json wrong = Placed(Object("Apple", Draggable(1.6f, HangWrong),
                               Json::array({Object("Picture", Json::array({PictureOr(pictures, "Items/Apple", Apple, 1.4f, Order)}))})),
                        RowX[2], RowY);
    Json row = Hidden(Object("HangRow", Json::array(), Json::array({area, item, wrong}), HangRow));
    return Object("HangPicture",
                  Json::array({Typed("AttachItemsActivity", {{"itemsToDrag", {HangItem}}, {"wrongItems", {HangWrong}}, {"attachAreas", {HangArea}},
                                                             {"visual", HangRow}}, Hang)}),
                  Json::array({row}));
}

// The character's card stands tilted; turned upright by the finger, it snaps there.
Json TurnStep(const std::string& character) {
    // Draggable is not used here because this drag also needs "turns". The box is 2 units wide, so
    // a finger 0.7 from the middle touches the card.
    Json card = Placed(Object("Tilted_" + character, With(Touch(2.0f), Json::array({Typed("TBDrag2D", {{"dragOnPlane", true}, {"turns", true}}, TurnItem)})),
                              Json::array({ContentActivities::CharacterCard(character, 2.0f, Order)})),
                       RowX[1], RowY);
    // The tilt and the script's sweep belong together: 300 degrees clockwise, cut to a fifth,
    // turns the card by 60 degrees and brings it from 60 to the 0 in attachAngles. Change
    // TurnStart and TurnSweep together.
    card["transform"]["rotation"] = {0, 0, TurnStart};
    return Object("TurnTheCard",
                  Json::array({Typed("RotateAttachItemsActivity", {{"itemsToDrag", {TurnItem}}, {"attachAngles", {0.0}}, {"visual", TurnRow}})}),
                  Json::array({Hidden(Object("TurnRow", Json::array(), Json::array({card}), TurnRow))}));
}

// PackArea is the id of the attach area component, while PackArea + 100 is the id of the box
// object that holds it. The area names its own object as attach point, so the cake's place is the
// middle of the box.
Json PackStep() {
    Json area = Placed(Object("Box", Json::array({Typed("BoxCollider2D", {{"_size", {2.4, 2.4}}}),
                                                  Typed("LessonAttachArea", {{"allowedItems", {PackItem}}, {"attachPoint", PackArea + 100}}, PackArea)}),
                              Json::array({Object("Picture", Json::array({Picture(Box, 2.4f, Order - 10)}))}), PackArea + 100),
                       RowX[2], RowY);
    Json cake = Placed(Object("Cake", With(Draggable(1.6f, 0), Json::array({Typed("LessonDragItem", {}, PackItem)})),
                              Json::array({Object("Picture", Json::array({Picture(Cake, 1.6f, Order)}))})),
                       RowX[0], RowY);
    Json row = Object("PackRow", Json::array(), Json::array({area, cake}), PackRow);
    // The row is saved active, and its id is handed over twice: to be enabled with the activity
    // and to be disabled at its finish, so the box and cake do not stay for the next step.
    return Object("PackTheCake",
                  Json::array({Typed("DragDecoratedCakeActivity", {{"rewardType", "Middle"}, {"areas", {PackArea}}, {"objectsToEnableWhenActive", {PackRow}},
                                                                   {"OnFinishDisableObjs", {PackRow}}})}),
                  Json::array({row}));
}

// --- Sector 2: dig, count apples, count scarecrows ----------------------------------------------

enum Ids2 { Dig = 3100, DigAnimal, DigHole = 3110, TapAll = 3150, TapAllObject = 3151, Count = 3180, CountObject = 3181, CountNumber = 3195 };

// Three holes in a row, each holding the sector's character, and an animal that walks from one to
// the next. The activity gets the hole components in left to right order.
Json DigStep(const std::string& character) {
    Json holes = Json::array(), holeIds = Json::array();
    for (int i = 0; i < 3; ++i) {
        // Eight ids are set aside for a hole and six are used: the first takes 3110 to 3115, the
        // last 3126 to 3131, which stays below TapAll at 3150.
        const int base = DigHole + 8 * i, checker = base, hole = base + 1, stand = base + 2, icon = base + 3, pit = base + 4, glyph = base + 5;
        // The stand point is a child, so its 1.2 counts from the hole's middle. The character is
        // lifted by 0.3 and sorted two above the pit, so it shows in front of it.
        Json children = Json::array({Point("StandPoint", 0, 1.2f, stand),
                                     Object("Icon", Json::array({Picture(Mound, 1.8f, Order)}), Json::array(), icon),
                                     Object("Hole", Json::array({Picture(Hole, 1.8f, Order)}), Json::array(), pit),
                                     Placed(Object("Character", Json::array(), Json::array({ContentActivities::CharacterCard(character, 1.2f, Order + 2)}), glyph), 0, 0.3f)});
        holes.push_back(Placed(Object("Hole" + std::to_string(i + 1),
                                      With(Touch(1.8f, checker), Json::array({Typed("DigHoleActivityHole", {{"standPoint", stand}, {"iconVisual", icon}, {"holeVisual", pit},
                                                                                                             {"characterVisual", glyph}, {"tapChecker", checker}}, hole)})),
                                      children),
                               RowX[i], RowY));
        holeIds.push_back(hole);
    }
    // Starts left of the first hole at x = -4, at the height of the stand points (-2.6 + 1.2 =
    // -1.4), so its way along the holes is level.
    Json animal = Placed(Object("Kesh", Json::array({Typed("LessonAnimalHolder", {{"Type", "Kesh"}}, DigAnimal)})), -6.0f, RowY + 1.2f);
    // Put among the children only; holeIds keeps to the three holes, and the activity gets the
    // animal in a field of its own.
    holes.push_back(animal);
    return Object("DigHoles", Json::array({Typed("DigHoleActivity", {{"holes", holeIds}, {"animal", DigAnimal}})}), Json::array({Object("Field", Json::array(), holes)}));
}

// Three objects that each have to be tapped, in whatever order. Ids go in strides of eight, from
// 3151 to at most 3170, below Count at 3180.
Json TapAllStep(const std::set<std::string>& pictures) {
    Json objects = Json::array(), ids = Json::array();
    for (int i = 0; i < 3; ++i) {
        const int base = TapAllObject + 8 * i, checker = base, object = base + 1, hat = base + 2, hair = base + 3;
        Json components = Touch(1.8f, checker);
        Json children = Json::array();
        if (i == 1) {
            // The middle one is a scarecrow: a tap sends its hat and its straw flying.
            components.push_back(Picture(Scarecrow, 1.8f, Order));
            // Bears the same kind of id as the plain objects beside it, so the activity's list can
            // mix both types. The hat and the straw are objects of their own because they move
            // away from the body.
            components.push_back(Typed("ScarecrowTapObject", {{"tapChecker", checker}, {"hat", hat}, {"originalHair", hair}}, object));
            children.push_back(Placed(Object("Hat", Json::array({Picture(Hat, 1.0f, Order + 2)}), Json::array(), hat), 0, 0.85f));
            children.push_back(Placed(Object("Straw", Json::array({Picture(Straw, 0.8f, Order + 1)}), Json::array(), hair), 0, 0.55f));
        } else {
            components.push_back(PictureOr(pictures, "Items/Apple", Apple, 1.6f, Order));
            components.push_back(Typed("TapAllActivityObject", {{"tapChecker", checker}}, object));
        }
        // The number comes from the place, so the names are Apple1, Scarecrow and Apple3. With the
        // factor 0.9 they stand at -3.6, 0 and 3.6.
        objects.push_back(Placed(Object(i == 1 ? "Scarecrow" : "Apple" + std::to_string(i + 1), components, children), RowX[i] * 0.9f, RowY));
        ids.push_back(object);
    }
    return Object("TapEveryOne", Json::array({Typed("TapAllActivity", {{"tapObjects", ids}})}), Json::array({Object("Row", Json::array(), objects)}));
}

// Three scarecrows, each with a hidden number above it. The lists of objects, numbers and voices
// run side by side, so a fourth scarecrow needs a fourth sign and voice too, and a wider gap
// between CountObject and CountNumber.
Json CountStep() {
    Json objects = Json::array(), ids = Json::array(), numbers = Json::array();
    for (int i = 0; i < 3; ++i) {
        const int checker = CountObject + 3 * i, object = checker + 1;
        objects.push_back(Placed(Object("Scarecrow" + std::to_string(i + 1),
                                        With(Touch(1.8f, checker), Json::array({Picture(Scarecrow, 1.8f, Order), Typed("GeneralTapObject", {{"correct", true}}, object)}))),
                                 RowX[i] * 0.9f, RowY));
        ids.push_back(object);
        numbers.push_back(CountNumber + i);
        // Stands 1.4 above its scarecrow and is a sibling, not a child, so its place is worked out
        // from the row again. It stays hidden until the activity reaches it through its id in
        // numbers.
        objects.push_back(Hidden(Placed(Object("Number" + std::to_string(i + 1), Json::array({Picture(NumberSign(i + 1), 0.8f, Order + 5)}), Json::array(), CountNumber + i),
                                        RowX[i] * 0.9f, RowY + 1.4f)));
    }
    Json vos = Json::array();
    for (const char* voice : ContentSceneActivities::CountVoices) vos.push_back(voice);
    // Count + 99 is 3279, well clear of the signs at 3195 to 3197.
    Json row = Object("Row", Json::array(), objects, Count + 99);
    return Object("CountScarecrows",
                  Json::array({Typed("CountScarecrowActivity", {{"rewardType", "Middle"}, {"tapObjects", ids}, {"objectsToActive", {Count + 99}}, {"numbers", numbers}, {"vos", vos}})}),
                  Json::array({row}));
}

// --- Sector 3: the bus, Nubo's hiding place, pop-ups ---------------------------------------------

enum Ids3 { BusStep = 3200, BusRow, BusWait1, BusWait2, BusDoor, BusOut, BusShow, BusGlyph, BusVehicle, BusDrive, BusGo, BusClear, BusAnimal = 3220, Find = 3250, FindRow, FindNubo, FindBush = 3255, FindChicken = 3275,
            // The gaps hold counted ids: four for each of the four bus animals (3220 to 3235),
            // five for each of the three bushes (3255 to 3269), and 3275 and 3276 for the two
            // animals that hide with Nubo.
            Pop = 3290, PopVisual };
constexpr float BusX[4] = {-4.5f, -1.5f, 1.5f, 4.5f};
// Each name serves both as the object's name and, after "Animals/", as the picture's name in the
// set. The order matches BusX, which Script taps from left to right.
const char* const BusAnimals[4] = {"Cat", "Dog", "Panda", "Rabbit"};

// Four animals wait above, two waiting points and the bus below. The point Out lies at x = 11,
// past the right edge at 8; walkOutPoint uses it here and BusLeavesStep sends the bus there, so
// that step depends on objects made in this one.
Json BusStepObject(const std::set<std::string>& pictures) {
    Json children = Json::array({Point("Wait1", -1.5f, RowY, BusWait1), Point("Wait2", 0.5f, RowY, BusWait2), Point("Door", 4.3f, RowY + 0.4f, BusDoor),
                                 Point("Out", 11.0f, RowY + 0.4f, BusOut),
                                 Placed(Object("Bus", Json::array({Picture(Bus, 3.2f, Order - 5)}), Json::array(), BusVehicle), 4.6f, RowY)});
    Json ids = Json::array();
    for (int i = 0; i < 4; ++i) {
        // Four ids an animal: checker, tap object, sound trigger and the sound itself, which
        // Sounding puts at jump + 1. For the dog these are 3224 to 3227.
        const int checker = BusAnimal + 4 * i, object = checker + 1, jump = checker + 2;
        // Without a picture in the set an animal appears as the drawn apple; it keeps its name,
        // place and taps, so the step can still be played.
        children.push_back(Placed(Object(BusAnimals[i],
                                         Sounding(With(Touch(1.6f, checker), Json::array({PictureOr(pictures, std::string("Animals/") + BusAnimals[i], Apple, 1.5f, Order),
                                                                                          Typed("GetOnBusObject", {{"correct", true}, {"onCorrectBehaviour", jump}}, object)})),
                                                  "QL_SFX_CartoonJump", jump)),
                                  BusX[i], TopY));
        ids.push_back(object);
    }
    // Each pair that boards flashes the sector's character over the bus and says it.
    Json glyph = Object("Glyph", Json::array({Typed("SVGCharacterCreator", {{"_characterColor", {0.8, 0.2, 0.15, 1}}, {"_sortingOrder", Order + 6},
                                                                         {"_customScale", 2.0 / 1024}, {"_autoDisplay", false}},
                                                   BusGlyph)}));
    children.push_back(Placed(Object("ShowCharacter", Json::array({Typed("ShowCharacterBehaviour", {{"SvgCharacter", BusGlyph}, {"type", "Full"}}, BusShow)}),
                                     Json::array({glyph})),
                              4.6f, RowY + 2.6f));
    // Not among the step's objects to show while enabled: the step disables itself while a pair
    // boards, and the stop stays in view for it.
    Json row = Object("Stop", Json::array(), children, BusRow);
    return Object("BoardTheBus",
                  Json::array({Typed("GetOnBusActivity", {{"rewardType", "Middle"}, {"tapObjects", ids}, {"waitPoint1", BusWait1},
                                                          {"waitPoint2", BusWait2}, {"jumpPoint", BusDoor}, {"walkOutPoint", BusOut},
                                                          {"characterToShow", BusShow}})}),
                  Json::array({row}));
}

// The step ends with the last tap, while its last pair still boards: the bus waits for them, drives
// off and the stop is cleared.
Json BusLeavesStep() {
    // The delay of 4 seconds and the drive of 1.2 end at 5.2, within the step's 5.5, so the bus
    // has left the view before the stop is cleared. If either is made longer, the duration has to
    // grow with it.
    Json drive = Object("Drive", Json::array({Typed("DelayBehaviour", {{"delay", 4.0}, {"finishListeners", {BusGo}}}, BusDrive),
                                              Typed("MoveBehaviour", {{"controlledTransform", BusVehicle}, {"targetPosition", BusOut}, {"duration", 1.2},
                                                                      {"applyRotation", false}, {"applyScale", false}},
                                                    BusGo)}));
    // Hides the whole row of the bus step: animals, points, bus and character. It runs from the
    // finish list, because clearing it earlier would take away the bus while it is still driving.
    Json clear = Object("Clear", Json::array({Typed("ActiveBehaviour", {{"visuals", {BusRow}}, {"activeType", "InActive"}}, BusClear)}));
    return Object("BusLeaves", Json::array({Typed("TriggerActivity", {{"duration", 5.5}, {"OnStartCallbackList", {BusDrive}}, {"OnFinishCallbackList", {BusClear}}})}),
                  Json::array({drive, clear}));
}

// Three bushes with a place above each, and three hiders to fill them: Nubo and the two animals.
// The numbers have to match if a bush is added.
Json FindStep(const std::set<std::string>& pictures) {
    Json children = Json::array(), ids = Json::array(), places = Json::array(), chickens = Json::array();
    for (int i = 0; i < 3; ++i) {
        // Five ids a bush: checker, tap object, place, then two for the sound. The place is a
        // child of the bush, 0.9 above its middle.
        const int checker = FindBush + 5 * i, object = checker + 1, place = checker + 2, rustle = checker + 3;
        children.push_back(Placed(Object("Bush" + std::to_string(i + 1),
                                         Sounding(With(Touch(2.0f, checker), Json::array({Picture(Bush, 2.2f, Order),
                                                                                          Typed("GeneralTapObject", {{"correct", true}, {"onCorrectBehaviour", rustle}}, object)})),
                                                  "QL_SFX_Puff", rustle),
                                         Json::array({Point("Place", 0, 0.9f, place)})),
                                  RowX[i], RowY));
        ids.push_back(object);
        places.push_back(place);
    }
    // The field is called chickens, but the objects are a rabbit and a monkey. They are parked at
    // y = -20, far below the bottom edge at -5, so they need no hiding before they are brought to
    // a bush.
    for (int i = 0; i < 2; ++i) {
        const char* animal = i == 0 ? "Rabbit" : "Monkey";
        children.push_back(Placed(Object(animal, Json::array({PictureOr(pictures, std::string("Animals/") + animal, Apple, 1.0f, Order + 4)}), Json::array(),
                                         FindChicken + i),
                                  0, -20));
        chickens.push_back(FindChicken + i);
    }
    // Parked out of view like the other two, but handed over in its own field, which is how the
    // activity can tell the one to be found from the rest.
    children.push_back(Placed(Object("Nubo", Json::array({Typed("LessonAnimalHolder", {{"Type", "Nubo"}})}), Json::array(), FindNubo), 0, -20));
    Json row = Object("Garden", Json::array(), children, FindRow);
    return Object("FindNubo",
                  Json::array({Typed("FindNuboActivity", {{"rewardType", "Middle"}, {"tapObjects", ids}, {"objectsToActive", {FindRow}}, {"chickens", chickens},
                                                          {"attachPoints", places}, {"nubo", FindNubo}})}),
                  Json::array({row}));
}

// The pictures take no touches: they have no box or receiver, and Script sends this step nothing.
// Only their parent has an id, which the activity gets as its visual.
Json PopStep(const std::set<std::string>& pictures) {
    const char* const items[3] = {"Balloon", "Gift", "Star"};
    Json popups = Json::array();
    for (int i = 0; i < 3; ++i)
        popups.push_back(Placed(Object(items[i], Json::array({PictureOr(pictures, std::string("Items/") + items[i], Star, 1.8f, Order), Typed("PopupBehaviour")})),
                                RowX[i], TopY));
    return Object("PopUp", Json::array({Typed("PopupActivity", {{"visual", PopVisual}})}), Json::array({Object("Pictures", Json::array(), popups, PopVisual)}));
}

// --- Sector 4: cut scenes and the rice writing ---------------------------------------------------

enum Ids4 { Intro = 3300, IntroSun, Cut = 3320, CutProp, CutFrom, CutTo, Guide = 3340, GuideProp, GuideFrom, GuideTo, GuideSkip,
            // TimelineCut does not use the names for prop, from and to, but counts them as base +
            // 1, + 2 and + 3. They must stay right behind Cut and Guide in that order; GuideSkip
            // comes after them and is free of this rule.
            Rice = 3360, RicePosition, RiceBowl, RiceGrain = 3370 };
// Shared by the skip sign and the script's tap on it, which lands at pixel 1120, 704.
constexpr float GuideSkipX = 6.0f, GuideSkipY = 3.8f;

Json TweenIntroStep() {
    Json sun = Placed(Object("Sun", Json::array({Picture(Sun, 2.0f, Order),
                                                 Typed("TweenAnimation", {{"animationType", "LocalMove"}, {"endValue", {-3, 3.2, 0}}, {"duration", 1.5},
                                                                          {"easeType", "OutQuad"}, {"autoPlay", false}}),
                                                 Typed("TweenAnimation", {{"animationType", "Scale"}, {"endValue", {1.3, 1.3, 1}}, {"duration", 2.5},
                                                                          {"autoPlay", false}})}),
                              Json::array(), IntroSun),
                      -6.5f, 5.5f);
    return Object("SunRises", Json::array({Typed("IntroCutScene")}), Json::array({sun}));
}

// A timeline that carries a prop from one point to another (a clip evaluated over its time).
Json TimelineCut(const std::string& name, const char* type, int base, double seconds, float y, Json extraFields, Json extraChildren) {
    // Ids are derived from the base, and prop + 100 is the helper component on the prop: for Cut
    // these are 3321 to 3323 and 3421, for Guide 3341 to 3343 and 3441. The two cuts can so share
    // a sector without a clash.
    const int prop = base + 1, from = base + 2, to = base + 3;
    // One track with a single clip from 0 over the given seconds. The track is bound to the helper
    // component, not to the cloud object, because the helper knows the two ends of the way.
    Json director = Object("Timeline", Json::array({Typed("QLTimelineDirector", {{"tracks", Json::array({{{"name", "Cloud"}, {"binding", prop + 100},
                                                                                                         {"clips", Json::array({{{"start", 0}, {"duration", seconds},
                                                                                                                                 {"behaviour", {{"triggerType", "OnEvaluate"}, {"Type", "Other"}, {"EventName", "Slide"}}}}})}}})}})}));
    Json cloud = Object("Cloud", Json::array({Picture(Cloud, 2.4f, Order), Typed("TimelineTransformHelper", {{"startTransform", from}, {"endTransform", to}}, prop + 100)}),
                        Json::array(), prop);
    // The cloud is placed on the start point, so nothing jumps when the clip begins. Both ends lie
    // at 8.5, beyond the side edges at 8, which carries it across the full width.
    Json children = Json::array({director, Placed(cloud, -8.5f, y), Point("From", -8.5f, y, from), Point("To", 8.5f, y, to)});
    for (auto& child : extraChildren) children.push_back(child);
    return Object(name, Json::array({Typed(type, std::move(extraFields))}), children);
}

// Five grains at the left, a bowl at the right for them to fly to, and a writing position in the
// middle. Script traces the lesson's fourth character in this step.
Json RiceStep() {
    Json grains = Json::array(), children = Json::array({Point("WritingPosition", 0, 0, RicePosition)});
    for (int i = 0; i < 5; ++i) {
        // Rows of three by whole division and remainder: grains 1 to 3 lie at y = 1.0, grains 4
        // and 5 at y = 0.4 under the first two. Grain 5 (i = 4) comes to x = -5.05.
        const float x = -5.6f + 0.55f * static_cast<float>(i % 3), y = 1.0f - 0.6f * static_cast<float>(i / 3);
        children.push_back(Placed(Object("Grain" + std::to_string(i + 1), Json::array({Picture(Grain, 0.45f, Order)}), Json::array(), RiceGrain + i), x, y));
        grains.push_back(RiceGrain + i);
    }
    children.push_back(Placed(Object("Bowl", Json::array({Picture(Bowl, 1.8f, Order - 2)}), Json::array(), RiceBowl), 5.5f, -1.5f));
    Json writing = {{"PositionReference", RicePosition}};
    return Object("WriteRice",
                  Json::array({Typed("CollectRiceWriting", {{"writings", Json::array({writing})}, {"writingType", "First"}, {"rices", grains}, {"flyTarget", RiceBowl}})}),
                  children);
}

// --- Sector 5: the teaching board, the picture book, the karaoke ---------------------------------

enum Ids5 { Book = 3400, BookPages, BookTapper, BookTapChecker, BookPage, BookVisual, BookText, BookRead, BookGlyph, BookLight, BookVisualLight, BookSentence,
            BookCard, BookRed, BookRedShow, BookFace, BookFly, BookFlyDelay, BookFlyMove, BookFlyPulse, BookLanded, BookFadeIn, BookFadeOut, BookCover,
            // The book's names run on from 3400 to 3423, so there is room up to 3439 before they
            // would meet the karaoke's block.
            Karaoke = 3440, KaraokeText, KaraokeRead, KaraokeVoice, KaraokeColour, KaraokeSentence, KaraokeShow };

// The page's sentence: a text whose CJK characters are as wide as the page's card unit (a font
// size of 48 makes one em the card places' unit k, whatever the character size), each card
// over its gap of seven spaces.
constexpr float BookTextSize = 0.125f, BookTextY = -2.5f;
constexpr int BookFontSize = 48;
// The second sentence begins with an @, which BookCardsOffset does not count as a shown character.
// Without it both have eight, full stop included. Each entry goes with the picture and the page
// voice of the same index.
const std::string BookTexts[2] = {"王子有一只小鸟。", "@王子和小王在家。"};
const char* const BookPictures[2] = {"Characters/鸟", "Characters/家"};
// The card places count from the middle of a line of fourteen: a shorter line moves its cards
// back to its own middle (the sentences are of one length: one template lays them all out).
float BookCardsOffset() {
    // Counts the shown characters of each sentence and returns how far eight fall short of
    // fourteen: 14 - 8 = 6. A length of 0 marks that no sentence has been counted yet.
    std::size_t length = 0;
    for (const auto& text : BookTexts) {
        std::size_t shown = 0;
        // Counts characters rather than bytes: in UTF-8 the bytes after the first of a character
        // have 10 as their top bits and are skipped. Eight of these characters take 24 bytes and
        // still count as 8.
        for (std::size_t i = 0; i < text.size(); ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && text[i] != '@') ++shown;
        // One offset serves both pages, so unequal sentences stop the build here instead of
        // putting the cards of one page in the wrong place.
        if (length != 0 && shown != length) throw std::logic_error("the book's sentences differ in length");
        length = shown;
    }
    return 14.0f - static_cast<float>(length);
}

// One card over a gap of the page's sentence: its red face, which bears the lesson character,
// comes up when the reading reaches that character and, once the sentence has been read, flies
// onto the light card with a whoosh; its landing makes the light card bounce. The whoosh and the
// bounce go once a page: the later cards' flights end in a stand-in there.
Json BookCardObject(const std::string& character) {
    Json glyph = Object("Glyph", Json::array({Typed("SVGCharacterCreator", {{"_visualName", character}, {"_characterColor", {1, 1, 1, 1}},
                                                                         {"_sortingOrder", Order + 7}, {"_customScale", 0.8 / 1024}, {"_autoDisplay", false}},
                                                   BookGlyph)}));
    // Saved hidden with the glyph inside it, so both appear together when BookRedShow switches the
    // face on.
    Json face = Hidden(Object("Face", Json::array({Picture(RedCard, 0.9f, Order + 6)}), Json::array({glyph}), BookFace));
    // The chain is linked by ids: after 0.2 seconds the delay starts the move and the whoosh
    // together, and the move's end at 0.8 seconds starts the bounce. The bounce must hang on the
    // move, not on the delay, or the light card would bounce before the red one arrives.
    Json fly = Object("RotateFly",
                      Json::array({Typed("DelayBehaviour", {{"delay", 0.2}, {"finishListeners", {BookFlyMove, BookLanded, BookFly}}}, BookFlyDelay),
                                   Typed("MoveBehaviour", {{"controlledTransform", BookRed}, {"targetPosition", BookLight}, {"duration", 0.6},
                                                           {"applyRotation", false}, {"applyScale", false}, {"finishListeners", {BookLanded, BookFlyPulse}}},
                                         BookFlyMove),
                                   Typed("PlayVOBehaviour", {{"playType", "Once"}, {"vos", Json::array({{{"resource", "Sounds/Infos/QL_SFX_CartoonFly"}}})}}, BookFly)}));
    Json landed = Object("Landed", Json::array({Typed("DelayBehaviour", {}, BookLanded)}));
    // The first behaviour has no id and passes straight on to BookRedShow, which shows the face.
    // The move shifts this whole object, so face and glyph travel as one.
    Json red = Object("Grid_Red",
                      Json::array({Typed("DelayBehaviour", {{"finishListeners", {BookRedShow}}}), Typed("ActiveBehaviour", {{"visuals", {BookFace}}, {"activeType", "Active"}}, BookRedShow)}),
                      Json::array({face, fly, landed}), BookRed);
    return Object("Card", Json::array(), Json::array({red}), BookCard);
}

// A page: its picture above the sentence, on a sheet under both (the text draws at order 0).
Json BookStep(const std::string& character, const std::set<std::string>& pictures) {
    // Text and card row both stand at BookTextY; moved apart, the red cards would no longer lie on
    // their line.
    Json text = Placed(Object("Text", Json::array({Typed("TextMesh", {{"_color", {0.25, 0.18, 0.1, 1}}, {"_characterSize", BookTextSize}, {"_fontSize", BookFontSize}}, BookText)})),
                       0, BookTextY);
    Json sentence = Placed(Object("Sentence", Json::array(), Json::array({BookCardObject(character)}), BookSentence), 0, BookTextY);
    // Its order is a plain -20, not counted from Order, because it has to lie under the text at 0.
    // At 11 units it is taller than the view's 10, so its top and bottom edges are out of sight.
    Json picture = Object("Picture", Json::array({Picture(Page, 11.0f, -20)}));
    Json visual = Object("PageVisual", Json::array(),
                         Json::array({picture, Placed(Object("Photo", Json::array(), Json::array(), BookCover), 0, 0.9f), text, sentence}), BookVisual);
    // The page is a template, and its fields name parts inside it. The light card's own place,
    // -5.2, 3.4, is the first of the three in lightCardInitPos, which go on in steps of 1.4; move
    // them together.
    Json page = Object("Page",
                       Json::array({Typed("MiniPage", {{"lightCardInitPos", Json::array({{-5.2, 3.4, 0}, {-3.8, 3.4, 0}, {-2.4, 3.4, 0}})}, {"pic", BookCover}, {"text", BookText},
                                                       {"playVO", BookRead}, {"pageVisual", BookVisual}, {"pageLightCard", BookLight}, {"visualLightCard", BookVisualLight},
                                                       {"sentence", BookSentence}, {"redCardPref", BookCard}, {"CharacterCreaters", {BookGlyph}},
                                                       {"twoCardsOffset", BookCardsOffset()}, {"twoCardsMutiple", 0.0}},
                                             BookPage),
                                    Typed("LightUpSentenceBehaviour", {{"sentenceTexeMesh", BookText}}, BookRead)}),
                       Json::array({visual, Object("LightCards", Json::array(),
                                                   Json::array({Placed(Object("LightCard", Json::array({Picture(LightCard, 1.0f, Order + 4),
                                                                                                       Typed("BounceBehaviour", {{"playType", "Once"}}, BookFlyPulse)}),
                                                                              Json::array(), BookLight),
                                                                       -5.2f, 3.4f)}),
                                                   BookVisualLight)}));
    Json pages = Object("Pages", Json::array(), Json::array({page}), BookPages);
    // A tap anywhere on the book's middle turns the page; the sector's own card at its right
    // (x = 4) keeps its tap.
    Json tapper = Hidden(Object("Tapper", Json::array({Typed("BoxCollider2D", {{"_size", {BookTapWidth, 9.0}}}), Typed("TBRaycastReceiver"), Typed("TapChecker", {}, BookTapChecker)}),
                                Json::array(), BookTapper));
    Json messages = Json::array();
    // Page numbers start at 1 while the tables start at 0. Script waits for the same numbers in
    // its page lines.
    for (int i = 0; i < 2; ++i) {
        Json message = {{"pageNum", i + 1}, {"textMsg", BookTexts[i]}, {"soundClip", ContentSceneActivities::PageVoices[i]}};
        if (pictures.count(BookPictures[i])) message["bg"] = {{"resource", std::string("Pictures/") + BookPictures[i]}};
        messages.push_back(message);
    }
    // The activity is handed the holder of the pages, the template and the tapper by id. The
    // tapper is saved hidden, so a tap cannot turn a page until it is switched on.
    return Object("ReadTheBook",
                  Json::array({Typed("MiniReadActivity", {{"pageMsgs", messages}, {"characterPages", BookPages}, {"pagePref", BookPage}, {"tapper", BookTapper},
                                                          {"voDelayTime", 1.0}}, Book)}),
                  Json::array({pages, tapper}));
}

// The karaoke: a sentence whose characters turn red as the voice reads them, at its reading tags.
Json KaraokeStep() {
    // Hidden until its step: a text draws over the sector's pictures.
    Json text = Hidden(Placed(Object("Sentence", Json::array({Typed("TextMesh", {{"_text", "小王说，我们一起去看山。"}, {"_color", {0.2, 0.2, 0.3, 1}},
                                                                                 {"_characterSize", 0.1}, {"_fontSize", 70}},
                                                                           KaraokeText)}),
                                     Json::array(), KaraokeSentence),
                              0, 2.6f));
    // The voice's characters at the pace espeak-ng reads them (tools/soundgen): the tags are when
    // each next character begins.
    Json tags = {{"times", {0.55, 0.85, 1.45, 1.75, 2.05, 2.35, 2.65, 2.95, 3.25, 3.6}}};
    // One trigger starts three things at once: the sentence appears, the voice plays and the
    // colouring runs with it. The ten times fit the ten characters without the punctuation, and
    // the longer gap from 0.85 to 1.45 falls at the comma. A new sentence needs new times and a
    // new voice as well.
    Json chain = Object("Read", Json::array({Typed("InteractBehaviourTrigger", {{"finishListeners", {KaraokeShow, KaraokeVoice, KaraokeColour}}}, KaraokeRead),
                                             Typed("ActiveBehaviour", {{"visuals", {KaraokeSentence}}, {"activeType", "Active"}}, KaraokeShow),
                                             Typed("PlayVOBehaviour", {{"playType", "Once"}, {"vos", Json::array({{{"resource", std::string("Sounds/Infos/") + ContentSceneActivities::KaraokeVoice}}})}},
                                                   KaraokeVoice),
                                             Typed("ReadingProgressDisplay", {{"readingTagging", tags}, {"voiceSentence", ContentSceneActivities::KaraokeVoice},
                                                                              {"textList", {KaraokeText}}, {"delay", 0.1}},
                                                   KaraokeColour)}));
    return Object("Karaoke", Json::array({Typed("TriggerBehaviorActivity", {{"Trigger", KaraokeRead}})}), Json::array({text, chain}));
}

// These steps bring no objects of their own and differ only in name and swapType.
Json BoardStep(const char* name, const char* swap) { return Object(name, Json::array({Typed("TeachingBoardActivity", {{"swapType", swap}})})); }

// --- The script -----------------------------------------------------------------------------------

std::string Anchor(const std::string& step, const char* type) { return fmt::format("0 after quillora: activity {} ({}) started\n", step, type); }
// Times count in seconds from the Anchor line before it, and the place is given in world units.
// Tap(1.0, -4.2, -2.6) writes "1.00 tap 304.0 192.0".
std::string Tap(float at, float x, float y) { return fmt::format("{:.2f} tap {:.1f} {:.1f}\n", at, Px(x), Py(y)); }
// Finger 1 from one world point to another over a second, held a moment before the release so
// that the item has caught up with it.
std::string Drag(float at, float x1, float y1, float x2, float y2) {
    // Thirty moves a thirtieth of a second apart, hence three decimals. A drag from 0.8 arrives at
    // 1.8 and lets go at 2.3, so the next one must start later than that, as both use finger 1.
    std::string script = fmt::format("{:.3f} down 1 {:.1f} {:.1f}\n", at, Px(x1), Py(y1));
    for (int i = 1; i <= 30; ++i) {
        const float f = static_cast<float>(i) / 30.0f;
        script += fmt::format("{:.3f} move 1 {:.1f} {:.1f}\n", at + f, Px(x1 + (x2 - x1) * f), Py(y1 + (y2 - y1) * f));
    }
    return script + fmt::format("{:.3f} up 1\n", at + 1.5f);
}

// Finger 1 round a world point, clockwise, from its right by TurnSweep degrees over two seconds,
// held still a moment so that the turn catches up before the release.
std::string TurnRound(float at, float x, float y) {
    // Goes down at the right of the point, 0.7 away. The 60 moves turn 5 degrees each over two
    // seconds, and the finger then rests for 0.8 before it lifts.
    std::string script = fmt::format("{:.3f} down 1 {:.1f} {:.1f}\n", at, Px(x + TurnRadius), Py(y));
    constexpr int Steps = 60;
    for (int i = 1; i <= Steps; ++i) {
        // The minus makes the turn clockwise, as y grows upwards. At the last move the angle is
        // -300 degrees, the same place as 60.
        const float a = -TurnSweep * static_cast<float>(i) / Steps * 3.14159265f / 180.0f;
        script += fmt::format("{:.3f} move 1 {:.1f} {:.1f}\n", at + 2.0f * static_cast<float>(i) / Steps, Px(x + TurnRadius * std::cos(a)),
                              Py(y + TurnRadius * std::sin(a)));
    }
    return script + fmt::format("{:.3f} up 1\n", at + 2.8f);
}

}  // namespace

// The sector is counted from 0 and is also the index of its character, so the list must be longer
// than the sector where a builder reads it; there is no check here. The order in each array is the
// order Script expects. A sector past the fifth gets an empty array.
Json ContentSceneActivities::Steps(std::size_t sector, const std::vector<std::string>& characters, const std::set<std::string>& pictures) {
    switch (sector) {
        case 0: return Json::array({ChooseStep(characters, sector), HangStep(characters[sector], pictures), TurnStep(characters[sector]), PackStep()});
        case 1: return Json::array({DigStep(characters[sector]), TapAllStep(pictures), CountStep()});
        case 2: return Json::array({BusStepObject(pictures), BusLeavesStep(), FindStep(pictures), PopStep(pictures)});
        case 3: {
            // Sorted above the rest at Order + 10, so the clouds pass behind it. Its checker id is
            // what the guide gets as skipButton, and the object itself goes along as an extra
            // child.
            Json skip = Placed(Object("Skip", With(Touch(1.2f, GuideSkip), Json::array({Picture(SkipSign, 1.2f, Order + 10)}))), GuideSkipX, GuideSkipY);
            // The guide's clip lasts 30 seconds against 2.5 for the first one, long enough for the
            // script's skip to cut it short.
            return Json::array({TweenIntroStep(), TimelineCut("CloudsPass", "CutScene", Cut, 2.5, 3.4f, Json::object(), Json::array()),
                                TimelineCut("LongGuide", "TaskGuideCutScene", Guide, 30.0, 3.0f, {{"skipButton", GuideSkip}}, Json::array({skip})),
                                RiceStep()});
        }
        case 4:
            return Json::array({BoardStep("BoardDown", "ShowBoard"), BoardStep("BoardUp", "HideBoard"), BookStep(characters[sector], pictures), KaraokeStep()});
        default: return Json::array();
    }
}

// Writes the script in the order of the sectors, then adds the ending. Steps that need no finger,
// such as the bus leaving, the pop-ups or the first cut scenes, get no lines; the next Anchor
// simply waits until they are over.
std::string ContentSceneActivities::Script(const std::vector<std::string>& characters, const TB::QL::CharacterDictionary& dictionary,
                                           const std::filesystem::path& resources) {
    // Checked first, because the fourth character is read by index further down.
    if (characters.size() < 5) throw std::runtime_error("the scene lesson needs five characters");
    std::string s = "# The scene lesson (lesson 9) at 1280 x 800 (tools/content --scene-script): each step waits for its\n"
                    "# activity's start line, so a slow download or a long reward moves nothing.\n";
    s += "# 1: a wrong card, then the right one; the apple onto the character (it flies back), then its picture; the tilted card\n"
         "# turned upright; the cake into its box.\n";
    // The first card is the next character of the lesson and so wrong; the third, at x = 4.2, is
    // the sector's own.
    s += Anchor("ChooseCard", "TapChooseActivity") + Tap(1.0f, RowX[0] * 1.05f, RowY) + Tap(2.5f, RowX[2] * 1.05f, RowY);
    // The first drag ends at 2.3 seconds and the second starts at 3.5, which leaves the apple 1.2
    // seconds to fly back out of the frame.
    s += Anchor("HangPicture", "AttachItemsActivity") + Drag(0.8f, RowX[2], RowY, RowX[1], RowY) + Drag(3.5f, RowX[0], RowY, RowX[1], RowY);
    s += Anchor("TurnTheCard", "RotateAttachItemsActivity") + TurnRound(1.0f, RowX[1], RowY);
    s += Anchor("PackTheCake", "DragDecoratedCakeActivity") + Drag(1.0f, RowX[0], RowY, RowX[2], RowY);
    s += "# 2: the first hole, the second at once (Kesh is still walking: nothing), then the second and the third;\n"
         "# the apples right, scarecrow, left; the scarecrows left to right.\n";
    s += Anchor("DigHoles", "DigHoleActivity") + Tap(1.0f, RowX[0], RowY) + Tap(1.15f, RowX[1], RowY) + Tap(3.0f, RowX[1], RowY) + Tap(5.0f, RowX[2], RowY);
    s += Anchor("TapEveryOne", "TapAllActivity") + Tap(1.0f, RowX[2] * 0.9f, RowY) + Tap(2.0f, RowX[1] * 0.9f, RowY) + Tap(3.0f, RowX[0] * 0.9f, RowY);
    s += Anchor("CountScarecrows", "CountScarecrowActivity") + Tap(1.0f, RowX[0] * 0.9f, RowY) + Tap(2.0f, RowX[1] * 0.9f, RowY) + Tap(3.0f, RowX[2] * 0.9f, RowY);
    s += "# 3: the animals in pairs (each pair's second waits for the first's jump), the bushes, the pop-ups by themselves.\n";
    s += Anchor("BoardTheBus", "GetOnBusActivity");
    // The second of a pair follows after 1.6 seconds, the next pair only 4.4 seconds later, when
    // the first has had time to board.
    const float busTaps[4] = {1.0f, 2.6f, 7.0f, 8.6f};
    for (int i = 0; i < 4; ++i) s += Tap(busTaps[i], BusX[i], TopY);
    s += Anchor("FindNubo", "FindNuboActivity") + Tap(1.0f, RowX[1], RowY) + Tap(2.0f, RowX[0], RowY) + Tap(3.0f, RowX[2], RowY);
    s += "# 4: the cut scenes play; the long one is cut short by its skip sign; then the rice character is traced.\n";
    s += Anchor("LongGuide", "TaskGuideCutScene") + Tap(2.0f, GuideSkipX, GuideSkipY);
    // Index 3 is the fourth sector, where RiceStep stands in Steps; a rice step moved to another
    // sector needs another index here.
    const std::string rice = characters[3];
    const auto found = std::find_if(dictionary.characters.begin(), dictionary.characters.end(), [&](const auto& c) { return c.CharacterName == rice; });
    // A character missing from the dictionary ends the script with an error, before its entry is
    // used to find the glyph to trace.
    if (found == dictionary.characters.end()) throw std::runtime_error("the dictionary lacks " + rice);
    s += Anchor("WriteRice", "CollectRiceWriting");
    s += fmt::format("# {}, stroke by stroke\n", rice);
    // Adds the strokes to the same text, starting just over two seconds after the step begins. The
    // glyph is read from the resources by the dictionary entry's VisualAsset, so the finger
    // follows the character's own outline data.
    ContentTraceScript::TraceGlyph(s, 2.0f + 1.0f / 120.0f, ContentTraceScript::ReadGlyph(resources, found->VisualAsset), true);
    s += "# 5: each page of the book turned once it has been read.\n";
    // On the middle of the book.
    s += "0 after MiniReadActivity: ReadTheBook page 1:\n" + Tap(8.0f, 0, 0);
    // Each page waits for its own line, not for the start of the step, so a slow first page does
    // not make the second tap come too early. The tap at 0, 0 falls inside the tapper, which
    // reaches 3 units to either side.
    s += "0 after MiniReadActivity: ReadTheBook page 2:\n" + Tap(8.0f, 0, 0);
    s += "# The ending: its five characters, then the star balloon until it bursts.\n";
    s += "0 after EndingActivity: 5 characters to tap\n";
    // On the middle of each card.
    for (int i = 0; i < ContentFraming::EndingPlaces; ++i) {
        // Centres the row on x = 0 by taking half of the last index away: five places give -2, -1,
        // 0, 1 and 2 times the spacing. Dividing by 2.0f keeps the half that an even number of
        // places needs.
        const float x = (static_cast<float>(i) - (ContentFraming::EndingPlaces - 1) / 2.0f) * ContentFraming::EndingSpacing;
        s += Tap(4.0f + 0.4f * static_cast<float>(i), x, ContentFraming::EndingRowY);
    }
    // Taps every half second from 10.0 to 20.0, 21 in all. The place is given in percent, so these
    // lines do not depend on Px and Py.
    for (int i = 0; i < 21; ++i) s += fmt::format("{:.1f} tap 50% 50%\n", 10.0f + 0.5f * static_cast<float>(i));
    return s;
}

}  // namespace QuilloraContent
