/*
 * Checks how a backend request address is put together from a base address and a query describing
 * the build. The base is chosen by region and test mode tier and read from a shipped JSON
 * resource, which a local settings file can override address by address. The query comes from the
 * runtime data record and the application's version. The fixture writes both resources and sets
 * the version and language before a test asks for an address, and later tests break or replace
 * those inputs one at a time.
 */
#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrl.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "DataFetchTestSupport.h"
#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrlManager.h"
#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrl_CN.h"
#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrl_US.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/core/Application.h"
#include "engine/testing/FileText.h"

namespace TB::Base {
namespace {

// All six addresses differ, so a mix-up of region or tier shows in the comparison. Each ends in
// "?" because the query is appended directly to it.
constexpr const char* BaseUrls = R"({
    "CNDataUrlBaseProduction": "https://cn.quillora.invalid/?",
    "CNDataUrlBasePreview": "https://cn-preview.quillora.invalid/?",
    "CNDataUrlBaseStaging": "https://cn-staging.quillora.invalid/?",
    "USDataUrlBaseProduction": "https://us.quillora.invalid/?",
    "USDataUrlBasePreview": "https://us-preview.quillora.invalid/?",
    "USDataUrlBaseStaging": "https://us-staging.quillora.invalid/?"
})";

// Two optional modules enabled, one disabled, and the two sections that are always asked for.
constexpr const char* RuntimeData = R"({
    "buildInformationData": {"bundleIdentifier": "com.Tobrik.Quillora", "platform": "TBPad", "bundleVersion": "9.9.9",
                             "defaultLanguage": "English", "supportedLanguages": ["English"]},
    "myCenterInformationData": {"enabled": true, "apiVersion": "3"},
    "accountInformationData": {"enabled": false, "apiVersion": "7", "dataFetchingArguments": [{"key": "x", "value": "y"}]},
    "huaweiInformationData": {"enabled": true, "apiVersion": "1", "dataFetchingArguments": [{"key": "Mode", "value": "Kids"}]},
    "parentsLockInformationData": {"apiVersion": "1"},
    "customGameDataInformationData": {"apiVersion": "2",
                                      "dataFetchingArguments": [{"key": "a", "value": "1"}, {"key": "b", "value": "2"}]}
})";

// Values arrive in lower case: "TBPad" becomes tbpad and Mode,Kids becomes mode,kids. The disabled
// account section is left out together with its arguments, and mycenter has no arg part because
// its record lists no arguments. Pairs are joined by ";" and a key is joined to its value by ",",
// so a=1 and b=2 give a,1;b,2.
constexpr const char* ExpectedQuery =
    "bundle-identifier=com.tobrik.quillora&release-platform=tbpad&bundle-version=2.3.1-beta&language=english"
    "&mycenter-api-version=3&huawei-api-version=1&huawei-arg=mode,kids"
    "&parentslock-api-version=1&customgamedata-api-version=2&customgamedata-arg=a,1;b,2";

class TBBaseDataFetcherUrlTest : public testing::DataFetchTest {
protected:
    void SetUp() override {
        DataFetchTest::SetUp();
        WriteRuntimeData(RuntimeData);
        WriteResource("TBBase/TBBaseDataFetcherUrls.json", BaseUrls);
        // The query takes its version from here: the result carries 2.3.1-beta, not the 9.9.9 that
        // the runtime data names.
        engine::Application::SetVersion("2.3.1-Beta");
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    }
};

TEST_F(TBBaseDataFetcherUrlTest, QueryNamesTheBuildAndTheEnabledModulesInOrder) {
    EXPECT_EQ(TBBaseDataFetcherUrl::GetBuildInformationUrl(), ExpectedQuery);
    EXPECT_EQ(TBBaseDataFetcherUrlManager::GetCNUrl(), std::string("https://cn.quillora.invalid/?") + ExpectedQuery);
    EXPECT_EQ(TBBaseDataFetcherUrlManager::GetUSUrl(), std::string("https://us.quillora.invalid/?") + ExpectedQuery);
}

