/*
 * Drives the auto-test configuration form through its own widgets and checks what it shows,
 * refuses and starts. The fixture writes two panel templates and a small lesson catalogue as
 * resources, switches test mode on and lets the QA panel build the form; the helpers then type
 * into fields, flip toggles and invoke buttons. The tests read the outcome from the form, its
 * message popup, its status bar and the static InTesting flag of the lesson test controller. Order
 * matters in the fixture: resources and test mode come before the QA panel, and a run still going
 * is stopped before the engine is torn down.
 */
#include "app/qa/AutoTest/QLQAAutoTestConfigurationPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/core/InputBlocker.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/qa/LessonTestController.h"
#include "app/shell/QA/QLQAPanel.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"
#include "engine/text/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace TB::QL::QA {
namespace {

using AutoTest::MainPanel;
using AutoTest::MultiChoiceGroup;
using AutoTest::SkipConfiguration;
using Quillora::ContentTester::LessonTestController;

// Ids run from 1 to this number, so 5 is the last id the form accepts as an end and 6 the first
// one the check refuses.
constexpr int LessonCount = 5;

// The QA panel and its configuration panel of the repository's templates, in test mode, over a
// catalogue of five lessons.
class AutoTestConfigurationPanelTest : public engine::testing::EngineTest {
public:
    // A failed ASSERT here keeps the test body from running, so the tests use both pointers
    // without checking them again.
    void SetUp() override {
        EngineTest::SetUp();
        // The same relative name serves as the resource name and as the path below
        // content/Resources, so the form is tested with the templates in the source tree, not with
        // copies kept for the test.
        for (const char* name : {"Utils/QAPanel.prefab.json", "ContentTester/AutoTestConfigurationPanel.prefab.json"}) {
            WriteResource(name, engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content/Resources" / name));
        }
        LessonConfigsContainer catalogue;
        for (int id = 1; id <= LessonCount; ++id)
            catalogue.lessonConfigs.emplace_back(id, LessonInfo{LessonType::Lesson, id, {id}, ""}, std::vector<LessonConfigsAction>{}, 1,
                                                 std::vector<LessonConfigsTask>{}, 0);
        // Serialised from the container type itself, so the JSON keeps to the field names the type
        // uses.
        WriteResource("Lesson/LessonConfigs.json", engine::Json::ToJson(catalogue));
        // Chapter 1's content is shipped, so the check finds it on the device.
        WriteResource("ContentCatalog.json", R"({"version": 1, "bundles": [], "entries": [{"key":
            "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/Lesson/Lesson_5/Lesson_5-1.prefab",
            "kind": "Prefab", "bundle": "", "path": "Lesson/LessonSectors/Lesson/Lesson_5/Lesson_5-1", "labels": []}]})");
        // Permission and enabling are two switches; both are set before the QA panel is asked for.
        Base::TBBaseTestMode::Instance()->SetPermitted(true);
        Base::TBBaseTestMode::Instance()->SetEnabled(true);
        QLQAPanel::ToggleQAPanel(true);
        ASSERT_NE(QLQAPanel::Instance(), nullptr);
        configuration = QLQAPanel::Instance()->GetComponentInChildren<QLQAAutoTestConfigurationPanel>(true);
        ASSERT_NE(configuration, nullptr) << "made by the QA panel as its child";
        main = configuration->Main();
    }

    void TearDown() override {
        // InTesting is static, so a run left going by a failed assertion would otherwise still be
        // marked as running when the next test starts. It is stopped while the engine is still up.
        if (LessonTestController::InTesting) LessonTestController::Instance()->StopTest(false);
        EngineTest::TearDown();
    }

    void Type(const char* field, const std::string& text) { main->Input(field)->SetText(text); }
    // index counts from 0 and must lie within the group. In the unlock group 0 is the UnlockAll
    // mode, while 1 and 2 are daily modes.
    void Choose(MultiChoiceGroup* group, int index) { group->Toggles()[static_cast<std::size_t>(index)]->SetIsOn(true); }
    // Invokes the click listeners directly, so a press works without a tap passing through the
    // input, which the open form blocks. The button must not be null.
    static void Press(engine::ui::Button* button) { button->onClick().Invoke(); }
    // Returns the first button under the form whose object has this name, or null when there is
    // none.
    engine::ui::Button* ButtonNamed(const char* name) {
        const auto found = configuration->GetComponentsInChildren<engine::ui::Button>(true);
        for (auto* button : found)
            if (button->gameObject()->name() == name) return button;
        return nullptr;
    }
    // As a tester does: the list unfolded, then its entry.
    void Open() {
        auto* panel = QLQAPanel::Instance();
        // The main button is tapped only while the list is folded. Opening the entry folds the
        // list again, so the loop over the play cases can call Open once for each case.
        if (!panel->IsOpen()) panel->MainButton()->HandleOnTap();
        panel->Button("Open AutoTest Panel")->HandleOnTap();
    }
    // Reads the red channel alone, which stands for the grey level as long as the three channels
    // are equal.
    float MinusGrey(const engine::Ref<SkipConfiguration>& row) { return row->MinusImage()->color().r; }

    // Both pointers are borrowed: they are set in SetUp from what the QA panel built and are not
    // deleted here.
    QLQAAutoTestConfigurationPanel* configuration = nullptr;
    MainPanel* main = nullptr;
};

