#include "app/lesson/modularized/PhotoReview.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../downloads/DownloaderStandIn.h"
#include "DragKitTest.h"
#include "app/activities/DelayBehaviour.h"
#include "app/data/CharacterDictionary.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/activities/LessonAttachArea.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "app/lesson/modularized/PhotoAttachActivity.h"
#include "app/lesson/modularized/PhotoFinishActivity.h"
#include "app/lesson/modularized/PhotoReviewPhoto.h"
#include "engine/core/GameObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/graphics/TextMesh.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace TB::QL::Lesson::Modularized {
namespace {

using engine::GameObject;
using engine::Vector3;
using Core::DownloadContents::RemoteContentsManager;

// Word pictures: an object named after the word, unless the word is listed as missing.
class Pictures : public TB::QL::testing::DownloaderStandIn {
public:
    using TB::QL::testing::DownloaderStandIn::InstantiateContentsAsync;
    using TB::QL::testing::DownloaderStandIn::ReleaseContent;
    // Words whose picture comes back as null. Fill it before loading, since it is consulted at the
    // moment a picture is asked for.
    std::vector<std::string> missing;
    int released = 0;

    // Answers with a finished task, so loading spends no time waiting for a picture. An address
    // without "/Words_" gives null, the same result as a missing word.
    engine::Task<GameObject*> InstantiateContentsAsync(const std::string& address, engine::Transform* parent) override {
        const auto at = address.find("/Words_");
        GameObject* made = nullptr;
        if (at != std::string::npos) {
            // The marker "/Words_" is 7 bytes long, so the word starts at at + 7 and runs up to
            // the ".prefab" ending: "a/Words_二月.prefab" gives "二月". Counting in bytes does no harm
            // to the Chinese text, because both cuts fall next to ASCII.
            const std::string word = address.substr(at + 7, address.size() - at - 7 - std::string(".prefab").size());
            if (std::find(missing.begin(), missing.end(), word) == missing.end()) {
                made = GameObject::Create("Photo(" + word + ")");
                made->transform()->SetParent(parent, false);
                // A deliberate offset: the page test expects a photo at local zero, which can hold
                // only if the review moves it there after it arrives.
                made->transform()->SetLocalPosition({5, 5, 0});
            }
        }
        return engine::Task<GameObject*>::FromResult(made);
    }
    void ReleaseContent(GameObject* instance) override {
        // Counts calls, so releasing a null instance is counted too.
        ++released;
        if (instance) engine::Destroy(instance);
    }
};

// A photo review built as the content builds it: one page template with its piece below and its
// area above, three places for the pages, and a closing board with its three layouts.
class PhotoReviewTest : public testing::DragKitTest {
protected:
    // The dictionary, the downloader and the sounds are all in place before the review is built.
    // Dictionary IDs 1 to 3 are the keys the tests use in their configs.
    void SetUp() override {
        DragKitTest::SetUp();
        CharacterDictionary dictionary;
        dictionary.characters = {Character(1, "一", "一", "yi-1", 1, "一", {}, {}), Character(2, "二", "二", "e-4r", 2, "二", {}, {}),
                                 Character(3, "三", "三", "sa-1n", 3, "三", {}, {})};
        for (const auto& [id, word] : std::vector<std::pair<int, std::string>>{{1, "一一"}, {2, "二月"}, {3, "三个"}}) {
            Word w;
            w.ID = id;
            w.WordName = word;
            dictionary.words.push_back(w);
        }
        WriteResource("CharacterAssets/CharacterDictionary.json", engine::Json::ToJson(dictionary));
        auto owned = std::make_unique<Pictures>();
        // Ownership moves to the manager on the next line. This plain pointer stays behind so that
        // tests can set missing words and read the release count.
        pictures = owned.get();
        RemoteContentsManager::SetDownloader(std::move(owned));
        LessonActivityLog::OnLogLine().Add([this](std::string line) { lines.push_back(std::move(line)); });
        // The timed checks rest on these clip lengths. Start_VO lasts 1 s, which is why Tobrik_VO
        // is expected to be absent after 0.9 s and present after 1.1 s.
        Core::ActivitySoundManager::AddSoundPlayer(TBCommon::testing::MakePlayer(
            {{TBCommon::testing::Info("Start_VO", {1.0f}), TBCommon::testing::Info("Tobrik_VO", {3.0f}),
              TBCommon::testing::Info("QL_SFX_Slide", {0.2f})}},
            "Voices"));

        auto* root = GameObject::Create("ModularizedReview(Photo)");
        review = root->AddComponent<PhotoReview>();
        // The three places differ only in x: pages wait at 20, are shown at 0 and leave to -20.
        // Position checks in the tests repeat these numbers.
        review->hidePosition = Place("Hide", {20, 0, 0});
        review->showPosition = Place("Show", {0, 0, 0});
        review->outPosition = Place("Out", {-20, 0, 0});
        review->tobrikFirstTimeVO = "Tobrik_VO";
        review->startVO = {"Start_VO"};

        auto* pages = GameObject::Create("Pages", root->transform());
        auto* page = GameObject::Create("PhotoPage", pages->transform());
        auto* activity = page->AddComponent<PhotoAttachActivity>();
        activity->playHintVoOnStart = false;
        activity->playReward = false;
        activity->visual = GameObject::Create("Photo", page->transform())->AddComponent<PhotoReviewPhoto>();
        activity->photoParent = GameObject::Create("PhotoParent", activity->visual->transform())->transform();
        activity->characterGrid = GameObject::Create("Character", page->transform())->AddComponent<engine::TextMesh>();
        // Marks a page that has not been given a character. Tests look for "?" to tell that a page
        // was left untouched by loading.
        activity->characterGrid->SetText("?");
        activity->wordGrid = GameObject::Create("Word", page->transform())->AddComponent<engine::TextMesh>();
        auto* piece = GameObject::Create("Piece", page->transform());
        // With the page shown at the origin, local and world positions agree, so the piece rests
        // at (0, -3) and the area below sits at (0, 2). The drag in the page test uses exactly
        // these points.
        piece->transform()->SetLocalPosition({0, -3, 0});
        piece->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        piece->AddComponent<TBCommon::TBRaycastReceiver>();
        TBCommon::TBDragSettings settings;
        settings.moveSpeed = 100;
        piece->AddComponent<TBCommon::TBDrag2D>(settings)->dragAreaController.AddDragCollider(Table()->GetComponent<engine::BoxCollider2D>());
        auto* item = piece->AddComponent<LessonDragItem>();
        auto* areaObject = GameObject::Create("Area", page->transform());
        areaObject->transform()->SetLocalPosition({0, 2, 0});
        areaObject->AddComponent<engine::BoxCollider2D>()->SetSize({3, 3});
        auto* area = areaObject->AddComponent<LessonAttachArea>();
        area->SetAllowItems({item}, 1);
        area->attachPoint = areaObject->transform();
        activity->areas.push_back(area);
        review->activityReference = activity;

        auto* board = GameObject::Create("Board", root->transform());
        finish = board->AddComponent<PhotoFinishActivity>();
        // Holds pointers to the board's own layouts, so the loop fills them in place. The entry
        // with 2 becomes "Layout2" with Point0 and Point1, and a trigger delay of 0.5 s.
        for (auto [layout, points] : std::vector<std::pair<PhotoFinishActivity::PhotosLogic*, int>>{
                 {&finish->twoPhotos, 2}, {&finish->threePhotos, 3}, {&finish->fivePhotos, 5}}) {
            auto* object = GameObject::Create("Layout" + std::to_string(points), board->transform());
            layout->triggerBehaviour = object->AddComponent<Core::DelayBehaviour>();
            layout->triggerBehaviour->SetDelay(0.5f);
            for (int k = 0; k < points; ++k) layout->attachPoints.push_back(GameObject::Create("Point" + std::to_string(k), object->transform())->transform());
        }
        review->finishActivity = finish;
    }
    void TearDown() override {
        RemoteContentsManager::SetDownloader(nullptr);
        DragKitTest::TearDown();
    }

