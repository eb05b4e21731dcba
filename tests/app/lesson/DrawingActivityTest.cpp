/*
 * Paints canvases with a finger or a dragged brush and checks when the drawing activity ends, what
 * it reports and how its brushes react. SetUp builds the activity with one red touch brush,
 * AddCanvas hangs canvases on it that share this brush, and Begin initialises and starts it, so
 * canvases have to be added before Begin. A dab then goes through the drawer into a canvas's
 * painting, and the outcome is read from the canvas, the callbacks and the collected log lines.
 * Some tests go below that path and feed a statistic, raise drag events or initialise a brush
 * directly.
 */
#include "app/lesson/activities/GeneralDrawingActivity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/LessonSector.h"
#include "TBFramework/common/Math/TBPlane.h"
#include "TBFramework/painting/PaintingDrawerOnTouch.h"
#include "TBFramework/common/Input/TBDrag2D.h"
#include "TBFramework/painting/PaintingDrawerOnDrag.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "app/activities/ActivitySoundManager.h"
#include "../../TBFramework/common/SoundTestSupport.h"
#include "engine/vector/VectorRenderer.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/TextureCache.h"
#include "engine/physics/MeshCollider.h"

namespace TB::QL::Lesson {
namespace {

using engine::Color32;

// Canvases side by side along x, each a 2-unit quad over a 16 × 16 white picture, painted red by
// the finger.
class DrawingActivityTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // 256 pixels in all, which gives the canvas limits their meaning: one dab passes a limit
        // of 200, while a limit of 1000 is out of reach.
        auto picture = std::make_shared<engine::Texture2D>(16, 16);
        picture->SetPixels32(std::vector<Color32>(256, Color32(255, 255, 255, 255)));
        engine::TextureCache::Register("Test/Canvas", picture);
        auto stamp = std::make_shared<engine::Texture2D>(32, 32);
        stamp->SetPixels32(std::vector<Color32>(32 * 32, Color32(255, 255, 255, 255)));
        stamp->SetName("Test/Brush");
        engine::TextureCache::Register("Test/Brush", stamp);

        auto* root = engine::GameObject::Create("Drawing");
        activity = root->AddComponent<GeneralDrawingActivity>();
        auto* brushObject = engine::GameObject::Create("Finger");
        brushObject->transform()->SetParent(root->transform(), false);
        auto* properties = brushObject->AddComponent<Painting::PaintProperties>();
        properties->_stampTexture = "Test/Brush";
        properties->_useCustomColor = true;
        properties->_customColor = engine::Color(1, 0, 0, 1);
        drawer = brushObject->AddComponent<Painting::PaintingDrawerOnTouch>();
        drawer->_paintProperties = properties;
        brush = brushObject->AddComponent<DrawingItem>();
        brush->ItemType = DrawingItemType::Touch;
        // Kept equal to the custom paint colour above, because pixels are counted when they arrive
        // at the target colour, not merely when they change.
        brush->DrawColor = engine::Color(1, 0, 0, 1);
        brush->Drawer = drawer;
        brush->Properties = properties;
        LessonActivityLog::OnLogLine().Add([this](const std::string& line) { lines.push_back(line); });
    }

    // Builds a canvas centred at x that is done after `pixels` counted pixels, and adds it to the
    // activity. The same limit serves right and wrong canvases, so `correct` alone decides what
    // finishing one means.
    DrawingArea* AddCanvas(float x, bool correct, int pixels) {
        auto* go = engine::GameObject::Create("Canvas" + std::to_string(activity->DrawingCanvases.size()));
        go->transform()->SetParent(activity->transform(), false);
        go->transform()->SetPosition({x, 0, 0});
        go->transform()->SetLocalScale({2, 2, 1});
        auto mesh = std::make_shared<engine::Mesh>();
        // A unit quad that the local scale doubles: the canvas at x = -3 covers -4 to -2 and the
        // one at 0 covers -1 to 1, so neighbours 3 apart keep a gap of 1 and a tap on one centre
        // meets one canvas. The uv corners spread the picture over the quad exactly once.
        mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
        mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        go->AddComponent<engine::MeshCollider>();
        auto* painting = go->AddComponent<Painting::Painting>();
        painting->_initializeOnAwake = false;
        painting->_paintingDrawers = {drawer};
        auto* area = go->AddComponent<DrawingArea>();
        area->Picture = "Test/Canvas";
        area->IsCorrect = correct;
        area->PixelCount = area->WrongPixelCount = pixels;
        // A brush is tied to a canvas in two places, the painting's drawers and this list. Keep
        // them in step, as the drag test does when it bars one brush and admits another.
        area->DrawingBrushes = {brush};
        area->AreaRenderer = renderer;
        area->AreaPainting = painting;
        activity->DrawingCanvases.push_back(area);
        return area;
    }

