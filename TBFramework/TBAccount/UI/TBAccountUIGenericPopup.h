#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/UI/TBAccountUIPanel.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelOrientationComponent.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace TB::Account::UI {

// The index of the mascot icon in the widget set's Icons.
enum class TBAccountUIGenericPopupIconType { TobrikWave = 0, TobrikQuestion = 1 };

struct TBAccountUIGenericPopupButtonConfig {
    std::string ButtonText;
    std::function<void()> OnButtonClick;
    // A tap also closes (and so destroys) the popup, after the action.
    bool AutoClose = false;
    // The choice that declines or backs out (cancel, skip): it wears the popups' cancel colour,
    // so beside the other it reads as the safe one.
    bool IsSafeChoice = false;
};

// What one popup shows; every field may stay empty.
struct TBAccountUIGenericPopupConfig {
    std::string Title;    // blank hides the title
    std::string Message;  // empty hides the body; a backslash-n pair becomes a line feed
    std::optional<TBAccountUIGenericPopupButtonConfig> ButtonOne;
    std::optional<TBAccountUIGenericPopupButtonConfig> ButtonTwo;
    TBAccountUIGenericPopupIconType GenericPopupIconType = TBAccountUIGenericPopupIconType::TobrikWave;
    std::string ErrorCode;  // empty hides it
};

struct TBAccountUIGenericPopupButton {
    engine::Ref<engine::ui::Button> Button;
    engine::Ref<engine::ui::Text> ButtonText;
};

class TBAccountUIGenericPopupOrientationComponent : public TBAccountUIPanelOrientationComponent {
public:
    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> Message;
    engine::Ref<engine::RectTransform> LayoutContentRoot;
    std::vector<engine::Ref<engine::GameObject>> Icons;
    TBAccountUIGenericPopupButton ButtonOne;
    TBAccountUIGenericPopupButton ButtonTwo;
    engine::Ref<engine::ui::Text> ErrorCode;
};

// The account module's own message popup: title, message, up to two buttons, a mascot and an
// error code. Used once: any close destroys it. Its back key is not held back by itself (it is
// the account popup the other panels give way to). Main thread only.
class TBAccountUIGenericPopup : public TBAccountUIPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIGenericPopup";

    // None only logs.
    void SetGenericPopupConfig(const TBAccountUIGenericPopupConfig* config);
    void SetTitle(const std::string& title);
    void SetMessage(const std::string& message);
    void SetButton(const TBAccountUIGenericPopupButton& button, const std::optional<TBAccountUIGenericPopupButtonConfig>& config);
    void SetIcon(TBAccountUIGenericPopupIconType iconType);
    void SetErrorCode(const std::string& errorCode);
    void ClearButtonAction();
    TBAccountUIGenericPopupOrientationComponent* Widgets() const { return _orientationComponent.get(); }

    // Every backslash-n pair as a line feed.
    static std::string ConvertLineFeeds(const std::string& text);
    // More than one line at the label's width: the whole part of preferred height ÷ font size is above 1.
    static bool HasMultipleLines(const engine::ui::Text& label);
    // The rich text with every "<size=N>" scaled by `factor` (whole sizes, at least 1).
    static std::string WithSizesScaled(const std::string& text, float factor);

protected:
    void Initialize() override;
    void HandleOnPanelOpened() override;
    void HandleOnPanelClosed() override;
    bool IsBackKeyBlocked() const override;

private:
    // The message takes the room its column leaves it (again when the error code comes or goes),
    // and a text too tall for it is set smaller, its own sizes with it, until the whole of it shows.
    void FitMessage();

    engine::Ref<TBAccountUIGenericPopupOrientationComponent> _orientationComponent;
    std::string _message;      // as shown at full size
    int _messageFontSize = 0;  // the template's, which each fit starts from
};

}  // namespace TB::Account::UI
