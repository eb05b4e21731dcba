/*
 * Builds the egg-shooting mini game as path and text pairs: Bundled returns the scene template as
 * JSON, Files the flip-book clips with their SVG frames. The drawing helpers return SVG text,
 * which goes either inline into the template as a first look or through Clip into numbered frame
 * files. The two outputs meet only by clip name: the template refers to clips by resource path,
 * and Files has to write a clip under that same name. Inside the template, objects and components
 * refer to each other by the integer ids of one enum. Nothing is kept between calls, so the two
 * functions can be called in either order.
 */
#include "ContentShootEggEatBun.h"

#include <fmt/format.h>

#include "ContentJson.h"
#include "app/core/MiniGameType.h"
#include "app/shell/DownloadContents/RemotePackageHelper.h"

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;
using MiniGameArt::Disc;
using MiniGameArt::Picture;
using MiniGameArt::Svg;
using Self = ContentShootEggEatBun;

// Resource path shared by the template's references and the written files. Names are appended
// directly, so the trailing slash is needed; the "Resources/" folder and the extension are added
// only to the paths of written files.
constexpr const char* Clips = "Animations/MiniGame/ShootEgg/";

// Assigns the transform instead of adding to it, so a second placement replaces the first. The
// "active" key is written only for an object that starts switched off.
Json Place(Json object, float x, float y, bool active = true) {
    object["transform"] = At(x, y);
    if (!active) object["active"] = false;
    return object;
}
// A drawing shown by a flip-book animator of the named clips, drawn at `order`.
Json Animated(const std::string& name, float x, float y, int objectId, int animatorId, const std::string& firstFrame, int order,
              const std::vector<std::string>& clips, bool playOnStart = false) {
    Json list = Json::array();
    for (const auto& clip : clips) list.push_back({{"resource", std::string(Clips) + clip}});
    // The picture carries its first drawing inline, while the animator gets its clips by resource
    // path. The animator has an id of its own, apart from the object's, because fields such as
    // eggHit or blueParrot point at the component.
    Json components = Json::array({Typed("SvgPicture", {{"svg", firstFrame}, {"pixelsPerUnit", MiniGameArt::PixelsPerUnit}, {"sortingOrder", order}}),
                                   Typed("SVGAnimator", {{"clips", list}, {"playOnStart", playOnStart}}, animatorId)});
    return Place(Object(name, std::move(components), Json::array(), objectId), x, y);
}
// A clip file and its frames: each drawing at its own rate.
void Clip(std::vector<ContentMiniGames::File>& files, const std::string& name, const std::vector<std::string>& frames, int fps, const char* loop) {
    Json entries = Json::array();
    int n = 0;
    for (const auto& frame : frames) {
        // Frames are numbered from 0 within their clip's folder: the second frame of Hit1 becomes
        // "Animations/MiniGame/ShootEgg/Hit1/1". The file adds "Resources/" and ".svg" to this,
        // but the clip's entry keeps the bare path.
        const std::string picture = fmt::format("{}{}/{}", Clips, name, n++);
        files.push_back({"Resources/" + picture + ".svg", frame + "\n"});
        // The rate is repeated on each entry, yet all frames of one call share it: two frames at 8
        // FPS make a quarter of a second.
        entries.push_back({{"Asset", picture}, {"FPS", fps}});
    }
    files.push_back({"Resources/" + std::string(Clips) + name + ".json", Json({{"FPS", fps}, {"DefaultLoopType", loop}, {"framesWithFPS", entries}}).dump(2) + "\n"});
}

// --- Drawings: white shells tinted by the egg's colour, the parrot, the stage -----------------

