/*
 * Generates lesson, mini-game, background and mascot content in memory, writes it under the engine
 * test's content path, loads it back through the engine's own loaders and then inspects or runs
 * it. The base fixture supplies four characters, two words, three lessons and one game, and tests
 * alter that catalogue before they build. Generated files must be written before they can be
 * loaded. A second fixture swaps the catalogue for a single scene lesson and loads its sectors by
 * number.
 */
#include "ContentPrefabs.h"

#include "ContentBackgrounds.h"
#include "ContentMascots.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/activities/ActivityManager.h"
#include "app/activities/IActivity.h"
#include "app/lesson/LessonBackground.h"
#include "app/lesson/LessonBackgroundLoader.h"
#include "app/lesson/LessonAnimal.h"
#include "app/lesson/LessonTobrik.h"
#include "app/lesson/TobrikCamera.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/lesson/activities/GeneralTapObject.h"
#include "app/lesson/LessonFlowDataCreator.h"
#include "app/lesson/activities/MiniPage.h"
#include "app/lesson/activities/MiniReadActivity.h"
#include "app/lesson/activities/ShowCharacterBehaviour.h"
#include "app/lesson/scene/GetOnBusActivity.h"
#include "engine/graphics/TextMesh.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "app/lesson/modularized/LessonModularizedAssetsDataHolder.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "app/lesson/activities/LessonDragItem.h"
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
#include "engine/testing/FileText.h"
#include "engine/vector/SvgPicture.h"
#include "engine/vector/VectorRenderer.h"
#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/activities/SVGCharacterCreator.h"

namespace {

using QuilloraContent::ContentPrefabs;
using ::testing::Contains;
using ::testing::Key;

class ContentPrefabsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registered before any prefab is loaded, since the files name the app's component types
        // and the loader has to know them to build the objects.
        TB::QL::AppRegistry::RegisterContentTypes();
        for (int id = 1; id <= 4; ++id) {
            TB::QL::Character character;
            character.ID = id;
            // Each of these characters takes three bytes in UTF-8: id 3 starts at byte 6 and
            // yields 三.
            character.CharacterName = std::string("一二三四").substr(static_cast<std::size_t>(id - 1) * 3, 3);
            dictionary.characters.push_back(character);
        }
        // Only 一 and 三 point to a word, so 二 and 四 stand for characters that occur in a word but
        // have no word ids of their own.
        dictionary.characters[0].WordIDs = {1};
        dictionary.characters[2].WordIDs = {2};
        dictionary.words.push_back({1, "一二", {}});
        dictionary.words.push_back({2, "三四", {}});
        // The last argument is the chapter, which decides where a lesson goes: lesson 1 is in
        // chapter 1 and built in, while lesson 2 and the comprehensive lesson are in chapter 2 and
        // go into a bundle.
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

