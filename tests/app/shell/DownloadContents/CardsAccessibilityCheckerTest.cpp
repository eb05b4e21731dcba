/*
 * Checks how the cards' accessibility checker answers its callback for a downloadable pack and for
 * the camera permission. A recording downloader replaces the real one, so a test sets the
 * download's result beforehand and reads afterwards which addresses were asked for. The camera
 * tests cover a permission that is granted and one that Android will not ask for again. Answers
 * are held in an optional, so no answer yet differs from a false one.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "../../../TBFramework/TBBase/PopupTestSupport.h"
#include "../../downloads/DownloaderStandIn.h"
#include "android/PermissionHelperStandIn.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/shell/DownloadContents/CardsAccessibilityChecker.h"
#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::testing {
namespace {

using Cards::CardsAccessibilityChecker;

// Records what reaches the downloader and answers with `answer`.
class RecordingDownloader : public DownloaderStandIn {
public:
    // The task is already complete when returned, so the checker can answer before Check returns
    // and the tests need not step the engine.
    engine::Task<AssetLoadingResult> PrepareContents(const std::vector<std::string>& addresses) override {
        prepared->push_back(addresses);
        return engine::Task<AssetLoadingResult>::FromResult(*answer);
    }
    // Held by shared pointers because the downloader is given away in SetUp, while the tests still
    // have to read the requests and change the answer.
    std::shared_ptr<std::vector<std::vector<std::string>>> prepared = std::make_shared<std::vector<std::vector<std::string>>>();
    std::shared_ptr<AssetLoadingResult> answer = std::make_shared<AssetLoadingResult>(true, false);
};

class CardsAccessibilityCheckerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto owned = std::make_unique<RecordingDownloader>();
        // Both pointers are copied before the move below, which leaves owned empty.
        prepared = owned->prepared;
        answer = owned->answer;
        RemoteContentsManager::SetDownloader(std::move(owned));
    }
    std::shared_ptr<std::vector<std::vector<std::string>>> prepared;
    std::shared_ptr<AssetLoadingResult> answer;
    const CardsAccessibilityChecker checker{};
};

TEST_F(CardsAccessibilityCheckerTest, TheMiniGamePackIsPreparedAtTheStartSceneAccessPointAndPassesOnceRecorded) {
    std::optional<bool> heard;
    *answer = {false, false};
    // A declined download leaves no record, so the next check asks the downloader again. Over the
    // three checks the request count goes 1, 2, 2.
    checker.Check(CardsAccessibilityChecker::CheckType::MiniGame, [&heard](bool ok) { heard = ok; });
    EXPECT_EQ(heard, false) << "declined";
    ASSERT_EQ(prepared->size(), 1u);
    EXPECT_THAT(prepared->front(), ::testing::ElementsAre("Lesson/Animals/Vandel", "MiniGame/GamePrefabs/MiniGame_ShootEgg"));

    *answer = {true, true};
    checker.Check(CardsAccessibilityChecker::CheckType::MiniGame, [&heard](bool ok) { heard = ok; });
    EXPECT_EQ(heard, true) << "a download finished in the background counts";
    checker.Check(CardsAccessibilityChecker::CheckType::MiniGame, [&heard](bool ok) { heard = ok; });
    EXPECT_EQ(heard, true);
    EXPECT_EQ(prepared->size(), 2u) << "recorded as downloaded: no third request";
}

TEST_F(CardsAccessibilityCheckerTest, AGrantedCameraAnswersAtOnce) {
    std::optional<bool> heard;
    checker.CheckCameraPermission([&heard](bool ok) { heard = ok; });
    EXPECT_EQ(heard, true);
}

// On Android, a camera permission the system will no longer ask for: the settings popup comes up
// instead of a request, and whichever button the child's parent presses the answer is false
// (the settings page opens for the one that asks for it); the permission is not asked again.
class CardsCameraRefusedForGoodTest : public Base::testing::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        helper = android::PermissionHelperStandIn::Current();
        // Not held and not requestable together mean a permission refused for good; either one
        // alone would be a different case.
        helper->SetPermissionHeld("CAMERA", false);
        helper->SetCanRequest(false);
    }
    std::shared_ptr<android::PermissionHelperStandIn> helper;
    const CardsAccessibilityChecker checker{};
};

TEST_F(CardsCameraRefusedForGoodTest, TheSettingsPopupShowsAndEitherButtonAnswersFalse) {
    int settingsOpened = 0;
    // Both buttons run through the same checker, so the popup also has to come up a second time
    // after being closed.
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "right button" : "left button");
        std::optional<bool> heard;
        checker.CheckCameraPermission([&heard](bool ok) { heard = ok; });
        runtime().Step(1.0f / 60.0f);
        ASSERT_NE(PopupUI(), nullptr) << "the settings popup is up";
        EXPECT_FALSE(heard.has_value()) << "no answer before the popup is closed";
        right ? TapRight() : TapLeft();
        // Gives the popup up to 30 frames, half a second, to close and answer, and stops at the
        // first answer.
        for (int frame = 0; frame < 30 && !heard; ++frame) runtime().Step(1.0f / 60.0f);
        EXPECT_EQ(heard, false);
        // The helper's count runs on over both rounds, so the last value read is the total.
        settingsOpened = helper->AppSettingsOpened();
    }
    EXPECT_EQ(settingsOpened, 1) << "one of the two buttons opens the settings page";
    EXPECT_TRUE(helper->Requests().empty()) << "a permission refused for good is never requested";
}

}  // namespace
}  // namespace TB::QL::testing
