/*
 * Checks the list of module records that the core data hands out, and how the core data is filled
 * from JSON. The list holds pointers into the core data itself in a fixed order, so callers can
 * rely on both the index and the identity of an entry. Each test builds its own local record, so
 * no state passes between them.
 */
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TB::Base {
namespace {

TEST(TBBaseRuntimeCoreDataTest, ModuleRecordsComeInTheFixedOrderWithTheirKeys) {
    TBBaseRuntimeCoreData data;

    const auto records = data.GetModuleInformationData();

    // Pairs each address with its key, so a changed order and a record that answers with another's
    // key both fail. Positions matter to callers that index the list: the next test expects the
    // Huawei record at 9.
    const std::vector<std::pair<const ModuleInformationData*, std::string>> expected = {
        {&data.advertisementInformationData, "TBAdvertisement"},
        {&data.crossPromotion3InformationData, "TBCrosspromotion3"},
        {&data.accountInformationData, "TBAccount"},
        {&data.updaterInformationData, "TBUpdater"},
        {&data.weChatInformationData, "TBWeChat"},
        {&data.analyticsInformationData, "TBAnalytics"},
        {&data.gameSettingsInformationData, "TBGameSettings"},
        {&data.myCenterInformationData, "TBMyCenter"},
        {&data.referral2InformationData, "TBReferral2"},
        {&data.huaweiInformationData, "TBHuawei"},
        {&data.xiaomiInformationData, "TBXiaomi"},
        {&data.permissionInformationData, "TBPermissions"},
        {&data.pushNotificationsInformationData, "TBPushNotifications"},
    };
    // Has to stop the test on a mismatch, because the loop would index past the end of a shorter
    // list.
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(records[i], expected[i].first) << i;
        EXPECT_EQ(records[i]->ModuleKey(), expected[i].second) << i;
    }
}

TEST(TBBaseRuntimeCoreDataTest, ModuleRecordsAreTheLiveRecordsOfTheCoreData) {
    TBBaseRuntimeCoreData data;

    // Writes through the returned pointer; if it led to a copy, the named field checked below
    // would stay unchanged.
    data.GetModuleInformationData()[9]->enabled = true;

    EXPECT_TRUE(data.huaweiInformationData.enabled);
    const TBBaseRuntimeCoreData& constData = data;
    EXPECT_EQ(constData.GetModuleInformationData()[9], &data.huaweiInformationData);
}

TEST(TBBaseRuntimeCoreDataTest, DerivedRecordsReadTheirBaseFields) {
    TBBaseRuntimeCoreData data;
    // Shared fields such as apiVersion sit beside weChatAppID in one flat object, with no nested
    // object for the base part.
    ASSERT_TRUE(engine::Json::FromJson(
        R"({"weChatInformationData":{"apiVersion":"3","enabled":true,"version":"2.1",)"
        R"("dataFetchingArguments":[{"key":"a","value":"1"}],"weChatAppID":"wx"},)"
        R"("parentsLockInformationData":{"apiVersion":"2","cmsDataVersion":"7"}})",
        data));

    EXPECT_EQ(data.weChatInformationData.apiVersion, "3");
    EXPECT_TRUE(data.weChatInformationData.enabled);
    EXPECT_EQ(data.weChatInformationData.version, "2.1");
    ASSERT_EQ(data.weChatInformationData.dataFetchingArguments.size(), 1u);
    EXPECT_EQ(data.weChatInformationData.dataFetchingArguments[0].value, "1");
    EXPECT_EQ(data.weChatInformationData.weChatAppID, "wx");
    EXPECT_EQ(data.parentsLockInformationData.apiVersion, "2");
    EXPECT_EQ(data.parentsLockInformationData.cmsDataVersion, "7");
}

}  // namespace
}  // namespace TB::Base
