/*
 * Writes the JSON text of the comprehensive lesson's content: two prefabs shared by its lessons,
 * and the data records of one lesson. General returns the sector and the radical's template, each
 * built as a tree of objects whose parts name one another by integer id, so a part and its
 * references must be changed together. Build turns a lesson's radicals into a record per radical,
 * a record for the character its board offers and one configuration that holds their rows. The
 * helpers keep no state between calls; what they share is passed as ids and through the arrays a
 * caller hands in.
 */
#include "ContentComprehensive.h"
#include "ContentJson.h"


#include "app/core/LessonType.h"
#include "app/downloads/LessonAssetsPathUtil.h"

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;
using TB::QL::LessonAssetsPathUtil;
using TB::QL::LessonType;

// Keys of the records and prefabs start with this root and resource paths leave it out. AssetPath
// cuts it off by its length, so the two have to change together.
constexpr const char* AddressRoot = "Assets/QLAssets/ResourcesAddressable/";
constexpr float PictureUnits = 100.0f;

// The ordered JSON type keeps fields in the order they were inserted, so the same input gives the
// same text each time.
std::string Text(const Json& json) { return json.dump(2) + "\n"; }

Json Picture(const std::string& svg, float pixelsPerUnit, int order) { return ContentModularized::PictureComponent(svg, pixelsPerUnit, order); }

// Dividing by the size makes `size` the picture's width in world units for art 100 units wide:
// size 4 gives 25 pixels per unit, and 100 / 25 = 4. The size must not be zero.
Json PictureOf(const std::string& resource, float size, int order, int id = 0) {
    return Typed("SvgPicture", {{"picture", {{"resource", resource}}}, {"pixelsPerUnit", PictureUnits / size}, {"sortingOrder", order}}, id);
}

Json Square(float size, const char* rim, const char* face, int order) { return ContentModularized::SquarePicture(size, rim, face, order); }

Json Glyph(float size, int order, int id) { return ContentModularized::GlyphCreator(size, order, id); }

// Takes the object by value, so the caller's own copy stays active unless it is replaced by the
// result.
Json Hidden(Json object) {
    object["active"] = false;
    return object;
}

// A card that shows a character from its strokes: the card component, its back and its glyph.
Json CardObject(const std::string& name, float size, int order, int cardId, int glyphId) {
    // The glyph is drawn at four fifths of the card and one order above the back, or the back
    // could cover it: a 2.2 card at order 10 has a 1.76 glyph at order 11. The card component
    // finds the glyph by `glyphId`, so each card in a file needs its own pair of ids.
    return Object(name, Json::array({Typed("CharacterCard", {{"_svgCharacter", glyphId}}, cardId)}),
                  Json::array({Object("Back", Json::array({Square(size, "#f2a65a", "#fff8ec", order)})),
                               Object("Glyph", Json::array({Glyph(size * 0.8f, order + 1, glyphId)}))}));
}

