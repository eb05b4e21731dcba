/*
 * Checks which news entry a start picks, which entries are dropped, and when a link in the news
 * page may leave the app. The data manager reads its position from PlayerPrefs, picks an entry and
 * stores the next position, so the rotation is tested by seeding that preference and building a
 * new manager. The web view's link functions are static and are tested without an engine. The last
 * test feeds whole messages to the handler and watches the gate, the opened addresses and the log.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/ParentsLock/ParentsLockTestSupport.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBMyCenter/NewsPage/NewsPageDataManager.h"
#include "TBFramework/TBMyCenter/NewsPage/NewsPageWebView.h"
#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"

namespace {

using TB::MyCenter::TBMyCenterNewsPageData;
using TB::MyCenter::NewsPage::NewsPageDataManager;
using TB::MyCenter::NewsPage::NewsPageWebView;

// The address ends in the entry's index, so the address read back tells which entry was picked.
TBMyCenterNewsPageData Entries(int count) {
    TBMyCenterNewsPageData data;
    for (int i = 0; i < count; ++i) data.newsPageList.push_back({.websiteUrl = "https://news.invalid/" + std::to_string(i)});
    return data;
}

class NewsPageTest : public engine::testing::EngineTest {};

// One entry per start, in rotation; the stored position wraps when the list is shorter.
TEST_F(NewsPageTest, EachStartShowsTheNextEntryAndTheStoredPositionWraps) {
    // The position after a start is the shown one plus one, and wrapping happens on reading. With
    // three entries, a stored 2 shows entry 2 and stores 3; the next start finds 3 outside the
    // list, shows entry 0 and stores 1.
    struct Case {
        const char* name;
        int stored;  // -1: no preference yet
        int entries;
        int shown;
        int storedAfter;
    };
    // With an empty list the position still becomes 0 and then 1, and the address is empty. A
    // negative position is treated like one past the end.
    const Case cases[] = {
        {"first start", -1, 3, 0, 1}, {"second", 1, 3, 1, 2}, {"third", 2, 3, 2, 3},     {"fourth wraps", 3, 3, 0, 1},
        {"list shrank", 4, 2, 0, 1},  {"no entries", 2, 0, 0, 1}, {"bad position", -5, 3, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what the previous case stored. Without this the first-start case would depend on
        // its place in the table.
        engine::PlayerPrefs::DeleteAll();
        if (c.stored != -1) engine::PlayerPrefs::SetInt(NewsPageDataManager::NewsPageOrderIndexKey, c.stored);
        NewsPageDataManager manager;
        manager.ApplyBackendData(Entries(c.entries));
        EXPECT_EQ(manager.NewsPageOrderIndex(), c.shown);
        // The default of -1 matches no expected value, so a position that was never stored fails
        // the check.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(NewsPageDataManager::NewsPageOrderIndexKey, -1), c.storedAfter);
        EXPECT_EQ(manager.GetNewsPageWebsiteUrl(), c.entries ? "https://news.invalid/" + std::to_string(c.shown) : "");
    }
}

TEST_F(NewsPageTest, TheGateIsAskedUnlessTheBackendSaysOtherwiseAndInstalledAppsExcludeEntries) {
    TBMyCenterNewsPageData data;
    // Both apps of entry a are installed, so it is dropped. Entry b also names com.three, which is
    // not installed, so it stays although com.one is.
    data.newsPageList.push_back({.websiteUrl = "a", .excludeBasedOnInstalledApps = {"com.one", "com.two"}});
    data.newsPageList.push_back({.websiteUrl = "b", .excludeBasedOnInstalledApps = {"com.one", "com.three"}});
    NewsPageDataManager manager;
    manager.ApplyBackendData(data, {"com.one", "com.two"});
    ASSERT_EQ(manager.Entries().size(), 1u) << "only an entry whose every app is installed goes";
    EXPECT_EQ(manager.GetNewsPageWebsiteUrl(), "b");
    EXPECT_TRUE(manager.GetNewsPageParentsLockOnEnter()) << "absent means the gate";
    TB::MyCenter::TBMyCenterNewsPageSingleData read;
    // The gate is switched off by an explicit false in the JSON; the entry above never set the
    // field and kept the default.
    ASSERT_TRUE(engine::Json::FromJson(R"({"websiteUrl":"c","parentsLockOnEnter":false})", read));
    EXPECT_FALSE(read.parentsLockOnEnter);
}

TEST(NewsPageWebViewTest, ALinkIsTheTextAfterUrlAndOnlyHttpOrHttpsMayOpen) {
    // The link runs to the end of the message, so its own query, ?y=1, stays part of it.
    EXPECT_EQ(NewsPageWebView::ExtractLink("webview://NewsPageLinkTap?TileID=1&Url=https://a.invalid/x?y=1"), "https://a.invalid/x?y=1");
    EXPECT_EQ(NewsPageWebView::ExtractLink("webview://NewsPageLinkTap?Url=https://a.invalid/Url=https://b.invalid"), "https://a.invalid/");
    EXPECT_FALSE(NewsPageWebView::ExtractLink("webview://NewsPageLinkTap?TileID=1").has_value());
    for (const char* good : {"https://a.invalid/x", "http://a.invalid", "HTTPS://A.INVALID"}) EXPECT_TRUE(NewsPageWebView::IsOpenableLink(good)) << good;
    for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "intent://x", "https://", "https:///x", "ftp://a.invalid", ""}) {
        EXPECT_FALSE(NewsPageWebView::IsOpenableLink(bad)) << bad;
    }
}

// A link opens outside only from the app's own page, past the gate.
class NewsPageLinkTest : public engine::testing::EngineTest {
protected:
    // The prefabs and the runtime data are in place before the framework root is first asked for.
    void SetUp() override {
        EngineTest::SetUp();
        TB::Base::TBFrameworkRegistry::RegisterPrefabs();
        WriteResource("TBBaseRuntimeData.json", R"({"baseInformationData":{"killPrivacyPolicy":true}})");
        TB::Base::TBBase::Instance();  // the framework root, with its parental lock
    }
    NewsPageWebView handler;
};

TEST_F(NewsPageLinkTest, ALinkOpensOutsideOnlyFromTheAppsOwnPagePastTheGate) {
    const std::string raw = "webview://NewsPageLinkTap?TileID=7&Url=https://courses.invalid/new";
    // Each of these two messages breaks one condition. The first has a good link but comes from a
    // foreign page; the second comes from the app's own site but carries a javascript link.
    // Neither may even bring up the gate.
    handler.HandleMessage(raw, "NewsPageLinkTap", {{"TileID", "7"}}, "https://evil.invalid/page");
    handler.HandleMessage("webview://NewsPageLinkTap?Url=javascript:alert(1)", "NewsPageLinkTap", {}, "https://tobrik.com/news");
    EXPECT_FALSE(TB::Base::TBParentsLockManager::IsActiveAndVisible());
    EXPECT_TRUE(engine::Application::OpenedURLs().empty());
    EXPECT_EQ(log().Count("NewsPageLinkTap"), 2) << "each tap is still counted";

    // The same message as the first, now from the app's own site, so the page address alone makes
    // the difference. The parameters hold just the TileID, so the link has to come from the raw
    // text.
    handler.HandleMessage(raw, "NewsPageLinkTap", {{"TileID", "7"}}, "https://www.tobrik.com/news");
    EXPECT_TRUE(engine::Application::OpenedURLs().empty()) << "not before the gate";
    ASSERT_TRUE(parents_lock_test::PassGateOnScreen(runtime()));
    EXPECT_THAT(engine::Application::OpenedURLs(), ::testing::ElementsAre("https://courses.invalid/new"));
}

}  // namespace