    static engine::Transform* Place(const std::string& name, Vector3 at) {
        auto* place = GameObject::Create(name)->transform();
        place->SetPosition(at);
        return place;
    }

    // Configures and loads; false when the load failed.
    bool Load(const std::map<int, std::string>& configs) {
        // Pages exist once the configs are set, before anything is loaded. A test that has to
        // change a page between the two steps must therefore make both calls itself instead of
        // using this helper.
        review->SetConfigs(1, configs);
        bool failed = false;
        auto loading = review->Load();
        EXPECT_TRUE(RunUntil([&] { return loading.IsCompleted(); }, 3.0f));
        try {
            // A failed load shows itself only here, when the result is taken and the stored
            // exception is thrown again.
            loading.Result();
        } catch (...) {
            failed = true;
        }
        return !failed;
    }

    // Initializes before starting, then runs one frame, so checks right after this call see the
    // activity's first step already done.
    void Start(Core::IActivity* activity) {
        activity->InitializeActivity();
        activity->StartActivity({});
        Step();
    }

    // Looks the page up afresh on each call and does not check the index. It is usable only after
    // the configs have been set.
    PhotoAttachActivity* Page(std::size_t i) const { return review->Activities()[i].get(); }
    // Gives the world position, which stays comparable while the piece is slid in apart from its
    // page.
    Vector3 PiecePosition(std::size_t i) const { return Page(i)->ItemsToAttach().front()->transform()->position(); }

