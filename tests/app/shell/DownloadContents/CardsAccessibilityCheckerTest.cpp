#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "../../downloads/DownloaderStandIn.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/shell/DownloadContents/CardsAccessibilityChecker.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::testing {
namespace {

using Cards::CardsAccessibilityChecker;

// Records what reaches the downloader and answers with `answer`.
class RecordingDownloader : public DownloaderStandIn {
public:
    engine::Task<AssetLoadingResult> PrepareContents(const std::vector<std::string>& addresses) override {
        prepared->push_back(addresses);
        return engine::Task<AssetLoadingResult>::FromResult(*answer);
    }
    std::shared_ptr<std::vector<std::vector<std::string>>> prepared = std::make_shared<std::vector<std::vector<std::string>>>();
    std::shared_ptr<AssetLoadingResult> answer = std::make_shared<AssetLoadingResult>(true, false);
};

class CardsAccessibilityCheckerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto owned = std::make_unique<RecordingDownloader>();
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

}  // namespace
}  // namespace TB::QL::testing
