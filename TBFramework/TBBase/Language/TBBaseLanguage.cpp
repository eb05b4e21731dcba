/*
 * Maps language values to names and back through one shared table, so a name from ToString parses
 * back to the value it came from.
 */
#include "TBFramework/TBBase/Language/TBBaseLanguage.h"

#include <array>
#include <cstddef>

#include "engine/text/Utf.h"

namespace TB::Base {
namespace {

// Indexed by value - 1; must stay in the enum's order.
constexpr std::array<const char*, 22> LanguageNames = {
    "ChineseSimplified",
    "ChineseTraditional",
    "Danish",
    "Dutch",
    "English",
    "EnglishAU",
    "EnglishGB",
    "Finnish",
    "French",
    "German",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Russian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
};

}  // namespace

const char* ToString(TBBaseLanguage language) {
    const auto value = static_cast<int>(language);
    // Zero and negatives are rejected before the cast to an unsigned index; Turkish, 22, passes
    // and reads index 21, while 23 gives "Unknown".
    if (value < 1 || static_cast<std::size_t>(value) > LanguageNames.size()) return "Unknown";
    return LanguageNames[static_cast<std::size_t>(value - 1)];
}

bool TryParse(std::string_view name, TBBaseLanguage& out) {
    for (std::size_t i = 0; i < LanguageNames.size(); ++i) {
        if (engine::Utf::EqualsIgnoreCaseAscii(LanguageNames[i], name)) {
            // Undoes the shift by one: "english" matches index 4 and gives 5.
            out = static_cast<TBBaseLanguage>(i + 1);
            return true;
        }
    }
    return false;
}

}  // namespace TB::Base