    // A generated file, written where the built-in resources are and built.
    engine::GameObject* BuildFile(const std::string& path, const std::string& text) {
        // The path comes without an extension: writing appends .prefab.json, while LoadPrefab is
        // given the bare path. Failures are recorded with EXPECT and give null, so callers must
        // check the result before they use it.
        std::string error;
        EXPECT_TRUE(engine::AtomicFile::Write(contentPath() / "Resources" / (path + ".prefab.json"), text, &error)) << error;
        engine::ContentErrors errors;
        const auto file = engine::ContentFiles::LoadPrefab(path, &errors);
        EXPECT_TRUE(file) << errors.ToString();
        return file ? file->Build() : nullptr;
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
    // A later chapter's sector must not also be shipped among the built-in resources.
    EXPECT_EQ(made.files.count("Resources/Lesson/LessonSectors/Lesson/Lesson_2/Lesson_2-1.prefab.json"), 0u);
    EXPECT_EQ(ContentPrefabs::Build(catalogue, miniGames, dictionary).files, made.files) << "the same input gives the same bytes";

    made.Write(contentPath());
    // Checks the tree as written to disk, bundles included, with its scratch folder outside the
    // content it checks.
    const auto report = engine::ContentValidator::Check(contentPath(), dataPath() / "scratch");
    EXPECT_TRUE(report.errors.empty()) << report.errors.ToString();
    EXPECT_EQ(report.bundles, 3) << "chapter 2's pack, the common pack of the backgrounds and the animal pack";
    // This is a total over the bundles and the built-in content, so any entry the generator gains
    // or loses changes it. The message lists the shares and has to be kept in step with the
    // number.
    EXPECT_EQ(report.entries, 43) << "two sectors of lesson 2, one per character of the comprehensive lesson, five "
                                     "backgrounds, thirteen mascots, and lesson 1's two built in with its word's voice (also under its "
                                     "chapter pack's folder, where the challenge looks for it) and "
                                     "its sentence configuration with one assets record per character, "
                                     "the pinned empty background, the two endings a skip appends, the caterpillar and ice-cream games, the four templates without a game type, "
                                     "the practice intro and the cards of the two words";
    EXPECT_THAT(made.files, Contains(Key("Resources/MiniGame/GamePrefabs/MiniGame_Caterpillar.prefab.json")));

    engine::ContentErrors errors;
    const auto remote = engine::ContentCatalog::Parse(made.files.at("Remote/catalog.json"), "catalog.json", errors);
    ASSERT_TRUE(remote) << errors.ToString();
    // Two sectors of lesson 2 and one for each of the comprehensive lesson's four characters make
    // six.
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
    // The shipped lesson's word is voiced from the built-in resources, at the address it is asked by.
    const auto* voice = builtIn->Find("Assets/QLAssets/ResourcesAddressable/CharacterAssets/WordVOAssets/Lesson Pack In ipa/QL_VO_一二.asset");
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->bundle, -1);
    // The record names its clip by resource path without an extension, and the whole text is
    // compared, down to the final newline.
    EXPECT_EQ(made.files.at("Resources/CharacterAssets/WordVOAssets/QL_VO_一二.json"),
              "{\"audioClips\": [\"CharacterAssets/WordVOAssets/Clips/QL_VO_一二\"]}\n");
    // The same built-in voice must answer to a second address, so a lesson that looks in the
    // chapter's pack finds it without a download.
    const auto* inPack = builtIn->Find("Assets/QLAssets/ResourcesAddressable/CharacterAssets/WordVOAssets/Lesson Pack 01/QL_VO_一二.asset");
    ASSERT_NE(inPack, nullptr) << "the chapter's downloaded lessons ask for it in the chapter's pack";
    EXPECT_EQ(inPack->bundle, -1);
    EXPECT_EQ(builtIn->Find("Assets/QLAssets/ResourcesAddressable/CharacterAssets/WordVOAssets/Lesson Pack In ipa/QL_VO_三四.asset"), nullptr)
        << "a later chapter's word is not shipped";
}

TEST_F(ContentPrefabsTest, ALessonSectorRunsItsStepsUnderItsManagerAndTheSectorsCardTakesTaps) {
    ContentPrefabs::Build(catalogue, miniGames, dictionary).Write(contentPath());
    engine::ContentErrors errors;
    const auto file = engine::ContentFiles::LoadPrefab("Lesson/LessonSectors/Lesson/Lesson_1/Lesson_1-2", &errors);
    ASSERT_TRUE(file) << errors.ToString();
    engine::GameObject* sector = file->Build();
    auto* manager = sector->GetComponent<TB::QL::Core::ActivityManager>();
    ASSERT_NE(manager, nullptr);
    // Collects the steps from the built hierarchy. The list has to be filled before it is read
    // below and before the activities are initialized.
    manager->FindActivities();
    std::vector<std::string> steps;
    // The list holds activity interfaces, so a cast across to Component is needed to reach the
    // object that carries the step's name.
    for (auto* activity : manager->ActivityList()) steps.push_back(dynamic_cast<engine::Component*>(activity)->gameObject()->name());
    EXPECT_THAT(steps, ::testing::ElementsAre("Intro", "TapCard", "Review", "Write", "HideSkip", "End"));
    // Sector 1-2 belongs to 二. Its card has to sit under the step that waits for the tap and not
    // on the board as well, while 一 stays on the board.
    EXPECT_NE(sector->transform()->Find("TapCard/Tap_二"), nullptr) << "the sector's own card is tapped through its step";
    EXPECT_EQ(sector->transform()->Find("Board/Tap_二"), nullptr);
    EXPECT_NE(sector->transform()->Find("Board/Tap_一"), nullptr);

    bool ended = false;
    // Initialization is a coroutine, so the engine has to run a little before the first activity
    // begins.
    manager->StartCoroutine(manager->InitializeActivities(2));
    RunFor(0.1f);
    manager->BeginActivity([&] { ended = true; }, nullptr);
    // Nothing is tapped or written in this time, so the sector has to reach its end by itself
    // within these six seconds.
    RunFor(6.0f);
    EXPECT_TRUE(ended);
}

