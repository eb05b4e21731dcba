#pragma once

#include <any>
#include <utility>

namespace TB::QL {

// The one-shot action the main hub performs at its next start, with its parameter (a
// BookActionData for BookMenu). Whoever sends the child to the hub sets it; the hub, or the module
// it opens, clears it.
class MainHubStartAction {
public:
    enum class ActionType {
        None = 0,
        MiniGameMenu = 1,
        BookMenu = 2,
        CharacterLibrary = 3,
        OCR = 4,
        WelfareCenter = 6,
        QRCodePractice = 7,
        NewCharactersLearned = 8,
        QRCodeLesson = 9,
        Trophy = 10,
    };

    ActionType Type() const { return _type; }
    bool HasAction(ActionType type) const { return _type == type; }
    const std::any& Parameter() const { return _parameter; }

    void SetAction(ActionType type, std::any parameter = {}) {
        _type = type;
        _parameter = std::move(parameter);
    }
    void ClearAction() {
        _type = ActionType::None;
        _parameter.reset();
    }

private:
    ActionType _type = ActionType::None;
    std::any _parameter;
};

}  // namespace TB::QL
