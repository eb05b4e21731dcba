/*
 * Gathers the account input fields under one object, turns their selection and text events into
 * validation results, and moves a container while a field is selected. Initialize collects the
 * fields and the container's rest position, and a coroutine measures the layout a frame later.
 * RegisterCallbacks and Dispose connect and disconnect the selection events. Selecting a field
 * sets the state LateUpdate reads to place the container; deselecting puts it back and raises
 * OnEndEdit. The e-mail, length and mobile number variants check their text on deselection and
 * while typing, and raise their event when a result flips. The last keyboard height is one static
 * value shared by the controllers.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIInputFieldController.h"

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/StaticState.h"
#include "engine/text/Utf.h"
#include "engine/ui/RectTransformUtility.h"

namespace TB::Account::UI {

namespace {

float& StoredKeyboardHeight() {
    static float height = 0.0f;
    // Registered together with the height on first use, so a reset of static state puts the height
    // back to 0 and no value from an earlier run is kept.
    static const engine::StaticStateReset reset("TB::Account::UI::TBAccountUIInputFieldKeyboardListener", [] { height = 0.0f; });
    return height;
}

}  // namespace

void TBAccountUIInputFieldKeyboardListener::Initialize() { Core::TBAccountLogger::Log(ClassName, "Initialize"); }
// The flag is ignored: a keyboard counts as gone once a height of 0 or less is reported, and
// GetKeyboardHeight turns a negative one into 0.
void TBAccountUIInputFieldKeyboardListener::OnShowKeyboard(bool, float height) { StoredKeyboardHeight() = height; }
float TBAccountUIInputFieldKeyboardListener::GetKeyboardHeight() { return std::max(StoredKeyboardHeight(), 0.0f); }

// Expects the container to be at rest, because its current position is stored as the one to return
// to. A second call would add another text listener to each engine field.
void TBAccountUIInputFieldController::Initialize(engine::ui::Canvas* panelCanvas) {
    if (_inputFieldFocusedOverlay) _inputFieldFocusedOverlay->SetActive(false);
    _panelCanvas = panelCanvas;
    _screenHeight = static_cast<float>(engine::Screen::height());
    _inputFields.clear();
    // The argument true includes inactive children, so fields hidden at this moment are still set
    // up and counted in GetText.
    for (auto* field : gameObject()->GetComponentsInChildren<TBAccountUIInputField>(true)) _inputFields.emplace_back(field);
    _moveUpBasedOnInputField = static_cast<bool>(_moveUpInputField);
    for (const auto& field : _inputFields) {
        field->Initialize();
        if (auto* engineField = field->InputField())
            engineField->onValueChanged().AddListener(engine::ui::UIEvent<std::string>::Handler(this, [this](std::string) {
                // This listener is not removed by Dispose, so the flag is what silences typing
                // before RegisterCallbacks and after Dispose.
                if (_registered) HandleOnTextChanged();
            }));
    }
    if (!_mainInputField && !_inputFields.empty()) _mainInputField = _inputFields.front();
    if (_moveUpOnSelect && _moveUpContainer) _containerDefaultPosition = _moveUpContainer->anchoredPosition();
    if (gameObject()->activeInHierarchy()) StartCoroutine(MeasureAtEndOfFrame());
}

// Waits one frame before reading positions and sizes, so that they are taken after the panel's
// first layout rather than during its setup.
engine::Routine TBAccountUIInputFieldController::MeasureAtEndOfFrame() {
    co_await engine::NextFrame();
    if (!_moveUpOnSelect || !_moveUpContainer) co_return;
    auto* decider = _moveUpInputField ? _moveUpInputField.get() : _moveUpContainer.get();
    _focusedObjectRectTransDefaultPos = decider->position();
    if (auto* canvasRect = _panelCanvas ? _panelCanvas->rectTransform() : nullptr) _canvasHeight = canvasRect->rect().height;
    // Canvas units per screen pixel: a canvas 1200 high on a screen of 2400 pixels gives 0.5.
    _scale = _screenHeight > 0.0f ? _canvasHeight / _screenHeight : 1.0f;
}

void TBAccountUIInputFieldController::RegisterCallbacks() {
    // A repeated call must not add the handlers twice, or one deselection would raise OnEndEdit
    // twice.
    if (_registered) return;
    _registered = true;
    // The delegates are created once and kept, because Dispose has to remove the same ones that
    // were added. The deselect handler calls a virtual method, so a subclass's check runs through
    // it too.
    if (!_onSelected) {
        _onSelected = engine::Delegate<void()>(this, [this] { InputFieldOnSelected(); });
        _onDeselected = engine::Delegate<void()>(this, [this] { InputFieldOnDeselected(); });
    }
    for (const auto& field : _inputFields) {
        if (!field) continue;
        field->OnSelected.Add(_onSelected);
        field->OnDeselected.Add(_onDeselected);
    }
}

void TBAccountUIInputFieldController::Dispose() {
    // Comes before the guard, so a measurement still waiting for its frame is cancelled even if
    // the callbacks were not registered.
    StopAllCoroutines();
    if (!_registered) return;
    _registered = false;
    for (const auto& field : _inputFields) {
        if (!field) continue;
        field->OnSelected.Remove(_onSelected);
        field->OnDeselected.Remove(_onDeselected);
    }
}

void TBAccountUIInputFieldController::SetText(const std::string& text) {
    if (_mainInputField) _mainInputField->SetText(text);
}

void TBAccountUIInputFieldController::SetContentType(engine::ui::InputField::ContentType type) {
    if (_mainInputField) _mainInputField->SetContentType(type);
}

std::string TBAccountUIInputFieldController::GetText() const {
    std::string text;
    for (const auto& field : _inputFields)
        if (field) text += field->GetInputFieldText();
    return text;
}

bool TBAccountUIInputFieldController::HasTextInputted() const { return !engine::Utf::IsBlank(GetText()); }

void TBAccountUIInputFieldController::ClearAllText() {
    for (const auto& field : _inputFields)
        if (field) field->ClearText();
}

void TBAccountUIInputFieldController::InputFieldOnSelected() {
    _inputFieldSelected = true;
    if (_inputFieldFocusedOverlay) _inputFieldFocusedOverlay->SetActive(true);
    const auto& p = _focusedObjectRectTransDefaultPos;
    // A position of exactly zero is taken as not measured yet, and the stored screen height of the
    // field is then left as it was.
    if (_moveUpOnSelect && (p.x != 0.0f || p.y != 0.0f || p.z != 0.0f)) {
        auto* camera = _panelCanvas ? _panelCanvas->worldCamera() : nullptr;
        _focusedObjectPosY = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, p).y;
    }
}

void TBAccountUIInputFieldController::InputFieldOnDeselected() {
    _inputFieldSelected = false;
    if (_inputFieldFocusedOverlay) _inputFieldFocusedOverlay->SetActive(false);
    if (_moveUpOnSelect && _moveUpContainer) _moveUpContainer->SetAnchoredPosition(_containerDefaultPosition);
    // Raised last, so a listener finds the overlay hidden, the container back in place and
    // IsInputFieldSelected already false.
    OnEndEdit.Invoke();
}

void TBAccountUIInputFieldController::LateUpdate() {
    // Runs on each frame of a selection, so a keyboard height reported after the field was
    // selected is still followed.
    if (!_inputFieldSelected || !_moveUpOnSelect || !_moveUpContainer) return;
    if (_moveUpBasedOnInputField) {
        const float h = _screenHeight;
        if (h <= 0.0f) return;
        // A keyboard over the lower half, and half of the rest above it.
        const float target = h * (75.0f + _moveUpPercentOffcet) / 100.0f;
        // With a screen height of 2000 and an offset of 5, the target is 80 percent, or 1600. A
        // field at 600 raises the container by 1000 from its default; one at 1700 leaves it there.
        // Both positions are the resting ones, so the lift does not add up from frame to frame.
        targetMoveUpPosY = target;
        _moveUpContainer->SetAnchoredPosition(_focusedObjectPosY < target
                                                  ? engine::Vector2(_containerDefaultPosition.x,
                                                                    _containerDefaultPosition.y + (target - _focusedObjectPosY))
                                                  : _containerDefaultPosition);
        return;
    }
    if (_screenHeight > 0.0f) _scale = _canvasHeight / _screenHeight;
    // Converts the keyboard's pixels to canvas units: 900 pixels at a scale of 0.5 give 450. A
    // container resting at 500 stays at 500, since it is not moved below its default.
    const float y = std::max(TBAccountUIInputFieldKeyboardListener::GetKeyboardHeight() * _scale, _containerDefaultPosition.y);
    targetMoveUpPosY = y;
    _moveUpContainer->SetAnchoredPosition({_containerDefaultPosition.x, y});
}

// ---- e-mail ------------------------------------------------------------------------------

void TBAccountUIInputFieldControllerEmail::Validate() {
    const std::string text = GetText();
    const bool valid = IsValidAddress(text);
    // Typing calls this on each change, so listeners are told only when the answer flips, and the
    // flag is stored before they are called.
    if (valid == _isEmailInputValid) return;
    _isEmailInputValid = valid;
    OnInputValidChanged.Invoke();
}

void TBAccountUIInputFieldControllerEmail::InputFieldOnDeselected() {
    // Validates before the base raises OnEndEdit, so its listeners read the validity of the final
    // text.
    Validate();
    TBAccountUIInputFieldController::InputFieldOnDeselected();
}

void TBAccountUIInputFieldControllerEmail::HandleOnTextChanged() { Validate(); }

// ---- length ------------------------------------------------------------------------------

void TBAccountUIInputFieldControllerLengthValidation::RegisterCallbacks() {
    TBAccountUIInputFieldController::RegisterCallbacks();
    if (!_inputFieldChangedListener) return;
    if (!_onChanged) _onChanged = engine::Delegate<void(std::string)>(this, [this](std::string) { Validate(); });
    // The base returns early on a repeated call but this code still runs, so it needs its own
    // check against adding the delegate twice.
    if (!_inputFieldChangedListener->OnInputFieldValueChanged.Contains(_onChanged))
        _inputFieldChangedListener->OnInputFieldValueChanged.Add(_onChanged);
}

void TBAccountUIInputFieldControllerLengthValidation::Dispose() {
    TBAccountUIInputFieldController::Dispose();
    if (_inputFieldChangedListener) _inputFieldChangedListener->OnInputFieldValueChanged.Remove(_onChanged);
}

void TBAccountUIInputFieldControllerLengthValidation::SetValid(bool valid) {
    // The flag starts as false, so a text that is too short from the start raises nothing; the
    // first event comes when it becomes long enough.
    if (valid == _isInputValid) return;
    _isInputValid = valid;
    OnInputValidChanged.Invoke();
}

void TBAccountUIInputFieldControllerLengthValidation::Validate() {
    if (!_inputFieldChangedListener) return;
    // Counts code points, not bytes: "añb" takes four bytes in UTF-8 but counts as 3.
    SetValid(engine::Utf::CodePointCount(_inputFieldChangedListener->GetInputFieldText()) >= _minValidLength);
}

void TBAccountUIInputFieldControllerLengthValidation::InputFieldOnDeselected() {
    Validate();
    TBAccountUIInputFieldController::InputFieldOnDeselected();
}

// ---- mobile number -----------------------------------------------------------------------

std::string TBAccountUIInputFieldControllerMobileNumber::DialCode() const { return _dialCodeText ? _dialCodeText->text() : ""; }
std::string TBAccountUIInputFieldControllerMobileNumber::MobileNumber() const {
    return _mobileNumberText ? _mobileNumberText->text() : "";
}
// Read from the two labels, not from the collected fields: "44" and "1234" give "+441234".
std::string TBAccountUIInputFieldControllerMobileNumber::GetText() const { return "+" + DialCode() + MobileNumber(); }

void TBAccountUIInputFieldControllerMobileNumber::Validate() {
    // Both old results are kept, because the base call below may change the length flag and raise
    // the event itself.
    const bool lengthWas = IsInputValid();
    const bool numberWas = _isMobileNumberInputValid;
    // Both flags are set before the one event, so a listener reads them as they now are.
    _isMobileNumberInputValid = engine::Utf::CodePointCount(DialCode()) >= MinDialCodeLength &&
                                engine::Utf::CodePointCount(MobileNumber()) >= MinNumberLength;
    TBAccountUIInputFieldControllerLengthValidation::Validate();
    // Covers the case where the base stayed silent. With _minValidLength at 1 and a dial code
    // present, a fourth digit flips the number flag but not the length flag, so the event is
    // raised here. If both flip, the base has already raised it once.
    if (numberWas != _isMobileNumberInputValid && lengthWas == IsInputValid()) OnInputValidChanged.Invoke();
}

// ---- validation code ---------------------------------------------------------------------

void TBAccountUIInputFieldControllerNumberValidation::RegisterCallbacks() {
    TBAccountUIInputFieldController::RegisterCallbacks();
    if (!numberValidationInputField) return;
    if (!_onFilled) _onFilled = engine::Delegate<void(std::string)>(this, [this](std::string code) { OnValidationCodeFilled.Invoke(code); });
    // Guards against a repeated call, which would otherwise report one filled code twice.
    if (!numberValidationInputField->OnInputFieldFilled.Contains(_onFilled)) numberValidationInputField->OnInputFieldFilled.Add(_onFilled);
}

void TBAccountUIInputFieldControllerNumberValidation::Dispose() {
    TBAccountUIInputFieldController::Dispose();
    if (numberValidationInputField) numberValidationInputField->OnInputFieldFilled.Remove(_onFilled);
}

bool TBAccountUIInputFieldControllerNumberValidation::IsAllInputFieldsFilled() const {
    // Without an assigned field the answer is false, so a missing reference reads as an incomplete
    // code.
    return numberValidationInputField && numberValidationInputField->IsAllInputFieldFieldFilled();
}

bool TBAccountUIInputFieldControllerEmail::IsValidAddress(const std::string& text) {
    return !engine::Utf::IsBlank(text) && text.find('@') != std::string::npos && text.find('.') != std::string::npos;
}

}  // namespace TB::Account::UI
