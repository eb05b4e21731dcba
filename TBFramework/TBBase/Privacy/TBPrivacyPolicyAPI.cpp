/*
 * Loads the privacy addresses once, on first use, and picks the service address for the current
 * backend tier from them.
 */
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyAPI.h"

#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrl.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseSettingsResource.h"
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

}  // namespace

const TBPrivacyPolicyUrls& TBPrivacyPolicyAPI::Urls() {
    auto& state = State();
    // A flag rather than a test for empty addresses, so a load that yields an empty record is not
    // repeated on every call. Later changes to the settings are not seen until the state is reset.
    if (!state.loaded) {
        state.urls = TBBaseSettingsResource::Load<TBPrivacyPolicyUrls>(UrlsResource, UrlsLocalSettingsSection, ClassName);
        state.loaded = true;
    }
    return state.urls;
}

// The tier is chosen on every call; only the three candidate addresses are cached.
std::string TBPrivacyPolicyAPI::Endpoint() {
    const auto& urls = Urls();
    return TBBaseDataFetcherUrl::GetBaseUrl(urls.ProductionUrl, urls.PreviewUrl, urls.StagingUrl);
}

}  // namespace TB::Base