TEST_F(AutoTestConfigurationPanelTest, TheQAPanelsEntryOpensTheFormWhichBlocksTapsUntilClosed) {
    EXPECT_FALSE(configuration->IsShown());
    EXPECT_FALSE(configuration->Status()->IsShown());
    Open();
    EXPECT_TRUE(configuration->IsShown());
    EXPECT_FALSE(Core::InputBlocker::AllowTap());
    EXPECT_FALSE(QLQAPanel::Instance()->IsOpen()) << "the list folds";

    QLQAPanel::ToggleQAPanel(false);
    // Taps are expected back after 0.6 seconds of engine time, whereas blocking is checked with no
    // time in between.
    RunFor(0.6f);
    EXPECT_TRUE(Core::InputBlocker::AllowTap()) << "hidden with the QA panel";
    // Hiding the QA panel does not close the form: shown again, the form is still open and blocks
    // taps without a new Open.
    QLQAPanel::ToggleQAPanel(true);
    EXPECT_FALSE(Core::InputBlocker::AllowTap()) << "the form still open blocks again";

    Press(ButtonNamed("CloseButton"));
    EXPECT_FALSE(configuration->IsShown());
    RunFor(0.6f);
    EXPECT_TRUE(Core::InputBlocker::AllowTap());
}

TEST_F(AutoTestConfigurationPanelTest, TheUnlockModeShowsTheCountAndSetsSkippingPracticesWhichUnlockAllKeeps) {
    Open();
    auto* skipPractice = main->SkipPracticeCheck();
    EXPECT_FALSE(main->UnlockModeExtendPanel()->activeSelf());
    Choose(main->UnlockModeGroup(), 1);
    EXPECT_TRUE(main->UnlockModeExtendPanel()->activeSelf());
    EXPECT_FALSE(skipPractice->isOn());
    EXPECT_FALSE(configuration->MessagePopup()->IsShown()) << "set without its listeners";
    // On and then off leaves the toggle off, so finding it on after mode 0 is chosen shows that
    // the mode change did it.
    skipPractice->SetIsOn(true);
    skipPractice->SetIsOn(false);
    EXPECT_FALSE(configuration->MessagePopup()->IsShown()) << "free to change in a daily mode";

    Choose(main->UnlockModeGroup(), 0);
    EXPECT_FALSE(main->UnlockModeExtendPanel()->activeSelf());
    EXPECT_TRUE(skipPractice->isOn());
    skipPractice->SetIsOn(false);
    EXPECT_TRUE(skipPractice->isOn()) << "set back on";
    EXPECT_TRUE(configuration->MessagePopup()->IsShown());
    EXPECT_EQ(configuration->MessagePopup()->Message(), MainPanel::UnlockAllNeedsSkipText);
    // The refused change to the toggle leaves the chosen mode as it was.
    EXPECT_EQ(main->Fields().unlockMode, 0);
}

