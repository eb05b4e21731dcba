/*
 * Animates a loading text with a coroutine that rewrites the label on a real-time beat. Show
 * starts it and may be called again to change the text; Hide stops it and deactivates the object.
 * The coroutine reads this component's members, so OnDestroy and the destructor stop it too.
 */
#include "TBFramework/TBBase/WebView/TBBaseWebViewBackgroundLoadingIndicator.h"

#include <algorithm>

#include "TBFramework/TBBase/Tasks/TBBaseTask.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace TB::Base::WebView::Core {

TBBaseWebViewBackgroundLoadingIndicator::~TBBaseWebViewBackgroundLoadingIndicator() {
    if (_animationTask) _animationTask->Stop();
}

void TBBaseWebViewBackgroundLoadingIndicator::OnDestroy() { Hide(); }

void TBBaseWebViewBackgroundLoadingIndicator::Show(const std::string& text) {
    _baseText = text;
    // Removes every dot, not just trailing ones: "Loading..." becomes "Loading", but "v1.2"
    // becomes "v12".
    std::erase(_baseText, '.');
    if (_loadingText) _loadingText->SetText(_baseText);
    gameObject()->SetActive(true);
    // Otherwise a second Show would leave two loops writing to the same label.
    if (_animationTask) _animationTask->Stop();
    _animationTask = std::make_shared<TBBaseTask>(Animate());
}

void TBBaseWebViewBackgroundLoadingIndicator::Hide() {
    if (_animationTask) {
        _animationTask->Stop();
        _animationTask.reset();
    }
    gameObject()->SetActive(false);
}

bool TBBaseWebViewBackgroundLoadingIndicator::IsShowing() const { return gameObject()->activeSelf(); }

engine::Routine TBBaseWebViewBackgroundLoadingIndicator::Animate() {
    // The task is stopped before this component goes, so `this` holds while it runs.
    int dots = 0;
    for (;;) {
        // The count runs 1, 2, 3, 0 and round again, so every fourth step shows the bare text.
        if (dots == NumberOfDots) {
            dots = 0;
        } else {
            ++dots;
        }
        if (_loadingText) _loadingText->SetText(_baseText + std::string(static_cast<size_t>(dots), '.'));
        co_await engine::WaitForSecondsRealtime(TimeBetweenDots);
    }
}

}  // namespace TB::Base::WebView::Core
