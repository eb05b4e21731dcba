#include "ContentPrefabs.h"

#include "ContentBackgrounds.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "app/activities/ActivityManager.h"
#include "app/activities/IActivity.h"
#include "app/lesson/LessonBackground.h"
#include "app/lesson/LessonBackgroundLoader.h"
#include "app/runner/AppRegistry.h"
#include "engine/addressables/ContentCatalog.h"
#include "engine/addressables/ContentValidator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/AtomicFile.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/testing/EngineTest.h"
#include "engine/vector/VectorRenderer.h"

namespace {

using QuilloraContent::ContentPrefabs;
using ::testing::Contains;
using ::testing::Key;

class ContentPrefabsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TB::QL::AppRegistry::RegisterContentTypes();
        for (int id = 1; id <= 4; ++id) {
            TB::QL::Character character;
            character.ID = id;
            character.CharacterName = std::string("一二三四").substr(static_cast<std::size_t>(id - 1) * 3, 3);
            dictionary.characters.push_back(character);
        }
        catalogue.lessonConfigs.push_back(Lesson(1, TB::QL::LessonType::Lesson, 1, {1, 2}, 1));
        catalogue.lessonConfigs.push_back(Lesson(2, TB::QL::LessonType::Lesson, 2, {3, 4}, 2));
        catalogue.lessonConfigs.push_back(Lesson(3, TB::QL::LessonType::Comprehensive, 1, {1, 2, 3, 4}, 2));
        miniGames.Datas.push_back({TB::QL::MiniGameType::Caterpillar, 2});
    }

    static TB::QL::LessonConfigs Lesson(int id, TB::QL::LessonType type, int index, std::vector<int32_t> characters, int chapter) {
        TB::QL::LessonConfigs lesson;
        lesson.ID = id;
        lesson.MyLessonInfo.MyLessonType = type;
        lesson.MyLessonInfo.LessonIndex = index;
        lesson.MyLessonInfo.CharacterIDArray = std::move(characters);
        lesson.Chapter = chapter;
        return lesson;
    }

    TB::QL::CharacterDictionary dictionary;
    TB::QL::LessonConfigsContainer catalogue;
    TB::QL::MiniGameUnlockConfigs miniGames;
};

TEST_F(ContentPrefabsTest, TheFirstChapterIsBuiltInTheLaterOnesAreBundlesAndEveryFileLoads) {
    const auto made = ContentPrefabs::Build(catalogue, miniGames, dictionary);
    EXPECT_THAT(made.files, Contains(Key("Resources/Lesson/LessonSectors/Lesson/Lesson_1/Lesson_1-2.prefab.json")));
    EXPECT_THAT(made.files, Contains(Key("Resources/MiniGame/Caterpillar/CaterpillarRound.prefab.json")));
    EXPECT_THAT(made.files, Contains(Key("Remote/lesson-pack-02.bundle")));
    EXPECT_EQ(made.files.count("Resources/Lesson/LessonSectors/Lesson/Lesson_2/Lesson_2-1.prefab.json"), 0u);
    EXPECT_EQ(ContentPrefabs::Build(catalogue, miniGames, dictionary).files, made.files) << "the same input gives the same bytes";

    made.Write(contentPath());
    const auto report = engine::ContentValidator::Check(contentPath(), dataPath() / "scratch");
    EXPECT_TRUE(report.errors.empty()) << report.errors.ToString();
    EXPECT_EQ(report.bundles, 3) << "chapter 2's pack, the common pack of the backgrounds and the animal pack";
    EXPECT_EQ(report.entries, 15) << "two sectors of lesson 2, one per character of the comprehensive lesson, five "
                                     "backgrounds, the animal pack, and lesson 1's two and the pinned empty background "
                                     "built in";

    engine::ContentErrors errors;
    const auto remote = engine::ContentCatalog::Parse(made.files.at("Remote/catalog.json"), "catalog.json", errors);
    ASSERT_TRUE(remote) << errors.ToString();
    EXPECT_EQ(remote->Resolve("Lesson Pack 02").size(), 6u);
    // The addresses the package rules name for a downloadable lesson.
    for (const char* key : {"Lesson/Background/Beach_01.prefab", "Lesson/Animals/Vandel.prefab",
                            "Lesson/LessonSectors/Comprehensive/Comprehensive_1/Comprehensive_1-1.prefab"})
        EXPECT_NE(remote->Find(std::string("Assets/QLAssets/ResourcesAddressable/") + key), nullptr) << key;
    EXPECT_NE(remote->Find("Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/Lesson/Lesson_2/Lesson_2-1.prefab"), nullptr);
    const auto builtIn = engine::ContentCatalog::Parse(made.files.at("Resources/ContentCatalog.json"), "ContentCatalog.json", errors);
    ASSERT_TRUE(builtIn) << errors.ToString();
    const auto* shipped = builtIn->Find("Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/Lesson/Lesson_1/Lesson_1-2.prefab");
    ASSERT_NE(shipped, nullptr) << "a shipped sector is known by its key";
    EXPECT_EQ(shipped->bundle, -1) << "and needs no download";
}

