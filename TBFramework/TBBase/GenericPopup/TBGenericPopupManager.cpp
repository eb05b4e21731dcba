/*
 * Runs the popup queue: it shows one popup, passes its taps to the asker's callbacks and moves on
 * to the next when it closes. ShowPopup clones the configuration and calls Show, which either
 * displays it or queues it. Display builds the UI from a template and connects its events to the
 * handlers. A button answer runs the close callback and then Close, which displays the next popup
 * or marks the manager idle. The current id, UI and callbacks belong to the popup on screen and
 * change together.
 */
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"

#include <algorithm>
#include <utility>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupCustomUIConfig.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupUI.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "TBFramework/TBBase/Utilities/TBBaseSingleton.h"

namespace TB::Base::GenericPopup {
namespace {

TBGenericPopupManager::CloseCallback AfterAnyButton(std::function<void()> onClose) {
    // An empty callback must stay empty: wrapped, it would pass the later test for a callback and
    // throw when called.
    if (!onClose) return {};
    return [onClose = std::move(onClose)](bool) { onClose(); };
}

}  // namespace

TBGenericPopupManager& TBGenericPopupManager::Instance() { return TBBaseSingleton<TBGenericPopupManager>::Instance(); }

TBGenericPopupManager* TBGenericPopupManager::Current() { return TBBaseSingleton<TBGenericPopupManager>::Current(); }

TBGenericPopupManager::~TBGenericPopupManager() = default;

TBGenericPopupUI* TBGenericPopupManager::CurrentPopupUI() const { return _genericPopupUI.get(); }

int64_t TBGenericPopupManager::ShowPopup(const TBGenericPopupConfiguration& configuration, CloseCallback onClose,
                                         ShowCallback onShow, LinkCallback onLink) {
    // The clone lets the caller change or drop its configuration while the popup waits. It has the
    // same PopupID, so asking again with the same object is refused until the first popup has
    // closed.
    return Instance().Show(configuration.Clone(), std::move(onClose), std::move(onShow), std::move(onLink));
}
int64_t TBGenericPopupManager::ShowPopup(const TBGenericPopupCustomConfiguration& configuration, CloseCallback onClose,
                                         ShowCallback onShow, LinkCallback onLink) {
    return Instance().Show(configuration.Clone(), std::move(onClose), std::move(onShow), std::move(onLink));
}
int64_t TBGenericPopupManager::ShowPopup(const TBGenericPopupConfiguration& configuration, std::function<void()> onClose,
                                         ShowCallback onShow, LinkCallback onLink) {
    // The wrapped callback takes a bool, which selects the overload above rather than this one
    // again.
    return ShowPopup(configuration, AfterAnyButton(std::move(onClose)), std::move(onShow), std::move(onLink));
}
int64_t TBGenericPopupManager::ShowPopup(const TBGenericPopupCustomConfiguration& configuration,
                                         std::function<void()> onClose, ShowCallback onShow, LinkCallback onLink) {
    return ShowPopup(configuration, AfterAnyButton(std::move(onClose)), std::move(onShow), std::move(onLink));
}

void TBGenericPopupManager::ClosePopup(int64_t popupId) {
    // Goes through Current, which may be null, because with no manager there is nothing to close.
    if (auto* manager = Current()) manager->Close(popupId);
}

bool TBGenericPopupManager::IsShowing() {
    const auto* manager = Current();
    return manager && manager->_isShowing;
}

// The pointer leads into the vector and holds only until an entry is added or erased.
TBGenericPopupManager::PendingPopupData* TBGenericPopupManager::FindWaiting(int64_t popupId) {
    for (auto& [id, data] : _pendingPopups)
        if (id == popupId) return &data;
    return nullptr;
}

int64_t TBGenericPopupManager::Show(std::unique_ptr<Core::TBGenericPopupBaseConfiguration> configuration,
                                    CloseCallback onClose, ShowCallback onShow, LinkCallback onLink) {
    // Read first, as the next statement moves the configuration away.
    const int64_t id = configuration->PopupID;
    // The configuration becomes shared here, so copying this struct later does not clone it again.
    PendingPopupData popup{std::move(configuration), std::move(onShow), std::move(onClose), std::move(onLink)};
    if (_isShowing) {
        if (id == _currentGenericPopupId || FindWaiting(id)) {
            // Two popups under one id could never be told apart when one of them is closed.
            TBLogger::LogError(ClassName, "A popup with the id " + std::to_string(id) +
                                              " is already shown or waiting; this one is not shown. Give each popup "
                                              "its own configuration.");
            return id;
        }
        _pendingPopups.emplace_back(id, std::move(popup));
        return id;
    }
    // Shown directly, this popup never enters the list. With A on screen and B and C queued the
    // list holds two; when A closes and B shows it still holds two, and when B closes it holds
    // only C.
    Display(popup);
    return id;
}

void TBGenericPopupManager::Display(const PendingPopupData& popup) {
    const auto& configuration = *popup.PopupConfiguration;
    TBLogger::Log(ClassName, "Showing popup " + std::to_string(configuration.PopupID) + ": \"" +
                                 configuration.MessageText + "\" [" + configuration.RightButtonText +
                                 (configuration.LeftButtonText.empty() ? "" : "] [" + configuration.LeftButtonText) + "]");
    // Set before the template is built: if building fails, the handler and Close below need this
    // state to recognise the popup as the current one.
    _isShowing = true;
    _currentGenericPopupId = configuration.PopupID;

    _customUIConfig = TBGenericPopupCustomUIConfig::LoadConfigSetup();
    std::string templatePath = configuration.IsScalable ? GenericPopupResourcePath : GenericPopupFixedSizeResourcePath;
    // A configured replacement takes the place of both built-in templates, whatever IsScalable
    // says.
    if (_customUIConfig && _customUIConfig->isConfigured) templatePath = _customUIConfig->customPopupTemplate;

    TBGenericPopupUI* ui = nullptr;
    if (const auto* prefab = engine::Resources::LoadPrefab(templatePath)) {
        if (auto* root = prefab->Instantiate()) {
            engine::DontDestroyOnLoad(root);
            ui = root->GetComponent<TBGenericPopupUI>();
            if (!ui) {
                TBLogger::LogError(ClassName, "The popup template '" + templatePath + "' has no TBGenericPopupUI.");
                // Without the component nothing could ever close this object, and it would outlive
                // scene changes.
                engine::Destroy(root);
            }
        }
    } else {
        TBLogger::LogError(ClassName, "The popup template '" + templatePath + "' is not registered.");
    }
    // The UI may be null here. It and the callbacks are stored before the failure branch, because
    // the handler compares its argument with this field and then runs the stored close callback.
    _genericPopupUI = ui;
    _currentPopupClosedCallback = popup.OnCloseCallback;
    _hrefTextTappedCallback = popup.OnHrefTextTappedCallback;
    const ShowCallback onShow = popup.OnShowCallback;

    if (!ui) {
        // Nothing can be tapped: answer as the back key would, so the asker is not left waiting.
        HandleOnPopupButtonOneTapped(nullptr, false);
        // The show callback is skipped, as nothing was displayed.
        return;
    }
    // Each handler remembers its own UI, so an event from a popup that has since been replaced can
    // be told apart and ignored.
    ui->OnPopupButtonOneTapped.Add([this, ui](bool isRightButton) { HandleOnPopupButtonOneTapped(ui, isRightButton); });
    ui->OnHrefTextTapped.Add([this, ui](std::string target) { HandleOnHrefTextTapped(ui, target); });
    ui->SetupPopupAndShow(configuration);
    if (onShow) onShow();
}

void TBGenericPopupManager::HandleOnPopupButtonOneTapped(TBGenericPopupUI* ui, bool isRightButton) {
    if (ui != _genericPopupUI.get()) return;  // a popup already closed
    // Kept in a local because the callback may itself close this popup and bring up the next.
    // Close(id) then finds another current id and leaves the new popup alone.
    const int64_t id = _currentGenericPopupId;
    TBLogger::Log(ClassName, "Popup " + std::to_string(id) + " answered with the " +
                                 (isRightButton ? "right button" : "left button or the back key"));
    // Runs a copy, since closing from inside the callback clears or replaces the member while the
    // function is still executing.
    if (const auto onClose = _currentPopupClosedCallback) onClose(isRightButton);
    Close(id);
}

void TBGenericPopupManager::HandleOnHrefTextTapped(TBGenericPopupUI* ui, const std::string& target) {
    if (ui != _genericPopupUI.get()) return;
    // Copied for the same reason as the close callback. A link tap leaves the popup open.
    if (const auto onLink = _hrefTextTappedCallback) onLink(target);
}

void TBGenericPopupManager::Close(int64_t popupId) {
    if (!_isShowing || popupId != _currentGenericPopupId) {
        std::erase_if(_pendingPopups, [popupId](const auto& entry) { return entry.first == popupId; });
        return;
    }
    if (auto* ui = _genericPopupUI.get()) ui->Dispose();
    _genericPopupUI = nullptr;
    _customUIConfig.reset();
    // A popup that came from the queue still has its entry. Left there, it would be at the front
    // again and be shown once more.
    std::erase_if(_pendingPopups, [popupId](const auto& entry) { return entry.first == popupId; });
    _currentPopupClosedCallback = {};
    _hrefTextTappedCallback = {};
    if (!_pendingPopups.empty()) {
        // It stays in the list while on screen; copied, as its show callback may queue others.
        const PendingPopupData next = _pendingPopups.front().second;
        // _isShowing stays true through the handover, so a popup asked for from a callback joins
        // the queue instead of opening over this one.
        Display(next);
        return;
    }
    _isShowing = false;
    _currentGenericPopupId = -1;
}

}  // namespace TB::Base::GenericPopup
