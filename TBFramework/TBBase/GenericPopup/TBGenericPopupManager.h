#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupBaseConfiguration.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupConfiguration.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupCustomConfiguration.h"
#include "engine/core/Ref.h"

namespace TB::Base::GenericPopup {

class TBGenericPopupUI;
class TBGenericPopupCustomUIConfig;

// The framework's one message box. Exactly one generic popup is on screen at a time; one asked
// for meanwhile waits and shows when the ones before it have closed. The popup lives on a hidden
// object kept across scene loads. Main thread only.
class TBGenericPopupManager {
public:
    static constexpr const char* ClassName = "TBGenericPopupManager";
    static constexpr const char* GenericPopupResourcePath = "TBGenericPopup";
    static constexpr const char* GenericPopupFixedSizeResourcePath = "TBGenericPopupFixedSize";

    // true: the right button; false: the left button or the back key.
    using CloseCallback = std::function<void(bool)>;
    using ShowCallback = std::function<void()>;
    using LinkCallback = std::function<void(std::string)>;  // the tapped link's target

    // Answers the configuration's PopupID. The show callback runs when the popup is displayed,
    // not when it is asked for. A popup whose id is already on screen or waiting is refused
    // (logged) and never shows.
    static int64_t ShowPopup(const TBGenericPopupConfiguration& configuration, CloseCallback onClose,
                             ShowCallback onShow = {}, LinkCallback onLink = {});
    static int64_t ShowPopup(const TBGenericPopupCustomConfiguration& configuration, CloseCallback onClose,
                             ShowCallback onShow = {}, LinkCallback onLink = {});
    // The close callback runs after any button or the back key.
    static int64_t ShowPopup(const TBGenericPopupConfiguration& configuration, std::function<void()> onClose,
                             ShowCallback onShow = {}, LinkCallback onLink = {});
    static int64_t ShowPopup(const TBGenericPopupCustomConfiguration& configuration, std::function<void()> onClose,
                             ShowCallback onShow = {}, LinkCallback onLink = {});

    // Closes the popup on screen when it has this id (without its close callback), else drops
    // a waiting popup with it (none of its callbacks ever run); any other id does nothing.
    static void ClosePopup(int64_t popupId);
    // False when the manager does not exist yet.
    static bool IsShowing();

    static TBGenericPopupManager& Instance();
    static TBGenericPopupManager* Current();

    int64_t CurrentGenericPopupId() const { return _currentGenericPopupId; }
    int WaitingCount() const { return static_cast<int>(_pendingPopups.size()); }
    // The UI of the popup on screen; null when none.
    TBGenericPopupUI* CurrentPopupUI() const;

    ~TBGenericPopupManager();

private:
    struct PendingPopupData {
        std::shared_ptr<const Core::TBGenericPopupBaseConfiguration> PopupConfiguration;
        ShowCallback OnShowCallback;
        CloseCallback OnCloseCallback;
        LinkCallback OnHrefTextTappedCallback;
    };

    int64_t Show(std::unique_ptr<Core::TBGenericPopupBaseConfiguration> configuration, CloseCallback onClose,
                 ShowCallback onShow, LinkCallback onLink);
    void Display(const PendingPopupData& popup);
    void Close(int64_t popupId);
    void HandleOnPopupButtonOneTapped(TBGenericPopupUI* ui, bool isRightButton);
    void HandleOnHrefTextTapped(TBGenericPopupUI* ui, const std::string& target);
    PendingPopupData* FindWaiting(int64_t popupId);

    bool _isShowing = false;
    engine::Ref<TBGenericPopupUI> _genericPopupUI;
    // Waiting popups in the order they were added; the one on screen stays here until it closes.
    std::vector<std::pair<int64_t, PendingPopupData>> _pendingPopups;
    int64_t _currentGenericPopupId = -1;
    CloseCallback _currentPopupClosedCallback;
    LinkCallback _hrefTextTappedCallback;
    std::shared_ptr<TBGenericPopupCustomUIConfig> _customUIConfig;  // held while a popup shows
};

}  // namespace TB::Base::GenericPopup
