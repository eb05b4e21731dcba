/*
 * Exports a QR-code sprite to a PNG file and hands that file to the photo saver when the save
 * button is tapped. The first opening runs Setup, which fills in the path and the saver that later
 * taps depend on. The saver answers through one of three events; the handler for it drops all
 * three subscriptions and puts up a message. Closing that message leads to Finish, which the
 * window's close logic also uses, and Finish hides the window and gives the answer away.
 */
#include "app/shell/UserGuide/FollowOfficialWeChatAccountPopup.h"

#include <filesystem>

#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "TBFramework/TBAccount/TBAccountPhotoSaver.h"
#include "app/shell/Popup/MessageConfirmNegativePopup.h"
#include "app/shell/Popup/MessageConfirmPositivePopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/core/QLLogger.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/AtomicFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace TB::QL::Core::UserGuide {
namespace {

using Account::Utilities::PhotoSaving::TBAccountPhotoSaver;
using Common::Popup::QLMessagePopupBase;
using Common::Popup::QLPopupManager;

constexpr const char* LogTag = "FollowOfficialWeChatAccountPopup";

// The outcome only has to be acknowledged, so the message gets a confirm label and no cancel
// button. Both callers ignore the bool it comes back with.
QLMessagePopupBase::MessagePopupProxyParam OkMessage(const char* text) {
    return {text, "", "确定", "", QLMessagePopupBase::CancelButtonType::None};
}

}  // namespace

std::string FollowOfficialWeChatAccountPopup::PhotoPath() {
    return engine::Application::persistentDataPath() + QRCodeFileName;
}

void FollowOfficialWeChatAccountPopup::DoLogic(std::function<void(bool)> answer) {
    _closeCallback = std::move(answer);
    gameObject()->SetActive(true);
    // Later openings skip Setup, so the save button keeps a single listener and one tap starts one
    // save.
    if (!_initialized) Setup();
}

void FollowOfficialWeChatAccountPopup::Setup() {
    _initialized = true;
    _accountPhotoSaver = &TBAccountPhotoSaver::Instance();
    _photoPath = PhotoPath();
    WriteQRCodeFile();
    if (saveButton) saveButton->onClick().AddListener(engine::Bind(this, &FollowOfficialWeChatAccountPopup::OnSaveButtonTap));
}

void FollowOfficialWeChatAccountPopup::WriteQRCodeFile() {
    std::error_code code;
    // A file that is already there is kept without looking at its content, so a changed picture
    // needs a new file name to reach devices that hold the old one. With the error code the check
    // does not throw; if it fails it counts as absent and the write is tried.
    if (std::filesystem::exists(_photoPath, code)) return;
    const auto texture = qrCode ? engine::TextureCache::Find(qrCode->sprite()) : nullptr;
    if (!texture) {
        QLLogger::Log(LogTag, "The QR-code picture is missing; nothing to save.", QLLogger::Type::Error);
        return;
    }
    const auto png = texture->EncodeToPNG();
    std::string error;
    // The size is passed explicitly because PNG data contains zero bytes, at which a plain C
    // string would end.
    if (!engine::AtomicFile::Write(_photoPath, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                                   &error)) {
        QLLogger::Log(LogTag, "Could not write the QR code: " + error, QLLogger::Type::Error);
    }
}

void FollowOfficialWeChatAccountPopup::OnSaveButtonTap() {
    if (!_accountPhotoSaver) return;
    // Subscribed before the save starts, so an answer raised during the call itself is heard too.
    Subscribe();
    _accountPhotoSaver->TrySavePhoto(_photoPath);
}

void FollowOfficialWeChatAccountPopup::Subscribe() {
    // First removed, so that a second tap never subscribes twice.
    Unsubscribe();
    _accountPhotoSaver->OnDenied.Add(engine::Bind(this, &FollowOfficialWeChatAccountPopup::HandleOnDenied));
    _accountPhotoSaver->OnSavedPhotoSucceed.Add(engine::Bind(this, &FollowOfficialWeChatAccountPopup::HandleOnSavedPhotoSucceed));
    _accountPhotoSaver->OnSavedPhotoFailed.Add(engine::Bind(this, &FollowOfficialWeChatAccountPopup::HandleOnSavedPhotoFailed));
}

void FollowOfficialWeChatAccountPopup::Unsubscribe() {
    if (!_accountPhotoSaver) return;
    // Removal builds new binds, so it relies on a bind of the same object and method matching the
    // one that was added.
    _accountPhotoSaver->OnDenied.Remove(engine::Bind(this, &FollowOfficialWeChatAccountPopup::HandleOnDenied));
    _accountPhotoSaver->OnSavedPhotoSucceed.Remove(engine::Bind(this, &FollowOfficialWeChatAccountPopup::HandleOnSavedPhotoSucceed));
    _accountPhotoSaver->OnSavedPhotoFailed.Remove(engine::Bind(this, &FollowOfficialWeChatAccountPopup::HandleOnSavedPhotoFailed));
}

void FollowOfficialWeChatAccountPopup::HandleOnSavedPhotoSucceed() {
    Account::TBAccountBindingManager::Instance().OpenSocialApp();
    Unsubscribe();
    // The window may be destroyed while the message is still up; the reference then tests false
    // and Finish is skipped.
    engine::Ref<FollowOfficialWeChatAccountPopup> self(this);
    QLPopupManager::ShowPopup<Common::Popup::MessageConfirmPositivePopup>(
        OkMessage(SavedMessage), std::function<void(bool)>([self](bool) {
            if (self) self->Finish(true);
        }),
        MessageCameraDepth);
}

void FollowOfficialWeChatAccountPopup::HandleOnDenied() { ShowFailure(); }
void FollowOfficialWeChatAccountPopup::HandleOnSavedPhotoFailed() { ShowFailure(); }

void FollowOfficialWeChatAccountPopup::ShowFailure() {
    Unsubscribe();
    engine::Ref<FollowOfficialWeChatAccountPopup> self(this);
    QLPopupManager::ShowPopup<Common::Popup::MessageConfirmNegativePopup>(
        OkMessage(SaveFailedMessage), std::function<void(bool)>([self](bool) {
            if (self) self->Finish(false);
        }),
        MessageCameraDepth);
}

void FollowOfficialWeChatAccountPopup::Finish(bool result) {
    gameObject()->SetActive(false);
    // The callback is taken out before it runs. A second Finish finds it empty and answers
    // nothing, and a callback that opens the window again can store a new answer without losing
    // it.
    auto callback = std::exchange(_closeCallback, {});
    if (callback) callback(result);
}

void FollowOfficialWeChatAccountPopup::OnDestroy() {
    // The saver is a shared instance and its events hold binds to this window, so they must be
    // gone before the window is.
    Unsubscribe();
    QLWindowBase::OnDestroy();
}

}  // namespace TB::QL::Core::UserGuide
