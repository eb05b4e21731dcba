#pragma once

#include <string>
#include <vector>

namespace engine {

// One thing a content file (a prefab, a scene, a catalogue) holds that cannot be honoured: the
// file, where in it, and what is wrong there.
struct ContentError {
    std::string file;     // as it is named to people: "Lesson_12-3.prefab.json"
    std::string path;     // inside the file: "/Root/Board/TapActivity.correctCount"; empty for the whole file
    std::string message;  // "expected a number"

    // "Lesson_12-3.prefab.json: /Root/Board/TapActivity.correctCount: expected a number"
    std::string ToString() const;
    friend bool operator==(const ContentError&, const ContentError&) = default;
};

// The errors of one load, kept to a number a person reads: past the limit only a count is kept.
class ContentErrors {
public:
    static constexpr int MaxKept = 100;

    void Add(ContentError error);
    void Add(const std::string& file, std::string path, std::string message);
    // Every error of `other`, as if added here.
    void Append(const ContentErrors& other);

    bool empty() const { return _errors.empty(); }
    // Errors found, the ones past the limit included.
    int count() const { return static_cast<int>(_errors.size()) + _dropped; }
    const std::vector<ContentError>& kept() const { return _errors; }
    // One line per error, and a last one for those past the limit.
    std::string ToString() const;

private:
    std::vector<ContentError> _errors;
    int _dropped = 0;
};

}  // namespace engine