    // Searches everything logged since SetUp, as the lines are not cleared between steps. To prove
    // that a step caused a line, check first that the line is absent.
    bool Logged(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::vector<std::string> lines;
    Pictures* pictures = nullptr;
    PhotoReview* review = nullptr;
    PhotoFinishActivity* finish = nullptr;
};

TEST_F(PhotoReviewTest, EachReviewedCharacterGetsAPageWithItsWordsPhoto) {
    ASSERT_TRUE(Load({{1, "一一"}, {2, "二月"}}));
    ASSERT_EQ(review->Activities().size(), 2u);
    EXPECT_EQ(Page(0), review->activityReference) << "the template is the first page";
    // Loading also hands the board its photos, in page order.
    EXPECT_EQ(finish->Photos(), (std::vector<PhotoReviewPhoto*>{Page(0)->GetPhoto(), Page(1)->GetPhoto()}));
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Page(i)->transform()->position(), (Vector3{20, 0, 0})) << "waits at the hide place";
        EXPECT_FALSE(Page(i)->wordGrid->gameObject()->activeSelf()) << "the word waits for the piece";
        ASSERT_EQ(Page(i)->GetPhotoParent()->childCount(), 1);
        EXPECT_EQ(Page(i)->GetPhotoParent()->GetChild(0)->localPosition(), Vector3::zero());
    }
    EXPECT_EQ(Page(0)->characterGrid->text(), "一");
    EXPECT_EQ(Page(0)->wordGrid->text(), "<color=red>一</color><color=red>一</color>") << "both occurrences red";
    EXPECT_EQ(Page(1)->wordGrid->text(), "<color=red>二</color>月");
    EXPECT_EQ(review->WordsCache().size(), 2u);
    review->Clear();
    EXPECT_EQ(pictures->released, 2);
}

TEST_F(PhotoReviewTest, PagesWithoutAWordOrPhotoStillRun) {
    pictures->missing = {"二月"};
    // Two different gaps: "没有" is not in the dictionary, while "二月" is known but its picture does
    // not come. Only the second leaves an entry in the cache, hence the size of 1 below.
    ASSERT_TRUE(Load({{1, "没有"}, {2, "二月"}}));
    EXPECT_EQ(Page(0)->characterGrid->text(), "?") << "an unknown word keeps the template";
    EXPECT_EQ(Page(1)->characterGrid->text(), "二");
    EXPECT_EQ(Page(1)->GetPhotoParent()->childCount(), 0);
    ASSERT_EQ(review->WordsCache().size(), 1u);
    EXPECT_EQ(review->WordsCache()[0], nullptr) << "the photo that did not come is an empty entry";
}

