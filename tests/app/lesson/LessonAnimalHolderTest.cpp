#include <gtest/gtest.h>

#include "TBFramework/testmode/TBConsole.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/LessonMascotConsoleCommands.h"
#include "app/lesson/LoadAnimalAsyncHelper.h"
#include "app/lesson/TobrikCamera.h"
#include "app/lesson/TobrikHolder.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Resources.h"
#include "engine/testing/EngineTest.h"
#include "MascotContent.h"
#include "app/lesson/LessonUtils.h"
#include "app/activities/ActivitySoundManager.h"

namespace {

using TB::QL::RemoteContentsManager;
using TB::QL::Lesson::LessonAnimal;
using TB::QL::Lesson::LessonAnimalHolder;
using TB::QL::Lesson::LessonAnimalType;
using TB::QL::Lesson::LoadAnimalAsyncHelper;
using TB::QL::Lesson::TobrikHolder;
using TB::QL::testing::MascotContent;
using engine::GameObject;

// `content` observes an object owned by the contents manager: the raw pointer is taken before
// ownership moves, and must not be used once TearDown has replaced the downloader.
class LessonAnimalHolderTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto owned = std::make_unique<MascotContent>();
        content = owned.get();
        RemoteContentsManager::SetDownloader(std::move(owned));
    }
    void TearDown() override {
        // The downloader is static and would otherwise outlive the test, carrying its requests and
        // releases into the next one.
        RemoteContentsManager::SetDownloader(nullptr);
        EngineTest::TearDown();
    }

    // The holder class can be chosen, because jumps and the tobrik() accessor need a TobrikHolder
    // while the loading tests manage with the base class. Type is set here since loading picks the
    // template by it.
    template <class H = LessonAnimalHolder>
    H* NewHolder(LessonAnimalType type, engine::Transform* parent = nullptr) {
        auto* holder = GameObject::Create(TB::QL::Lesson::ToString(type) + "Holder", parent)->AddComponent<H>();
        holder->Type = type;
        return holder;
    }

    MascotContent* content = nullptr;
};

// Follows the instance count 0, 2, 1, 0 and shows that only the last step touches the template.
TEST_F(LessonAnimalHolderTest, TwoHoldersShareOneTemplateLoadAndTheLastUnloadHandsItBack) {
    // Keeps the first request open, so that the second holder asks while the template is still on
    // its way.
    content->HoldBack(LessonAnimalType::Kesh);
    auto* first = NewHolder(LessonAnimalType::Kesh);
    auto* second = NewHolder(LessonAnimalType::Kesh);
    auto firstLoad = first->LoadAnimalAsync(false);
    auto secondLoad = second->LoadAnimalAsync(false);
    RunFor(0.1f);
    EXPECT_FALSE(secondLoad.IsCompleted());
    // An entry with a null template means that a load is under way. The second holder finds it and
    // waits, which is why a single request serves both.
    ASSERT_TRUE(LessonAnimalHolder::prefabCache().contains(LessonAnimalType::Kesh));
    EXPECT_FALSE(LessonAnimalHolder::prefabCache().at(LessonAnimalType::Kesh));  // loading

    content->Complete(LessonAnimalType::Kesh, true);
    ASSERT_TRUE(RunUntil([&] { return firstLoad.IsCompleted() && secondLoad.IsCompleted(); }, 1.0f));
    EXPECT_EQ(content->RequestsFor(LessonAnimalType::Kesh), 1);
    ASSERT_NE(first->Animal(), nullptr);
    ASSERT_NE(second->Animal(), nullptr);
    // One template, but an instance for each holder.
    EXPECT_NE(first->Animal(), second->Animal());
    EXPECT_EQ(first->Animal()->transform()->parent(), first->transform());
    EXPECT_TRUE(first->Animal()->initialized());
    EXPECT_TRUE(second->AnimalInstantiateFinished());
    EXPECT_EQ(LessonAnimalHolder::InstanceCount(LessonAnimalType::Kesh), 2);

    // One instance remains, so the template has to stay cached and nothing may be released yet.
    first->UnloadAnimal();
    EXPECT_EQ(LessonAnimalHolder::InstanceCount(LessonAnimalType::Kesh), 1);
    EXPECT_TRUE(LessonAnimalHolder::prefabCache().contains(LessonAnimalType::Kesh));
    EXPECT_TRUE(content->released.empty());
    EXPECT_FALSE(first->AnimalInstantiateFinished());

    // Taken now because the last unload removes the cache entry, and the check below needs the
    // pointer to compare with what was released.
    auto* cachedTemplate = LessonAnimalHolder::prefabCache().at(LessonAnimalType::Kesh).get();
    second->UnloadAnimal();
    EXPECT_EQ(LessonAnimalHolder::InstanceCount(LessonAnimalType::Kesh), 0);
    EXPECT_TRUE(LessonAnimalHolder::prefabCache().empty());
    EXPECT_EQ(content->released, std::vector<GameObject*>{cachedTemplate});
    EXPECT_TRUE(log().Contains("Unload Animal Kesh"));

    second->UnloadAnimal();  // nothing left: the count stays at 0
    EXPECT_EQ(LessonAnimalHolder::InstanceCount(LessonAnimalType::Kesh), 0);
}

