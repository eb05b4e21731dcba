#pragma once

#include <functional>
#include <memory>

namespace TB::QL::CharacterLibrary {

class LibraryPopupMessageManager;

// The library's parental lock: the parent answers at most once per visit.
class CharacterLibraryParentsLock {
public:
    explicit CharacterLibraryParentsLock(LibraryPopupMessageManager* popupMessageManager)
        : _popupMessageManager(popupMessageManager) {}

    void TryShowParentsLock(std::function<void(bool passed)> callback);
    bool IsParentsLockPassed() const { return _isParentsLockPassed; }
    // A visit that left from behind the lock comes back behind it.
    void MarkPassed() { _isParentsLockPassed = true; }

private:
    bool _isParentsLockPassed = false;
    // Gone with the lock, so a late answer of the app's lock does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    LibraryPopupMessageManager* _popupMessageManager;
};

}  // namespace TB::QL::CharacterLibrary
