/*
 * Draws the parameter's text as a QR code, registers the texture under a name and hands the image
 * that name. Taps go to the callback DoLogic stored, and OnDestroy takes the texture out of the
 * cache.
 */
#include "app/shell/Popup/QRCodePopup.h"

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/core/QLLogger.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/RawImage.h"
#include "sdk/qrcode/QRCodeGenerator.h"

namespace TB::QL::Common::Popup {

void QRCodePopup::Initialize(const std::any& param) {
    QLPopupBase::Initialize(param);
    const auto* data = std::any_cast<Data>(&param);
    // A parameter of another type gives null here, not an exception; the popup then has neither
    // code nor voice.
    if (!data) {
        QLLogger::Log("QRCodePopup", "Try parse param fail", QLLogger::Type::Error);
        return;
    }
    if (auto texture = sdk::qrcode::QRCodeGenerator().CreateQRCode(data->StringToShow, QRCodeTextureSize)) {
        // A name of this popup's own: two popups never share or remove each other's picture.
        _pictureName = "QRCodePopup/" + std::to_string(GetInstanceID());
        texture->SetName(_pictureName);
        engine::TextureCache::Register(_pictureName, std::move(texture));
        if (image) image->SetTexture(_pictureName);
    }
    if (data->PlayVO) GeneralSoundPlayer::PlaySoundNoOverlap(HintVO);
}

void QRCodePopup::OnConfirmButtonTap() {
    if (_closeCallback) _closeCallback(true);
}

void QRCodePopup::OnCancelButtonTap() {
    if (_closeCallback) _closeCallback(false);
}

void QRCodePopup::OnDestroy() {
    QLPopupBase::OnDestroy();
    // The name is empty when no texture was made, or once a first call has cleaned up.
    if (_pictureName.empty()) return;
    if (image) image->SetTexture({});
    engine::TextureCache::Remove(_pictureName);
    _pictureName.clear();
}

}  // namespace TB::QL::Common::Popup
