/*
 * Loads character and word sources into memory: stroke outlines, per-character facts and
 * dictionary words. The helpers at the top read a whole file, cut it into lines or parse it as
 * JSON, and report failure by throwing. The constructors let those exceptions through, so a
 * missing file stops the load, while reading a single glyph or the package version turns them into
 * an empty result or a fallback. Later lookups use what the constructors gathered, except that
 * glyphs are read from disk on request.
 */
#include "ContentSources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/file/FileReader.h"
#include "engine/text/Json.h"
#include "engine/text/Split.h"
#include "engine/text/Utf.h"

namespace QuilloraContent {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::string text;
    std::string error;
    if (!engine::FileReader::Read(path, text, &error)) throw std::runtime_error(error);
    return text;
}

engine::JsonDocument ParseJson(std::string_view text, const std::filesystem::path& source) {
    engine::JsonDocument document;
    std::string error;
    if (!engine::Json::TryParseDocument(text, document, &error)) throw std::runtime_error(source.string() + ": " + error);
    return document;
}

// The lines of a text file, without their line feeds.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    const std::string text = ReadFile(path);
    const auto lines = engine::Split(text, "\n");
    return {lines.begin(), lines.end()};
}

// Turns "U+4E00" into 0x4E00, which is 19968. A field without the prefix, or with nothing after
// it, gives 0, while a prefix followed by something that is not hexadecimal makes stoul throw.
char32_t ParseCodePoint(const std::string& field) {
    // "U+4E00"
    if (field.size() < 3 || field.compare(0, 2, "U+") != 0) return 0;
    return static_cast<char32_t>(std::stoul(field.substr(2), nullptr, 16));
}

// Calls `line` with the fields of every tab-separated record line of a database file.
template <class F>
void ForEachRecord(const std::filesystem::path& path, F line) {
    for (const auto& text : ReadLines(path)) {
        if (text.empty() || text[0] == '#') continue;
        const auto tab1 = text.find('\t');
        const auto tab2 = text.find('\t', tab1 + 1);
        if (tab1 == std::string::npos || tab2 == std::string::npos) continue;
        line(ParseCodePoint(text.substr(0, tab1)), text.substr(tab1 + 1, tab2 - tab1 - 1), text.substr(tab2 + 1));
    }
}

std::string FirstValue(const std::string& value) { return value.substr(0, value.find(' ')); }

// Matches plain substrings, so a stem such as "prostitut" covers its various endings. The terms
// are in lower case, which is why the caller lowers the definitions first. A word with no
// definitions counts as unsuitable too.
bool IsUnsuitable(const std::string& definitions) {
    static const char* const Blocked[] = {
        "vulgar", "offensive", "slang", "derog", "sex", "penis", "vagina", "genital", "obscene", "erotic", "porn",
        "swear", "curse", "insult", "prostitut", "brothel", "menstrua", "pregnan", "drunk", "drug", "gambl", "kill",
        "murder", "corpse", "suicide", "execut", "weapon", "(dialect)", "(tw)", "(old)", "(archaic)", "(literary)",
        "(classical)", "(buddhism)", "variant of", "abbr.", "see ", "surname", "(math.)", "(chemistry)", "(medicine)",
        "(medical)", "(internet slang)", "(onom.)", "(fig.)", "disease", "toilet", "urin", "feces", "excrement"};
    for (const char* term : Blocked) {
        if (definitions.find(term) != std::string::npos) return true;
    }
    return definitions.empty();
}

}  // namespace

std::string ToUtf8(char32_t character) { return engine::Utf::FromCodePoint(character); }

char32_t SingleCodePoint(const std::string& text) {
    const auto points = engine::Utf::CodePoints(text);
    return points.size() == 1 ? points.front() : 0;
}

HanziWriterData::HanziWriterData(std::filesystem::path folder) : _folder(std::move(folder)) {
    if (!std::filesystem::is_directory(_folder)) throw std::runtime_error("no stroke package at " + _folder.string());
    for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
        if (entry.path().extension() != ".json") continue;
        // The stem of "package.json" has seven characters, so it yields 0 and stays out of the
        // list; a one-character stem passes.
        const char32_t character = SingleCodePoint(entry.path().stem().string());
        if (character) _characters.push_back(character);
    }
    // Directory order is unspecified, and the binary search in Has needs a sorted list.
    std::sort(_characters.begin(), _characters.end());
}

bool HanziWriterData::Has(char32_t character) const {
    return std::binary_search(_characters.begin(), _characters.end(), character);
}

std::string HanziWriterData::Version() const {
    try {
        const auto file = _folder / "package.json";
        return ParseJson(ReadFile(file), file).value("version", "unknown");
    } catch (...) {
        return "unknown";
    }
}

