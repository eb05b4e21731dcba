/*
 * Assembles the configuration address from a base address chosen by test-mode tier and a query
 * describing the build, the language and the modules. Base addresses are loaded once into a
 * resettable static, while the query is built anew on each call from the current runtime data.
 * Every value passes through QueryValue, which keeps the separators written here distinct from the
 * content. The query has no leading separator, as the base address is expected to end in "/?".
 */
#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrl.h"

#include <nlohmann/json.hpp>

#include "TBFramework/TBBase/Language/TBBaseLanguage.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseSettingsResource.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/text/UriEscape.h"
#include "engine/text/Utf.h"

namespace TB::Base {
namespace {

struct UrlState {
    bool loaded = false;
    TBBaseDataFetcherUrls urls;
};

// The reset assigns a fresh record in place, so references handed out by BaseUrls stay valid but
// then read empty addresses until the next load.
UrlState& State() {
    static UrlState state;
    static const engine::StaticStateReset reset("TB::Base::TBBaseDataFetcherUrl", [] { State() = UrlState{}; });
    return state;
}

TBBaseDataFetcherUrls LoadBaseUrls() {
    // Missing fields keep the shipped address.
    return TBBaseSettingsResource::Load<TBBaseDataFetcherUrls>(
        TBBaseDataFetcherUrl::BaseUrlsResource, TBBaseDataFetcherUrl::BaseUrlsLocalSettingsSection,
        TBBaseDataFetcherUrl::ClassName, "the backend addresses are empty");
}

const TBBaseRuntimeCoreData& CoreData() { return TBBase::RuntimeCoreDataIfAny(); }

// Lower case first, so the escapes keep their upper-case hex digits.
std::string QueryValue(std::string_view value) {
    // "A/B" becomes "a/b" and then "a%2Fb"; the other order would give "a%2fb".
    return engine::UriEscape::EscapeDataString(engine::Utf::ToLowerAscii(value));
}

}  // namespace

const TBBaseDataFetcherUrls& TBBaseDataFetcherUrl::BaseUrls() {
    auto& state = State();
    if (!state.loaded) {
        state.urls = LoadBaseUrls();
        // Set whatever the load returned, so empty addresses are kept too and not loaded again
        // before a reset.
        state.loaded = true;
    }
    return state.urls;
}

std::string TBBaseDataFetcherUrl::GetUrl(const std::string& production, const std::string& preview,
                                         const std::string& staging) {
    return GetBaseUrl(production, preview, staging) + GetBuildInformationUrl();
}

std::string TBBaseDataFetcherUrl::GetBaseUrl(const std::string& production, const std::string& preview,
                                             const std::string& staging) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a tier is added.
    switch (TBBaseTestMode::Instance()->TierType()) {
        case TBBaseTestModeTierType::Production:
            return production;
        case TBBaseTestModeTierType::Preview:
            return preview;
        case TBBaseTestModeTierType::Staging:
            return staging;
    }
    return {};
}

// The core data is looked up once and handed on to GetModulesUrl, so the whole query describes the
// same record. The version is the exception to the build record: it comes from the running
// application.
std::string TBBaseDataFetcherUrl::GetBuildInformationUrl() {
    const auto& coreData = CoreData();
    const auto& build = coreData.buildInformationData;
    std::string query;
    // The first parameter has no "&"; every later one brings its own, which lets the module part
    // be empty or grow without any separator handling here.
    query.append("bundle-identifier=").append(QueryValue(build.bundleIdentifier));
    query.append("&release-platform=").append(QueryValue(build.platform));
    query.append("&bundle-version=").append(QueryValue(engine::Application::version()));
    query.append("&language=").append(QueryValue(ToString(TBBaseLanguageManager::Instance().Language())));
    query.append(GetModulesUrl(coreData));
    return query;
}

std::string TBBaseDataFetcherUrl::GetModulesUrl() { return GetModulesUrl(CoreData()); }

// Each fragment is either empty or starts with "&", so disabled modules leave no gap. A new
// optional module belongs with the checked calls; its name becomes the prefix of its parameters
// and has to be written in lower case, since names do not go through QueryValue.
std::string TBBaseDataFetcherUrl::GetModulesUrl(const TBBaseRuntimeCoreData& coreData) {
    std::string text;
    text.append(GetModuleUrlParamsIfEnabled("mycenter", coreData.myCenterInformationData));
    text.append(GetModuleUrlParamsIfEnabled("crosspromotion3", coreData.crossPromotion3InformationData));
    text.append(GetModuleUrlParamsIfEnabled("account", coreData.accountInformationData));
    text.append(GetModuleUrlParamsIfEnabled("updater", coreData.updaterInformationData));
    text.append(GetModuleUrlParamsIfEnabled("wechat", coreData.weChatInformationData));
    text.append(GetModuleUrlParamsIfEnabled("referral2", coreData.referral2InformationData));
    text.append(GetModuleUrlParamsIfEnabled("huawei", coreData.huaweiInformationData));
    // The framework's own sections are always asked for.
    text.append(GetUrlParams("parentslock", coreData.parentsLockInformationData));
    text.append(GetUrlParams("customgamedata", coreData.customGameDataInformationData));
    return text;
}

// A disabled module is left out entirely, version included, so the query does not mention it at
// all.
std::string TBBaseDataFetcherUrl::GetModuleUrlParamsIfEnabled(std::string_view moduleName,
                                                              const ModuleInformationData& record) {
    return record.enabled ? GetUrlParams(moduleName, record) : std::string();
}

// For "account" with version "2" and the arguments Type=A and b=c this gives
// "&account-api-version=2&account-arg=type,a;b,c". The version parameter is written even when its
// value is empty; the argument parameter is not.
std::string TBBaseDataFetcherUrl::GetUrlParams(std::string_view parameterName, const InformationData& record) {
    std::string text;
    text.append("&").append(parameterName).append("-api-version=").append(QueryValue(record.apiVersion));
    if (!record.dataFetchingArguments.empty()) {
        text.append("&").append(parameterName).append("-arg=");
        bool first = true;
        for (const auto& argument : record.dataFetchingArguments) {
            if (!first) text.append(";");
            first = false;
            // Key and value are escaped separately, so a comma or semicolon inside them becomes
            // %2C or %3B and cannot be taken for a separator.
            text.append(QueryValue(argument.key)).append(",").append(QueryValue(argument.value));
        }
    }
    return text;
}

}  // namespace TB::Base
