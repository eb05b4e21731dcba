#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace TB::Account::UI {

// A control that, tapped while a field is edited, keeps the focus on the field or takes it (and is triggered).
struct InputFieldSelectableFocusConfig {
    engine::Ref<engine::ui::Selectable> selectable;
    bool keepFocusOnInputField = false;
};

// A text field of the account screens around the engine's input field on the same object: a
// highlight while it is selected or holds text, emoji and symbols cleaned away when editing
// ends, OnSelected and OnDeselected for its controller. Main thread only.
class TBAccountUIInputField : public engine::Behaviour, public engine::ui::ISelectHandler {
public:
    // Emoji, the copyright and registered signs, the vertical bar, the opening square bracket and
    // U+2000 to U+3300 (general and CJK punctuation).
    static constexpr const char* SpecialCharactersPattern =
        "[\\x{00A9}\\x{00AE}|\\[\\x{2000}-\\x{3300}\\x{1F000}-\\x{1FBFF}]";

    engine::Event<> OnSelected;
    engine::Event<> OnDeselected;

    engine::Ref<engine::GameObject> _selectedVisualObject;
    std::vector<InputFieldSelectableFocusConfig> _inputFieldButtonFocusConfig;

    virtual void Initialize();
    virtual void ClearText();
    virtual void SetText(const std::string& text);
    virtual void SetContentType(engine::ui::InputField::ContentType type);
    void OnSelect(engine::ui::BaseEventData& eventData) override;
    std::string GetInputFieldText() const;
    engine::ui::InputField* InputField() const { return _inputField.get(); }
    // Ends editing (closing the keyboard) at the end of the frame.
    engine::Routine DelayedKeyboardHide();

    // The text without the characters of SpecialCharactersPattern.
    static std::string WithoutSpecialCharacters(const std::string& text);

protected:
    virtual void HandleOnEndEdit(const std::string& text);
    virtual void HandleOnInputFieldValueChanged(const std::string& value) = 0;
    // The engine field's end of editing.
    void OnEngineEndEdit(const std::string& text);
    void ToggleHighlight(bool show);
    bool KeepFocusCheck();

    engine::Ref<engine::ui::InputField> _inputField;
    bool _canToggleSelectedVisualObject = true;
};

// A field whose frame takes a colour and whose inline title hides while it is selected or filled.
class TBAccountUIInputFieldDynamicTitle : public TBAccountUIInputField {
public:
    engine::Ref<engine::ui::Image> _imageToChangeColor;
    engine::Color _selectedColor = engine::Color::white();
    engine::Color _unselectedColor = engine::Color::white();
    std::vector<engine::Ref<engine::GameObject>> _gameObjectsToToggleOnSelect;
    // Only letters and digits stay.
    bool _cleanSpecialCharacters = false;

    void OnSelect(engine::ui::BaseEventData& eventData) override;
    void SetText(const std::string& text) override;

protected:
    void HandleOnEndEdit(const std::string& text) override;
    void HandleOnInputFieldValueChanged(const std::string& value) override;
    void ShowSelectedLook(bool selected);
};

// The dial-code field, its "+" a separate label coloured while digits are typed.
class TBAccountUIInputFieldDialCode : public TBAccountUIInputFieldDynamicTitle {
public:
    engine::Ref<engine::ui::Text> plusText;
    engine::Color plusTextSelectedColor = engine::Color::black();

    void Initialize() override;

protected:
    void HandleOnInputFieldValueChanged(const std::string& value) override;

private:
    engine::Color plusTextDefaultColor = engine::Color::black();
};

// A password field with a show/hide switch; spaces are not taken.
class TBAccountUIInputFieldPassword : public TBAccountUIInputFieldDynamicTitle {
public:
    engine::Ref<engine::ui::Button> showHidePasswordButton;
    engine::Ref<engine::ui::Image> showHidePasswordImage;
    std::string showPasswordSprite;
    std::string hidePasswordSprite;
    bool showPassword = false;

    void Initialize() override;
    void ApplyLook();

protected:
    void HandleOnInputFieldValueChanged(const std::string& value) override;
};

// One hidden engine field shown as a row of digit boxes, for SMS validation codes.
class TBAccountUIInputFieldNumberValidation : public TBAccountUIInputField {
public:
    static constexpr const char* className = "TBAccountUIInputFieldNumberValidation";

    engine::Event<std::string> OnInputFieldFilled;
    std::vector<engine::Ref<engine::ui::Graphic>> _inputFieldTextBGs;
    engine::Color _inputFieldTextBGSelectedColor = engine::Color::white();
    engine::Color _inputFieldTextBGUnselectedColor = engine::Color::white();
    std::vector<engine::Ref<engine::ui::Text>> _inputFieldTexts;
    engine::Color _inputFieldTextSelectedColor = engine::Color::black();
    engine::Color _inputFieldTextUnselectedColor = engine::Color::black();

    void Initialize() override;
    void ClearText() override;
    void OnSelect(engine::ui::BaseEventData& eventData) override;
    bool IsAllInputFieldFieldFilled() const { return _isAllFilled; }

protected:
    void HandleOnInputFieldValueChanged(const std::string& value) override;
    // Without the emoji cleaning: a code is digits or refused.
    void HandleOnEndEdit(const std::string& text) override;
    void LateUpdate() override;

private:
    // Logged; false for a text that is not empty and no 32-bit integer.
    static bool IsNumberOrEmpty(const std::string& value);
    void ShowSelectedColors(bool selected);
    void ShowPlaceholder(bool show);

    int _totalInputFieldTexts = 0;
    std::string _currentInputFieldText;
    bool _isAllFilled = false;
};

// A plain field that reports every change of its text.
class TBAccountUIInputFieldValueChangedListener : public TBAccountUIInputField {
public:
    engine::Event<std::string> OnInputFieldValueChanged;

protected:
    void HandleOnInputFieldValueChanged(const std::string& value) override { OnInputFieldValueChanged.Invoke(value); }
};

}  // namespace TB::Account::UI
