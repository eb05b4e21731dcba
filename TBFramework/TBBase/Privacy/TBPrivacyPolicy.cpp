/*
 * Holds the current privacy record for the process and builds the document addresses from it.
 * UpdatePrivacyPolicyURL replaces the record and raises the updated flag; until then the getters
 * fall back to a default address or an empty string. The version agreed to lives apart from this,
 * in the player preferences, and is compared with the record's version to tell whether consent is
 * current.
 */
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicy.h"

#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyAPI.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/StaticState.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Utf.h"

namespace TB::Base {
namespace {

// The flag is separate from data because data also gets filled with defaults on a first read, so a
// filled record does not prove that a fetch succeeded.
struct PolicyState {
    bool updated = false;
    std::optional<TBPrivacyPolicyData> data;
};

// Both statics are made on the first call, which keeps them independent of the initialisation
// order between source files. The reset callback puts back an empty state, dropping the record and
// the flag together.
PolicyState& State() {
    static PolicyState state;
    static const engine::StaticStateReset reset("TB::Base::TBPrivacyPolicy", [] { State() = PolicyState{}; });
    return state;
}

std::string BundleIdentifier() {
    return TBBase::RuntimeCoreDataIfAny().buildInformationData.bundleIdentifier;
}

// Lower case, so a platform string such as "Android" is sent as "android".
std::string Platform() { return engine::Utf::ToLowerAscii(TBBaseRuntimePlatformHelper::GetTargetPlatformString()); }

// The maker's default policy page with the build's identity.
std::string DefaultUrl() {
    // Gives the configured page followed by "?bundle-identifier=ID&platform=android" for an
    // Android build with identifier ID. Unlike GetURLParameters, it carries no language or
    // api-version.
    return TBPrivacyPolicyAPI::Urls().DefaultPrivacyPolicyUrl + "?" + "bundle-identifier=" + BundleIdentifier() + "&" +
           "platform=" + Platform();
}

}  // namespace

// Fills in the defaults on the first read without raising the updated flag. The reference points
// into the shared state, so copy the values that must survive a later update or reset.
const TBPrivacyPolicyData& TBPrivacyPolicy::PrivacyPolicyData() {
    auto& state = State();
    if (!state.data) {
        TBPrivacyPolicyData defaults;
        defaults.version = NoDataVersion;
        defaults.region = "Unknown";
        defaults.url = DefaultUrl();
        defaults.urlGlobal = defaults.url;
        state.data = defaults;
    }
    return *state.data;
}

bool TBPrivacyPolicy::HasUpdatedPrivacyPolicyData() { return State().updated; }

// Takes a copy of the record, replacing defaults or an earlier fetch as a whole; fields that are
// empty in the new record do not keep their old values.
void TBPrivacyPolicy::UpdatePrivacyPolicyURL(const TBPrivacyPolicyData& data) {
    State().data = data;
    State().updated = true;
}

// The result starts with "?", so it can only follow an address that has no query yet. The language
// and platform are read on every call, so a language change shows in the next address built.
std::string TBPrivacyPolicy::GetURLParameters() {
    const std::string language = engine::Utf::ToLowerAscii(ToString(TBBaseLanguageManager::Instance().Language()));
    const std::string parameters = std::string("?") + "bundle-identifier=" + BundleIdentifier() + "&" + "platform=" +
                                   Platform() + "&" + "language=" + language + "&" + "api-version=" +
                                   std::to_string(ApiVersion);
    TBLogger::Log(CLASS_NAME, "Privacy Policy URL parameters: " + parameters);
    return parameters;
}

std::string TBPrivacyPolicy::GetURL() {
    // Before an update the address is built afresh rather than read from the stored defaults,
    // which may have been made earlier.
    const std::string url = HasUpdatedPrivacyPolicyData() ? PrivacyPolicyData().url : DefaultUrl();
    TBLogger::Log(CLASS_NAME, "Privacy Policy URL: " + url);
    return url;
}

std::string TBPrivacyPolicy::GetURLGlobal() {
    // Without fetched data this is the same default page that GetURL gives.
    const std::string url = HasUpdatedPrivacyPolicyData() ? PrivacyPolicyData().urlGlobal : DefaultUrl();
    TBLogger::Log(CLASS_NAME, "Privacy Policy URL Global: " + url);
    return url;
}

std::string TBPrivacyPolicy::GetUrlPrivacyChildProtection() {
    return TBPrivacyPolicyAPI::Urls().ChildProtectionUrl + GetURLParameters();
}

std::string TBPrivacyPolicy::GetUrlPrivacyPolicySummary() { return TBPrivacyPolicyAPI::Urls().PolicySummaryUrl + GetURLParameters(); }

// This and the next two documents have no default page: the result is empty until data is fetched,
// and also when the fetched record leaves the field empty.
std::string TBPrivacyPolicy::GetUrlPermissionDescription() {
    return HasUpdatedPrivacyPolicyData() ? PrivacyPolicyData().urlPermissionDescription : std::string();
}

std::string TBPrivacyPolicy::GetUrlThirdPartySdkList() {
    return HasUpdatedPrivacyPolicyData() ? PrivacyPolicyData().urlThirdPartySdkList : std::string();
}

std::string TBPrivacyPolicy::GetUrlUserProfileList() {
    return HasUpdatedPrivacyPolicyData() ? PrivacyPolicyData().urlUserProfileList : std::string();
}

int TBPrivacyPolicy::GetAgreedPrivacyPolicyVersion() { return engine::PlayerPrefs::GetInt(AgreedPrivacyPolicyVersionKey, 0); }

// With nothing stored the agreed version counts as 0. Against the default record that gives 0 >=
// 0, which is true, so the answer says nothing about consent by itself; HasAgreedPrivacyPolicy
// tells that. Once version 2 is fetched, 0 >= 2 is false.
bool TBPrivacyPolicy::CheckIfAgreedPrivacyPolicyIsLatestVersion() {
    return GetAgreedPrivacyPolicyVersion() >= PrivacyPolicyData().version;
}

void TBPrivacyPolicy::CacheAgreedPrivacyPolicyVersion(int version) {
    TBLogger::Log(CLASS_NAME, "Cache Agreed Privacy Policy Version: " + std::to_string(version));
    engine::PlayerPrefs::SetInt(AgreedPrivacyPolicyVersionKey, version);
    // Saved at once, so the consent does not depend on a later save or an orderly exit.
    engine::PlayerPrefs::Save();
}

}  // namespace TB::Base