// From lesson 2 on a sector also taps its character among others and drags its picture onto it,
// before its writing; the tap row holds exactly one right object, the sector's own.
TEST_F(ContentPrefabsTest, LaterLessonSectorsTapAndDragBeforeTheirClose) {
    catalogue.lessonConfigs[1].Chapter = 1;  // built in, to load it here
    ContentPrefabs::Build(catalogue, miniGames, dictionary).Write(contentPath());
    engine::ContentErrors errors;
    const auto file = engine::ContentFiles::LoadPrefab("Lesson/LessonSectors/Lesson/Lesson_2/Lesson_2-1", &errors);
    ASSERT_TRUE(file) << errors.ToString();
    engine::GameObject* sector = file->Build();
    auto* manager = sector->GetComponent<TB::QL::Core::ActivityManager>();
    manager->FindActivities();
    std::vector<std::string> steps;
    for (auto* activity : manager->ActivityList()) steps.push_back(dynamic_cast<engine::Component*>(activity)->gameObject()->name());
    // Guards the end() - 6 below, which would be out of range for a shorter list.
    ASSERT_GE(steps.size(), 6u);
    // Just the last six steps are compared, so the steps that come before them may change without
    // touching this test.
    EXPECT_EQ(std::vector<std::string>(steps.end() - 6, steps.end()),
              (std::vector<std::string>{"TapCharacter", "DragPicture", "Write", "ReadAloud", "HideSkip", "End"}))
        << "a lesson's first sector reads its character aloud after the writing";
    int right = 0;
    // The true includes inactive objects, which matters because the sector has not been started
    // here and a step may keep its objects hidden until its turn.
    for (auto* object : sector->GetComponentsInChildren<TB::QL::Lesson::GeneralTapObject>(true)) right += object->IsCorrect() ? 1 : 0;
    EXPECT_EQ(right, 1);
    EXPECT_EQ(sector->GetComponentsInChildren<TB::QL::Lesson::LessonDragItem>(true).size(), 2u) << "the picture and a distractor";
}

