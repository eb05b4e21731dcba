/*
 * Keeps two priority-ordered lists: popups waiting to be shown and overlays that want to hear
 * about app events. A popup is shown with a callback into TriggerPopupQueue, which removes it and
 * shows the next, so the queue drives itself until it is empty. Loader, framework and study center
 * events pass through Broadcast to the listeners. Both lists hold raw pointers, paired with an
 * anchor that tells when an engine object is gone.
 */
#include "app/shell/OverlayPopupManager.h"

#include <algorithm>

#include "TBFramework/TBBase/TBBase.h"
#include "app/shell/Loader.h"
#include "app/shell/ShellLinks.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Core {
namespace {

// Never destroyed at exit: the manager unsubscribes from statics that may already be gone then.
OverlayPopupManager*& Holder() {
    static OverlayPopupManager* instance = nullptr;
    // Deleting the manager runs its destructor, which unsubscribes it; clearing the pointer lets
    // the next Instance call build a new one.
    static const engine::StaticStateReset reset("TB::QL::Core::OverlayPopupManager", [] {
        delete Holder();
        Holder() = nullptr;
    });
    return instance;
}

Common::SceneName ReadSceneName(const std::string& name) {
    Common::SceneName scene = Common::SceneName::StartScene;
    // The parse result is ignored, so listeners get a scene even for a name that is no SceneName
    // value.
    Common::TryParseSceneName(name, scene);
    return scene;
}

}  // namespace

// The popup must be alive here, as the cast looks at the object itself. One that is not an engine
// object gets no anchor and never counts as gone, so its owner has to remove it before destroying
// it.
OverlayPopupManager::Entry::Entry(IOverlayPopup* popup) : popup(popup) {
    if (auto* object = dynamic_cast<engine::Object*>(popup)) anchor = object->GetAnchor();
}

OverlayPopupManager& OverlayPopupManager::Instance() {
    auto*& holder = Holder();
    if (!holder) holder = new OverlayPopupManager();
    return *holder;
}

OverlayPopupManager::OverlayPopupManager() {
    // The handlers are kept as members because the destructor needs the same delegates to
    // unsubscribe; they capture this and must not outlive the manager.
    _moduleOnScreenHandler = [this](std::string moduleName, bool open) { HandleModuleOnScreen(std::move(moduleName), open); };
    _studyCenterHandler = [this](bool open) { HandleStudyCenterVisibility(open); };
    Loader::AddListener(this);
    Common::ShellLinks::StudyCenterVisibilityChanged().Add(_studyCenterHandler);
    SubscribeToFramework();
}

OverlayPopupManager::~OverlayPopupManager() {
    Loader::RemoveListener(this);
    Common::ShellLinks::StudyCenterVisibilityChanged().Remove(_studyCenterHandler);
    if (auto* root = Base::TBBase::Current(); root && _subscribedToFramework) root->OnIsOnScreen.Remove(_moduleOnScreenHandler);
}

// The framework root may come after the manager; it is looked for again at every loader event.
void OverlayPopupManager::SubscribeToFramework() {
    if (_subscribedToFramework) return;
    if (auto* root = Base::TBBase::Current()) {
        root->OnIsOnScreen.Add(_moduleOnScreenHandler);
        _subscribedToFramework = true;
    }
}

// A larger number goes nearer the front, so FreezeTime stands before StudyTimeLimit; an unlisted
// type counts as 0 and goes last.
int OverlayPopupManager::Priority(OverlayPopupType type) {
    switch (type) {
        case OverlayPopupType::StudyTimeLimit: return 1;
        case OverlayPopupType::FreezeTime: return 2;
    }
    return 0;
}

bool OverlayPopupManager::Contains(const std::vector<Entry>& list, const IOverlayPopup* popup) {
    return std::any_of(list.begin(), list.end(), [popup](const Entry& entry) { return entry.popup == popup; });
}

void OverlayPopupManager::InsertByPriority(std::vector<Entry>& list, IOverlayPopup* popup) {
    const int priority = Priority(popup->PopupType());
    // Destroyed entries must leave before the search below, which calls PopupType on the entries
    // it passes.
    std::erase_if(list, [](const Entry& entry) { return entry.Gone(); });
    // Only a strictly lower priority is passed over by the newcomer, so equals keep their order of
    // arrival: into priorities 2, 1 a new 2 goes second and a new 1 goes last.
    auto at = std::find_if(list.begin(), list.end(),
                           [priority](const Entry& entry) { return Priority(entry.popup->PopupType()) < priority; });
    list.insert(at, Entry(popup));
}