TEST_F(PhotoReviewTest, APageThatCannotBeSetUpFailsTheLoad) {
    review->SetConfigs(1, {{1, "一一"}, {2, "二月"}, {3, "三个"}});
    // Removes the second page after the configs made it and before loading reaches it. Pages are
    // loaded in order, so the first is set up, the second fails and the third is not touched.
    engine::DestroyImmediate(Page(1)->gameObject());
    engine::testing::LogCapture log;
    auto loading = review->Load();
    ASSERT_TRUE(RunUntil([&] { return loading.IsCompleted(); }, 3.0f));
    EXPECT_ANY_THROW(loading.Result()) << "the review module must hear of it";
    EXPECT_TRUE(log.Contains("PhotoReview: error during setting up activity.\nthe page of character 2 is gone"));
    EXPECT_EQ(Page(2)->characterGrid->text(), "?") << "loading stopped there";
}

TEST_F(PhotoReviewTest, TheFirstPageSpeaksThenSlidesItsPieceInAndTheSecondTakesItsPlace) {
    ASSERT_TRUE(Load({{1, "一一"}, {2, "二月"}}));
    Start(Page(0));
    EXPECT_EQ(Page(0)->transform()->position(), Vector3::zero());
    // The piece starts at the x of the out place while its page already stands at 0.
    EXPECT_FLOAT_EQ(PiecePosition(0).x, -20.0f) << "the piece waits outside";
    EXPECT_EQ(Count("Start_VO"), 1);
    RunFor(0.9f);
    EXPECT_EQ(Count("Tobrik_VO"), 0) << "the start voice plays to its end first";
    RunFor(0.2f);
    EXPECT_EQ(Count("Tobrik_VO"), 1);
    // About 1.5 s after the start. Tobrik_VO began at about 1 s and lasts 3 s, so the slide sound
    // at about 1.3 s shows that the slide counts from the beginning of that voice, not from its
    // end.
    RunFor(0.4f);
    EXPECT_EQ(Count("QL_SFX_Slide"), 1) << "0.3 s after the first-time voice";
    EXPECT_FALSE(Logged("photo of 一 ready"));
    RunFor(1.1f);
    EXPECT_NEAR(PiecePosition(0).x, 0.0f, 1e-3f);
    EXPECT_EQ(PiecePosition(0).y, -3.0f);
    EXPECT_EQ(Page(0)->ItemsToAttach().front()->transform()->parent(), Page(0)->transform()) << "back with its page";
    ASSERT_TRUE(Logged("photo of 一 ready"));

    // Dragging comes after the ready line, when the piece has arrived at its resting point and
    // been put back under its page.
    DragTo({0, -3, 0}, {0, 2, 0});
    ASSERT_TRUE(Logged("drop of Piece on Area: Success"));
    EXPECT_TRUE(RunUntil([&] { return Page(0)->wordGrid->gameObject()->activeSelf(); }, 1.0f)) << "the word shows once the piece is in";
    // The qualified call asks for the state kept by the base Activity class.
    EXPECT_TRUE(RunUntil([&] { return Page(0)->Core::Activity::State() == Core::Activity::ActivityState::Finished; }, 5.0f));

    Start(Page(1));
    EXPECT_EQ(Count("Start_VO"), 1) << "only the first page has a start voice";
    // Without voices to wait for, 1.1 s covers the whole change: the first page goes from 0 to
    // -20, the second from 20 to 0, and the second is ready for its piece.
    RunFor(1.1f);
    EXPECT_EQ(Page(0)->transform()->position(), (Vector3{-20, 0, 0}));
    EXPECT_EQ(Page(1)->transform()->position(), Vector3::zero());
    EXPECT_EQ(Count("Tobrik_VO"), 1);
    EXPECT_TRUE(Logged("photo of 二 ready"));
}