// Every tap object and area is a card of its character drawn from its strokes; the picture is the
// set's own picture of the character where there is one, else a card of the character, and the
// distractor an item of the set.
TEST_F(ContentPrefabsTest, TheKitsCardsShowTheirCharactersAndTheDraggedPictures) {
    // Moves lesson 2 into the first chapter, so its sectors are written as built-in files that
    // LoadPrefab can find.
    catalogue.lessonConfigs[1].Chapter = 1;
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36"><circle cx="18" cy="18" r="17" fill="#f00"/></svg>)";
    // 三 gets a picture of its own and 四 deliberately none, so the two sectors cover both branches.
    // The two items serve as distractors.
    for (const char* picture : {"Characters/三", "Items/Apple", "Items/Balloon"}) {
        std::string error;
        ASSERT_TRUE(engine::AtomicFile::Write(contentPath() / "Resources" / "Pictures" / (std::string(picture) + ".svg"), svg, &error)) << error;
    }
    // Names are relative to the Pictures folder and drop the .svg, which is the form the generator
    // takes them in.
    const auto pictures = QuilloraContent::ContentActivities::FindPictures((contentPath() / "Resources" / "Pictures").string());
    EXPECT_EQ(pictures, (QuilloraContent::ContentActivities::PictureNames{"Characters/三", "Items/Apple", "Items/Balloon"}));
    ContentPrefabs::Build(catalogue, miniGames, dictionary, pictures).Write(contentPath());

    // A missing object or glyph gives "none" instead of a crash, so a wrong hierarchy shows up as
    // a readable mismatch. Inactive children are searched too.
    const auto glyphOf = [](engine::Transform* t) {
        auto* glyph = t ? t->gameObject()->GetComponentInChildren<TB::QL::SVGCharacter::SVGCharacterCreator>(true) : nullptr;
        return glyph ? glyph->VisualName() : std::string("none");
    };
    // The picture set's picture a card shows, "none" for one it draws itself.
    const auto pictureOf = [](engine::Transform* t) {
        if (t)
            for (auto* p : t->gameObject()->GetComponentsInChildren<engine::vector::SvgPicture>(true))
                if (!p->picture.empty()) return p->picture.path;
        return std::string("none");
    };
    struct Case {
        const char* sector;
        const char* character;
        const char* picture;     // the dragged picture's resource, or "none" for a card of the character
        const char* distractor;
    };
    // The distractor changes with the sector: the first takes Apple and the second Balloon, in the
    // order of the picture list.
    for (const Case c : {Case{"Lesson_2-1", "三", "Pictures/Characters/三", "Pictures/Items/Apple"},
                         Case{"Lesson_2-2", "四", "none", "Pictures/Items/Balloon"}}) {
        SCOPED_TRACE(c.sector);
        engine::ContentErrors errors;
        const auto file = engine::ContentFiles::LoadPrefab(std::string("Lesson/LessonSectors/Lesson/Lesson_2/") + c.sector, &errors);
        ASSERT_TRUE(file) << errors.ToString();
        engine::GameObject* sector = file->Build();
        for (auto* object : sector->GetComponentsInChildren<TB::QL::Lesson::GeneralTapObject>(true)) {
            ASSERT_NE(object->hintVisual.get(), nullptr) << "the card breathes, jumps and puffs";
            // Compares the character the card draws with the one in its object's name, so a card
            // cannot be labelled as one character and show another.
            EXPECT_EQ("Tap_" + glyphOf(object->hintVisual.get()), object->gameObject()->name());
        }
        auto* row = sector->transform()->Find("DragPicture/AttachRow");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(glyphOf(row->Find(std::string("Area_") + c.character)), c.character);
        auto* picture = row->Find(std::string("Picture_") + c.character);
        EXPECT_EQ(pictureOf(picture), c.picture);
        // Without a picture in the set, the dragged object has to draw the character itself.
        if (std::string(c.picture) == "none") { EXPECT_EQ(glyphOf(picture), c.character); }
        EXPECT_EQ(pictureOf(row->Find("Distractor")), c.distractor);
        auto* drag = picture->gameObject()->GetComponent<TBCommon::TBDrag2D>();
        ASSERT_NE(drag, nullptr);
        // The sector has no table to project the drag onto, so the object must be dragged on a
        // plane or it could not be moved.
        EXPECT_TRUE(drag->dragOnPlane) << "dragged without a table to drag on";
    }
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
        // The background is built from its generated text directly, so neither a bundle nor the
        // rest of the content is needed here.
        auto* root = BuildFile(background.path, background.text);
        ASSERT_NE(root, nullptr);
        auto* component = root->GetComponent<TB::QL::Lesson::LessonBackground>();
        ASSERT_NE(component, nullptr);
        // Maps the component's type back to the address the loader would use. A file carrying the
        // wrong type would load, but as another background.
        EXPECT_EQ(TB::QL::Lesson::LessonBackgroundLoader::AddressOf(component->Type), background.path);
        auto* renderer = root->GetComponent<engine::vector::VectorRenderer>();
        ASSERT_NE(renderer, nullptr) << "the picture is drawn";
        // A size-5 orthographic camera sees 10 units of height. At 108 pixels to the unit, a 1920
        // by 1080 picture is 17.78 by 10 units, so it fills a 16:9 view exactly.
        const auto size = renderer->vectorGraphics()->worldBounds().size();
        EXPECT_NEAR(size.x, 1920.0f / 108.0f, 0.05f);
        EXPECT_NEAR(size.y, 10.0f, 0.05f);
        EXPECT_GT(static_cast<int>(renderer->vectorGraphics()->mesh().vertices.size()), 50) << "a scene, not a blank";
    }
}

