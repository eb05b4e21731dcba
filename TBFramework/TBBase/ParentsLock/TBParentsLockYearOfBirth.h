#pragma once

#include <array>
#include <optional>

#include "TBFramework/TBBase/ParentsLock/TBParentsLockBase.h"

namespace engine::ui {
class Text;
}

namespace TB::Base {

// The four digits of a year of birth as they are typed.
class TBParentsLockYearOfBirthNumInput : public engine::Behaviour {
public:
    static constexpr int COUNT = 4;
    static constexpr int MAX_PARENT_AGE = 100;
    static constexpr int MIN_PARENT_AGE = 14;

    struct Result {
        bool IsFull = false;
        bool IsCorrect = false;
    };

    std::array<engine::ui::Text*, COUNT> _numTexts{};

    void Clear();
    Result AddNumber(int digit);
    void DeleteNumber();
    // A full year that makes a parent aged 14 to 100 this (local) year.
    bool CheckResult() const;
    bool IsEmpty() const { return _currentP == 0; }
    // For tests: the year the age is counted from.
    static void SetCurrentYearForTesting(std::optional<int> year);

private:
    int _currentP = 0;
    std::array<std::optional<int>, COUNT> _nums{};
};

// The year-of-birth panel: type a four-digit year of birth. The fourth wrong year fails (with 5
// attempts reported).
class TBParentsLockYearOfBirthParentsLock : public TBParentsLockBase {
public:
    static constexpr int AllowedAttempts = 5;
    TBParentsLockYearOfBirthNumInput* _numInput = nullptr;

    // Bound to the digit keys and the delete key.
    void AddNumber(int digit);
    void DeleteNumber();

protected:
    void HandleOnInitialize() override;
    void HandleOnShow() override;
    void HandleOnPressAndroidBackButton() override;
};

}  // namespace TB::Base
