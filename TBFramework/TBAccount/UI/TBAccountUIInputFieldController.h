#pragma once

#include <string>
#include <vector>

#include "TBFramework/TBAccount/UI/TBAccountUIInputField.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"

namespace TB::Account::UI {

// The keyboard height the native input-field plugin last reported (pixels).
class TBAccountUIInputFieldKeyboardListener {
public:
    static constexpr const char* ClassName = "TBAccountUIInputFieldKeyboardListener";

    static void Initialize();
    static void OnShowKeyboard(bool shown, float height);
    // The reported height while above 0, else 0 (the engine has no on-screen keyboard area of its own).
    static float GetKeyboardHeight();
};

// A group of account fields in a panel: it validates their text, lifts the panel's content above
// the on-screen keyboard while one is selected and reports each end of editing. The panel calls
// Initialize once, RegisterCallbacks on open and Dispose on close. Main thread only.
class TBAccountUIInputFieldController : public engine::Behaviour {
public:
    engine::Event<> OnEndEdit;

    bool _moveUpOnSelect = false;
    float _moveUpPercentOffcet = 0.0f;
    engine::Ref<engine::RectTransform> _moveUpContainer;
    engine::Ref<engine::RectTransform> _moveUpInputField;
    engine::Ref<engine::GameObject> _inputFieldFocusedOverlay;
    engine::Ref<TBAccountUIInputField> _mainInputField;

    void Initialize(engine::ui::Canvas* panelCanvas);
    virtual void RegisterCallbacks();
    virtual void Dispose();
    virtual void SetText(const std::string& text);
    virtual void SetContentType(engine::ui::InputField::ContentType type);
    // The texts of all fields joined in order.
    virtual std::string GetText() const;
    bool HasTextInputted() const;
    void ClearAllText();
    const std::vector<engine::Ref<TBAccountUIInputField>>& InputFields() const { return _inputFields; }
    bool IsInputFieldSelected() const { return _inputFieldSelected; }

protected:
    virtual void InputFieldOnDeselected();
    // Any field's text changed while the callbacks are registered.
    virtual void HandleOnTextChanged() {}
    void LateUpdate() override;

private:
    void InputFieldOnSelected();
    engine::Routine MeasureAtEndOfFrame();

    std::vector<engine::Ref<TBAccountUIInputField>> _inputFields;
    engine::Delegate<void()> _onSelected;
    engine::Delegate<void()> _onDeselected;
    bool _registered = false;
    bool _moveUpBasedOnInputField = false;
    bool _inputFieldSelected = false;
    engine::Vector2 _containerDefaultPosition;
    float _screenHeight = 0.0f;
    engine::Ref<engine::ui::Canvas> _panelCanvas;
    float _focusedObjectPosY = 0.0f;
    float _scale = 1.0f;
    float targetMoveUpPosY = 0.0f;
    float _canvasHeight = 0.0f;
    engine::Vector3 _focusedObjectRectTransDefaultPos;
};

// An e-mail address: valid while it is not blank and holds "@" and ".".
class TBAccountUIInputFieldControllerEmail : public TBAccountUIInputFieldController {
public:
    // Raised when the validity changes.
    engine::Event<> OnInputValidChanged;
    bool IsEmailInputValid() const { return _isEmailInputValid; }
    // Not blank, with "@" and ".".
    static bool IsValidAddress(const std::string& text);

protected:
    void InputFieldOnDeselected() override;
    // Also as it is typed, so a button that waits for a valid address becomes usable at once.
    void HandleOnTextChanged() override;

private:
    void Validate();
    bool _isEmailInputValid = false;
};

// Valid while the listened field holds at least _minValidLength characters.
class TBAccountUIInputFieldControllerLengthValidation : public TBAccountUIInputFieldController {
public:
    int _minValidLength = 1;
    engine::Ref<TBAccountUIInputFieldValueChangedListener> _inputFieldChangedListener;
    engine::Event<> OnInputValidChanged;

    bool IsInputValid() const { return _isInputValid; }
    void RegisterCallbacks() override;
    void Dispose() override;

protected:
    void InputFieldOnDeselected() override;
    virtual void Validate();
    void SetValid(bool valid);

private:
    bool _isInputValid = false;
    engine::Delegate<void(std::string)> _onChanged;
};

// A dial code and a number in fields of their own; GetText is "+", the code and the number.
class TBAccountUIInputFieldControllerMobileNumber : public TBAccountUIInputFieldControllerLengthValidation {
public:
    static constexpr int MinDialCodeLength = 1;
    static constexpr int MinNumberLength = 4;

    engine::Ref<engine::ui::Text> _dialCodeText;
    engine::Ref<engine::ui::Text> _mobileNumberText;

    // A dial code of at least MinDialCodeLength digits and a number of at least MinNumberLength.
    bool IsMobileNumberInputValid() const { return _isMobileNumberInputValid; }
    std::string DialCode() const;
    std::string MobileNumber() const;
    std::string GetText() const override;

protected:
    void Validate() override;
    void HandleOnTextChanged() override { Validate(); }

private:
    bool _isMobileNumberInputValid = false;
};

// Reports a complete validation code.
class TBAccountUIInputFieldControllerNumberValidation : public TBAccountUIInputFieldController {
public:
    engine::Event<std::string> OnValidationCodeFilled;
    engine::Ref<TBAccountUIInputFieldNumberValidation> numberValidationInputField;

    void RegisterCallbacks() override;
    void Dispose() override;
    bool IsAllInputFieldsFilled() const;

private:
    engine::Delegate<void(std::string)> _onFilled;
};

// The child-name fields.
class TBAccountUIInputFieldControllerProfileName : public TBAccountUIInputFieldController {};

}  // namespace TB::Account::UI
