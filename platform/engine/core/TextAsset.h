#pragma once

#include <string>

namespace engine {

// A text resource (JSON, .po, .txt ...) read from the content folder.
class TextAsset {
public:
    TextAsset(std::string name, std::string bytes) : _name(std::move(name)), _bytes(std::move(bytes)) {}
    const std::string& name() const { return _name; }
    const std::string& text() const { return _bytes; }
    const std::string& bytes() const { return _bytes; }

private:
    std::string _name;
    std::string _bytes;
};

}  // namespace engine
