#pragma once

#include <string_view>

namespace TB::Base {

// The languages the framework's texts come in. No member is 0. Language files, the supported
// languages of the runtime core data and log lines use the member names.
enum class TBBaseLanguage {
    ChineseSimplified = 1,
    ChineseTraditional = 2,
    Danish = 3,
    Dutch = 4,
    English = 5,
    EnglishAU = 6,
    EnglishGB = 7,
    Finnish = 8,
    French = 9,
    German = 10,
    Indonesian = 11,
    Italian = 12,
    Japanese = 13,
    Korean = 14,
    Norwegian = 15,
    Polish = 16,
    Portuguese = 17,
    Russian = 18,
    Spanish = 19,
    Swedish = 20,
    Thai = 21,
    Turkish = 22,
};

// The member name; "Unknown" for a value outside the list.
const char* ToString(TBBaseLanguage language);
// A member name, ignoring ASCII case; `out` is untouched when the name is not a member.
bool TryParse(std::string_view name, TBBaseLanguage& out);

}  // namespace TB::Base
