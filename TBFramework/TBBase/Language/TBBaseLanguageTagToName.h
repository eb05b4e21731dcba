#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace TB::Base {

// Language names and their language tags. Norwegian, Polish and Thai have no tag.
class TBBaseLanguageTagToName {
public:
    using Entry = std::pair<std::string_view, std::string_view>;  // name, tag

    static constexpr std::array<Entry, 19> LanguageTags = {{
        {"ChineseSimplified", "zh-CN"},
        {"ChineseTraditional", "zh-TW"},
        {"Danish", "da"},
        {"Dutch", "nl"},
        {"English", "en"},
        {"EnglishAU", "en-AU"},
        {"EnglishGB", "en-GB"},
        {"Finnish", "fi"},
        {"French", "fr"},
        {"German", "de"},
        {"Indonesian", "id"},
        {"Italian", "it"},
        {"Japanese", "ja"},
        {"Korean", "ko"},
        {"Portuguese", "pt-BR"},
        {"Russian", "ru"},
        {"Spanish", "es"},
        {"Swedish", "sv"},
        {"Turkish", "tr"},
    }};

    // The tag of a language name (exact name); false, `tag` untouched, for a name without one.
    static constexpr bool TryGetTag(std::string_view languageName, std::string_view& tag) {
        for (const auto& [name, value] : LanguageTags) {
            if (name == languageName) {
                tag = value;
                return true;
            }
        }
        return false;
    }
};

}  // namespace TB::Base
