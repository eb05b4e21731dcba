/*
 * Checks which receiver hears a touch when several cameras, colliders and UI lie under it. Each
 * test builds a small scene with MakeCamera, the box helpers and Listen, puts fingers at world
 * positions and reads the resulting calls from heard. Cameras are asked from the highest depth
 * down until one of them settles the search. A box has to be made before Listen is called on it,
 * because a receiver without a collider logs an error.
 */
#include "TBFramework/common/Input/TBRaycaster.h"

#include <gtest/gtest.h>

#include "TBFramework/common/Input/ITBRaycastReceiverSortingProxy.h"
#include "TBFramework/common/Input/TouchKit.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace TBCommon {
namespace {

using Strings = std::vector<std::string>;

class TBRaycasterTest : public testing::TouchKitTest {
protected:
    engine::GameObject* Box2D(const std::string& name, engine::Vector3 at, engine::Vector2 size = {1, 1}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }
    engine::GameObject* Box3D(const std::string& name, engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>();
        return go;
    }
};

// Supplies the sorting values for sorted casts. The layer is fixed at 0, so two of these differ
// only by their order.
class Order : public engine::Behaviour, public ITBRaycastReceiverSortingProxy {
public:
    explicit Order(int order) : order(order) {}
    int GetSortingLayerValue() override { return 0; }
    int GetOrderInLayer() override { return order; }
    int order;
};

TEST_F(TBRaycasterTest, TheHighestCameraThatSeesAReceiverWinsAndEmptyHitsDoNotStopTheSearch) {
    auto* front = MakeCamera("front", 5, TBRaycastMode::Raycast3D, false);
    MakeCamera("back", 1, TBRaycastMode::Raycast2D);
    MakeCamera("middle", 3, TBRaycastMode::Raycast3D, false);
    Step();
    ASSERT_EQ(TBRaycaster::RaycastCameraList().size(), 3u);
    EXPECT_EQ(TBRaycaster::RaycastCameraList()[0], front) << "highest depth first";

    Listen(Box2D("flat", {0, 0, 0}));
    // This collider sits at the touched point, so the cameras of depth 5 and 3 hit it, find nobody
    // to tell and leave the touch to the 2D camera of depth 1.
    Box3D("bare", {0, 0, 0})->GetComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});  // no receiver
    Down(0, {0, 0, 0});
    Step();
    Up(0);
    Step();
    EXPECT_EQ(heard, (Strings{"flat touch", "flat release", "flat touch and release"}))
        << "the 3D cameras meet a collider without a receiver, the 2D one behind them finds the receiver";

    // A 3D receiver in front of it is found first.
    heard.clear();
    Listen(Box3D("solid", {0, 0, -1}));
    Down(1, {0, 0, 0});
    Step();
    EXPECT_EQ(heard, (Strings{"solid touch"}));
}

TEST_F(TBRaycasterTest, ATouchThatWandersTellsEachReceiverWhatItIsOver) {
    MakeCamera("camera", 0, TBRaycastMode::Raycast2D);
    Listen(Box2D("A", {-2, 0, 0}));
    Listen(Box2D("B", {2, 0, 0}));
    Step();
    Down(0, {-2, 0, 0});
    Step();
    Move(0, {2, 0, 0});
    Step();
    Up(0);
    Step();
    // A hears the start and B what happens once the finger is over it. "touch and release" needs
    // both ends of the touch on the same receiver.
    EXPECT_EQ(heard, (Strings{"A touch", "B touching", "B release"})) << "nobody gets touch and release";
}

