/*
 * Exercises the study center window and the rules behind it: report figures, settings, rest times,
 * the guide, start points and chapters. The fixture writes a small lesson catalogue and
 * dictionary, and NewChild puts a child's stored data in RuntimeDataManager. Open then shows the
 * window as a popup, and Page picks a tab's page by its type. Pages read the stored data as they
 * are laid out, so a test prepares the child before it opens the window. Some tests also hook
 * static listeners, which they remove again because those outlast the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../data/LearningDataFixture.h"
#include "TBFramework/TBBase/TBBase.h"
#include "app/core/QLDateTime.h"
#include "app/core/RunModes.h"
#include "app/core/QLLogger.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/LessonProgressData.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageData.h"
#include "app/shell/GameManager.h"
#include "app/shell/Limits/FreezeTimeConfigs.h"
#include "app/shell/QLPlatformHelper.h"
#include "app/shell/Popup/ChangeProgressPopup.h"
#include "app/shell/Popup/QLAutoFitPopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/studycenter/LessonStartPointCard.h"
#include "app/studycenter/StudyCenter.h"
#include "app/studycenter/StudyCenterData.h"
#include "app/studycenter/StudyCenterGuide.h"
#include "app/studycenter/StudyCenterRegistry.h"
#include "StudyCenterScreenFiles.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/testing/FileText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL {
namespace {

using ::testing::ElementsAre;
using DataManagement::QLGameSettings;
using DataManagement::RuntimeDataManager;
using Common::Popup::QLPopupManager;
namespace Data = StudyCenterData;

// Chapter 1 (lessons 1-7): 1 Lesson 1 [1,2], 2 Practice [1,2], 3 Lesson 2 [3,20001,3], 4 Comprehensive 1
// [10001,3], 5 Challenge [3], 6 Lesson 3 [4], 7 Lesson 4 [5]; chapter 2 (8-14): Lessons 5-11 [6].
// Phase 1 is lessons 1-14, phase 2 six lessons from 15 (too few for a chapter).
class StudyCenterTest : public LearningDataFixture {
protected:
    // The content files and the prefab registrations have to be there before a window opens, and
    // the child comes last.
    void SetUp() override {
        LearningDataFixture::SetUp();
        testing::WriteStudyCenterScreens(contentPath());
        engine::ui::UIBuilder::EnsureEventSystem();
        std::vector<Character> characters;
        const char* names[] = {"一", "二", "三", "四", "五", "六"};
        // Ids start at 1 and the array at 0, hence the shift by one.
        for (int id = 1; id <= 6; ++id) characters.push_back(Make(id, names[id - 1], "yi-1"));
        characters.push_back(Make(10001, "天", "tia-1n"));
        // Present so that the figures and chapter lists have a radical to leave out; 10001, by
        // contrast, counts as a character.
        characters.push_back(Make(20001, "亻", "re-2n"));
        WriteDictionary(characters);
        LessonConfigsContainer catalogue;
        // The id is the list's size plus one, so the order of the calls below is the numbering:
        // with six entries stored, the next becomes lesson 7. Inserting a call would shift the ids
        // that the tests name.
        auto add = [&](LessonType type, int index, std::vector<int> ids, int chapter) {
            catalogue.lessonConfigs.emplace_back(static_cast<int>(catalogue.lessonConfigs.size()) + 1,
                                                 LessonInfo{type, index, std::move(ids), "BGM_Lesson"},
                                                 std::vector<LessonConfigsAction>{}, chapter, std::vector<LessonConfigsTask>{}, 0);
        };
        add(LessonType::Lesson, 1, {1, 2}, 1);
        add(LessonType::Practice, 1, {1, 2}, 1);
        // The repeated 3 and the radical are deliberate: the chapter's character list must drop
        // both.
        add(LessonType::Lesson, 2, {3, 20001, 3}, 1);
        add(LessonType::Comprehensive, 1, {10001, 3}, 1);
        add(LessonType::Challenge, 1, {3}, 1);
        add(LessonType::Lesson, 3, {4}, 1);
        add(LessonType::Lesson, 4, {5}, 1);
        // Seven lessons, with indexes 5 to 11 but ids 8 to 14.
        for (int i = 5; i <= 11; ++i) add(LessonType::Lesson, i, {6}, 2);
        // The second phase claims lessons 15 to 20, yet the catalogue ends at 14, so nothing may
        // rely on looking those lessons up.
        catalogue.phaseConfigs = {{LessonPhase::Phase1, 1, 14, 1, 10}, {LessonPhase::Phase2, 15, 6, 15, 6}};
        WriteResource("Lesson/LessonConfigs.json", engine::Json::ToJson(catalogue));
        WriteResource("MiniGame/MiniGameConfigs.json", R"({"Datas":[]})");
        Common::Popup::QLPopupTemplates::Register();
        StudyCenterRegistry::RegisterPrefabs();
        NewChild();
    }

    // Lessons below the argument are learnt and the argument itself is unlocked: 3 gives 1 and 2
    // learnt, 3 unlocked. With 1 the loop adds nothing and lesson 1 is simply open.
    std::shared_ptr<DataManagement::StorageData> NewChild(int unlockedUpTo = 1) {
        using namespace DataManagement;
        auto data = std::make_shared<StorageData>();
        std::vector<LessonData> lessons;
        for (int id = 1; id < unlockedUpTo; ++id) lessons.emplace_back(id, LessonData::Type::Learn);
        lessons.emplace_back(unlockedUpTo, LessonData::Type::Unlock);
        data->Lesson = std::make_shared<LessonProgressData>(lessons, std::vector<ChallengeData>{}, false);
        data->Report = std::make_shared<LessonReports>();
        data->Character = std::make_shared<CharactersData>();
        data->GameSettings = std::make_shared<QLGameSettings>();
        data->GameSettings->RestoreDefaultData();
        // Replaces the whole record, so pointers taken earlier from RuntimeDataManager belong to
        // the former child.
        RuntimeDataManager::StorageData = data;
        return data;
    }

    StudyCenter* Open(int page = 0) {
        // The callback counts closings, which lets a test see that one window reports its end
        // exactly once.
        QLPopupManager::ShowPopup<StudyCenter>(std::any(StudyCenter::Data{page}), std::function<void(bool)>([this](bool) { ++closed; }));
        RunFor(0.2f);
        // Null when the window refused to open, which the test of damaged screen files relies on.
        return StudyCenter::Instance();
    }
    template <class T>
    T* Page(StudyCenter* window, int tab) {
        // Tab 0 is the report, 1 the settings, 2 the start point. A type that does not fit its tab
        // gives null rather than a wrong page.
        return dynamic_cast<T*>(window->tabs->tabs[static_cast<size_t>(tab)].page.get());
    }

    int closed = 0;
};

TEST_F(StudyCenterTest, NoonAndNightLabelsAndTheLegalNoonIndexes) {
    struct Case {
        Data::FreezeRow row;
        std::vector<std::string> labels;
    };
    for (const auto& c : {Case{Data::FreezeRow::NoonStart, {"11:00", "12:00", "13:00", "14:00"}},
                          Case{Data::FreezeRow::NoonEnd, {"13:00", "14:00", "15:00", "16:00"}},
                          Case{Data::FreezeRow::NightStart, {"20:00", "21:00", "22:00", "23:00"}},
                          Case{Data::FreezeRow::NightEnd, {"6:00", "7:00", "8:00", "9:00"}}}) {
        std::vector<std::string> got;
        for (int i = 0; i < 4; ++i) got.push_back(Data::FreezeLabel(c.row, i));
        EXPECT_EQ(got, c.labels);
        // An index on either side of the four choices gives an empty label instead of reading past
        // the table.
        EXPECT_EQ(Data::FreezeLabel(c.row, -1), "");
        EXPECT_EQ(Data::FreezeLabel(c.row, 4), "");
    }
    // end index -> last start allowed; start index -> first end allowed
    const int lastStart[] = {1, 2, 3, 3};
    // Both tables say that the rest must start before it ends. End index 0 is 13:00, so the last
    // start is index 1, 12:00; start index 3 is 14:00, so the first end is index 2, 15:00.
    const int firstEnd[] = {0, 0, 1, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Data::GetLegalNoonStartLabelEndIndex(i), lastStart[i]) << i;
        EXPECT_EQ(Data::GetLegalNoonEndLabelStartIndex(i), firstEnd[i]) << i;
    }
}

TEST_F(StudyCenterTest, ReportTitlesAndBands) {
    EXPECT_EQ(Data::LessonTitle(1, false), "第1关");
    EXPECT_EQ(Data::LessonTitle(4, false), "拓展关1");
    EXPECT_EQ(Data::LessonTitle(2, false), "练习课");
    // The flag changes the word for a practice lesson: 练习课 becomes 练习关.
    EXPECT_EQ(Data::LessonTitle(2, true), "练习关");
    EXPECT_EQ(Data::LessonTitle(5, false), "挑战关");
    // A lesson that is not in the catalogue gets a general title instead of failing.
    EXPECT_EQ(Data::LessonTitle(99, false), "课程");
    using Type = DataManagement::ProficiencyValue::Type;
    // The markers are C strings, so the comparison must be of their text and not of their
    // addresses.
    EXPECT_STREQ(Data::BandMarker(Type::WARNING), "RedGrid");
    EXPECT_STREQ(Data::BandMarker(Type::LEARNED), "WhiteGrid");
    EXPECT_STREQ(Data::BandMarker(Type::MASTERED), "GreenGrid");
    EXPECT_STREQ(Data::BandMarker(Type::UNLEARNED), "GrayGrid");
}

TEST_F(StudyCenterTest, TheLearntShareIsOfTheWholeSetWithOneDecimal) {
    EXPECT_EQ(Data::FormatShare(0.0), "0.0%");
    // One character of the whole set is less than a tenth of a percent away from 0.1, so a single
    // learnt character already shows.
    EXPECT_EQ(Data::FormatShare(1.0 / Data::AllCharacterCount), "0.1%");
    EXPECT_EQ(Data::FormatShare(0.125), "12.5%");
    EXPECT_EQ(Data::FormatShare(1.0), "100.0%");
    // A reference to the child's live records: assigning to it changes what the next ComputeReport
    // sees.
    auto& records = RuntimeDataManager::CurrentCharactersData()->characterDatas;
    // A radical never counts, learnt or mastered.
    records = {{1, 150, false, 1}, {2, 750, false, 1}, {20001, 900, false, 1}, {3, 0, false, 1}};
    // Characters 1 and 2 are learnt and 3, with a value of 0, is not; 750 is enough for mastered
    // while 150 is not. The radical's 900 would otherwise raise both counts.
    const auto figures = Data::ComputeReport();
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->learnt, 2);
    EXPECT_EQ(figures->mastered, 1);
    EXPECT_EQ(figures->days, 1) << "today counts";
    EXPECT_EQ(Data::FormatShare(figures->share), "0.2%");
    records.clear();
    // More learnt records than the set has characters, so the share would pass 1 without its upper
    // limit.
    for (int id = 1; id <= 1300; ++id) records.emplace_back(id, 400, false, 1);
    EXPECT_EQ(Data::FormatShare(Data::ComputeReport()->share), "100.0%") << "clamped";
}

TEST_F(StudyCenterTest, TheReportPageShowsTheLearntCharacterOfLessonOneAndItsBand) {
    // Written before Open, as the page takes its figures when it is laid out.
    RuntimeDataManager::CurrentCharactersData()->characterDatas = {{1, 450, false, 1}};
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(StudyCenter::IsOnScreen());
    auto* report = Page<LearningReportPage>(window, 0);
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->gameObject()->activeSelf());
    EXPECT_EQ(report->_learnedCharacters->text(), "1");
    EXPECT_EQ(report->_masteredCharacters->text(), "0");
    EXPECT_EQ(report->_completeRate->text(), "0.1%");
    EXPECT_EQ(report->_lessonTitle->text(), "第1关");
    std::vector<std::string> bands;
    // A character's view holds one grid for each band and activates the fitting one, so the active
    // names, in order, are the bands on show.
    for (int i = 0; i < report->_characterParent->childCount(); ++i) {
        auto* grids = report->_characterParent->GetChild(i)->Find("Grids");
        for (int g = 0; g < grids->childCount(); ++g)
            if (grids->GetChild(g)->gameObject()->activeSelf()) bands.push_back(grids->GetChild(g)->gameObject()->name());
    }
    // Lesson 1 teaches characters 1 and 2. The first has 450 and counts as learnt, white; the
    // second has no record, gray.
    EXPECT_THAT(bands, ElementsAre("WhiteGrid", "GrayGrid"));
}

// A new child has no lesson record at all: the block shows the lesson it starts with.
TEST_F(StudyCenterTest, ANewChildsReportShowsTheLessonItStartsWith) {
    // Differs from NewChild, which stores at least an unlocked lesson: here the list is empty.
    RuntimeDataManager::StorageData->Lesson =
        std::make_shared<DataManagement::LessonProgressData>(std::vector<DataManagement::LessonData>{},
                                                             std::vector<DataManagement::ChallengeData>{}, true);
    // Makes sure that the case is the intended one: no lesson has id 0, so the page cannot look
    // its lesson up by the progress alone.
    ASSERT_EQ(RuntimeDataManager::ProgressLessonID(), 0);
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    auto* report = Page<LearningReportPage>(window, 0);
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->_dailyReportLearnCharacters->activeSelf());
    EXPECT_EQ(report->_lessonTitle->text(), "第1关");
    EXPECT_EQ(report->_characterParent->childCount(), 2) << "lesson 1's two characters";
    EXPECT_TRUE(log().Contains("quillora: study center report: 0 learnt, 0 mastered, ")) << log().Dump();
    EXPECT_TRUE(log().Contains(", 0.0%, 第1关:")) << log().Dump();
}

// The screens are laid out in files: one that is missing, or lacks a part the code drives, is
// named in the log and no half-made window opens.
TEST_F(StudyCenterTest, AScreenFileMissingOrLackingAPartKeepsTheWindowShut) {
    const auto folder = contentPath() / "Resources" / "StudyCenter";
    const struct {
        const char* file;
        const char* from;  // renamed to "Renamed", or the file removed when none
        const char* error;
    } cases[] = {
        {"StudyCenterGuide", nullptr, "quillora: study center: the screen file StudyCenter/StudyCenterGuide is missing"},
        {"FreezeTimeSettingWindow", R"("name": "NoonEnd")",
         "quillora: study center: the screen file StudyCenter/FreezeTimeSettingWindow has no NoonEnd"},
        {"StudyCenter", R"("name": "CancelButton")", "quillora: study center: the screen file StudyCenter/StudyCenter has no WarningWindow/Card/CancelButton"},
    };
    for (const auto& c : cases) {
        // Copies the full set back over the last case's damage, which restores both a removed file
        // and a renamed part, so each case has a single fault.
        testing::WriteStudyCenterScreens(contentPath());
        // Content known from the former case must go, or the window could be built from files that
        // have changed since.
        engine::ContentFiles::Clear();
        engine::ContentFiles::Install();
        const auto path = folder / (std::string(c.file) + ".prefab.json");
        if (c.from) {
            std::string text = engine::testing::FileText(path);
            const auto at = text.find(c.from);
            // Guards the test itself: if the part were no longer in the file, the replacement
            // would have nothing to act on.
            ASSERT_NE(at, std::string::npos) << c.file;
            text.replace(at, std::string(c.from).size(), R"("name": "Renamed")");
            // The temporary stream closes with the statement, so the altered text is on disk
            // before Open reads it.
            std::ofstream(path) << text;
        } else {
            std::filesystem::remove(path);
        }
        EXPECT_EQ(Open(), nullptr) << c.file;
        // The window must not merely be hidden from Instance; the popup state has to agree that
        // nothing is open.
        EXPECT_FALSE(StudyCenter::IsOnScreen()) << c.file;
        EXPECT_TRUE(log().Contains(c.error)) << c.error;
    }
}

TEST_F(StudyCenterTest, TabsSwitchPagesAndOnlyTheSettingsPageLaysOutOnce) {
    auto* window = Open(2);
    ASSERT_NE(window, nullptr);
    // The window opens on the page given in its data rather than on the first tab.
    EXPECT_EQ(window->tabs->CurrentIndex, 2);
    auto* settings = Page<GameSettingsPage>(window, 1);
    window->tabs->tabs[1].visual->Press();
    EXPECT_EQ(window->tabs->CurrentIndex, 1);
    EXPECT_TRUE(settings->gameObject()->activeSelf());
    EXPECT_FALSE(Page<ChooseProgressPage>(window, 2)->gameObject()->activeSelf());
    // A value written elsewhere is not re-read on the next showing: the page laid out once.
    RuntimeDataManager::GameSettings()->SetItem(QLGameSettings::BGMKey, 0);
    // Leaves the settings page and comes back, since a new showing is what could trigger a second
    // layout.
    window->tabs->tabs[0].visual->Press();
    window->tabs->tabs[1].visual->Press();
    // The row still says 1 although 0 is stored. Whoever changes a setting from outside must not
    // expect an open window to follow.
    EXPECT_EQ(settings->items[0]->Value(), 1);
    window->CloseWindow();
    RunFor(0.2f);
    EXPECT_FALSE(StudyCenter::IsOnScreen());
    // The result callback has run once for the one window opened.
    EXPECT_EQ(closed, 1);
}

TEST_F(StudyCenterTest, TheGuideRunsOnceAChildAndWalksTheTabs) {
    auto* window = Open(2);
    auto* guide = window->_studyCenterGuide.get();
    ASSERT_TRUE(guide->gameObject()->activeSelf());
    // Stored when the guide begins and not when it ends, so a guide broken off halfway does not
    // start again for this child.
    EXPECT_EQ(RuntimeDataManager::GameSettings()->GetItem(QLGameSettings::StudyCenterGuideKey, 0), 1) << "stored at the start";
    EXPECT_EQ(window->tabs->CurrentIndex, 2) << "the window stays on the tab it opened with";
    // Time for the mask to fade in to its full value.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(guide->_mask->color().a, StudyCenterGuide::MaskAlpha);
    EXPECT_TRUE(guide->_pageList[0]->gameObject()->activeSelf());
    // Each confirmation moves the window to the tab that the next guide page talks about: first 1,
    // then 2. The last one returns to 0.
    guide->_pageList[0]->_confirmButton->Press();
    EXPECT_EQ(window->tabs->CurrentIndex, 1);
    guide->_pageList[1]->_confirmButton->Press();
    EXPECT_EQ(window->tabs->CurrentIndex, 2);
    auto& last = guide->_pageList[2]->_confirmButton;
    last->Press();
    last->Press();  // disabled by the first tap
    // The guide fades out before it goes, so its object is still active right after the tap.
    RunFor(0.6f);
    EXPECT_FALSE(guide->gameObject()->activeSelf());
    EXPECT_EQ(window->tabs->CurrentIndex, 0);
    window->CloseWindow();
    RunFor(0.3f);
    // The child is the same, as NewChild is not called in between; the stored key keeps the guide
    // away.
    auto* again = Open();
    EXPECT_FALSE(again->_studyCenterGuide->gameObject()->activeSelf()) << "the second opening for the same child";
}

TEST_F(StudyCenterTest, ASettingsRowWritesTheChildsSettingAtOnce) {
    auto* window = Open(1);
    auto* settings = Page<GameSettingsPage>(window, 1);
    std::vector<std::string> heard;
    // Kept in a named variable because the same delegate is needed again for Remove.
    engine::Delegate<void(std::string, int)> listener = [&](std::string key, int value) { heard.push_back(key + "=" + std::to_string(value)); };
    QLGameSettings::OnValueChanged.Add(listener);
    auto* bgm = settings->items[0].get();
    // The music row has a single switch: pressing the same choice twice writes 0 and then 1,
    // starting from the restored default of 1.
    bgm->choices[0]->Press();
    bgm->choices[0]->Press();
    auto* limit = settings->items[1].get();
    // A row with several choices stores the index of the one pressed.
    limit->choices[3]->Press();
    // The event is static and the listener writes to a local vector, so it has to be taken off
    // before the test returns.
    QLGameSettings::OnValueChanged.Remove(listener);
    EXPECT_THAT(heard, ElementsAre("BGM=0", "BGM=1", "LearningTimeLimit=3"));
    EXPECT_EQ(RuntimeDataManager::GameSettings()->GetItem("LearningTimeLimit", 0), 3);
}

TEST_F(StudyCenterTest, RestTimesRefuseIllegalNoonChoicesAndReachTheRestPeriods) {
    // The shell's settings bridge, as it rebuilds the rest periods before SetItem returns.
    engine::Delegate<void(std::string, int)> bridge = [](std::string, int) { Core::FreezeTimeConfigs::Instance().RefreshAll(); };
    QLGameSettings::OnValueChanged.Add(bridge);
    // Brings the rest periods in line with the new child before the window opens; later changes
    // reach them through the bridge.
    Core::FreezeTimeConfigs::Instance().RefreshAll();
    auto* window = Open(1);
    auto* settings = Page<GameSettingsPage>(window, 1);
    // Pressing this row opens the rest-time window instead of changing a value of its own.
    settings->items[7]->choices[0]->Press();  // the rest-time row
    auto* rest = settings->_freezeTimeWindow.get();
    ASSERT_TRUE(rest->gameObject()->activeSelf());
    auto* settingsData = RuntimeDataManager::GameSettings();
    // Off: choices refused and every noon label half transparent.
    rest->_noonStartItem->choices[0]->Press();
    // Index 1, 12:00, is the default start, and it stays because the noon rest is still off.
    EXPECT_EQ(settingsData->GetItem(QLGameSettings::NoonFreezeTimeBeginKey, -1), 1);
    EXPECT_FLOAT_EQ(rest->LabelAlpha(rest->_noonStartItem.get(), 0), 0.5f);
    // The switch has to come first: until it is on, the start and end rows refuse each press.
    rest->_enableNoonItem->choices[0]->Press();
    EXPECT_TRUE(Core::FreezeTimeConfigs::Instance().GetConfigData(Core::FreezeTimeType::Noon).Enable);
    // End at 13:00: starts 13:00 and 14:00 refused, 11:00 accepted.
    rest->_noonStartItem->choices[2]->Press();
    rest->_noonStartItem->choices[3]->Press();
    // The end is at index 0, so the last legal start is index 1. Indexes 2 and 3 are refused and
    // the stored value stays.
    EXPECT_EQ(settingsData->GetItem(QLGameSettings::NoonFreezeTimeBeginKey, -1), 1);
    // The labels follow the same limit: the first start not allowed is dimmed, the last one
    // allowed is fully opaque.
    EXPECT_FLOAT_EQ(rest->LabelAlpha(rest->_noonStartItem.get(), 2), 0.5f);
    EXPECT_FLOAT_EQ(rest->LabelAlpha(rest->_noonStartItem.get(), 1), 1.0f);
    // End 16:00, then start 14:00: ends 13:00 and 14:00 refused.
    rest->_noonEndItem->choices[3]->Press();
    // The end has to move to 16:00 first; with the old end at 13:00 a start at 14:00 would be
    // refused.
    rest->_noonStartItem->choices[3]->Press();
    rest->_noonEndItem->choices[0]->Press();
    rest->_noonEndItem->choices[1]->Press();
    // A start at index 3 allows ends from index 2, so both presses leave 16:00 in place.
    EXPECT_EQ(settingsData->GetItem(QLGameSettings::NoonFreezeTimeEndKey, -1), 3);
    rest->_noonEndItem->choices[2]->Press();
    EXPECT_EQ(settingsData->GetItem(QLGameSettings::NoonFreezeTimeEndKey, -1), 2);
    // Read after the last press, so it shows what the bridge rebuilt from the accepted choices.
    const auto noon = Core::FreezeTimeConfigs::Instance().GetConfigData(Core::FreezeTimeType::Noon);
    EXPECT_EQ(noon.BeginIndex, 3);
    EXPECT_EQ(noon.EndIndex, 2);
    ASSERT_EQ(noon.SecondDurations.size(), 1u);
    // Rest periods count in seconds from midnight: 14 * 3600 = 50400.
    EXPECT_EQ(noon.SecondDurations[0].BeginTime, 14 * 3600) << "the shell's rest period is the one chosen: 14:00 to 15:00";
    rest->_closeButton->Press();
    // Closing the rest-time window refreshes the state text of the row that opened it.
    EXPECT_EQ(settings->_freezeTimeState->text(), "已开启");
    QLGameSettings::OnValueChanged.Remove(bridge);
}

// Where the platform offers no eye protection, its row is not offered.
TEST_F(StudyCenterTest, TheEyeProtectionRowIsHiddenWhereThePlatformHasNone) {
    // The platform is read when the framework root starts, so the file is written before Instance
    // is called.
    WriteResource("TBBaseRuntimeData.json", R"({"buildInformationData":{"platform":"BuBuGao"}})");
    Base::TBBase::Instance();
    // Confirms the premise: without it, a hidden row could have some other cause.
    ASSERT_FALSE(GameManager::Platform().IsEyeProtectionEnablePlatform());
    auto* settings = Page<GameSettingsPage>(Open(1), 1);
    ASSERT_EQ(settings->_eyeProtectionItems.size(), 1u);
    EXPECT_FALSE(settings->_eyeProtectionItems[0]->activeSelf());
    EXPECT_TRUE(settings->items[0]->gameObject()->activeSelf()) << "the other rows stay";
}

// Each row explains itself: its hint opens a bubble at its button with its text, below the row,
// except the column's last row, whose bubble opens upwards; a tap on the bubble closes it.
TEST_F(StudyCenterTest, ARowsHintOpensItsBubbleAtTheButtonAndTheLastRowsOpensUpwards) {
    auto* window = Open(1);
    auto* settings = Page<GameSettingsPage>(window, 1);
    auto* first = settings->items.front().get();
    auto* last = settings->items.back().get();
    // The rows must have hint buttons at all before the test presses them.
    ASSERT_TRUE(first->hintButton && last->hintButton);
    EXPECT_FALSE(first->IsLastItem());
    EXPECT_TRUE(last->IsLastItem());
    // The other bubble must stay shut, as the page keeps one for each direction and shares them
    // among its rows.
    first->hintButton->Press();
    ASSERT_TRUE(settings->_hintPopupBelow->activeSelf());
    EXPECT_FALSE(settings->_hintPopupUpper->activeSelf());
    EXPECT_EQ(settings->_hintPopupBelow->GetComponentInChildren<engine::ui::Text>(true)->text(), first->HintText);
    // The shared bubble is moved to the button pressed, so its position shows whose hint it is.
    EXPECT_EQ(settings->_hintPopupBelowVisual->position(), first->hintButton->transform()->position());
    settings->_hintPopupBelow->GetComponentInChildren<engine::ui::Button>(true)->Press();
    EXPECT_FALSE(settings->_hintPopupBelow->activeSelf());
    // The last row has no room below it in the column, which is why it uses the upper bubble.
    last->hintButton->Press();
    EXPECT_TRUE(settings->_hintPopupUpper->activeSelf());
    EXPECT_EQ(settings->_hintPopupUpper->GetComponentInChildren<engine::ui::Text>(true)->text(), last->HintText);
}

// What the parent does in the window reaches the product events, each with its own values: the
// page changes (and each page shown or hidden), a setting, the rest-time window opened and closed
// with its periods' labels, the guide.
TEST_F(StudyCenterTest, TheParentsStepsInTheWindowAreReportedAsTheirEvents) {
    QLLogger::QASwitchEngineLogger(true);
    RunModes::EditorDirectRunMode = false;  // the window opened as from a scene the loader brought
    std::vector<std::string> events;
    const int sink = engine::Debug::AddSink([&](engine::LogType, const std::string& line) {
        // Two of the names differ by one letter, and neither contains the other, so both are
        // needed to catch the settings events and the rest-time events.
        for (const char* name : {"StudySettings_", "StudySetting_", "ParentSettings_"})
            if (line.find(name) != std::string::npos) events.push_back(line);
    });
    auto* window = Open(0);
    // The guide is walked to its end first, which also leaves the window on the report tab for the
    // page change that follows.
    window->_studyCenterGuide->_pageList[0]->_confirmButton->Press();
    window->_studyCenterGuide->_pageList[1]->_confirmButton->Press();
    window->_studyCenterGuide->_pageList[2]->_confirmButton->Press();
    RunFor(0.6f);
    window->tabs->tabs[1].visual->Press();
    auto* settings = Page<GameSettingsPage>(window, 1);
    settings->items[0]->choices[0]->Press();
    settings->items[0]->hintButton->Press();
    settings->items[7]->choices[0]->Press();
    settings->_freezeTimeWindow->_closeButton->Press();
    // Removed before the checks: a failed assertion returns at once, and the sink would go on
    // writing to a vector that no longer exists.
    engine::Debug::RemoveSink(sink);
    // Each event's line, by its name, holds these values in this order.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"ParentSettings_Guidance", {}},
        {"ParentSettings_GuidanceDone", {}},
        {"StudySettings_ChangePage", {"Settings", "Report"}},
        {"ParentSettings_StudySettings", {}},
        {"StudySettings_Setting_Change", {"BGM", "0"}},
        {"StudySettings_Setting_Tap_Hint", {"BGM"}},
        {"StudySetting_Eyeshield_OpenFreezeTime", {"OpenCount", "1"}},
        {"StudySetting_Eyeshield_CloseFreezeTime", {"NoonButton", "False", "EveningButton"}},
    };
    std::size_t at = 0;
    // Walks the log forward and skips lines in between, so extra events do no harm, but an
    // expected one that comes too early is not found.
    for (const auto& [name, values] : expected) {
        while (at < events.size() && events[at].find(name) == std::string::npos) ++at;
        ASSERT_LT(at, events.size()) << name << " missing or out of order";
        // Starts behind the event's name, or a value could be found inside it: Settings is part of
        // StudySettings_ChangePage.
        std::size_t from = events[at].find(name) + name.size();
        for (const auto& value : values) {
            // The search for the next value starts where this one was found, which enforces their
            // order.
            from = events[at].find(value, from);
            ASSERT_NE(from, std::string::npos) << value << " in " << events[at];
        }
        // A line is used up by its match, so one event cannot satisfy two expectations.
        ++at;
    }
}

TEST_F(StudyCenterTest, StartPointRowsSkipPracticeAndChallengeAndMarkTheProgressLesson) {
    // Practice 2 and challenge 5 are left out and the rest is paired in order, which is why 1
    // stands beside 3 and 4 beside 6.
    EXPECT_EQ(Data::StartPointRows(),
              (std::vector<std::vector<int>>{{1, 3}, {4, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}}));
    // Progress on the challenge: the lesson before it is the start point.
    NewChild(5)->Lesson->latestUnlockedLesson = 5;
    // Lesson 5 is the challenge and has no card, so the start point steps back to 4.
    EXPECT_EQ(Data::GetLessonProgressId(), 4);
    auto* window = Open(2);
    auto* page = Page<ChooseProgressPage>(window, 2);
    // The row that holds lesson 4, counted from 0.
    EXPECT_EQ(page->StartRow(), 1);
    std::vector<int> marked;
    for (auto* card : page->gameObject()->GetComponentsInChildren<LessonStartPointCard>())
        if (card->ShowsTips()) marked.push_back(card->LessonId());
    EXPECT_THAT(marked, ElementsAre(4));
    // Paging on shows the last rows; the marks follow the progress lesson only.
    page->_nextButton->Press();
    // Three of the six rows are shown at a time, so one step leads from row 0 to row 3, the last
    // page, and the button has nowhere further to go.
    EXPECT_EQ(page->FirstShownRow(), 3);
    EXPECT_FALSE(page->_nextButton->IsInteractable());
    std::vector<int> shown;
    for (auto* card : page->gameObject()->GetComponentsInChildren<LessonStartPointCard>()) shown.push_back(card->LessonId());
    // Six cards for the three visible rows: the cards of the first page are no longer among the
    // children.
    EXPECT_THAT(shown, ElementsAre(9, 10, 11, 12, 13, 14));
    page->_previousButton->Press();
    EXPECT_EQ(page->FirstShownRow(), 0);
}

TEST_F(StudyCenterTest, ConfirmingANewStartPointMovesTheChildsProgressThere) {
    NewChild(3);
    auto* window = Open(2);
    auto* page = Page<ChooseProgressPage>(window, 2);
    // A tap on a card only asks; the progress moves when the popup is confirmed.
    page->HandleOnCardTap(6);
    RunFor(0.5f);
    auto* popup = QLPopupManager::GetPopup<Common::Popup::ChangeProgressPopup>();
    ASSERT_NE(popup, nullptr);
    popup->confirmButton->Press();
    RunFor(1.0f);
    EXPECT_EQ(RuntimeDataManager::ProgressLessonID(), 6);
    // Kept across the second change below, which works on the same record of the child rather than
    // replacing it.
    auto* lessons = RuntimeDataManager::LessonsData();
    // Lessons 3 and 4 were not learnt before: jumping forward fills the gap up to the chosen
    // lesson, which itself stays open to be learnt.
    EXPECT_TRUE(lessons->IsLessonLearned(3) && lessons->IsLessonLearned(4)) << "the lessons before count as learnt";
    EXPECT_FALSE(lessons->IsLessonLearned(6));
    std::vector<int> marked;
    for (auto* card : page->gameObject()->GetComponentsInChildren<LessonStartPointCard>())
        if (card->ShowsTips()) marked.push_back(card->LessonId());
    // The page marks the new start point without being opened again, and the old mark is gone.
    EXPECT_THAT(marked, ElementsAre(6));
    // Back again: the later lessons are no longer unlocked.
    page->HandleOnCardTap(1);
    RunFor(0.5f);
    QLPopupManager::GetPopup<Common::Popup::ChangeProgressPopup>()->confirmButton->Press();
    RunFor(1.0f);
    EXPECT_EQ(RuntimeDataManager::ProgressLessonID(), 1);
    // Moving back has to take lesson 6 away again, or the child would keep access beyond the new
    // start point.
    EXPECT_FALSE(lessons->GetLessonState(6, DataManagement::LessonData::Type::Unlock));
}

TEST_F(StudyCenterTest, TappingTheMarkedCardOnlySaysTheProgressIsTheSame) {
    auto* window = Open(2);
    // The child from SetUp is on lesson 1, so this is the card already marked.
    Page<ChooseProgressPage>(window, 2)->HandleOnCardTap(1);
    RunFor(0.5f);
    // No confirmation is asked, because there would be nothing to change; a plain message takes
    // its place.
    EXPECT_EQ(QLPopupManager::GetPopup<Common::Popup::ChangeProgressPopup>(), nullptr);
    ASSERT_NE(QLPopupManager::GetPopup<Quillora::Popup::QLAutoFitPopup>(), nullptr);
}

TEST_F(StudyCenterTest, ChaptersOfAPhaseAndTheCharactersAChapterCovers) {
    // Phases are given by index here, so 0 is the first phase and 1 the second.
    EXPECT_THAT(Data::PhaseChapters(0), ElementsAre(1, 2));
    EXPECT_TRUE(Data::PhaseChapters(1).empty()) << "six lessons make no chapter";
    // Lessons 1 and 2 give 1, 2; lesson 3 adds 3 once and skips 20001; lesson 4 adds 10001;
    // lessons 6 and 7 add 4 and 5. The order is that of the lessons, not of the ids.
    EXPECT_THAT(Data::ChapterCharacters(1), ElementsAre(1, 2, 3, 10001, 4, 5)) << "first occurrences, no radical";
    // Seven lessons that share one character still give a single entry.
    EXPECT_THAT(Data::ChapterCharacters(2), ElementsAre(6));
    // Needs no open window: the sheet's title is made from the chapter number alone.
    const auto sheet = StudyCenterProxy::BuildChapterData(2, ChapterColor::Green, "下载", false);
    EXPECT_EQ(sheet.Title, "第2章");
    // Chapter 2 covers lessons 8 to 14, and the lesson that stands for it is the last one.
    EXPECT_EQ(Data::ChapterLesson(2), 14);
}

}  // namespace
}  // namespace TB::QL