std::string EggSvg(int cracks) {
    std::string shapes = "<ellipse cx=\"100\" cy=\"135\" rx=\"92\" ry=\"120\" fill=\"#ffffff\"/><ellipse cx=\"100\" cy=\"150\" rx=\"64\" ry=\"56\" fill=\"#fff8e7\"/>";
    // Cracks as thin filled zigzags, one more per hit.
    const char* zigzags[] = {"M40 70 L60 90 L52 100 L74 118 L70 124 L48 106 L56 96 L36 76 Z",
                             "M150 60 L136 88 L150 100 L132 126 L126 122 L142 100 L128 88 L144 56 Z",
                             "M60 210 L86 196 L96 214 L124 198 L128 205 L98 224 L86 206 L64 218 Z"};
    // Cracks add up, so EggSvg(2) draws the first two zigzags and EggSvg(0) a whole shell. The
    // bound of 3 keeps a larger count inside the array.
    for (int i = 0; i < cracks && i < 3; ++i) shapes += std::string("<path d=\"") + zigzags[i] + "\" fill=\"#5d4037\"/>";
    return Svg(200, 260, shapes);
}
// Both halves use the same 200 x 260 canvas as EggSvg, so they line up with the whole egg when
// placed at the same point. The lower half ignores `open`.
std::string HalfSvg(bool front, int open) {
    // The lower half stays, the upper half lifts and tilts away as the egg opens.
    if (front) return Svg(200, 260, fmt::format("<path d=\"M8 150 L40 130 L64 152 L100 126 L136 152 L160 130 L192 150 Q196 255 100 255 Q4 255 8 150 Z\" fill=\"#ffffff\"/>"));
    // SVG applies the rightmost transform first: the half turns about (100, 100), then moves. With
    // open = 2 it tilts by -24 degrees and shifts 20 left and 60 up, since y grows downwards in
    // SVG.
    return Svg(200, 260, fmt::format("<g transform=\"translate({} {}) rotate({} 100 100)\"><path d=\"M8 130 Q10 15 100 15 Q190 15 192 130 L160 110 L136 132 L100 106 L64 132 L40 110 Z\" fill=\"#ffffff\"/></g>",
                                     -10 * open, -30 * open, -12 * open));
}
std::string ChickSvg() {
    return Svg(120, 120, Disc(60, 70, 42, "#ffd54f") + Disc(60, 30, 26, "#ffd54f") + Disc(52, 26, 4, "#3e2723") + Disc(70, 26, 4, "#3e2723") +
                             "<path d=\"M56 34 L66 34 L61 42 Z\" fill=\"#ff8f00\"/>");
}
std::string StarSvg() {
    return Svg(120, 120, "<path d=\"M60 6 L74 44 L114 44 L82 68 L94 108 L60 84 L26 108 L38 68 L6 44 L46 44 Z\" fill=\"#ffca28\"/>");
}
std::string FlowerSvg() {
    std::string petals;
    // One petal above the centre is repeated every 60 degrees about (60, 60). The yellow disc is
    // added after the petals to cover their inner ends.
    for (int i = 0; i < 6; ++i) petals += fmt::format("<ellipse cx=\"60\" cy=\"30\" rx=\"16\" ry=\"26\" fill=\"#f48fb1\" transform=\"rotate({} 60 60)\"/>", i * 60);
    return Svg(120, 120, petals + Disc(60, 60, 18, "#fff176"));
}
// `wing` raises and turns the wing together: 0 gives cy 100 at -25 degrees, 1 gives 94 at 0, 2
// gives 88 at 25. `sad` changes only the eye and `happy` only the beak, so the two are
// independent. The wing comes last to lie over the body.
std::string ParrotSvg(int wing, bool sad, bool happy) {
    const std::string eye = sad ? "<rect x=\"92\" y=\"50\" width=\"16\" height=\"5\" fill=\"#1a237e\"/>" : Disc(100, 52, 7, "#1a237e");
    const std::string wingShape = fmt::format("<ellipse cx=\"70\" cy=\"{}\" rx=\"42\" ry=\"20\" fill=\"#1976d2\" transform=\"rotate({} 80 100)\"/>", 100 - wing * 6, -25 + wing * 25);
    const std::string beak = happy ? "<path d=\"M120 58 L150 66 L120 80 Z\" fill=\"#ffa000\"/><path d=\"M122 74 L140 80 L122 86 Z\" fill=\"#e65100\"/>"
                                   : "<path d=\"M120 58 L146 70 L120 78 Z\" fill=\"#ffa000\"/>";
    return Svg(180, 200, "<path d=\"M60 140 L30 195 L50 195 L78 150 Z\" fill=\"#0d47a1\"/>" + std::string("<ellipse cx=\"86\" cy=\"110\" rx=\"46\" ry=\"56\" fill=\"#42a5f5\"/>") +
                             Disc(96, 62, 34, "#64b5f6") + eye + beak + wingShape);
}
std::string CurtainSvg() {
    std::string folds;
    // Twelve folds at steps of 145 span the 1740 width; each is 70 wide, which leaves 75 of the
    // base cloth showing between them. The golden trim is added after them and covers their tops.
    for (int i = 0; i < 12; ++i) folds += fmt::format("<rect x=\"{}\" y=\"0\" width=\"70\" height=\"1200\" fill=\"{}\"/>", i * 145, i % 2 ? "#b71c1c" : "#c62828");
    return Svg(1740, 1200, "<rect x=\"0\" y=\"0\" width=\"1740\" height=\"1200\" fill=\"#d32f2f\"/>" + folds +
                               "<rect x=\"0\" y=\"0\" width=\"1740\" height=\"60\" fill=\"#ffca28\"/><path d=\"M0 60 Q87 130 174 60 Q261 130 348 60 Q435 130 522 60 Q609 130 696 60 Q783 130 870 60 Q957 130 1044 60 Q1131 130 1218 60 Q1305 130 1392 60 Q1479 130 1566 60 Q1653 130 1740 60 L1740 0 L0 0 Z\" fill=\"#ffb300\"/>");
}
std::string StageSvg() {
    return Svg(1700, 1050, "<rect x=\"0\" y=\"0\" width=\"1700\" height=\"1050\" fill=\"#4a2c6f\"/>"
                           "<ellipse cx=\"850\" cy=\"380\" rx=\"700\" ry=\"330\" fill=\"#5e3a8a\"/>"
                           "<rect x=\"0\" y=\"690\" width=\"1700\" height=\"360\" fill=\"#8d5a3b\"/><rect x=\"0\" y=\"690\" width=\"1700\" height=\"26\" fill=\"#a1887f\"/>");
}
std::string StandSvg() { return Svg(160, 60, "<ellipse cx=\"80\" cy=\"30\" rx=\"78\" ry=\"26\" fill=\"#6d4c41\"/><ellipse cx=\"80\" cy=\"24\" rx=\"60\" ry=\"16\" fill=\"#a1887f\"/>"); }
std::string BubbleSvg() {
    return Svg(300, 170, "<rect x=\"0\" y=\"0\" width=\"300\" height=\"140\" rx=\"50\" fill=\"#ffffff\"/><path d=\"M40 130 L20 170 L90 136 Z\" fill=\"#ffffff\"/>");
}
std::string SlingSvg() {
    return Svg(120, 200, "<rect x=\"52\" y=\"90\" width=\"16\" height=\"110\" fill=\"#795548\"/><path d=\"M10 10 L30 10 L64 96 L56 100 Z\" fill=\"#795548\"/>"
                         "<path d=\"M110 10 L90 10 L56 96 L64 100 Z\" fill=\"#795548\"/><rect x=\"14\" y=\"18\" width=\"92\" height=\"10\" fill=\"#3e2723\"/>");
}
std::string BulletSvg(const char* colour) { return Svg(40, 40, Disc(20, 20, 18, colour) + Disc(14, 14, 5, "#ffffff")); }
std::string SplashSvg(int size) {
    std::string rays;
    // A larger size moves the rays outwards and lengthens them: 20 covers y 30 to 40 before
    // turning, 46 covers y 4 to 27. Above 50 a ray would start outside the 100 x 100 canvas.
    for (int i = 0; i < 8; ++i) rays += fmt::format("<rect x=\"46\" y=\"{}\" width=\"8\" height=\"{}\" fill=\"#fff59d\" transform=\"rotate({} 50 50)\"/>", 50 - size, size / 2, i * 45);
    return Svg(100, 100, rays);
}
std::string FireworkSvg(int radius, const char* colour) {
    std::string dots;
    // Twelve dots 30 degrees apart close the ring. With a dot radius of 10 on a 300 canvas, a ring
    // radius up to 140 stays inside; the largest one used is 110.
    for (int i = 0; i < 12; ++i) dots += fmt::format("<circle cx=\"150\" cy=\"{}\" r=\"10\" fill=\"{}\" transform=\"rotate({} 150 150)\"/>", 150 - radius, colour, i * 30);
    return Svg(300, 300, dots);
}
// Each step lifts every part by 10 and widens the sparkle by 6: at k = 3 the cup's rim is at y 120
// and the sparkle has radius 28.
std::string FinalFrame(int k) {
    // A cup rising over the stage, its sparkle growing.
    return Svg(300, 300, fmt::format("<rect x=\"110\" y=\"{}\" width=\"80\" height=\"20\" fill=\"#ff8f00\"/><path d=\"M90 {} L210 {} Q210 {} 150 {} Q90 {} 90 {} Z\" fill=\"#ffc107\"/>",
                                     250 - k * 10, 150 - k * 10, 150 - k * 10, 230 - k * 10, 240 - k * 10, 230 - k * 10, 150 - k * 10) +
                             Disc(150, 120 - k * 10, 10 + 6 * k, "#fff59d"));
}

