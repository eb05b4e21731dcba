#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TBFramework/TBAccount/API/TBAccountAPICallType.h"
#include "TBFramework/TBAccount/API/TBAccountAPIResponse.h"
#include "TBFramework/TBAccount/API/TBAccountAPIValidationCodeType.h"
#include "TBFramework/TBBase/Networking/TBWebRequestUtils.h"
#include "engine/core/Event.h"

namespace TB::Base {
struct TBWebRequestResponseData;
enum class TBBaseRegion;
}  // namespace TB::Base

namespace TB::Account::Core {
class TBAccountManager;
}

namespace TB::Account::API {

// The one client of the account backend's user endpoints. Each operation becomes a request with
// the app and account headers and the request key ("x-api-key": MD5 of the address followed by
// the body), sent through the framework's TBWebRequest; every answer, parsed into the envelope,
// is handed to the one listener (the account manager) through OnRequestDone with its call type,
// which travels with the request as its custom data. Nothing is kept between requests, so many
// may run at once. A token an answer brings in its "Authorization" header replaces the user
// record's token in memory first. Tokens, passwords, codes and binding data are never logged.
// Main thread only: requests are sent and answered there.
class TBAccountAPIRequest {
public:
    static constexpr const char* ClassName = "TBAccountAPIRequest";
    static constexpr const char* UserAPIVersion = "2";

    // Body entries in the order they are sent: text, number or absent.
    using Body = Base::TBWebRequestUtils::ValueMap;
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // (call type, envelope, raw answer text)
    engine::Event<Core::TBAccountAPICallType, const TBAccountAPIResponse&, const std::string&> OnRequestDone;

    // The manager whose record the requests read (account type, stored token) and whose token
    // an answer renews. It outlives the request object.
    explicit TBAccountAPIRequest(Core::TBAccountManager& manager);

    void SendValidationCode(const std::string& phoneNumber, Core::TBAccountAPIValidationCodeType type);
    void LoginWithEmail(const std::string& email, const std::string& password);
    void LoginWithToken(const std::string& token, Base::TBBaseRegion region);
    void UnbindFromThirdParty(const std::string& loginIdentifier, const std::string& platformName);
    void BindToThirdParty(const std::string& loginIdentifier, const std::string& platformName,
                          const std::string& bindingData, const std::string& validationCode);
    void LoginRegisterWithLoginCode(const std::string& loginCode, const std::string& platformName,
                                    const std::string& bindingData);
    void LoginRegisterWithMobileNumber(const std::string& phoneNumber, const std::string& validationCode,
                                       const std::string& platformName, const std::string& bindingData);
    void LoginWithMobileNumber(const std::string& phoneNumber, const std::string& validationCode);
    void RegisterNewEmailAccount(const std::string& email, const std::string& password, bool registerForNewsletter);
    void ForgotPasswordWithEmail(const std::string& email);
    void UpdateEmailAccount(const std::string& newEmail, const std::string& password);
    void UpdatePassword();
    void DeleteEmailAccount(const std::string& password);
    void DeleteAccountMobileNumber(const std::string& validationCode);
    void AddOrUpdateKidProfile(int64_t id, const std::string& name, int32_t age, const std::string& gender);
    void RefreshUserProfileInformation();
    void FetchQrCodeWebUrl(const std::string& channel);
    void CheckIfAccountExist(const std::string& phoneNumber);

    void PostWebRequest(Core::TBAccountAPICallType callType, const std::string& address, const Body& body,
                        const std::string& token);
    void GetWebRequeset(Core::TBAccountAPICallType callType, const std::string& address, const Parameters& parameters,
                        const std::string& token);

    // The endpoint of the stored account type (phone number: China, e-mail: Global) followed by
    // the path; empty, without the path, for no account type.
    std::string GetEndpointApiBaseOnAccountType(const std::string& path) const;
    // The same choice from the configuration's account flow type.
    static std::string GetEndpointApiBaseOnRegionType(const std::string& path);
    // The endpoint of a region followed by the path: the bare path when none is configured.
    static std::string GetEndpointApiBaseOnRegion(Base::TBBaseRegion region, const std::string& path);

    // "name=value" pairs joined by "&", names and values percent-encoded, so a typed value
    // cannot add parameters of its own.
    static std::string ConvertRequestBodyDicToRequestBodyString(const Parameters& parameters);
    // The headers of an account request, without the request key and token.
    static Base::TBWebRequestUtils::Parameters AppHeaders();

private:
    void Send(Core::TBAccountAPICallType callType, const std::string& address, const std::string& body,
              const std::string& logBody, const std::string& token, bool post);
    void TBWebRequestOnRequestDone(const Base::TBWebRequestResponseData& response);

    Core::TBAccountManager& _manager;
    // Answers that arrive after this object is gone are dropped: they hold only a weak copy.
    std::shared_ptr<TBAccountAPIRequest*> _self;
};

}  // namespace TB::Account::API
