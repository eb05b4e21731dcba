#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/Json.h"

namespace TB::Account::API {

// The gender texts of a kid profile.
struct TBAccountUserGenderType {
    static constexpr const char* None = "N";
    static constexpr const char* Male = "M";
    static constexpr const char* Female = "F";
};

// One kid (child) profile of the account, as the backend gives it.
struct KidProfileData {
    int64_t id = 0;
    std::string name;
    std::string birthday;
    int32_t age = 0;
    std::string gender = TBAccountUserGenderType::None;
};
ENGINE_JSON_RECORD(KidProfileData, id, name, birthday, age, gender)

// A platform bound to the account ("huawei", "xiaomi", "wechat") and what the account follows there.
struct BoundPlatformData {
    std::string platformName;
    bool isFollowingOfficialAccount = false;
    bool isFollowingWeCorpAccount = false;
    bool isFollowingScrmWeCorpAccount = false;
};
ENGINE_JSON_RECORD(BoundPlatformData, platformName, isFollowingOfficialAccount, isFollowingWeCorpAccount,
                   isFollowingScrmWeCorpAccount)

// The account's profile as the backend returned it.
struct UserProfileDataBackend {
    std::string id;
    std::string userLoginIdentifier;
    std::string phoneNumber;
    std::string email;
    std::vector<BoundPlatformData> boundPlatformDatas;
    std::vector<KidProfileData> kidProfileDatas;
    bool isSuspended = false;
    std::string region;
    std::string countryCode;
};
ENGINE_JSON_RECORD(UserProfileDataBackend, id, userLoginIdentifier, phoneNumber, email, boundPlatformDatas,
                   kidProfileDatas, isSuspended, region, countryCode)

// The stored login: kept as one JSON text under the preference "TBAccountDataKey", its token
// sealed there. `data` is the profile; the other texts are copies of its fields.
struct TBAccountUserData {
    std::string Email;
    std::string MobileNumber;
    bool IsUserLogIn = false;
    std::string AuthorizationToken;
    int64_t ActiveKidId = 0;
    std::string Region;
    std::string CountryCode;
    UserProfileDataBackend data;
};
ENGINE_JSON_RECORD(TBAccountUserData, Email, MobileNumber, IsUserLogIn, AuthorizationToken, ActiveKidId, Region,
                   CountryCode, data)

// The answer of the existence check.
struct AccountExistDataBackend {
    bool exist = false;
};
ENGINE_JSON_RECORD(AccountExistDataBackend, exist)

struct TBAccountExistData {
    AccountExistDataBackend data;
};
ENGINE_JSON_RECORD(TBAccountExistData, data)

}  // namespace TB::Account::API