// Red, green, blue and alpha from 0 to 1, one row per shell colour; all rows are handed to the
// egg's facadeColors, so adding a row needs no other change here.
const double FacadeColours[][4] = {{1.0, 0.62, 0.62, 1}, {1.0, 0.85, 0.45, 1}, {0.55, 0.85, 0.55, 1}, {0.55, 0.78, 1.0, 1}, {0.8, 0.65, 1.0, 1}};

// Builds the parts first and joins them at the end. References are plain ids, so a part may name
// another that is built later or sits in another branch; what matters is that each id is given to
// one thing only.
std::string ShootEggTemplate() {
    // Objects and components share this number space. The enum is unscoped so that its names turn
    // into integers for the JSON and for sums such as SlotBase + i. The named ids run from 1 to 28
    // and must stay below 100, where the slots begin; the bullet's views use Bullet + 1000 to
    // 1002, that is 1011 to 1013.
    enum Ids {
        Game = 1, Scene, Shooting, Curtain, Pinyin, Bubble, Parrot, ParrotObject, Sling, BulletRoot, Bullet, BulletSkin, Reward, RewardSeq, RewardAnimator,
        EggTemplate, EggSelf, EggCollider, EggText, EggHit, EggFront, EggBehind, EggHitObject, EggFrontObject, EggBehindObject, Surprise1, Surprise2, Surprise3,
        SlotBase = 100
    };
    Json slotIds = Json::array(), slots = Json::array();
    // EggX must hold at least EggSlots entries. Ids and objects are gathered apart because the ids
    // go to eggPosList and the objects become children of the scene.
    for (int i = 0; i < Self::EggSlots; ++i) {
        slotIds.push_back(SlotBase + i);
        // The slot itself is an empty object that only marks a position; its stand is a sibling
        // 1.35 lower, at order -30, between the stage at -50 and the egg's layers.
        slots.push_back(Json::array({Place(Object(fmt::format("EggSlot_{}", i + 1), Json::array(), Json::array(), SlotBase + i), Self::EggX[i], Self::EggY),
                                     Picture(fmt::format("Stand_{}", i + 1), Self::EggX[i], Self::EggY - 1.35, StandSvg(), -30)}));
    }
    Json colours = Json::array();
    for (const auto& c : FacadeColours) colours.push_back({c[0], c[1], c[2], c[3]});
    // The id belongs to the DelayBehaviour, not to the object, and hidenObjectList refers to that
    // component. Each surprise starts inactive, at order -6, just above the egg's front half.
    const auto surprise = [](const std::string& name, int id, const std::string& svg) {
        return Place(Object(name, Json::array({Typed("DelayBehaviour", {{"delay", 0}}, id)}), Json::array({Picture("Look", 0, 0, svg, -6)})), 0, 1.0f, false);
    };
    // The template starts inactive, at the third slot's position. Its layers share one centre:
    // upper half at -9, whole egg at -8, lower half at -7. The clips Hit1 to Hit3 are listed in
    // the order of growing cracks.
    Json egg = Place(Object("EggTemplate",
                            Json::array({Typed("BoxCollider2D", {{"_size", {1.8, 2.4}}}, EggCollider),
                                         Typed("EggChoice", {{"facadeColors", colours}, {"col", EggCollider}, {"svgCharacterTextMesh", EggText}, {"eggHit", EggHit},
                                                             {"eggBreakFront", EggFront}, {"eggBreakBehind", EggBehind},
                                                             {"hidenObjectList", Json::array({Surprise1, Surprise2, Surprise3})}}, EggSelf)}),
                            Json::array({Animated("EggBehind", 0, 0, EggBehindObject, EggBehind, HalfSvg(false, 0), -9, {"EggOpenBehind"}),
                                         surprise("Chick", Surprise1, ChickSvg()), surprise("Star", Surprise2, StarSvg()), surprise("Flower", Surprise3, FlowerSvg()),
                                         Animated("EggHit", 0, 0, EggHitObject, EggHit, EggSvg(0), -8, {"Hit1", "Hit2", "Hit3"}),
                                         Animated("EggFront", 0, 0, EggFrontObject, EggFront, HalfSvg(true, 0), -7, {"EggOpenFront"}),
                                         Place(Object("Character", Json::array({Typed("TextMesh", {{"_color", {0.24, 0.15, 0.1, 1}}, {"_characterSize", 0.1}, {"_fontSize", 110}}, EggText)})),
                                               0, -0.15f)}),
                            EggTemplate),
                     Self::EggX[2], Self::EggY, false);
    // Views lists the three coloured children by id, and only Red starts active, so one colour
    // shows at first. The splash has no id, starts inactive and, unlike the egg's animators, has
    // playOnStart set.
    Json bullet = Place(Object("BulletTemplate", Json::array({Typed("GameSkin", {{"Views", Json::array({Bullet + 1000, Bullet + 1001, Bullet + 1002})}, {"refreshOnAwake", false}}, BulletSkin)}),
                               Json::array({Place(Object("Red", Json::array({Typed("SvgPicture", {{"svg", BulletSvg("#e53935")}, {"sortingOrder", 30}})}), Json::array(), Bullet + 1000), 0, 0),
                                            Place(Object("Green", Json::array({Typed("SvgPicture", {{"svg", BulletSvg("#43a047")}, {"sortingOrder", 30}})}), Json::array(), Bullet + 1001), 0, 0, false),
                                            Place(Object("Blue", Json::array({Typed("SvgPicture", {{"svg", BulletSvg("#1e88e5")}, {"sortingOrder", 30}})}), Json::array(), Bullet + 1002), 0, 0, false),
                                            Place(Animated("Splash", 0, 0, 0, 0, SplashSvg(20), 31, {"BulletSplash"}, true), 0, 0, false)}),
                               Bullet),
                        0, 0, false);
    // Replaces the position given above, so the inactive template rests at (0, -10), well below
    // the sling.
    bullet["transform"] = At(0, -10);
    // The sling is drawn at order 28, so the bullets at 30 and their splash at 31 pass in front of
    // it.
    Json sling = Place(Object("Sling", Json::array(), Json::array({Picture("Look", 0, 0.2, SlingSvg(), 28)}), Sling), 0, -4.0f);
    // An empty anchor 0.6 above the sling's origin, handed to the shooting activity as bulletRoot.
    Json root = Place(Object("BulletRoot", Json::array(), Json::array(), BulletRoot), 0, -3.4f);
    Json curtain = Place(Object("Curtain", Json::array(), Json::array({Picture("Cloth", 0, 0, CurtainSvg(), 20)}), Curtain), 0, Self::EggY + 0.0f);
    // The curtain's final centre is (0, 3), whatever EggY is. At order 20 it covers the stage,
    // stands and eggs, while the parrot at 26 and the sling at 28 stay in front.
    curtain["transform"] = At(0, 3.0f);
    // Idle is listed first and playOnStart is set. The same four clips are also given to the scene
    // controller by path, so renaming one means changing it here, in `fields` and in Files.
    Json parrot = Animated("BlueParrot", 2.6f, 2.6f, ParrotObject, Parrot, ParrotSvg(0, false, false), 26, {"ParrotIdle", "ParrotHappy", "ParrotSad", "ParrotToPinyin"}, true);
    // The bubble stands to the right of the parrot, with its tail at the lower left. Its order of
    // -1 puts it above the eggs but under the curtain. The text mesh gets a colour and size but no
    // text.
    Json bubble = Place(Object("PinyinBubble", Json::array(),
                               Json::array({Picture("Look", 0, 0, BubbleSvg(), -1),
                                            Place(Object("Pinyin", Json::array({Typed("TextMesh", {{"_color", {0.1, 0.3, 0.7, 1}}, {"_characterSize", 0.1}, {"_fontSize", 90}}, Pinyin)})), 0, 0.12f)}),
                               Bubble),
                        5.0f, 2.5f);
    // References run in a chain: FinalReward names the sequence, the sequence names the animator
    // on the child. The child starts with an empty drawing, so nothing shows before a clip
    // supplies a frame. The looping fireworks come after the cup, which plays once.
    Json reward = Place(Object("FinalReward",
                               Json::array({Typed("SVGFramesClipSequence", {{"clips", Json::array({{{"resource", std::string(Clips) + "RewardCup"}}, {{"resource", std::string(Clips) + "RewardFireworks"}}})},
                                                                            {"svgAnimator", RewardAnimator}}, RewardSeq),
                                            Typed("FinalReward", {{"finalReward", RewardSeq}}, Reward)}),
                               Json::array({Animated("Show", 0, 0, 0, RewardAnimator, Svg(10, 10, ""), 27, {"RewardCup", "RewardFireworks"})})),
                        0, 0.5f);
    // Mixes two kinds of reference: numbers are ids inside this template, while the parrot clips
    // are resource paths to files that Files writes.
    Json fields = {{"gameActivity", Shooting},    {"eggTemplate", EggSelf},      {"finalReward", Reward},          {"sceneCurtain", Curtain},
                   {"PinYinText", Pinyin},        {"PinYinBubble", Bubble},      {"eggPosList", slotIds},          {"blueParrot", Parrot},
                   {"blueParrotSad", {{"resource", std::string(Clips) + "ParrotSad"}}},     {"blueParrotIdle", {{"resource", std::string(Clips) + "ParrotIdle"}}},
                   {"blueParrotHappy", {{"resource", std::string(Clips) + "ParrotHappy"}}}, {"blueParrotToPinyin", {{"resource", std::string(Clips) + "ParrotToPinyin"}}}};
    Json children = Json::array({Picture("Stage", 0, 0, StageSvg(), -50)});
    for (auto& slot : slots)
        for (auto& part : slot) children.push_back(std::move(part));
    // Goes through pointers because the elements of an initializer list are const: listing the
    // parts themselves would copy each JSON tree and leave nothing to move from.
    for (Json* part : {&egg, &curtain, &parrot, &bubble, &sling, &root, &bullet, &reward}) children.push_back(std::move(*part));
    Json scene = Object("ShootEggScene", Json::array({Typed("ShootingSceneCtrl", fields, Scene)}), children);
    // Has no drawing of its own. The bullet, its root and the sling are children of the scene
    // object, reached from here by id; the scene controller and the game both point back to this
    // component.
    Json shooting = Object("ShootingActivity", Json::array({Typed("ShootingActivity", {{"bulletTemplate", BulletSkin}, {"bulletRoot", BulletRoot}, {"sling", Sling}}, Shooting)}));
    Json game = Object("MiniGame_ShootEgg", Json::array({Typed("ReloadableShooting", {{"sceneCtrl", Scene}, {"gameActivity", Shooting}}, Game)}), Json::array({scene, shooting}));
    return Json({{"root", game}}).dump(1) + "\n";
}

}  // namespace

