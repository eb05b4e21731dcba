#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Key and value pairs as text: key "=" value, joined by "&". Values are escaped (percent-encoded
// UTF-8, a blank as "+"); keys are written as they are. Pairs keep the order they were added in.
class URLEncodedData {
public:
    using Dictionary = std::vector<std::pair<std::string, std::string>>;

    // Adds the pair, or replaces the value of a key already there (keeping its place).
    void Set(const std::string& key, const std::string& value);
    bool TryGetValue(const std::string& key, std::string& value) const;
    // Reads the pairs of a text into what is held. A piece without exactly one "=" or with an
    // empty key is malformed: an error line, nothing held any more, and false. A key read again
    // takes the later value, with a warning.
    bool Load(std::string_view text);
    void SetFromDictionary(const Dictionary& dictionary);
    Dictionary ToDictionary() const { return dictionary; }
    std::string ToString();

private:
    Dictionary dictionary;
    std::string fileText;
    bool first = true;
};
