#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TB::QL {

// Numbers, Chinese runs, Latin words and punctuation pulled out of texts (configuration texts of
// lesson content, server data, sentence activities). The patterns are fixed, so each one is
// matched by a small scanner of its own, exactly as the pattern reads.
class RegularExpressionHelper {
public:
    static constexpr const char* ChinesePattern = "[\\u4e00-\\u9fa5￥]+";
    static constexpr const char* EnglishPattern = "[A-Za-z]+";
    static constexpr const char* IntPattern = "\\d+";
    static constexpr const char* FloatPattern = "\\-?\\d+(\\.\\d+)?";
    static constexpr const char* FileNamePattern = "/\\w+\\.";
    static constexpr const char* PunctuationPattern = "[，。？：；‘’！“”—……、]";
    static constexpr const char* RichTextPattern = "<\\S*?>";

    // Every run of digits as a 32-bit integer; a run too long for one is logged and skipped.
    static std::vector<int> GetIntArray(std::string_view s);
    static std::vector<float> GetFloatArray(std::string_view s);
    static std::vector<std::string> GetChineseArray(std::string_view s);
    static std::vector<std::string> GetCharacterArray(std::string_view s);
    static std::vector<std::string> GetEnglishArray(std::string_view s);
    // Removes every blank, then splits at the symbol (empty pieces kept).
    static std::vector<std::string> SplitStringBySymbol(std::string_view s, std::string_view symbol);
    // For each Latin-letter run: true when it is exactly "true".
    static std::vector<bool> GetBoolArray(std::string_view s);
    // The word between the first "/" + word + "." match's "/" and "."; empty when none.
    static std::string GetFileName(std::string_view filePath);
    static std::string RemoveRichTextSymbols(std::string_view s, bool withSplitter);
    static bool IsPunctuation(char32_t c);
    static bool JudgeIsChinese(char32_t c);
    static bool JudgeIsNumber(char32_t c) { return c >= U'0' && c <= U'9'; }
    // Removes every "<size=N>" tag and every "</size>".
    static std::string RemoveSizeFromRichText(std::string_view richText);
};

}  // namespace TB::QL
