#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/data/SVGCharacterData.h"

namespace QuilloraContent {

// One character's glyph in the stroke package: outlines (SVG path data), medians and the
// 0-based strokes of its radical.
struct Glyph {
    std::vector<std::string> strokes;
    std::vector<std::vector<std::pair<float, float>>> medians;
    std::vector<int> radStrokes;
};

// The stroke package: one "<character>.json" per character, beside its licence file.
class HanziWriterData {
public:
    explicit HanziWriterData(std::filesystem::path folder);
    // Every character the package has, in code-point order.
    const std::vector<char32_t>& Characters() const { return _characters; }
    bool Has(char32_t character) const;
    // None (with the reason in `error`) when the file is missing or unreadable.
    std::optional<Glyph> Load(char32_t character, std::string* error = nullptr) const;
    std::filesystem::path LicenceFile() const { return _folder / "ARPHICPL.TXT"; }
    std::string Version() const;

private:
    std::filesystem::path _folder;
    std::vector<char32_t> _characters;
};

// What the character database gives per code point.
struct CharacterFacts {
    std::string mandarin;      // the most customary reading, tone-marked ("yī")
    long long pinluCount = 0;  // frequency in the reading-frequency corpus; 0 when unknown
    int frequencyClass = 0;    // 1 (most frequent) .. 5; 0 when unknown
    std::string radical;       // the character's radical as a character
};

// The character database files (plain text): readings, radical-stroke counts, dictionary-like
// data and the radical table.
class UnihanData {
public:
    explicit UnihanData(const std::filesystem::path& folder);
    const CharacterFacts* Find(char32_t character) const;
    const std::string& Version() const { return _version; }

private:
    std::map<char32_t, CharacterFacts> _facts;
    std::string _version;
};

// A dictionary word: its simplified form.
struct DictionaryWord {
    std::string simplified;
    bool properNoun = false;
    // Vulgar, offensive, adult or otherwise unfit for a children's app, or only a variant,
    // an abbreviation or an old or regional form.
    bool unsuitable = false;
};

// Words of the Chinese-English dictionary, from its package's data file (a JS module whose
// default export is {"all": [[traditional, simplified, pinyin, definitions, ...], ...]}). A word
// with several entries is listed once, unsuitable when any entry is.
class CedictWords {
public:
    explicit CedictWords(const std::filesystem::path& file);
    const std::vector<DictionaryWord>& Words() const { return _words; }

private:
    std::vector<DictionaryWord> _words;
};

std::string ToUtf8(char32_t character);
// One code point of a one-character text; 0 when the text is not exactly one character.
char32_t SingleCodePoint(const std::string& text);

}  // namespace QuilloraContent
