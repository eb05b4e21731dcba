#include "TBFramework/TBAccount/API/TBAccountAPIRequest.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "TBFramework/TBAccount/API/TBAccountAPICalls.h"
#include "TBFramework/TBAccount/Core/Data/TBAccountData.h"
#include "TBFramework/TBAccount/Core/Data/TBAccountDataManager.h"
#include "TBFramework/TBAccount/Core/TBAccountEndpoints.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/Native/TBBaseCryptoHelper.h"
#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "engine/core/Application.h"
#include "engine/text/Format.h"
#include "engine/text/UriEscape.h"
#include "engine/text/Utf.h"

namespace TB::Account::API {
namespace {

using Core::TBAccountAPICalls;
using Core::TBAccountAPICallType;
using Core::TBAccountLogger;

// Body values that are credentials: never written to the log, only their presence.
constexpr std::array<std::string_view, 6> SecretKeys = {"password", "code", "loginCode", "validationCode", "bindingData",
                                                        "clientId"};

bool IsSecretKey(std::string_view key) {
    return std::find(SecretKeys.begin(), SecretKeys.end(), key) != SecretKeys.end();
}

// The body as the log may show it: every credential and login key replaced by a mark.
std::string BodyForLog(const TBAccountAPIRequest::Body& body) {
    TBAccountAPIRequest::Body shown = body;
    for (auto& [key, value] : shown)
        if (IsSecretKey(key) || Core::TBAccountLogger::IsLoginKeyMember(key)) value = std::string("***");
    return Base::TBWebRequestUtils::DictionaryToJSONString(shown);
}

std::string BundleId() { return engine::Application::identifier(); }

const std::string* FindHeader(const std::map<std::string, std::string>& headers, std::string_view name) {
    for (const auto& [key, value] : headers)
        if (engine::Utf::EqualsIgnoreCaseAscii(key, name)) return &value;
    return nullptr;
}

}  // namespace

TBAccountAPIRequest::TBAccountAPIRequest(Core::TBAccountManager& manager)
    : _manager(manager), _self(std::make_shared<TBAccountAPIRequest*>(this)) {}

std::string TBAccountAPIRequest::GetEndpointApiBaseOnRegion(Base::TBBaseRegion region, const std::string& path) {
    return Core::TBAccountEndpoints::Join(region, path);
}

std::string TBAccountAPIRequest::GetEndpointApiBaseOnAccountType(const std::string& path) const {
    return Core::TBAccountEndpoints::ForAccountType(_manager.GetAccountType(), path);
}

std::string TBAccountAPIRequest::GetEndpointApiBaseOnRegionType(const std::string& path) {
    auto* account = TBAccount::Instance();
    const auto type = account && account->DataManager() ? account->DataManager()->AccountFlowType()
                                                        : Core::Data::TBAccountData::LoginTypes::None;
    return Core::TBAccountEndpoints::ForAccountType(type, path);
}

void TBAccountAPIRequest::SendValidationCode(const std::string& phoneNumber, Core::TBAccountAPIValidationCodeType type) {
    PostWebRequest(TBAccountAPICallType::ValidationCode,
                   GetEndpointApiBaseOnRegion(Base::TBBaseRegion::China, TBAccountAPICalls::SendValidationCode),
                   {{"key", phoneNumber}, {"type", std::to_string(static_cast<int32_t>(type))}}, "");
}

void TBAccountAPIRequest::LoginWithEmail(const std::string& email, const std::string& password) {
    PostWebRequest(TBAccountAPICallType::LoginRegisterEmail,
                   GetEndpointApiBaseOnRegion(Base::TBBaseRegion::Global, TBAccountAPICalls::LoginWithEmail),
                   {{"key", email}, {"password", password}, {"bundleId", BundleId()}}, "");
}

void TBAccountAPIRequest::LoginWithToken(const std::string& token, Base::TBBaseRegion region) {
    PostWebRequest(TBAccountAPICallType::LoginWithToken,
                   GetEndpointApiBaseOnRegion(region, TBAccountAPICalls::RefreshUserProfileInformation),
                   {{"bundleId", BundleId()}}, token);
}

void TBAccountAPIRequest::UnbindFromThirdParty(const std::string& loginIdentifier, const std::string& platformName) {
    PostWebRequest(TBAccountAPICallType::UnbindFromThirdParty,
                   GetEndpointApiBaseOnAccountType(TBAccountAPICalls::UnbindFromThirdParty),
                   {{"key", loginIdentifier}, {"platformName", platformName}, {"bundleId", BundleId()}},
                   _manager.GetAccountToken());
}

void TBAccountAPIRequest::BindToThirdParty(const std::string& loginIdentifier, const std::string& platformName,
                                           const std::string& bindingData, const std::string& validationCode) {
    Body body = {{"key", loginIdentifier}, {"platformName", platformName}, {"bundleId", BundleId()},
                 {"bindingData", bindingData}};
    if (!engine::Utf::IsBlank(validationCode)) body.emplace_back("validationCode", validationCode);
    PostWebRequest(TBAccountAPICallType::BindToThirdParty, GetEndpointApiBaseOnAccountType(TBAccountAPICalls::BindToThirdParty),
                   body, _manager.GetAccountToken());
}

void TBAccountAPIRequest::LoginRegisterWithLoginCode(const std::string& loginCode, const std::string& platformName,
                                                     const std::string& bindingData) {
    PostWebRequest(TBAccountAPICallType::LoginRegisterMobile,
                   GetEndpointApiBaseOnRegion(Base::TBBaseRegion::China, TBAccountAPICalls::LoginRegisterWithLoginCode),
                   {{"clientId", TBAccount::UdcClientId()},
                    {"loginCode", loginCode},
                    {"bundleId", BundleId()},
                    {"platformName", platformName},
                    {"bindingData", bindingData}},
                   "");
}

void TBAccountAPIRequest::LoginRegisterWithMobileNumber(const std::string& phoneNumber, const std::string& validationCode,
                                                        const std::string& platformName, const std::string& bindingData) {
    PostWebRequest(TBAccountAPICallType::LoginRegisterMobileOnEditor,
                   GetEndpointApiBaseOnRegion(Base::TBBaseRegion::China,
                                              TBAccountAPICalls::LoginRegisterWithMobileNumberOnEditor),
                   {{"key", phoneNumber},
                    {"code", validationCode},
                    {"bundleId", BundleId()},
                    {"platformName", platformName},
                    {"bindingData", bindingData}},
                   "");
}

void TBAccountAPIRequest::LoginWithMobileNumber(const std::string& phoneNumber, const std::string& validationCode) {
    PostWebRequest(TBAccountAPICallType::LoginWithMobileNumber,
                   GetEndpointApiBaseOnRegion(Base::TBBaseRegion::China, TBAccountAPICalls::LoginWithMobileNumber),
                   {{"key", phoneNumber}, {"code", validationCode}, {"bundleId", BundleId()}}, "");
}

void TBAccountAPIRequest::RegisterNewEmailAccount(const std::string& email, const std::string& password,
                                                  bool registerForNewsletter) {
    PostWebRequest(TBAccountAPICallType::Register,
                   GetEndpointApiBaseOnRegion(Base::TBBaseRegion::Global, TBAccountAPICalls::RegisterNewAccount),
                   {{"key", email},
                    {"password", password},
                    {"registerForNewsletter", std::string(registerForNewsletter ? "True" : "False")},
                    {"bundleId", BundleId()}},
                   "");
}

void TBAccountAPIRequest::ForgotPasswordWithEmail(const std::string& email) {
    PostWebRequest(TBAccountAPICallType::ResetPassword,
                   GetEndpointApiBaseOnRegion(Base::TBBaseRegion::Global, TBAccountAPICalls::ForgotPasswordWithEmail),
                   {{"email", email}, {"bundleId", BundleId()}}, "");
}

void TBAccountAPIRequest::UpdateEmailAccount(const std::string& newEmail, const std::string& password) {
    PostWebRequest(TBAccountAPICallType::UpdateEmail,
                   GetEndpointApiBaseOnRegion(Base::TBBaseRegion::Global, TBAccountAPICalls::UpdateEmail),
                   {{"newEmail", newEmail}, {"password", password}, {"bundleId", BundleId()}}, _manager.GetAccountToken());
}

void TBAccountAPIRequest::UpdatePassword() {
    PostWebRequest(TBAccountAPICallType::UpdatePassword,
                   GetEndpointApiBaseOnRegion(Base::TBBaseRegion::Global, TBAccountAPICalls::UpdatePassword),
                   {{"bundleId", BundleId()}}, _manager.GetAccountToken());
}

void TBAccountAPIRequest::DeleteEmailAccount(const std::string& password) {
    PostWebRequest(TBAccountAPICallType::DeleteAccount,
                   GetEndpointApiBaseOnRegion(Base::TBBaseRegion::Global, TBAccountAPICalls::DeleteAccount),
                   {{"password", password}, {"bundleId", BundleId()}}, _manager.GetAccountToken());
}

void TBAccountAPIRequest::DeleteAccountMobileNumber(const std::string& validationCode) {
    PostWebRequest(TBAccountAPICallType::DeleteAccountMobileNumber,
                   GetEndpointApiBaseOnRegion(Base::TBBaseRegion::China, TBAccountAPICalls::DeleteAccountMobileNumber),
                   {{"code", validationCode}}, _manager.GetAccountToken());
}

void TBAccountAPIRequest::AddOrUpdateKidProfile(int64_t id, const std::string& name, int32_t age, const std::string& gender) {
    PostWebRequest(TBAccountAPICallType::UpdateKidProfile, GetEndpointApiBaseOnAccountType(TBAccountAPICalls::UpdateKidProfile),
                   {{"id", id}, {"name", name}, {"birthday", static_cast<int64_t>(age)}, {"gender", gender}},
                   _manager.GetAccountToken());
}

void TBAccountAPIRequest::RefreshUserProfileInformation() {
    PostWebRequest(TBAccountAPICallType::RefreshUserProfileInformation,
                   GetEndpointApiBaseOnAccountType(TBAccountAPICalls::RefreshUserProfileInformation),
                   {{"bundleId", BundleId()}}, _manager.GetAccountToken());
}

void TBAccountAPIRequest::FetchQrCodeWebUrl(const std::string& channel) {
    PostWebRequest(TBAccountAPICallType::FetchQrCodeWebUrl, GetEndpointApiBaseOnAccountType(TBAccountAPICalls::FetchQrCodeWebUrl),
                   {{"channel", channel}, {"bundleId", BundleId()}, {"version", int64_t{1}}}, _manager.GetAccountToken());
}

void TBAccountAPIRequest::CheckIfAccountExist(const std::string& phoneNumber) {
    GetWebRequeset(TBAccountAPICallType::CheckIfAccountExist,
                   GetEndpointApiBaseOnRegion(Base::TBBaseRegion::China, TBAccountAPICalls::CheckIfAccountExist),
                   {{"key", phoneNumber}}, _manager.GetAccountToken());
}

std::string TBAccountAPIRequest::ConvertRequestBodyDicToRequestBodyString(const Parameters& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters) {
        if (!text.empty()) text += '&';
        text += engine::Format("{0}={1}", engine::UriEscape::EscapeDataString(name), engine::UriEscape::EscapeDataString(value));
    }
    return text;
}