TEST_F(ContentPrefabsTest, ALessonSectorRunsItsStepsUnderItsManagerAndTheSectorsCardTakesTaps) {
    ContentPrefabs::Build(catalogue, miniGames, dictionary).Write(contentPath());
    engine::ContentErrors errors;
    const auto file = engine::ContentFiles::LoadPrefab("Lesson/LessonSectors/Lesson/Lesson_1/Lesson_1-2", &errors);
    ASSERT_TRUE(file) << errors.ToString();
    engine::GameObject* sector = file->Build();
    auto* manager = sector->GetComponent<TB::QL::Core::ActivityManager>();
    ASSERT_NE(manager, nullptr);
    manager->FindActivities();
    std::vector<std::string> steps;
    for (auto* activity : manager->ActivityList()) steps.push_back(dynamic_cast<engine::Component*>(activity)->gameObject()->name());
    EXPECT_THAT(steps, ::testing::ElementsAre("Intro", "TapCard", "Review", "Write", "HideSkip", "End"));
    EXPECT_NE(sector->transform()->Find("TapCard/Tap_二"), nullptr) << "the sector's own card is tapped through its step";
    EXPECT_EQ(sector->transform()->Find("Board/Tap_二"), nullptr);
    EXPECT_NE(sector->transform()->Find("Board/Tap_一"), nullptr);

    bool ended = false;
    manager->StartCoroutine(manager->InitializeActivities(2));
    RunFor(0.1f);
    manager->BeginActivity([&] { ended = true; }, nullptr);
    RunFor(6.0f);
    EXPECT_TRUE(ended);
}

// The backgrounds' art travels in their files: each builds a background of its type, drawn as a
// vector picture that fills a size-5 camera's view.
TEST_F(ContentPrefabsTest, EveryBackgroundIsAVectorSceneOfItsType) {
    const auto backgrounds = QuilloraContent::ContentBackgrounds::Build();
    ASSERT_EQ(backgrounds.size(), 5u);
    const auto remote = ContentPrefabs::Build(catalogue, miniGames, dictionary);
    EXPECT_THAT(remote.files, Contains(Key("Remote/lesson-common.bundle")));
    for (const auto& background : backgrounds) {
        SCOPED_TRACE(background.path);
        std::string error;
        ASSERT_TRUE(engine::AtomicFile::Write(contentPath() / "Resources" / (background.path + ".prefab.json"), background.text, &error));
        engine::ContentErrors errors;
        const auto file = engine::ContentFiles::LoadPrefab(background.path, &errors);
        ASSERT_TRUE(file) << errors.ToString();
        auto* root = file->Build();
        auto* component = root->GetComponent<TB::QL::Lesson::LessonBackground>();
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(TB::QL::Lesson::LessonBackgroundLoader::AddressOf(component->Type), background.path);
        auto* renderer = root->GetComponent<engine::vector::VectorRenderer>();
        ASSERT_NE(renderer, nullptr) << "the picture is drawn";
        const auto size = renderer->vectorGraphics()->worldBounds().size();
        EXPECT_NEAR(size.x, 1920.0f / 108.0f, 0.05f);
        EXPECT_NEAR(size.y, 10.0f, 0.05f);
        EXPECT_GT(static_cast<int>(renderer->vectorGraphics()->mesh().vertices.size()), 50) << "a scene, not a blank";
    }
}

TEST_F(ContentPrefabsTest, ACharacterTheDictionaryLacksStopsTheBuild) {
    catalogue.lessonConfigs.push_back(Lesson(4, TB::QL::LessonType::Lesson, 3, {9}, 2));
    EXPECT_THROW(ContentPrefabs::Build(catalogue, miniGames, dictionary), std::runtime_error);
}

}  // namespace
