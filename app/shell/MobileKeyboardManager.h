#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"

namespace TB::QL::Common {

// The one way the device's back key (the engine's Escape) reaches the app. Screens register
// listeners with a priority; on each release of the key exactly one runs, a frame later: the one
// of highest priority, the one registered last on a tie. Keyboard blockers (InputBlocker) switch
// the key off, and while framework UI is on screen only listeners of FRAMEWORK_PRIORITY and above
// run. Lives on a hidden object "MobileKeyboardManager" kept across scene loads. Main thread only.
class MobileKeyboardManager : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void()>;

    static constexpr int BACKBUTTON_DEAFULT_PRIORITY = 0;
    static constexpr int COMMON_DEAFULT_PRIORITY = 1;
    static constexpr int OVERLAY_DEAFULT_PRIORITY = 2;
    static constexpr int FRAMEWORK_PRIORITY = 100;

    struct ListenerData {
        engine::Delegate<void()> Callback;
        int Priority = 0;
    };

    // Made on first use.
    static MobileKeyboardManager* Instance();
    // The manager when one exists; none is made (for teardown).
    static MobileKeyboardManager* Existing() { return _instance; }

    // Drops every equal callback (same object and member function, or copies of one callable),
    // then appends this one: registering again moves it to the end with its new priority.
    void AddBackListener(const Callback& callback, int priority);
    void RemoveBackListener(const Callback& callback);

    // The key was allowed when it went down and is allowed now.
    bool EnableKeyBoard() const;
    // Framework UI was on screen when the key went down and is on screen now.
    bool FrameworkOnScreen() const;

    const std::vector<ListenerData>& Listeners() const { return m_BackListenerList; }

    ~MobileKeyboardManager() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void HandleBackEvent();
    engine::Routine RunListener(Callback callback, int priority);
    bool StoppedByFramework(int priority) const;

    std::vector<ListenerData> m_BackListenerList;
    bool m_EnableKeyboard = true;
    bool m_FrameworkOnScreen = false;

    static MobileKeyboardManager* _instance;
};

}  // namespace TB::QL::Common
