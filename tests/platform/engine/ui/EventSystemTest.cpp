/*
 * Drives the UI event system with injected touches on a 1920 x 1080 screen and checks which object
 * receives them. A test builds canvases, buttons and probes, then presses, moves and lifts fingers
 * through the helpers of UITest, which also run the frames. Results are read in two ways: click
 * counters raised by button listeners, and one shared log in which probes record their events in
 * order. Positions are screen pixels with the origin at the bottom left, so (960, 540) is the
 * middle of the screen.
 */
#include "engine/ui/EventSystem.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDump.h"
#include "engine/ui/UISystem.h"
#include "UITest.h"

namespace engine::ui::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EventSystemTest : public UITest {
protected:
    // A button centred on `center`, counting its clicks.
    Button* MakeButton(UINode parent, const std::string& name, Vector2 center, int* clicks) {
        // Centred on (960, 540), the button covers x 860 to 1060 and y 490 to 590. The tap
        // positions in the tests are chosen against these edges.
        UINode node = Place(parent.Child(name), center, Vector2(200, 100));
        Button* button = node.AddButton(name);
        // The listener keeps the raw pointer, so the counter has to outlive the last frame in
        // which a click can arrive.
        button->onClick().AddListener([clicks] { ++*clicks; });
        return button;
    }
    // A probed image centred on `center`.
    GameObject* MakeProbe(UINode parent, const std::string& name, Vector2 center, Vector2 size) {
        UINode node = Place(parent.Child(name), center, size);
        node.AddImage();
        // Probes of one test write to the same log, so it also shows the order of events between
        // different objects.
        node.Add<Probe>(&log_);
        return node.gameObject();
    }

    std::vector<std::string> log_;
};

TEST_F(EventSystemTest, TapGoesToTheTopmostButtonOnly) {
    UINode canvas = Canvas();
    int below = 0, above = 0;
    MakeButton(canvas, "Below", Vector2(960, 540), &below);
    MakeButton(canvas, "Above", Vector2(1060, 540), &above);  // later sibling: drawn on top

    // Below spans x 860 to 1060 and Above 960 to 1160, so 1000 hits both and 880 hits Below alone.
    Tap(Vector2(1000, 540));  // where both lie
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);

    Tap(Vector2(880, 540));  // the lower one alone
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);

    // The sum is still 2, one click each from the taps before.
    Tap(Vector2(100, 100));  // nothing there
    EXPECT_EQ(below + above, 2);
}

TEST_F(EventSystemTest, NonInteractableButtonSwallowsTheTapAndClicksNothing) {
    UINode canvas = Canvas();
    int below = 0, above = 0;
    MakeButton(canvas, "Below", Vector2(960, 540), &below);
    Button* top = MakeButton(canvas, "Above", Vector2(960, 540), &above);
    top->SetInteractable(false);

    Tap(Vector2(960, 540));
    EXPECT_EQ(above, 0);
    EXPECT_EQ(below, 0) << "a disabled button still covers what lies under it";
    EXPECT_THAT(UIDump::ActiveTree(), ::testing::HasSubstr("\"Above\" Image Button not-interactable \"Above\""));

    // Pressing through code obeys the same switch as a tap. Turning it back on afterwards shows
    // that the refusal left nothing behind.
    top->Press();
    EXPECT_EQ(above, 0);
    top->SetInteractable(true);
    Tap(Vector2(960, 540));
    EXPECT_EQ(above, 1);
}