// A failure inside the try block, from a missing file to a point with one coordinate, throws, and
// the catch turns it into nullopt plus a message. On success the error text is left as it was.
std::optional<Glyph> HanziWriterData::Load(char32_t character, std::string* error) const {
    try {
        const auto file = _folder / (ToUtf8(character) + ".json");
        const auto json = ParseJson(ReadFile(file), file);
        Glyph glyph;
        glyph.strokes = json.at("strokes").get<std::vector<std::string>>();
        for (const auto& median : json.at("medians")) {
            std::vector<std::pair<float, float>> points;
            for (const auto& point : median) points.emplace_back(point.at(0).get<float>(), point.at(1).get<float>());
            glyph.medians.push_back(std::move(points));
        }
        if (json.contains("radStrokes")) glyph.radStrokes = json.at("radStrokes").get<std::vector<int>>();
        if (glyph.strokes.empty() || glyph.strokes.size() != glyph.medians.size()) {
            throw std::runtime_error("strokes and medians do not match");
        }
        return glyph;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

UnihanData::UnihanData(const std::filesystem::path& folder) {
    std::map<std::string, std::string> radicalCharacters;  // "120'" -> 纟
    for (const auto& line : ReadLines(folder / "CJKRadicals.txt")) {
        if (line.empty() || line[0] == '#') continue;
        // number;radical;unified
        auto fields = engine::Split(line, ";");
        // Pads short lines so that fields[2] exists; a line without a unified character then has
        // an empty third field and is skipped.
        fields.resize(std::max<std::size_t>(fields.size(), 3));
        const std::string unified = engine::Utf::Trim(fields[2]);
        if (!unified.empty()) {
            radicalCharacters[engine::Utf::Trim(fields[0])] = ToUtf8(static_cast<char32_t>(std::stoul(unified, nullptr, 16)));
        }
    }
    ForEachRecord(folder / "Unihan_Readings.txt", [&](char32_t c, const std::string& field, const std::string& value) {
        if (field == "kMandarin") {
            _facts[c].mandarin = FirstValue(value);
        } else if (field == "kHanyuPinlu") {
            // Adds up the counts of all readings: "hǎo(60) hào(14)" gives 74. stoll stops at the
            // closing bracket, so the text after a count does not disturb it.
            long long total = 0;
            for (std::size_t open = value.find('('); open != std::string::npos; open = value.find('(', open + 1)) {
                total += std::stoll(value.substr(open + 1));
            }
            _facts[c].pinluCount = total;
        }
    });
    ForEachRecord(folder / "Unihan_DictionaryLikeData.txt", [&](char32_t c, const std::string& field, const std::string& value) {
        if (field == "kFrequency") _facts[c].frequencyClass = std::stoi(value);
    });
    ForEachRecord(folder / "Unihan_IRGSources.txt", [&](char32_t c, const std::string& field, const std::string& value) {
        if (field != "kRSUnicode") return;
        const std::string first = FirstValue(value);
        // The part before the dot is the radical number, with its apostrophe when it has one:
        // "120'.3" looks up "120'" and finds 纟. This needs the radical table filled beforehand.
        const auto it = radicalCharacters.find(first.substr(0, first.find('.')));
        if (it != radicalCharacters.end()) _facts[c].radical = it->second;
    });
    // The version stands in the comment header, which ForEachRecord skips, so the file is read
    // again. The loop ends at the first line without '#', an empty one included.
    for (const auto& line : ReadLines(folder / "Unihan_Readings.txt")) {
        if (!line.starts_with('#')) break;
        if (line.find("Unicode version:") != std::string::npos) _version = engine::Utf::Trim(line.substr(1));
    }
}

// The pointer leads into the map, which is filled only in the constructor, so it stays valid as
// long as this object lives.
const CharacterFacts* UnihanData::Find(char32_t character) const {
    const auto it = _facts.find(character);
    return it == _facts.end() ? nullptr : &it->second;
}

CedictWords::CedictWords(const std::filesystem::path& file) {
    std::string text = ReadFile(file);
    const auto start = text.find('{');
    if (start == std::string::npos) throw std::runtime_error(file.string() + " holds no dictionary data");
    auto end = text.find_last_of('}');
    // Cuts away the module code around the object: in export default {"all": []}; the outer braces
    // stand at 15 and 25, so 11 characters are parsed. The view points into the text read above,
    // which has to outlive the call.
    const auto json = ParseJson(std::string_view(text).substr(start, end - start + 1), file);
    std::map<std::string, std::size_t> index;
    for (const auto& entry : json.at("all")) {
        if (!entry.is_array() || entry.size() < 4) continue;
        DictionaryWord word;
        word.simplified = entry.at(1).get<std::string>();
        const auto pinyin = entry.at(2).get<std::string>();
        word.properNoun = !pinyin.empty() && pinyin[0] >= 'A' && pinyin[0] <= 'Z';
        std::string definitions;
        if (entry.at(3).is_string()) definitions = entry.at(3).get<std::string>();
        word.unsuitable = IsUnsuitable(engine::Utf::ToLowerAscii(definitions));
        // The index holds positions, not pointers, because _words may move its elements as it
        // grows. The size read here is the place a new word takes just below.
        auto [it, added] = index.emplace(word.simplified, _words.size());
        if (added) {
            _words.push_back(std::move(word));
        } else {
            auto& known = _words[it->second];
            known.unsuitable = known.unsuitable || word.unsuitable;
            // A word stays a proper noun only while every entry has a capitalised pinyin; one
            // capitalised and one lower-case entry make it a common word.
            known.properNoun = known.properNoun && word.properNoun;
        }
    }
}

}  // namespace QuilloraContent