// Rows come in the order they were made, whatever their place on screen; the first row's minus
// is allowed only while there is another row, and its look says so.
TEST_F(AutoTestConfigurationPanelTest, SkipRowsKeepTheOrderTheyWereMadeInAndTheFirstStaysWhileAlone) {
    Open();
    // Held by value, because the plus and minus presses below change the list it comes from.
    const auto first = main->SkipRows().front();
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "hidden while skip testing is off";
    main->SkipCheck()->SetIsOn(true);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(first->MinusAllowed());
    EXPECT_FLOAT_EQ(MinusGrey(first), SkipConfiguration::RefusedMinusGrey);
    Press(first->MinusButton());
    ASSERT_EQ(main->SkipRows().size(), 1u) << "the only row stays";

    // The row's eight toggles start on and are indexed in the order Fields() reports them. Toggle
    // 0 goes off before the first copy and toggle 1 before the second, so each copy shows the
    // state at the moment it was made.
    auto flags = first->GetComponentsInChildren<engine::ui::Toggle>(true);
    flags[0]->SetIsOn(false);
    Press(first->PlusButton());
    flags[1]->SetIsOn(false);
    Press(first->PlusButton());
    ASSERT_EQ(main->SkipRows().size(), 3u);
    // A copy is inserted directly below its source. With the first row at sibling index s, the
    // first copy lands at s+1; the second then takes s+1 and moves the first copy to s+2. The
    // screen reads first, second copy, first copy, while SkipRows() reads first, first copy,
    // second copy.
    const auto firstCopy = main->SkipRows()[1], secondCopy = main->SkipRows()[2];
    EXPECT_EQ(firstCopy->transform()->GetSiblingIndex(), first->transform()->GetSiblingIndex() + 2) << "pushed down by the later copy";
    EXPECT_EQ(secondCopy->transform()->GetSiblingIndex(), first->transform()->GetSiblingIndex() + 1);
    EXPECT_TRUE(first->MinusAllowed());
    EXPECT_FLOAT_EQ(MinusGrey(first), SkipConfiguration::AllowedMinusGrey);
    const auto rows = main->Fields().skipRows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<bool>{false, false, true, true, true, true, true, true}));
    EXPECT_EQ(rows[1], (std::vector<bool>{false, true, true, true, true, true, true, true})) << "copied as it was then";
    EXPECT_EQ(rows[2], (std::vector<bool>{false, false, true, true, true, true, true, true}));

    Press(firstCopy->MinusButton());
    Press(secondCopy->MinusButton());
    RunFor(0.1f);
    ASSERT_EQ(main->SkipRows().size(), 1u);
    EXPECT_FALSE(first->MinusAllowed());
    main->SkipCheck()->SetIsOn(false);
    EXPECT_FALSE(first->gameObject()->activeSelf());
}