TEST_F(TBBaseDataFetcherUrlTest, EachValueIsEscapedOnItsOwn) {
    // The query is built from this live record, so values edited in place reach it without the
    // resource being written again.
    auto& data = TBBase::Instance()->RuntimeCoreData();
    data.buildInformationData.bundleIdentifier = "com.x&admin=1";
    data.buildInformationData.platform = "Tb Pad/汉";
    // Escaping has to happen before the parts are joined. The key "k;1" with the value "v,2"
    // becomes k%3B1,v%2C2, so a literal "," or ";" in the query can be read as a separator and
    // nothing else.
    data.customGameDataInformationData.dataFetchingArguments = {{"k;1", "v,2"}, {"Q", "a=b&c"}};
    data.parentsLockInformationData.apiVersion = "1?#";

    EXPECT_EQ(TBBaseDataFetcherUrl::GetBuildInformationUrl(),
              "bundle-identifier=com.x%26admin%3D1&release-platform=tb%20pad%2F%E6%B1%89&bundle-version=2.3.1-beta"
              "&language=english&mycenter-api-version=3&huawei-api-version=1&huawei-arg=mode,kids"
              "&parentslock-api-version=1%3F%23&customgamedata-api-version=2&customgamedata-arg=k%3B1,v%2C2;q,a%3Db%26c");
}

TEST_F(TBBaseDataFetcherUrlTest, ModuleParametersFollowTheRecord) {
    InformationData record;
    record.apiVersion = "4";
    // With no arguments in the record the whole arg parameter is dropped instead of being sent
    // empty.
    EXPECT_EQ(TBBaseDataFetcherUrl::GetUrlParams("updater", record), "&updater-api-version=4");
    record.dataFetchingArguments = {{"a", "1"}};
    EXPECT_EQ(TBBaseDataFetcherUrl::GetUrlParams("updater", record), "&updater-api-version=4&updater-arg=a,1");

    UpdaterInformationData updater;
    updater.apiVersion = "4";
    // A fresh updater record counts as disabled, so an API version alone adds nothing to the
    // query. Once enabled is set, the result equals that of GetUrlParams for the same version.
    EXPECT_EQ(TBBaseDataFetcherUrl::GetModuleUrlParamsIfEnabled("updater", updater), "");
    updater.enabled = true;
    EXPECT_EQ(TBBaseDataFetcherUrl::GetModuleUrlParamsIfEnabled("updater", updater), "&updater-api-version=4");
}

TEST_F(TBBaseDataFetcherUrlTest, TheTestModeTierPicksTheBaseAddress) {
    TBBase::Instance();  // test mode loads its stored tier as the root starts
    auto* testMode = TBBaseTestMode::Instance();
    struct Case {
        TBBaseTestModeTierType tier;
        std::string cn;
        std::string us;
    };
    // The last row casts 7, which matches none of the tiers above, to the enum. The base is then
    // empty and the result is the bare query, with no fallback to production.
    const Case cases[] = {
        {TBBaseTestModeTierType::Production, "https://cn.quillora.invalid/?", "https://us.quillora.invalid/?"},
        {TBBaseTestModeTierType::Preview, "https://cn-preview.quillora.invalid/?", "https://us-preview.quillora.invalid/?"},
        {TBBaseTestModeTierType::Staging, "https://cn-staging.quillora.invalid/?", "https://us-staging.quillora.invalid/?"},
        {static_cast<TBBaseTestModeTierType>(7), "", ""},
    };
    for (const auto& c : cases) {
        testMode->SetTierType(c.tier);
        EXPECT_EQ(TBBaseDataFetcherUrl_CN::GetUrl(), c.cn + ExpectedQuery) << static_cast<int>(c.tier);
        EXPECT_EQ(TBBaseDataFetcherUrl_US::GetUrl(), c.us + ExpectedQuery) << static_cast<int>(c.tier);
    }
}

