/*
 * Converts pinyin between tone marks, plain vowels and a stored form with tone digits, and tests
 * two syllables for similar sound. Both tone conversions use FindFirstTonedVowel, whose result
 * indexes three parallel tables: marked vowel, plain vowel and tone number. Their entries must
 * therefore stay in the same order. The similarity tests compare plain letters at the start or end
 * of the text.
 */
#include "app/data/PinyinUtils.h"

#include "engine/text/Replace.h"

namespace TB::QL {
namespace {

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// One ending of the first text and the other of the second, in either order.
bool EndsInPair(std::string_view a, std::string_view b, std::string_view first, std::string_view second) {
    // The longer ending does not itself end with the shorter one, so two equal endings fail: "ben"
    // and "beng" match, "ben" and "ben" do not. A marked vowel does not equal its plain letter, so
    // "bēn" does not count as ending in "en".
    return (EndsWith(a, first) && EndsWith(b, second)) || (EndsWith(a, second) && EndsWith(b, first));
}

}  // namespace

int PinyinUtils::FindFirstTonedVowel(std::string_view pinyin, std::size_t& at) {
    for (std::size_t i = 0; i < pinyin.size(); ++i) {
        // Marked vowels are multi-byte in UTF-8 and begin with a byte of 0x80 or more, so plain
        // letters skip the table search.
        if (static_cast<unsigned char>(pinyin[i]) < 0x80) continue;
        for (std::size_t k = 0; k < VowelWitdhToneArr.size(); ++k) {
            if (pinyin.substr(i, VowelWitdhToneArr[k].size()) == VowelWitdhToneArr[k]) {
                at = i;
                return static_cast<int>(k);
            }
        }
    }
    return -1;
}

std::string PinyinUtils::PinyinRemoveTone(std::string_view pinyin) {
    std::size_t at = 0;
    const int k = FindFirstTonedVowel(pinyin, at);
    if (k < 0) return std::string(pinyin);
    return engine::ReplaceAll(pinyin, VowelWitdhToneArr[k], VowelWitdhoutToneArr[k]);
}

std::string PinyinUtils::PinyinReformTone(std::string_view pinyin) {
    std::size_t at = 0;
    const int k = FindFirstTonedVowel(pinyin, at);
    if (k < 0) return std::string(pinyin);
    // Example: "hǎo" finds position 2, plain "a" and tone 3, and becomes "ha-3o". The code follows
    // the vowel, not the syllable.
    std::string code(VowelWitdhoutToneArr[k]);
    code += '-';
    code += static_cast<char>('0' + ToneArr[k]);
    return engine::ReplaceAll(pinyin, VowelWitdhToneArr[k], code);
}

std::string PinyinUtils::StoredPinyinRemoveTone(std::string_view storedPinyin) {
    std::string out;
    out.reserve(storedPinyin.size());
    for (std::size_t i = 0; i < storedPinyin.size(); ++i) {
        if (storedPinyin[i] == '-' && i + 1 < storedPinyin.size() && storedPinyin[i + 1] >= '1' &&
            storedPinyin[i + 1] <= '4') {
            // Steps over the digit, and the loop's own increment then passes it: "ha-3o" gives
            // "hao". A hyphen without such a digit is kept.
            ++i;
            continue;
        }
        out += storedPinyin[i];
    }
    return out;
}

bool PinyinUtils::IsNasalSimilar(std::string_view pinyin1, std::string_view pinyin2) {
    return EndsInPair(pinyin1, pinyin2, "en", "eng") || EndsInPair(pinyin1, pinyin2, "an", "ang") ||
           EndsInPair(pinyin1, pinyin2, "in", "ing") ||
           (StartsWith(pinyin1, "l") && StartsWith(pinyin2, "n")) ||
           (StartsWith(pinyin1, "n") && StartsWith(pinyin2, "l"));
}

bool PinyinUtils::IsCacuminalSimilar(std::string_view pinyin1, std::string_view pinyin2) {
    // Just the first letter counts, so "zi" and "zhi" match through "z".
    for (std::string_view initial : {"z", "c", "s"}) {
        if (StartsWith(pinyin1, initial) && StartsWith(pinyin2, initial)) return true;
    }
    return false;
}

}  // namespace TB::QL
