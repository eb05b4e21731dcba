/*
 * Turns a press and release of Escape into one call to a registered listener. Update notes on the
 * press whether the key is allowed and framework UI is showing, and on the release picks a
 * listener from the list. A coroutine calls it a frame later, after checking the same conditions
 * again.
 */
#include "app/shell/MobileKeyboardManager.h"

#include <algorithm>

#include "app/shell/FrameworkHandler.h"
#include "app/core/InputBlocker.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/input/Input.h"

namespace TB::QL::Common {

using GameManagement::Framework::FrameworkHandler;

MobileKeyboardManager* MobileKeyboardManager::_instance = nullptr;

MobileKeyboardManager* MobileKeyboardManager::Instance() {
    // The reset only forgets the pointer; the next call then makes a new object.
    static const engine::StaticStateReset reset("TB::QL::Common::MobileKeyboardManager", [] { _instance = nullptr; });
    if (!_instance) {
        auto* go = engine::GameObject::Create("MobileKeyboardManager");
        engine::DontDestroyOnLoad(go);
        _instance = go->AddComponent<MobileKeyboardManager>();
    }
    return _instance;
}

MobileKeyboardManager::~MobileKeyboardManager() {
    if (_instance == this) _instance = nullptr;  // a world torn down skips OnDestroy
}

void MobileKeyboardManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void MobileKeyboardManager::AddBackListener(const Callback& callback, int priority) {
    if (!callback) return;
    RemoveBackListener(callback);
    m_BackListenerList.push_back({callback, priority});
}

void MobileKeyboardManager::RemoveBackListener(const Callback& callback) {
    std::erase_if(m_BackListenerList, [&callback](const ListenerData& entry) { return entry.Callback == callback; });
}

bool MobileKeyboardManager::EnableKeyBoard() const { return m_EnableKeyboard && Core::InputBlocker::AllowKeyboard(); }

bool MobileKeyboardManager::FrameworkOnScreen() const {
    return m_FrameworkOnScreen && FrameworkHandler::IsFrameworkInScreen();
}

void MobileKeyboardManager::Update() {
    // The press is handled before the release, so when both fall in one frame the release still
    // works with this press's samples.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        m_EnableKeyboard = Core::InputBlocker::AllowKeyboard();
        m_FrameworkOnScreen = FrameworkHandler::IsFrameworkInScreen();
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) HandleBackEvent();
}

bool MobileKeyboardManager::StoppedByFramework(int priority) const {
    return priority < FRAMEWORK_PRIORITY && FrameworkOnScreen();
}

void MobileKeyboardManager::HandleBackEvent() {
    if (!EnableKeyBoard()) return;
    // Empty callbacks and those whose target is destroyed go first, so that a dead listener of
    // high priority cannot win and swallow the key.
    std::erase_if(m_BackListenerList,
                  [](const ListenerData& entry) { return !entry.Callback || entry.Callback.IsTargetDestroyed(); });
    const ListenerData* chosen = nullptr;
    int chosenPriority = 0;
    for (const auto& entry : m_BackListenerList) {
        // With >= a later entry replaces an equal one: priorities 1, 2, 2 choose the third. As the
        // search starts from 0, a negative priority is never chosen.
        if (entry.Priority >= chosenPriority) {
            chosen = &entry;
            chosenPriority = entry.Priority;
        }
    }
    // Checking the winner is enough: if the highest priority is below FRAMEWORK_PRIORITY, so are
    // the rest.
    if (!chosen || StoppedByFramework(chosenPriority)) return;
    StartCoroutine(RunListener(chosen->Callback, chosenPriority));
}

// The callback is taken by value because the list may change, and the chosen entry move or vanish,
// before the routine resumes.
engine::Routine MobileKeyboardManager::RunListener(Callback callback, int priority) {
    co_await engine::NextFrame();
    // A blocker, framework UI or the target's destruction may have come during the waited frame,
    // hence the second check.
    if (!EnableKeyBoard() || StoppedByFramework(priority)) co_return;
    if (callback && !callback.IsTargetDestroyed()) callback();
}

}  // namespace TB::QL::Common
