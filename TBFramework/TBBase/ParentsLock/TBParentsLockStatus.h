#pragma once

#include <string>

namespace TB::Base {

// The outcome of one parental-lock request, handed to the caller's callback.
class TBParentsLockStatus {
public:
    TBParentsLockStatus(std::string accessPoint, std::string parentLockType, bool isPassed, int attempts)
        : _accessPoint(std::move(accessPoint)), _parentLockType(std::move(parentLockType)), _isPassed(isPassed), _attempts(attempts) {}

    const std::string& AccessPoint() const { return _accessPoint; }
    const std::string& ParentLockType() const { return _parentLockType; }
    bool IsPassed() const { return _isPassed; }
    // The panel's attempt counter when it closed (1 for a first try); 0 when no panel showed.
    int Attempts() const { return _attempts; }

private:
    std::string _accessPoint;
    std::string _parentLockType;
    bool _isPassed;
    int _attempts;
};

}  // namespace TB::Base
