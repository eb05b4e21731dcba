#pragma once

#include <array>
#include <string>
#include <string_view>

namespace TB::QL {

// Tone marks stripped or recoded, and the sound-alike tests the distractor picker uses.
class PinyinUtils {
public:
    static constexpr std::array<std::string_view, 24> VowelWitdhToneArr = {
        "ā", "á", "ǎ", "à", "ō", "ó", "ǒ", "ò", "ē", "é", "ě", "è",
        "ī", "í", "ǐ", "ì", "ū", "ú", "ǔ", "ù", "ǖ", "ǘ", "ǚ", "ǜ"};
    static constexpr std::array<std::string_view, 24> VowelWitdhoutToneArr = {
        "a", "a", "a", "a", "o", "o", "o", "o", "e", "e", "e", "e",
        "i", "i", "i", "i", "u", "u", "u", "u", "v", "v", "v", "v"};
    static constexpr std::array<int, 24> ToneArr = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4,
                                                   1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};

    // Every occurrence of the first tone-marked vowel becomes its plain vowel (ü: v); other
    // tone-marked vowels stay.
    static std::string PinyinRemoveTone(std::string_view pinyin);
    // Every occurrence of the first tone-marked vowel becomes plain vowel + "-" + tone digit.
    static std::string PinyinReformTone(std::string_view pinyin);
    // The stored form without its tone codes: every "-" followed by a digit 1 to 4 is dropped
    // with the digit ("ma-3" gives "ma").
    static std::string StoredPinyinRemoveTone(std::string_view storedPinyin);

    // en/eng, an/ang, in/ing endings, or l/n initials (both orders each).
    static bool IsNasalSimilar(std::string_view pinyin1, std::string_view pinyin2);
    // Both start with z, both with c, or both with s.
    static bool IsCacuminalSimilar(std::string_view pinyin1, std::string_view pinyin2);

private:
    // The position in the tables of the first tone-marked vowel, and where it stands; -1 for none.
    static int FindFirstTonedVowel(std::string_view pinyin, std::size_t& at);
};

}  // namespace TB::QL