TEST_F(EventSystemTest, CanvasGroupsDecideWhatTheTapReaches) {
    UINode canvas = Canvas();
    int below = 0, above = 0;
    MakeButton(canvas, "Below", Vector2(960, 540), &below);
    UINode overlay = canvas.Child("Overlay").Stretch();
    auto* group = overlay.Add<CanvasGroup>();
    MakeButton(overlay, "Above", Vector2(960, 540), &above);

    group->SetInteractable(false);
    Tap(Vector2(960, 540));
    EXPECT_EQ(above + below, 0) << "not interactable: it still catches the tap";

    // The group is still not interactable here, so this tap tells the two switches apart: one
    // refuses the click, the other takes the objects out of the hit test.
    group->SetBlocksRaycasts(false);
    Tap(Vector2(960, 540));
    EXPECT_EQ(above, 0);
    EXPECT_EQ(below, 1) << "blocking no raycasts: the tap goes through to the button under it";

    // A group that ignores its parents' groups gets its own way.
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
    auto* inner = overlay.gameObject()->transform()->Find("Above")->gameObject()->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    // The inner group sits on the button itself and blocks raycasts by default. Without this line
    // the outer group's setting would apply to it too, and the tap would fall through to Below.
    inner->SetIgnoreParentGroups(true);
    Tap(Vector2(960, 540));
    EXPECT_EQ(above, 1);
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverThePressedObject) {
    UINode canvas = Canvas();
    int clicks = 0;
    MakeButton(canvas, "Button", Vector2(960, 540), &clicks);

    Press(Vector2(960, 540));
    Move(Vector2(1500, 540));
    Release();
    EXPECT_EQ(clicks, 0);

    // The finger travels 540 px out and back, far past the drag threshold. With no drag handler on
    // the button or above it, no drag begins and the press stays valid.
    Press(Vector2(960, 540));
    Move(Vector2(1500, 540));
    Move(Vector2(970, 540));
    Release();
    EXPECT_EQ(clicks, 1) << "back over the button before letting go; nothing above it drags";

    Press(Vector2(960, 540));
    // Cancels finger 0, the one Press uses when no finger is given. The injected event takes
    // effect in the frame that Step runs.
    Input::InjectPointerCancel(0);
    Step();
    EXPECT_EQ(clicks, 1) << "a touch the system took away never clicks";
}

TEST_F(EventSystemTest, PressEnterDragAndReleaseArriveInOrder) {
    UINode canvas = Canvas();
    MakeProbe(canvas, "Pad", Vector2(960, 540), Vector2(800, 400));

    Press(Vector2(900, 540));
    EXPECT_THAT(log_, ElementsAre("Pad:Enter", "Pad:Down", "Pad:InitDrag"));
    log_.clear();
    Move(Vector2(905, 540));
    EXPECT_THAT(log_, IsEmpty()) << "inside the drag threshold";
    // The number in the log is the movement since the previous position, not since the press: 930
    // - 905 = 25, although the finger went down at 900.
    Move(Vector2(930, 540));
    EXPECT_THAT(log_, ElementsAre("Pad:BeginDrag", "Pad:Drag25"));
    log_.clear();
    Move(Vector2(940, 540));
    EXPECT_THAT(log_, ElementsAre("Pad:Drag10"));
    log_.clear();
    Release();
    // Click comes between Up and EndDrag. Exit is last, since a lifted touch no longer hovers over
    // anything.
    EXPECT_THAT(log_, ElementsAre("Pad:Up", "Pad:Click", "Pad:EndDrag", "Pad:Exit"))
        << "it handles the drag itself, so the press stays eligible for its click";
}

// Thousands of fingers at once: each is pressed and let go on its own; those lifted click, and
// those that vanish with the input (reset) are let go without a click.
TEST_F(EventSystemTest, ManyFingersAtOnceArePressedAndLetGoEachOnTheirOwn) {
    UINode canvas = Canvas();
    MakeProbe(canvas, "Pad", Vector2(960, 540), Vector2(200, 100));
    constexpr int Fingers = 2000;
    // The downs are injected before a single Step, so the 2000 presses arrive in the same frame.
    // The second Step is a frame in which the fingers merely rest.
    for (int finger = 0; finger < Fingers; ++finger) Input::InjectPointerDown(finger, Vector2(900, 540));
    Step();
    Step();
    // Lifts the odd fingers 1, 3, up to 1999, which makes 1000 clicks. The even ones stay down
    // until the reset, which adds their 1000 Ups but no clicks.
    for (int finger = 1; finger < Fingers; finger += 2) Input::InjectPointerUp(finger);
    Step();
    Input::Reset();
    // The event system notices the vanished fingers in a frame after the reset, so the missing Ups
    // need this Step.
    Step();
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Pad:Down"), Fingers);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Pad:Up"), Fingers);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Pad:Click"), Fingers / 2);
}

