/*
 * Checks the video controls in two layers: single widgets (time texts, progress bar, seek slider,
 * quality list) built on a bare canvas, and the whole control set wired to a fake controller. The
 * fake raises the events a player would raise and writes the controls' requests into a list of
 * calls, so the tests push a state in at one end and read visibility, texts and calls at the
 * other. Widgets get their references first and Initialize after that.
 */
#include <gtest/gtest.h>

#include "TBFramework/videoplayer/UI/TBVideoUIControllers.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace {

using namespace TB::TBVideoPlayer;
using State = VideoPlayerState;

TEST(TBVideoControlsTest, TimesShowWholeMinutesAndSecondsAndProgressShowsTwoDigits) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Seconds are cut, not rounded, so 59.9 stays "00:59". There is no field for hours: 7500 s is
    // 125 minutes.
    for (const Case& c : {Case{0.0f, "00:00"}, Case{5.0f, "00:05"}, Case{59.9f, "00:59"}, Case{75.0f, "01:15"},
                          Case{3600.0f, "60:00"}, Case{7500.0f, "125:00"}}) {
        EXPECT_EQ(TBVideoControls::TimeString(c.seconds), c.text) << c.seconds;
    }
    EXPECT_EQ(TBVideoControls::LoadingMessage(0.05f), "Loading Video 05");
    EXPECT_EQ(TBVideoControls::LoadingMessage(0.0f), "Loading Video 00");
    EXPECT_EQ(TBVideoControls::LoadingMessage(1.0f), "Loading Video 100");
}

using TBVideoWidgetsTest = engine::testing::EngineTest;

TEST_F(TBVideoWidgetsTest, ARoundedBarGrowsAlongItsLongerSideFromItsThickness) {
    auto canvas = engine::ui::UIBuilder::CreateCanvas("Canvas");
    auto node = canvas.Child("Bar").Size({200.0f, 20.0f});
    auto* bar = node.Add<TBVideoRoundedProgressBar>();
    bar->Initialize();
    EXPECT_EQ(bar->Direction(), ProgressDirection::Horizontal);
    // The length is the value times the full length, but at least the thickness: 0.5 gives 100,
    // not the 110 halfway between 20 and 200, and 0 gives 20. The last case reaches 200 after the
    // bar has been shrunk to 20, so the full length cannot be taken from the current size.
    for (auto [value, width] : {std::pair{0.0f, 20.0f}, std::pair{0.5f, 100.0f}, std::pair{1.0f, 200.0f}}) {
        bar->UpdateCurrentTime(value);
        EXPECT_EQ(node.rectTransform()->sizeDelta(), (engine::Vector2{width, 20.0f})) << value;
    }
    auto* square = canvas.Child("Square").Size({30.0f, 30.0f}).Add<TBVideoRoundedProgressBar>();
    square->Initialize();
    // Equal sides count as vertical; only a bar wider than it is high is horizontal.
    EXPECT_EQ(square->Direction(), ProgressDirection::Vertical);
}

// 0.50 → 0.52 → 0.60 → 0.61 inside a drag reports 0.52 and 0.61: the jump to 0.60 is the bar's.
TEST_F(TBVideoWidgetsTest, ADragReportsItsSmallStepsAndNotTheBarsJumps) {
    auto canvas = engine::ui::UIBuilder::CreateCanvas("Canvas");
    auto node = canvas.Child("Seek").Size({400.0f, 20.0f});
    auto* slider = node.AddSlider(0.0f, 1.0f, 0.5f);
    auto* bar = node.Add<TBVideoSlider>();
    bar->slider = slider;
    bar->Initialize();
    std::vector<std::string> reports;
    // Four characters keep two decimals: 0.52 prints as "0.520000" and is cut to "0.52".
    bar->OnDragStart.Add([&](float v) { reports.push_back("start " + std::to_string(v).substr(0, 4)); });
    bar->OnDrag.Add([&](float v) { reports.push_back("drag " + std::to_string(v).substr(0, 4)); });
    bar->OnDragEnd.Add([&](float v) { reports.push_back("end " + std::to_string(v).substr(0, 4)); });
    engine::ui::PointerEventData pointer;
    bar->OnEndDrag(pointer);  // without a begin: nothing but the log line
    EXPECT_TRUE(reports.empty());
    bar->OnBeginDrag(pointer);
    // Each value is measured against the one just before it, reported or not: 0.02 is a drag, 0.08
    // is a jump, and 0.01 is a drag again. Measured against the last reported value, 0.61 would be
    // 0.09 away and get lost.
    for (float v : {0.52f, 0.60f, 0.61f}) slider->SetValue(v);
    // This comes before the end of the drag on purpose: had it moved the slider, the end would
    // report 0.90 instead of 0.61.
    bar->UpdateCurrentTime(0.9f);  // the video does not move a dragged slider
    bar->OnEndDrag(pointer);
    EXPECT_EQ(reports, (std::vector<std::string>{"start 0.50", "drag 0.52", "drag 0.61", "end 0.61"}));
    EXPECT_TRUE(log().Contains("Video bar end drag"));
    bar->UpdateCurrentTime(0.9f);
    EXPECT_FLOAT_EQ(slider->value(), 0.9f);
}

