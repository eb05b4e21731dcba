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
    // Whether any action is pending.
    bool HasAction() const { return _type != ActionType::None; }
    // Whether the pending type is `type` (so true for None when nothing is pending).
    bool HasAction(ActionType type) const { return _type == type; }
    const std::any& Parameter() const { return _parameter; }

    // The pending type; false when there is none.
    bool GetAction(ActionType& type) const {
        type = _type;
        return HasAction();
    }
    bool GetAction(ActionType& type, std::any& parameter) const {
        type = _type;
        parameter = _parameter;
        return HasAction();
    }
    // The parameter as T: false with T's default when there is none or it is not a T (the setter
    // decides the type; a reader asking for another one gets nothing rather than a crash).
    template <class T>
    bool GetParam(T& value) const {
        if (const T* stored = std::any_cast<T>(&_parameter)) {
            value = *stored;
            return true;
        }
        value = T{};
        return false;
    }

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