TEST_F(EventSystemTest, DragFromAButtonGoesToTheDragHandlerAboveAndTheButtonLetsGo) {
    UINode canvas = Canvas();
    GameObject* list = MakeProbe(canvas, "List", Vector2(960, 540), Vector2(1000, 800));
    int clicks = 0;
    UINode item = Place(UINode(list).Child("Item"), Vector2(960, 540), Vector2(200, 100));
    auto* button = item.AddButton("Item");
    button->onClick().AddListener([&clicks] { ++clicks; });

    Press(Vector2(960, 540));
    EXPECT_TRUE(button->isPointerDown());
    EXPECT_THAT(log_, ElementsAre("List:Enter", "List:InitDrag")) << "the button took the press";
    log_.clear();
    // Moves straight up by 60, and the probe logs the horizontal part, hence Drag0. The search for
    // a drag handler starts at the button and climbs to List.
    Move(Vector2(960, 600));
    EXPECT_FALSE(button->isPointerDown()) << "the drag took the pointer from the button";
    EXPECT_THAT(log_, ElementsAre("List:BeginDrag", "List:Drag0"));
    // y 600 is already above the button's top edge at 590, so it is the isPointerDown check before
    // the release that shows the drag ended the press.
    Release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerAcrossNestedObjects) {
    UINode canvas = Canvas();
    GameObject* outer = MakeProbe(canvas, "Outer", Vector2(960, 540), Vector2(800, 400));
    UINode inner = Place(UINode(outer).Child("Inner"), Vector2(960, 540), Vector2(100, 100));
    inner.AddImage();
    inner.Add<Probe>(&log_);

    // Returns the enter and exit events since the last call and empties the log, so a bare call
    // serves to discard events.
    auto crossings = [this] {
        std::vector<std::string> seen;
        for (const auto& event : log_)
            if (event.ends_with("Enter") || event.ends_with("Exit")) seen.push_back(event);
        log_.clear();
        return seen;
    };
    // Outer spans x 560 to 1360 and Inner 910 to 1010: 700 lies in Outer alone, 960 in both and
    // 1500 in neither.
    Press(Vector2(700, 540));
    EXPECT_THAT(crossings(), ElementsAre("Outer:Enter"));
    Move(Vector2(960, 540));
    EXPECT_THAT(crossings(), ElementsAre("Inner:Enter")) << "still inside Outer: no exit from it";
    Move(Vector2(700, 540));
    EXPECT_THAT(crossings(), ElementsAre("Inner:Exit"));
    Move(Vector2(960, 540));
    crossings();
    Move(Vector2(1500, 540));
    EXPECT_THAT(crossings(), ElementsAre("Outer:Exit", "Inner:Exit")) << "left both at once: in the order entered";
    Release();
    EXPECT_THAT(crossings(), IsEmpty());
}

TEST_F(EventSystemTest, CanvasesStackByKindSortOrderAndCameraDepth) {
    int low = 0, high = 0, camera = 0, deeper = 0;
    UINode back = Canvas("Back");
    // The type is written ui::Canvas because the fixture's Canvas() function hides the plain name
    // inside a test.
    back.Get<ui::Canvas>()->SetSortingOrder(1);
    MakeButton(back, "High", Vector2(960, 540), &high);
    UINode front = Canvas("Front");  // enabled later, but sorted lower
    MakeButton(front, "Low", Vector2(960, 540), &low);

    Tap(Vector2(960, 540));
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);

    // Camera canvases lie under every overlay canvas, and among themselves follow the depth.
    back.gameObject()->SetActive(false);
    front.gameObject()->SetActive(false);
    auto* eye = GameObject::Create("Eye")->AddComponent<Camera>();
    eye->SetDepth(5);
    auto* eye2 = GameObject::Create("Eye2")->AddComponent<Camera>();
    eye2->SetDepth(98);
    UINode near = UIBuilder::CreateCanvas("Near", nullptr, eye);
    // Near gets the higher sorting order but the lower camera depth, 5 against 98. Popup still
    // wins, so depth is compared before sorting order.
    near.Get<ui::Canvas>()->SetSortingOrder(50);
    MakeButton(near, "Camera", Vector2(960, 540), &camera);
    UINode popup = UIBuilder::CreateCanvas("Popup", nullptr, eye2);
    MakeButton(popup, "Deeper", Vector2(960, 540), &deeper);
    Tap(Vector2(960, 540));
    EXPECT_EQ(deeper, 1);
    EXPECT_EQ(camera, 0);

    front.gameObject()->SetActive(true);
    Tap(Vector2(960, 540));
    EXPECT_EQ(low, 1) << "overlay above the camera canvases";
}

