#pragma once

#include <memory>
#include <string>
#include <vector>

namespace TB::QL {

// The runner's --type TEXT (repeatable): each text is typed, in turn, into the next text field
// that takes the focus (a tap, a --ui-click, a touch script's tap), once it has held it for a
// frame, through the same input path as the keyboard. "{sms PHONE}" in a text is the SMS code the
// development backend sent to that number (read from its test route when the field takes the
// focus, asked again each second until one is waiting); "{new phone}", "{new email}" and
// "{new email 2}" are those of the account journeys (AccountLoginRun::FillNewAccountNames). Typed texts never reach the log, only
// their lengths. Main thread only.
class TypeOption {
public:
    static constexpr const char* LogTag = "quillora: typing: ";

    explicit TypeOption(std::vector<std::string> texts);
    ~TypeOption();
    TypeOption(const TypeOption&) = delete;
    TypeOption& operator=(const TypeOption&) = delete;

    // The texts not typed yet.
    size_t left() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace TB::QL