Base::TBWebRequestUtils::Parameters TBAccountAPIRequest::AppHeaders() {
    const auto& build = Base::TBBase::RuntimeCoreDataIfAny().buildInformationData;
    auto* languages = Base::TBBaseLanguageManager::Current();
    return {{"x-user-api-version", UserAPIVersion},
            {"Language", languages ? Base::ToString(languages->Language()) : "English"},
            {"x-app-platform", engine::Utf::ToLowerAscii(build.platform)},
            {"x-app-version", build.bundleVersion},
            {"x-app-identifier", build.bundleIdentifier},
            {"x-app-api-version", UserAPIVersion}};
}

void TBAccountAPIRequest::PostWebRequest(TBAccountAPICallType callType, const std::string& address, const Body& body,
                                         const std::string& token) {
    Send(callType, address, Base::TBWebRequestUtils::DictionaryToJSONString(body), BodyForLog(body), token, true);
}

void TBAccountAPIRequest::GetWebRequeset(TBAccountAPICallType callType, const std::string& address,
                                         const Parameters& parameters, const std::string& token) {
    Send(callType, address + ConvertRequestBodyDicToRequestBodyString(parameters), "", "", token, false);
}

void TBAccountAPIRequest::Send(TBAccountAPICallType callType, const std::string& address, const std::string& body,
                               const std::string& logBody, const std::string& token, bool post) {
    const std::string apiKey = Base::TBBaseCryptoHelper::MD5Hash(address + body);
    std::map<std::string, std::string> headers = {{"Content-Type", "application/json"}, {"x-api-key", apiKey}};
    std::string headerLog;
    for (const auto& [name, value] : AppHeaders()) {
        headers[name] = value;
        headerLog += " | " + name + ": " + value;
    }
    if (!engine::Utf::IsBlank(token)) headers["Authorization"] = token;
    // The key is a digest of the body, codes included, so it is not logged either: a short code
    // could be found again from it.
    TBAccountLogger::Log(ClassName, std::string(ToString(callType)) + " " + (post ? "POST " : "GET ") + address +
                                        (post ? " | Body: " + logBody : std::string()) + headerLog);
    std::shared_ptr<Base::TBWebRequest::Configuration> configuration;
    if (post) {
        configuration = std::make_shared<Base::TBWebRequest::PostRequestConfiguration>(address, std::move(headers), body,
                                                                                      "application/json");
    } else {
        configuration = std::make_shared<Base::TBWebRequest::GetRequestConfiguration>(address, std::move(headers));
    }
    configuration->CustomData = ToString(callType);
    std::weak_ptr<TBAccountAPIRequest*> self = _self;
    Base::TBWebRequest::Create(configuration, [self](Base::TBWebRequest& request) {
        request.OnRequestDone.Add(engine::Delegate<void(const Base::TBWebRequestResponseData&)>(
            [self](const Base::TBWebRequestResponseData& response) {
                if (auto alive = self.lock()) (*alive)->TBWebRequestOnRequestDone(response);
            }));
    });
}

