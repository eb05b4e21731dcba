#pragma once

#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"
#include "engine/core/Fields.h"

namespace engine {
class Texture2D;
}

namespace TB::Account::UI {

// A QR code with a title, an introduction, a description and one action button, for the binding
// steps. Refreshable (the binding QR code page): the code is the PNG the binding manager fetched,
// shown as the step announces it ("QRCode"), with the description; once the step says it expired
// (its "Button" text) the description gives way to the button that fetches a new one. Fixed (the
// binding-succeeded page): description and button always show. The step runs the timers.
class TBAccountUIPanelQRCodePopup : public TBAccountModelPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelQRCodePopup";
    // The fixed code of the binding-succeeded page, the official account's follow code: a real
    // code of FollowAddress, drawn when first shown; the template's picture "QRCodeFixed" shows it.
    static constexpr const char* FixedQRCodeSprite = "TBAccount/OfficialAccountFollowQRCode";
    static constexpr const char* FollowAddress = "https://weixin.tobrik.com/official-account/follow";
    static constexpr int FixedQRCodeSize = 400;
    static void RegisterFixedQRCode();

    // The fixed code as PNG, for the file the gallery gets; empty when the picture is missing.
    static std::vector<uint8_t> GetSavingQRCodeBytes();

    // The texture's name of the code shown now; empty before one.
    const std::string& QRCodeTextureName() const { return _textureName; }
    bool IsRefreshable() const { return _refreshable; }

protected:
    void HandleText(const std::string& name, const std::string& value) override;
    void HandleAttached() override;
    void OnDestroy() override;

private:
    void ShowCode();
    void ToggleMessage(bool description);
    // The fetched code's raw image when refreshable, the fixed picture otherwise.
    void ToggleImage();

    bool _refreshable = false;
    std::string _textureName;

    ENGINE_FIELDS(_landscapeUIComponet, _portraitUIComponet)
};

}  // namespace TB::Account::UI
