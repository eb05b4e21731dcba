#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/activities/ILessonBreakable.h"
#include "app/activities/TimelineMonoBehaviour.h"
#include "engine/core/Ref.h"

namespace TB::QL::Core {

// A node of an interaction chain. When its own work is done (DoMyInteractFinish) it starts the
// listeners chained after it: those of play type WaitForFinish it waits for, Once ones it only
// fires; it reports to its own starter when every awaited one has reported. DoInitialize on the
// first listener of a chain prepares the whole chain below it; ResetListener undoes that; chains
// may form cycles. All callbacks run synchronously inside the call that triggers them. Main
// thread only.
class FinishListener : public TimelineMonoBehaviour, public ILessonBreakable {
public:
    enum class PlayType { WaitForFinish = 0, Once = 1 };
    // Takes the listener that finished; may be empty.
    using FinishCallback = std::function<void(FinishListener*)>;

    // The listeners chained after this one, in start order (content).
    std::vector<engine::Ref<FinishListener>> finishListeners;

    // Idle: true after initialisation, after passing control on and after a break.
    bool IsFinish() const { return isFinish; }
    bool Initialized() const { return initialized; }

    void BreakBehaviour() override;
    virtual void StartInteract(FinishCallback callback) = 0;
    virtual void DoInitialize();
    virtual void ResetListener();

    // Diagnostics: logs every listener the chain reaches and each one reached twice (a cycle);
    // true when there is none.
    bool DebugListeners();

protected:
    virtual PlayType MyPlayType() const { return PlayType::Once; }
    virtual void SendAllInteractFinishCallback() {}
    // The listener's own work is done: start the chain after it.
    void DoMyInteractFinish();
    // What a starter does right after starting a listener, as the chain does with its own.
    static void MarkBusy(FinishListener& listener) { listener.isFinish = false; }

    bool isFinish = false;
    bool initialized = false;
    std::vector<engine::Ref<FinishListener>> waitForFinishListeners;
    std::vector<engine::Ref<FinishListener>> onceListeners;
    int waitingListenerCount = 0;

private:
    void HandleWaitListenerFinish();
    void CollectListeners(std::vector<FinishListener*>& reached, std::string& stack, bool& clean);

    bool _isInReset = false;

    ENGINE_DERIVED_FIELDS(TimelineMonoBehaviour, finishListeners)
};

ENGINE_ENUM_NAMES(FinishListener::PlayType, WaitForFinish, Once)

}  // namespace TB::QL::Core
