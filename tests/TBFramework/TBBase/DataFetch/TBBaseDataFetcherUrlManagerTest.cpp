/*
 * Pins how a region code kept in PlayerPrefs decides which backend address is handed out, and how
 * that code is written and cleared. The fixture puts one production address per region in place.
 * One test then stores codes by hand under the shared key, while the other goes through the
 * manager's own cache and clear calls and reads the preference back.
 */
#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrlManager.h"

#include <gtest/gtest.h>

#include <string>

#include "DataFetchTestSupport.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::Base {
namespace {

constexpr const char* Key = TBBaseDataFetcherUrlManager::CachedFirstSucceedRequestUrlRegionKeyName;

class TBBaseDataFetcherUrlManagerTest : public testing::DataFetchTest {
protected:
    void SetUp() override {
        DataFetchTest::SetUp();
        WriteResource("TBBase/TBBaseDataFetcherUrls.json",
                      R"({"CNDataUrlBaseProduction": "https://cn.quillora.invalid/?",
                          "USDataUrlBaseProduction": "https://us.quillora.invalid/?"})");
    }
};

TEST_F(TBBaseDataFetcherUrlManagerTest, RememberedRegionPicksTheAddress) {
    EXPECT_EQ(TBBaseDataFetcherUrlManager::GetCachedFirstSucceedRequestUrl(), "");

    // The full addresses come from the manager itself, because the query behind the base depends
    // on the build; just the start of each is spelled out here.
    const std::string cn = TBBaseDataFetcherUrlManager::GetCNUrl();
    const std::string us = TBBaseDataFetcherUrlManager::GetUSUrl();
    ASSERT_TRUE(cn.starts_with("https://cn.quillora.invalid/?bundle-identifier="));
    ASSERT_TRUE(us.starts_with("https://us.quillora.invalid/?bundle-identifier="));
    struct Case {
        std::string stored;
        std::string expected;
    };
    // The match is exact: "CN" gives the Chinese address, while "cn", "XX" and a stored empty text
    // fall to the US one. The region code comes back as stored, even when it names no region.
    for (const auto& c : {Case{"CN", cn}, Case{"US", us}, Case{"cn", us}, Case{"XX", us}, Case{"", us}}) {
        engine::PlayerPrefs::SetString(Key, c.stored);
        EXPECT_EQ(TBBaseDataFetcherUrlManager::GetCachedFirstSucceedRequestUrl(), c.expected) << c.stored;
        EXPECT_EQ(TBBaseDataFetcherUrlManager::GetCachedRegionCode(), c.stored);
    }
}

TEST_F(TBBaseDataFetcherUrlManagerTest, OnlyTheFirstRegionIsRememberedUntilCleared) {
    TBBaseDataFetcherUrlManager::CacheFirstSucceedRequestUrl("US");
    // This second call must change nothing: "US" stays stored and the log line is still counted
    // once.
    TBBaseDataFetcherUrlManager::CacheFirstSucceedRequestUrl("CN");
    EXPECT_EQ(engine::PlayerPrefs::GetString(Key), "US");
    EXPECT_EQ(log().Count("TBBaseDataFetcherUrlManager: First succeed request url location is "), 1);

    Restart();  // it outlives the process
    EXPECT_EQ(engine::PlayerPrefs::GetString(Key), "US");

    TBBaseDataFetcherUrlManager::ClearCachedFirstSucceedRequestUrl();
    // With the key already gone the second clear does not log, so the count below stays at 1.
    TBBaseDataFetcherUrlManager::ClearCachedFirstSucceedRequestUrl();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Key));
    EXPECT_EQ(log().Count("TBBaseDataFetcherUrlManager: Clear cached first succeed request url"), 1);
    Restart();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Key));
}

}  // namespace
}  // namespace TB::Base