// Play through the form: a missing or unreadable field, or a run the check refuses, leaves the
// form up with the reason; a run the check lets through starts and shows the status bar.
TEST_F(AutoTestConfigurationPanelTest, PlayStartsOnlyARunTheFieldsAndTheCheckAllow) {
    // fill runs on top of valid defaults and changes just what the case is about; name labels a
    // failure, and refusal is the exact popup text.
    struct Case {
        const char* name;
        std::function<void(AutoTestConfigurationPanelTest&)> fill;
        std::string refusal;  // "" when the run starts
    };
    // The limits are tried on both sides: speeds 0 and 20 start, and 20.5 is refused, which it
    // would not be if it were cut to 20. Missing fields are listed in the form's order, start,
    // end, then speed, although the first case clears speed first. The daily count is demanded in
    // mode 2 but may stay empty in mode 0.
    const Case cases[] = {
        {"every field empty",
         [](auto& t) {
             t.Type("timeScale", "");
             t.Type("startId", "");
             t.Type("endId", "");
         },
         "部分设置缺失：\n起始课程\n终止课程\n测试速度\n"},
        {"a daily count missing", [](auto& t) { t.Choose(t.main->UnlockModeGroup(), 2); },
         "部分设置缺失：\n每日固定解锁课程数\n"},
        {"an empty count with UnlockAll, the default time-out", [](auto&) {}, ""},
        {"29.5 minutes", [](auto& t) { t.Type("timeLimitPerLesson", "29.5"); }, "超时时间只能设为30-120分钟。"},
        {"speed 0", [](auto& t) { t.Type("timeScale", "0"); }, ""},
        {"speed 20", [](auto& t) { t.Type("timeScale", "20"); }, ""},
        {"speed 20.5", [](auto& t) { t.Type("timeScale", "20.5"); }, "TimeScale只能设为0-20"},
        {"a start id that is no number", [](auto& t) { t.Type("startId", "one"); }, "部分设置不是数字：\n起始课程\n"},
        {"the last lesson and one more", [](auto& t) { t.Type("endId", std::to_string(LessonCount + 1)); }, "课程ID设置有误！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        // Each field a case may change is set again first, so a value typed by one case does not
        // reach the next.
        Type("startId", "1");
        Type("endId", std::to_string(LessonCount));
        Type("timeScale", "1");
        Type("timeLimitPerLesson", "");
        Type("unlockLessonCountPerDay", "");
        Choose(main->UnlockModeGroup(), 0);
        c.fill(*this);
        Press(ButtonNamed("StartTestButton"));
        RunFor(0.2f);
        if (c.refusal.empty()) {
            EXPECT_TRUE(LessonTestController::InTesting);
            EXPECT_FALSE(configuration->IsShown());
            EXPECT_TRUE(configuration->Status()->IsShown());
            EXPECT_FALSE(configuration->MessagePopup()->IsShown());
            // Stopped with the status bar's own button, so the next case begins without a run.
            Press(ButtonNamed("StopTestButton"));
            EXPECT_FALSE(LessonTestController::InTesting);
            EXPECT_FALSE(configuration->Status()->IsShown());
        } else {
            EXPECT_FALSE(LessonTestController::InTesting);
            EXPECT_TRUE(configuration->IsShown()) << "the form stays for a correction";
            EXPECT_TRUE(configuration->MessagePopup()->IsShown());
            EXPECT_EQ(configuration->MessagePopup()->Message(), c.refusal);
            EXPECT_FALSE(configuration->Status()->IsShown());
        }
        // Closed by hand after either outcome: "speed 0" comes right after the refused "29.5
        // minutes" and expects no popup once its run has started.
        configuration->MessagePopup()->Toggle(false);
        configuration->Toggle(false);
    }
}

TEST_F(AutoTestConfigurationPanelTest, ARunsFinishHidesTheStatusBar) {
    Open();
    // Start and end may be equal, which makes a run of one lesson. The speed is not typed, so the
    // form's default has to be acceptable.
    Type("startId", "1");
    Type("endId", "1");
    Press(ButtonNamed("StartTestButton"));
    RunFor(0.2f);
    ASSERT_TRUE(LessonTestController::InTesting);
    EXPECT_TRUE(configuration->Status()->IsShown());
    // The run is ended at the controller and not with the bar's button, so the bar has to follow
    // the controller's own finish.
    LessonTestController::Instance()->StopTest(true);
    EXPECT_FALSE(configuration->Status()->IsShown());
}

}  // namespace
}  // namespace TB::QL::QA
