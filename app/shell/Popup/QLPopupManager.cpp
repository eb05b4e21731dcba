/*
 * Runs the popup stack as one list, oldest first. Open builds a popup, lists it and shows it; its
 * answer goes through Answer and Close, and when hiding is done Finish destroys it, takes it off
 * the list and calls its opener. A popup destroyed from outside takes the shorter way through
 * OnPopupDestroyed. Each stage looks the entry up again by its popup pointer, because other popups
 * may come and go in between.
 */
#include "app/shell/Popup/QLPopupManager.h"

#include <algorithm>
#include <vector>

#include "app/data/InstallationAudioBlocker.h"
#include "app/core/InputBlocker.h"
#include "app/shell/MobileKeyboardManager.h"
#include "app/shell/Popup/QLUICanvas.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Common::Popup {
namespace {

struct OpenPopup {
    IQLPopup* popup = nullptr;
    engine::Ref<engine::Component> component;
    std::function<void(bool)> callback;
    std::optional<int> cameraDepth;
    // Set once the stack has begun to close it, with the answer its opener will hear.
    bool closing = false;
    bool answer = false;
};

struct StackState {
    std::vector<OpenPopup> list;
    bool initialized = false;
    QLPopupManagerInputBlocker blocker;
    engine::Delegate<void()> backListener;
};

StackState& State() {
    static StackState state;
    // The reset assigns a fresh StackState to the same static object; a close that ends after it
    // finds no entry, and Finish just returns.
    static const engine::StaticStateReset reset("TB::QL::Common::Popup::QLPopupManager", [] { State() = StackState{}; });
    return state;
}

std::vector<OpenPopup>::iterator Find(IQLPopup* popup) {
    auto& list = State().list;
    return std::find_if(list.begin(), list.end(), [popup](const OpenPopup& entry) { return entry.popup == popup; });
}

// Empties the caller's callback before calling it, so a nested call that comes back here finds
// nothing left to answer. nullptr is assigned because a moved-from std::function may still hold
// something.
void AnswerOnce(std::function<void(bool)>& callback, bool answer) {
    auto once = std::move(callback);
    callback = nullptr;
    if (once) once(answer);
}

// Takes the entry off the stack: the blocker and the back key go with the last popup, and the
// canvas depth goes back to the newest remaining popup that set one, else to its own.
OpenPopup Remove(std::vector<OpenPopup>::iterator it) {
    auto& state = State();
    OpenPopup entry = std::move(*it);
    state.list.erase(it);
    if (state.list.empty()) {
        Core::InputBlocker::RemoveBlocker(&state.blocker);
        if (auto* keys = MobileKeyboardManager::Instance()) keys->RemoveBackListener(state.backListener);
    }
    // With A at depth 10, B without one and C at 30, closing C brings back 10, closing B changes
    // nothing, and closing A last resets the canvas.
    if (entry.cameraDepth) {
        auto withDepth = std::find_if(state.list.rbegin(), state.list.rend(),
                                      [](const OpenPopup& open) { return open.cameraDepth.has_value(); });
        if (withDepth != state.list.rend()) {
            QLUICanvas::OverrideCameraDepth(static_cast<float>(*withDepth->cameraDepth));
        } else {
            QLUICanvas::ResetCameraDepth();
        }
    }
    return entry;
}

// The end of a close: the popup has hidden.
void Finish(IQLPopup* popup) {
    auto it = Find(popup);
    if (it == State().list.end()) return;
    engine::Component* component = it->component.get();
    if (component) QLUICanvas::ReleaseUI(component->transform());
    if (component) engine::Destroy(component->gameObject());
    // Off the list before the opener is called, so an opener that opens the next popup at once
    // finds this one gone.
    OpenPopup entry = Remove(it);
    AnswerOnce(entry.callback, entry.answer);
}

}  // namespace

