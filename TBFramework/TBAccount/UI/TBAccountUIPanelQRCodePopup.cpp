#include "TBFramework/TBAccount/UI/TBAccountUIPanelQRCodePopup.h"

#include <span>

#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace TB::Account::UI {
namespace {

using engine::ui::UINode;
using L = TBAccountPanelLayout;

void Build(UINode& root, bool landscape) {
    UINode card = L::Card(root, landscape, landscape ? engine::Vector2(1100.0f, 960.0f) : engine::Vector2(940.0f, 1400.0f));
    UINode column = L::Column(card, 60.0f, 18.0f);
    L::Line(column, "Title", 56, 80.0f);
    L::Line(column, "Introduction", 34, 100.0f);
    UINode holder = L::Row(column, "QRCodeRow", landscape ? 420.0f : 600.0f, 0.0f);
    UINode code = holder.Child("QRCode").Size(landscape ? engine::Vector2(420.0f, 420.0f) : engine::Vector2(600.0f, 600.0f));
    code.Add<engine::ui::RawImage>()->SetRaycastTarget(false);
    code.Active(false);
    L::Line(column, "Description", 32, 90.0f);
    UINode buttons = L::Row(column, "Buttons", L::ButtonHeight, 0.0f);
    L::Button(buttons, "SaveQRCodeAndOpenApp", "", 720.0f);
    L::CloseButton(card);
}

int& TextureCount() {
    static int count = 0;
    return count;
}

}  // namespace

void TBAccountUIPanelQRCodePopup::RegisterTemplate() { L::RegisterTemplate<TBAccountUIPanelQRCodePopup>(&Build); }

void TBAccountUIPanelQRCodePopup::HandleAttached() { ToggleMessage(true); }

void TBAccountUIPanelQRCodePopup::OnDestroy() {
    if (!_textureName.empty()) engine::TextureCache::Remove(_textureName);
}

void TBAccountUIPanelQRCodePopup::HandleText(const std::string& name, const std::string& value) {
    if (name == "QRCode") {
        _refreshable = true;
        ShowCode();
        return ToggleMessage(true);
    }
    if (name == "Button") {
        if (auto* button = FindButton("SaveQRCodeAndOpenApp"))
            if (auto* label = button->gameObject()->transform()->Find("Text")) label->GetComponent<engine::ui::Text>()->SetText(value);
        return ToggleMessage(!_refreshable);
    }
    TBAccountModelPanel::HandleText(name, value);
}

void TBAccountUIPanelQRCodePopup::ToggleMessage(bool description) {
    // Refreshable: the description while the code is valid, the button once it expired.
    if (auto* text = FindText("Description")) text->gameObject()->SetActive(!_refreshable || description);
    if (auto* button = FindButton("SaveQRCodeAndOpenApp")) {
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
