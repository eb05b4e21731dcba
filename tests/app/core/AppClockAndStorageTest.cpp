/*
 * Checks the small services the app rests on: the clock with its test-mode day offset, JSON files,
 * preferences and the event counter. The device clock is replaced by a fixed time before each
 * test, so dates come out the same on every run. File tests work under the fixture's data path and
 * compare both the stored text and what loading makes of it.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <optional>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/core/DataStorage.h"
#include "app/shell/EventCounter.h"
#include "app/core/QLDateTime.h"
#include "app/core/QLLogger.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"

using namespace TB::QL;
using namespace std::chrono;

namespace {

struct Note {
    std::string text;
    int count = 0;
};
// The fields are written in the order listed here, which the exact text comparison below relies
// on.
ENGINE_JSON_RECORD(Note, text, count)

class AppClockAndStorageTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        QLDateTime::SetDeviceClock([] { return UtcDateTime(sys_days(2024y / March / 10) + 13h + 5min); });
    }
};

TEST_F(AppClockAndStorageTest, TheDayOffsetIsKeptOnlyWhileTestModeIsOn) {
    // Taken while no offset is set, as the base for the later comparisons.
    const auto deviceNow = QLDateTime::Now();
    QLDateTime::SetDayOffset(3);
    // With test mode off both calls are ignored. Once it is on they add up, 3 + 2 = 5, which moves
    // 10 March to 15 March and keeps the time of day.
    QLDateTime::AddDayOffset(2);
    EXPECT_EQ(QLDateTime::DayOffset(), 0);
    EXPECT_EQ(QLDateTime::Now(), deviceNow);

    TB::Base::TBBaseTestMode::Instance()->SetEnabled(true);
    QLDateTime::SetDayOffset(3);
    QLDateTime::AddDayOffset(2);
    EXPECT_EQ(QLDateTime::DayOffset(), 5);
    EXPECT_EQ(QLDateTime::Now(), deviceNow + days(5));
    EXPECT_EQ(QLDateTime::UtcNow(), UtcDateTime(sys_days(2024y / March / 15) + 13h + 5min));
    EXPECT_EQ(QLDateTime::Today(), LocalDateTime(floor<days>(deviceNow) + days(5)));

    TB::Base::TBBaseTestMode::Instance()->SetEnabled(false);
    // Neither the new 9 nor the 5 set earlier may shift the clock once test mode is off.
    QLDateTime::SetDayOffset(9);
    EXPECT_EQ(QLDateTime::Now(), deviceNow);
}

TEST_F(AppClockAndStorageTest, TheCultureFormOfADateTime) {
    // Month, day and hour have no leading zero, while minutes and seconds have two digits.
    // Midnight is written out.
    EXPECT_EQ(QLDateTime::ToCultureString(LocalDateTime(local_days(2024y / January / 5))), "2024/1/5 0:00:00");
    EXPECT_EQ(QLDateTime::ToCultureString(LocalDateTime(local_days(2024y / December / 25) + 21h + 7min + 9s)),
              "2024/12/25 21:07:09");
}

TEST_F(AppClockAndStorageTest, StoringCreatesMissingFoldersAndLoadingBadJsonAnswersFalse) {
    const auto path = dataPath() / "a" / "b" / "note.json";
    DataStorage::StoreObjectToFile(Note{"hello", 2}, path.string(), false);
    const std::string text = engine::testing::FileText(path);
    EXPECT_EQ(text, R"({"text":"hello","count":2})");

    std::optional<Note> note;
    EXPECT_TRUE(DataStorage::LoadObjectFromString(text, note));
    EXPECT_EQ(note->count, 2);
    // The note still holds the value loaded above, so this also shows that a failed load empties
    // it.
    EXPECT_FALSE(DataStorage::LoadObjectFromString("{not json", note));
    EXPECT_FALSE(note.has_value());

    DataStorage::DeleteFile(path.string());
    EXPECT_FALSE(std::filesystem::exists(path));
    DataStorage::DeleteFile(path.string());  // already gone: nothing to report
}

TEST_F(AppClockAndStorageTest, FailuresAreLoggedUnderDataStorageOnceTheLoggerListens) {
    TB::Base::TBBaseTestMode::Instance()->SetEnabled(true);
    QLLogger::Initialize();
    std::optional<Note> note;
    DataStorage::LoadObjectFromString("[1,2]", note);
    EXPECT_TRUE(log().Contains("QLLog-DataStorage</color>: Problem during loading: \n"));
    // A plain file stands where the save needs a folder, so the folder cannot be created and
    // saving has to fail.
    const auto blocked = dataPath() / "file";
    std::ofstream(blocked) << "x";
    DataStorage::StoreObjectToFile(Note{}, (blocked / "note.json").string(), true);
    EXPECT_TRUE(log().Contains("Problem during saving, current process not saved.\n"));
}

TEST_F(AppClockAndStorageTest, PreferenceWritesAreOnDiskAtOnce) {
    QLPlayerPrefsHelper::SetInt("QL_Count", 4);
    // Marking a key stores the value 1 under it.
    QLPlayerPrefsHelper::MarkKey("QL_Seen");
    QLPlayerPrefsHelper::SetString("QL_Name", "nubo");
    engine::PlayerPrefs::Reset();  // forget the store in memory: what is read now comes from the file
    EXPECT_EQ(QLPlayerPrefsHelper::GetInt("QL_Count"), 4);
    EXPECT_EQ(QLPlayerPrefsHelper::GetInt("QL_Seen"), 1);
    EXPECT_EQ(QLPlayerPrefsHelper::GetString("QL_Name"), "nubo");
    QLPlayerPrefsHelper::DeleteKey("QL_Name");
    engine::PlayerPrefs::Reset();
    EXPECT_FALSE(QLPlayerPrefsHelper::HasKey("QL_Name"));
}

TEST_F(AppClockAndStorageTest, AnEventCounterCallsBackEveryTriggerCountEvents) {
    for (const auto& [trigger, expected] : std::vector<std::pair<int, std::vector<int>>>{
             {3, {3, 6, 9}}, {1, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {0, {1, 2, 3, 4, 5, 6, 7, 8, 9}}}) {
        std::vector<int> calls;
        int count = 0;
        // The callback reads the loop's counter by reference and so records the number of the
        // event that triggered it. A trigger of 0 behaves like 1 and calls back on every event.
        EventCounter counter(trigger, [&] { calls.push_back(count); });
        for (count = 1; count <= 9; ++count) counter.Count();
        EXPECT_EQ(calls, expected) << "trigger " << trigger;
    }
    int calls = 0;
    EventCounter counter(3, [&] { ++calls; });
    counter.Count();
    counter.Count();
    // Clearing forgets the two events counted so far. Two more are again not enough for a trigger
    // of 3, and the third makes the only call.
    counter.Clear();
    counter.Count();
    counter.Count();
    EXPECT_EQ(calls, 0);
    counter.Count();
    EXPECT_EQ(calls, 1);
}

}  // namespace
