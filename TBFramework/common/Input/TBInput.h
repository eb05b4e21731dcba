#pragma once

#include <memory>
#include <vector>

#include "TBFramework/common/Input/TBTouch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FramePhase.h"

namespace TBCommon {

using TBInputHandler = engine::Delegate<void(TBTouch*)>;

// The one source of touches for play code. In every input phase, right after the engine has read
// the frame's input, it updates one pooled TBTouch per finger and raises OnTouchDown as a touch
// begins, OnTouching each frame it is reported moved or stationary, and OnTouchUp as it ends or is
// cancelled (before the record leaves the list and is reset). At most 16 touches are held: a
// finger that goes down while 16 are held is ignored for its whole life. Switching input off,
// clearing the list and going to the background cancel every touch, so every listener sees an up
// for every down. Test tools hand in touches of their own (HandleFakeTouch). Lives on a hidden
// object "TBInput" kept across scene loads. Main thread only.
class TBInput : public engine::Behaviour {
public:
    static inline engine::Event<TBTouch*> OnTouchDown;
    static inline engine::Event<TBTouch*> OnTouching;
    static inline engine::Event<TBTouch*> OnTouchUp;

    static constexpr int MouseFingerId = -1;
    static constexpr int MaximumTouchesCount = 16;

    static TBInput* Instance();
    static void Initialize();
    // Drops the singleton (its world is gone). Registered with the static state.
    static void Forget();
    static const std::vector<TBTouch*>& Touches();
    static int TouchCount();
    // The first current touch of that finger, or none.
    static TBTouch* GetTouch(int fingerId);

    void EnableInput();
    void DisableInput();
    void ClearList();
    void HandleFakeTouch(TBTouch* touch);
    void UpdateInputInfo();
    void UpdateTouchInfoWithTouch();
    // The same contract fed from mouse button 0, finger MouseFingerId; the frame pass does not call it.
    void UpdateTouchInfoWithMouse();
    TBTouch* FindTouchByFingerID(int fingerId) const;
    void TriggerEvent(const engine::Event<TBTouch*>& event, TBTouch* touch);
    void TriggerUntouched(TBTouch* touch);
    void RemoveTouch(TBTouch* touch);

    bool inputEnabled() const { return _enableInput; }

    ~TBInput() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    TBTouch* TakeRecord();
    static bool IsOverUI(int fingerId);
    void CancelAllForPause();

    std::vector<TBTouch*> _touchList;
    std::vector<TBTouch*> _touchPool;
    std::vector<std::unique_ptr<TBTouch>> _records;  // every record this input made
    bool _enableInput = true;
    engine::PhaseWorkId _frameWork;

    static inline bool _initialized = false;
    static inline TBInput* _instance = nullptr;
};

}  // namespace TBCommon