// Every mascot is a figure of its type whose animator holds the states the lessons play, and its
// parts move when it plays one.
TEST_F(ContentPrefabsTest, EveryMascotIsAnAnimatedFigureOfItsType) {
    const auto mascots = QuilloraContent::ContentMascots::Build();
    ASSERT_EQ(mascots.size(), 13u);
    // State names the lessons play. A name missing from the animator would leave the figure
    // without that move, so each is looked up by its hash on layer 0.
    const char* states[] = {"Ask", "Comfort", "Confuse", "Greet", "Happy", "HighFive", "Idle", "JumpIn", "JumpOut", "Point",
                            "Wave", "WaveBye", "Hear", "Congratulate1", "Congratulate2", "Congratulate3", "Waiting1",
                            "Waiting2", "BasicHint", "BasicHintSit", "InteractHint", "InteractHintSit"};
    for (const auto& mascot : mascots) {
        SCOPED_TRACE(mascot.path);
        auto* root = BuildFile(mascot.path, mascot.text);
        ASSERT_NE(root, nullptr);
        auto* animal = root->GetComponent<TB::QL::Lesson::LessonAnimal>();
        ASSERT_NE(animal, nullptr);
        // The type on the component has to match the file's own name, since the path is made from
        // the type's name.
        EXPECT_EQ("Lesson/Animals/" + TB::QL::Lesson::ToString(animal->Type()), mascot.path);
        EXPECT_EQ(animal->slots.size(), 8u) << "a slot of every kind";
        // Initialize comes before the animator is queried or a state is played, and must leave the
        // figure in Idle.
        animal->Initialize();
        auto* animator = root->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        for (const char* state : states) EXPECT_TRUE(animator->HasState(0, engine::Animator::StringToHash(state))) << state;
        // Talk is looked up on layer 1, apart from the body's states on layer 0, so that a figure
        // can talk while its body plays another state.
        EXPECT_TRUE(animator->HasState(1, engine::Animator::StringToHash("Talk")));
        EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
        // Feet, body, arms, head, eyes and mouth; the shut eyes and open mouth draw once they show.
        EXPECT_GE(static_cast<int>(root->GetComponentsInChildren<engine::vector::VectorRenderer>(true).size()), 8) << "drawn in parts";

        auto* arm = root->transform()->Find("Figure/ArmRight");
        animal->PlayAnimation("Happy");
        // Samples the move while it is still under way; by 1.3 s the same arm has to be back
        // within a degree of rest.
        RunFor(0.3f);
        EXPECT_TRUE(animal->IsPlaying("Happy"));
        EXPECT_GT(arm->localEulerAngles().z, 90.0f) << "the arm is up";
        RunFor(1.0f);
        EXPECT_TRUE(animal->IsPlaying("Idle")) << "back to standing";
        EXPECT_LT(std::abs(arm->localEulerAngles().z), 1.0f);
        // Waiting is a mode and not a single move: it picks one of two states, so either is
        // accepted, and it has to be switched off before the figure returns to Idle.
        animal->ToggleWaiting(true);
        RunFor(1.5f);
        EXPECT_TRUE(animal->IsPlaying("Waiting1") || animal->IsPlaying("Waiting2"));
        animal->ToggleWaiting(false);
        RunFor(1.0f);
        EXPECT_TRUE(animal->IsPlaying("Idle"));
        // The plain InteractHint is expected because the figure is standing; the sitting form is a
        // state of its own.
        animal->ShowInteractHint();
        RunFor(0.3f);
        EXPECT_TRUE(animal->IsPlaying("InteractHint"));
        // Only the mascot with a camera passes this cast; the photo states and the hidden camera
        // are asked of no other.
        if (auto* tobrik = dynamic_cast<TB::QL::Lesson::LessonTobrik*>(animal)) {
            ASSERT_TRUE(tobrik->camera);
            EXPECT_FALSE(tobrik->camera->gameObject()->activeSelf()) << "the camera is put away until a photo";
            EXPECT_TRUE(animator->HasState(0, engine::Animator::StringToHash("TakePhoto")));
            EXPECT_TRUE(animator->HasState(0, engine::Animator::StringToHash("PutDownCam")));
        }
        // Removed at once, so the next mascot is built and timed without this one still in the
        // scene.
        engine::DestroyImmediate(root);
    }
}

