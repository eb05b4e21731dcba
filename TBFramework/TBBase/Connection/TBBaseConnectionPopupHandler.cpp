/*
 * Builds the connection popups and hands them to the generic popup manager, keeping the ids of
 * try-again popups per requester. An id is listed from just before its popup is shown until the
 * popup is answered or its requester is cleared. The one-button popups are not listed, so clearing
 * a requester never closes them.
 */
#include "TBFramework/TBBase/Connection/TBBaseConnectionPopupHandler.h"

#include <algorithm>

#include "TBFramework/TBBase/Connection/TBBaseConnectionLocalizedMessages.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionLogger.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBPermissions/TBPermissionHandler.h"
#include "engine/core/Application.h"
#include "engine/text/Utf.h"

namespace TB::Base {
namespace {

using GenericPopup::HeaderIcons;
using GenericPopup::TBGenericPopupConfiguration;
using GenericPopup::TBGenericPopupManager;

}  // namespace

void TBBaseConnectionPopupHandler::Initialize(bool connectionScreenEnabled, bool canGamePlayOffline) {
    _connectionScreenEnabled = connectionScreenEnabled;
    _canGamePlayOffline = canGamePlayOffline;
}

// The pointer leads into the vector, so adding or erasing a requester can invalidate it; look it
// up again instead of keeping it.
std::vector<int64_t>* TBBaseConnectionPopupHandler::Find(const std::string& requesterId) {
    for (auto& [id, popups] : _activeAndPendingPopups)
        if (id == requesterId) return &popups;
    return nullptr;
}

std::vector<int64_t> TBBaseConnectionPopupHandler::PopupIds(const std::string& requesterId) const {
    for (const auto& [id, popups] : _activeAndPendingPopups)
        if (id == requesterId) return popups;
    return {};
}

// Does nothing if the requester has already been cleared. An emptied list stays in place and keeps
// the requester's position.
void TBBaseConnectionPopupHandler::RemoveId(const std::string& requesterId, int64_t popupId) {
    if (auto* popups = Find(requesterId)) std::erase(*popups, popupId);
}

void TBBaseConnectionPopupHandler::TryShowTryAgainPopup(const std::string& requesterId,
                                                        const TryAgainConnectionPopupConfig& config) {
    if (!_connectionScreenEnabled) {
        // Runs inside this call, so the requester's retry may begin before TryShowTryAgainPopup
        // returns.
        if (config.TryAgainCallback) config.TryAgainCallback(true);
        return;
    }
    if (!Find(requesterId)) _activeAndPendingPopups.emplace_back(requesterId, std::vector<int64_t>{});

    std::string leftButton;
    // Without offline play the left button's text stays empty, even if the config brings its own
    // cancel text.
    if (_canGamePlayOffline)
        leftButton = engine::Utf::IsBlank(config.CancelButtonText) ? TBBaseConnectionLocalizedMessages::Cancel() : config.CancelButtonText;
    const std::string message =
        engine::Utf::IsBlank(config.Message) ? TBBaseConnectionLocalizedMessages::GenericTryAgainPopupMessage() : config.Message;
    const TBGenericPopupConfiguration popup(message, TBBaseConnectionLocalizedMessages::TryAgain(), leftButton,
                                            HeaderIcons::Nubo_Annoyed, config.Watermark, false, false);
    // Recorded before showing, so an answer arriving during ShowPopup finds the id to remove and
    // leaves no stale one behind.
    Find(requesterId)->push_back(popup.PopupID);

    // The popup outlives this call, so its callback holds copies of the id, the requester and the
    // answer callback instead of references to locals or to config.
    const int64_t popupId = popup.PopupID;
    const auto onTryAgain = config.TryAgainCallback;
    TBGenericPopupManager::ShowPopup(
        popup,
        [this, requesterId, popupId, onTryAgain](bool tryAgain) {
            // Removed before the requester is told: if its callback leads to ClearPendingPopups,
            // the popup just answered isn't closed again.
            RemoveId(requesterId, popupId);
            if (onTryAgain) onTryAgain(tryAgain);
        },
        config.PopupShownCallback,
        [](std::string target) {
            if (target != OpenSettingsHrefId) return;
            TBBaseConnectionLogger::Log(ClassName, "Open app settings");
            Permissions::TBPermissionHandler::ShowAppSettings();
        });
}

void TBBaseConnectionPopupHandler::ClearPendingPopups(const std::string& requesterId) {
    const auto it = std::find_if(_activeAndPendingPopups.begin(), _activeAndPendingPopups.end(),
                                 [&](const auto& entry) { return entry.first == requesterId; });
    if (it == _activeAndPendingPopups.end()) return;
    // The ids are moved out and the entry erased before anything is closed, so code that runs
    // during closing can change the list without disturbing this loop.
    const auto popups = std::move(it->second);
    _activeAndPendingPopups.erase(it);
    for (const int64_t popupId : popups) TBGenericPopupManager::ClosePopup(popupId);
}

// Shared by the two final notices; any generic popup close leads to onClosed, as there is no
// choice to pass on.
void TBBaseConnectionPopupHandler::ShowOneButtonPopup(const std::string& message, std::function<void()> onClosed) {
    const TBGenericPopupConfiguration popup(message, TBBaseConnectionLocalizedMessages::OK(), HeaderIcons::Nubo_Annoyed,
                                            "", false, false);
    TBGenericPopupManager::ShowPopup(popup, std::move(onClosed));
}

void TBBaseConnectionPopupHandler::ShowAppMustClosePopup() {
    ShowOneButtonPopup(TBBaseConnectionLocalizedMessages::AppMustCloseMessage(), [] { engine::Application::Quit(); });
}

void TBBaseConnectionPopupHandler::ShowPartiallyOnlinePopup(std::function<void()> onClosed) {
    ShowOneButtonPopup(TBBaseConnectionLocalizedMessages::ServicesPartiallyOnlineMessage(), std::move(onClosed));
}

}  // namespace TB::Base
