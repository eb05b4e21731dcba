#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/Json.h"

namespace TB::QL {

// One tone-marked vowel and its stored code: "a-3" for ǎ (v for ü).
struct VowelTone {
    std::string code;
    std::string pinyin;
};
ENGINE_JSON_RECORD(VowelTone, code, pinyin)

// Converts between tone-marked pinyin and the stored form of the character content, in which
// the vowel that carries the tone is written as the plain vowel, "-" and the tone digit 1 to 4.
// The table is the content asset "CharacterAssets/VowelToneEncodeTable", loaded once. Every
// pinyin lookup and every syllable sound name goes through EncodeVowel. Main thread only.
class VowelToneEncodeTable {
public:
    static constexpr const char* INSTANCE_LOCATION = "CharacterAssets/VowelToneEncodeTable";

    std::vector<VowelTone> vowelWithTone;

    // The loaded table (empty, with an error logged, when the asset is missing or broken).
    static const VowelToneEncodeTable& Instance();

    static bool GetVowelWithTone(std::string_view code, std::string& pinyin);
    // False, with `code` set to the input itself, when the vowel is not in the table.
    static bool GetEncodeVowel(std::string_view pinyin, std::string& code);
    // Letters a to z pass unchanged; any other character is replaced by its code when the table
    // has one, else kept.
    static std::string EncodeVowel(std::string_view pinyin);
    // The stored form decoded to tone marks, with every "v" written as ü.
    static std::string DecodeVowel(std::string_view vowel);
    // The tone of the first character outside a to z (its code's last character as a number, 0
    // when it is not one) and that character's position; 0 and -1 when there is none.
    static int GetTone(std::string_view pinyin, int& toneIndex);
    // Each UTF-16 unit as "\u" and four lower-case hex digits (high byte, then low byte).
    static std::string String2Unicode(std::string_view source);

    // The decoding shared with Character::DecodeVowel; `vAsU` writes every "v" as ü.
    static std::string DecodeStoredPinyin(std::string_view text, bool vAsU);

private:
    void BuildTables();

    // Positions in vowelWithTone; a later record with the same code or vowel replaces an
    // earlier one.
    std::unordered_map<std::string, std::size_t> decodeTable;
    std::unordered_map<std::string, std::size_t> encodeTable;
    // The one-character vowels of encodeTable by code point, for EncodeVowel.
    std::unordered_map<char32_t, std::size_t> encodeByCodePoint;
};
ENGINE_JSON_RECORD(VowelToneEncodeTable, vowelWithTone)

}  // namespace TB::QL
