/*
 * Drives CP3DataManager against a loopback picture server and checks what it reports, downloads,
 * caches and stores. A test builds a section as JSON, publishes it through the event aggregator
 * and steps the engine until the manager's callback has added a list to results. Launch gates the
 * work: a section sent earlier stays unprocessed until HandleModuleLaunched. Restart separates two
 * sessions, and the stored section and cached pictures carry over it. The Android test leaves the
 * manager out and asks the platform helper directly.
 */
#include "TBFramework/TBCrossPromotion3/CP3DataManager.h"

#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "android/AndroidNativeRegistry.h"
#include "android/CP3AndroidHelperStandIn.h"
#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/threading/WorkerPool.h"

namespace TB::CrossPromotion3 {
namespace {

using ::testing::ElementsAre;
using namespace Base::EventAggregator;

// Serves "/icons/NAME.png" as the bytes "png:NAME"; "/icons/broken.png" fails.
class CP3DataManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server.server().Get(R"(/icons/(\w+)\.png)", [this](const httplib::Request& request, httplib::Response& response) {
            // Counted before the failure branch, so a request for the broken picture counts too.
            // Handlers run on the server's threads, hence the atomic.
            ++downloads;
            if (request.matches[1] == "broken") {
                response.status = 500;
                return;
            }
            response.set_content("png:" + request.matches[1].str(), "image/png");
        });
        server.Start();
    }

    // Builds the text in the order of names, so equal arguments give identical strings within a
    // test; the stored-text and same-data checks depend on that. Section(1, {"c"}) asks for one
    // icon and holds one record, com.app.c.
    std::string Section(int count, const std::vector<std::string>& names) {
        std::string icons;
        for (const auto& name : names) {
            if (!icons.empty()) icons += ",";
            icons += R"({"appBundleId":"com.app.)" + name + R"(","featureType":"New","iconDownloadUrl":")" + server.Url("/icons/" + name + ".png") + R"("})";
        }
        return R"({"panelConfigData":{"numberOfIconsToShow":)" + std::to_string(count) + R"(},"iconDatas":[)" + icons + "]}";
    }

    // A manager as the module makes one; each result goes to `results` as "id=bytes" lines.
    std::unique_ptr<CP3DataManager> Manager() {
        auto manager = std::make_unique<CP3DataManager>();
        // Added before Initialize so that no result can come ahead of the handler. An empty map
        // still adds an empty list, which tells a result without icons from no result.
        manager->OnDataLoaded.Add([this](const CP3IconMap& map) {
            std::vector<std::string> shown;
            for (const auto& [record, bytes] : map) shown.push_back(record.appBundleId + "=" + bytes);
            results.push_back(shown);
        });
        manager->Initialize();
        return manager;
    }

    static void Send(const std::string& json) { TBBaseEventAggregator::GetEvent<OnCP3ReceiveDataEvent>().Publish(json); }
    // Waits for at least count results, so a test that must rule out an extra one checks
    // results.size() itself.
    bool WaitForResults(size_t count) { return StepUntilRealTime([&] { return results.size() >= count; }); }

    engine::testing::LoopbackServer server;
    std::atomic<int> downloads{0};
    std::vector<std::vector<std::string>> results;
};

TEST_F(CP3DataManagerTest, TheSectionIsProcessedAtLaunchAndItsPicturesComeFromTheCacheNextTime) {
    auto manager = Manager();
    // Three icons are asked for, so b, broken and a are picked. When broken fails, c is not
    // brought in to fill its place, and two entries remain.
    Send(Section(3, {"b", "broken", "a", "c"}));
    StepForRealTime(0.1);
    EXPECT_TRUE(results.empty()) << "nothing before launch";
    manager->HandleModuleLaunched();
    ASSERT_TRUE(WaitForResults(1));
    EXPECT_THAT(results[0], ElementsAre("com.app.b=png:b", "com.app.a=png:a")) << "the failed one left out, the order kept";
    EXPECT_TRUE(log().Contains("CPDataManager was not able to download image for com.app.broken"));
    EXPECT_EQ(engine::PlayerPrefs::GetString(CP3DataPersistence::CP3DataKey, ""), Section(3, {"b", "broken", "a", "c"}));
    // The pictures are written to the cache on a worker, and count as cached once written.
    ASSERT_TRUE(StepUntilRealTime([] { return engine::WorkerPool::Shared().unfinished() == 0; }, 60.0));
    // An idle pool does not mean the main thread has dealt with what the workers finished, so a
    // little more stepping comes before the manager is destroyed.
    StepForRealTime(0.05);

    manager.reset();
    Restart();
    // The server's counter keeps running across the restart, so the second session is measured as
    // a difference.
    const int before = downloads;
    results.clear();
    manager = Manager();
    manager->HandleModuleLaunched();
    ASSERT_TRUE(WaitForResults(1)) << "the kept section is processed at launch";
    EXPECT_THAT(results[0], ElementsAre("com.app.b=png:b", "com.app.a=png:a"));
    EXPECT_EQ(downloads - before, 1) << "only the broken one is asked again";
    EXPECT_TRUE(log().Contains("Reading from cache for com.app.b"));

    // The log is checked without stepping, so the comparison with the stored text has to happen
    // within the publish itself.
    Send(Section(3, {"b", "broken", "a", "c"}));
    EXPECT_TRUE(log().Contains("Cached data and backend data are the same, will not process backend data."));
}

