/*
 * Takes a four-digit year of birth from the keys and closes the lock when the age it gives is in
 * range. The input holds the digits and the cursor _currentP, and the panel acts on the Result
 * once the fourth digit is in. A wrong year switches interaction off until the failure animation
 * ends, so no key changes the digits meanwhile.
 */
#include "TBFramework/TBBase/ParentsLock/TBParentsLockYearOfBirth.h"

#include <ctime>

#include "engine/core/StaticState.h"
#include "engine/ui/Text.h"

namespace TB::Base {
namespace {

std::optional<int> yearForTesting;
const engine::StaticStateReset reset("TB::Base::TBParentsLockYearOfBirthNumInput", [] { yearForTesting.reset(); });

int CurrentLocalYear() {
    if (yearForTesting) return *yearForTesting;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

}  // namespace

void TBParentsLockYearOfBirthNumInput::SetCurrentYearForTesting(std::optional<int> year) { yearForTesting = year; }

void TBParentsLockYearOfBirthNumInput::Clear() {
    _currentP = 0;
    _nums.fill(std::nullopt);
    for (auto* text : _numTexts) {
        if (text) text->SetText("");
    }
}

TBParentsLockYearOfBirthNumInput::Result TBParentsLockYearOfBirthNumInput::AddNumber(int digit) {
    // A digit past the fourth is dropped, but the full year is still checked and returned.
    if (_currentP < COUNT) {
        _nums[static_cast<size_t>(_currentP)] = digit;
        if (auto* text = _numTexts[static_cast<size_t>(_currentP)]) text->SetText(std::to_string(digit));
        ++_currentP;
    }
    return {_currentP == COUNT, CheckResult()};
}

void TBParentsLockYearOfBirthNumInput::DeleteNumber() {
    if (_currentP == 0) return;
    // The cursor points at the next free slot, so with three digits typed it steps from 3 to 2 and
    // clears slot 2.
    --_currentP;
    _nums[static_cast<size_t>(_currentP)].reset();
    if (auto* text = _numTexts[static_cast<size_t>(_currentP)]) text->SetText("");
}

bool TBParentsLockYearOfBirthNumInput::CheckResult() const {
    // Every slot below the cursor is filled, so past this guard all four can be dereferenced.
    if (_currentP < COUNT) return false;
    const int year = *_nums[0] * 1000 + *_nums[1] * 100 + *_nums[2] * 10 + *_nums[3];
    // Months are ignored: in 2024 the year 2010 gives 14 and passes, 2011 gives 13 and fails.
    const int age = CurrentLocalYear() - year;
    return age >= MIN_PARENT_AGE && age <= MAX_PARENT_AGE;
}

void TBParentsLockYearOfBirthParentsLock::HandleOnInitialize() {
    SetAnalyticsHelper(TBParentsLockAnalyticsBase::Make<TBParentsLockAnalyticsGlobal>());
}

void TBParentsLockYearOfBirthParentsLock::HandleOnShow() {
    TBParentsLockBase::HandleOnShow();
    if (_numInput) _numInput->Clear();
}

void TBParentsLockYearOfBirthParentsLock::AddNumber(int digit) {
    if (!IsInteractable() || !_numInput) return;
    const auto result = _numInput->AddNumber(digit);
    if (!result.IsFull) return;
    if (result.IsCorrect) {
        Close(true);
        return;
    }
    SetInteractable(false);
    ++_attempts;
    if (_attempts >= AllowedAttempts) {
        DoFailedAnimation([this] {
            SetInteractable(true);
            Close(false);
        });
    } else {
        DoFailedAnimation([this] {
            _numInput->Clear();
            SetInteractable(true);
        });
    }
}

void TBParentsLockYearOfBirthParentsLock::DeleteNumber() {
    if (IsInteractable() && _numInput) _numInput->DeleteNumber();
}

void TBParentsLockYearOfBirthParentsLock::HandleOnPressAndroidBackButton() {
    if (!IsInteractable()) return;
    // Back deletes one digit at a time and closes the lock once none is left.
    if (_numInput && !_numInput->IsEmpty()) {
        _numInput->DeleteNumber();
        return;
    }
    ForceClose();
}

}  // namespace TB::Base