// The board variant for `count` radicals: an element per radical (its card, glyph and picture,
// the learnt mark), each a tap whose right reaction hands the choice to the sector.
Json Board(int count, int first, Json& boards, Json& taps) {
    // Ids are counted from `first`: the activity, the root and the manager take the first three,
    // and elements start at `first + 10` in steps of ten. With `first` 200 and two radicals the
    // elements own 210 to 219 and 220 to 229. The activity's id is only reserved here;
    // BoardActivity creates the component that carries it.
    const int activity = first, root = first + 1, manager = first + 2;
    Json elements = Json::array(), children = Json::array(), chosen = Json::array();
    taps = Json::array();
    static constexpr float one[1] = {0.0f}, two[2] = {-2.5f, 2.5f};
    // A count other than one or two falls to ElementX, which must hold a place for each index up
    // to `count - 1`. Two radicals stand at -2.5 and 2.5, so their 3.6 wide squares leave a gap of
    // 1.4 between them.
    const float* xs = count == 1 ? one : count == 2 ? two : ContentComprehensive::ElementX;
    for (int i = 0; i < count; ++i) {
        const int base = first + 10 + 10 * i;
        // An element uses all ten ids of its step. Another id for an element needs a wider step,
        // and then more than the present spacing of 100 between boards may be needed.
        const int tap = base, glyph = base + 1, picture = base + 2, action = base + 3, visual = base + 4, collider = base + 5, mark = base + 6,
                  cover = base + 7, done = base + 8, queue = base + 9;
        const std::string markSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><circle cx="50" cy="50" r="48" fill="#5cb85c"/>)"
                                    R"(<path d="M 26 52 L 44 70 L 76 34" stroke="#ffffff" stroke-width="12" fill="none"/></svg>)";
        Json markObject = Placed(Object("LearnedMark", Json::array({Picture(markSvg, 100.0f / 0.9f, 8)}), Json::array(), mark), 1.3f, 1.3f);
        // The mark starts at zero scale, not inactive as Done does, so it is present but takes up
        // no room on screen until something scales it up.
        markObject["transform"]["scale"] = {0, 0, 1};
        // Ring and Done are squares of the same size and order in the same place. Done starts
        // inactive so that only one of them shows at first.
        Json look = Object("Visual", Json::array(),
                           Json::array({Object("Ring", Json::array({Square(3.6f, "#e0883d", "#fff1e3", 2)}), Json::array(), cover),
                                        Hidden(Object("Done", Json::array({Square(3.6f, "#5cb85c", "#ecf9ec", 2)}), Json::array(), done)),
                                        Placed(Object("Glyph", Json::array({Glyph(2.4f, 4, glyph)})), 0, 0.3f),
                                        Placed(Object("Picture", Json::array({PictureOf("Pictures/Items/Star", 1.0f, 5, picture)})), -1.1f, -1.2f),
                                        markObject}),
                           visual);
        // The tap names the queue as its right reaction, and the queue's one task is the action
        // that the element's ChooseCallback also names below. That shared id links a tap to the
        // sector's choice. `correct` is true on every element, since whichever radical is tapped
        // is a valid choice.
        Json components = Json::array({Typed("BoxCollider2D", {{"_size", {3.6, 3.6}}}, collider), Typed("TBRaycastReceiver"), Typed("TapChecker"),
                                       Typed("ActionBehaviour", {}, action), Typed("QueueBehaviour", {{"TaskList", {action}}}, queue),
                                       Typed("GeneralTapObject", {{"correct", true}, {"hintVisual", visual}, {"onCorrectBehaviour", queue}}, tap)});
        children.push_back(Placed(Object("Element" + std::to_string(i + 1), components, Json::array({look})), xs[i], ContentComprehensive::ElementY));
        // The same loop fills `elements`, `chosen` and `taps`, so index i means the same radical
        // in all three. An element that is skipped or reordered in one must be so in the others.
        elements.push_back({{"SVGCharacter", glyph}, {"RadicalPicture", picture}, {"LessonSetups", Json::array()}, {"ChooseCallback", action}});
        // CoverObject points at the Ring square and CharacterObject at the Done square, not at the
        // glyph.
        chosen.push_back({{"ActivityManager", nullptr}, {"ChosenRoot", visual}, {"TapCollider", collider}, {"CoverObject", cover},
                          {"CharacterObject", done}, {"LearnedMark", mark}});
        taps.push_back(tap);
    }
    // The board's record goes into the caller's list, while the board's objects are returned.
    // SectorFile calls this for one, two and three radicals in turn, so the record for a count
    // sits at index `count - 1`.
    boards.push_back({{"InteractActivity", activity}, {"AssetRoot", root}, {"Elements", elements}, {"ChosenManager", manager}});
    Json board = Object("Board" + std::to_string(count),
                        Json::array({Typed("ComprehensiveChosenManager", {{"_tapActivity", activity}, {"_chosenObjects", chosen}}, manager)}),
                        children, root);
    // Each board variant starts inactive, so the three layouts, which share the same place on
    // screen, do not show over one another.
    board["active"] = false;
    return board;
}

