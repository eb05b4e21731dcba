#pragma once

#include <string>
#include <string_view>

#include "engine/text/Json.h"

namespace TB::Base {

struct InformationData;
struct ModuleInformationData;
struct TBBaseRuntimeCoreData;

// The six base addresses of the backend configuration endpoint (two regions, three tiers), each
// of the form scheme, host, "/?". They are deployment settings, never logged.
struct TBBaseDataFetcherUrls {
    std::string CNDataUrlBaseProduction;
    std::string CNDataUrlBasePreview;
    std::string CNDataUrlBaseStaging;
    std::string USDataUrlBaseProduction;
    std::string USDataUrlBasePreview;
    std::string USDataUrlBaseStaging;
};
ENGINE_JSON_RECORD(TBBaseDataFetcherUrls, CNDataUrlBaseProduction, CNDataUrlBasePreview, CNDataUrlBaseStaging,
                   USDataUrlBaseProduction, USDataUrlBasePreview, USDataUrlBaseStaging)

// Builds the backend configuration address: the tier's base address followed by the query that
// names the app, its channel, version and language and the data-interface version and arguments
// of each module. Main thread only.
class TBBaseDataFetcherUrl {
public:
    static constexpr const char* ClassName = "TBBaseDataFetcherUrl";
    // The shipped base addresses, and the local settings section that overrides them field by field.
    static constexpr const char* BaseUrlsResource = "TBBase/TBBaseDataFetcherUrls";
    static constexpr const char* BaseUrlsLocalSettingsSection = "TBBaseDataFetcherUrls";

    // Read on first use and kept for the process (StaticState resets it).
    static const TBBaseDataFetcherUrls& BaseUrls();

    // The base address of the current test-mode tier followed by GetBuildInformationUrl.
    static std::string GetUrl(const std::string& production, const std::string& preview, const std::string& staging);
    // Production, Preview or Staging by TBBaseTestMode::TierType; empty for any other tier.
    static std::string GetBaseUrl(const std::string& production, const std::string& preview,
                                  const std::string& staging);

    // The query, from the framework root's runtime core data. Parameter names are lower case;
    // each value is lower-cased and then escaped on its own (RFC 3986 data escaping), so a value
    // holding "&" or "=" stays one value.
    static std::string GetBuildInformationUrl();
    static std::string GetModulesUrl();
    // GetUrlParams when the module's record is enabled, else empty.
    static std::string GetModuleUrlParamsIfEnabled(std::string_view moduleName, const ModuleInformationData& record);
    // "&<name>-api-version=<apiVersion>", then "&<name>-arg=k,v;k,v" when there are arguments.
    static std::string GetUrlParams(std::string_view parameterName, const InformationData& record);

protected:
    TBBaseDataFetcherUrl() = default;

private:
    static std::string GetModulesUrl(const TBBaseRuntimeCoreData& coreData);
};

}  // namespace TB::Base