// Both holders wait on one request, and its failure has to reach the second one too, which never
// made a request itself.
TEST_F(LessonAnimalHolderTest, AFailedTemplateLoadFailsTheLoaderAndEveryHolderWaitingForIt) {
    content->HoldBack(LessonAnimalType::Vandel);
    auto* first = NewHolder(LessonAnimalType::Vandel);
    auto* second = NewHolder(LessonAnimalType::Vandel);
    auto firstLoad = first->LoadAnimalAsync(false);
    auto secondLoad = second->LoadAnimalAsync(false);
    RunFor(0.1f);
    content->Complete(LessonAnimalType::Vandel, false);
    ASSERT_TRUE(RunUntil([&] { return firstLoad.IsCompleted() && secondLoad.IsCompleted(); }, 1.0f));
    EXPECT_TRUE(firstLoad.IsFaulted());
    EXPECT_TRUE(secondLoad.IsFaulted());
    // The entry is removed on failure. If its null template stayed, a later load would take it for
    // one still under way and wait for it.
    EXPECT_FALSE(LessonAnimalHolder::prefabCache().contains(LessonAnimalType::Vandel));
    EXPECT_EQ(first->Animal(), nullptr);
    EXPECT_FALSE(second->AnimalInstantiateFinished());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no template of Vandel at Lesson/Animals/Vandel"));
}

// Asks the same holder three times, twice during the load and once after it, and expects the same
// mascot each time, with one child and an instance count of 1.
TEST_F(LessonAnimalHolderTest, ASecondLoadOfOneHolderGivesItsOneMascot) {
    content->HoldBack(LessonAnimalType::Prisa);
    auto* holder = NewHolder(LessonAnimalType::Prisa);
    auto whileLoading = holder->LoadAnimalAsync(false);
    auto again = holder->LoadAnimalAsync(false);
    content->Complete(LessonAnimalType::Prisa, true);
    ASSERT_TRUE(RunUntil([&] { return whileLoading.IsCompleted() && again.IsCompleted(); }, 1.0f));
    auto loaded = holder->LoadAnimalAsync(false);
    // No frame has passed since the call: a holder that already has its mascot answers with a
    // completed load.
    ASSERT_TRUE(loaded.IsCompleted());
    EXPECT_EQ(again.Result(), whileLoading.Result());
    EXPECT_EQ(loaded.Result(), whileLoading.Result());
    EXPECT_EQ(holder->transform()->childCount(), 1);
    EXPECT_EQ(LessonAnimalHolder::InstanceCount(LessonAnimalType::Prisa), 1);
}