TEST_F(TBVideoWidgetsTest, TheQualityListStartsWithTheAutomaticChoiceAndSendsTheChosenText) {
    auto canvas = engine::ui::UIBuilder::CreateCanvas("Canvas");
    auto node = canvas.Child("Quality").Size({200.0f, 40.0f});
    node.AddButton("Quality");
    auto list = node.Child("List").Size({200.0f, 10.0f});
    auto item = list.Child("Item").Size({200.0f, 30.0f});
    auto* selector = node.Add<TBVideoQualitySelector>();
    selector->_dropDownTemplate = list.gameObject();
    selector->_dropDownTemplateItem = item.gameObject();
    selector->Initialize();
    EXPECT_EQ(selector->Options(), std::vector<std::string>{"智能"});
    std::vector<std::string> chosen;
    selector->OnQualitySelected.Add([&](std::string quality) { chosen.push_back(std::move(quality)); });
    selector->SetQualityOptions({"240p", "360p", "720p"});
    // New options go behind the automatic entry, which Initialize has already put in place.
    EXPECT_EQ(selector->Options(), (std::vector<std::string>{"智能", "240p", "360p", "720p"}));
    EXPECT_FLOAT_EQ(list.rectTransform()->sizeDelta().y, 120.0f) << "one item's height per option";
    selector->Show();
    // The index counts the automatic entry as 0, so 2 is the second of the passed qualities,
    // "360p".
    selector->Select(2);
    selector->Select(0);
    EXPECT_EQ(chosen, (std::vector<std::string>{"360p", "智能"}));
    EXPECT_FALSE(selector->IsShown());
}

// A controller that records what its controls ask of it.
class FakeController : public ITBVideoController {
public:
    VideoPlayerState state = VideoPlayerState::None;
    std::vector<std::string> calls;
    engine::Event<VideoPlayerState> stateChanged;
    engine::Event<float> seek, progress;
    engine::Event<std::string> started;
    engine::Event<float, float> frame;
    engine::Event<std::vector<std::string>> qualities;
    // Stores the state before raising the event, so a handler that asks State() already sees the
    // new one.
    void Set(VideoPlayerState s) {
        state = s;
        stateChanged.Invoke(s);
    }
    VideoPlayerState State() const override { return state; }
    engine::Event<VideoPlayerState>& OnVideoPlayerStateChanged() override { return stateChanged; }
    engine::Event<float>& OnVideoPlaybackSeekPosition() override { return seek; }
    engine::Event<std::string>& OnVideoPlaybackStarted() override { return started; }
    engine::Event<float, float>& OnUpdatedFrame() override { return frame; }
    engine::Event<float>& OnPredownloadProgress() override { return progress; }
    engine::Event<std::vector<std::string>>& OnVideoQualitiesChanged() override { return qualities; }
    // Opening and starting leave no entry in calls, so a test cannot observe them there.
    void OpenVideo(const std::string&, bool) override {}
    void OpenVideoFromStreamingAssetsFolder(const std::string&, bool) override {}
    void StartVideo() override {}
    void SetUIController(ITBVideoUIController*) override { calls.push_back("registered"); }
    float GetCurrentVideoAspect() const override { return 1.0f; }
    float GetBufferingProgress() const override { return 0.5f; }
    void OnSeekToPosition(float v) override { calls.push_back("seek " + std::to_string(v).substr(0, 4)); }
    // The button type is recorded as its enum number: Play shows up as "press 1" and VideoArea as
    // "press 6".
    void OnPressedUIButton(VideoButtonType type) override { calls.push_back("press " + std::to_string(static_cast<int>(type))); }
    void OnQualitySelected(const std::string& q) override { calls.push_back("quality " + q); }
};

// Supplies the fake as the controller of the base class. The pointer has to be set before
// Initialize, which registers the controls with it.
class TestUIController : public TBVideoUIControllerBase {
public:
    FakeController* fake = nullptr;
    ITBVideoController* Controller() const override { return fake; }
};

class TBVideoUIControllerBaseTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto canvasNode = engine::ui::UIBuilder::CreateCanvas("Controls");
        // Engine button, video button and fadeable share one node, so a press works the same
        // whether the button is found by its node's name or through the controls.
        auto addButton = [&](const char* name, VideoButtonType type) {
            auto node = canvasNode.Child(name);
            node.AddButton(name);
            auto* button = node.Add<TBVideoButton>();
            button->videoButtonType = type;
            auto* fadeable = node.Add<TBVideoFadeable>();
            fadeable->GetGraphicsReferences();
            return button;
        };
        auto* play = addButton("Play", VideoButtonType::Play);
        auto* pause = addButton("Pause", VideoButtonType::Pause);
        auto* area = addButton("Area", VideoButtonType::VideoArea);
        auto textNode = canvasNode.Child("Current");
        textNode.AddText("", 20);
        auto* current = textNode.Add<TBVideoNativeText>();
        current->videoTextType = VideoTextType::CurrentTime;
        auto messageNode = canvasNode.Child("Message");
        messageNode.AddText("", 20);
        auto* message = messageNode.Add<TBVideoNativeText>();
        message->videoTextType = VideoTextType::InfoMessage;
        layer = canvasNode.Child("Layer").Add<TBVideoFadeable>();
        // The lists and the fake are filled in before Initialize, which works from them.
        controls = canvasNode.Add<TestUIController>();
        controls->fake = &fake;
        controls->videoButtons = {play, pause, area};
        controls->videoTexts = {current, message};
        controls->videoFadeables = {layer};
        controls->Initialize();
    }
    // Finds the node by the name given in SetUp, so renaming a node there means changing the tests
    // as well.
    std::string TextOf(const char* name) const { return engine::GameObject::Find(name)->GetComponent<engine::ui::Text>()->text(); }
    FakeController fake;
    TestUIController* controls = nullptr;
    TBVideoFadeable* layer = nullptr;
};

TEST_F(TBVideoUIControllerBaseTest, TheControlsFollowTheStatesAndHideTwiceTheirDelayAfterUse) {
    EXPECT_EQ(fake.calls, std::vector<std::string>{"registered"});
    EXPECT_FALSE(controls->IsVisible());
    // Hidden controls take the front order and visible ones the back order, not the other way
    // round.
    EXPECT_EQ(controls->canvas->sortingOrder(), controls->frontLayerOrder) << "hidden from the start";
    fake.Set(State::Ready);
    EXPECT_TRUE(controls->IsVisible());
    EXPECT_EQ(controls->canvas->sortingOrder(), controls->backLayerOrder);
    // The switch fadeable follows the state: the play button's in Ready, the pause button's in
    // Playing.
    EXPECT_EQ(controls->switchButtonFadable, controls->playButtonFadable);

    // Hidden controls ignore presses; a press on the picture shows them and counts as a press.
    controls->PlayButton()->VideoButton()->Press();
    EXPECT_EQ(fake.calls.back(), "press 1");
    fake.Set(State::Playing);
    EXPECT_FALSE(controls->IsVisible());
    EXPECT_EQ(controls->switchButtonFadable, controls->pauseButtonFadable);
    controls->PauseButton()->VideoButton()->Press();
    // The two entries are "registered" and "press 1"; the press on the hidden pause button added
    // none.
    EXPECT_EQ(fake.calls.size(), 2u) << "ignored while hidden";
    engine::GameObject::Find("Area")->GetComponent<engine::ui::Button>()->Press();
    EXPECT_TRUE(controls->IsVisible());
    EXPECT_EQ(fake.calls.back(), "press 6");

    // The checks fall 3.9 s and 4.1 s after the press, on either side of a limit of 4 s, which is
    // a delay of 2 s taken twice.
    RunFor(3.9f);
    EXPECT_TRUE(controls->IsVisible()) << "up for twice the delay";
    RunFor(0.2f);
    EXPECT_FALSE(controls->IsVisible());

    // The first argument is the position: 75.4 s is shown as 75 whole seconds, one minute and
    // fifteen.
    fake.frame.Invoke(75.4f, 7500.0f);
    EXPECT_EQ(TextOf("Current"), "01:15");
    fake.progress.Invoke(0.05f);
    EXPECT_EQ(TextOf("Message"), "Loading Video 05");
    // The error text replaces the loading message in the same text field, and the play button's
    // object is switched off rather than merely faded.
    fake.Set(State::Error);
    EXPECT_EQ(TextOf("Message"), "Something is wrong with your connection");
    EXPECT_FALSE(controls->PlayButton()->gameObject()->activeSelf());
}

}  // namespace
