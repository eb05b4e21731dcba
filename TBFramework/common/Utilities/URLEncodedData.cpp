/*
 * Keeps the pairs in a vector searched from the front, so lookups are linear and order survives.
 * Load() and SetFromDictionary() add pairs through Set(), which keeps keys unique, and ToString()
 * writes them out in that order.
 */
#include "TBFramework/common/Utilities/URLEncodedData.h"

#include "engine/diagnostics/Debug.h"
#include "engine/text/QueryPair.h"
#include "engine/text/UriEscape.h"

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
    for (const auto& pair : engine::QueryPair::SplitQuery(text)) {
        // "a=b=c" fails because its value still holds "=". The test sees the value before
        // decoding, so an escaped "%3D" passes.
        if (!pair.hasValue || pair.key.empty() || pair.value.find('=') != std::string_view::npos) {
            engine::Debug::LogError("Url encoded data malformed @ " + std::string(pair.text));
            dictionary.clear();
            return false;
        }
        const std::string key(pair.key);
        std::string ignored;
        // Finds keys held before this load as well as repeats within the text.
        if (TryGetValue(key, ignored)) {
            engine::Debug::LogWarning("Url encoded data holds the key " + key + " twice; the later value is kept.");
        }
        Set(key, pair.Value(engine::QueryUnescape::Form));
    }
    return true;
}

void URLEncodedData::SetFromDictionary(const Dictionary& source) {
    dictionary.clear();
    // Going through Set() folds repeated keys in the source into one pair with the last value.
    for (const auto& [key, value] : source) Set(key, value);
}

std::string URLEncodedData::ToString() {
    fileText.clear();
    // Reset with the text, so a second call starts without a leading "&".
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