// Four holders of three types: the two Kesh holders share one request but give two instances, so
// the inactive one is loaded as well. Only the Tobrik and NuboCrawl mascots appear in the result's
// lists; Kesh is loaded without being listed.
TEST_F(LessonAnimalHolderTest, ASectorsHoldersLoadOnceByTypeAndListTheTwoMascots) {
    auto* sector = GameObject::Create("Sector");
    NewHolder(LessonAnimalType::Tobrik, sector->transform());
    NewHolder(LessonAnimalType::Kesh, sector->transform());
    auto* hidden = NewHolder(LessonAnimalType::Kesh, sector->transform());
    hidden->gameObject()->SetActive(false);
    NewHolder(LessonAnimalType::NuboCrawl, sector->transform());
    LoadAnimalAsyncHelper helper;
    auto loading = helper.LoadAnimalsAsync(sector);
    ASSERT_TRUE(RunUntil([&] { return loading.IsCompleted(); }, 1.0f));
    const auto data = loading.Result();
    ASSERT_EQ(data.tobriks.size(), 1u);
    EXPECT_NE(data.tobriks[0], nullptr);
    ASSERT_EQ(data.nubos.size(), 1u);
    // NuboCrawl is listed under nubos, so that list is not limited to the plain Nubo type.
    EXPECT_EQ(data.nubos[0]->Type(), LessonAnimalType::NuboCrawl);
    EXPECT_EQ(content->RequestsFor(LessonAnimalType::Kesh), 1);
    EXPECT_EQ(LessonAnimalHolder::InstanceCount(LessonAnimalType::Kesh), 2);

    // The cache is empty only if the helper unloaded every holder, the inactive one included,
    // since one remaining instance would keep its template.
    helper.UnloadAnimals();
    EXPECT_TRUE(LessonAnimalHolder::prefabCache().empty());
}

// One mascot that cannot load is enough to fail the whole sector, although the Nubo beside it has
// its content.
TEST_F(LessonAnimalHolderTest, ASectorWhoseMascotCannotLoadFailsItsLoad) {
    content->missing.push_back("Lesson/Animals/Gaspo");
    auto* sector = GameObject::Create("Sector");
    NewHolder(LessonAnimalType::Nubo, sector->transform());
    NewHolder(LessonAnimalType::Gaspo, sector->transform());
    LoadAnimalAsyncHelper helper;
    auto loading = helper.LoadAnimalsAsync(sector);
    ASSERT_TRUE(RunUntil([&] { return loading.IsCompleted(); }, 1.0f));
    EXPECT_TRUE(loading.IsFaulted());
}

// Covers the coroutine load: a repeated call makes no second request, the static cache stays
// empty, and an error travels out to whoever awaits the routine.
TEST_F(LessonAnimalHolderTest, DirectLoadMakesOneUncountedAnimalAndAFailedOneEndsTheWaitWithItsError) {
    auto* holder = NewHolder<TobrikHolder>(LessonAnimalType::Tobrik);
    holder->StartCoroutine(holder->LoadAnimal(false));
    ASSERT_TRUE(RunUntil([&] { return holder->AnimalInstantiateFinished(); }, 1.0f));
    holder->StartCoroutine(holder->LoadAnimal(false));
    RunFor(0.1f);
    EXPECT_EQ(content->RequestsFor(LessonAnimalType::Tobrik), 1);
    EXPECT_NE(holder->tobrik(), nullptr);
    EXPECT_TRUE(LessonAnimalHolder::prefabCache().empty());
    auto* animalObject = holder->Animal()->gameObject();
    holder->UnloadAnimal();
    // Without a shared template the animal's own object is what goes back, unlike the cached load,
    // which returns the template.
    EXPECT_EQ(content->released, std::vector<GameObject*>{animalObject});

    content->missing.push_back("Lesson/Animals/Nubo");
    auto* failing = NewHolder(LessonAnimalType::Nubo);
    bool failed = false;
    // Everything comes in as a parameter, because a coroutine copies its parameters into its own
    // frame while captures would stay in the lambda object.
    auto waiter = [](LessonAnimalHolder* h, bool* sawFailure) -> engine::Routine {
        try {
            // The load's exception comes out at this co_await. Catching it here turns the failure
            // into a flag that RunUntil can poll.
            co_await h->LoadAnimal(false);
        } catch (const std::exception&) {
            *sawFailure = true;
        }
    };
    failing->StartCoroutine(waiter(failing, &failed));
    ASSERT_TRUE(RunUntil([&] { return failed; }, 1.0f));
    EXPECT_EQ(failing->Animal(), nullptr);
    EXPECT_FALSE(failing->AnimalInstantiateFinished());
}

