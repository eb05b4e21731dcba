/*
 * Asks the parent until one answer passes and remembers that, so later calls run the callback
 * immediately, before TryShowParentsLock returns.
 */
#include "app/hub/CharacterLibrary/CharacterLibraryParentsLock.h"

#include <utility>

#include "app/hub/CharacterLibrary/LibraryPopupMessageManager.h"
#include "app/shell/QLParentsLock.h"

namespace TB::QL::CharacterLibrary {

void CharacterLibraryParentsLock::TryShowParentsLock(std::function<void(bool passed)> callback) {
    if (_isParentsLockPassed) {
        if (callback) callback(true);
        return;
    }
    // The lambda holds a raw this, so the weak pointer is tested before any member is touched;
    // after destruction the answer is dropped and the callback does not run.
    std::weak_ptr<bool> alive = _alive;
    QLParentsLock::Show(
        [this, alive, callback = std::move(callback)](bool passed) {
            if (alive.expired()) return;
            if (passed) {
                if (_popupMessageManager) {
                    _popupMessageManager->ShowMessage("家长验证通过", true);
                    _popupMessageManager->ShowMessage("退出字库前不再验证", false);
                }
                _isParentsLockPassed = true;
            }
            if (callback) callback(passed);
        },
        QLParentsLockAccessPoint::CharacterLibraryShared);
}

}  // namespace TB::QL::CharacterLibrary