void TBAccountAPIRequest::TBWebRequestOnRequestDone(const Base::TBWebRequestResponseData& response) {
    const std::string& text = response.TextData();
    TBAccountLogger::Log(ClassName, "TBWebRequestOnRequestDone: " + TBAccountLogger::WithoutLoginKeys(text));
    const TBAccountAPICallType callType = Core::ParseCallType(response.CustomData);
    if (const std::string* token = FindHeader(response.ResponseHeaders, "Authorization")) {
        if (engine::Utf::IsBlank(*token)) {
            TBAccountLogger::Log(ClassName, engine::Format("No Token from {0} api", ToString(callType)));
        } else {
            _manager.SetAuthorizationToken(*token);
            TBAccountLogger::Log(ClassName, engine::Format("The {0} api renewed the account token.", ToString(callType)));
        }
    }
    TBAccountAPIResponse envelope;
    if (engine::Utf::IsBlank(text)) {
        TBAccountLogger::Log(ClassName, engine::Format("The {0} answer has no text.", ToString(callType)));
    } else {
        std::string error;
        TBAccountAPIResponse parsed;
        if (engine::Json::FromJson(text, parsed, &error)) {
            envelope = std::move(parsed);
        } else {
            TBAccountLogger::LogError(ClassName, "TBWebRequestOnRequestDone: Error handling request " +
                                                     engine::Json::ErrorWithoutExcerpt(error));
        }
    }
    OnRequestDone.Invoke(callType, envelope, text);
}

}  // namespace TB::Account::API
