#include "TBFramework/common/Utilities/URLEncodedData.h"

#include <algorithm>

#include "engine/diagnostics/Debug.h"
#include "engine/text/UriEscape.h"

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// The reverse of the form escaping: "+" is a blank, then the percent escapes.
std::string Unescape(std::string_view value) {
    std::string text(value);
    std::replace(text.begin(), text.end(), '+', ' ');
    return engine::UriEscape::UnescapeDataString(text);
}

}  // namespace

void URLEncodedData::Set(const std::string& key, const std::string& value) {
    for (auto& pair : dictionary) {
        if (pair.first == key) {
            pair.second = value;
            return;
        }
    }
    dictionary.emplace_back(key, value);
}

bool URLEncodedData::TryGetValue(const std::string& key, std::string& value) const {
    for (const auto& pair : dictionary) {
        if (pair.first == key) {
            value = pair.second;
            return true;
        }
    }
    value.clear();
    return false;
}

bool URLEncodedData::Load(std::string_view text) {
    for (const auto piece : Split(text, '&')) {
        const auto parts = Split(piece, '=');
        if (parts.size() != 2 || parts[0].empty()) {
            engine::Debug::LogError("Url encoded data malformed @ " + std::string(piece));
            dictionary.clear();
            return false;
        }
        const std::string key(parts[0]);
        std::string ignored;
        if (TryGetValue(key, ignored)) {
            engine::Debug::LogWarning("Url encoded data holds the key " + key + " twice; the later value is kept.");
        }
        Set(key, Unescape(parts[1]));
    }
    return true;
}

void URLEncodedData::SetFromDictionary(const Dictionary& source) {
    dictionary.clear();
    for (const auto& [key, value] : source) Set(key, value);
}

std::string URLEncodedData::ToString() {
    fileText.clear();
    first = true;
    for (const auto& [key, value] : dictionary) {
        if (!first) fileText += '&';
        first = false;
        fileText += key;
        fileText += '=';
        fileText += engine::UriEscape::WwwFormEncode(value);
    }
    return fileText;
}
