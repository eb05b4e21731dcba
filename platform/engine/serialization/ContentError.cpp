/*
 * Keeps at most MaxKept errors in full and counts the rest, so a badly broken file cannot flood
 * the log.
 */
#include "engine/serialization/ContentError.h"

namespace engine {

std::string ContentError::ToString() const {
    return path.empty() ? file + ": " + message : file + ": " + path + ": " + message;
}

void ContentErrors::Add(ContentError error) {
    if (static_cast<int>(_errors.size()) >= MaxKept) {
        ++_dropped;
        return;
    }
    _errors.push_back(std::move(error));
}

void ContentErrors::Add(const std::string& file, std::string path, std::string message) {
    Add(ContentError{file, std::move(path), std::move(message)});
}

// What no longer fits is counted by Add, then what `other` had dropped is added: 95 kept here plus
// 10 kept and 3 dropped there ends at 100 kept, 8 dropped.
void ContentErrors::Append(const ContentErrors& other) {
    for (const auto& error : other._errors) Add(error);
    _dropped += other._dropped;
}

std::string ContentErrors::ToString() const {
    std::string text;
    for (const auto& error : _errors) {
        if (!text.empty()) text += '\n';
        text += error.ToString();
    }
    if (_dropped > 0) text += "\n(" + std::to_string(_dropped) + " more errors)";
    return text;
}

}  // namespace engine
