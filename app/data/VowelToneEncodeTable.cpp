/*
 * Converts pinyin between toned vowels and a stored form in which a letter is followed by a dash
 * and a tone digit. The records are loaded on first use and indexed by code, by vowel text and by
 * single code point; the conversions then look up these indexes. For a record with code "a-1" and
 * vowel "ā", "mā" is stored as "ma-1" and decoded back the same way. Text that matches no record
 * is mostly passed through.
 */
#include "app/data/VowelToneEncodeTable.h"

#include <fmt/format.h>

#include <memory>

#include "app/utils/ContentRecord.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Utf.h"

namespace TB::QL {
namespace {

// The reset destroys the table, and the next Instance() call loads it again, so a reference to it
// must not be kept across a reset.
std::unique_ptr<VowelToneEncodeTable>& Loaded() {
    static std::unique_ptr<VowelToneEncodeTable> instance;
    static const engine::StaticStateReset reset("TB::QL::VowelToneEncodeTable", [] { instance.reset(); });
    return instance;
}

bool IsLowerLetter(char32_t c) { return c >= U'a' && c <= U'z'; }

void AppendCodePoint(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        out += engine::Utf::FromCodePoint(c);
    }
}

}  // namespace

// The maps hold positions in the record list, so the list must not be reordered afterwards. When
// two records share a key, the later one wins. A vowel made of several code points is left out of
// the code point map, so EncodeVowel does not find it.
void VowelToneEncodeTable::BuildTables() {
    for (std::size_t i = 0; i < vowelWithTone.size(); ++i) {
        const auto& record = vowelWithTone[i];
        decodeTable[record.code] = i;
        encodeTable[record.pinyin] = i;
        const auto points = engine::Utf::CodePoints(record.pinyin);
        if (points.size() == 1) encodeByCodePoint[points.front()] = i;
    }
}

const VowelToneEncodeTable& VowelToneEncodeTable::Instance() {
    auto& instance = Loaded();
    if (!instance) {
        instance = std::make_unique<VowelToneEncodeTable>();
        LoadContentRecord("VowelToneEncodeTable", INSTANCE_LOCATION, *instance);
        instance->BuildTables();
    }
    return *instance;
}

// A miss clears the output, unlike GetEncodeVowel, which hands the input back unchanged.
bool VowelToneEncodeTable::GetVowelWithTone(std::string_view code, std::string& pinyin) {
    const auto& table = Instance();
    const auto it = table.decodeTable.find(std::string(code));
    if (it == table.decodeTable.end()) {
        pinyin.clear();
        return false;
    }
    pinyin = table.vowelWithTone[it->second].pinyin;
    return true;
}

bool VowelToneEncodeTable::GetEncodeVowel(std::string_view pinyin, std::string& code) {
    const auto& table = Instance();
    const auto it = table.encodeTable.find(std::string(pinyin));
    if (it == table.encodeTable.end()) {
        code = std::string(pinyin);
        return false;
    }
    code = table.vowelWithTone[it->second].code;
    return true;
}

std::string VowelToneEncodeTable::EncodeVowel(std::string_view pinyin) {
    const auto& table = Instance();
    std::string out;
    out.reserve(pinyin.size() + 4);
    std::size_t i = 0;
    while (i < pinyin.size()) {
        const unsigned char byte = static_cast<unsigned char>(pinyin[i]);
        if (byte < 0x80) {
            // Plain lowercase letters are copied without a lookup, even if the table has a record
            // for one; other ASCII characters are looked up.
            const auto it = IsLowerLetter(byte) ? table.encodeByCodePoint.end() : table.encodeByCodePoint.find(byte);
            if (it != table.encodeByCodePoint.end()) {
                out += table.vowelWithTone[it->second].code;
            } else {
                out += static_cast<char>(byte);
            }
            ++i;
            continue;
        }
        // Extends the character over its UTF-8 continuation bytes (10xxxxxx). "ā" is C4 81, so the
        // length is 2 and both bytes are looked up and skipped together.
        std::size_t length = 1;
        while (i + length < pinyin.size() && (static_cast<unsigned char>(pinyin[i + length]) & 0xC0) == 0x80) ++length;
        const std::string_view character = pinyin.substr(i, length);
        const auto points = engine::Utf::CodePoints(character);
        const auto it = points.size() == 1 ? table.encodeByCodePoint.find(points.front()) : table.encodeByCodePoint.end();
        if (it != table.encodeByCodePoint.end()) {
            out += table.vowelWithTone[it->second].code;
        } else {
            out.append(character);
        }
        i += length;
    }
    return out;
}