// The path comes from RemotePackageHelper, the same source the app has for package names, so it
// isn't spelled out here.
std::vector<ContentMiniGames::File> ContentShootEggEatBun::Bundled() {
    using TB::QL::Common::RemotePackageHelper;
    return {{RemotePackageHelper::GetMiniGamePackage(TB::QL::MiniGameType::ShootEgg), ShootEggTemplate()}};
}

// Returns 46 files: 34 frames and 12 clip descriptions, each description following its own frames.
std::vector<ContentMiniGames::File> ContentShootEggEatBun::Files() {
    std::vector<ContentMiniGames::File> files;
    // Each hit clip starts on the drawing the one before ended with, so the shell doesn't jump
    // between hits: Hit1 ends with one crack and Hit2 begins with one.
    Clip(files, "Hit1", {EggSvg(0), EggSvg(1)}, 8, "Once");
    Clip(files, "Hit2", {EggSvg(1), EggSvg(2)}, 8, "Once");
    Clip(files, "Hit3", {EggSvg(2), EggSvg(3)}, 8, "Once");
    // A single frame is enough, as the lower half doesn't move while the upper one lifts through
    // three.
    Clip(files, "EggOpenFront", {HalfSvg(true, 0)}, 8, "Once");
    Clip(files, "EggOpenBehind", {HalfSvg(false, 0), HalfSvg(false, 1), HalfSvg(false, 2)}, 8, "Once");
    Clip(files, "ParrotIdle", {ParrotSvg(0, false, false), ParrotSvg(1, false, false)}, 3, "Loop");
    Clip(files, "ParrotHappy", {ParrotSvg(0, false, true), ParrotSvg(2, false, true), ParrotSvg(0, false, true), ParrotSvg(2, false, true)}, 6, "Once");
    Clip(files, "ParrotSad", {ParrotSvg(0, true, false), ParrotSvg(1, true, false)}, 3, "Once");
    // Three wing beats of two frames at 6 FPS last one second; repeated poses are written as
    // separate files.
    Clip(files, "ParrotToPinyin", {ParrotSvg(0, false, false), ParrotSvg(2, false, false), ParrotSvg(0, false, false), ParrotSvg(2, false, false),
                                   ParrotSvg(0, false, false), ParrotSvg(2, false, false)}, 6, "Once");
    // Three frames at 12 FPS make the splash last a quarter of a second, its rays reaching 20, 34
    // and then 46 from the centre.
    Clip(files, "BulletSplash", {SplashSvg(20), SplashSvg(34), SplashSvg(46)}, 12, "Once");
    Clip(files, "RewardCup", {FinalFrame(0), FinalFrame(1), FinalFrame(2), FinalFrame(3)}, 6, "Once");
    Clip(files, "RewardFireworks", {FireworkSvg(30, "#ff5252"), FireworkSvg(70, "#ffca28"), FireworkSvg(110, "#69f0ae")}, 6, "Loop");
    return files;
}

}  // namespace QuilloraContent