// The board's tap activity, which shows the board scene as it starts.
Json BoardActivity(int count, int first, const Json& taps, int sceneRoot) {
    // This must get the same `first` as the Board call, since that board's record and manager
    // already refer to the activity by that id. `taps` must be the list that call filled, or the
    // activity would watch no elements or another board's.
    return Object("ChooseRadical" + std::to_string(count),
                  Json::array({Typed("GeneralTapActivity", {{"tapObjects", taps}, {"objectsToActive", {sceneRoot}}, {"playReward", false}}, first)}));
}

std::string SectorFile() {
    // Ids of the sector's file. The anchors take 50 to 53 and the boards start at 100, 200 and
    // 300, the last one ending at 339. Id 9 is used as a plain number for the radical root further
    // down, so the gap after AssetRoot is not free.
    enum Ids { Sounds = 3, Holder, AssetRoot = 8, Begin = 10, IntroActivity, IntroScene, Talk, CommonIntro, TwoIntro,
               BoardRoot = 20, BoardSetuper, ChestSetuper = 30, ChestRoot, ChestBehaviour, FlyTarget, CardTemplate, CardComponent, CardGlyph,
               End = 40, ChestActivity, Anchors = 50, BoardFirst = 100 };
    const std::string ribbon = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 40"><rect x="0" y="0" width="200" height="40" rx="14" fill="#3f7fbf"/>)"
                               R"(<rect x="6" y="5" width="188" height="30" rx="11" fill="#e9f3ff"/>)"
                               R"(<path d="M 100 8 L 105 17 L 115 18 L 108 25 L 110 34 L 100 29 L 90 34 L 92 25 L 85 18 L 95 17 Z" fill="#ffc93d"/></svg>)";
    // The ribbon's art is 200 units wide, so 200 / 8 pixels per unit makes it 8 world units wide.
    Json introScene = Placed(Object("IntroScene", Json::array({Picture(ribbon, 200.0f / 8.0f, 1)}), Json::array(), IntroScene), 0, 3.8f);
    // The common row carries a RadicalCount of 0 and is told apart by its IsCommonIntro flag; the
    // other row is for two radicals. Each row names its activity by id, and those activities are
    // the children made here.
    Json intros = Object("RadicalIntros",
                         Json::array({Typed("RadicalIntroSetuper", {{"_intros", Json::array({{{"RadicalCount", 0}, {"IsCommonIntro", true}, {"CutsceneActivity", CommonIntro}},
                                                                                            {{"RadicalCount", 2}, {"IsCommonIntro", false}, {"CutsceneActivity", TwoIntro}}})}},
                                             Talk)}),
                         Json::array({Object("CommonIntro", Json::array({Typed("TriggerActivity", {{"duration", 1.0}}, CommonIntro)})),
                                      Object("TwoRadicalsIntro", Json::array({Typed("TriggerActivity", {{"duration", 1.0}}, TwoIntro)}))}));
    Json boards = Json::array();
    Json boardChildren = Json::array(), boardActivities = Json::array();
    for (int count = 1; count <= 3; ++count) {
        // Gives 100, 200 and 300 for one, two and three radicals, so the ids of the boards never
        // meet.
        const int first = BoardFirst + 100 * (count - 1);
        Json taps;
        // Board has to run before BoardActivity, because it fills `taps`, which starts anew on
        // each pass. The boards' pictures gather under BoardRoot and their activities under Begin,
        // so the two halves of a board meet only through ids.
        boardChildren.push_back(Board(count, first, boards, taps));
        boardActivities.push_back(BoardActivity(count, first, taps, BoardRoot));
    }
    Json boardRoot = Object("RadicalBoard", Json::array(), boardChildren, BoardRoot);
    Json begin = Object("Begin", Json::array({Typed("ActivityManager", {}, Begin)}),
                        Json::array({Object("Intro", Json::array({Typed("TriggerActivity", {{"duration", 1.0}}, IntroActivity)})), intros,
                                     Object("Boards", Json::array({Typed("RadicalChooseBoardSetuper", {{"_sceneRoot", BoardRoot}, {"_radicalChooseBoards", boards}}, BoardSetuper)}),
                                            boardActivities)}));
    // The chest: cards start at four places along the top and fly into it one after another.
    Json anchors = Json::array(), anchorIds = Json::array();
    const float anchorX[4] = {-6.0f, -2.0f, 2.0f, 6.0f};
    for (int k = 0; k < 4; ++k) {
        // Anchor ids are consecutive from Anchors. A change in the number of anchors touches this
        // loop, `anchorX` and the `_flyOrders` list below, which names the indices 0 to 3 once
        // each.
        anchors.push_back(Placed(Object("Anchor" + std::to_string(k + 1), Json::array(), Json::array(), Anchors + k), anchorX[k], 3.2f));
        anchorIds.push_back(Anchors + k);
    }
    Json card = Hidden(CardObject("Card", 1.6f, 20, CardComponent, CardGlyph));
    // CardObject takes no id for the object itself, only for its component and glyph, so the id is
    // set afterwards. `_cardPrefab` names this object, which is inactive because it serves as the
    // pattern for the cards and is not one of them.
    card["id"] = CardTemplate;
    Json chestFields = {{"_cardAnchors", anchorIds}, {"_flyTarget", FlyTarget}, {"_cardPrefab", CardTemplate}, {"_flyTime", 0.8}, {"_flyInterval", 0.15},
                        {"_endScale", {0.2, 0.2, 1}}, {"_easeType", "InOutQuad"}, {"_flyOrders", {0, 2, 1, 3}}, {"_SFX", ""}, {"_SFXInterval", 0.3},
                        {"_SFXStartDelay", 0.2}, {"_SFXEndPrevious", 0.3}};
    // The target lies 0.4 above the centre of the chest's picture. Cards are drawn at order 20 and
    // 21 against the chest's 10, so they pass in front of it.
    Json chest = Object("Chest", Json::array(),
                        Json::array({Placed(Object("ChestPicture", Json::array({PictureOf("Pictures/Items/Gift", 4.0f, 10)})), 0, -2.0f),
                                     Placed(Object("FlyTarget", Json::array(), Json::array(), FlyTarget), 0, -1.6f),
                                     Object("Anchors", Json::array(), anchors), card,
                                     Object("Flight", Json::array({Typed("ComprehensiveChestBehaviour", chestFields, ChestBehaviour)}))}),
                        ChestRoot);
    Json chestScene = Object("ChestScene", Json::array({Typed("ComprehensiveChestSetuper", {{"_AssetRoot", ChestRoot}, {"_chestBehaviour", ChestBehaviour}}, ChestSetuper)}),
                             Json::array({chest}));
    // FillChest triggers the flight by the behaviour's id, as the behaviour itself lives in the
    // chest's scene and not under End. Close follows it as the next child with a duration of one
    // second.
    Json end = Object("End", Json::array({Typed("ActivityManager", {}, End)}),
                      Json::array({Object("FillChest", Json::array({Typed("TriggerBehaviorActivity", {{"Trigger", ChestBehaviour}}, ChestActivity)})),
                                   Object("Close", Json::array({Typed("TriggerActivity", {{"duration", 1.0}})}))}));
    // No review comes first: the chapter's characters were reviewed in its lessons.
    Json fields = {{"_utilsHolder", Holder}, {"_beginActivityManager", Begin}, {"_endActivityManager", End}, {"_soundManager", Sounds},
                   {"_introActivity", IntroActivity}, {"_talkSetuper", Talk}, {"_chooseBoardSetuper", BoardSetuper}, {"_chestSetuper", ChestSetuper},
                   {"_radicalRoot", 9}, {"_assetRoot", AssetRoot}, {"_introScene", IntroScene}};
    // The id 9 must equal `_radicalRoot` in the fields above; neither place takes it from the
    // enum.
    Json radicalRoot = Hidden(Object("RadicalRoot", Json::array(), Json::array(), 9));
    Json root = Object("ComprehensiveModularizedSector", Json::array({Typed("ActivitySoundManager", {}, Sounds), Typed("ComprehensiveModularizedSector", fields)}),
                       Json::array({Object("UtilsHolder", Json::array({Typed("LessonUtilsHolder", {}, Holder)})),
                                    Object("AssetRoot", Json::array(), Json::array(), AssetRoot), introScene, boardRoot, begin, radicalRoot, chestScene, end}));
    return Text({{"root", root}});
}

