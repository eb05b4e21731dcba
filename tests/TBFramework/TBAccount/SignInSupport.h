#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "TBFramework/TBAccount/API/TBAccountAPIRequest.h"
#include "TBFramework/TBAccount/AccountTestServer.h"
#include "TBFramework/TBAccount/API/TBAccountAPIResponse.h"
#include "TBFramework/TBAccount/API/TBAccountUserData.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "engine/text/Json.h"

namespace TB::Account::testing {

// A phone account as the backend describes it in its answers.
struct TestAccount {
    TestAccount(std::string userId, std::string token, std::vector<int64_t> kidIds, int64_t activeKidId = 0)
        : userId(std::move(userId)), token(std::move(token)), kidIds(std::move(kidIds)), activeKidId(activeKidId) {}

    std::string userId;
    std::string token;
    std::vector<int64_t> kidIds;
    // One of kidIds, chosen after the login as a parent would; the first otherwise.
    int64_t activeKidId;
    std::vector<API::BoundPlatformData> bound;
    bool isSuspended = false;
};

// The account's binding to WeChat and what it follows there.
inline API::BoundPlatformData WeChatBinding(bool officialAccount = false, bool weCorp = false, bool scrmWeCorp = false) {
    API::BoundPlatformData bound;
    bound.platformName = "wechat";
    bound.isFollowingOfficialAccount = officialAccount;
    bound.isFollowingWeCorpAccount = weCorp;
    bound.isFollowingScrmWeCorpAccount = scrmWeCorp;
    return bound;
}

inline API::UserProfileDataBackend ProfileOf(const TestAccount& account) {
    API::UserProfileDataBackend profile;
    profile.id = account.userId;
    profile.userLoginIdentifier = profile.phoneNumber = "13800000000";
    for (const int64_t id : account.kidIds) {
        API::KidProfileData kid;
        kid.id = id;
        kid.name = "kid " + std::to_string(id);
        profile.kidProfileDatas.push_back(kid);
    }
    profile.boundPlatformDatas = account.bound;
    profile.isSuspended = account.isSuspended;
    return profile;
}

inline std::string AnswerText(const API::UserProfileDataBackend& profile) {
    return R"({"code":0,"message":"ok","data":)" + engine::Json::ToJson(profile) + "}";
}

// A loopback account service whose refresh answers with the account's record as last held.
struct AccountRecordService {
    void Hold(const TestAccount& account) {
        server.Use();
        server.Answer("/cn/account/refresh", {AnswerText(ProfileOf(account))});
    }
    AccountTestServer server;
};

// The account manager takes an answer as the request object hands it over once the backend has
// answered: the header's token first, then the envelope with the answer's text.
inline void Answer(Core::TBAccountAPICallType callType, const API::UserProfileDataBackend& profile,
                   const std::string& token = {}) {
    auto& manager = *TBAccount::CreateInstance().UserAccountManager();
    manager.Initialize();  // what the module does first; once only
    if (!token.empty()) manager.SetAuthorizationToken(token);
    const std::string text = AnswerText(profile);
    API::TBAccountAPIResponse envelope;
    engine::Json::FromJson(text, envelope);
    manager.Request().OnRequestDone.Invoke(callType, envelope, text);
}

// The one way tests sign in: the backend's answer to a phone login, with the news any login
// brings (active kid, initial user data, login), then the parent's choice of child.
inline void SignIn(const TestAccount& account) {
    Answer(Core::TBAccountAPICallType::LoginWithMobileNumber, ProfileOf(account), account.token);
    auto& module = *TBAccount::Instance();
    if (account.activeKidId != 0 && account.activeKidId != module.ActiveKidId()) module.SetActiveKid(account.activeKidId);
}

// The backend's answer to a refresh of the signed-in account's record, for example after a
// binding changed there.
inline void AnswerRefresh(const TestAccount& account) {
    Answer(Core::TBAccountAPICallType::RefreshUserProfileInformation, ProfileOf(account));
}

}  // namespace TB::Account::testing