// The reactions the mini-games play on their mascots: each moves the figure's parts its own way
// (no two poses alike through the first second, nor like the shared states), and a reaction
// that does not loop is back to standing within two seconds; the fisherman holds his rod until
// told otherwise.
TEST_F(ContentPrefabsTest, TheGamesMascotsReactWithMovesOfTheirOwn) {
    // Keyed by the mascot's file path; mascots that are not listed here are skipped. FishHold is
    // the one state expected to go on playing.
    const std::map<std::string, std::vector<std::string>> reactions = {
        {"Lesson/Animals/Nubo", {"FishHold", "FishFail", "FishSuccess", "PressButton", "SayNo", "Excited", "Eat", "Smell", "Wave2", "Node"}},
        {"Lesson/Animals/Tobrik", {"WaveHead", "Press"}},
        {"Lesson/Animals/Loka", {"ShakeHead", "Node"}},
    };
    // Moves the reactions are measured against. They need not differ from one another, just from
    // each reaction.
    const char* shared[] = {"Happy", "Incorrect", "Laugh", "Wave", "Congratulate1", "Congratulate2"};
    const char* parts[] = {"Figure", "Figure/Head", "Figure/ArmLeft", "Figure/ArmRight", "Figure/FootLeft", "Figure/FootRight"};
    for (const auto& mascot : QuilloraContent::ContentMascots::Build()) {
        const auto found = reactions.find(mascot.path);
        if (found == reactions.end()) continue;
        SCOPED_TRACE(mascot.path);
        auto* root = BuildFile(mascot.path, mascot.text);
        ASSERT_NE(root, nullptr);
        auto* animal = root->GetComponent<TB::QL::Lesson::LessonAnimal>();
        animal->Initialize();
        // Where the parts stand, sampled every 0.15 s through the first second of a state.
        auto poses = [&](const std::string& state) {
            // Plays the state and records its course as one vector, so two states count as alike
            // if they agree in every part at every sample. Six samples of six parts with four
            // values plus two face flags make 156 numbers.
            animal->PlayAnimation(state);
            std::vector<long> pose;
            for (int sample = 0; sample < 6; ++sample) {
                RunFor(0.15f);
                for (const char* part : parts) {
                    const auto* t = root->transform()->Find(part);
                    for (float v : {t->localPosition().y, t->localScale().x, t->localScale().y, t->localEulerAngles().z})
                        pose.push_back(std::lround(v * 100.0f));
                }
                for (const char* face : {"Figure/Head/EyesShut", "Figure/Head/MouthOpen"})
                    pose.push_back(root->transform()->Find(face)->gameObject()->activeSelf());
            }
            // The samples cover 0.9 s. These two further seconds let the move end before the next
            // state is played, and the Idle check after each reaction relies on them.
            RunFor(2.0f);
            return pose;
        };
        const auto standing = poses("Idle");
        std::map<std::vector<long>, std::string> seen;
        // The states share one map keyed by pose, so every later reaction is compared with these
        // and with the reactions before it.
        for (const char* state : shared) seen[poses(state)] = state;
        for (const std::string& state : found->second) {
            SCOPED_TRACE(state);
            const auto pose = poses(state);
            EXPECT_NE(pose, standing) << "it moves";
            // emplace leaves an existing entry alone, so on a clash other still names the state
            // that had this pose first.
            const auto [other, unseen] = seen.emplace(pose, state);
            EXPECT_TRUE(unseen) << "poses as " << other->second << " does";
            EXPECT_EQ(animal->IsPlaying("Idle"), state != "FishHold");
        }
        engine::DestroyImmediate(root);
    }
}

TEST_F(ContentPrefabsTest, ACharacterTheDictionaryLacksStopsTheBuild) {
    // No character has id 9. The generator has to throw instead of writing a sector with nothing
    // to teach.
    catalogue.lessonConfigs.push_back(Lesson(4, TB::QL::LessonType::Lesson, 3, {9}, 2));
    EXPECT_THROW(ContentPrefabs::Build(catalogue, miniGames, dictionary), std::runtime_error);
}

}  // namespace

// The first chapter's lessons give each of their characters a sentence of either practice type,
// at the addresses the challenge's sentence questions ask by, with an assets record per sentence;
// a later chapter's lessons give none.
TEST_F(ContentPrefabsTest, TheFirstChaptersLessonsGiveTheirCharactersSentencesOfBothTypes) {
    using TB::QL::Lesson::Modularized::SentencePracticeType;
    const auto made = ContentPrefabs::Build(catalogue, miniGames, dictionary);
    made.Write(contentPath());
    const std::string folder = "Lesson/LessonSectors/Lesson/Lesson_1/";
    // Ties the folder used below to the address the app itself asks for. If the app's path rule
    // changed, the files would still load here but no longer be found by the lessons.
    EXPECT_EQ(TB::QL::LessonAssetsPathUtil::GetLessonConfigPath(TB::QL::LessonType::Lesson, 1),
              "Assets/QLAssets/ResourcesAddressable/" + folder + "LessonConfigs_1.asset");
    engine::ContentErrors errors;
    const auto file = engine::ContentFiles::LoadPrefab(folder + "LessonConfigs_1", &errors);
    ASSERT_TRUE(file) << errors.ToString();
    auto* configs = file->Build()->GetComponent<TB::QL::Lesson::Modularized::LessonModularizedConfigs>();
    ASSERT_NE(configs, nullptr);
    // One row for each character of lesson 1, 一 and 二.
    ASSERT_EQ(configs->excelData.size(), 2u);
    for (const auto& row : configs->excelData) {
        SCOPED_TRACE(row.characterName);
        std::vector<SentencePracticeType> types;
        for (const auto& sentence : row._sentenceData) {
            types.push_back(sentence.sentencePracticeType);
            ASSERT_EQ(sentence.sentenceItems.size(), 1u);
            ASSERT_EQ(sentence.sentenceJamItems.size(), 1u);
            EXPECT_NE(sentence.sentenceText.find(row.characterName), std::string::npos) << sentence.sentenceText;
            // Each sentence has one right item and one distractor, and a distractor equal to the
            // right item would leave two correct answers.
            EXPECT_NE(sentence.sentenceItems[0], sentence.sentenceJamItems[0]);
            if (sentence.sentencePracticeType == SentencePracticeType::Character) { EXPECT_EQ(sentence.sentenceItems[0], row.characterName); }
        }
        EXPECT_THAT(types, ::testing::UnorderedElementsAre(SentencePracticeType::Character, SentencePracticeType::Pinyin));
        // The assets record is a file of its own for each character, named after the configuration
        // with the character appended.
        const auto assets = engine::ContentFiles::LoadPrefab(folder + "LessonConfigs_1_" + row.characterName, &errors);
        ASSERT_TRUE(assets) << errors.ToString();
        auto* holder = assets->Build()->GetComponent<TB::QL::Lesson::Modularized::LessonModularizedAssetsDataHolder>();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->data.characterName, row.characterName);
        // Both arrays are as long as each other, so every sentence has a record to go with it.
        EXPECT_EQ(holder->data.sentenceAssetsDataArray.size(), row._sentenceData.size()) << "one assets record per sentence";
    }
    // Lesson 2 belongs to chapter 2, so it must get no sentence configuration among the built-in
    // files.
    EXPECT_EQ(made.files.count("Resources/Lesson/LessonSectors/Lesson/Lesson_2/LessonConfigs_2.prefab.json"), 0u);
}

