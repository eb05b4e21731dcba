/*
 * Drives the chain of listeners that follow a finished one. DoInitialize sorts the linked
 * listeners by play type, DoMyInteractFinish starts them, and HandleWaitListenerFinish counts the
 * reports of the awaited ones until the starter can be told. ResetListener empties the sorted
 * lists, so DoInitialize must run again before the chain can start anything.
 */
#include "app/activities/FinishListener.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Core {

void FinishListener::DoInitialize() {
    isFinish = true;
    if (initialized) return;
    // Set before the recursion so that cycles end: with A linked to B and B back to A, the second
    // visit to A returns above.
    initialized = true;
    for (const auto& entry : finishListeners) {
        FinishListener* listener = entry.get();
        if (!listener) {
            engine::Debug::LogError("FinishListener: there is a null reference on " + gameObject()->name());
            continue;
        }
        // Skipped because a listener linked to itself would start itself again each time it
        // finished.
        if (listener == this) {
            engine::Debug::LogError(gameObject()->name() + " contains a finishCallback of it self!");
            continue;
        }
        listener->DoInitialize();
        switch (listener->MyPlayType()) {
            case PlayType::Once: onceListeners.emplace_back(listener); break;
            case PlayType::WaitForFinish: waitForFinishListeners.emplace_back(listener); break;
        }
    }
}

void FinishListener::DoMyInteractFinish() {
    // Indexes, not iterators: a started listener may reset this one (chains can be cycles).
    if (waitingListenerCount < 1) {
        // The count is set before the first start because a listener may report from inside
        // StartInteract. While earlier reports are still awaited this block is skipped, but the
        // Once listeners below are started again.
        waitingListenerCount = static_cast<int>(waitForFinishListeners.size());
        for (std::size_t i = 0; i < waitForFinishListeners.size(); ++i) {
            FinishListener* listener = waitForFinishListeners[i].get();
            if (!listener) continue;
            engine::Ref<FinishListener> self(this);
            listener->StartInteract([self](FinishListener*) {
                if (self) self->HandleWaitListenerFinish();
            });
            listener->isFinish = false;
        }
    }
    for (std::size_t i = 0; i < onceListeners.size(); ++i) {
        FinishListener* listener = onceListeners[i].get();
        if (!listener) continue;
        listener->StartInteract(nullptr);
        listener->isFinish = false;
    }
    if (waitingListenerCount < 1) SendAllInteractFinishCallback();
    isFinish = true;
}

void FinishListener::HandleWaitListenerFinish() {
    if (--waitingListenerCount <= 0) SendAllInteractFinishCallback();
}

void FinishListener::ResetListener() {
    // The flag stops the recursion in a cycle; initialized cannot serve, being cleared for every
    // node.
    if (_isInReset) return;
    initialized = false;
    waitForFinishListeners.clear();
    onceListeners.clear();
    waitingListenerCount = 0;
    _isInReset = true;
    for (const auto& entry : finishListeners) {
        if (FinishListener* listener = entry.get()) {
            listener->ResetListener();
        } else {
            engine::Debug::LogError("FinishListener: there is a null reference on " + gameObject()->name());
        }
    }
    _isInReset = false;
}

bool FinishListener::DebugListeners() {
    std::vector<FinishListener*> reached{this};
    std::string stack = gameObject()->name() + ", ";
    bool clean = true;
    CollectListeners(reached, stack, clean);
    engine::Debug::Log("reference stack is: " + stack);
    return clean;
}

void FinishListener::CollectListeners(std::vector<FinishListener*>& reached, std::string& stack, bool& clean) {
    for (const auto& entry : finishListeners) {
        FinishListener* listener = entry.get();
        if (!listener) continue;
        // The list holds everything reached so far, not just the current path, so a listener
        // shared by two branches is logged like a cycle. Not descending again keeps the walk
        // finite.
        if (std::find(reached.begin(), reached.end(), listener) != reached.end()) {
            engine::Debug::LogError(listener->gameObject()->name() + " is referenced by it self in stack.");
            clean = false;
            continue;
        }
        reached.push_back(listener);
        stack += listener->gameObject()->name() + ", ";
        listener->CollectListeners(reached, stack, clean);
    }
}

void FinishListener::BreakBehaviour() {
    isFinish = true;
    // Resets the chain below as well, dropping the count of awaited reports.
    ResetListener();
}

}  // namespace TB::QL::Core
