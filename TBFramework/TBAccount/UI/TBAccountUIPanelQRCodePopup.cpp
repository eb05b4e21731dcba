/*
 * Shows a QR code panel in one of two modes, switched by the texts its step sends. A panel starts
 * in fixed mode with the predrawn picture; the first "QRCode" text makes it refreshable for good,
 * and each such text decodes the binding manager's current bytes into a newly named cached
 * texture. A "Button" text labels the button and, in refreshable mode, puts it in the
 * description's place. The panel removes its own cache entry when a new code replaces it and when
 * it is destroyed.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIPanelQRCodePopup.h"

#include <span>

#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "sdk/qrcode/QRCodeGenerator.h"

namespace TB::Account::UI {
namespace {

// One counter for all panels, so two of them never register the same name; the first code is
// "TBAccountQRCode/1".
int& TextureCount() {
    static int count = 0;
    return count;
}

}  // namespace

void TBAccountUIPanelQRCodePopup::RegisterFixedQRCode() {
    engine::TextureCache::RegisterDrawn(FixedQRCodeSprite, [] { return sdk::qrcode::QRCodeGenerator().CreateQRCode(FollowAddress, FixedQRCodeSize); });
}

std::vector<uint8_t> TBAccountUIPanelQRCodePopup::GetSavingQRCodeBytes() {
    const auto texture = engine::TextureCache::Find(FixedQRCodeSprite);
    return texture ? texture->EncodeToPNG() : std::vector<uint8_t>{};
}

void TBAccountUIPanelQRCodePopup::HandleAttached() {
    ToggleMessage(true);
    ToggleImage();
}

void TBAccountUIPanelQRCodePopup::ToggleImage() {
    if (auto* fixed = FindPart("QRCodeFixed")) fixed->SetActive(!_refreshable);
    // The fetched image is left alone here: ShowCode activates it only once the bytes have
    // decoded.
    if (_refreshable) return;
    if (auto* fetched = FindPart("QRCode")) fetched->SetActive(false);
}

void TBAccountUIPanelQRCodePopup::OnDestroy() {
    if (!_textureName.empty()) engine::TextureCache::Remove(_textureName);
}

void TBAccountUIPanelQRCodePopup::HandleText(const std::string& name, const std::string& value) {
    if (name == "QRCode") {
        _refreshable = true;
        ToggleImage();
        ShowCode();
        return ToggleMessage(true);
    }
    if (name == "Button") {
        if (auto* button = FindButton("SaveQRCodeAndOpenApp"))
            if (auto* label = button->gameObject()->transform()->Find("Text")) label->GetComponent<engine::ui::Text>()->SetText(value);
        // Refreshable passes false, so the description goes and the button comes; fixed passes
        // true, which keeps both.
        return ToggleMessage(!_refreshable);
    }
    TBAccountModelPanel::HandleText(name, value);
}

void TBAccountUIPanelQRCodePopup::ToggleMessage(bool description) {
    // Refreshable: the description while the code is valid, the button once it expired.
    if (auto* text = FindText("Description")) text->gameObject()->SetActive(!_refreshable || description);
    if (auto* button = FindButton("SaveQRCodeAndOpenApp")) {
        // A button with an empty label stays hidden, so the label has to be set before this runs,
        // as HandleText does.
        const bool labelled = !button->gameObject()->transform()->Find("Text")->GetComponent<engine::ui::Text>()->text().empty();
        button->gameObject()->SetActive(labelled && (!_refreshable || !description));
    }
}

void TBAccountUIPanelQRCodePopup::ShowCode() {
    auto* part = FindPart("QRCode");
    if (!part) return;
    const auto& bytes = TBAccountBindingManager::Instance().QRCodeByes();
    auto texture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32);
    // Not checked: an undecodable picture shows nothing and the step's timers run all the same.
    if (!texture->LoadImage(std::span<const std::uint8_t>(bytes.data(), bytes.size()))) return part->SetActive(false);
    // A fresh name a code; the one before is dropped.
    if (!_textureName.empty()) engine::TextureCache::Remove(_textureName);
    _textureName = "TBAccountQRCode/" + std::to_string(++TextureCount());
    engine::TextureCache::Register(_textureName, texture);
    part->GetComponent<engine::ui::RawImage>()->SetTexture(_textureName);
    part->SetActive(true);
}

}  // namespace TB::Account::UI