// The radical's template: the radical met (flashed and spoken), then attached to the one of three
// characters that contains it, then the main flow whose board offers its sub-characters, each in
// a short sub flow (the character met, a close).
std::string RadicalModuleFile() {
    // AreaOne is 314, and `AreaOne + 100` is used for the attach area's component. That is 414,
    // just past the second item's ids 410 to 413, so a fifth id for an item would clash with it.
    enum Ids { View = 300, Controller, Holder, Own, Meet, MeetShow, MeetGlyph, Attach, AttachSetuper, RadicalCard, RadicalCardGlyph, RadicalPic,
               Row, GroupOne, AreaOne, ItemFirst = 400, SubFlow = 20, SubManager, SubShow = 31, SubGlyph };
    Json meet = Object("MeetRadical", Json::array({Typed("ShowCharacterBehaviour", {{"SvgCharacter", MeetGlyph}}, MeetShow),
                                                   Typed("TriggerBehaviorActivity", {{"Trigger", MeetShow}}, Meet)}),
                       Json::array({Placed(Object("Glyph", Json::array({Glyph(5.0f, 20, MeetGlyph)})), 0, 0.3f)}));
    // The area's object and its component have separate ids: `attachPoint` takes the object, while
    // the setuper's Areas list takes the component. Its square is at order -5, beneath the cards
    // at 10 and 11 that are dropped on it.
    Json area = Object("Area", Json::array({Typed("BoxCollider2D", {{"_size", {2.6, 2.6}}}), Typed("LessonAttachArea", {{"attachPoint", AreaOne}}, AreaOne + 100),
                                            Square(2.6f, "#c9a66b", "#fff4dc", -5)}),
                       Json::array(), AreaOne);
    Json group = Placed(Object("OneArea", Json::array(), Json::array({area}), GroupOne), ContentComprehensive::AreaX, ContentComprehensive::AreaY);
    Json items = Json::array(), itemRecords = Json::array();
    for (int k = 0; k < 3; ++k) {
        // Each item takes four ids of its ten: the object, its card, its drag component and its
        // glyph. The third item has 420 to 423.
        const int item = ItemFirst + 10 * k, card = item + 1, drag = item + 2, glyph = item + 3;
        items.push_back(Placed(Object("Item" + std::to_string(k + 1),
                                      Json::array({Typed("BoxCollider2D", {{"_size", {2.2, 2.2}}}), Typed("TBRaycastReceiver"), Typed("TBDrag2D", {{"dragOnPlane", true}}),
                                                   Typed("LessonDragItem", {}, drag)}),
                                      Json::array({CardObject("Card", 2.2f, 10, card, glyph)}), item),
                               ContentComprehensive::ItemX[k], ContentComprehensive::ItemY));
        itemRecords.push_back({{"Item", drag}, {"CharacterText", nullptr}, {"LessonSetups", {card}}});
    }
    Json radicalCard = Placed(CardObject("RadicalCard", 2.4f, 0, RadicalCard, RadicalCardGlyph), -4.5f, ContentComprehensive::AreaY);
    Json picture = Placed(Object("RadicalPicture", Json::array({PictureOf("Pictures/Items/Star", 2.0f, 1, RadicalPic)})), -1.3f, ContentComprehensive::AreaY);
    // The row starts hidden and is listed in the attach activity's `objectsToEnableWhenActive`, so
    // the cards stay out of sight while the radical is being met.
    Json row = Hidden(Object("AttachRow", Json::array(), Json::array({radicalCard, picture, group, Object("Items", Json::array(), items)}), Row));
    // There is one group with one area, and the least and greatest number of right items are both
    // 1, so exactly one of the three items belongs there. More areas would need these limits and
    // the group list changed together.
    Json setuper = {{"_attachActivity", Attach}, {"_radicalCard", RadicalCard}, {"_radicalPic", RadicalPic},
                    {"_attachGroups", Json::array({{{"Root", GroupOne}, {"Areas", {AreaOne + 100}}}})}, {"_attachItems", itemRecords},
                    {"_minCorrectCount", 1}, {"_maxCorrectCount", 1}};
    Json attach = Object("AttachRadical",
                         Json::array({Typed("GeneralAttachActivity", {{"playReward", false}, {"objectsToEnableWhenActive", {Row}}}, Attach),
                                      Typed("RadicalAttachSetuper", setuper, AttachSetuper)}),
                         Json::array({row}));
    // The order of the children is the order of the lesson step: the radical is met before it is
    // attached.
    Json own = Object("RadicalActivities", Json::array({Typed("ActivityManager", {}, Own)}), Json::array({meet, attach}));
    // The sub flow of a sub-character: it is met (flashed from its strokes and spoken), then a close.
    Json show = Object("ShowCharacter", Json::array({Typed("ShowCharacterBehaviour", {{"SvgCharacter", SubGlyph}}, SubShow)}),
                       Json::array({Object("Glyph", Json::array({Glyph(5.6f, 20, SubGlyph)}))}));
    // The loading helper's id 61 is not declared in this function, so it has to match the one
    // within the shared loading screen object. The same holds for the main flow's id 10 in the
    // controller below.
    Json subFlow = Object("SubFlow", Json::array({Typed("ActivityManager", {}, SubManager), Typed("LessonModularizedSubFlow", {{"activityManager", SubManager}, {"loadingScreenHelper", 61}}, SubFlow)}),
                          Json::array({Object("MeetCharacter", Json::array({Typed("TriggerBehaviorActivity", {{"Trigger", SubShow}})}), Json::array({show})),
                                       Object("Close", Json::array({Typed("TriggerActivity", {{"duration", 1.0}})})), ContentModularized::LoadingScreenObject()}));
    Json controller = Object("FlowController", Json::array({Typed("LessonModularizedFlowController", {{"mainFlow", 10}, {"subFlow", SubFlow}}, Controller)}),
                             Json::array({Object("UtilsHolder", Json::array({Typed("LessonUtilsHolder", {}, Holder)})), ContentModularized::MainFlowObject(), subFlow}));
    Json fields = {{"_flowController", Controller}, {"_utilsHolder", Holder}, {"_activityManager", Own}, {"_radicalAttachSetuper", AttachSetuper}};
    Json root = Object("RadicalModule", Json::array({Typed("ComprehensiveRadicalView", fields, View)}), Json::array({own, controller}));
    return Text({{"root", root}});
}

