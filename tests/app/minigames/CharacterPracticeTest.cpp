/*
 * Checks the character practice that runs before a minigame, first on a small practice built by
 * hand and then on the shipped prefab. Initialize is a coroutine that takes a character id, hands
 * it to the components under the practice and sets the word state; it has to finish before
 * DoStart. DoStart then plays the steps in order and calls back when the last has ended, which is
 * the game's signal to begin. Meanwhile the game's root carries a sorting group, which is gone
 * again a frame after the callback.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/activities/Activity.h"
#include "app/activities/ActivityManager.h"
#include "app/data/Word.h"
#include "app/lesson/ILessonSetup.h"
#include "app/lesson/activities/ICharacterActivity.h"
#include "app/minigames/Practice/CharacterPracticeManager.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"
#include "app/activities/ActivitiesRegistry.h"
#include "app/activities/CharacterRenderUtility.h"
#include "app/lesson/LessonRegistry.h"
#include "app/minigames/MiniGamesRegistry.h"
#include "engine/serialization/ContentFiles.h"

namespace TB::QL::Cards {
namespace {

// A practice step that learns its character and ends when the test says so.
class PracticeStep : public Core::Activity, public Lesson::ICharacterActivity {
public:
    std::string character;
    bool running = false;
    void SetCharacter(const Character& c) override { character = c.CharacterName; }
    void SetCharacterGroup(const std::vector<Character>&) override {}
    void SetUtils(Lesson::LessonUtilsHolder*) override {}
    // Lets the test decide when the step is over; without this call the practice stays on the
    // step, however many frames pass.
    void End() { DoFinish(); }

protected:
    void Initialize() override {}
    void DoStart() override { running = true; }
    void DoToggleEnable(bool) override {}
};

// Records the id it is given. Both ways of setup store it alike, so the probe shows that it was
// reached, not by which call.
class SetupProbe : public engine::Behaviour, public Lesson::ILessonSetup {
public:
    int character = 0;
    void Setup(int id) override { character = id; }
    void ForceSetup(int id) override { character = id; }
};

class CharacterPracticeTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The shipped lesson and character data are copied into the test's resources, so the
        // expected chapters depend on the real content and change with it.
        const std::string content = std::string(QUILLORA_SOURCE_DIR) + "/content/Resources/";
        for (const char* file : {"Lesson/LessonConfigs.json", "CharacterAssets/CharacterDictionary.json"})
            WriteResource(file, engine::testing::FileText(content + file));
        auto* root = engine::GameObject::Create("CharacterPractice");
        practice = root->AddComponent<CharacterPracticeManager>();
        // Set by hand because this practice is put together in code and not loaded from a prefab.
        practice->_activityManager = root->AddComponent<Core::ActivityManager>();
        for (const char* name : {"First", "Second"}) {
            steps.push_back(engine::GameObject::Create(name, root->transform())->AddComponent<PracticeStep>());
        }
        // Switched off before Initialize runs, so the id reaches the probe only if the search for
        // components includes inactive objects.
        auto* hidden = engine::GameObject::Create("Hidden", root->transform());
        probe = hidden->AddComponent<SetupProbe>();
        hidden->SetActive(false);
    }
    void Initialize(int character) {
        bool done = false;
        // Wraps the awaited call so that its end can be seen from outside. The lambda captures
        // nothing: its arguments are kept in the coroutine's own frame, while captures would live
        // in the lambda object.
        auto routine = [](CharacterPracticeManager* p, int id, bool& flag) -> engine::Routine {
            co_await p->Initialize(id);
            flag = true;
        };
        practice->StartCoroutine(routine(practice, character, done));
        // Steps until the flag is set and gives up after 30 frames, so an initialisation that
        // hangs fails the test and does not block the run.
        for (int frame = 0; frame < 30 && !done; ++frame) Step();
        ASSERT_TRUE(done);
    }

    CharacterPracticeManager* practice = nullptr;
    std::vector<PracticeStep*> steps;
    SetupProbe* probe = nullptr;
};

// Word pictures come from the pack of the chapter that teaches the character: the app's own
// for the shipped lessons 1 to 4.
TEST_F(CharacterPracticeTest, TheWordsComeFromThePackOfTheLessonThatTeachesTheCharacter) {
    struct Case {
        int character;
        int chapter;
        bool inApp;
    };
    // Both cases use the same practice, so the second also shows that a new Initialize replaces
    // the chapter, pack and character of the one before.
    for (const Case c : {Case{13, 1, true}, Case{27, 2, false}}) {
        Initialize(c.character);
        EXPECT_EQ(Word::CurrentChapter(), c.chapter) << c.character;
        EXPECT_EQ(Word::CurrentInIpa(), c.inApp) << c.character;
        EXPECT_EQ(practice->MyCharacter(), c.character);
    }
    // 27 is the id of the last case; the probe was given 13 before it.
    EXPECT_EQ(probe->character, 27) << "a component on a hidden object is set up too";
    EXPECT_FALSE(steps[0]->character.empty());
}

TEST_F(CharacterPracticeTest, TheGameStartsOnlyAfterTheLastStepAndWithoutTheOrderItWasGiven) {
    Initialize(13);
    auto* game = engine::GameObject::Create("GameRoot");
    bool gameStarted = false;
    practice->DoStart(game->transform(), [&] { gameStarted = true; });
    // The group is there as soon as DoStart returns, before any frame has run.
    ASSERT_NE(game->GetComponent<engine::SortingGroup>(), nullptr);
    EXPECT_EQ(game->GetComponent<engine::SortingGroup>()->sortingOrder(), 8);
    Step();
    ASSERT_TRUE(steps[0]->running);
    steps[0]->End();
    Step();
    // One of two steps has ended, so a callback here would mean that the practice does not wait
    // for the whole list.
    EXPECT_FALSE(gameStarted);
    steps[1]->End();
    Step();
    EXPECT_TRUE(gameStarted);
    // The callback comes first and the group goes after it, so the test grants one more frame
    // before looking.
    Step();
    EXPECT_EQ(game->GetComponent<engine::SortingGroup>(), nullptr);
}

// The shipped practice: a breath, the character shown from its strokes and spoken, a breath; the
// game waits for all of it.
TEST_F(CharacterPracticeTest, TheShippedPracticeShowsTheCharacterBeforeTheGame) {
    // Types are registered and the prefab's text is written before CreateInstance, which needs
    // both to build the practice with its components.
    Core::ActivitiesRegistry::RegisterTypes();
    SVGCharacter::CharacterRenderUtility::RegisterContentTypes();
    Lesson::LessonRegistry::RegisterTypes();
    MiniGamesRegistry::RegisterTypes();
    engine::ContentFiles::Install();
    const std::string content = std::string(QUILLORA_SOURCE_DIR) + "/content/Resources/";
    WriteResource("Practice/CharacterPractice.prefab.json", engine::testing::FileText(content + "Practice/CharacterPractice.prefab.json"));
    auto* scene = engine::GameObject::Create("MiniGameScene");
    CharacterPracticeManager* shipped = CharacterPracticeManager::CreateInstance(scene->transform());
    ASSERT_NE(shipped, nullptr);
    // The Initialize helper works on this member, so it is pointed at the shipped practice in
    // place of the one made in SetUp.
    practice = shipped;
    Initialize(13);
    // The path is relative to the practice's root and has to match the object names in the prefab;
    // renaming one of them there stops the test here.
    auto* glyph = shipped->transform()->Find("MeetCharacter/ShowCharacter/Glyph");
    ASSERT_NE(glyph, nullptr);
    auto* game = engine::GameObject::Create("GameRoot");
    bool gameStarted = false, glyphShown = false;
    shipped->DoStart(game->transform(), [&] { gameStarted = true; });
    for (int frame = 0; frame < 600 && !gameStarted; ++frame) {
        Step();
        // Gathered over the frames, because the glyph may be hidden again by the time the game
        // starts. activeInHierarchy also requires its parents to be active, so a glyph under a
        // step that is switched off does not count.
        glyphShown |= glyph->gameObject()->activeInHierarchy();
    }
    EXPECT_TRUE(gameStarted);
    EXPECT_TRUE(glyphShown);
    Step();
    EXPECT_EQ(game->GetComponent<engine::SortingGroup>(), nullptr);
}

}  // namespace
}  // namespace TB::QL::Cards