    void Begin() {
        activity->InitializeActivity();
        activity->StartActivity([this](Core::IActivity*) { ended = true; });
        Step();
    }

    // A finger dabbed on the canvas's centre: one 32-pixel stamp covers its 16 × 16 picture.
    void Dab(const DrawingArea* area) { Tap(area->transform()->position()); }

    // Rewards are recognised by the wording of the log line, so changing that text makes this
    // count drop to 0.
    int Rewards() const { return Lines("plays its Big reward"); }
    int Lines(const std::string& text) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }

    GeneralDrawingActivity* activity = nullptr;
    Painting::PaintingDrawerOnTouch* drawer = nullptr;
    DrawingItem* brush = nullptr;
    bool ended = false;
    std::vector<std::string> lines;
};

// Three right canvases with two needed: the first dab leaves 1 to go, the second ends the
// activity, and the third shows that a late dab neither paints to completion nor adds a reward or
// a report.
TEST_F(DrawingActivityTest, EnoughCorrectCanvasesFinishItWithOneReward) {
    std::vector<DrawingArea*> areas{AddCanvas(-3, true, 200), AddCanvas(0, true, 200), AddCanvas(3, true, 200)};
    activity->MaxCorrectCount = 2;
    std::vector<bool> reported;
    // The first callback hears about each finished canvas separately, hence two entries at the end
    // and none for the third canvas.
    activity->SetChallengeCallback([&](const Character&, bool correct) { reported.push_back(correct); }, nullptr);
    Begin();
    Dab(areas[0]);
    EXPECT_TRUE(areas[0]->IsDone());
    EXPECT_EQ(activity->LeftCanvas(), 1);
    EXPECT_FALSE(ended);
    // The finished canvas took its brush colour everywhere (the completing fill).
    EXPECT_EQ(areas[0]->AreaPainting->GetCurrentTexture()->GetPixel(0, 0), Color32(255, 0, 0, 255));
    Dab(areas[1]);
    RunFor(0.5f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(Rewards(), 1);
    EXPECT_EQ(Lines("finishes with its reward"), 0) << "the base adds no second reward";
    // The brushes are finished: the third canvas can no longer be painted or finish anything.
    Dab(areas[2]);
    RunFor(0.5f);
    EXPECT_FALSE(areas[2]->IsDone());
    EXPECT_EQ(Rewards(), 1);
    EXPECT_EQ(reported, (std::vector<bool>{true, true}));
}

TEST_F(DrawingActivityTest, AllCorrectCanvasesAreNeededWhenTheCountIsOutOfRange) {
    // -1 and 0 lie below the usable range and 5 lies above the two right canvases, so each of them
    // falls back to needing both.
    for (int count : {-1, 0, 5}) {
        // Only the list is emptied. The canvases of the previous round stay in the scene, which
        // does not matter here because nothing is started or dabbed.
        activity->DrawingCanvases.clear();
        AddCanvas(-3, true, 10);
        AddCanvas(3, true, 10);
        activity->MaxCorrectCount = count;
        activity->InitializeActivity();
        EXPECT_EQ(activity->LeftCanvas(), 2) << count;
    }
}

TEST_F(DrawingActivityTest, InPlayTypeOnceAWrongCanvasEndsItWithoutReward) {
    auto* right = AddCanvas(-3, true, 200);
    auto* wrong = AddCanvas(3, false, 200);
    activity->PlayType = InteractPlayType::Once;
    std::vector<bool> questions;
    // The second callback gets one result for the whole question, so a single false is expected
    // although two canvases exist.
    activity->SetChallengeCallback(nullptr, [&](bool solved) { questions.push_back(solved); });
    Begin();
    Dab(wrong);
    RunFor(0.5f);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(right->IsDone());
    EXPECT_EQ(Rewards(), 0);
    EXPECT_EQ(questions, (std::vector<bool>{false}));
}

TEST_F(DrawingActivityTest, ThePixelStatisticCountsPixelsThatReachTheirTarget) {
    // With 256 pixels at most against a limit of 1000, the first dab cannot complete the canvas,
    // so the second dab still meets a live one and tests the recount.
    auto* area = AddCanvas(0, true, 1000);
    Begin();
    // Held by reference so that the same running counter is read after each dab.
    const auto& statistic = *activity->Statistics().front();
    Dab(area);
    EXPECT_EQ(statistic.DrawCount, 256) << "every pixel of the picture turned red";
    Dab(area);
    EXPECT_EQ(statistic.DrawCount, 256) << "red over red counts nothing";

    // A colour more than 1 away from the target is not counted; within 1 it is.
    std::vector<int> started;
    auto* painting = area->AreaPainting.get();
    DrawingStatistic near(Color32(0, 0, 255, 255), painting, 0, [&] { started.push_back(1); }, nullptr);
    // A pixel is handed over in two halves, the colour before the paint and then the colour after
    // it. From black, blue 253 misses 255 by 2 and is not counted; {1, 0, 254} misses by 1 in two
    // channels and is. Both are 2 off in total, so the tolerance applies to each channel and not
    // to the sum.
    near.RecordPixel({0, 0, 0, 255}, {}, 0, 0);
    near.UpdatePixel({0, 0, 253, 255});
    EXPECT_EQ(near.DrawCount, 0);
    near.RecordPixel({0, 0, 0, 255}, {}, 0, 0);
    near.UpdatePixel({1, 0, 254, 255});
    EXPECT_EQ(near.DrawCount, 1);
    EXPECT_EQ(started.size(), 1u);

    // A finish count of 0 finishes at the end of the first draw call, counted or not.
    bool finished = false;
    DrawingStatistic zero(Color32(0, 255, 0, 255), painting, 0, nullptr, [&] { finished = true; });
    zero.StartDrawCall();
    zero.FinishDrawCall();
    EXPECT_TRUE(finished);
}

// A dragged brush over a canvas it may not paint: it breathes while idle, grows when picked up,
// comes to the front, shakes and flies home at 20 units a second, and the wrong drag is reported.
TEST_F(DrawingActivityTest, ADraggedBrushBreathesGrowsAndFliesHomeFromAForbiddenCanvas) {
    auto* correct = AddCanvas(-3, true, 200);
    auto* forbidden = AddCanvas(3, false, 200);
    // With both lists emptied and the stick never added to them, no brush may paint here, and
    // entering this canvas counts as a wrong drag.
    forbidden->AreaPainting->_paintingDrawers.clear();
    forbidden->DrawingBrushes.clear();
    auto* stick = engine::GameObject::Create("Stick");
    stick->transform()->SetParent(activity->transform(), false);
    stick->transform()->SetPosition({0, -2, -1});
    auto* properties = stick->AddComponent<Painting::PaintProperties>();
    properties->_stampTexture = "Test/Brush";
    auto* dragDrawer = stick->AddComponent<Painting::PaintingDrawerOnDrag>();
    dragDrawer->_paintProperties = properties;
    auto* renderer = stick->AddComponent<engine::vector::VectorRenderer>();
    renderer->SetSortingOrder(10);
    auto* drag = stick->AddComponent<TBCommon::TBDrag2D>(TBCommon::TBDragSettings{});
    auto* item = stick->AddComponent<DrawingItem>();
    item->Drawer = dragDrawer;
    item->Properties = properties;
    // Added to the renderer's order while the brush is held: 10 + 5 = 15, then back to 10 once it
    // is home.
    item->SortingOffset = 5;
    correct->DrawingBrushes.push_back(item);
    correct->AreaPainting->_paintingDrawers.push_back(dragDrawer);
    int wrongs = 0;
    activity->OverrideWrongVO = "Wrong_Drag";
    // The wrong reaction is observed through its sound: the hub gets a player that knows this one
    // clip, and each play of that name adds 1 to the count.
    auto* hub = engine::GameObject::Create("Hub")->AddComponent<Core::ActivitySoundManager>();
    hub->soundPlayer = TBCommon::testing::MakePlayer({{TBCommon::testing::Info("Wrong_Drag")}});
    hub->Initialize();
    // Kept in a variable so that the same delegate can be removed at the end. It refers to a local
    // counter while the event outlives the test, so leaving it registered would let a later sound
    // write to a dead variable.
    auto counter = engine::Delegate<void(const std::string&)>([&](const std::string& name) { wrongs += name == "Wrong_Drag"; });
    Core::ActivitySoundManager::OnSoundPlay().Add(counter);
    Begin();
    EXPECT_TRUE(Utils::TweenerDestroyHelper::IsTweening(stick)) << "breathing while idle";

    // The drag events are raised and the stick is moved by hand, so the brush's reactions are
    // tested without a finger or a drag area.
    drag->OnDragStart.Invoke(drag);
    RunFor(0.15f);
    EXPECT_NEAR(stick->transform()->localScale().x, 1.1f, 1e-3f);
    EXPECT_EQ(renderer->sortingOrder(), 15);
    // The centre of the forbidden canvas, 3 across and 2 up from the stick's home, which makes the
    // way back √(9 + 4) ≈ 3.6 units.
    stick->transform()->SetPosition({3, 0, -1});
    drag->OnDragging.Invoke(drag);
    EXPECT_TRUE(item->IsFlying());
    EXPECT_EQ(wrongs, 1);
    drag->OnDragging.Invoke(drag);
    EXPECT_EQ(wrongs, 1) << "one reaction per entry";
    // The shake (0.3 s), then (distance 3.6) / 20 = 0.18 s home.
    RunFor(0.55f);
    EXPECT_FALSE(item->IsFlying());
    EXPECT_NEAR(stick->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(stick->transform()->position().y, -2.0f, 1e-3f);
    // Shake and flight take about 0.48 s of the 0.55 s, so breathing has already resumed and the
    // scale may be slightly off 1; hence the wide tolerance.
    EXPECT_NEAR(stick->transform()->localScale().x, 1.0f, 0.06f) << "back to its size (breathing again)";
    EXPECT_EQ(renderer->sortingOrder(), 10);
    EXPECT_TRUE(Utils::TweenerDestroyHelper::IsTweening(stick));

    // Released elsewhere it flies home too, with no report.
    drag->OnDragStart.Invoke(drag);
    // Clear of both canvases, which span y from -1 to 1, so this release has nothing wrong to
    // report.
    stick->transform()->SetPosition({-1, -2, -1});
    drag->OnDragEnd.Invoke(drag);
    EXPECT_TRUE(item->IsFlying());
    RunFor(0.1f);
    EXPECT_NEAR(stick->transform()->position().x, 0.0f, 1e-3f) << "1 unit in 0.05 s";
    EXPECT_EQ(wrongs, 1);
    Core::ActivitySoundManager::OnSoundPlay().Remove(counter);
}

// Copies of a plane-dragged brush lose their plane: each takes the first drag plane under its
// sector, an inactive one included, while a brush with a plane keeps it and one dragged over
// colliders gets none.
TEST_F(DrawingActivityTest, ADragBrushWithoutAPlaneTakesTheSectorsFirstOne) {
    auto* sector = engine::GameObject::Create("Sector")->AddComponent<LessonSector>();
    // The inactive branch is created before the shown plane and so comes first under the sector. A
    // search that skipped inactive objects would return ShownPlane and fail the first case.
    auto* props = engine::GameObject::Create("Props", sector->transform());
    props->SetActive(false);
    auto* first = engine::GameObject::Create("HiddenPlane", props->transform())->AddComponent<TBPlane>();
    engine::GameObject::Create("ShownPlane", sector->transform())->AddComponent<TBPlane>();
    // The brushes are created under the activity, so this puts them below the sector whose planes
    // they may take.
    activity->transform()->SetParent(sector->transform(), false);
    // Left outside the sector, so a brush that ends with this plane must have kept it and cannot
    // have found it by searching.
    auto* own = engine::GameObject::Create("OwnPlane")->AddComponent<TBPlane>();

    struct Case {
        const char* name;
        bool onPlane;
        TBPlane* plane;
        TBPlane* expected;
    };
    for (const Case& c : {Case{"Copied", true, nullptr, first}, Case{"Kept", true, own, own}, Case{"OnColliders", false, nullptr, nullptr}}) {
        auto* go = engine::GameObject::Create(c.name, activity->transform());
        auto* drag = go->AddComponent<TBCommon::TBDrag2D>(TBCommon::TBDragSettings{});
        drag->dragAreaController.dragOnPlane = c.onPlane;
        drag->dragAreaController.fallbackPlane = c.plane;
        auto* item = go->AddComponent<DrawingItem>();
        item->ItemType = DrawingItemType::Drag;
        // The plane is settled during Init, so the drag flags and the item type have to be set
        // before this call.
        item->Init({});
        EXPECT_EQ(drag->dragAreaController.fallbackPlane.get(), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace TB::QL::Lesson
