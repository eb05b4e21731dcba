#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyAPI.h"

#include <nlohmann/json.hpp>

#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrl.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"

namespace TB::Base {
namespace {

struct UrlState {
    bool loaded = false;
    TBPrivacyPolicyUrls urls;
};

UrlState& State() {
    static UrlState state;
    static const engine::StaticStateReset reset("TB::Base::TBPrivacyPolicyAPI", [] { State() = UrlState{}; });
    return state;
}

TBPrivacyPolicyUrls LoadUrls() {
    TBPrivacyPolicyUrls urls;
    const std::string resource = TBPrivacyPolicyAPI::UrlsResource;
    if (const auto text = engine::Resources::LoadText(resource)) {
        std::string reason;
        if (!engine::Json::FromJson(text->text(), urls, &reason)) {
            TBLogger::LogError(TBPrivacyPolicyAPI::ClassName, "The resource " + resource + " could not be read (" +
                                                                  engine::Json::ErrorWithoutExcerpt(reason) + ").");
        }
    } else {
        TBLogger::LogWarning(TBPrivacyPolicyAPI::ClassName, "The resource " + resource + " is missing.");
    }
    engine::JsonDocument section;
    if (TBBaseData::TryGetLocalSettingsSection(TBPrivacyPolicyAPI::UrlsLocalSettingsSection, section)) {
        if (section.is_object()) {
            engine::Json::FromJson(engine::Json::Dump(section), urls);  // missing members keep the shipped ones
        } else {
            TBLogger::LogError(TBPrivacyPolicyAPI::ClassName, std::string("The local settings member ") +
                                                                  TBPrivacyPolicyAPI::UrlsLocalSettingsSection +
                                                                  " must be a JSON object; ignored.");
        }
    }
    return urls;
}

}  // namespace

const TBPrivacyPolicyUrls& TBPrivacyPolicyAPI::Urls() {
    auto& state = State();
    if (!state.loaded) {
        state.urls = LoadUrls();
        state.loaded = true;
    }
    return state.urls;
}

std::string TBPrivacyPolicyAPI::Endpoint() {
    const auto& urls = Urls();
    return TBBaseDataFetcherUrl::GetBaseUrl(urls.ProductionUrl, urls.PreviewUrl, urls.StagingUrl);
}

}  // namespace TB::Base
