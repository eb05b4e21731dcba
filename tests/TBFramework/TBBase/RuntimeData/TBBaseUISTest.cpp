/*
 * Checks how a backend URL is chosen from the region endpoints in the core data, and which error
 * is logged when the choice can't be made. The fixture owns the core data and installs a source
 * function that returns its address, so a test changes the data through the setters and then calls
 * the static getters. Missing endpoints and a missing region have separate messages, and the tests
 * count them to tell which check stopped the lookup.
 */
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"

namespace TB::Base {
namespace {

constexpr const char* NoEndpointsError = "TBBaseUIS: No regionsEndpoints data!! please check backend data.";
constexpr const char* NoRegionError = "TBBaseUIS: No region data!! please check backend data.";

class TBBaseUISTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Hands out the address of the fixture's own record, so data set after this point is seen
        // by the next lookup. Running it before each test also replaces a source that an earlier
        // test cleared.
        TBBaseUIS::SetCoreDataSource([this] { return &_coreData; });
    }

    void SetEndpoints(std::vector<RegionData> endpoints) {
        _coreData.gameInformationData.regionsEndpoints = std::move(endpoints);
    }
    void SetRegion(TBBaseRegion region) { _coreData.gameInformationData.region = region; }

private:
    TBBaseRuntimeCoreData _coreData;
};

TEST_F(TBBaseUISTest, ForcedRegionUrlPicksTheFirstEntryNamedAfterTheRegion) {
    struct Case {
        std::vector<RegionData> endpoints;
        TBBaseRegion region;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{{"Global", "https://global.example/"}}, TBBaseRegion::Global, "https://global.example/"},
        {{{"Global", "https://global.example/"}}, TBBaseRegion::China, ""},
        {{{"Global", "https://g1/"}, {"China", "https://cn/"}, {"China", "https://cn2/"}}, TBBaseRegion::China,
         "https://cn/"},
        {{{"china", "https://lower/"}}, TBBaseRegion::China, ""},
        {{{"Unknown", "https://unknown/"}, {"Global", "https://g/"}}, TBBaseRegion::Global, "https://g/"},
    };
    for (const auto& testCase : cases) {
        SetEndpoints(testCase.endpoints);
        const auto url = TBBaseUIS::GetForcedRegionUrl(testCase.region);
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(*url, testCase.expected);
    }
    EXPECT_EQ(log().Count(engine::LogType::Error, ""), 0);
}

TEST_F(TBBaseUISTest, ForcedRegionUrlWithoutEndpointsIsNullWithAnError) {
    EXPECT_EQ(TBBaseUIS::GetForcedRegionUrl(TBBaseRegion::Global), std::nullopt);
    EXPECT_EQ(log().Count(engine::LogType::Error, NoEndpointsError), 1);
}

TEST_F(TBBaseUISTest, UnsetSourceReadsAsADefaultRecord) {
    // A cleared source and a source that returns null are both treated like a record with nothing
    // filled in.
    TBBaseUIS::SetCoreDataSource(nullptr);
    EXPECT_EQ(TBBaseUIS::GetForcedRegionUrl(TBBaseRegion::China), std::nullopt);
    TBBaseUIS::SetCoreDataSource([]() -> TBBaseRuntimeCoreData* { return nullptr; });
    EXPECT_EQ(TBBaseUIS::GetRegionBasedUrl(), "");
    // Each getter logs its own error: the forced lookup misses the endpoints, while the
    // region-based one stops at the region and adds no second endpoints error.
    EXPECT_EQ(log().Count(engine::LogType::Error, NoEndpointsError), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, NoRegionError), 1);
}

TEST_F(TBBaseUISTest, RegionBasedUrlFollowsTheBackendRegion) {
    SetEndpoints({{"Global", "https://g/"}, {"China", "https://cn/"}});

    SetRegion(TBBaseRegion::China);
    EXPECT_EQ(TBBaseUIS::GetRegionBasedUrl(), "https://cn/");
    SetRegion(TBBaseRegion::Global);
    EXPECT_EQ(TBBaseUIS::GetRegionBasedUrl(), "https://g/");
    EXPECT_EQ(log().Count(engine::LogType::Error, ""), 0);

    // Endpoints are still filled in here, so the unknown region alone causes the error.
    SetRegion(TBBaseRegion::Unknown);
    EXPECT_EQ(TBBaseUIS::GetRegionBasedUrl(), "");
    EXPECT_EQ(log().Count(engine::LogType::Error, NoRegionError), 1);
}

TEST_F(TBBaseUISTest, RegionBasedUrlWithoutEndpointsIsEmpty) {
    SetRegion(TBBaseRegion::Global);
    EXPECT_EQ(TBBaseUIS::GetRegionBasedUrl(), "");
    EXPECT_EQ(log().Count(engine::LogType::Error, NoEndpointsError), 1);
}

TEST_F(TBBaseUISTest, AccountTypeUrlWithoutAnAccountModuleIsEmptyWithAnError) {
    // Filling the endpoints rules them out as the cause, which leaves the region error.
    SetEndpoints({{"Global", "https://g/"}, {"China", "https://cn/"}});
    EXPECT_EQ(TBBaseUIS::GetUrlBasedOnAccountType(), "");
    EXPECT_EQ(log().Count(engine::LogType::Error, NoRegionError), 1);
}

}  // namespace
}  // namespace TB::Base
