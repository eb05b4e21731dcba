/*
 * Exercises the entries that an app adds to the settings page: plain buttons, switches and
 * multi-option choices. The fixture opens the page from the repository's screen files and turns
 * the module's three callbacks into short strings in events, so a test sees what was reported and
 * in which order. One test taps entries and then sets them from code, and the other makes wrong
 * calls and checks the logged message and the entries left behind.
 */
#include <gmock/gmock.h>

#include "../TBMyCenter/MyCenterTestContent.h"

#include <string>
#include <vector>

#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBGameSettings/TBGameSettings.h"
#include "TBFramework/TBGameSettings/TBGameSettingsMultiOptionButton.h"
#include "TBFramework/TBGameSettings/TBGameSettingsOverlay.h"
#include "TBFramework/TBGameSettings/TBGameSettingsToggleButton.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using ::testing::ElementsAre;
using namespace TB::GameSettings;

// The settings module with its screen from the repository's files, its reports recorded.
class TBGameSettingsCustomEntriesTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The prefabs and screen files have to be in place before the module is initialised and
        // its page opened from them.
        TB::Base::TBFrameworkRegistry::RegisterPrefabs();
        my_center_test::WriteScreenFiles(contentPath());
        module.Initialize();
        module.OpenSettingsPage();
        // Each kind of report has its own wording, such as "tap Reset", "Veg on" or "Eye 2", so
        // one ordered list can hold all three.
        module.OnCustomButtonTapped.Add([this](std::string id) { events.push_back("tap " + id); });
        module.OnCustomSettingToggled.Add([this](std::string id, bool on) { events.push_back(id + (on ? " on" : " off")); });
        module.OnCustomMultiOptionToggleToggled.Add([this](std::string id, int index) { events.push_back(id + " " + std::to_string(index)); });
    }
    TBGameSettingsOverlay* Overlay() const { return module.Overlay(); }

    TBGameSettings module;
    std::vector<std::string> events;
};

TEST_F(TBGameSettingsCustomEntriesTest, AddedEntriesReportWhatTheUserDidWithTheStateAfterTheTap) {
    module.AddCustomSettingButton("Reset", "Reset Progress", "");
    module.AddCustomToggleableSettingButton("Veg", "Vegetarian", false, "");
    // The last value is the starting option, counted from 0, so 1 selects 15分钟.
    module.AddCustomMultiOptionSettingToggle({"Eye", "Eye Protection", "", {"45分钟", "15分钟", "无"}, 1});
    ASSERT_NE(Overlay(), nullptr);
    auto* reset = Overlay()->CustomButton("Reset");
    // CustomButton returns the common button type, so the cast also proves that the entry is of
    // the right kind; a wrong kind gives null and stops the test below.
    auto* veg = dynamic_cast<TBGameSettingsToggleButton*>(Overlay()->CustomButton("Veg"));
    auto* eye = dynamic_cast<TBGameSettingsMultiOptionButton*>(Overlay()->CustomButton("Eye"));
    ASSERT_TRUE(reset && veg && eye);
    EXPECT_EQ(reset->titleText->text(), "Reset Progress");
    EXPECT_EQ(eye->CurrentSetting(), "15分钟");

    reset->button->Press();
    // The switch starts off, so "Veg on" shows that the report carries the state after the tap.
    veg->button->Press();
    eye->OptionButton(2)->Press();
    eye->OptionButton(2)->Press();  // the selected one still reports
    EXPECT_THAT(events, ElementsAre("tap Reset", "Veg on", "Eye 2", "Eye 2"));
    EXPECT_TRUE(log().Contains("GameSettings_Reset_Tap"));
    EXPECT_TRUE(log().Contains("GameSettings_Eye_Toggle"));

    events.clear();
    // By now the switch is on and option 2 is selected, so both calls really change something, and
    // the silence checked below is not that of a call without effect.
    module.SetCustomToggleButtonState("Veg", false);
    module.SetCustomMultiOptionToggleState("Eye", 0);
    EXPECT_FALSE(veg->IsToggledOn());
    EXPECT_EQ(eye->CurrentButtonIndex(), 0);
    EXPECT_TRUE(events.empty()) << "set by host code: no report";
}

TEST_F(TBGameSettingsCustomEntriesTest, EveryMisuseIsRefusedWithItsMessageAndChangesNothing) {
    module.AddCustomSettingButton("Same", "One", "");
    // Declared outside the table because a lambda there captures it by reference and runs only
    // later, in the loop.
    const TBGameSettingsMutiOptionConfig empty{"Empty", "Empty", "", {}, 0};
    // The call is stored as a function so that each misuse runs inside the loop under its own
    // trace, not while the table is being built.
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* message;
    };
    // Ids are shared by all kinds of entry, so the plain button Same also blocks a switch or a
    // choice with that id. The setters tell an unknown id from one that belongs to another kind,
    // each with its own message.
    const std::vector<Case> cases = {
        {"button twice", [&] { module.AddCustomSettingButton("Same", "Two", ""); }, "A custom button with the id: Same already exists."},
        {"switch on a used id", [&] { module.AddCustomToggleableSettingButton("Same", "Two", true, ""); },
         "A custom toggle button with the id: Same already exists."},
        {"choice on a used id", [&] { module.AddCustomMultiOptionSettingToggle({"Same", "Two", "", {"a"}, 0}); },
         "A custom multi-option toggle with the id: Same already exists."},
        {"choice without options", [&] { module.AddCustomMultiOptionSettingToggle(empty); }, "A custom multi-option toggle doesn't have any data!"},
        {"unknown switch", [&] { module.SetCustomToggleButtonState("Nobody", true); }, "No custom button with the id: Nobody found."},
        {"not a switch", [&] { module.SetCustomToggleButtonState("Same", true); }, "Button with the id: Same is not a toggle button."},
        {"not a choice", [&] { module.SetCustomMultiOptionToggleState("Same", 0); }, "Button with the id: Same is not a multi-option toggle."},
        {"missing icon", [&] { module.AddCustomSettingButton("Icon", "Icon", "NoSuchIcon"); }, "Path (NoSuchIcon) doesn't have any asset"},
    };
    // The log is not cleared between cases. That works because no message is contained in another,
    // so an earlier case cannot satisfy a later check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        EXPECT_TRUE(log().Contains(c.message));
    }
    // The refused calls on this id all carried the title Two, so One shows that none of them
    // replaced the entry.
    EXPECT_EQ(Overlay()->CustomButton("Same")->titleText->text(), "One");
    EXPECT_EQ(Overlay()->CustomButton("Empty"), nullptr);

    // Two options make 0 and 1 the valid indexes, so 2 is the first one past the end. Unlike the
    // refused calls above, this one still adds its entry.
    module.AddCustomMultiOptionSettingToggle({"Wide", "Wide", "", {"a", "b"}, 2});
    auto* wide = dynamic_cast<TBGameSettingsMultiOptionButton*>(Overlay()->CustomButton("Wide"));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->CurrentButtonIndex(), 0) << "a default past the options falls back to the first";
    EXPECT_TRUE(log().Contains("Default setting index is out of bounds!"));
}

}  // namespace
