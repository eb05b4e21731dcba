/*
 * Plays the ending of a two-character lesson from its start until every place has been tapped.
 * SetUp writes the character dictionary and the lesson catalogue and selects the lesson before
 * initialising the ending, which takes its characters from that data. The test then passes through
 * the cut scene, in which taps are ignored, and reads the pronunciations asked for and the finish
 * from the log and the journal.
 */
#include "app/lesson/EndingActivity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitFixture.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/Lesson.h"
#include "app/lesson/activities/GeneralTapObject.h"
#include "engine/core/GameObject.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson {
namespace {

// The ending of a lesson of two characters, with three character places to tap.
class EndingActivityTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        CharacterDictionary dictionary;
        dictionary.characters = {Character(1, "一", "一", "yi-1", 1, "一", {}, {}), Character(2, "二", "二", "e-4r", 2, "二", {}, {})};
        WriteResource("CharacterAssets/CharacterDictionary.json", engine::Json::ToJson(dictionary));
        LessonConfigsContainer catalogue;
        // Lesson 1 names characters 1 and 2, the ids written to the dictionary above; the ending's
        // list of two depends on these agreeing.
        catalogue.lessonConfigs.emplace_back(1, LessonInfo{LessonType::Lesson, 1, {1, 2}, "BGM_Lesson"},
                                             std::vector<LessonConfigsAction>{}, 1, std::vector<LessonConfigsTask>{}, 0);
        WriteResource("Lesson/LessonConfigs.json", engine::Json::ToJson(catalogue));
        DataManagement::RuntimeDataManager::SetCurrentLessonID(1);

        ending = engine::GameObject::Create("Ending")->AddComponent<EndingActivity>();
        ending->playHintVoOnStart = false;
        ending->playReward = false;
        ending->visual = engine::GameObject::Create("EndingVisual", ending->transform());
        for (int k = 0; k < 3; ++k) {
            // The places land at x = -3, 0 and 3, the points the test taps. The third has no
            // character to go with it.
            auto* place = Tappable("Place" + std::to_string(k), {static_cast<float>(k) * 3 - 3, 0, 0});
            ending->tapObjects.push_back(place->AddComponent<GeneralTapObject>());
        }
        ending->InitializeActivity();
    }

    // Which pronunciations were asked for: a character without a sound record says so in the log.
    int Asked(const std::string& pinyin) { return log().Count("no pinyin " + pinyin); }

    EndingActivity* ending = nullptr;
};

TEST_F(EndingActivityTest, TheEndingMarksTheLessonDoneThenLetsTheChildTapTheCharactersToHearThem) {
    EXPECT_FALSE(ending->visual->activeSelf()) << "hidden until it starts";
    ASSERT_EQ(ending->CharacterList().size(), 2u);
    std::vector<std::string> lessonLines;
    // Registered before the start because the done flag is asked for during StartActivity. No
    // lesson exists here, so the complaint about that is the evidence of the request.
    Lesson::OnLogLine().Add(engine::Delegate<void(std::string)>([&lessonLines](std::string line) { lessonLines.push_back(line); }));
    ending->StartActivity({});
    EXPECT_EQ(lessonLines, std::vector<std::string>{"there is no lesson instance!"}) << "the done flag is asked for at the start";
    EXPECT_TRUE(ending->visual->activeSelf());
    Tap({-3, 0, 0});
    EXPECT_EQ(Asked("yi-1"), 0) << "no taps during the cut scene";
    RunFor(2.0f);
    Tap({-3, 0, 0});
    EXPECT_EQ(Asked("yi-1"), 1);
    Tap({0, 0, 0});
    EXPECT_EQ(Asked("e-4r"), 1);
    // Counts every pronunciation, since the third place has no particular one to look for. Its tap
    // stays silent but is still needed for the finish.
    const int before = log().Count("no pinyin ");
    Tap({3, 0, 0});
    EXPECT_EQ(log().Count("no pinyin "), before) << "a place beyond the lesson's characters says nothing";
    RunFor(1.0f);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "finish Ending"), journal.end()) << "every place tapped";
}

}  // namespace
}  // namespace TB::QL::Lesson
