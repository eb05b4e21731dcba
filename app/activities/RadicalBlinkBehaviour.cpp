/*
 * Runs the flashing as a coroutine that switches the object on and off between timed waits,
 * checking after each wait that it still exists.
 */
#include "app/activities/RadicalBlinkBehaviour.h"

#include <algorithm>

namespace TB::QL::Core {

void RadicalBlinkBehaviour::DoMyInteractLogic() { StartCoroutine(Blink()); }

engine::Routine RadicalBlinkBehaviour::Blink() {
    if (!_radicalObject) co_return;
    _radicalObject->SetActive(true);
    // A count of 3 loops twice after the first showing; 0 or less still shows it once.
    for (int i = 0; i < std::max(0, _blinkCount - 1); ++i) {
        co_await engine::WaitForSeconds(_blinkTime);
        if (_radicalObject) _radicalObject->SetActive(false);
        co_await engine::WaitForSeconds(_blinkInterval);
        if (_radicalObject) _radicalObject->SetActive(true);
    }
    if (!_keepShown) {
        co_await engine::WaitForSeconds(_blinkTime);
        if (_radicalObject) _radicalObject->SetActive(false);
    }
    DoMyInteractFinish();
}

}  // namespace TB::QL::Core
