/*
 * Checks a child's save file from disk to live data and back: migrating old texts, repairing or
 * setting aside damaged files, and saving without losing what stood there. Most tests write a
 * file, load the child, change the live data, save, and then compare bytes, neighbouring files and
 * the log. Live data, data folder, preferences and pending recovery notices are shared by the
 * whole process, so tests that redirect the folder put it back and tests that count notices empty
 * them first.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>

#include "ProgressFixture.h"
#include "app/data/FailedCharacterUploads.h"
#include "app/data/ParserBase.h"
#include "app/data/ParserV1.h"
#include "app/data/ParserV2.h"
#include "app/data/SaveDataManager.h"
#include "app/data/SaveDataParser.h"
#include "app/data/TimeFormatHelper.h"
#include "app/data/UserDataConverter.h"
#include "engine/core/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileRecovery.h"
#include "engine/io/KeyStore.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/TmpfsMount.h"
#include "engine/testing/UnreadableFiles.h"

using namespace TB::QL;
using namespace TB::QL::DataManagement;
using TB::QL::GameManagement::Service::UserDataConverter;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

namespace {

// Joins the real manager and converter into one load step and one save step, so that tests can
// concentrate on what is left on disk and in the log.
class SaveFileTest : public ProgressFixture {
protected:
    // Expected texts come from the source tree, not from the data folder, so nothing a test writes
    // or removes can change them.
    static std::string Fixture(const std::string& name) {
        return ReadFile(fs::path(QUILLORA_SOURCE_DIR) / "tests/app/data/fixtures" / name);
    }
    // Id "0" gives SaveData0.json, and an empty id gives SaveData.json, the name used before
    // accounts.
    fs::path SaveFile(const std::string& kidId) const { return dataPath() / ("SaveData" + kidId + ".json"); }

    // What the game manager's start-up does with a child's file: load it or start anew, fill in
    // the defaults and make it the live data.
    void LoadChild(const std::string& kidId) {
        std::optional<SaveData> data;
        // A failed load still needs an object to fill. The defaults must be merged before the data
        // goes live, because records absent from the file are still empty after Load.
        if (!SaveDataManager::Load(kidId, data)) data.emplace();
        data->MergeWithDefaultData();
        UserDataConverter().ApplyDataToRuntimeData(*data);
    }
    // The id names the file, while the content is the live data of the last load, so a test loads
    // a child before saving under its id. False means either that there was no live data to
    // convert or that the write was refused.
    bool SaveChild(const std::string& kidId) {
        auto data = UserDataConverter().CreateDataFromRuntimeData(kidId);
        return data && SaveDataManager::Save(*data);
    }
    // The files beside the save files whose names start with `prefix`.
    std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
        // The match is on the start of the name, so "SaveData0.json" finds the save file itself
        // and the files kept beside it. The tests use that to clear one child completely.
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dataPath())) {
            if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
        }
        // A directory is listed in no fixed order; sorting makes the indexes used by callers
        // repeatable.
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(SaveFileTest, ANewChildsFileHasThisExactText) {
    // Child 0 has no file yet, so the load fails and what gets saved below is made of defaults
    // alone.
    LoadChild("0");
    EXPECT_EQ(RuntimeDataManager::ProgressLessonID(), 0);
    EXPECT_TRUE(RuntimeDataManager::LessonsData()->IsInTutorial);
    ASSERT_TRUE(SaveChild("0"));
    // Comparing whole texts also pins member order and number format, which a comparison of values
    // would let drift.
    EXPECT_EQ(ReadFile(SaveFile("0")), Fixture("SaveData-new-child.json"));
    EXPECT_TRUE(log().Contains("QLLog-SaveDataManager</color>: Save 0"));
    EXPECT_TRUE(log().Contains("target file does not exist."));

    // The same defaults without the trip through live data: they come from the merge itself.
    SaveData fresh;
    fresh.KidID = "0";
    fresh.MergeWithDefaultData();
    EXPECT_EQ(fresh.ProgressLessonID, 0);
    EXPECT_EQ(fresh.PlayDate, "0001/1/1 0:00:00");
}

TEST_F(SaveFileTest, EachVersionRunsTheMigrationsAboveIt) {
    // One parser serves all the texts below, so nothing may carry over from one parse to the next.
    const SaveDataParser parser;
    struct Case {
        const char* file;
        int version;
        const char* migrated;
    };
    for (const Case& c : std::vector<Case>{{"SaveData-v0.json", 0, "SaveData-v0.migrated.json"},
                                           {"SaveData-v1.json", 1, "SaveData-v1.migrated.json"},
                                           {"SaveData-v2.json", 2, "SaveData-v2.migrated.json"}}) {
        const std::string text = Fixture(c.file);
        EXPECT_EQ(parser.GetDataVersion(text), c.version) << c.file;
        // Version 0 runs migrations 1 and 2, version 1 runs only 2, and version 2 has none above
        // it.
        EXPECT_EQ(parser.ParseData(text), Fixture(c.migrated)) << c.file;
    }
    // The app writes version 1 in the current shape: only the number changes on the way in.
    std::string current = Fixture("SaveData-new-child.json");
    const std::string migrated = parser.ParseData(current);
    // The expected text is made by changing the tag by hand after the parse. Any other difference
    // the migration caused in a file of the current shape would show up here.
    ParserBase::ReplaceAll(current, R"("ParserVersion":1)", R"("ParserVersion":2)");
    EXPECT_EQ(migrated, current);
    // Version 7 is above the migrations, so the text comes back untouched. "MainLesson" is in it
    // on purpose: the version 2 step would have turned that name into "1".
    EXPECT_EQ(parser.ParseData(R"({"ParserVersion":7,"KidID":"MainLesson"})"), R"({"ParserVersion":7,"KidID":"MainLesson"})");
    EXPECT_TRUE(log().Contains("current data parser version is 0"));
    EXPECT_TRUE(log().Contains("parse data to version 1"));
    EXPECT_TRUE(log().Contains("ParserV2: original data is :"));
}

TEST_F(SaveFileTest, MigrationSteps) {
    // The step works on text, not on parsed members: "None" under the unrelated key x is replaced
    // as well. The quotes stay, so the numbers are still JSON strings at this stage.
    std::string tasks = R"({"OldDailyTask":["MainLesson","GradeRead"],"x":"None"})";
    ParserV2::ParseDailyTaskEnumName(tasks);
    EXPECT_EQ(tasks, R"({"OldDailyTask":["1","4"],"x":"-1"})");

    // One dictionary becomes two lists matched by position: Caterpillar is type 4 with score 10,
    // Postman is type 20 with score 3. The neighbours a and b must survive the cut.
    std::string scores = R"({"a":1,"MiniGameScoreDictionary":{"Caterpillar":10,"Postman":3},"b":2})";
    ParserV2::ParseMinigameScore(scores);
    EXPECT_EQ(scores, R"({"a":1,"_miniGameTypes":[4,20],"_miniGameScores":[10,3],"b":2})");

    // An empty dictionary is left as it stands and an error is logged; the members around it must
    // not be harmed.
    std::string empty = R"({"a":1,"MiniGameScoreDictionary":{},"b":2})";
    ParserV2::ParseMinigameScore(empty);
    EXPECT_EQ(empty, R"({"a":1,"MiniGameScoreDictionary":{},"b":2})");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "QLLog-SaveDataParserV2</color>: Error parsing data!"));

    // Chess has no type number, so its score 5 is dropped together with the name. Dropping only
    // the name would leave 5 matched with type 11, which is Surfing.
    std::string unknown = R"({"a":1,"MiniGameScoreDictionary":{"Chess":5,"Surfing":6}})";
    ParserV2::ParseMinigameScore(unknown);
    EXPECT_EQ(unknown, R"({"a":1,"_miniGameTypes":[11],"_miniGameScores":[6]})") << "one unknown game costs only its score";
    std::string first = R"("MiniGameScoreDictionary":{"Surfing":6})";
    ParserV2::ParseMinigameScore(first);
    EXPECT_EQ(first, R"("MiniGameScoreDictionary":{"Surfing":6})") << "at the very start nothing is done";

    // Every occurrence of the tag changes, nested ones included, because this too is a replacement
    // in the text.
    std::string version = R"({"ParserVersion":1,"b":{"ParserVersion":1}})";
    ParserBase::UpdateParserVersionTo(version, 2);
    EXPECT_EQ(version, R"({"ParserVersion":2,"b":{"ParserVersion":2}})");

    // Report texts repeated or nested are replaced one after another, as the rule says.
    for (const char* text : {R"([{"lessonId":1},{"lessonId":1},{"lessonId":2,"generatedDate":0}])",
                             R"([{"lessonId":1},{"lessonId":1,"generatedDate":0}])",
                             R"([{"lessonId":1,{"lessonId":2}, {"lessonId":2}])", "[{\"lessonId\":1\n}, {\"lessonId\":3}]"}) {
        // The one-by-one version states the rule and the other must agree with it, even on
        // malformed or oddly spaced text.
        EXPECT_EQ(ParserV1::AddGeneratedDates(text), ParserV1::AddGeneratedDatesOneByOne(text)) << text;
    }
    // The first pass turns the report without a date into the same text as the second report. The
    // second pass then matches both and adds the member again, so each ends with it twice.
    EXPECT_EQ(ParserV1::AddGeneratedDates(R"([{"lessonId":1},{"lessonId":1,"generatedDate":0}])"),
              R"([{"lessonId":1,"generatedDate":0,"generatedDate":0},{"lessonId":1,"generatedDate":0,"generatedDate":0}])");
}

TEST_F(SaveFileTest, AnOldFileLoadsWithItsDataAndSavesInTheCurrentShape) {
    // A version 0 file goes through both migrations before it is read, so this covers text steps
    // and member reading together.
    WriteFile(SaveFile("0"), Fixture("SaveData-v0.json"));
    std::optional<SaveData> data;
    ASSERT_TRUE(SaveDataManager::Load("0", data));
    EXPECT_EQ(data->ProgressLessonID, 3);
    EXPECT_EQ(data->OldDailyTask, (std::vector<int32_t>{4, 1, 3, 1, 0})) << "the named tasks travel on as numbers";
    // -1 is the number the migration writes for "None", so an unset task stays distinct from task
    // 0.
    EXPECT_EQ(data->OldLockedDailyTask, (std::vector<int32_t>{4, -1, 3, -1, 0}));
    ASSERT_EQ(data->MiniGameScoreDictionary->size(), 2u);
    EXPECT_EQ(*data->MiniGameScoreDictionary->Find(MiniGameType::Postman), 3);
    ASSERT_EQ(data->LessonReports->lessonReports.size(), 2u);
    // The migration to version 1 adds generatedDate with 0, so a report from before that member
    // still reads.
    EXPECT_EQ(data->LessonReports->lessonReports[1].generatedDate, 0);
    EXPECT_EQ(data->LessonReports->lessonReports[1].practiceDuration, 120);
    // Load leaves a record that is absent in the file empty. The 18 settings checked further down
    // come from the merge with the defaults.
    EXPECT_FALSE(data->GameSettings) << "absent in the file";

    data->MergeWithDefaultData();
    UserDataConverter().ApplyDataToRuntimeData(*data);
    EXPECT_EQ(RuntimeDataManager::ProgressLessonID(), 3);
    EXPECT_EQ(RuntimeDataManager::CurrentCharactersData()->GetCharacterData(2).proficiency, 700);
    EXPECT_EQ(RuntimeDataManager::GameSettings()->_items.size(), 18u);
    // The expected date goes through the same helper, so the check does not depend on the form it
    // gives the text.
    EXPECT_EQ(RuntimeDataManager::StorageData->DateData.PlayDate,
              TimeFormatHelper::GetDate("03/01/2024 14:05:09"));
    EXPECT_THAT(RuntimeDataManager::LessonTaskData()->FinishedStudyLessonIds, ElementsAre(1));
    EXPECT_TRUE(log().Contains("Apply save data to runtime data for "));

    // The first save changes the shape of the file. Loading and saving once more must give the
    // same bytes, or the file would drift a little at every start.
    ASSERT_TRUE(SaveChild("0"));
    EXPECT_EQ(ReadFile(SaveFile("0")), Fixture("SaveData-v0.saved.json"));
    LoadChild("0");
    ASSERT_TRUE(SaveChild("0"));
    EXPECT_EQ(ReadFile(SaveFile("0")), Fixture("SaveData-v0.saved.json")) << "a saved file loads back to itself";
}

// Covers three ways a file can fail as a whole: its end is missing, its syntax is wrong, or it is
// valid JSON of the wrong kind. All three end the same way.
TEST_F(SaveFileTest, AnUnreadableFileIsKeptAsideAndNeverWrittenOver) {
    struct Case {
        const char* name;
        std::string text;
    };
    // This marker is put into each damaged text, so one search of the log shows whether any of the
    // content was quoted.
    const std::string secret = "this child's data must not reach the log";
    for (const Case& c : std::vector<Case>{{"a truncated version tag", R"({"KidID":")" + secret + R"(","ParserVersion":1)"},
                                           {"not JSON", "{\"KidID\":\"" + secret + "\",,}"},
                                           {"not an object", "[\"" + secret + "\"]"}}) {
        // Files of the case before would spoil this one: a kept copy would raise the count, and a
        // good generation would be restored where a fresh start is expected.
        for (const auto& file : FilesStartingWith("SaveData0.json")) fs::remove_all(file);
        WriteFile(SaveFile("0"), c.text);
        log().Clear();
        LoadChild("0");
        EXPECT_EQ(RuntimeDataManager::ProgressLessonID(), 0) << c.name << ": a fresh record";
        const auto kept = FilesStartingWith("SaveData0.json.corrupt-");
        ASSERT_EQ(kept.size(), 1u) << c.name;
        // Eight digits and then six, a stamp no finer than a second, which is why two damaged
        // files can ask for the same name, as tried after the loop.
        EXPECT_THAT(kept[0].filename().string(), ::testing::MatchesRegex(R"(SaveData0\.json\.corrupt-[0-9]{8}-[0-9]{6})"));
        EXPECT_EQ(ReadFile(kept[0]), c.text) << c.name;
        // The damaged file is moved, not copied, so its place is free for the next save.
        EXPECT_FALSE(fs::exists(SaveFile("0"))) << c.name;
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "cannot be read as a save file; it is kept as " +
                                                               kept[0].filename().string()))
            << c.name;
        EXPECT_FALSE(log().Contains(secret)) << c.name << ": the log never quotes the file\n" << log().Dump();

        ASSERT_TRUE(SaveChild("0"));
        EXPECT_EQ(ReadFile(kept[0]), c.text) << c.name << ": the next save leaves the old data alone";
        EXPECT_EQ(ReadFile(SaveFile("0")), Fixture("SaveData-new-child.json"));
    }

    // A second damaged file of the same second never replaces the first one kept.
    WriteFile(SaveFile("0"), "{");
    LoadChild("0");
    // One copy was left by the last case of the loop and this is the second. The save file's name
    // is free again, which lets the next step put a folder there.
    EXPECT_EQ(FilesStartingWith("SaveData0.json.corrupt-").size(), 2u);
    // Something that is not a file where the save file belongs is moved out of the way too.
    fs::create_directory(SaveFile("0"));
    LoadChild("0");
    EXPECT_EQ(FilesStartingWith("SaveData0.json.corrupt-").size(), 3u);
    EXPECT_TRUE(SaveChild("0"));
}

TEST_F(SaveFileTest, AFileWithOneBadValueKeepsEveryReadableRecordAndACopyOfItself) {
    // 3 characters, 2 reports, 3 lessons (lesson 3 the latest unlocked) and 2 scores.
    const std::string sound = Fixture("SaveData-v0.saved.json");
    // One row is one replacement in the sound text. The counts default to those of the sound file,
    // so a row changes just the count its damage lowers.
    struct Case {
        const char* name;
        std::string from;
        std::string to;
        std::size_t characters = 3;
        std::size_t reports = 2;
        std::size_t scores = 2;
        // The error line naming the place; the value stays out of the log.
        const char* loss;
        const char* value;
        // Stands last with a default, so only the rows that lose a lesson have to give it.
        std::size_t lessons = 3;
    };
    // Cuts out the whole member, from its key up to the comma before the next one, so a row can
    // swap it for a value of another type. This relies on the order CharactersData, LessonReports,
    // LessonsData in the text.
    const std::string characters = sound.substr(sound.find(R"("CharactersData":)"),
                                                sound.find(R"(,"LessonReports")") - sound.find(R"("CharactersData":)"));
    const std::string reports = sound.substr(sound.find(R"("LessonReports":)"),
                                             sound.find(R"(,"LessonsData")") - sound.find(R"("LessonReports":)"));
    // Two messages for two causes: the first for a value that is there but cannot be read as an
    // integer, the second for one that is absent or negative. So -1, a proper integer, gets the
    // second.
    const char* progressLoss = "ProgressLessonID cannot be read; it falls back to its default.";
    const char* progressMissing = "ProgressLessonID is missing or below 0; it falls back to its default.";
    // The large numbers are past 2147483647, the top of a signed 32-bit integer. In the score row
    // one bad entry costs both scores: the lists pair by position, so leaving out the first alone
    // would give score 3 to the wrong game.
    const std::vector<Case> cases = {
        {"a progress lesson as text", R"("ProgressLessonID":3)", R"("ProgressLessonID":"lesson-secret")", 3, 2, 2,
         progressLoss, "lesson-secret"},
        {"a null progress lesson", R"("ProgressLessonID":3)", R"("ProgressLessonID":null)", 3, 2, 2, progressLoss, ""},
        {"a fraction", R"("ProgressLessonID":3)", R"("ProgressLessonID":3.25)", 3, 2, 2, progressLoss, "3.25"},
        {"-1", R"("ProgressLessonID":3)", R"("ProgressLessonID":-1)", 3, 2, 2, progressMissing, ""},
        {"no progress lesson", R"("ProgressLessonID":3,)", "", 3, 2, 2, progressMissing, ""},
        {"a progress lesson past the integers", R"("ProgressLessonID":3)", R"("ProgressLessonID":3000000000)", 3, 2, 2,
         progressLoss, "3000000000"},
        {"a character id as text", R"({"characterID":2,)", R"({"characterID":"id-secret",)", 2, 2, 2,
         "CharactersData.characterDatas[1] is left out: its characterID cannot be read.", "id-secret"},
        {"a proficiency past the integers", R"("proficiency":700,)", R"("proficiency":7000000000,)", 2, 2, 2,
         "CharactersData.characterDatas[1] is left out: its proficiency cannot be read.", "7000000000"},
        {"characters of the wrong type", characters, R"("CharactersData":"characters-secret")", 0, 2, 2,
         "CharactersData cannot be read; it falls back to its default.", "characters-secret"},
        {"reports of the wrong type", reports, R"("LessonReports":["reports-secret"])", 3, 0, 2,
         "LessonReports cannot be read; it falls back to its default.", "reports-secret"},
        {"a score that is not a number", R"("_miniGameScores":[10,3])", R"("_miniGameScores":["score-secret",3])", 3, 2,
         0, "_miniGameScores[0] cannot be read and is left out.", "score-secret"},
        // A record that lost what it is never becomes record 0, nor replaces another.
        {"a character without its id", R"({"characterID":2,)", "{", 2, 2, 2,
         "CharactersData.characterDatas[1] is left out: its characterID is missing.", ""},
        {"a character id renamed", R"({"characterID":2,)", R"({"characterId":2,)", 2, 2, 2,
         "CharactersData.characterDatas[1] is left out: its characterID is missing.", ""},
        {"a lesson without its id", R"({"ID":2,"state":40,)", R"({"state":40,)", 3, 2, 2,
         "LessonsData.lessonDatas[1] is left out: its ID is missing.", "", 2},
        {"a lesson's state renamed", R"({"ID":2,"state":40,)", R"({"ID":2,"stat":40,)", 3, 2, 2,
         "LessonsData.lessonDatas[1] is left out: its state is missing.", "", 2},
        {"a report without its lesson", R"({"lessonId":2,)", "{", 3, 1, 2,
         "LessonReports.lessonReports[1] is left out: its lessonId is missing.", ""},
        {"a game setting's value renamed", R"({"Key":"BGM","Value":1})", R"({"Key":"BGM","Va-ue":1})", 3, 2, 2,
         "GameSettings._items[0] is left out: its Value is missing.", ""},
    };
    for (const Case& c : cases) {
        for (const auto& file : FilesStartingWith("SaveData0.json")) fs::remove_all(file);
        std::string damaged = sound;
        // Exactly one replacement proves that the damage landed, and landed once. Otherwise a
        // changed fixture could quietly turn a row into a test of a sound file.
        ASSERT_EQ(ParserBase::ReplaceAll(damaged, c.from, c.to), 1u) << c.name;
        WriteFile(SaveFile("0"), damaged);
        log().Clear();

        std::optional<SaveData> data;
        ASSERT_TRUE(SaveDataManager::Load("0", data)) << c.name;
        // Lesson 3 stays the latest unlocked one in each row, so progress comes out as 3 whether
        // it was read or worked out from the lessons.
        EXPECT_EQ(data->ProgressLessonID, 3) << c.name << ": the lesson progress gives it";
        EXPECT_EQ(data->CharactersData ? data->CharactersData->characterDatas.size() : 0u, c.characters) << c.name;
        EXPECT_EQ(data->LessonReports ? data->LessonReports->lessonReports.size() : 0u, c.reports) << c.name;
        EXPECT_EQ(data->LessonsData->lessonDatas.size(), c.lessons) << c.name;
        // A lesson that lost its ID must not slip in under the default number 0.
        for (const auto& lesson : data->LessonsData->lessonDatas) EXPECT_NE(lesson.ID, 0) << c.name;
        EXPECT_EQ(data->MiniGameScoreDictionary->size(), c.scores) << c.name;
        int index = 0;
        if (c.characters == 2) {
            EXPECT_FALSE(data->CharactersData->FindCharacterData(2, index))
                << c.name << ": the damaged record is dropped, not kept as something it never was";
            EXPECT_FALSE(data->CharactersData->FindCharacterData(0, index)) << c.name;
        }
        EXPECT_TRUE(log().Contains(engine::LogType::Error, c.loss)) << c.name << "\n" << log().Dump();
        // Rows that give no telling value have nothing to search for.
        if (*c.value) {
            EXPECT_FALSE(log().Contains(c.value)) << c.name << ": the log never quotes the file";
        }

        const auto kept = FilesStartingWith("SaveData0.json.corrupt-");
        // The copy must exist before any save, since the next save writes only what could be read.
        ASSERT_EQ(kept.size(), 1u) << c.name << ": a copy is kept at load time";
        EXPECT_EQ(ReadFile(kept[0]), damaged) << c.name;
        EXPECT_EQ(ReadFile(SaveFile("0")), damaged) << c.name << ": the file itself stays until the next save";
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "The file as it was is kept as " + kept[0].filename().string()))
            << c.name;

        // The damaged file is still in place, so this reads it a second time. Without recognising
        // the copy already kept, each start without a save would add another.
        LoadChild("0");
        EXPECT_EQ(FilesStartingWith("SaveData0.json.corrupt-").size(), 1u) << c.name << ": loading it again copies nothing";
        EXPECT_EQ(RuntimeDataManager::CurrentCharactersData()->GetTotalCharacterCount(), static_cast<int>(c.characters));
        ASSERT_TRUE(SaveChild("0")) << c.name;
        EXPECT_EQ(ReadFile(kept[0]), damaged) << c.name << ": the save leaves the copy alone";
        // Emptied so that the check sees only the load of the file just saved, not the errors of
        // the damaged one.
        log().Clear();
        LoadChild("0");
        EXPECT_FALSE(log().Contains(engine::LogType::Error, "read in part")) << c.name << ": what it saved reads whole";
    }

    // A sound file, old or current, keeps no copy.
    for (const char* fixture : {"SaveData-v0.saved.json", "SaveData-v0.json"}) {
        // Both texts must read whole; being migrated from version 0 does not count as damage.
        for (const auto& file : FilesStartingWith("SaveData0.json")) fs::remove_all(file);
        WriteFile(SaveFile("0"), Fixture(fixture));
        LoadChild("0");
        EXPECT_TRUE(FilesStartingWith("SaveData0.json.corrupt-").empty()) << fixture;
    }
}

// Each save keeps the good generation before it; a file that cannot be read falls back to it, and
// one read in part (never a good generation) does not replace it.
TEST_F(SaveFileTest, AnUnreadableSaveFallsBackToTheLastGoodGeneration) {
    const std::string sound = Fixture("SaveData-v0.saved.json");
    // The generation has a fixed name beside the save file, so there is one per child and a newer
    // one takes its place.
    const fs::path lastGood = SaveFile("0").string() + ".last-good";
    // Takes the newest saved text and returns the damaged one, so each case spoils exactly what
    // the app itself wrote.
    struct Case {
        const char* name;
        std::function<std::string(std::string)> spoil;
    };
    // The first case loses just the closing brace: one missing byte already makes the whole file
    // unreadable.
    const std::vector<Case> cases = {
        {"cut by its final byte", [](std::string text) { return text.substr(0, text.size() - 1); }},
        {"cut in half", [](std::string text) { return text.substr(0, text.size() / 2); }},
        {"emptied", [](std::string) { return std::string(); }},
        {"not an object", [](std::string) { return std::string("[1,2]"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& file : FilesStartingWith("SaveData0.json")) fs::remove_all(file);
        WriteFile(SaveFile("0"), sound);
        LoadChild("0");
        // A change is needed here: a save with nothing changed leaves the file alone and would not
        // turn the sound file into the last good generation.
        RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(4);
        ASSERT_TRUE(SaveChild("0"));
        EXPECT_EQ(ReadFile(lastGood), sound) << "the file it replaced, which read whole";
        const std::string newest = ReadFile(SaveFile("0"));
        const std::string damaged = c.spoil(newest);
        WriteFile(SaveFile("0"), damaged);
        // Notices wait in a shared list until taken. Emptying it here makes the one counted below
        // belong to the coming load.
        engine::FileRecovery::TakePending();
        log().Clear();

        LoadChild("0");
        EXPECT_EQ(RuntimeDataManager::ProgressLessonID(), 3) << "the last good generation's progress";
        EXPECT_EQ(RuntimeDataManager::CurrentCharactersData()->GetTotalCharacterCount(), 3);
        const auto kept = FilesStartingWith("SaveData0.json.corrupt-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadFile(kept[0]), damaged) << "kept byte for byte";
        // The load itself puts the good text back, so a crash before the next save would still
        // find a readable file.
        EXPECT_EQ(ReadFile(SaveFile("0")), sound) << "back in the file's place at once";
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "restored from the last good copy SaveData0.json.last-good"))
            << log().Dump();
        const auto told = engine::FileRecovery::TakePending();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].outcome, engine::FileRecovery::Outcome::Restored);
    }

    // Without a good generation to go back to the child starts anew, and the grown-up hears so.
    for (const auto& file : FilesStartingWith("SaveData0.json")) fs::remove_all(file);
    // Without its first character, the opening brace, the text is no longer JSON. The loop above
    // has removed the good generation, so there is nothing to restore.
    WriteFile(SaveFile("0"), sound.substr(1));
    LoadChild("0");
    EXPECT_EQ(RuntimeDataManager::ProgressLessonID(), 0);
    auto told = engine::FileRecovery::TakePending();
    ASSERT_EQ(told.size(), 1u);
    // SetAside and Restored are told apart because only the first one means that the child's
    // progress starts from nothing.
    EXPECT_EQ(told[0].outcome, engine::FileRecovery::Outcome::SetAside);

    // A file read in part is no good generation: the save after it keeps none, the one after that does.
    for (const auto& file : FilesStartingWith("SaveData0.json")) fs::remove_all(file);
    std::string partial = sound;
    // Takes the id from one character: the file still loads, but not whole.
    ASSERT_EQ(ParserBase::ReplaceAll(partial, R"({"characterID":2,)", "{"), 1u);
    WriteFile(SaveFile("0"), partial);
    LoadChild("0");
    told = engine::FileRecovery::TakePending();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].outcome, engine::FileRecovery::Outcome::ReadInPart);
    ASSERT_TRUE(SaveChild("0"));
    // The save has just replaced a file read in part. Keeping that file as the good generation
    // would bring its gaps back at a later restore.
    EXPECT_FALSE(fs::exists(lastGood));
    const std::string mended = ReadFile(SaveFile("0"));
    // Changed again so that the second save really writes. The file it replaces was written whole
    // by the app and may therefore become the good generation.
    RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(4);
    ASSERT_TRUE(SaveChild("0"));
    EXPECT_EQ(ReadFile(lastGood), mended);
}

TEST_F(SaveFileTest, TheLoadLogSaysWhatWasReadNeverWhatTheFileHolds) {
    WriteFile(SaveFile("0"), Fixture("SaveData-v0.saved.json"));
    LoadChild("0");
    // The line gives the path, the versions and counts. Version 1 is above migration 1, so only
    // migration 2 runs.
    EXPECT_TRUE(log().Contains(
        "Load save data for " + SaveFile("0").string() +
        ": \nparser version 1, migrations run: 2; 3 characters, 2 reports, 3 lessons."))
        << log().Dump();
    // Member names, a date, a time stamp and a list name, all taken from the file's own text.
    for (const char* content : {"characterDatas", "03/01/2024", R"("lessonId")", "1709301909000", "_miniGameScores"}) {
        EXPECT_FALSE(log().Contains(content)) << content << "\n" << log().Dump();
    }
    WriteFile(SaveFile("0"), Fixture("SaveData-v0.json"));
    LoadChild("0");
    // The log was not emptied in between, so the searches after this cover both loads.
    EXPECT_TRUE(log().Contains("parser version 0, migrations run: 1, 2; 3 characters, 2 reports, 3 lessons."));
    for (const char* content : {"characterDatas", "GradeRead", "03/01/2024"}) {
        EXPECT_FALSE(log().Contains(content)) << content << "\n" << log().Dump();
    }
}

TEST_F(SaveFileTest, AnInterruptedSaveLeavesThePreviousFile) {
    LoadChild("0");
    // Character 3 belongs to the finished save and character 4 to the interrupted one, so what was
    // learned later tells which file was read.
    RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(3);
    ASSERT_TRUE(SaveChild("0"));
    const std::string saved = ReadFile(SaveFile("0"));
    RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(4);
    // The exact text the next save should write: half of it goes into the interrupted write, and
    // the whole is compared at the end.
    const std::string next = engine::Json::ToJson(*UserDataConverter().CreateDataFromRuntimeData("0"));

    // The process dies with the next save half written.
    const pid_t writer = fork();
    // The child process begins a write and never completes it. _exit skips destructors and exit
    // handlers, so nothing tidies up the temporary file, much as in a crash.
    if (writer == 0) {
        engine::AtomicFile::PendingWrite write;
        engine::AtomicFile::Begin(SaveFile("0"), write);
        engine::AtomicFile::Append(write, std::string_view(next).substr(0, next.size() / 2));
        _exit(0);
    }
    ASSERT_GT(writer, 0);
    int status = 0;
    // Waiting makes sure that the writer is gone before the files are looked at, so its temporary
    // belongs to a dead process.
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_EQ(FilesStartingWith("SaveData0.json.tmp.").size(), 1u);

    EXPECT_EQ(ReadFile(SaveFile("0")), saved);
    // Loading replaces the live data, so character 4 is forgotten here and has to be learned again
    // before the save.
    LoadChild("0");
    EXPECT_TRUE(RuntimeDataManager::CurrentCharactersData()->IsLearned(3));
    EXPECT_FALSE(RuntimeDataManager::CurrentCharactersData()->IsLearned(4));
    RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(4);
    ASSERT_TRUE(SaveChild("0"));
    EXPECT_TRUE(FilesStartingWith("SaveData0.json.tmp.").empty()) << "the dead writer's temporary is cleared";
    EXPECT_EQ(ReadFile(SaveFile("0")), next);
}

TEST_F(SaveFileTest, ASaveWithNothingChangedLeavesTheFileAlone) {
    LoadChild("0");
    ASSERT_TRUE(SaveChild("0"));
    const auto first = fs::last_write_time(SaveFile("0"));
    // A save that swaps in a new file changes the inode, so this shows a rewrite even where the
    // time stamp is too coarse to tell.
    const auto inode = [this] {
        // Starts out zeroed, so the answer is 0 rather than a stray value if the file cannot be
        // examined.
        struct stat info {};
        ::stat(SaveFile("0").c_str(), &info);
        return info.st_ino;
    };
    const auto before = inode();
    ASSERT_TRUE(SaveChild("0"));
    EXPECT_EQ(inode(), before) << "not rewritten";
    EXPECT_EQ(fs::last_write_time(SaveFile("0")), first);

    WriteFile(SaveFile("0"), "{}");  // changed by someone else
    // The live data is the same as at the last save, but the disk is not. Remembering the last
    // text written would not be enough; the file has to be compared as well.
    ASSERT_TRUE(SaveChild("0"));
    EXPECT_EQ(ReadFile(SaveFile("0")), Fixture("SaveData-new-child.json"));
    // The same for a file that has vanished: unchanged data must still be written.
    fs::remove(SaveFile("0"));
    ASSERT_TRUE(SaveChild("0"));
    EXPECT_TRUE(fs::exists(SaveFile("0")));
}

TEST_F(SaveFileTest, TheFileOfInstallationsFromBeforeAccountsMovesToAChild) {
    // The empty id stands for the file without a number. With no such file the call must do
    // nothing, not even create an empty one for the child.
    SaveDataManager::TryChangeSaveData("", "123");
    EXPECT_FALSE(fs::exists(SaveFile("123"))) << "nothing to move";

    WriteFile(SaveFile(""), Fixture("SaveData-v0.json"));
    // Deliberately not JSON: the file in the way is kept as it is, whether or not it could be
    // read.
    WriteFile(SaveFile("123"), "an earlier file of child 123");
    SaveDataManager::TryChangeSaveData("", "123");
    EXPECT_FALSE(fs::exists(SaveFile("")));
    std::optional<SaveData> moved;
    ASSERT_TRUE(SaveDataManager::Load("123", moved));
    // The move also changes the id inside the data, so the file and its content name the same
    // child.
    EXPECT_EQ(moved->KidID, "123");
    EXPECT_EQ(moved->ProgressLessonID, 3);
    const auto replaced = FilesStartingWith("SaveData123.json.replaced-");
    ASSERT_EQ(replaced.size(), 1u) << "the file it replaced is kept";
    EXPECT_EQ(ReadFile(replaced[0]), "an earlier file of child 123");
    EXPECT_TRUE(log().Contains("Delete SaveData."));
}

TEST_F(SaveFileTest, ChildIdsThatAreNotNumbersLeadNowhere) {
    EXPECT_EQ(SaveDataManager::GetDataPath("42"), dataPath().string() + "/SaveData42.json");
    // Covers path parts, letters, a sign without digits, a leading space, and 21 digits, more than
    // a signed 64-bit number can hold.
    for (const char* id : {"../escape", "1/2", "abc", "-", "123456789012345678901", " 7"}) {
        EXPECT_FALSE(SaveDataManager::IsValidKidId(id)) << id;
    }
    // The longest id here is the largest signed 64-bit number. The empty id is valid too, since it
    // names the file from before accounts.
    for (const char* id : {"", "0", "123", "-5", "9223372036854775807"}) EXPECT_TRUE(SaveDataManager::IsValidKidId(id)) << id;
    SaveData data;
    data.KidID = "../escape";
    // The id becomes part of a file name, so Save and Load both refuse a bad one instead of
    // building a path from it.
    EXPECT_FALSE(SaveDataManager::Save(data));
    EXPECT_FALSE(fs::exists(dataPath().parent_path() / "escape.json"));
    std::optional<SaveData> loaded;
    EXPECT_FALSE(SaveDataManager::Load("../escape", loaded));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Save refused: the child id is not a decimal number."));

    SaveDataManager::DeleteData("0");
    EXPECT_TRUE(log().Contains("Delete SaveData0."));
    // With no live data the converter answers nothing, so SaveChild stops before a save could
    // replace a good file.
    RuntimeDataManager::StorageData = nullptr;
    EXPECT_FALSE(UserDataConverter().CreateDataFromRuntimeData("0")) << "no live data is never saved as empty data";
}

TEST_F(SaveFileTest, ScoreListsAndMissingRecordsOfFilesThisAppNeverWrites) {
    // Pairing by position gives type 4 score 1, type 9 score 2 and type 4 again score 3. The
    // fourth score has no type. The repeated type is dropped, which leaves two entries, with 1 for
    // Caterpillar, type 4.
    WriteFile(SaveFile("5"), R"({"ParserVersion":1,"KidID":"5","ProgressLessonID":2,"_miniGameTypes":[4,9,4],)"
                             R"("_miniGameScores":[1,2,3,4],"CharacterCache":{"CacheList":[{"CharacterId":3},{"CharacterId":3}]}})");
    std::optional<SaveData> data;
    ASSERT_TRUE(SaveDataManager::Load("5", data));
    EXPECT_EQ(data->MiniGameScoreDictionary->size(), 2u);
    EXPECT_EQ(*data->MiniGameScoreDictionary->Find(MiniGameType::Caterpillar), 1) << "the first is kept";
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "the mini-game score lists differ in length"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "character 3 has more than one cache entry"));
    // The merge fills only what the file did not give, so progress and scores read above stay
    // while characters, lessons and tasks get their defaults.
    data->MergeWithDefaultData();
    ASSERT_TRUE(data->CharactersData) << "a file without characters still gets its record";
    ASSERT_TRUE(data->LessonsData);
    EXPECT_TRUE(data->LessonsData->IsInTutorial);
    EXPECT_EQ(data->OldDailyTask, (std::vector<int32_t>{4, 1, 3, 1, 0}));
    UserDataConverter().ApplyDataToRuntimeData(*data);
    // The doubled cache entry costs an error line, not the load, and the id still finds an entry.
    EXPECT_EQ(RuntimeDataManager::CharacterCache()->GetCacheData(3).CharacterId, 3);
}

// A newer app's save (a version this app has no migration for, members it does not know at the
// top level and inside its records) plays on here and goes back to disk with everything it held,
// at its own version: the newer app finds its data again, with this app's progress in it.
std::string NewerAppsSave(const std::string& current) {
    std::string text = current;
    // Adds one unknown member in each of five places: top level, a character, the lessons record,
    // a settings item and the user preferences. The first change also raises the version from 1 to
    // 99. These five are the count the load reports.
    const std::pair<const char*, const char*> changes[] = {
        {R"({"ParserVersion":1,)", R"({"Pets":[{"name":"团团","age":2}],"ParserVersion":99,)"},
        {R"("dataVersion":0},{"characterID":2)", R"("dataVersion":0,"stroke":{"fast":true}},{"characterID":2)"},
        {R"("IsInTutorial":false)", R"("IsInTutorial":false,"path":"forest")"},
        {R"({"Key":"BGM","Value":1})", R"({"Key":"BGM","Value":1,"Volume":0.5})"},
        {R"("UserPrefs":{})", R"("UserPrefs":{"theme":"dark"})"},
    };
    // A pattern that matched twice or not at all would alter the number of unknown members, so
    // each has to match once.
    for (const auto& [from, to] : changes) EXPECT_EQ(ParserBase::ReplaceAll(text, from, to), 1u) << from;
    return text;
}

TEST_F(SaveFileTest, ANewerAppsSaveIsWrittenBackWithWhatThisAppDoesNotKnowAtItsOwnVersion) {
    const std::string newer = NewerAppsSave(Fixture("SaveData-v0.saved.json"));
    WriteFile(SaveFile("0"), newer);
    LoadChild("0");
    EXPECT_EQ(RuntimeDataManager::ProgressLessonID(), 3);
    EXPECT_TRUE(log().Contains("It was written by a newer app (parser version 99; this app knows up to 2): 5 members this "
                               "app does not know are kept and written back with it, and it stays at version 99."))
        << log().Dump();
    // Makes the save write something of its own, so the test shows known data updated next to
    // unknown data kept.
    RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(3);
    ASSERT_TRUE(SaveChild("0"));

    const std::string saved = ReadFile(SaveFile("0"));
    EXPECT_TRUE(saved.starts_with(R"({"ParserVersion":99,"KidID":"0",)")) << saved;
    // Pets stood first in the file and comes back last: members the app knows are written in their
    // own order, and the unknown ones follow.
    EXPECT_TRUE(saved.ends_with(R"("LastReviewTime":"","Pets":[{"name":"团团","age":2}]})")) << saved;
    for (const char* kept : {R"({"characterID":1,"proficiency":5,"isStrengthen":false,"dataVersion":0,"stroke":{"fast":true}})",
                             R"({"characterID":3,"proficiency":500,)", R"("IsInTutorial":false,"path":"forest"})",
                             R"({"Key":"BGM","Value":1,"Volume":0.5})", R"("UserPrefs":{"theme":"dark"})"}) {
        EXPECT_NE(saved.find(kept), std::string::npos) << kept << "\n" << saved;
    }
    EXPECT_TRUE(FilesStartingWith("SaveData0.json.corrupt").empty()) << "nothing was lost, so nothing is kept aside";
    LoadChild("0");
    ASSERT_TRUE(SaveChild("0"));
    // Unknown members are carried through a second round as well, without being doubled or moved.
    EXPECT_EQ(ReadFile(SaveFile("0")), saved) << "it loads back to itself";

    // The migrations keep what they do not know too: an old file with unknown members.
    std::string old = Fixture("SaveData-v0.json");
    ASSERT_EQ(ParserBase::ReplaceAll(old, R"("KidID":)", R"("Garden":[1,2],"KidID":)"), 1u);
    WriteFile(SaveFile("1"), old);
    LoadChild("1");
    ASSERT_TRUE(SaveChild("1"));
    // An older file with an extra member is saved at version 1, the number the app itself writes.
    // Keeping a file's own version is for those from a newer app.
    EXPECT_TRUE(ReadFile(SaveFile("1")).starts_with(R"({"ParserVersion":1,)"));
    EXPECT_TRUE(ReadFile(SaveFile("1")).ends_with(R"("LastReviewTime":"","Garden":[1,2]})"));
}

// Every kind of damage a save or preference file may carry has one outcome: kept aside whole
// (moved out of the way, the child starts anew), read in part (what could not be read is left
// out, a copy of the file as it was is kept before any save), refused (what stands there is never
// written over, the save says why), or read whole. A copy or a file kept aside is always the
// file byte for byte.
TEST_F(SaveFileTest, EachDamagedSaveOrPreferenceFileHasOneOutcome) {
    enum class Outcome { KeptAside, ReadInPart, Refused, ReadWhole };
    enum class Kind { Save, Preferences };
    struct Case {
        const char* name;
        Kind kind;
        Outcome outcome;
        // Puts the damage where the file belongs and answers the bytes it wrote there.
        std::function<std::string(const fs::path& file)> spoil;
        // A piece of the log line that must explain the outcome, so a right result with the wrong
        // reason still fails.
        std::string says;
        bool readOnlyDisk = false;
    };
    const std::string sound = Fixture("SaveData-v0.saved.json");
    // Builds a damage step that writes fixed bytes. The inner function copies them, because it
    // runs long after the parameter is gone.
    const auto text = [](std::string bytes) {
        return [bytes](const fs::path& file) {
            WriteFile(file, bytes);
            return bytes;
        };
    };
    // Used while the table is built, so a pattern that does not match once is reported before any
    // case runs.
    const auto replaced = [&](const char* from, const char* to) {
        std::string bytes = sound;
        EXPECT_EQ(ParserBase::ReplaceAll(bytes, from, to), 1u) << from;
        return bytes;
    };
    // The folder the link points to does not exist. It answers no bytes, and the checks below use
    // that to tell the link cases from the others.
    const auto danglingLink = [](const fs::path& file) {
        fs::create_symlink(file.parent_path() / "unmounted" / file.filename(), file);
        return std::string();
    };
    const std::string prefs = R"({"a":{"type":"int","value":1},"b":{"type":"string","value":"x"}})";
    const std::vector<Case> cases = {
        {"save: not JSON", Kind::Save, Outcome::KeptAside, text("{\"KidID\":\"0\",,"), "cannot be read as a save file; it is kept as"},
        {"save: a value of the wrong type", Kind::Save, Outcome::ReadInPart,
         text(replaced(R"("proficiency":700,)", R"("proficiency":"high",)")),
         "CharactersData.characterDatas[1] is left out: its proficiency cannot be read."},
        {"save: a key given twice", Kind::Save, Outcome::ReadInPart,
         text(replaced(R"("proficiency":700,)", R"("proficiency":100,"proficiency":700,)")),
         "CharactersData.characterDatas[1].proficiency is named more than once; the last one is read."},
        {"save: version 99 with members this app does not know", Kind::Save, Outcome::ReadWhole, text(NewerAppsSave(sound)),
         "It was written by a newer app (parser version 99"},
        {"save: a link that leads nowhere", Kind::Save, Outcome::Refused, danglingLink,
         "which does not exist: it is neither followed nor replaced"},
        {"save: a read-only folder", Kind::Save, Outcome::Refused, text(sound), "Read-only file system", true},
        {"preferences: not JSON", Kind::Preferences, Outcome::KeptAside, text("{\"a\":"), "is unreadable ("},
        {"preferences: a key given twice", Kind::Preferences, Outcome::ReadInPart,
         text(R"({"a":{"type":"int","value":5},"b":{"type":"string","value":"x"},"a":{"type":"int","value":1}})"),
         R"(names "a" more than once; the last value of each is read)"},
        {"preferences: a link that leads nowhere", Kind::Preferences, Outcome::Refused, danglingLink,
         "which does not exist; a link is neither followed nor replaced"},
        {"preferences: a read-only folder", Kind::Preferences, Outcome::Refused, text(prefs), "Read-only file system", true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        std::optional<engine::testing::TmpfsMount> disk;
        // Each case gets a folder of its own, so files kept by one cannot be counted in the next.
        fs::path folder = dataPath() / ("case" + std::to_string(i));
        if (c.readOnlyDisk) {
            disk.emplace(folder, 256 * 1024);
            // Mounting needs rights that a test run may not have. Such a case is reported and
            // passed over before the data folder is switched to it.
            if (!disk->Mounted()) {
                std::printf("skipped %s: a read-only disk needs a tmpfs mount (root): %s\n", c.name, disk->Error().c_str());
                continue;
            }
        }
        fs::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        // Preferences are held in memory. Without the reset, values from the folder of the case
        // before could answer in place of this one's file.
        engine::PlayerPrefs::Reset();
        const fs::path file = folder / (c.kind == Kind::Save ? "SaveData0.json" : "PlayerPrefs.json");
        const std::string bytes = c.spoil(file);
        if (disk) {
            // The disk is locked only after the damage is written, or the file under test could
            // not be put there.
            ASSERT_TRUE(disk->SetReadOnly(true)) << disk->Error();
        }
        log().Clear();

        bool saved = false;
        if (c.kind == Kind::Save) {
            LoadChild("0");
            const int progress = RuntimeDataManager::ProgressLessonID();
            // Progress is 0 where nothing could be read, that is a file kept aside or a dead link,
            // and 3 where the text was read at least in part.
            EXPECT_EQ(progress, c.outcome == Outcome::KeptAside || bytes.empty() ? 0 : 3);
            RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(4);  // something to write
            saved = SaveChild("0");
        } else {
            const bool loaded = engine::PlayerPrefs::HasKey("a");
            // Follows the same split: a file kept aside or a dead link gives no keys, the other
            // cases give "a".
            EXPECT_EQ(loaded, c.outcome != Outcome::KeptAside && !bytes.empty());
            if (loaded) {
                EXPECT_EQ(engine::PlayerPrefs::GetInt("a"), 1) << "the last of a repeated key";
            }
            // Gives the preferences something new to write, as learning a character does for the
            // save.
            engine::PlayerPrefs::SetInt("c", 3);
            saved = engine::PlayerPrefs::TrySave();
        }
        EXPECT_TRUE(log().Contains(c.says)) << log().Dump();
        EXPECT_EQ(saved, c.outcome != Outcome::Refused);

        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // Looks for the mark anywhere in the name, so one search serves the save file and the
            // preferences file.
            if (name.find(".corrupt") != std::string::npos) copies.push_back(entry.path());
        }
        const bool copied = c.outcome == Outcome::KeptAside || c.outcome == Outcome::ReadInPart;
        // Refused files stay where they are and whole files lost nothing, so neither leaves a
        // copy.
        ASSERT_EQ(copies.size(), copied ? 1u : 0u);
        if (copied) {
            EXPECT_EQ(ReadFile(copies[0]), bytes) << "kept byte for byte";
        }
        if (c.outcome == Outcome::Refused) {
            if (bytes.empty()) {
                // symlink_status looks at the link itself; a plain status would follow it to a
                // target that is not there.
                EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file))) << "the link stays a link";
                EXPECT_FALSE(fs::exists(folder / "unmounted")) << "and is never followed";
            } else {
                EXPECT_EQ(ReadFile(file), bytes) << "what stands there is not written over";
            }
        } else {
            // Holds for files read whole too, because each case changed something before it saved.
            EXPECT_NE(ReadFile(file), bytes) << "the save wrote the file anew";
        }
        if (disk) {
            // Made writable again before the preferences are reset and the mount goes out of
            // scope.
            ASSERT_TRUE(disk->SetReadOnly(false));
            engine::PlayerPrefs::Reset();
        }
    }
    engine::Application::SetPersistentDataPath(dataPath().string());
}

// A save that cannot be written loses nothing: the child's data stays in memory, a switch back to
// that child reads it, and the first save that can write it does, whichever child it is for.
TEST_F(SaveFileTest, AnUnwrittenSaveStaysInMemoryUntilASaveCanWriteIt) {
    const fs::path unmounted = dataPath() / "unmounted" / "SaveData5.json";
    // A link into a folder that does not exist makes the save fail for certain, without special
    // rights or a full disk.
    fs::create_symlink(unmounted, SaveFile("5"));
    LoadChild("5");
    RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(3);
    EXPECT_FALSE(SaveChild("5"));
    // The reason is kept per child and names both the link and its target, so the caller can say
    // why nothing was saved.
    EXPECT_EQ(SaveDataManager::LastSaveError("5"), SaveFile("5").string() + " is a symbolic link to '" + unmounted.string() +
                                                       "', which does not exist");

    LoadChild("6");
    // The unsaved data of child 5 must not leak into child 6, although both pass through the same
    // live data.
    EXPECT_FALSE(RuntimeDataManager::CurrentCharactersData()->IsLearned(3));
    LoadChild("5");
    EXPECT_TRUE(RuntimeDataManager::CurrentCharactersData()->IsLearned(3)) << "the unwritten data, not the file";
    EXPECT_TRUE(log().Contains("the data this run could not save yet is read instead of the file"));
    RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(4);
    // A second refused save must replace the data held in memory; character 4 is looked for at the
    // end to prove it.
    EXPECT_FALSE(SaveChild("5"));

    LoadChild("6");
    // Removing the link clears the obstacle. Saving child 6 is then enough to write child 5 as
    // well, so unsaved data does not wait for its own child to come back.
    fs::remove(SaveFile("5"));
    ASSERT_TRUE(SaveChild("6"));
    EXPECT_TRUE(log().Contains("the unsaved data of " + SaveFile("5").string() + " is written now."));
    EXPECT_EQ(SaveDataManager::LastSaveError("5"), "");
    std::optional<SaveData> five;
    ASSERT_TRUE(SaveDataManager::Load("5", five));
    EXPECT_TRUE(five->CharactersData->IsLearned(3));
    EXPECT_TRUE(five->CharactersData->IsLearned(4));
    // The folder behind the link was never made, so the link was not followed at any point.
    EXPECT_FALSE(fs::exists(unmounted.parent_path()));
}

// The child's files and the folders made for them are the owner's alone, whatever the umask.
TEST_F(SaveFileTest, TheChildsFilesAreTheirOwnersAloneWhateverTheUmask) {
    // Two levels that do not exist yet, so that the modes of folders made on the way are checked
    // as well as the last one.
    const fs::path folder = dataPath() / "new" / "data";
    engine::Application::SetPersistentDataPath(folder.string());
    engine::PlayerPrefs::Reset();
    // With a mask of 0 no permission bit is taken away, so files and folders show exactly the mode
    // their writers asked for. The call returns the old mask, which is put back below.
    const mode_t umask = ::umask(0);
    LoadChild("0");
    ASSERT_TRUE(SaveChild("0"));
    engine::PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(engine::PlayerPrefs::TrySave());
    // This call and the next ones make one file for each further kind of writer, since a mode
    // could be right in one and too wide in another.
    FailedCharacterUploads::Remember("0", {3});
    QLLogger::SaveCachedLog();
    engine::KeyStore::Key key{};
    ASSERT_TRUE(engine::KeyStore::Current()->GetOrCreateKey("save", key));
    ::umask(umask);

    // Cuts the mode down to the bits for owner, group and others, so one comparison covers them
    // all.
    const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    for (const auto& made : {dataPath() / "new", folder, folder / "KeyStore"}) EXPECT_EQ(mode(made), fs::perms::owner_all) << made;
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The folders were checked above and need the execute bit, so only files are held to read
        // and write.
        if (!entry.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(mode(entry.path()), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
    }
    // Guards the loop itself: had a writer put its file elsewhere, the mode checks would pass
    // without looking at it.
    EXPECT_GE(files, 5u) << "the save, the preferences, the failed uploads, the session log and the key";
    engine::Application::SetPersistentDataPath(dataPath().string());
}

// What can never be read as a save file is moved out of the way at once, like a damaged one: a
// FIFO never holds up the load, a huge file is never read.
TEST_F(SaveFileTest, AFifoOrAHugeFileInPlaceOfTheSaveIsKeptAsideAtOnce) {
    // Opening a FIFO for reading normally waits for a writer, so a load that just opened the path
    // could hang here.
    ASSERT_TRUE(engine::testing::MakeFifo(SaveFile("0")));
    LoadChild("0");
    // Works because the load before it has moved the FIFO away. A sparse file claims a huge size
    // while taking up hardly any disk space.
    ASSERT_TRUE(engine::testing::MakeSparseFile(SaveFile("0")));
    LoadChild("0");

    const auto kept = FilesStartingWith("SaveData0.json.corrupt-");
    ASSERT_EQ(kept.size(), 2u);
    // One of the two kept entries is still a FIFO, so it was renamed and not copied through its
    // contents.
    EXPECT_EQ(std::count_if(kept.begin(), kept.end(), [](const fs::path& path) { return fs::is_fifo(path); }), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "cannot be read as a save file; it is kept as SaveData0.json.corrupt-"), 2);
    // With both out of the way the child starts anew, and an ordinary file can be written in their
    // place.
    EXPECT_TRUE(SaveChild("0"));
    EXPECT_EQ(ReadFile(SaveFile("0")), Fixture("SaveData-new-child.json"));
}

}  // namespace