// Tobrik gets a negative x scale when it faces right and Nubo a positive one: with x = 2, turning
// right gives -2 for Tobrik and 2 for Nubo.
TEST_F(LessonAnimalHolderTest, TurningFacesTheTobrikMascotAgainstItsScale) {
    struct Case {
        LessonAnimalType type;
        bool right;
        float expectedSign;
    };
    for (const Case& c : {Case{LessonAnimalType::Tobrik, true, -1.0f}, Case{LessonAnimalType::Tobrik, false, 1.0f},
                          Case{LessonAnimalType::Nubo, true, 1.0f}, Case{LessonAnimalType::Nubo, false, -1.0f}}) {
        auto* holder = NewHolder(c.type);
        // Uneven scales show that turning changes only the sign of x: a turn that wrote plain 1 or
        // -1 would lose the 2, and y has to stay 3.
        holder->transform()->SetLocalScale({2.0f, 3.0f, 1.0f});
        holder->Turn(c.right);
        EXPECT_FLOAT_EQ(holder->transform()->localScale().x, 2.0f * c.expectedSign);
        EXPECT_FLOAT_EQ(holder->transform()->localScale().y, 3.0f);
        EXPECT_EQ(holder->IsFacingRight(), c.right);
    }
}

TEST_F(LessonAnimalHolderTest, TheTobrikMascotJumpsInFromItsHidePlaceAndOutDownwards) {
    auto* holder = NewHolder<TobrikHolder>(LessonAnimalType::Tobrik);
    auto* hide = GameObject::Create("Hide");
    hide->transform()->SetPosition({0.0f, -5.0f, 0.0f});
    auto* normal = GameObject::Create("Normal");
    normal->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    holder->positions = {{TobrikHolder::AnimalPosition::Hide, hide->transform()},
                         {TobrikHolder::AnimalPosition::Normal, normal->transform()}};
    // Away from both the hide and the normal place, so the fallback at the end cannot be mistaken
    // for either of them.
    holder->transform()->SetPosition({7.0f, 7.0f, 0.0f});
    holder->StartCoroutine(holder->LoadAnimal(false));
    ASSERT_TRUE(RunUntil([&] { return holder->AnimalInstantiateFinished(); }, 1.0f));
    auto* animal = holder->Animal()->transform();

    holder->PlayAnimalAnimation("JumpIn");
    // Checked before any frame runs: the jump first sets the animal on its hide place, whatever
    // its position was, and moves it from there.
    EXPECT_EQ(animal->position(), hide->transform()->position());
    RunFor(0.6f);
    EXPECT_NEAR(animal->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(animal->position().y, 0.0f, 1e-4f);

    holder->PlayAnimalAnimation("JumpOut");
    RunFor(0.6f);
    // The jump out ends at y = -8, below the hide place at -5, so it does not simply run the jump
    // in backwards.
    EXPECT_NEAR(animal->position().y, -8.0f, 1e-4f);

    holder->ChangeAnimalPosition(TobrikHolder::AnimalPosition::HighFive, false, tween::Ease::OutBack);
    EXPECT_EQ(animal->position(), holder->transform()->position());  // no such entry: the holder's own place
}

// Photos come from the engine's resources and not from the content source, so cleaning one must
// leave the list of released objects empty.
TEST_F(LessonAnimalHolderTest, ACleanedPhotoIsDestroyedNotHandedToRemoteContent) {
    // PrintPhoto is given only "Park"; the folder in front of it is part of the lookup.
    engine::Resources::RegisterPrefab("Lesson/Photos/Park", [](engine::Transform* parent) {
        return GameObject::Create("Park", parent);
    });
    auto* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<TB::QL::Lesson::TobrikCamera>();
    camera->photo = GameObject::Create("Photo", cameraObject->transform())->transform();
    camera->PrintPhoto("Park");
    auto* printed = camera->CurrentPhoto();
    ASSERT_NE(printed, nullptr);
    EXPECT_EQ(printed->transform()->parent(), camera->photo.get());
    RunFor(1.1f);
    // Printing slides the photo's parent down to y = -0.29, and the printed object moves along as
    // its child.
    EXPECT_NEAR(camera->photo->localPosition().y, -0.29f, 1e-4f);

    camera->CleanImage();
    Step();
    EXPECT_EQ(camera->CurrentPhoto(), nullptr);
    EXPECT_TRUE(content->released.empty());
    // The slide is undone as well, so the next print starts from the same place.
    EXPECT_EQ(camera->photo->localPosition(), engine::Vector3::zero());
    // An unknown name leaves no current photo and does not throw.
    camera->PrintPhoto("NoSuchPhoto");
    EXPECT_EQ(camera->CurrentPhoto(), nullptr);
}

// The same event call raises and lowers the camera: a photo's name prints it, while the name
// "HidePhoto" puts the camera away. The holding flag changes at once, the objects follow with a
// delay.
TEST_F(LessonAnimalHolderTest, TheTobrikMascotRaisesItsCameraPrintsPhotosAndLowersItForAHideEvent) {
    engine::Resources::RegisterPrefab("Lesson/Photos/Park", [](engine::Transform* parent) {
        return GameObject::Create("Park", parent);
    });
    auto* root = GameObject::Create("Tobrik");
    auto* tobrik = root->AddComponent<TB::QL::Lesson::LessonTobrik>();
    auto* camera = GameObject::Create("Camera", root->transform())->AddComponent<TB::QL::Lesson::TobrikCamera>();
    camera->photo = GameObject::Create("Photo", camera->transform())->transform();
    tobrik->camera = camera;
    tobrik->Initialize();
    // Initialize hides the camera, so it shows only after a photo has been asked for.
    EXPECT_FALSE(camera->gameObject()->activeSelf());

    tobrik->TakePhoto("Park");
    EXPECT_TRUE(tobrik->IsHoldingCamera());
    // 0.4 s lies between two steps of the sequence: the camera is up, but the photo comes later
    // and is there by 0.9 s.
    RunFor(0.4f);
    EXPECT_TRUE(camera->gameObject()->activeSelf());
    EXPECT_EQ(camera->CurrentPhoto(), nullptr);
    RunFor(0.5f);
    ASSERT_NE(camera->CurrentPhoto(), nullptr);

    tobrik->TakePhoto("HidePhoto");
    EXPECT_FALSE(tobrik->IsHoldingCamera());
    RunFor(0.2f);
    EXPECT_FALSE(camera->gameObject()->activeSelf());
    EXPECT_EQ(camera->CurrentPhoto(), nullptr);
}

// Turns the hint on twice in a row. The second call must not remember BasicHintSit as the state to
// return to, or switching off would leave the animal in its hint.
TEST_F(LessonAnimalHolderTest, TheBasicHintReturnsTheAnimalToTheStateItWasInBeforeIt) {
    auto controller = std::make_shared<engine::AnimatorController>("Mascot");
    controller->AddParameter("RandomSeed", engine::AnimatorControllerParameterType::Float);
    // Holds a standing and a sitting hint, so that playing the sitting one is a real choice. The
    // clips change nothing, and looping keeps a state playing until something switches it.
    for (const char* state : {"Idle", "HappySit", "BasicHint", "BasicHintSit"}) {
        controller->AddState(0, state, std::make_shared<engine::AnimationClip>(state, 1.0f, [](GameObject&, float) {},
                                                                                engine::WrapMode::Loop));
    }
    auto* root = GameObject::Create("Kesh");
    auto* animal = root->AddComponent<LessonAnimal>();
    auto* animator = GameObject::Create("Body", root->transform())->AddComponent<engine::Animator>();
    // The animator sits on a child and gets its controller before Initialize, so the animal finds
    // it complete.
    animator->SetRuntimeAnimatorController(controller);
    animal->Initialize();
    animal->PlayAnimation("HappySit");
    RunFor(0.5f);
    ASSERT_TRUE(animal->IsPlaying("HappySit"));
    EXPECT_TRUE(animal->isSit());

    animal->ToggleBasicHint(true);
    RunFor(0.5f);
    EXPECT_TRUE(animal->IsPlaying("BasicHintSit"));
    animal->ToggleBasicHint(true);
    RunFor(0.5f);
    animal->ToggleBasicHint(false);
    Step();
    EXPECT_TRUE(animal->IsPlaying("HappySit"));
}

// The command starts a load and reports the outcome only in the log, so the test waits for the log
// line and not for a return value.
TEST_F(LessonAnimalHolderTest, TheConsoleLoadsAMascotOntoTheStageAndPlaysItsHint) {
    TB::QL::Lesson::LessonMascotConsoleCommands::Register();
    // Makes Dru a known mascot without content, which is a different failure from Dragon below, a
    // name the command does not accept.
    content->missing.push_back("Lesson/Animals/Dru");
    ASSERT_TRUE(TB::Base::TBConsole::RunCommand("Lesson.MascotHint Kesh"));
    ASSERT_TRUE(RunUntil([&] { return log().Contains("quillora: mascot: Kesh"); }, 1.0f));
    EXPECT_TRUE(log().Contains("quillora: mascot: Kesh loaded from Lesson/Animals/Kesh (1 from its template), playing "
                               "InteractHint with the highlight"));
    auto* stage = GameObject::Find("MascotStage");
    ASSERT_NE(stage, nullptr);
    EXPECT_NE(stage->GetComponentInChildren<LessonAnimal>(), nullptr);

    TB::Base::TBConsole::RunCommand("Lesson.MascotHint Dru");
    ASSERT_TRUE(RunUntil([&] { return log().Contains("quillora: mascot: Dru"); }, 1.0f));
    EXPECT_TRUE(log().Contains("quillora: mascot: Dru could not be loaded from Lesson/Animals/Dru"));
    TB::Base::TBConsole::RunCommand("Lesson.MascotHint Dragon");
    // Checked without waiting: a wrong argument is turned down before any load begins.
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Lesson.MascotHint takes one mascot"));
}

// The sound hub reaches the mascots through the two holders in LessonUtils. They hold a Kesh and a
// Prisa here, which shows that the holder counts and not the mascot's type.
TEST_F(LessonAnimalHolderTest, TheActivitiesSoundHubSilencesAndStopsTheLessonsTwoMascots) {
    auto* utils = GameObject::Create("LessonUtils")->AddComponent<TB::QL::Lesson::LessonUtils>();
    utils->tobrikHolder = NewHolder(LessonAnimalType::Kesh, utils->transform());
    utils->nuboHolder = NewHolder(LessonAnimalType::Prisa, utils->transform());
    utils->Initialize();
    auto tobrik = utils->tobrikHolder->LoadAnimalAsync(false);
    auto nubo = utils->nuboHolder->LoadAnimalAsync(false);
    ASSERT_TRUE(RunUntil([&] { return tobrik.IsCompleted() && nubo.IsCompleted(); }, 1.0f));
    // Both results are dereferenced from here on, so a load that completed without a mascot has to
    // stop the test.
    ASSERT_TRUE(tobrik.Result() && nubo.Result());

    TB::QL::Core::ActivitySoundManager::ToggleCanPlay(false);
    EXPECT_FALSE(tobrik.Result()->CanPlaySound());
    EXPECT_FALSE(nubo.Result()->CanPlaySound());
    TB::QL::Core::ActivitySoundManager::ToggleCanPlay(true);
    EXPECT_TRUE(tobrik.Result()->CanPlaySound());
    EXPECT_TRUE(nubo.Result()->CanPlaySound());
    TB::QL::Core::ActivitySoundManager::StopAll();  // reaches both without a sound playing
}

}  // namespace