// The key must begin with AddressRoot and end in ".asset", as both are cut by length and not
// compared. A key of the root followed by "A/B.asset" gives "A/B". The ".prefab" keys of General
// do not fit and do not pass through here.
std::string AssetPath(const std::string& key) {
    std::string path = key.substr(std::string(AddressRoot).size());
    return path.substr(0, path.size() - std::string(".asset").size());
}

// A path without a slash comes back whole, because `npos + 1` wraps to 0.
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The set holds names without the "Pictures/" prefix. For 日 the set is asked for "Characters/日";
// if it is there the result is "Pictures/Characters/日", otherwise the star, so the result is never
// empty.
std::string PictureFor(const std::string& character, const std::set<std::string>& pictures) {
    const std::string own = "Characters/" + character;
    return "Pictures/" + (pictures.count(own) ? own : std::string("Items/Star"));
}

}  // namespace

std::vector<ContentComprehensive::File> ContentComprehensive::General() {
    return {{SectorPath, AddressRoot + std::string(SectorPath) + ".prefab", SectorFile()},
            {RadicalModulePath, AddressRoot + std::string(RadicalModulePath) + ".prefab", RadicalModuleFile()}};
}

std::vector<ContentComprehensive::File> ContentComprehensive::Build(int lessonIndex, const std::vector<Radical>& radicals,
                                                                    const std::set<std::string>& pictures) {
    constexpr LessonType type = LessonType::ComprehensiveModularized;
    std::vector<File> files;
    Json radicalRows = Json::array(), subRows = Json::array(), allRows = Json::array();
    for (const auto& radical : radicals) {
        radicalRows.push_back({{"RadicalName", radical.text}, {"CorrectItems", radical.correct}, {"JamItems", radical.jams}});
        // Each radical's board offers the first character that contains it.
        Json rows = Json::array(), boardPictures = Json::array();
        // A radical without any character still gets its rows and its record, with empty lists in
        // place of the character's. The radical rows and sub rows therefore stay one to one with
        // `radicals`.
        if (!radical.correct.empty()) {
            const std::string& character = radical.correct.front();
            Json row = {{"characterName", character}, {"warmUpWord", character}, {"hasConnect", false}, {"_sentenceData", Json::array()}};
            rows.push_back(row);
            // The same row goes both under its radical and into the lesson's flat list. A
            // character that comes first for two radicals is added once for each, both here and
            // among the files.
            allRows.push_back(row);
            // Pushed together with the row, so a picture has the same index as the character it
            // belongs to.
            boardPictures.push_back({{"resource", PictureFor(character, pictures)}});
            const std::string key = LessonAssetsPathUtil::GetCharacterConfigPath(type, lessonIndex, character);
            Json holder = {{"data", {{"characterName", character}}}};
            files.push_back({AssetPath(key), key,
                             Text({{"root", Object(NameOf(AssetPath(key)), Json::array({Typed("LessonModularizedAssetsDataHolder", holder)}))}})});
        }
        subRows.push_back({{"RadicalName", radical.text}, {"CharacterExcelData", rows}, {"CharacterChooseAssets", boardPictures}});
        // Radicals and characters get their keys from the same function with the same type and
        // lesson. The texts must differ within a lesson for each record to have a key of its own.
        const std::string key = LessonAssetsPathUtil::GetCharacterConfigPath(type, lessonIndex, radical.text);
        Json data = {{"Data", {{"RadicalName", radical.text}, {"Teaching", {{"resource", PictureFor(radical.text, pictures)}}}}}};
        files.push_back({AssetPath(key), key,
                         Text({{"root", Object(NameOf(AssetPath(key)), Json::array({Typed("RadicalModularizedAssetsDataHolder", data)}))}})});
    }
    // The sub flows find their character's row among the configuration's rows.
    Json fields = {{"introType", "None"}, {"chooseCharacterType", "Default"}, {"endingType", "None"}, {"soundList", Json::array()},
                   {"excelData", allRows}, {"chooseCharacterAssets", Json::array()}, {"RadicalExcelData", radicalRows},
                   {"RadicalSubCharacterData", subRows}};
    // The configuration is written last because its rows are gathered over the whole loop. With no
    // radicals it is still written, with empty lists, and is then the only file returned.
    const std::string key = LessonAssetsPathUtil::GetLessonConfigPath(type, lessonIndex);
    files.push_back({AssetPath(key), key, Text({{"root", Object(NameOf(AssetPath(key)), Json::array({Typed("ComprehensiveModularizedConfigs", fields)}))}})});
    return files;
}

}  // namespace QuilloraContent