TEST_F(TBBaseDataFetcherUrlTest, LocalSettingsOverrideSingleAddressesWithoutLoggingThem) {
    const auto path = (dataPath() / "settings.local.json").string();
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is handed to TBBaseData.
    std::ofstream(path) << R"({"TBBaseDataFetcherUrls": {"USDataUrlBaseProduction": "https://us.secret-host.invalid/?"},
                              "buildInformationData": {"platform": "Vivo"}})";
    TBBaseData::SetLocalSettingsPath(path);

    EXPECT_EQ(TBBaseDataFetcherUrl_US::USDataUrlBaseProduction(), "https://us.secret-host.invalid/?");
    // The override works key by key: the file names one US address, and the other US tiers and the
    // Chinese addresses still come from the shipped resource.
    EXPECT_EQ(TBBaseDataFetcherUrl_US::USDataUrlBaseStaging(), "https://us-staging.quillora.invalid/?");
    EXPECT_EQ(TBBaseDataFetcherUrl_CN::CNDataUrlBaseProduction(), "https://cn.quillora.invalid/?");
    EXPECT_FALSE(log().Contains("secret-host"));
}

// Three kinds of damage are tried in turn: an override of the wrong JSON type, a resource cut off
// in the middle, and no resource at all. The first keeps the shipped address, and the other two
// give an empty one.
TEST_F(TBBaseDataFetcherUrlTest, BrokenSettingsLeaveTheShippedOrEmptyAddresses) {
    const auto path = (dataPath() / "settings.local.json").string();
    std::ofstream(path) << R"({"TBBaseDataFetcherUrls": "https://us.secret-host.invalid/?"})";
    TBBaseData::SetLocalSettingsPath(path);
    EXPECT_EQ(TBBaseDataFetcherUrl_US::USDataUrlBaseProduction(), "https://us.quillora.invalid/?");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "TBBaseDataFetcherUrls must be a JSON object"));
    EXPECT_FALSE(log().Contains("secret-host"));

    // Restarting lets the next damaged resource be read afresh within the same test.
    Restart();
    // The text lacks its closing quote and brace, so it does not parse. The address before the cut
    // is not salvaged, and the error names the resource but not its content.
    WriteResource("TBBase/TBBaseDataFetcherUrls.json", R"({"CNDataUrlBaseProduction": "https://cn.secret-host.invalid/?)");
    EXPECT_EQ(TBBaseDataFetcherUrl_CN::CNDataUrlBaseProduction(), "");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "The resource TBBase/TBBaseDataFetcherUrls could not be read"));
    EXPECT_FALSE(log().Contains("secret-host"));

    Restart();
    std::filesystem::remove(contentPath() / "Resources/TBBase/TBBaseDataFetcherUrls.json");
    EXPECT_EQ(TBBaseDataFetcherUrl_US::USDataUrlBaseProduction(), "");
    // A missing resource is logged as a warning, whereas an unreadable one is an error; both leave
    // the address empty.
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "The resource TBBase/TBBaseDataFetcherUrls is missing"));
}

TEST_F(TBBaseDataFetcherUrlTest, ShippedAddressesArePlaceholdersOfTheRightForm) {
    // This reads the file in the source tree, not the fixture's own resource, so it guards what is
    // really shipped.
    const std::string text = engine::testing::FileText(QUILLORA_SOURCE_DIR "/content/Resources/TBBase/TBBaseDataFetcherUrls.json");
    TBBaseDataFetcherUrls urls;
    ASSERT_TRUE(engine::Json::FromJson(text, urls));
    for (const auto* url : {&urls.CNDataUrlBaseProduction, &urls.CNDataUrlBasePreview, &urls.CNDataUrlBaseStaging,
                            &urls.USDataUrlBaseProduction, &urls.USDataUrlBasePreview, &urls.USDataUrlBaseStaging}) {
        EXPECT_TRUE(url->starts_with("https://")) << *url;
        // The "?" must stay last because the query is appended without a separator. The .invalid
        // domain is reserved and does not resolve, so a build with unchanged addresses reaches no
        // real host.
        EXPECT_TRUE(url->ends_with(".invalid/?")) << *url;
    }
}

}  // namespace
}  // namespace TB::Base
