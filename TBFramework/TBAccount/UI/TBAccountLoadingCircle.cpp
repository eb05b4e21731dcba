/*
 * Runs the spinner as an endless coroutine that Play starts and Stop ends, showing and hiding the
 * object along with it.
 */
#include "TBFramework/TBAccount/UI/TBAccountLoadingCircle.h"

#include "TBFramework/common/Components/TBColorRing.h"
#include "engine/core/GameObject.h"

namespace TB::Account {

void TBAccountLoadingCircle::OnEnable() {
    if (_autoPlay) Play();
}

void TBAccountLoadingCircle::OnDestroy() { StopAllCoroutines(); }

void TBAccountLoadingCircle::Play() {
    if (_playing) return;
    _playing = true;  // first: activating the object enables it, and OnEnable plays
    gameObject()->SetActive(true);
    StopAllCoroutines();
    StartCoroutine(Spin());
}

void TBAccountLoadingCircle::Stop() {
    if (!_playing) return;
    // Cleared so that a later enabling with _autoPlay set starts the spinner again; Play returns
    // early while the flag is set.
    _playing = false;
    StopAllCoroutines();
    gameObject()->SetActive(false);
}

engine::Routine TBAccountLoadingCircle::Spin() {
    // Has no exit of its own: it ends when Stop or OnDestroy stops the coroutines.
    while (true) {
        TBCommon::TBColorRing::Step(_images, Color);
        co_await engine::WaitForSeconds(Framerate);
    }
}

}  // namespace TB::Account