// The scene lesson (index 6), built in for the test: what a child sees and taps in its bus and
// book steps.
class SceneLessonContentTest : public ContentPrefabsTest {
protected:
    void SetUp() override {
        ContentPrefabsTest::SetUp();
        // Only the characters and lessons are replaced; the base fixture's words and game stay.
        // Clearing first lets the new characters start again from id 1.
        dictionary.characters.clear();
        // Sector numbers follow this order, so sector 3 belongs to 石 and sector 5 to 王, the
        // character the book test looks for.
        const std::string names = "雨风石米王";
        std::vector<int32_t> ids;
        for (int id = 1; id <= 5; ++id) {
            TB::QL::Character character;
            character.ID = id;
            character.CharacterName = names.substr(static_cast<std::size_t>(id - 1) * 3, 3);
            dictionary.characters.push_back(character);
            ids.push_back(id);
        }
        // A single lesson of index 6 in chapter 1: the index makes it the scene lesson and the
        // chapter makes it built in. The content is generated here, so a test can load its sectors
        // straight away.
        catalogue.lessonConfigs = {Lesson(1, TB::QL::LessonType::Lesson, 6, ids, 1)};
        ContentPrefabs::Build(catalogue, miniGames, dictionary).Write(contentPath());
        // The sounds its steps name, from the repository's content.
        for (const char* sound : {"QL_SFX_CartoonFly", "QL_SFX_CartoonJump", "QL_SFX_Puff", "QL_VO_Lesson_王_Karaoke"}) {
            const std::string path = std::string("Resources/Sounds/Infos/") + sound + ".json";
            std::string error;
            // Copies each sound description from the repository at the same relative path, because
            // the generator does not write them and the steps refer to them by name.
            EXPECT_TRUE(engine::AtomicFile::Write(contentPath() / path, engine::testing::FileText(std::string(QUILLORA_SOURCE_DIR) + "/content/" + path), &error)) << error;
        }
    }

    engine::GameObject* Sector(int number) {
        engine::ContentErrors errors;
        // Takes the path from the app's own flow code and not from a literal, so the sector is
        // found just as a running lesson would find it. A failed load is recorded and gives null.
        const auto file = engine::ContentFiles::LoadPrefab(TB::QL::Lesson::LessonFlowDataCreator::GetPhase1SectorPrefabPath(TB::QL::LessonType::Lesson, 6, number), &errors);
        EXPECT_TRUE(file) << errors.ToString();
        return file ? file->Build() : nullptr;
    }
};