TEST_F(CP3DataManagerTest, ANewSectionReplacesTheRunningOneAndABrokenOneChangesNothing) {
    auto manager = Manager();
    manager->HandleModuleLaunched();
    Send(Section(2, {"a", "b"}));
    Send(Section(1, {"c"}));  // while a and b still download
    ASSERT_TRUE(WaitForResults(1));
    // Leaves time for a late report from the first run, which would raise the count to two.
    StepForRealTime(0.2);
    ASSERT_EQ(results.size(), 1u) << "the stopped run never reports";
    EXPECT_THAT(results[0], ElementsAre("com.app.c=png:c"));

    Send("{\"panelConfigData\": ");
    EXPECT_EQ(engine::PlayerPrefs::GetString(CP3DataPersistence::CP3DataKey, ""), Section(1, {"c"}));
    // With no icons there is nothing to download, so the result is there as soon as Send returns.
    Send(Section(0, {"a"}));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1].empty()) << "no icons to show is a result too: the panel learns it has none";
}

TEST_F(CP3DataManagerTest, AFirstSessionIsSuppressedOnlyByTheRemoteSettingFalse) {
    // nullopt leaves other keys without a remote value, so the false for this one key has to
    // suppress the session by itself.
    CP3DataManager::SetRemoteSettingLookup([](std::string_view key) -> std::optional<bool> {
        if (key == CP3DataManager::CP3FirstSessionNotShowKillSwitchKey) return false;
        return std::nullopt;
    });
    auto manager = Manager();
    manager->HandleModuleLaunched();
    Send(Section(1, {"a"}));
    StepUntilRealTime([&] { return log().Contains("CP3 is disabled for the current session"); });
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetString(CP3DataManager::CP3FirstSessionRecordedKey, ""), "CP3FirstSessionKey");

    manager.reset();
    Restart();
    // Answers false to every key, so this session would be suppressed too if the question were
    // still asked. Nothing is sent again either: the section comes from what the suppressed
    // session stored.
    CP3DataManager::SetRemoteSettingLookup([](std::string_view) -> std::optional<bool> { return false; });
    manager = Manager();
    manager->HandleModuleLaunched();
    ASSERT_TRUE(WaitForResults(1)) << "a later session is never asked about";
    EXPECT_THAT(results[0], ElementsAre("com.app.a=png:a"));
}

// On Android the device's helper says which of the maker's apps are installed: those leave the panel.
TEST_F(CP3DataManagerTest, OnAndroidTheHelperKeepsTheInstalledAppsOffThePanel) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    auto helper = android::AndroidNativeRegistry::FindAs<android::CP3AndroidHelperStandIn>(CP3AndroidPlatformHelper::AndroidClassName);
    ASSERT_NE(helper, nullptr);
    CP3AndroidPlatformHelper platform;
    platform.Initialize();
    const std::vector<std::string> ids = {"com.tobrik.quillora.maths", "com.tobrik.quillora.pinyin"};
    EXPECT_EQ(platform.QueryBundleIDsNotOnDevice(ids), ids) << "a child's tablet has none of them";
    // The set changes after Initialize and after a first query, so the helper has to ask the
    // device again instead of keeping its earlier answer.
    helper->SetInstalled({"com.tobrik.quillora.pinyin"});
    EXPECT_THAT(platform.QueryBundleIDsNotOnDevice(ids), ::testing::ElementsAre("com.tobrik.quillora.maths"));
}

}  // namespace
}  // namespace TB::CrossPromotion3
