/*
 * Plays mini-game runs on hand-built scenes and checks what they score, log and leave on the
 * stage. The base set-up writes a one-level asset and a child with four characters. MakeRun
 * creates the run, a Make method builds the objects and ties scene controller and tap activity
 * together, and a play step sets the activity up on the run before starting it. From there the
 * tests tap and let time pass with RunFor or WaitUntilTappable, because answers and phases end on
 * timers. Results are read from finished, the log lines and the components' own fields. Rules
 * without a scene are checked through static functions.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameRunFixture.h"
#include "app/activities/TapChecker.h"
#include "app/core/MainHubStartAction.h"
#include "app/data/CharacterDictionary.h"
#include "app/lesson/LessonAnimal.h"
#include "app/lesson/LessonTobrik.h"
#include "app/minigames/Caterpillar/CaterpillarChoice.h"
#include "app/minigames/Caterpillar/CaterpillarSceneCtrl.h"
#include "app/minigames/IceCream/IcecreamSceneCtrl.h"
#include "app/minigames/PrizeClaw/PrizeClawSceneCtrl.h"
#include "app/minigames/MiniGameCtrl.h"
#include "app/minigames/MiniGameLog.h"
#include "app/minigames/MiniGameManager.h"
#include "app/minigames/ReloadableTap.h"
#include "app/minigames/UI/MainUI.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Minigame {
namespace {

using DataManagement::RuntimeDataManager;
using ::testing::ElementsAre;
using ::testing::FloatNear;

// SetUp's single round takes the default, so there each round is worth a star of its own.
RoundDifficultyConfig Round(int operations, int roundPerStar = 1) { return {operations, 1, 3, roundPerStar}; }

// A game of four answer objects on a plain scene controller, which raises each phase at once,
// judged by a tap activity; the run's rounds drill the dictionary's characters by id.
class MiniGameRunTest : public GameRunFixture {
protected:
    // Begin fixes the game type and the resource is written before any test makes a run, so the
    // score and rank checks work with these settings.
    void SetUp() override {
        GameRunFixture::SetUp();
        Begin(MiniGameType::Caterpillar);
        MiniGameDifficultyScriptObject asset;
        asset.MaxMiniGameScore = 100;
        GameDifficultyConfig caterpillar;
        caterpillar.GameType = MiniGameType::Caterpillar;
        // The first three values are the points a finished free game adds: 10 for rank 2, 5 for
        // rank 1 and 1 for rank 0. The one progress entry asks for nothing, so level 0 fits every
        // child.
        caterpillar.DifficultyProgress = {10, 5, 1, {{0, 0}}};
        caterpillar.LevelList = {{{Round(1)}}};
        asset.ConfigList = {caterpillar};
        WriteResource("MiniGame/MiniGameDifficulty.json", engine::Json::ToJson(asset));
        // 600 is the starting value from which the review test works out its results: 625 after a
        // gain and 500 after a loss.
        SetChild({{2, 600}, {3, 600}, {4, 600}, {5, 600}});
    }

    // Builds the smallest playable game: root, scene controller with four slots, and a separate
    // tap activity. It also sets the game and tap members, which Play and the tapping helpers
    // depend on, so it has to run before them.
    ReloadableTap* MakeGame() {
        auto* root = engine::GameObject::Create("Game");
        game = root->AddComponent<ReloadableTap>();
        auto* scene = engine::GameObject::Create("Scene", root->transform())->AddComponent<BaseSceneControl>();
        tap = engine::GameObject::Create("Tap", root->transform())->AddComponent<TapActivity>();
        for (int i = 0; i < 4; ++i)
            scene->ChoiceList.push_back(MakeTapObject("Slot" + std::to_string(i), scene->transform())->gameObject()->AddComponent<ChoiceRenderer>());
        game->sceneCtrl = scene;
        game->gameActivity = tap;
        return game;
    }

    // Sets the run's activity up and starts the run.
    void Play() { GameRunFixture::Play(game); }

    // Belongs to the object made in MakeGame and stays null in fixtures whose game is a
    // ReloadableTapAll. Those bring a play method of their own.
    ReloadableTap* game = nullptr;
};

// The run's game root is its activity's object; its mascots are the Tobriks and Nubos below it,
// inactive ones too; other animals, and a Tobrik that is no LessonTobrik, are not among them.
TEST_F(MiniGameRunTest, TheGameRootAndItsMascotsAreThoseOfTheRunsActivity) {
    auto& manager = MiniGameManager::Instance();
    // Without a run the root is null and the mascot lists are empty, so callers need not check for
    // a run first.
    manager.CurMiniGameCtrl = nullptr;
    EXPECT_EQ(manager.GetGameRoot(), nullptr);
    EXPECT_TRUE(manager.GetAnimals().first.empty());
    MakeRun({{2}});
    MakeGame();
    EXPECT_EQ(manager.GetGameRoot(), nullptr) << "a run without its activity yet";
    // The component class and the type are set separately, which allows an object typed Tobrik
    // that is only a plain LessonAnimal. The inactive flag is there for the search through
    // inactive children.
    const auto animal = [this](const std::string& name, Lesson::LessonAnimalType type, bool tobrik, bool active) -> Lesson::LessonAnimal* {
        auto* object = engine::GameObject::Create(name, game->transform());
        object->SetActive(active);
        Lesson::LessonAnimal* made = tobrik ? object->AddComponent<Lesson::LessonTobrik>() : object->AddComponent<Lesson::LessonAnimal>();
        made->type = type;
        return made;
    };
    auto* tobrik = animal("Tobrik", Lesson::LessonAnimalType::Tobrik, true, false);
    auto* nubo = animal("Nubo", Lesson::LessonAnimalType::Nubo, false, true);
    animal("Kesh", Lesson::LessonAnimalType::Kesh, false, true);
    animal("PlainTobrik", Lesson::LessonAnimalType::Tobrik, false, true);
    // Setting the activity up on the run is what gives the manager a root; the objects alone, made
    // above, do not.
    Play();
    EXPECT_EQ(manager.GetGameRoot(), game->transform());
    const auto [tobriks, nubos] = manager.GetAnimals();
    EXPECT_THAT(tobriks, ElementsAre(tobrik));
    EXPECT_THAT(nubos, ElementsAre(nubo));
}

TEST_F(MiniGameRunTest, ThreeWrongTapsInARoundCountOnceAndTheNextRoundStartsAfresh) {
    // Both rounds ask the same character, so its one wrong and one right mark show that the wrong
    // flag is cleared between rounds.
    MakeRun({{2}, {2}});
    MakeGame();
    Play();
    TapWrong();
    TapWrong();
    TapWrong();
    // The round still ends on the right tap, but it counts as wrong because of the taps before it:
    // totalWrongNum gets 1 and totalCorrectNum nothing.
    TapRight();
    EXPECT_EQ(game->CurRoundIndex, 1);
    TapRight();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(game->totalWrongNum, 1);
    EXPECT_EQ(game->totalCorrectNum, 1);
    EXPECT_EQ(Logged("MarkCharacterScore: character 2 wrong"), 1);
    EXPECT_EQ(Logged("MarkCharacterScore: character 2 right"), 1);
    EXPECT_EQ(MiniGameManager::Instance().LessonReportScore, 1);
    EXPECT_EQ(Logged("on activity finish, 2, 2"), 1);
    EXPECT_EQ(Logged("on mini game finish"), 1);
    // Half right ranks bad and adds the bad points.
    EXPECT_EQ(MiniGameManager::Instance().LastFinishedMiniGameRank, 0);
    // Nothing was stored before, so the score is just the 1 point that the asset gives for the
    // lowest rank.
    int score = 0;
    MiniGameManager::Instance().GetMiniGameScore(MiniGameType::Caterpillar, score);
    EXPECT_EQ(score, 1);
}

// A round lists three characters but asks only its first: the other two are neither right nor
// wrong, so the run's score is what the child answered.
TEST_F(MiniGameRunTest, CharactersListedButNeverAskedAreNotScored) {
    MakeRun({{3, 4, 5}});
    MakeGame();
    Play();
    // The wrong tap settles the question for character 3. The right tap after it moves the run on
    // but adds no right answer.
    TapWrong();
    TapRight();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(game->totalWrongNum, 1);
    EXPECT_EQ(game->totalCorrectNum, 0);
    for (const char* id : {"4", "5"}) EXPECT_EQ(Logged(std::string("MarkCharacterScore: character ") + id), 0) << id;
    // Character 4 was listed but never asked, so it must keep the 600 it started with.
    int proficiency = 0;
    RuntimeDataManager::CurrentCharactersData()->GetProficiency(4, proficiency);
    EXPECT_EQ(proficiency, 600);
}

TEST_F(MiniGameRunTest, TheRunIsRankedByItsShareOfRightAnswers) {
    struct Case {
        int right, wrong, rank, points;
    };
    // The limits show at the edges: 4 of 5 is 0.80 and ranks 2, 3 of 5 is 0.60 and ranks 1, 59 of
    // 100 is 0.59 and ranks 0. A run without answers has no share to work out and ranks 0, still
    // earning its 1 point.
    for (const Case c : {Case{4, 1, 2, 10}, Case{3, 2, 1, 5}, Case{59, 41, 0, 1}, Case{0, 0, 0, 1}, Case{1, 0, 2, 10}}) {
        // Each case needs a child without a stored score, or the points would add up: 10 after the
        // first case, 15 after the second.
        SetChild({{2, 600}});
        MakeRun({{2}});
        MakeGame();
        // The game is never played here, so the run it would get during set-up is put in by hand,
        // and the totals are set directly.
        game->GameCtrl = ctrl.get();
        game->totalCorrectNum = c.right;
        game->totalWrongNum = c.wrong;
        game->RecordScore();
        int score = 0;
        MiniGameManager::Instance().GetMiniGameScore(MiniGameType::Caterpillar, score);
        EXPECT_EQ(MiniGameManager::Instance().LastFinishedMiniGameRank, c.rank) << c.right << "/" << c.wrong;
        EXPECT_EQ(score, c.points) << c.right << "/" << c.wrong;
    }
    // Outside a free game nothing is ranked.
    RuntimeDataManager::CurrentMiniGameContext = MiniGameContext::Review;
    // 7 is not a rank a run can get, so finding it unchanged shows that RecordScore left the field
    // alone.
    MiniGameManager::Instance().LastFinishedMiniGameRank = 7;
    game->RecordScore();
    EXPECT_EQ(MiniGameManager::Instance().LastFinishedMiniGameRank, 7);
}

TEST_F(MiniGameRunTest, ACharacterReviewTalliesAnswersIntoProficiencySteps) {
    RuntimeDataManager::CurrentMiniGameContext = MiniGameContext::CharacterReview;
    // The 2 is the id of the character opened in the library, and CharacterLibraryPracticeResult
    // reports that character's change only.
    RuntimeDataManager::MainHubStartAction.SetAction(MainHubStartAction::ActionType::CharacterLibrary, 2);
    MakeRun({{2}});
    // The answers are only tallied here, and proficiency moves when
    // CalculateCharacterPracticeScore is called. Two right and one wrong take character 2 from 600
    // to 625.
    for (bool right : {true, true, false}) ctrl->MarkCharacterScore(right, 2, 0);
    // Six wrong answers take character 3 from 600 to 500. That loss of 100 does not show in the
    // practice result of 25, which belongs to character 2.
    for (int i = 0; i < 6; ++i) ctrl->MarkCharacterScore(false, 3, 0);
    ctrl->CalculateCharacterPracticeScore();
    int two = 0, three = 0;
    RuntimeDataManager::CurrentCharactersData()->GetProficiency(2, two);
    RuntimeDataManager::CurrentCharactersData()->GetProficiency(3, three);
    EXPECT_EQ(two, 625);
    EXPECT_EQ(three, 500);
    EXPECT_EQ(RuntimeDataManager::CharacterLibraryPracticeResult, 25);
    EXPECT_EQ(MiniGameManager::Instance().LessonReportScore, 2) << "the right answers count, the learning data is not marked";
}

// The bar's filled stars, read back from the stars' shares.
class StarBarTest : public MiniGameRunTest {
protected:
    // Adds the interface that the plain game lacks. The game is given no link to the bar;
    // RefreshProgressBar gets to it through the MainUI component made here.
    void SetUp() override {
        MiniGameRunTest::SetUp();
        auto* ui = engine::GameObject::Create("MainUI")->AddComponent<Common::MainUI>();
        auto* column = engine::GameObject::Create("Column")->transform();
        auto* bar = engine::GameObject::Create("Bar")->AddComponent<MiniGameProgressBar>();
        auto* item = engine::GameObject::Create("ProgressItem", column)->AddComponent<ProgressItem>();
        item->mask = engine::GameObject::Create("Mask", item->transform())->transform();
        // The item is the pattern the stars are made from, so it is kept inactive and does not
        // stand in the column as a star itself.
        item->gameObject()->SetActive(false);
        bar->itemPrefab = item;
        ui->TheMiniGameProgressBar = bar;
        this->bar = bar;
    }
    // A star's share is the height scale of its mask, 0 for empty and 1 for full, so two full
    // stars sum to 2.
    float Filled() const {
        float sum = 0.0f;
        for (const auto* item : bar->itemList) sum += item->mask->localScale().y;
        return sum;
    }
    MiniGameProgressBar* bar = nullptr;
};

TEST_F(StarBarTest, TwoRoundsPerStarFillHalfAStarEachAndNeverMoveBack) {
    // Four rounds at two rounds per star make two stars. Each round lists two characters, which
    // gives the loop below two operations to step through.
    MakeRun({{2, 3}, {2, 3}, {2, 3}, {2, 3}}, 2);
    MakeGame();
    game->GameCtrl = ctrl.get();
    // Index 1 means that one round is done: half of the first star and nothing of the second.
    game->CurRoundIndex = 1;
    game->RefreshProgressBar();
    ASSERT_EQ(bar->itemList.size(), 2u);
    EXPECT_FLOAT_EQ(bar->itemList[0]->mask->localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(bar->itemList[1]->mask->localScale().y, 0.0f);
    // Below any possible sum, so the first pass only sets the mark. This matters because the loop
    // goes back to round 0 after the bar has already stood at half a star.
    float last = -1.0f;
    for (int round = 0; round < 4; ++round) {
        for (int operation = 0; operation < 2; ++operation) {
            // The indexes are moved by hand through (0,0), (0,1), (1,0) and so on up to (3,1). The
            // sum may stay the same from one step to the next, but it may not fall.
            game->CurRoundIndex = round;
            game->CurOperateIndex = operation;
            game->RefreshProgressBar();
            EXPECT_GE(Filled(), last) << round << "," << operation;
            last = Filled();
        }
    }
    // One past the last round, which is where the index stands once all four are done. Both stars
    // have to be full then.
    game->CurRoundIndex = 4;
    game->CurOperateIndex = 0;
    game->RefreshProgressBar();
    EXPECT_FLOAT_EQ(Filled(), 2.0f);
}

// The caterpillars come up a quarter second apart and the question opens a second after the
// last; a reload and an end report after 2 s and 1.5 s.
TEST_F(MiniGameRunTest, TheCaterpillarsPhasesKeepTheirTiming) {
    auto* scene = engine::GameObject::Create("Scene")->AddComponent<CaterpillarSceneCtrl>();
    // Bare caterpillars without holders or tap objects are enough, since only the times of the
    // scene's callbacks are checked.
    for (int i = 0; i < 4; ++i) scene->ChoiceList.push_back(engine::GameObject::Create("C" + std::to_string(i))->AddComponent<CaterpillarChoice>());
    std::vector<std::string> phases;
    scene->OnGameStarted = [&] { phases.push_back("started"); };
    scene->OnGameReloaded = [&] { phases.push_back("reloaded"); };
    scene->OnGameEnd = [&] { phases.push_back("ended"); };
    struct Case {
        std::function<void()> phase;
        float before, after;
        const char* event;
    };
    // Each event must be missing just before its time and there just after it. Four caterpillars
    // at a quarter second each and one second more make 2 s, so the start is looked for between
    // 1.95 s and 2.05 s.
    for (const Case& c : {Case{[&] { scene->StartGame(); }, 1.95f, 0.1f, "started"}, Case{[&] { scene->EndGame(); }, 1.45f, 0.1f, "ended"},
                          Case{[&] { scene->ReloadGame(); }, 1.95f, 0.1f, "reloaded"}}) {
        phases.clear();
        c.phase();
        RunFor(c.before);
        EXPECT_TRUE(phases.empty()) << c.event;
        RunFor(c.after);
        EXPECT_THAT(phases, ElementsAre(c.event));
    }
    // The reload case ran after the end, so this also shows that the reload had not switched the
    // button on again by the time it reported.
    EXPECT_FALSE(scene->canTapPinyin) << "after an end the pinyin button is off";
}

TEST_F(MiniGameRunTest, AnEmptyCaterpillarCannotBeTappedAndStaysDown) {
    auto* object = engine::GameObject::Create("C");
    // It sits on the same object as the choice, which finds it there and switches it on or off
    // according to its data.
    auto* tapObject = object->AddComponent<TapObject>();
    auto* choice = object->AddComponent<CaterpillarChoice>();
    choice->SetData({});
    EXPECT_FALSE(tapObject->enabled());
    // Starting a choice without a character leaves it down, which isFallback records. Given a
    // character, the same call raises it.
    choice->DoStart();
    EXPECT_TRUE(choice->isFallback);
    const Character* two = nullptr;
    CharacterDictionary::GetCharacter(2, two);
    choice->SetData({true, two});
    EXPECT_TRUE(tapObject->enabled());
    choice->DoStart();
    EXPECT_FALSE(choice->isFallback);
}

// A round with fewer characters than places centres its caterpillars on the row (four places at
// -5.4, -1.8, 1.8 and 5.4: three take -3.6, 0 and 3.6), the empty place's caterpillar is not seen,
// and a reload keeps the empty one down instead of raising it with a blank sign.
TEST_F(MiniGameRunTest, ARoundWithAnEmptyPlaceCentresItsCaterpillarsAndKeepsTheEmptyOneDown) {
    auto* scene = engine::GameObject::Create("Scene")->AddComponent<CaterpillarSceneCtrl>();
    std::vector<CaterpillarChoice*> caterpillars;
    std::vector<engine::Transform*> holders;
    for (int i = 0; i < 4; ++i) {
        auto* object = engine::GameObject::Create("C" + std::to_string(i));
        object->transform()->SetLocalPosition({-5.4f + 3.6f * static_cast<float>(i), -2.2f, 0.0f});
        auto* caterpillar = object->AddComponent<CaterpillarChoice>();
        // The holder is the part shown and hidden, while the caterpillar's own transform is moved
        // to centre the row. The two have to be checked apart.
        holders.push_back(engine::GameObject::Create("AnimalHolder", object->transform())->transform());
        caterpillar->animalHolder = holders.back();
        caterpillars.push_back(caterpillar);
        scene->ChoiceList.push_back(caterpillar);
    }
    const Character* characters[3] = {};
    for (int id = 1; id <= 3; ++id) CharacterDictionary::GetCharacter(id, characters[id - 1]);
    SceneControlData round;
    // Three choices for four places, so the last caterpillar gets no data.
    for (const Character* c : characters) round.mChoiceList.push_back({false, c});
    scene->SetSceneData(round);
    scene->InitGame();
    const auto xs = [&] {
        std::vector<float> out;
        for (auto* c : caterpillars) out.push_back(c->transform()->localPosition().x);
        return out;
    };
    // One empty place shifts the others by half a step of 3.6: -5.4 + 1.8 is -3.6, and so on. The
    // fourth is not part of the row and keeps its 5.4.
    EXPECT_THAT(xs(), ElementsAre(FloatNear(-3.6f, 1e-4f), FloatNear(0.0f, 1e-4f), FloatNear(3.6f, 1e-4f), FloatNear(5.4f, 1e-4f)));

    scene->ReloadGame();
    // Just past the 2 s that a reload takes, so the caterpillars have finished moving.
    RunFor(2.1f);
    EXPECT_FALSE(holders[3]->gameObject()->activeSelf()) << "the empty place's caterpillar stays down";
    EXPECT_TRUE(holders[0]->gameObject()->activeSelf());

    // Four characters: every place, as laid out.
    round.mChoiceList.push_back({false, characters[0]});
    // The new data has to be in place before the reload, which lays the row out from it.
    scene->SetSceneData(round);
    scene->ReloadGame();
    RunFor(2.1f);
    // The full row is back at the places it was built on. Centring has to work from those places
    // and not from the current ones, or the shift of 1.8 would remain.
    EXPECT_THAT(xs(), ElementsAre(FloatNear(-5.4f, 1e-4f), FloatNear(-1.8f, 1e-4f), FloatNear(1.8f, 1e-4f), FloatNear(5.4f, 1e-4f)));
    EXPECT_TRUE(holders[3]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace TB::QL::Minigame

namespace TB::QL::Minigame {
namespace {

// The ice-cream game on four scoops, judged by the tap activity on the scene's own object; the
// customers' figures do not load in the tests, so they come without them.
class IceCreamGameTest : public MiniGameRunTest {
protected:
    // Builds scoops, cone layouts, layers and one role for each entry of customers, then hands
    // scene and activity to the game. The order of customers is the order in which they come to
    // the counter.
    void MakeIceCream(const std::vector<Lesson::LessonAnimalType>& customers) {
        auto* root = engine::GameObject::Create("Game");
        game = root->AddComponent<ReloadableTap>();
        auto* sceneObject = engine::GameObject::Create("Scene", root->transform());
        icecream = sceneObject->AddComponent<IcecreamSceneCtrl>();
        auto* judge = sceneObject->AddComponent<TapActivity>();
        for (int i = 0; i < 4; ++i) {
            auto* slot = engine::GameObject::Create("Scoop" + std::to_string(i), sceneObject->transform());
            slot->AddComponent<Core::TapChecker>()->setupOnStart = false;
            // TheChooseList and ChoiceList are filled in the same pass, so an index means the same
            // scoop in both. The activity judges by the first and the scene shows by the second.
            judge->TheChooseList.push_back(slot->AddComponent<TapObject>());
            auto* scoop = slot->AddComponent<IcecreamChoice>();
            scoop->RotateNode = engine::GameObject::Create("RotateNode", slot->transform())->transform();
            scoop->IcecreamBall = engine::GameObject::Create("Ball", scoop->RotateNode.get())->AddComponent<IcecreamBall>();
            icecream->ChoiceList.push_back(scoop);
        }
        auto* layouts = engine::GameObject::Create("Layouts", sceneObject->transform())->AddComponent<TransformManager>();
        // One layout for each possible order size: a cone for n scoops takes its places from the
        // layout with n slots.
        for (int n = 1; n <= 3; ++n) {
            auto* list = engine::GameObject::Create("Layout" + std::to_string(n), layouts->transform())->AddComponent<TransformList>();
            for (int k = 0; k < n; ++k) engine::GameObject::Create("Slot" + std::to_string(k), list->transform());
        }
        // Comes after the loop because the lists and their slots have to exist when the layouts
        // are set up.
        layouts->initData();
        icecream->ballPosManager = layouts;
        auto* cone = engine::GameObject::Create("Cone", sceneObject->transform());
        engine::GameObject::Create("BallPosition", cone->transform());
        // The cone is the entry of conePrefabList that served cones are made from, and the
        // inactive original is not seen itself.
        cone->SetActive(false);
        icecream->conePrefabList = {cone};
        icecream->IcecreamShowPos = engine::GameObject::Create("ShowPos", sceneObject->transform())->transform();
        icecream->BackLayer = engine::GameObject::Create("Back", sceneObject->transform())->transform();
        icecream->MiddleLayer = engine::GameObject::Create("Middle", sceneObject->transform())->transform();
        auto* counter = engine::GameObject::Create("Counter", sceneObject->transform())->transform();
        for (const auto type : customers) {
            auto* roleObject = engine::GameObject::Create("Role", sceneObject->transform());
            IcecreamSceneCtrl::Role role;
            role.Holder = engine::GameObject::Create("Holder", roleObject->transform())->AddComponent<Lesson::LessonAnimalHolder>();
            role.Holder->Type = type;
            role.Hand = engine::GameObject::Create("Hand", role.Holder->transform())->transform();
            // Both walks move the holder to the same counter in 0.2 s. They are kept short because
            // the run waits for customers to come and go.
            for (auto* walk : {&role.WalkIn, &role.WalkOut}) {
                *walk = roleObject->AddComponent<Core::MoveBehaviour>();
                (*walk)->controlledTransform = role.Holder->transform();
                (*walk)->targetPosition = counter;
                (*walk)->duration = 0.2f;
            }
            icecream->roleList.push_back(role);
        }
        game->sceneCtrl = icecream;
        game->gameActivity = judge;
        // The inherited helpers TapRight, TapWrong and WaitUntilTappable work on tap, so it has to
        // point at this game's own activity.
        tap = judge;
    }
    // The scoop counts of the orders as the customers came, in the log's order.
    std::vector<int> Orders() const {
        std::vector<int> orders;
        // The number is read from behind the 8 characters of " orders ", and stoi stops at the
        // first character that is not a digit. Lines without the word are passed over.
        for (const auto& line : lines)
            if (const auto at = line.find(" orders "); at != std::string::npos) orders.push_back(std::stoi(line.substr(at + 8)));
        return orders;
    }

    // The scene of the latest MakeIceCream call; a test that builds a second game replaces it
    // together with game and tap.
    IcecreamSceneCtrl* icecream = nullptr;
};

TEST_F(IceCreamGameTest, TheRunsRoundsSplitIntoAscendingOrdersOfOneToThreeScoops) {
    // Each list adds up to its number of rounds, as every scoop takes one round: 7 is 1 + 1 + 2 +
    // 3. No order goes above three scoops, so longer runs repeat sizes: 9 ends in two orders of 3.
    const std::vector<std::vector<int>> expected = {{1}, {1, 1}, {1, 2}, {1, 1, 2}, {1, 2, 2}, {1, 2, 3}, {1, 1, 2, 3}, {1, 2, 2, 3}, {1, 2, 3, 3}};
    for (int rounds = 1; rounds <= 9; ++rounds) EXPECT_EQ(IcecreamSceneCtrl::OrderSizes(rounds), expected[static_cast<size_t>(rounds - 1)]) << rounds;
}

// Six rounds give the orders 1, 2 and 3. With three usable customers each comes once; when one
// customer's mascot may not be used, the customer index wraps after the second and the third order
// goes to the first customer again, with one scoop.
TEST_F(IceCreamGameTest, EachRightScoopFillsTheOrderAndTheCustomersComeInTurn) {
    using Lesson::LessonAnimalType;
    struct Case {
        std::vector<LessonAnimalType> customers;
        std::vector<int> orders;
    };
    // Both cases serve six scoops: 1 + 2 + 3, or 1 + 2 + 1 + 2 when the customer typed Vandel is
    // left out. An order's size follows the customer's place in turn, so going back to the first
    // customer also goes back to one scoop.
    for (const Case& c : {Case{{LessonAnimalType::Nubo, LessonAnimalType::Kesh, LessonAnimalType::Tobrik}, {1, 2, 3}},
                          Case{{LessonAnimalType::Nubo, LessonAnimalType::Vandel, LessonAnimalType::Kesh}, {1, 2, 1, 2}}}) {
        // The second case plays a new run within the same test, so the log and the finish count of
        // the first must not be carried over.
        lines.clear();
        finished = 0;
        MakeRun({{2}, {3}, {4}, {5}, {2}, {3}});
        MakeIceCream(c.customers);
        Play();
        for (int round = 0; round < 6; ++round) {
            WaitUntilTappable();
            // Round 1 is the first scoop of the second customer, whose order of two lets the test
            // see a cone that is only half full.
            if (round == 1) {
                // A wrong scoop leaves the cone as it is; the child may tap again.
                TapWrong();
                RunFor(0.5f);
                // Only a right scoop moves the index on, so the next one still goes to the first
                // slot.
                EXPECT_EQ(icecream->curBallIndex, 0);
                EXPECT_TRUE(tap->Interactable());
            }
            TapRight();
            if (round == 1) {
                // Gives the scoop time to land. The order is not complete yet, so the cone and its
                // slots are still there to look at.
                RunFor(1.0f);
                ASSERT_NE(icecream->curBallTranList.get(), nullptr);
                EXPECT_EQ(icecream->curBallTranList->Count(), 2) << "the second customer's cone has two slots";
                EXPECT_EQ(icecream->curBallTranList->At(0)->childCount(), 1) << "the right scoop landed in the first slot";
                EXPECT_EQ(icecream->curBallIndex, 1);
            }
        }
        // The last customer still has to be served and walk off before the run reports its end.
        RunFor(8.0f);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(Orders(), c.orders);
        // The left-out customer is logged once, and only the case with four orders has one.
        EXPECT_EQ(Logged("may not be used"), c.orders.size() == 4 ? 1 : 0);
        EXPECT_EQ(Logged("MarkCharacterScore: character 3 wrong"), 1) << "the round with the wrong tap";
        // Six rounds less the one with the wrong tap.
        EXPECT_EQ(Logged(" right, operation"), 5);
        EXPECT_EQ(game->totalCorrectNum, 5);
        EXPECT_EQ(game->totalWrongNum, 1);
    }
}

TEST_F(IceCreamGameTest, AnEmptyScoopCannotBeTappedAndShrinksAwayAtTheNextReload) {
    auto* object = engine::GameObject::Create("Scoop");
    auto* tapObject = object->AddComponent<TapObject>();
    auto* scoop = object->AddComponent<IcecreamChoice>();
    // The rotate node is what carries the scoop's size, so the checks below read its scale and not
    // that of the scoop's object.
    scoop->RotateNode = engine::GameObject::Create("RotateNode", object->transform())->transform();
    const Character* two = nullptr;
    CharacterDictionary::GetCharacter(2, two);
    scoop->SetData({true, two});
    scoop->DoInit();
    EXPECT_TRUE(tapObject->enabled());
    EXPECT_EQ(scoop->RotateNode->localScale(), engine::Vector3::one());
    // Empty data takes the tap away at once, but the size changes only at the next reload.
    scoop->SetData({});
    EXPECT_FALSE(tapObject->enabled());
    scoop->DoReload();
    // Long enough for the scoop's change of size to end, so the scale read is the final one.
    RunFor(0.7f);
    // The scoop is flattened in x and y only; z stays 1.
    EXPECT_EQ(scoop->RotateNode->localScale(), (engine::Vector3{0.0f, 0.0f, 1.0f}));
    // Flat, an empty scoop stays away; a character brings it back.
    scoop->DoReload();
    RunFor(0.7f);
    EXPECT_EQ(scoop->RotateNode->localScale().x, 0.0f);
    // The reload before this kept an empty scoop at 0. Only a reload with a character in the data
    // grows it to full size again.
    scoop->SetData({true, two});
    scoop->DoReload();
    RunFor(0.7f);
    EXPECT_EQ(scoop->RotateNode->localScale(), engine::Vector3::one());
}

}  // namespace
}  // namespace TB::QL::Minigame

namespace TB::QL::Minigame {
namespace {

// The prize-claw game on four buttons and a pile of three toys, judged by its tap activity; the
// fetching mascots' figures do not load in the tests.
class PrizeClawGameTest : public MiniGameRunTest {
protected:
    // Builds buttons, toys, claw, bulbs and two mascots. Buttons go into TheChooseList and
    // ChoiceList at the same index, which ties what the activity judges to what the scene shows.
    void MakePrizeClaw() {
        auto* root = engine::GameObject::Create("Game");
        game = root->AddComponent<ReloadableTap>();
        auto* sceneObject = engine::GameObject::Create("Scene", root->transform());
        claw = sceneObject->AddComponent<PrizeClawSceneCtrl>();
        auto* judge = engine::GameObject::Create("Tap", root->transform())->AddComponent<TapActivity>();
        // Keeps the buttons from being tapped while the answer to a wrong one still plays. Without
        // it the child could tap again while the claw is out.
        judge->pauseGameWhenPlayFail = true;
        for (int i = 0; i < 4; ++i) {
            auto* slot = engine::GameObject::Create("Button" + std::to_string(i), sceneObject->transform());
            slot->AddComponent<Core::TapChecker>()->setupOnStart = false;
            judge->TheChooseList.push_back(slot->AddComponent<TapObject>());
            claw->ChoiceList.push_back(slot->AddComponent<PrizeClawChoice>());
        }
        claw->gameActivty = judge;
        claw->toyTran = engine::GameObject::Create("Toys", sceneObject->transform())->transform();
        // A toy's name decides its sound by the part behind the underscore, and the children of
        // toyTran are what the pile is filled from.
        for (const char* name : {"Toy1_Pig", "Toy2_Frog", "Toy3_Pig"}) engine::GameObject::Create(name, claw->toyTran.get());
        claw->catcherClaw = engine::GameObject::Create("Claw", sceneObject->transform())->AddComponent<Claw>();
        claw->catcherOriginPos = engine::GameObject::Create("Rest", sceneObject->transform())->transform();
        for (int i = 0; i < 6; ++i)
            claw->bubbleList.push_back(engine::GameObject::Create("Bulb" + std::to_string(i), sceneObject->transform())->AddComponent<Utils::SVGSwitchTriger>());
        // The order matters: a bulb's index is 0 for off, 1 for on and 2 for the error look, and
        // the pattern test reads these indexes back.
        for (const auto& bulb : claw->bubbleList) bulb->svgAssetList = {engine::AssetRef::Resource("Off"), engine::AssetRef::Resource("On"), engine::AssetRef::Resource("Error")};
        // Two mascots for up to three toys, so the third fetch has to go round to the start of
        // their order again.
        for (const auto type : {Lesson::LessonAnimalType::Nubo, Lesson::LessonAnimalType::Kesh}) {
            IcecreamSceneCtrl::Role role;
            role.Holder = engine::GameObject::Create("Holder", sceneObject->transform())->AddComponent<Lesson::LessonAnimalHolder>();
            role.Holder->Type = type;
            role.Hand = engine::GameObject::Create("Hand", role.Holder->transform())->transform();
            claw->roleList.push_back(role);
        }
        game->sceneCtrl = claw;
        game->gameActivity = judge;
        tap = judge;
    }
    // Counts the toys still to be won. A toy leaves this list when it is won, well before its
    // object is fetched and removed from under toyTran.
    int Pile() const { return static_cast<int>(claw->toyList.size()); }

    PrizeClawSceneCtrl* claw = nullptr;
};

// A wrong button never wins a toy: the grabbed one falls back onto the pile and the buttons wait
// for the claw. A right one wins its toy for good; the fetched toy is gone from the scene.
TEST_F(PrizeClawGameTest, ARightButtonWinsAToyForGoodAndAWrongOneDropsIt) {
    // As many questions as toys, so a pile that ends at 0 means that each right button took
    // exactly one.
    MakeRun({{2}, {3}, {4}});
    MakePrizeClaw();
    Play();
    WaitUntilTappable();
    EXPECT_EQ(Pile(), 3);
    TapWrong();
    EXPECT_FALSE(tap->Interactable()) << "the buttons wait for the failed try";
    EXPECT_EQ(Pile(), 3);
    WaitUntilTappable();
    EXPECT_EQ(Pile(), 3) << "the grabbed toy fell back";
    EXPECT_EQ(Logged("which falls back"), 1);
    TapRight();
    // Soon after the tap: the won toy is off the pile while the claw and the fetch are still under
    // way.
    RunFor(0.1f);
    EXPECT_EQ(Pile(), 2);
    for (int round = 1; round < 3; ++round) {
        WaitUntilTappable();
        TapRight();
    }
    // The last toy has to be carried up and fetched before the scene is empty and the run ends.
    RunFor(12.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Pile(), 0);
    EXPECT_EQ(claw->toyTran->childCount(), 0) << "every won toy was fetched and is gone";
    EXPECT_EQ(Logged("the claw wins "), 3);
    EXPECT_EQ(claw->roleIndex, 3) << "one fetch per win; the shuffled order repeats after the last mascot";
    EXPECT_EQ(Logged("MarkCharacterScore: character 2 wrong"), 1);
    // Three questions, the first of them already marked wrong by the early tap.
    EXPECT_EQ(Logged(" right, operation"), 2);
    EXPECT_FALSE(claw->isFirstRound);
}

// More questions than toys: once the pile is empty a right button still ends its question, the
// claw staying at rest, and the run finishes.
TEST_F(PrizeClawGameTest, AnEmptyPileNeverHoldsTheRunUp) {
    // One question more than the three toys.
    MakeRun({{2}, {3}, {4}, {5}});
    MakePrizeClaw();
    Play();
    for (int round = 0; round < 4; ++round) {
        WaitUntilTappable();
        TapRight();
    }
    RunFor(12.0f);
    EXPECT_EQ(finished, 1);
    // Only three of the four right buttons win something. The fourth logs that the pile is empty,
    // yet it counts as a right answer like the others.
    EXPECT_EQ(Logged("the claw wins "), 3);
    EXPECT_EQ(Logged("no toy left on the pile"), 1);
    EXPECT_EQ(game->totalCorrectNum, 4);
}

// With a half period of 1 s the odd and the even bulbs swap every second; a frame that lands
// exactly on 1 s or 2 s keeps what was lit.
TEST_F(PrizeClawGameTest, TheIdleBulbsSwapHalvesEveryHalfPeriod) {
    MakePrizeClaw();
    // Reads all six bulbs as one string, so "010101" means that the bulbs at the odd indexes are
    // lit.
    const auto lit = [this] {
        std::string pattern;
        for (const auto& bulb : claw->bubbleList) pattern += std::to_string(bulb->CurrentIndex());
        return pattern;
    };
    struct Step {
        float dt;
        const char* pattern;
    };
    // The steps reach 0.5, 1.0, 1.25, 2.0 and 2.25 s. At exactly 1.0 the first half stays lit and
    // by 1.25 it has swapped; at exactly 2.0 the second half stays and by 2.25 it has swapped
    // back.
    for (const Step& step : {Step{0.5f, "010101"}, Step{0.5f, "010101"}, Step{0.25f, "101010"}, Step{0.75f, "101010"}, Step{0.25f, "010101"}}) {
        claw->AdvanceSlowLight(step.dt);
        EXPECT_EQ(lit(), step.pattern) << "at " << claw->slowLightTimer;
    }
    EXPECT_STREQ(PrizeClawSceneCtrl::ToySound("Toy2_Frog"), "QL_SFX_FrogCroak");
    // The name contains both animals, and the part behind the underscore wins over the one in
    // front.
    EXPECT_STREQ(PrizeClawSceneCtrl::ToySound("Frog_Pig"), "QL_SFX_PiggyOink");
}

}  // namespace
}  // namespace TB::QL::Minigame

#include "app/minigames/Fishing/FishingSceneCtrl.h"
#include "app/minigames/ReloadableTapAll.h"

namespace TB::QL::Minigame {
namespace {

// The fishing game on four fish under a boat with a rod, judged by its tap activity; the
// fisherman's figure does not load in the tests.
class FishingGameTest : public MiniGameRunTest {
protected:
    // Builds the fish, the boat with rod and line, the basket and the pinyin bubbles. It fills
    // fishing and tap but not game, so the run has to be started with PlayFishing.
    void MakeFishing() {
        auto* root = engine::GameObject::Create("Game");
        fishing = root->AddComponent<ReloadableTapAll>();
        auto* sceneObject = engine::GameObject::Create("Scene", root->transform());
        scene = sceneObject->AddComponent<FishingSceneCtrl>();
        auto* judge = engine::GameObject::Create("Tap", root->transform())->AddComponent<TapActivity>();
        judge->pauseGameWhenPlayFail = true;
        for (int i = 0; i < 4; ++i) {
            auto* body = engine::GameObject::Create("Fish" + std::to_string(i), sceneObject->transform());
            // The fish stand 3 apart at x -4.5, -1.5, 1.5 and 4.5, far enough for the boat's place
            // over one fish to differ clearly from the next.
            body->transform()->SetPosition({-4.5f + 3.0f * static_cast<float>(i), -3.0f, 0.0f});
            body->AddComponent<Core::TapChecker>()->setupOnStart = false;
            judge->TheChooseList.push_back(body->AddComponent<TapObject>());
            auto* fish = body->AddComponent<FishingChoice>();
            // The model is a child of its own, so a caught fish can vanish while its body stays
            // active and keeps its place in the lists.
            fish->FishModel = engine::GameObject::Create("FishModel", body->transform());
            fish->Bubble = engine::GameObject::Create("Bubble", body->transform())->transform();
            scene->ChoiceList.push_back(fish);
        }
        scene->gameActivity = judge;
        scene->ship = engine::GameObject::Create("Ship", sceneObject->transform())->transform();
        scene->ship->SetPosition({-12.0f, 1.0f, 0.0f});
        // The list holds pointers to the scene's fields, so the loop below can make each spot and
        // store it in the right field.
        for (const auto& [field, x] : std::initializer_list<std::pair<engine::Ref<engine::Transform>*, float>>{
                 {&scene->shipLeftPos, -12.0f}, {&scene->shipCenterPos, 0.0f}, {&scene->shipRightPos, 12.0f}}) {
            *field = engine::GameObject::Create("Spot", sceneObject->transform())->transform();
            (*field)->SetPosition({x, 1.0f, 0.0f});
        }
        auto* tip = engine::GameObject::Create("RodTip", scene->ship.get());
        // The rod's tip is 1.5 to the right of the boat's centre. To hang over a fish the boat
        // therefore stops 1.5 to its left.
        tip->transform()->SetLocalPosition({1.5f, 1.0f, 0.0f});
        scene->fishingPoint = tip->transform();
        rod = tip->AddComponent<Fishingrod>();
        rod->fishLine = engine::GameObject::Create("Line", tip->transform())->transform();
        rod->fishHook = engine::GameObject::Create("Hook", tip->transform())->transform();
        // The line is taken as 1 long at scale 1 and must reach the hook in that state, so the
        // hook is built 1 below the tip.
        rod->fishHook->SetLocalPosition({0.0f, -1.0f, 0.0f});
        rod->bait = engine::GameObject::Create("Bait", rod->fishHook.get())->transform();
        rod->bait->SetLocalPosition({0.0f, -0.5f, 0.0f});
        scene->fishingrod = rod;
        // Hanging below the bait, the holder carries a hooked fish along when the hook goes up.
        scene->fishHolder = engine::GameObject::Create("FishHolder", rod->bait.get())->transform();
        auto* basket = engine::GameObject::Create("Basket", sceneObject->transform());
        basket->transform()->SetPosition({6.0f, 2.0f, 0.0f});
        auto* spot = engine::GameObject::Create("BasketSpot", basket->transform())->transform();
        scene->basketFishPosList = basket->AddComponent<TransformList>();
        // A single place in the basket has to do for every catch, six of them in the longest run.
        scene->basketFishPosList->TheList = {spot};
        scene->fishingrodTap = engine::GameObject::Create("RodTap", tip->transform())->AddComponent<Core::TapChecker>();
        scene->fishingrodTap->setupOnStart = false;
        scene->leftPinyinBubble = engine::GameObject::Create("LeftBubble", scene->ship.get())->transform();
        scene->leftPinyinBubble->SetLocalPosition({-3.0f, 2.0f, 0.0f});
        scene->rightPinyinBubble = engine::GameObject::Create("RightBubble", scene->ship.get())->transform();
        scene->rightPinyinBubble->SetLocalPosition({3.0f, 2.0f, 0.0f});
        fishing->sceneCtrl = scene;
        fishing->gameActivity = judge;
        tap = judge;
    }
    // Play works on the game member, which is null here. The coroutine sets the activity up on the
    // run, and the short wait lets it finish before the run starts and counts its end in finished.
    void PlayFishing() {
        auto* host = engine::GameObject::Create("Host")->AddComponent<engine::Behaviour>();
        host->StartCoroutine(ctrl->SetupActivity(fishing));
        RunFor(0.1f);
        ctrl->StartMinigame([this] { ++finished; });
    }
    FishingChoice* Fish(int i) const { return dynamic_cast<FishingChoice*>(scene->ChoiceList[static_cast<size_t>(i)].get()); }
    // Null for a fish that was caught or got no character in this round, so tests read its ID only
    // for a fish known to carry one.
    const Character* Carried(int i) const { return Fish(i)->choiceData.Character; }
    // Touches the checker directly, so a test can pick a fish by its place and not just the right
    // or a wrong one.
    void TapFish(int i) { tap->TheChooseList[static_cast<size_t>(i)]->GetComponent<Core::TapChecker>()->OnTouch(); }
    void TapRod() { scene->fishingrodTap->OnTouch(); }
    // The right fish's catch: waits for the rod to be offered, taps it and lets the fish land.
    void ReelIn() {
        // Waits at most 100 times 0.05 s, that is 5 s, for the boat to arrive and the rod to
        // become active.
        for (int i = 0; i < 100 && !scene->fishingrodTap->gameObject()->activeSelf(); ++i) RunFor(0.05f);
        // A failed ASSERT leaves only this helper; the calling test goes on and will fail at its
        // later checks.
        ASSERT_TRUE(scene->fishingrodTap->gameObject()->activeSelf()) << "the rod was never offered";
        TapRod();
    }

    ReloadableTapAll* fishing = nullptr;
    FishingSceneCtrl* scene = nullptr;
    Fishingrod* rod = nullptr;
};

// A round shows all its characters at once and asks them in turn: a fish caught earlier carries
// none and cannot be tapped, a fish beyond the round's characters is hidden; a wrong fish is let
// go, a right one comes up only after a tap on the rod and lands in the basket. The round's
// answers are scored once, after its last operation.
TEST_F(FishingGameTest, ARoundAsksEveryFishInTurnAndTheRightOneComesUpOnlyOnTheRodsTap) {
    // Two rounds of three characters for four fish: fish 3 has nothing in either round, and
    // characters 2 and 3 are asked in both.
    MakeRun({{2, 3, 4}, {5, 2, 3}});
    MakeFishing();
    PlayFishing();
    WaitUntilTappable();
    EXPECT_EQ(Logged("round 1 begins"), 1);
    EXPECT_EQ(Carried(0)->ID, 2);
    EXPECT_EQ(Carried(2)->ID, 4);
    EXPECT_EQ(Carried(3), nullptr);
    EXPECT_FALSE(Fish(3)->gameObject()->activeSelf()) << "a fish without a character is hidden";
    EXPECT_EQ(tap->CorrectTap.get(), tap->TheChooseList[0].get());

    // Character 2 is asked first, so fish 1 with character 3 is wrong now although it will be the
    // right one next.
    TapFish(1);
    EXPECT_FALSE(tap->Interactable()) << "the fish wait while the wrong one is let go";
    WaitUntilTappable();
    EXPECT_EQ(Logged("a wrong fish (" + Carried(1)->CharacterName + ") is let go"), 1);

    TapFish(0);
    // Ample time for the boat to arrive and the fish to bite, so that what is still missing can
    // only be the tap on the rod.
    RunFor(3.0f);
    EXPECT_EQ(Logged("the rod reels the fish in"), 0) << "no fish comes up before the rod is tapped";
    EXPECT_TRUE(scene->fishingrodTap->gameObject()->activeSelf());
    // Fish 0 is at -4.5 and the rod's tip 1.5 right of the boat, which puts the boat at -6.
    EXPECT_NEAR(scene->ship->position().x, tap->TheChooseList[0]->transform()->position().x - 1.5f, 0.01f) << "the boat is over the fish";
    TapRod();
    RunFor(0.1f);
    EXPECT_FALSE(scene->fishingrodTap->gameObject()->activeSelf());
    WaitUntilTappable();
    EXPECT_EQ(Logged("the fish lands in the basket"), 1);
    EXPECT_EQ(Logged("MarkCharacterScore"), 0) << "the round is scored after its last operation";
    EXPECT_EQ(Carried(0), nullptr) << "the caught fish carries nothing for the rest of the round";
    EXPECT_FALSE(tap->TheChooseList[0]->enabled());
    EXPECT_FALSE(Fish(0)->FishModel->activeSelf());
    // The question has moved on to the next character, while the fish have kept their places and
    // characters.
    EXPECT_EQ(tap->CorrectTap.get(), tap->TheChooseList[1].get());
    EXPECT_EQ(Logged("round 1 begins"), 1) << "a later operation only asks again";

    TapFish(1);
    ReelIn();
    WaitUntilTappable();
    TapFish(2);
    ReelIn();
    WaitUntilTappable();
    EXPECT_EQ(Logged("round 2 begins"), 1);
    EXPECT_EQ(Logged("MarkCharacterScore: character 2 wrong"), 1) << "the wrong tap in round 1 was on character 2's question";
    // One mark for each of the round's three characters, all made after the third fish, although
    // the wrong tap came with the first.
    EXPECT_EQ(Logged("MarkCharacterScore"), 3);
    EXPECT_TRUE(Fish(0)->FishModel->activeSelf()) << "a new round shows every fish again";
    EXPECT_EQ(Carried(0)->ID, 5);

    // Round 2 is played without a mistake, so the run's only wrong answer stays the one in round
    // 1.
    for (int i = 0; i < 3; ++i) {
        WaitUntilTappable();
        TapFish(i);
        ReelIn();
    }
    RunFor(8.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Logged("the fish lands in the basket"), 6);
    EXPECT_EQ(fishing->totalCorrectNum, 5);
    EXPECT_EQ(fishing->totalWrongNum, 1);
    // Six questions, one of them wrong.
    EXPECT_FLOAT_EQ(fishing->Scoring(), 5.0f / 6.0f);
}

// A round set to more operations than it has characters ends after its last character instead of
// waiting for a fish that carries nothing.
TEST_F(FishingGameTest, ARoundWithFewerCharactersThanOperationsStillEnds) {
    MakeRun({{2, 3}});
    // Changed before the activity is set up, so the run is played with the new count. Two
    // characters against four operations leave two with nothing to ask.
    ctrl->RoundList[0].DifficultyCfg.OperateNum = 4;
    MakeFishing();
    PlayFishing();
    for (int i = 0; i < 2; ++i) {
        WaitUntilTappable();
        TapFish(i);
        ReelIn();
    }
    RunFor(8.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(fishing->totalCorrectNum, 2);
}

// The rod's line follows its hook: at scale 1 it reaches the hook as built, reeled right up it has
// no length, and a lowered hook leaves its bait at the asked height.
TEST_F(FishingGameTest, TheLineStretchesToTheHookAndTheBaitStopsAtTheAskedHeight) {
    MakeFishing();
    // Puts the rod's tip at height 1 + 1 = 2, from which the numbers below follow.
    scene->ship->SetPosition({0.0f, 1.0f, 0.0f});
    // For the bait to be at -3 the hook, 0.5 above it, has to be at -2.5, which is 4.5 below the
    // tip. With 0 as the second argument this is done at once, without a frame.
    rod->MoveHookPosition(-3.0f, 0.0f);
    EXPECT_NEAR(rod->bait->position().y, -3.0f, 1e-4f);
    EXPECT_NEAR(rod->fishLine->localScale().y, 4.5f, 1e-4f) << "hook at local -4.5 from a line built 1 long";
    rod->PullUp(0.0f, 0.0f);
    EXPECT_NEAR(rod->fishHook->localPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(rod->fishLine->localScale().y, 0.0f, 1e-4f);
    // Resting, the bait is 1 below the top of the line. It hangs 0.5 below the hook, so the hook
    // itself is at half a unit.
    rod->ResetToZero();
    EXPECT_NEAR(rod->bait->position().y, rod->fishLine->position().y - 1.0f, 1e-4f);
}

// The bow wave plays its middle clip only when the move outlasts its start and end; the pinyin
// shows on the boat's right while that side lies left of the centre, and moves across once the
// shown bubble is carried more than 1.2 beyond the centre on its own side.
TEST(FishingRulesTest, BowWaveClipsAndPinyinBubbleSides) {
    using Clips = std::vector<std::string>;
    EXPECT_EQ(FishingSceneCtrl::WaterFlowerClips(3.0f), (Clips{"WaterFlowerStart", "WaterFlower", "WaterFlowerEnd"}));
    // Too short a move for anything between the start and the end clip, so those two follow each
    // other directly.
    EXPECT_EQ(FishingSceneCtrl::WaterFlowerClips(0.4f), (Clips{"WaterFlowerStart", "WaterFlowerEnd"}));
    EXPECT_TRUE(FishingSceneCtrl::ShowsRightBubble(-0.1f, 0.0f));
    // Exactly on the centre does not count as left of it, so the right bubble is not used.
    EXPECT_FALSE(FishingSceneCtrl::ShowsRightBubble(0.0f, 0.0f));
    struct Case { float leftX, leftScale, rightX, rightScale; bool swap; };
    // A scale of 1 marks the shown bubble, and the centre is 0. A shown left bubble swaps at -1.3
    // but not at -1.1, and a shown right one at 1.3 but not at 1.0. The hidden one never matters:
    // -6.0 at scale 0 has no effect, and with both hidden there is nothing to swap.
    for (const Case c : {Case{-1.3f, 1.0f, 4.0f, 0.0f, true}, Case{-1.3f, 0.0f, 1.0f, 1.0f, false}, Case{-1.1f, 1.0f, 4.0f, 0.0f, false},
                         Case{-6.0f, 0.0f, 1.3f, 1.0f, true}, Case{-6.0f, 0.0f, 1.3f, 0.0f, false}})
        EXPECT_EQ(FishingSceneCtrl::BubbleSwapNeeded(c.leftX, c.leftScale, c.rightX, c.rightScale, 0.0f), c.swap)
            << c.leftX << " " << c.leftScale << " " << c.rightX << " " << c.rightScale;
}

}  // namespace
}  // namespace TB::QL::Minigame

#include "app/minigames/BalloonHouse/BalloonHouseSceneCtrl.h"
#include "app/minigames/Postman/PostmanSceneCtrl.h"

namespace TB::QL::Minigame {
namespace {

// The balloon-house game on four balloons under a house with two attach points, judged by the tap
// activity on the scene's own object, which takes no second tap on a balloon; the mascot's figure
// does not load in the tests.
class BalloonHouseGameTest : public MiniGameRunTest {
protected:
    // Builds balloons, house, sign and the points between which they move. The heights are chosen
    // so that the house has 3 to rise, from -1 to 2, and 1 falls to each of three rounds.
    void MakeBalloonHouse() {
        auto* root = engine::GameObject::Create("Game");
        game = root->AddComponent<ReloadableTap>();
        game->maxChoiceNum = 4;
        // The number of wrong balloons comes from the round's WrongAnswerNum, so a question may
        // fill fewer than the four balloons there are.
        game->useConfigWrongAnswerNum = true;
        auto* sceneObject = engine::GameObject::Create("Scene", root->transform());
        house = sceneObject->AddComponent<BalloonHouseSceneCtrl>();
        auto* judge = sceneObject->AddComponent<TapActivity>();
        // A balloon that was tapped takes no further tap for the same question, which keeps a
        // burst one from bursting twice.
        judge->noRepeatClick = true;
        judge->pauseGameWhenPlayFail = true;
        const auto spot = [&](const char* name, float x, float y) {
            auto* t = engine::GameObject::Create(name, sceneObject->transform())->transform();
            t->SetPosition({x, y, 0.0f});
            return t;
        };
        house->ShowPoint = spot("Show", 2.0f, 0.0f);
        house->StartPoint = spot("Start", 2.0f, -8.0f);
        house->OutPoint = spot("Out", 2.0f, 9.0f);
        house->BalloonHouse = spot("House", -5.0f, -1.0f);
        house->BalloonRisePoint = spot("Rise", -5.0f, 2.0f);
        house->BalloonFlyOutPoint = spot("FlyOut", -5.0f, 12.0f);
        // Two points are fewer than the three rounds of the main test, so the third balloon shows
        // what happens when the points run out.
        for (int k = 0; k < 2; ++k) {
            auto* point = engine::GameObject::Create("Attach" + std::to_string(k), house->BalloonHouse.get())->transform();
            point->SetLocalPosition({static_cast<float>(k) - 0.5f, 1.0f, 0.0f});
            house->AttachPointList.push_back(point);
        }
        house->PinYinGroup = spot("Sign", 2.0f, 4.0f);
        house->PinYinText = engine::GameObject::Create("Pinyin", house->PinYinGroup.get())->AddComponent<engine::TextMesh>();
        for (int i = 0; i < 4; ++i) {
            auto* body = engine::GameObject::Create("Balloon" + std::to_string(i), sceneObject->transform());
            // The balloons stand at x -1, 1, 3 and 5, around the 2 of the show point, by turns
            // half a unit above and below it.
            body->transform()->SetPosition({-1.0f + 2.0f * static_cast<float>(i), i % 2 == 0 ? 0.5f : -0.5f, 0.0f});
            body->AddComponent<Core::TapChecker>()->setupOnStart = false;
            judge->TheChooseList.push_back(body->AddComponent<TapObject>());
            auto* balloon = body->AddComponent<BalloonHouseChoice>();
            balloon->waveNode = engine::GameObject::Create("Wave", body->transform())->transform();
            balloon->bottomWaveNode = engine::GameObject::Create("Bottom", balloon->waveNode.get())->transform();
            // A child of the body, so a burst hides the balloon itself while the choice stays
            // active in the scene.
            balloon->balloon = engine::GameObject::Create("Balloon", balloon->waveNode.get())->transform();
            balloon->gridForPhoto = engine::GameObject::Create("Grid", balloon->waveNode.get())->transform();
            balloon->specialBalloon = engine::GameObject::Create("Special", balloon->bottomWaveNode.get())->transform();
            balloon->stringStraight = engine::GameObject::Create("Straight", balloon->bottomWaveNode.get());
            balloon->stringCurve = engine::GameObject::Create("Curve", balloon->bottomWaveNode.get());
            house->ChoiceList.push_back(balloon);
        }
        game->sceneCtrl = house;
        game->gameActivity = judge;
        tap = judge;
    }
    BalloonHouseChoice* Balloon(int i) const { return dynamic_cast<BalloonHouseChoice*>(house->ChoiceList[static_cast<size_t>(i)].get()); }
    // Counts the active balloons, which for a question are the ones that were given a character.
    int Shown() const {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += Balloon(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    BalloonHouseSceneCtrl* house = nullptr;
};

// A wrong balloon bursts and takes no second tap, and its question counts wrong once; the right
// one is tied to the house, the attach points taken in turn, and the house rises by the distance
// left over the rounds still to play. After the last question the house flies off.
TEST_F(BalloonHouseGameTest, RightBalloonsAreTiedAndTheHouseRisesARoundsShareAWrongOneBursts) {
    MakeRun({{2}, {3}, {4}});
    MakeBalloonHouse();
    Play();
    WaitUntilTappable();
    // Gives the sign time to grow to full size before its scale is read.
    RunFor(0.6f);
    EXPECT_NEAR(house->PinYinGroup->localScale().x, 1.0f, 1e-3f) << "the sign shows with the question";
    EXPECT_EQ(Logged("the sign asks "), 1);
    // Kept from before the tap, because the same balloon is looked at again in the next question,
    // when it may have another role.
    auto* wrong = tap->GetWrongObjects().front()->GetComponent<BalloonHouseChoice>();
    TapWrong();
    EXPECT_TRUE(wrong->IsBurst());
    EXPECT_FALSE(wrong->balloon->gameObject()->activeSelf());
    WaitUntilTappable();
    // Goes to the balloon that has already burst: no second log line, and no pause either.
    TapWrong();
    EXPECT_TRUE(tap->Interactable()) << "a burst balloon takes no second tap";
    EXPECT_EQ(Logged(" bursts"), 1);
    // Read before the first right tap, as each right answer lifts the house. The later heights are
    // measured from here.
    const float startY = house->BalloonHouse->position().y;
    TapRight();
    WaitUntilTappable();
    EXPECT_NEAR(house->BalloonHouse->position().y, startY + 3.0f / 3.0f, 1e-3f) << "a third of the way in the first of three rounds";
    EXPECT_FALSE(wrong->IsBurst()) << "the next question's balloons are whole";
    TapRight();
    WaitUntilTappable();
    // After the first round 2 of the 3 units are left for two rounds, so the house rises by 1
    // again and stands 2 above its start.
    EXPECT_NEAR(house->BalloonHouse->position().y, startY + 2.0f, 1e-3f) << "half the rest in the second";
    EXPECT_EQ(Logged("the house flies away"), 0);
    TapRight();
    // The run is not over with the last tap: the balloon is tied, the house leaves, and only after
    // a further wait is the finish counted.
    RunFor(6.0f);
    EXPECT_EQ(Logged("the house flies away"), 1);
    RunFor(12.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(house->TiedBalloons(), 3);
    EXPECT_EQ(house->AttachPointList[0]->childCount(), 2) << "the third balloon goes to the first point again";
    EXPECT_EQ(house->AttachPointList[1]->childCount(), 1);
    // Three balloons on two points used 0, 1 and 0, so point 1 would be next.
    EXPECT_EQ(house->AttachPointIndex, 1);
    EXPECT_NEAR(house->BalloonHouse->position().y, 12.0f, 1e-3f) << "the house is at the fly-out point";
    EXPECT_EQ(Logged("MarkCharacterScore: character 2 wrong"), 1);
    EXPECT_EQ(Logged(" right, operation"), 2);
}

// With one wrong answer a question fills two balloons; the two without a character stay hidden at
// the start point and never rise or fly out.
TEST_F(BalloonHouseGameTest, ABalloonWithoutACharacterStaysHiddenBelowTheScreen) {
    MakeRun({{2}, {3}});
    // Changed on the run's own rounds before play, as the activity reads the count from there.
    for (auto& round : ctrl->RoundList) round.DifficultyCfg.WrongAnswerNum = 1;
    MakeBalloonHouse();
    Play();
    for (int question = 0; question < 2; ++question) {
        WaitUntilTappable();
        EXPECT_EQ(Shown(), 2);
        for (int i = 0; i < 4; ++i) {
            if (Balloon(i)->HasCharacter()) continue;
            // The start point is at -8, and the limit of -7 leaves room for the half unit by which
            // the balloons stand above or below one another.
            EXPECT_LT(Balloon(i)->transform()->position().y, -7.0f) << "balloon " << i << " stayed at the start";
        }
        TapRight();
    }
    RunFor(12.0f);
    EXPECT_EQ(finished, 1);
}

TEST(BalloonHouseRulesTest, TheHouseRisesByTheRestOverTheRoundsLeftAndAttachPointsWrap) {
    struct Case {
        int rounds, index;
        float step;
    };
    // The step is the whole way divided by the rounds left, this one included: 6 / 3 is 2, 6 / 2
    // is 3, 6 / 1 is 6. The divisor never goes below 1, so an index past the end or a run without
    // rounds gives the whole way and no division by zero.
    for (const Case& c : {Case{3, 0, 2.0f}, Case{3, 1, 3.0f}, Case{3, 2, 6.0f}, Case{1, 0, 6.0f}, Case{3, 3, 6.0f}, Case{0, 0, 6.0f}})
        EXPECT_FLOAT_EQ(BalloonHouseSceneCtrl::RiseStep({0.0f, 6.0f, 0.0f}, c.rounds, c.index).y, c.step) << c.rounds << " rounds, round " << c.index;
    EXPECT_EQ(BalloonHouseSceneCtrl::NextAttachPoint(0, 3), 1);
    EXPECT_EQ(BalloonHouseSceneCtrl::NextAttachPoint(2, 3), 0);
    // Without attach points the index stays 0 and nothing is divided by the count of 0.
    EXPECT_EQ(BalloonHouseSceneCtrl::NextAttachPoint(0, 0), 0);
}

// The postman game on four parcels on a belt, a robot arm with its lamps and a small robot, judged
// by its tap activity; Nubo's figure does not load in the tests.
class PostmanGameTest : public MiniGameRunTest {
protected:
    // Builds belt, arm, lamps, small robot and parcels. It fills postman and tap but leaves game
    // null, so the run is started with PlayPostman.
    void MakePostman() {
        auto* root = engine::GameObject::Create("Game");
        postman = root->AddComponent<ReloadableTapAll>();
        auto* sceneObject = engine::GameObject::Create("Scene", root->transform());
        scene = sceneObject->AddComponent<PostmanSceneCtrl>();
        auto* judge = engine::GameObject::Create("Tap", root->transform())->AddComponent<TapActivity>();
        judge->pauseGameWhenPlayFail = true;
        const auto spot = [&](const char* name, float x, float y) {
            auto* t = engine::GameObject::Create(name, sceneObject->transform())->transform();
            t->SetPosition({x, y, 0.0f});
            return t;
        };
        // The parcels are children of this load, so the belt brings all of them in by moving one
        // transform from -14 to 0.
        scene->choiceListParent = spot("Load", 0.0f, 0.0f);
        scene->choiceListParentOriginPos = spot("LoadStart", -14.0f, 0.0f);
        scene->smallRobot = spot("Small", 7.0f, -4.0f);
        scene->smallRobotVisual = engine::GameObject::Create("Visual", scene->smallRobot.get())->transform();
        scene->smallRobotOutPos = spot("SmallOut", 7.0f, -4.0f);
        scene->redLight = engine::GameObject::Create("Red", sceneObject->transform());
        scene->greenLight = engine::GameObject::Create("Green", sceneObject->transform());
        scene->pinyinText = engine::GameObject::Create("Display", sceneObject->transform())->AddComponent<engine::TextMesh>();
        scene->robot = spot("Arm", 0.0f, 1.5f)->gameObject()->AddComponent<PostmanRobot>();
        scene->robot->CatchTarget = engine::GameObject::Create("Catch", scene->robot->transform())->transform();
        // Each colour has one object for the lit and one for the dark lamp, and all four are
        // needed for the arm to switch between them.
        for (auto* lamp : {&scene->robot->GreenLightOn, &scene->robot->GreenLightOff, &scene->robot->RedLightOn, &scene->robot->RedLightOff})
            *lamp = engine::GameObject::Create("Lamp", scene->robot->transform());
        for (int i = 0; i < 4; ++i) {
            auto* body = engine::GameObject::Create("Parcel" + std::to_string(i), scene->choiceListParent.get());
            // Set relative to the load at x -4, -1.4, 1.2 and 3.8. These places come along when
            // the load moves.
            body->transform()->SetLocalPosition({-4.0f + 2.6f * static_cast<float>(i), -2.2f, 0.0f});
            body->AddComponent<Core::TapChecker>()->setupOnStart = false;
            judge->TheChooseList.push_back(body->AddComponent<TapObject>());
            scene->ChoiceList.push_back(body->AddComponent<PostmanChoice>());
        }
        scene->gameActivity = judge;
        postman->sceneCtrl = scene;
        postman->gameActivity = judge;
        tap = judge;
    }
    // The activity has to be set up on the run before the start. The coroutine does that on a host
    // of its own, and a tenth of a second is enough for it.
    void PlayPostman() {
        auto* host = engine::GameObject::Create("Host")->AddComponent<engine::Behaviour>();
        host->StartCoroutine(ctrl->SetupActivity(postman));
        RunFor(0.1f);
        ctrl->StartMinigame([this] { ++finished; });
    }
    engine::Transform* Parcel(int i) const { return scene->ChoiceList[static_cast<size_t>(i)]->transform(); }

    ReloadableTapAll* postman = nullptr;
    PostmanSceneCtrl* scene = nullptr;
};

// A round's parcels ride in once and are asked in turn. A wrong parcel blinks both red lamps three
// times and leaves them off; a right one ends on the small robot, driven away, and stays hidden
// for the rest of the round; at the next round every parcel is back on the belt. The celebration
// waits for the last parcel of the last round.
TEST_F(PostmanGameTest, ARoundsParcelsComeInOnceTheRightOnesRideAwayAndAWrongOneBlinksRed) {
    // Two characters a round for four parcels, so the last two stay hidden and a round has two
    // questions.
    MakeRun({{2, 3}, {4, 5}});
    MakePostman();
    EXPECT_EQ(scene->ChoiceList.size(), 4u);
    PlayPostman();
    WaitUntilTappable();
    EXPECT_EQ(Logged("the belt brings in round 1"), 1);
    EXPECT_NEAR(scene->choiceListParent->localPosition().x, 0.0f, 1e-3f) << "the belt has brought the load in";
    EXPECT_FALSE(Parcel(2)->gameObject()->activeSelf()) << "no character for the third parcel";
    TapWrong();
    EXPECT_FALSE(tap->Interactable()) << "the parcels wait out the red lamps";
    WaitUntilTappable();
    EXPECT_EQ(scene->RedFlashes(), 3);
    EXPECT_FALSE(scene->robot->RedLit());
    EXPECT_FALSE(scene->redLight->activeSelf());
    // Remembered before the tap, since CorrectTap points at another parcel once the next question
    // is asked.
    engine::Transform* first = tap->CorrectTap->transform();
    TapRight();
    WaitUntilTappable();
    // The delivered parcel has changed its parent, so moving the load no longer moves it. A new
    // round must therefore hang it below the load again.
    EXPECT_EQ(first->parent(), scene->smallRobot.get()) << "the right parcel rode off on the small robot";
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "a delivered parcel is not offered again this round";
    EXPECT_FALSE(scene->robot->GreenLit());
    EXPECT_EQ(Logged("the belt brings in"), 1) << "the round's second question starts on the same belt";
    TapRight();
    WaitUntilTappable();
    EXPECT_EQ(Logged("the belt brings in round 2"), 1);
    EXPECT_EQ(first->parent(), scene->choiceListParent.get()) << "a new round puts the parcels back on the belt";
    EXPECT_EQ(Logged("the arm celebrates"), 0);
    TapRight();
    WaitUntilTappable();
    // The second question of round 2 and the last of the run. The celebration was still missing
    // before it and has to be logged once after it.
    TapRight();
    RunFor(10.0f);
    EXPECT_EQ(finished, 1);
    // Two rounds of two questions: the parcel tapped wrongly only delays its question, and each
    // question ends in a delivery.
    EXPECT_EQ(scene->Delivered(), 4);
    EXPECT_EQ(Logged("the arm celebrates"), 1);
    EXPECT_EQ(Logged("MarkCharacterScore: character 2 wrong"), 1);
    EXPECT_EQ(Logged(" right, operation"), 3);
}

TEST(PostmanRulesTest, TheSmallRobotFacesWhereItDrivesAndARoundEndsWithTheQuestionsItsGameAsks) {
    EXPECT_EQ(PostmanSceneCtrl::SmallRobotFacing(0.0f, 2.0f).x, -1.0f) << "a parcel to the right mirrors it";
    EXPECT_EQ(PostmanSceneCtrl::SmallRobotFacing(0.0f, -2.0f).x, 1.0f);
    // With no distance to drive, the robot keeps the facing that is not mirrored.
    EXPECT_EQ(PostmanSceneCtrl::SmallRobotFacing(1.0f, 1.0f).x, 1.0f);

    MiniGameCtrl run(MiniGameType::Postman);
    MiniGameRound round;
    round.DifficultyCfg.OperateNum = 3;
    // Two rounds of three operations each, so 2 is already an index past the end.
    run.RoundList = {round, round};
    struct Case {
        int round, operation, count;
        bool last;
    };
    // With a count of 0 the round's own OperateNum of 3 applies and operation 2 is the last. A
    // count above 0 takes its place, so operation 0 of 1 is last. Round 0 shows that this is about
    // the end of a round, not of the run, and round 2 does not exist and has no last operation.
    for (const Case& c : {Case{1, 2, 0, true}, Case{1, 0, 0, false}, Case{1, 0, 1, true}, Case{1, 1, 2, true}, Case{0, 0, 1, true}, Case{2, 0, 1, false}}) {
        SceneControlData data;
        // The data holds only a pointer, so the run is made outside the loop and outlives every
        // case.
        data.GameCtrl = &run;
        data.RoundIndex = c.round;
        data.OperateIndex = c.operation;
        data.OperateCount = c.count;
        EXPECT_EQ(data.IsLastOperation(), c.last) << "round " << c.round << ", operation " << c.operation << " of " << c.count;
    }
}

}  // namespace
}  // namespace TB::QL::Minigame
