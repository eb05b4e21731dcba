/*
 * Maps a login type to fixed text that callers may keep, since string literals last for the whole
 * program.
 */
#include "TBFramework/TBAccount/Core/Data/TBAccountData.h"

namespace TB::Account::Core::Data {

const char* ToString(TBAccountData::LoginTypes type) {
    switch (type) {
        case TBAccountData::LoginTypes::Email: return "Email";
        case TBAccountData::LoginTypes::PhoneNumber: return "PhoneNumber";
        case TBAccountData::LoginTypes::None: break;
    }
    // A number outside the enum, such as 7, also ends here.
    return "None";
}

}  // namespace TB::Account::Core::Data
