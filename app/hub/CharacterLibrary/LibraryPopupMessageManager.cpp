/*
 * Runs a queue of sliding notes. ShowMessage adds a note to the pending queue, and TryStartNext
 * starts the front one only while it is still Waiting, so two never slide in together. The note's
 * own Life routine reports back: once it has arrived it moves to the showing queue and the next
 * one starts, and once faded it is destroyed. Notes share the same timings, so the oldest shown is
 * the one that fades first.
 */
#include "app/hub/CharacterLibrary/LibraryPopupMessageManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tween/Shortcuts.h"

namespace TB::QL::CharacterLibrary {

void LibraryPopupMessage::StartLife(LibraryPopupMessageManager* manager) { StartCoroutine(Life(manager)); }

// Counts from the current height. Pushes start at least one 0.7 s slide apart and last 0.3 s, so
// one has ended before the next reads the position.
void LibraryPopupMessage::MoveDown(float distance, float duration) {
    _moveYTweener = tween::LocalMoveY(transform(), transform()->localPosition().y - distance, duration)
                        .SetEase(tween::Ease::InOutQuad)
                        .SetTarget(this);
}

engine::Routine LibraryPopupMessage::Life(LibraryPopupMessageManager* manager) {
    engine::Ref<LibraryPopupMessageManager> owner(manager);
    CurrentState = State::Appearing;
    // This flag lives in the coroutine's frame and the tween writes to it by reference, so the
    // tween must not outlive the note; OnDestroy kills it.
    bool arrived = false;
    _moveXTweener = tween::LocalMoveX(transform(), transform()->localPosition().x + SlideX, SlideDuration)
                        .SetEase(tween::Ease::InOutQuad)
                        .SetTarget(this)
                        .OnComplete([&arrived] { arrived = true; });
    engine::WaitUntil slid([&arrived] { return arrived; });
    co_await slid;
    // Set before the manager is told, because that call may start the next note at once, and only
    // notes in Showing are pushed down.
    CurrentState = State::Showing;
    if (owner) owner->OnMessageShowing(this);
    co_await engine::WaitForSeconds(ShowSeconds);
    bool faded = false;
    LibraryPopupMessage* self = this;
    _changeAlphaTweener = tween::To([] { return 1.0f; },
                                    [self](float alpha) {
                                        if (self->_checkImage) self->_checkImage->SetAlpha(alpha);
                                        if (self->text) self->text->SetColor(engine::Color(1.0f, 1.0f, 1.0f, alpha));
                                    },
                                    0.0f, FadeDuration)
                              .SetEase(tween::Ease::InOutQuad)
                              .SetTarget(this)
                              .OnComplete([&faded] { faded = true; });
    engine::WaitUntil gone([&faded] { return faded; });
    co_await gone;
    // Must stay the last step, since the manager destroys the front note, normally this one, in
    // this call.
    if (owner) owner->OnMessageFaded();
}

void LibraryPopupMessage::OnDestroy() {
    _moveXTweener.Kill();
    _moveYTweener.Kill();
    _changeAlphaTweener.Kill();
}

void LibraryPopupMessageManager::ShowMessage(const std::string& message, bool withCheck) {
    if (!messageTemplate) return;
    engine::GameObject* made = messageTemplate(messageParent ? messageParent.get() : transform());
    auto* item = made ? made->GetComponentInChildren<LibraryPopupMessage>(true) : nullptr;
    if (!item) return;
    made->SetActive(true);
    if (item->text) item->text->SetText(message);
    if (item->check) item->check->SetActive(withCheck);
    _pendingMessages.emplace_back(item);
    TryStartNext();
}

// Three notes asked for together: A slides in at 0 s; at 0.7 s B starts and A drops 200; at 1.4 s
// C starts, leaving A 400 down and B 200 down. A front note that is still Appearing holds the rest
// back.
void LibraryPopupMessageManager::TryStartNext() {
    while (!_pendingMessages.empty() && !_pendingMessages.front()) _pendingMessages.pop_front();
    if (_pendingMessages.empty() || _pendingMessages.front()->CurrentState != LibraryPopupMessage::State::Waiting) return;
    for (auto& shown : _showingMessages)
        if (shown && shown->CurrentState == LibraryPopupMessage::State::Showing) shown->MoveDown(StackStep, StackDuration);
    _pendingMessages.front()->StartLife(this);
}

void LibraryPopupMessageManager::OnMessageShowing(LibraryPopupMessage* message) {
    // Must leave the pending queue before TryStartNext, which would otherwise find a front that is
    // no longer Waiting and start nothing.
    if (!_pendingMessages.empty() && _pendingMessages.front().get() == message) _pendingMessages.pop_front();
    _showingMessages.emplace_back(message);
    TryStartNext();
}

void LibraryPopupMessageManager::OnMessageFaded() {
    if (_showingMessages.empty()) return;
    auto first = _showingMessages.front();
    _showingMessages.pop_front();
    if (first) engine::Destroy(first->gameObject());
}

}  // namespace TB::QL::CharacterLibrary