void QLPopupManager::Open(const std::string& templateName, std::any param, std::function<void(bool)> callback,
                          std::optional<int> cameraDepth, Matcher isT, bool oneInstance, Taker take) {
    auto& state = State();
    if (!state.initialized) {
        QLUICanvas::Load();
        state.initialized = true;
    }
    const std::string path = TemplateFolder + templateName;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    engine::GameObject* go = prefab ? prefab->Instantiate() : nullptr;
    IQLPopup* popup = go ? take(go) : nullptr;
    if (!popup) {
        engine::Debug::LogError("QLPopupManager: there is no popup template " + path + "; the popup is not shown.");
        if (go) engine::Destroy(go);
        AnswerOnce(callback, false);
        return;
    }
    // FindFirst also counts a popup that is closing, so a second one is refused while the first is
    // still hiding.
    if (oneInstance && FindFirst(isT)) {
        engine::Debug::LogWarning("QLPopupManager: a " + templateName + " is open already; another one is refused.");
        engine::Destroy(go);
        AnswerOnce(callback, false);
        return;
    }
    if (cameraDepth) QLUICanvas::OverrideCameraDepth(static_cast<float>(*cameraDepth));
    // Only the first popup adds the blocker and the back listener, matching Remove, which drops
    // them with the last.
    if (state.list.empty()) {
        Core::InputBlocker::AddBlocker(&state.blocker);
        if (!state.backListener) state.backListener = MobileKeyboardManager::Callback([] { HandleOnAndroidBackButton(); });
        MobileKeyboardManager::Instance()->AddBackListener(state.backListener, BackKeyPriority);
    }
    auto* component = dynamic_cast<engine::Component*>(popup);
    // Listed before Initialize and Show, so that an answer or a destruction during either can
    // already find its entry.
    state.list.push_back({popup, component, std::move(callback), cameraDepth});
    QLUICanvas::SetUI(go->transform());
    popup->Initialize(param);
    InstallationAudioBlocker::Instance().AddBlocker(component);
    // Show may finish after the popup is gone; the Ref tells, while the raw pointer could not.
    engine::Ref<engine::Component> alive(component);
    popup->Show([popup, alive] {
        if (!alive) return;
        popup->DoLogic([popup](bool confirm) { Answer(popup, confirm); });
    });
}

IQLPopup* QLPopupManager::TopPopup() {
    const auto& list = State().list;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->component && !it->closing) return it->popup;
    }
    return nullptr;
}

IQLPopup* QLPopupManager::FindFirst(Matcher isT) {
    for (const auto& entry : State().list) {
        if (entry.component && isT(entry.popup)) return entry.popup;
    }
    return nullptr;
}

void QLPopupManager::HideFirst(Matcher isT, std::function<void()> callback) {
    for (const auto& entry : State().list) {
        if (entry.component && !entry.closing && isT(entry.popup)) {
            Close(entry.popup, false, std::move(callback));
            // Leave the loop at once: a popup that hides immediately has already had its entry
            // erased.
            return;
        }
    }
    if (callback) callback();
}

// A popup's answer. A second answer of the same popup, or one while it closes, changes nothing.
void QLPopupManager::Answer(IQLPopup* popup, bool confirm) {
    auto it = Find(popup);
    if (it == State().list.end() || it->closing) return;
    Close(popup, confirm, {});
}

void QLPopupManager::Close(IQLPopup* popup, bool answer, std::function<void()> then) {
    auto it = Find(popup);
    if (it == State().list.end()) return;
    // Stored before Hide, which may finish within the call. From here Answer ignores the popup,
    // and if it is destroyed halfway OnPopupDestroyed still reports this answer.
    it->closing = true;
    it->answer = answer;
    InstallationAudioBlocker::Instance().RemoveBlocker(it->component.get());
    popup->Hide([popup, then = std::move(then)] {
        Finish(popup);
        if (then) then();
    });
}

void QLPopupManager::HideAll() {
    auto& state = State();
    for (auto it = state.list.rbegin(); it != state.list.rend(); ++it) {
        // With an empty done, Finish does not run here, so no entry is removed and no opener is
        // answered.
        if (it->component) it->popup->Hide({});
    }
    Core::InputBlocker::RemoveBlocker(&state.blocker);
}

bool QLPopupManager::IsShowing() { return !State().list.empty(); }
int QLPopupManager::OpenCount() { return static_cast<int>(State().list.size()); }
const QLPopupManagerInputBlocker& QLPopupManager::Blocker() { return State().blocker; }

void QLPopupManager::HandleOnAndroidBackButton() {
    auto& list = State().list;
    if (list.empty()) return;
    // The newest entry gets the key even while it closes, where TopPopup would pass over it;
    // Answer then drops a repeated cancel.
    if (list.back().component) list.back().popup->DoAndroidBackButtonLogic();
}

void QLPopupManager::OnPopupDestroyed(IQLPopup* popup) {
    auto it = Find(popup);
    if (it == State().list.end()) return;
    // Close has already removed the audio blocker of a closing popup.
    if (!it->closing) InstallationAudioBlocker::Instance().RemoveBlocker(it->component.get());
    if (auto* component = it->component.get()) QLUICanvas::ReleaseUI(component->transform());
    OpenPopup entry = Remove(it);
    AnswerOnce(entry.callback, entry.closing && entry.answer);
}

}  // namespace TB::QL::Common::Popup