TEST_F(PhotoReviewTest, TheClosingBoardGathersThePhotosOnTheLayoutForTheirNumber) {
    struct Case {
        int photos;
        std::string layout;
        std::vector<int> points;  // the attach point of each photo
    };
    // A number without a layout of its own takes the next larger one: 4 photos go on the layout
    // with five points and leave one free.
    for (const Case& c : {Case{2, "Layout2", {0, 1}}, Case{3, "Layout3", {0, 1, 2}}, Case{4, "Layout5", {0, 1, 2, 3}}}) {
        SCOPED_TRACE(c.photos);
        auto& layout = finish->LayoutFor(static_cast<std::size_t>(c.photos));
        EXPECT_EQ(layout.triggerBehaviour->gameObject()->name(), c.layout);
    }
    ASSERT_TRUE(Load({{1, "一一"}, {2, "二月"}, {3, "三个"}}));
    Start(finish);
    EXPECT_TRUE(finish->threePhotos.triggerBehaviour->gameObject()->activeSelf());
    EXPECT_FALSE(finish->twoPhotos.triggerBehaviour->gameObject()->activeSelf());
    EXPECT_FALSE(finish->fivePhotos.triggerBehaviour->gameObject()->activeSelf());
    // Photos change parent within the first frame, the k-th photo to the k-th point, so they no
    // longer move with their pages.
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(Page(k)->GetPhoto()->transform()->parent(), finish->threePhotos.attachPoints[k]);
    EXPECT_FALSE(finish->Core::Activity::State() == Core::Activity::ActivityState::Finished);
    // Just past the layout's 0.5 s delay. The further 0.5 s below gives the last page time to
    // reach the out place.
    RunFor(0.6f);
    EXPECT_TRUE(finish->Core::Activity::State() == Core::Activity::ActivityState::Finished) << "the layout's delay ends the board";
    RunFor(0.5f);
    EXPECT_EQ(Page(2)->transform()->position(), (Vector3{-20, 0, 0})) << "the last page leaves as the board comes, not left over it";
}

TEST_F(PhotoReviewTest, APageOutsideAReviewStartsOnItsOwn) {
    engine::testing::LogCapture log;
    // Starts the template with no configs set, so it has no character. That is why the ready line
    // below has two spaces in a row.
    Start(review->activityReference);
    EXPECT_TRUE(log.Contains("runs outside a photo review"));
    EXPECT_TRUE(Logged("photo of  ready")) << "it would wait for ever";
}

}  // namespace
}  // namespace TB::QL::Lesson::Modularized

#include "app/lesson/modularized/ShowPhotoBehaviour.h"

namespace TB::QL::Lesson::Modularized {
namespace {

class ShowPhotoTest : public Lesson::testing::KitTest {};

TEST_F(ShowPhotoTest, EachStartShowsTheNextPhotoAloneWrappingRound) {
    Core::ActivitySoundManager::AddSoundPlayer(TBCommon::testing::MakePlayer({{TBCommon::testing::Info("QL_SFX_Puff", {0.2f})}}, "Puffs"));
    auto* go = engine::GameObject::Create("Photos");
    auto* show = go->AddComponent<ShowPhotoBehaviour>();
    for (int i = 0; i < 3; ++i)
        show->photoRenderList.push_back(
            engine::GameObject::Create("Photo" + std::to_string(i), go->transform())->AddComponent<engine::vector::VectorRenderer>());
    // The list is filled before initializing. The current index then stands at the first photo.
    show->DoInitialize();
    int reports = 0;
    // The index moves on before the photo is shown, so the first start gives 1, not 0, and the
    // third wraps from 2 back to 0.
    for (int expected : {1, 2, 0}) {
        // No frames are run in this test, so the final count of 3 also proves that each start
        // reports its finish before returning.
        show->StartInteract([&reports](Core::FinishListener*) { ++reports; });
        EXPECT_EQ(show->CurrentIndex(), expected);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(show->photoRenderList[static_cast<std::size_t>(i)]->gameObject()->activeSelf(), i == expected);
    }
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(Count("QL_SFX_Puff"), 3);
}

}  // namespace
}  // namespace TB::QL::Lesson::Modularized