TEST_F(EventSystemTest, CameraCanvasIsHitWhereItsCameraShowsIt) {
    auto* eye = GameObject::Create("Eye")->AddComponent<Camera>();
    eye->SetOrthographic(true);
    // The camera stands away from the origin, so a hit test that took canvas positions for screen
    // pixels would miss.
    eye->transform()->SetPosition(Vector3(50, -20, -10));
    UINode canvas = UIBuilder::CreateCanvas("Popup", nullptr, eye, Vector2(1920, 1080));
    int clicks = 0;
    UINode corner = canvas.Child("Corner").Anchors(Vector2(1, 0), Vector2(1, 0)).Pivot(Vector2(1, 0)).Size(Vector2(100, 100));
    corner.AddButton("X")->onClick().AddListener([&clicks] { ++clicks; });
    Step();
    EXPECT_EQ(canvas.Get<ui::Canvas>()->eventCamera(), eye);

    // The button covers x 1820 to 1920 and y 0 to 100. This tap is its centre; the next, at y 150,
    // passes 50 px above it.
    Tap(Vector2(1870, 50));  // the bottom-right corner of the screen
    EXPECT_EQ(clicks, 1);
    Tap(Vector2(1870, 150));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, MasksKeepThePointerToTheirRect) {
    UINode canvas = Canvas();
    UINode viewport = Place(canvas.Child("Viewport"), Vector2(960, 540), Vector2(400, 400));
    viewport.Add<RectMask2D>();
    int clicks = 0;
    // Widened to 1000, the button spans x 460 to 1460 while the mask keeps 760 to 1160. 1100 is
    // inside both, 1300 inside the button alone.
    MakeButton(viewport, "Wide", Vector2(960, 540), &clicks)->rectTransform()->SetSizeDelta(Vector2(1000, 100));

    Tap(Vector2(1100, 540));
    EXPECT_EQ(clicks, 1);
    Tap(Vector2(1300, 540));
    EXPECT_EQ(clicks, 0 + 1) << "outside the mask the button is cut away";
}

// Reads the over-UI test from Update, before the UI pass of the same frame.
class OverUiReader : public Behaviour {
public:
    std::vector<bool> seen;

protected:
    void Update() override {
        // Adds one answer per touch per frame. The touch is new in this frame, so the answer
        // cannot come from a UI pass that has already handled it.
        for (const Touch& touch : Input::touches()) seen.push_back(EventSystem::current()->IsPointerOverGameObject(touch.fingerId));
    }
};

TEST_F(EventSystemTest, PointerOverUiIsKnownInTheFrameATouchBegins) {
    UINode canvas = Canvas();
    int clicks = 0;
    MakeButton(canvas, "Button", Vector2(960, 540), &clicks);
    auto* reader = GameObject::Create("Reader")->AddComponent<OverUiReader>();

    Press(Vector2(960, 540), 3);
    Press(Vector2(10, 10), 4);
    // The first frame has finger 3 alone and gives true; the second has fingers 3 and 4 and gives
    // true, false.
    EXPECT_THAT(reader->seen, ElementsAre(true, true, false));
    EXPECT_TRUE(events->IsPointerOverGameObject(3));
    EXPECT_FALSE(events->IsPointerOverGameObject(4));
}

}  // namespace
}  // namespace engine::ui::test