void OverlayPopupManager::AddGlobalEventListener(IOverlayPopup* listener) {
    if (!listener || Contains(_listenerList, listener)) return;
    InsertByPriority(_listenerList, listener);
}

void OverlayPopupManager::RemoveGlobalEventListener(IOverlayPopup* listener) {
    std::erase_if(_listenerList, [listener](const Entry& entry) { return entry.popup == listener; });
}

void OverlayPopupManager::AddPopupToQueue(IOverlayPopup* popup) {
    if (!popup) return;
    if (!Contains(_popupList, popup)) InsertByPriority(_popupList, popup);
    if (!_queueStarted) TriggerPopupQueue(nullptr);
}

// With FreezeTime and StudyTimeLimit queued, the first call shows FreezeTime; its closing removes
// it and shows StudyTimeLimit, whose closing finds the list empty and stops the queue.
void OverlayPopupManager::TriggerPopupQueue(IOverlayPopup* previous) {
    if (previous) RemovePopupFromQueue(previous);
    std::erase_if(_popupList, [](const Entry& entry) { return entry.Gone(); });
    if (_popupList.empty()) {
        _queueStarted = false;
        return;
    }
    // Set before ShowPopup, which might call back at once: the nested call may stop the queue, and
    // setting the flag afterwards would mark it as running again.
    _queueStarted = true;
    _popupList.front().popup->ShowPopup([this](IOverlayPopup* closed) { TriggerPopupQueue(closed); });
}

void OverlayPopupManager::RemovePopupFromQueue(IOverlayPopup* popup) {
    auto it = std::find_if(_popupList.begin(), _popupList.end(), [popup](const Entry& entry) { return entry.popup == popup; });
    if (it != _popupList.end()) _popupList.erase(it);
}

void OverlayPopupManager::RemovePopupsOfType(const std::type_info& type) {
    // Gone is tested first because typeid on a dereferenced pointer reads the live object to find
    // its class; a subclass of the wanted type does not match.
    std::erase_if(_popupList, [&type](const Entry& entry) { return entry.Gone() || typeid(*entry.popup) == type; });
}

// The running flag is left alone: when the popup on screen closes, TriggerPopupQueue finds nothing
// to remove and either shows what was queued since or stops the queue.
void OverlayPopupManager::ClearPopupQueue() { _popupList.clear(); }

template <class F>
void OverlayPopupManager::Broadcast(F&& tell) {
    std::erase_if(_listenerList, [](const Entry& entry) { return entry.Gone(); });
    // A copy: listeners may register, leave or be destroyed while they are told.
    const std::vector<Entry> listeners = _listenerList;
    for (const auto& entry : listeners) {
        // Copied entries share their anchor with the originals, so a listener destroyed by an
        // earlier one in this loop is noticed here. One added meanwhile is first told at the next
        // event.
        if (!entry.Gone()) tell(entry.popup);
    }
}

void OverlayPopupManager::OnEvent(LoaderEventType type) {
    SubscribeToFramework();
    // At both moments LastLoadedScene is the scene being entered, but the arguments swap: going
    // from Book to MiniGame, the start passes (Book, MiniGame) and the finish (MiniGame, Book).
    if (type == LoaderEventType::FadeInStart) {
        const auto current = ReadSceneName(Loader::PrevioutsLoadedScene());
        const auto target = ReadSceneName(Loader::LastLoadedScene());
        Broadcast([&](IOverlayPopup* listener) { listener->OnSceneTransitionStart(current, target); });
    } else if (type == LoaderEventType::FadeOutFinish) {
        const auto current = ReadSceneName(Loader::LastLoadedScene());
        const auto previous = ReadSceneName(Loader::PrevioutsLoadedScene());
        Broadcast([&](IOverlayPopup* listener) { listener->OnSceneTransitionFinish(current, previous); });
    }
}

void OverlayPopupManager::HandleModuleOnScreen(std::string moduleName, bool open) {
    Broadcast([&](IOverlayPopup* listener) { listener->OnFrameWorkModuleVisibilityChanged(moduleName, open); });
}

void OverlayPopupManager::HandleStudyCenterVisibility(bool open) {
    Broadcast([&](IOverlayPopup* listener) { listener->OnStudyCenterVisibilityChanged(open); });
}

}  // namespace TB::QL::Core