std::string VowelToneEncodeTable::DecodeStoredPinyin(std::string_view text, bool vAsU) {
    const auto points = engine::Utf::CodePoints(text);
    std::vector<char32_t> out;
    out.reserve(points.size());
    const auto& table = Instance();
    auto logIllegal = [&] {
        engine::Debug::LogError("the vowel is  illegal! --- (\"" + std::string(text) + "\") ");
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const char32_t c = points[i];
        if (c != U'-') {
            // Only the output changes. The key below is built from the input, so "lv-4" is looked
            // up as "v-4" and not as "ü-4".
            out.push_back(vAsU && c == U'v' ? U'ü' : c);
            continue;
        }
        // A "-" with nothing before or after it carries no tone: it is reported and dropped.
        if (i == 0 || i + 1 == points.size()) {
            logIllegal();
            continue;
        }
        const char32_t before = points[i - 1];
        const char32_t after = points[i + 1];
        // Reported only; the lookup still takes place, and the dash and the character after it are
        // dropped whatever it finds.
        if (!IsLowerLetter(before) || after < U'1' || after > U'4') logIllegal();
        std::string key;
        AppendCodePoint(key, before);
        key += '-';
        AppendCodePoint(key, after);
        const auto it = table.decodeTable.find(key);
        if (it != table.decodeTable.end()) {
            // The plain letter was already written in the previous step, so the toned vowel takes
            // its place. Without a match the letter stays, toneless.
            if (!out.empty()) out.pop_back();
            for (char32_t toned : engine::Utf::CodePoints(table.vowelWithTone[it->second].pinyin)) out.push_back(toned);
        }
        ++i;  // the tone digit never reaches the output
    }
    std::string decoded;
    decoded.reserve(text.size() + 4);
    for (char32_t c : out) AppendCodePoint(decoded, c);
    return decoded;
}

std::string VowelToneEncodeTable::DecodeVowel(std::string_view vowel) { return DecodeStoredPinyin(vowel, true); }

// Looks only at the first character outside a to z and takes the last digit of its code as the
// tone. With code "a-3" for "ǎ", "hǎo" gives index 1 and tone 3. The index counts UTF-16 units. It
// is -1 when all characters are plain letters, while a character without a tone digit gives tone 0
// with its index set.
int VowelToneEncodeTable::GetTone(std::string_view pinyin, int& toneIndex) {
    const auto units = engine::Utf::ToUtf16(pinyin);
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] >= u'a' && units[i] <= u'z') continue;
        toneIndex = static_cast<int>(i);
        // The whole character (a surrogate pair counts as one).
        const std::size_t length = (units[i] >= 0xD800 && units[i] < 0xDC00 && i + 1 < units.size()) ? 2 : 1;
        std::string code;
        // The result can be ignored: on a miss the code is the character itself, so a written
        // digit that has no record counts as the tone.
        GetEncodeVowel(engine::Utf::FromUtf16(std::u16string_view(units).substr(i, length)), code);
        const char last = code.empty() ? '\0' : code.back();
        return last >= '0' && last <= '9' ? last - '0' : 0;
    }
    toneIndex = -1;
    return 0;
}

std::string VowelToneEncodeTable::String2Unicode(std::string_view source) {
    std::string out;
    for (char16_t unit : engine::Utf::ToUtf16(source)) {
        out += fmt::format("\\u{:02x}{:02x}", static_cast<unsigned>(unit >> 8), static_cast<unsigned>(unit & 0xFF));
    }
    return out;
}

}  // namespace TB::QL
