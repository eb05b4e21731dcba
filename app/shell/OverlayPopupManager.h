#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/shell/IOverlayPopup.h"
#include "app/shell/LoaderEventType.h"
#include "app/utils/IEventListener.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace TB::QL::Core {

// Queues the overlay popups by priority (the rest period before the study-time limit) and shows
// them one at a time: the one on screen stays first in the queue until it calls back, even when
// one of higher priority is queued meanwhile. Tells every registered overlay, by priority, about
// scene changes, framework screens and the study center. The loader empties the queue at the
// start of every fade-in. Overlays that are engine objects and have been destroyed drop out.
// Main thread only.
class OverlayPopupManager : public Utils::IEventListener<LoaderEventType> {
public:
    // Made on first use: it then listens to the loader, the framework root and the study center.
    static OverlayPopupManager& Instance();
    static int Priority(OverlayPopupType type);

    void AddGlobalEventListener(IOverlayPopup* listener);
    void RemoveGlobalEventListener(IOverlayPopup* listener);
    // Queues it unless it is queued already, and starts the queue when it is not running.
    void AddPopupToQueue(IOverlayPopup* popup);
    // `previous` (may be none) has closed: it leaves the queue and the next one shows.
    void TriggerPopupQueue(IOverlayPopup* previous);
    void RemovePopupFromQueue(IOverlayPopup* popup);
    // Every queued popup of exactly this class, and every destroyed one.
    template <class T>
    void RemovePopupFromQueue() {
        RemovePopupsOfType(typeid(T));
    }
    // Empties the queue; a popup on screen stays and the queue still counts as running.
    void ClearPopupQueue();
    // An overlay popup is on screen (the queue runs).
    bool PopupInScreen() const { return _queueStarted; }

    int QueuedCount() const { return static_cast<int>(_popupList.size()); }
    // It waits in the queue or is the one on screen.
    bool IsQueued(const IOverlayPopup* popup) const { return Contains(_popupList, popup); }
    int ListenerCount() const { return static_cast<int>(_listenerList.size()); }

    void OnEvent(LoaderEventType type) override;

    OverlayPopupManager();
    ~OverlayPopupManager() override;
    OverlayPopupManager(const OverlayPopupManager&) = delete;
    OverlayPopupManager& operator=(const OverlayPopupManager&) = delete;

private:
    struct Entry {
        explicit Entry(IOverlayPopup* popup);
        bool Gone() const { return anchor && !anchor->object; }
        IOverlayPopup* popup;
        std::shared_ptr<engine::detail::Anchor> anchor;
    };

    static void InsertByPriority(std::vector<Entry>& list, IOverlayPopup* popup);
    static bool Contains(const std::vector<Entry>& list, const IOverlayPopup* popup);
    void RemovePopupsOfType(const std::type_info& type);
    // Tells every registered overlay from the front; destroyed ones drop out.
    template <class F>
    void Broadcast(F&& tell);
    void SubscribeToFramework();
    void HandleModuleOnScreen(std::string moduleName, bool open);
    void HandleStudyCenterVisibility(bool open);

    std::vector<Entry> _listenerList;
    std::vector<Entry> _popupList;
    bool _queueStarted = false;
    bool _subscribedToFramework = false;
    engine::Delegate<void(std::string, bool)> _moduleOnScreenHandler;
    engine::Delegate<void(bool)> _studyCenterHandler;
};

}  // namespace TB::QL::Core