// The step disables itself while a pair boards: the stop must not be one of the objects it shows
// only while enabled, and each pair's boarding flashes the sector's character.
TEST_F(SceneLessonContentTest, TheBusStopStaysInViewWhileAPairBoardsAndTheCharacterIsShown) {
    engine::GameObject* sector = Sector(3);
    ASSERT_NE(sector, nullptr);
    auto* bus = sector->GetComponentInChildren<TB::QL::Lesson::GetOnBusActivity>(true);
    ASSERT_NE(bus, nullptr);
    engine::Transform* stop = sector->transform()->Find("BoardTheBus/Stop");
    ASSERT_NE(stop, nullptr);
    for (const auto& shown : bus->objectsToActive) EXPECT_NE(shown.get(), stop->gameObject());
    // The pointer is followed on the next lines, so a missing character has to end the test here.
    ASSERT_TRUE(bus->characterToShow);
    // As a child of the stop, the character shares its visibility and so can still be seen while
    // the step is disabled.
    EXPECT_TRUE(bus->characterToShow->transform()->IsChildOf(stop)) << "flashed over the bus";
    EXPECT_NE(bus->characterToShow->SvgCharacter, nullptr);
}

// A tap on the middle of the book reaches its tapper: no other collider of the sector lies there.
TEST_F(SceneLessonContentTest, TheMiddleOfTheBookIsTheTappersAlone) {
    engine::GameObject* sector = Sector(5);
    ASSERT_NE(sector, nullptr);
    auto* book = sector->GetComponentInChildren<TB::QL::Lesson::MiniReadActivity>(true);
    ASSERT_TRUE(book && book->Tapper());
    for (auto* collider : sector->GetComponentsInChildren<engine::BoxCollider2D>(true)) {
        // The middle of the book is the world origin. A collider covers it when its centre is no
        // further away than half its size on both axes: one 2 wide at x = 0.9 does, at x = 1.1 it
        // does not. Inactive colliders are included, since a later step may show them.
        const engine::Vector3 at = collider->transform()->position();
        const engine::Vector2 half = collider->size() * 0.5f;
        const bool covers = std::abs(at.x) <= half.x && std::abs(at.y) <= half.y;
        if (collider->gameObject() != book->Tapper()) EXPECT_FALSE(covers) << collider->gameObject()->name();
    }
}

// Each page's red card lies over its sentence's gap as the text mesh lays the line out.
TEST_F(SceneLessonContentTest, TheBooksCardsLieOverTheirGaps) {
    using TB::QL::Lesson::MiniPage;
    engine::GameObject* sector = Sector(5);
    ASSERT_NE(sector, nullptr);
    auto* book = sector->GetComponentInChildren<TB::QL::Lesson::MiniReadActivity>(true);
    ASSERT_TRUE(book && book->pagePref && book->pagePref->text);
    const MiniPage& page = *book->pagePref;
    const engine::TextMesh& mesh = *page.text;
    // Scales the card layout to the mesh's character size; it is 1 when that size is 0.20835.
    const float k = mesh.characterSize() / 0.20835f;
    // Converts the widths TextWidth returns into world units, so they can be compared with the
    // cards' positions.
    const float toWorld = mesh.lineHeight() / static_cast<float>(mesh.fontSize());
    ASSERT_EQ(book->PageMsgs().size(), 2u);
    for (const auto& message : book->PageMsgs()) {
        SCOPED_TRACE(message.textMsg);
        // The layout and the spacing below get the same displayed text and the same ignore list.
        // With different ones they could pick different occurrences of 王, and the positions would
        // not be comparable.
        const std::string shown = MiniPage::DisplayText(message.textMsg);
        const auto ignore = MiniPage::SetIgnoreChar(message.textMsg);
        const auto places = MiniPage::LayoutCards(shown, "王", ignore, k, 1.0f, page.twoCardsOffset, page.twoCardsMutiple);
        // Each sentence has one 王 to cover, so the offset and scale for two cards, though passed
        // in, should not come into play.
        ASSERT_EQ(places.size(), 1u);
        const std::string spaced = MiniPage::CreateSpace(shown, "王", ignore);
        // The run of seven spaces that stands in the spaced sentence where the character was; its
        // position gives the gap's place in the line.
        const std::string gap(7, ' ');
        const auto at = spaced.find(gap);
        ASSERT_NE(at, std::string::npos);
        // The line is centred on x = 0, so it starts at minus half its width. With a width of 10
        // and a gap from 6 to 8, it starts at -5 and the gap's centre is at 2, in world units.
        const float left = -mesh.TextWidth(spaced) * 0.5f * toWorld;
        const float centre = left + (mesh.TextWidth(spaced.substr(0, at)) + mesh.TextWidth(gap) * 0.5f) * toWorld;
        // The card's place is worked out by the layout and the gap's by measuring the mesh, so a
        // small difference is allowed.
        EXPECT_NEAR(places[0].position.x, centre, 0.1f);
    }
}