TEST_F(TBRaycasterTest, UIBlocksTheCamerasThatAskForItAndADisabledReceiverStopsTheSearch) {
    auto* blocked = MakeCamera("blocked", 2, TBRaycastMode::Raycast2D);
    Listen(Box2D("thing", {0, 0, 0}));
    // A screen-wide UI image over everything.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::GraphicRaycaster>();
    engine::GameObject* panel = engine::GameObject::CreateUI("Panel", canvas->transform());
    auto* rect = static_cast<engine::RectTransform*>(panel->transform());
    // Anchors in opposite corners with no extra size stretch the panel over the whole canvas, so
    // the touched point is sure to lie on it.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    panel->AddComponent<engine::ui::Image>();
    Step();
    Down(0, {0, 0, 0});
    Step();
    EXPECT_TRUE(TBInput::GetTouch(0)->isOverUI);
    EXPECT_TRUE(heard.empty());
    Up(0);
    Step();
    // The panel still covers the point, so finger 1 is heard because of this flag alone. It stays
    // false for the last part, where the silence has to come from the disabled receiver and not
    // from the UI.
    blocked->blockedByUI = false;
    Down(1, {0, 0, 0});
    Step();
    EXPECT_EQ(heard, (Strings{"thing touch"}));
    Up(1);
    Step();

    heard.clear();
    // A collider with no receiver lets the search go on, but a disabled receiver still counts as
    // found, so "below" is never reached.
    engine::GameObject::Find("thing")->GetComponent<TBRaycastReceiver>()->SetEnabled(false);
    Listen(Box2D("below", {0, 0, 0}));  // under the same point, found later
    EXPECT_TRUE(TBRaycaster::RaycastCameraList().size() == 1);
    Down(2, {0, 0, 0});
    Step();
    EXPECT_TRUE(heard.empty()) << "the disabled receiver ends the search without hearing it";
    EXPECT_FALSE(TBInput::GetTouch(2)->raycastReceiver);
}

TEST_F(TBRaycasterTest, SortedCastsGiveTheTouchToWhatIsDrawnInFront) {
    MakeCamera("camera", 0, TBRaycastMode::Raycast2DSorted);
    engine::GameObject* low = Box2D("low", {0, 0, 0}, {2, 2});
    low->AddComponent<Order>(2);
    Listen(low);
    engine::GameObject* high = Box2D("high", {0.5f, 0, 0}, {2, 2});
    high->AddComponent<Order>(5);
    Listen(high);
    engine::GameObject* unsorted = Box2D("unsorted", {0, 0.5f, 0}, {2, 2});
    Listen(unsorted);
    Step();
    // (0.2, 0.2) lies inside all three 2 by 2 boxes: high covers x from -0.5 to 1.5, and unsorted
    // covers the same range in y.
    Down(0, {0.2f, 0.2f, 0});
    Step();
    // The winner is left open here, since unsorted compares equal to both others. The log count is
    // a minimum because the number of comparisons depends on the sort.
    ASSERT_FALSE(heard.empty());
    EXPECT_GE(log().Count(engine::LogType::Error,
                          "Raycast receiver: unsorted doesn't implement ITBRaycastReceiverSortingProxy."),
              1)
        << "a hit without a sorting proxy is logged and compares equal";
    // With this box inactive, the next touch meets only the two that have sorting values.
    unsorted->SetActive(false);
    Up(0);
    Step();
    heard.clear();
    Down(1, {0.2f, 0.2f, 0});
    Step();
    EXPECT_EQ(heard, (Strings{"high touch"})) << "order 5 over order 2 on the same layer";
}

TEST_F(TBRaycasterTest, NoCameraNoListening) {
    Listen(Box2D("thing", {0, 0, 0}));
    auto* camera = MakeCamera("camera", 0, TBRaycastMode::Raycast2D);
    Step();
    EXPECT_TRUE(TBRaycaster::listening());
    // DestroyImmediate takes effect at once, so listening has to be false without a Step in
    // between.
    engine::DestroyImmediate(camera->gameObject());
    EXPECT_FALSE(TBRaycaster::listening());
    // Box2D gave "thing" its collider before Listen, so nothing is logged so far. The bare object
    // logs its error as soon as the receiver is added.
    EXPECT_EQ(log().Count(engine::LogType::Error, "needs a collider"), 0);
    engine::GameObject::Create("bare")->AddComponent<TBRaycastReceiver>();
    EXPECT_EQ(log().Count(engine::LogType::Error, "Raycast receiver: bare needs a collider"), 1);
}

}  // namespace
}  // namespace TBCommon
