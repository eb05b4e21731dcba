/*
 * Adds the account screens' behaviour to the engine's input field: highlighting, cleaning of the
 * text and variants for titles, dial codes, passwords and number codes. The base Initialize ties
 * the engine's events to two paths: each change goes to HandleOnInputFieldValueChanged, and the
 * end of an edit to OnEngineEndEdit, which either takes the focus back or calls HandleOnEndEdit.
 * The variants override these hooks and mostly call the base version first. The number variant
 * spreads its text over one label per character and relies on the caret staying at the end.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIInputField.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/UI/TBAccountRegex.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/text/Utf.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace TB::Account::UI {

namespace {

std::string Without(const TBAccountRegex& pattern, const std::string& text) {
    return pattern.Replace(text, [](std::string_view) { return std::string(); });
}

}  // namespace

// ---- base -------------------------------------------------------------------------------

std::string TBAccountUIInputField::WithoutSpecialCharacters(const std::string& text) {
    static const TBAccountRegex special(SpecialCharactersPattern);
    return Without(special, text);
}

void TBAccountUIInputField::Initialize() {
    // Comes before the lookup, so the highlight is off even on an object without an input field.
    ToggleHighlight(false);
    _inputField = GetComponent<engine::ui::InputField>();
    if (!_inputField) return;
    _inputField->onValueChanged().AddListener(
        engine::ui::UIEvent<std::string>::Handler(this, [this](std::string value) { HandleOnInputFieldValueChanged(value); }));
    _inputField->onEndEdit().AddListener(
        engine::ui::UIEvent<std::string>::Handler(this, [this](std::string text) { OnEngineEndEdit(text); }));
}

// While _canToggleSelectedVisualObject is false the highlight is frozen, on or off; SetText and
// HandleOnEndEdit use this to keep it on for a filled field.
void TBAccountUIInputField::ToggleHighlight(bool show) {
    if (_selectedVisualObject && _canToggleSelectedVisualObject) _selectedVisualObject->SetActive(show);
}

void TBAccountUIInputField::ClearText() {
    if (!_inputField) return;
    _inputField->SetText("");
    if (auto* placeholder = _inputField->placeholder()) placeholder->gameObject()->SetActive(true);
}

void TBAccountUIInputField::SetText(const std::string& text) {
    if (_inputField) _inputField->SetText(text);
    // Unlocked first so that the highlight can come on, then locked if there is text. After
    // SetText("abc") a ToggleHighlight(false) has no effect; after SetText("") it works again.
    _canToggleSelectedVisualObject = true;
    if (!text.empty()) ToggleHighlight(true);
    _canToggleSelectedVisualObject = text.empty();
}

void TBAccountUIInputField::SetContentType(engine::ui::InputField::ContentType type) {
    if (_inputField) _inputField->SetContentType(type);
}

void TBAccountUIInputField::OnSelect(engine::ui::BaseEventData&) {
    ToggleHighlight(true);
    OnSelected.Invoke();
}

std::string TBAccountUIInputField::GetInputFieldText() const { return _inputField ? _inputField->text() : std::string(); }

engine::Routine TBAccountUIInputField::DelayedKeyboardHide() {
    // Waits a frame so the field is not deactivated from within the value change that started this
    // routine; the field is tested again because it may be gone by then.
    co_await engine::NextFrame();
    if (_inputField) _inputField->DeactivateInputField();
}

// Tells whether the edit ended by a tap on a control that should leave the focus here. It casts a
// ray at the touch or mouse position and looks for the first hit that is among the configured
// selectables. If that one does not keep the focus, it is sent its submit or click from here, so a
// call can set off a button's action.
bool TBAccountUIInputField::KeepFocusCheck() {
    if (_inputFieldButtonFocusConfig.empty()) return false;
    auto* events = engine::ui::EventSystem::current();
    if (!events) return false;
    engine::ui::PointerEventData pointer(events);
    // The first touch wins over the mouse position, which is read only when no finger is down.
    if (engine::Input::touchCount() > 0) {
        pointer.position = engine::Input::GetTouch(0).position;
    } else {
        const auto mouse = engine::Input::mousePosition();
        pointer.position = {mouse.x, mouse.y};
    }
    std::vector<engine::ui::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    for (const auto& hit : hits) {
        // The hits form the outer loop: with two configured selectables under the pointer, the
        // order of the ray's hits decides, not that of the config.
        for (const auto& config : _inputFieldButtonFocusConfig) {
            auto* selectable = config.selectable.get();
            if (!selectable || selectable->gameObject() != hit.gameObject.get()) continue;
            if (!config.keepFocusOnInputField) {
                engine::ui::BaseEventData data(events);
                if (selectable->interactable()) {
                    engine::ui::ExecuteEvents::Execute(selectable->gameObject(), data, &engine::ui::ISubmitHandler::OnSubmit);
                } else {
                    engine::ui::ExecuteEvents::Execute(selectable->gameObject(), pointer,
                                                       &engine::ui::IPointerClickHandler::OnPointerClick);
                }
            }
            return config.keepFocusOnInputField;
        }
    }
    return false;
}

void TBAccountUIInputField::OnEngineEndEdit(const std::string& text) {
    // On Android the check is not made, so the edit ends there in any case. Where the focus is
    // kept, the text is not cleaned and OnDeselected is not raised, as the edit goes on.
    if (engine::Application::platform() != engine::RuntimePlatform::Android && KeepFocusCheck()) {
        _inputField->ActivateInputField();
        OnSelected.Invoke();
        // The caret counts characters, not bytes: "é1" takes three bytes in UTF-8, but its end is
        // position 2.
        _inputField->SetCaretPosition(engine::Utf::CodePointCount(_inputField->text()));
        return;
    }
    // Has to run before ToggleHighlight, since the base version sets the lock that decides whether
    // the highlight may go off.
    HandleOnEndEdit(text);
    ToggleHighlight(false);
    // Clears the selection only if this field still holds it and no other selection is under way,
    // so a newly chosen object is not deselected.
    if (auto* events = engine::ui::EventSystem::current();
        events && !events->alreadySelecting() && events->currentSelectedGameObject() == gameObject())
        events->SetSelectedGameObject(nullptr);
    OnDeselected.Invoke();
}

void TBAccountUIInputField::HandleOnEndEdit(const std::string& text) {
    const std::string cleaned = WithoutSpecialCharacters(text);
    // Written without notice because the change handler is called directly below; otherwise it
    // could run twice for one edit.
    if (_inputField) _inputField->SetTextWithoutNotify(cleaned);
    _canToggleSelectedVisualObject = text.empty();
    HandleOnInputFieldValueChanged(cleaned);
}

// ---- dynamic title ----------------------------------------------------------------------

void TBAccountUIInputFieldDynamicTitle::ShowSelectedLook(bool selected) {
    // The listed objects are the counterpart of the selected look: shown while unselected, hidden
    // while selected.
    if (_imageToChangeColor) _imageToChangeColor->SetColor(selected ? _selectedColor : _unselectedColor);
    for (const auto& object : _gameObjectsToToggleOnSelect)
        if (object) object->SetActive(!selected);
}

void TBAccountUIInputFieldDynamicTitle::OnSelect(engine::ui::BaseEventData& eventData) {
    TBAccountUIInputField::OnSelect(eventData);
    ShowSelectedLook(true);
}

void TBAccountUIInputFieldDynamicTitle::SetText(const std::string& text) {
    TBAccountUIInputField::SetText(text);
    // Only switches the look on; an empty text leaves it as it is, and the end of an empty edit
    // switches it off.
    if (!text.empty()) ShowSelectedLook(true);
}

void TBAccountUIInputFieldDynamicTitle::HandleOnEndEdit(const std::string& text) {
    if (text.empty()) ShowSelectedLook(false);
    TBAccountUIInputField::HandleOnEndEdit(text);
}

void TBAccountUIInputFieldDynamicTitle::HandleOnInputFieldValueChanged(const std::string& value) {
    if (!_cleanSpecialCharacters || !_inputField) return;
    // Keeps letters and digits of any script, so accented letters stay while spaces and
    // punctuation go: "a-1 b" becomes "a1b".
    static const TBAccountRegex notLetterOrDigit(R"([^\p{L}\p{N}])");
    const std::string kept = Without(notLetterOrDigit, value);
    // Writing back only on a difference ends the round: the cleaned text has nothing more to
    // remove if it comes through here again.
    if (kept != value) _inputField->SetText(kept);
}

// ---- dial code ---------------------------------------------------------------------------

void TBAccountUIInputFieldDialCode::Initialize() {
    TBAccountUIInputFieldDynamicTitle::Initialize();
    // Read before any value change recolours the plus sign, as this is the colour an empty field
    // returns to.
    if (plusText) plusTextDefaultColor = plusText->color();
}

void TBAccountUIInputFieldDialCode::HandleOnInputFieldValueChanged(const std::string& value) {
    TBAccountUIInputFieldDynamicTitle::HandleOnInputFieldValueChanged(value);
    // Asks the field instead of `value`, which the cleaning above may have overtaken: with
    // cleaning on, a lone "-" leaves the field empty, and the plus keeps its default colour.
    if (plusText) plusText->SetColor(GetInputFieldText().empty() ? plusTextDefaultColor : plusTextSelectedColor);
}

// ---- password ----------------------------------------------------------------------------

void TBAccountUIInputFieldPassword::Initialize() {
    TBAccountUIInputFieldDynamicTitle::Initialize();
    if (showHidePasswordButton)
        showHidePasswordButton->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [this] {
            showPassword = !showPassword;
            ApplyLook();
        }));
    // Brings the button's picture and the input type in line with showPassword before the first
    // tap.
    ApplyLook();
}

void TBAccountUIInputFieldPassword::ApplyLook() {
    // The picture shows what a tap will do, not the present state: a visible password gets the
    // hide sprite.
    if (showHidePasswordImage) showHidePasswordImage->SetSprite(showPassword ? hidePasswordSprite : showPasswordSprite);
    if (_inputField)
        _inputField->SetInputType(showPassword ? engine::ui::InputField::InputType::Standard
                                               : engine::ui::InputField::InputType::Password);
}

void TBAccountUIInputFieldPassword::HandleOnInputFieldValueChanged(const std::string& value) {
    TBAccountUIInputFieldDynamicTitle::HandleOnInputFieldValueChanged(value);
    // This step drops plain spaces wherever they stand, so "a b c" becomes "abc"; other white
    // space is not its concern.
    if (value.find(' ') == std::string::npos || !_inputField) return;
    std::string kept = value;
    std::erase(kept, ' ');
    _inputField->SetText(kept);
}

// ---- validation code ---------------------------------------------------------------------

bool TBAccountUIInputFieldNumberValidation::IsNumberOrEmpty(const std::string& value) {
    if (value.empty()) return true;
    // The standard integer reading: white space around it and a sign allowed.
    const auto first = value.find_first_not_of(" \t\n\r\f\v");
    const auto last = value.find_last_not_of(" \t\n\r\f\v");
    int32_t number = 0;
    bool ok = first != std::string::npos;
    if (ok) {
        const char* begin = value.data() + first;
        const char* end = value.data() + last + 1;
        // from_chars reads a minus but no plus, so the plus is skipped by hand.
        if (*begin == '+') ++begin;
        const auto [at, error] = std::from_chars(begin, end, number);
        // The whole trimmed text must be one 32-bit integer: " +12 " and "0012" pass, while "12a",
        // a lone "+" and 2147483648 do not.
        ok = error == std::errc() && at == end;
    }
    Core::TBAccountLogger::Log(className, ok ? "Input is correct " : "Input is not a number ....will not be accepted");
    return ok;
}

void TBAccountUIInputFieldNumberValidation::ShowSelectedColors(bool selected) {
    for (const auto& background : _inputFieldTextBGs)
        if (background) background->SetColor(selected ? _inputFieldTextBGSelectedColor : _inputFieldTextBGUnselectedColor);
    for (const auto& box : _inputFieldTexts)
        if (box) box->SetColor(selected ? _inputFieldTextSelectedColor : _inputFieldTextUnselectedColor);
}

void TBAccountUIInputFieldNumberValidation::ShowPlaceholder(bool show) {
    if (_inputField && _inputField->placeholder()) _inputField->placeholder()->gameObject()->SetActive(show);
}

void TBAccountUIInputFieldNumberValidation::Initialize() {
    TBAccountUIInputField::Initialize();
    _totalInputFieldTexts = static_cast<int>(_inputFieldTexts.size()) - 1;
    for (const auto& background : _inputFieldTextBGs)
        if (background) background->SetColor(_inputFieldTextBGUnselectedColor);
}

void TBAccountUIInputFieldNumberValidation::ClearText() {
    // The base empties the field and shows the placeholder; the kept text, the boxes and the
    // colours are this class's own and are reset after it.
    TBAccountUIInputField::ClearText();
    _currentInputFieldText.clear();
    for (const auto& box : _inputFieldTexts)
        if (box) box->SetText("");
    ShowSelectedColors(false);
}

void TBAccountUIInputFieldNumberValidation::OnSelect(engine::ui::BaseEventData& eventData) {
    TBAccountUIInputField::OnSelect(eventData);
    ShowPlaceholder(false);
    ShowSelectedColors(true);
}

void TBAccountUIInputFieldNumberValidation::HandleOnInputFieldValueChanged(const std::string& value) {
    if (!IsNumberOrEmpty(value) || _inputFieldTexts.empty()) return;
    const int boxes = static_cast<int>(_inputFieldTexts.size());
    const int length = static_cast<int>(value.size());
    // `i` is the box of the last character and `j` the one after it, both held within the boxes.
    // With four boxes, "12" gives i = 1 and j = 2: box 1 shows "2" and box 2 is emptied, which
    // also wipes a digit just deleted. A full "1234" gives 3 for both, so nothing is emptied.
    const int i = std::clamp(length - 1, 0, boxes - 1);
    const int j = std::clamp(length, 0, boxes - 1);
    if (length == 0) {
        for (const auto& box : _inputFieldTexts)
            if (box) box->SetText("");
    } else if (_inputFieldTexts[i]) {
        // Only the last character is written; the boxes before it keep what earlier changes put
        // there.
        _inputFieldTexts[i]->SetText(std::string(1, value[i]));
    }
    if (j != i) {
        if (_inputFieldTexts[j]) _inputFieldTexts[j]->SetText("");
    } else if (length == 1) {
        ShowPlaceholder(false);
        ShowSelectedColors(true);
    }
    // Kept before the event is raised; LateUpdate places the caret by its length.
    _currentInputFieldText = value;
    // Filled means exactly one character per box; a longer text does not raise the event.
    _isAllFilled = length == boxes;
    if (_isAllFilled) {
        OnInputFieldFilled.Invoke(value);
        StartCoroutine(DelayedKeyboardHide());
    }
}

void TBAccountUIInputFieldNumberValidation::HandleOnEndEdit(const std::string& text) {
    // The base version is not called in this override: the text is not cleaned, and the
    // highlight's lock stays as it was.
    if (!IsNumberOrEmpty(text)) return;
    if (text.empty()) {
        ShowPlaceholder(true);
        ShowSelectedColors(false);
    }
    // The boxes have followed the typing, so after a cancel they are rewritten from the final
    // text: "12" in four boxes gives "1", "2" and two empty ones.
    if (_inputField && _inputField->wasCanceled()) {
        const int boxes = static_cast<int>(_inputFieldTexts.size());
        for (int k = 0; k < boxes; ++k)
            if (_inputFieldTexts[k]) _inputFieldTexts[k]->SetText(k < static_cast<int>(text.size()) ? std::string(1, text[k]) : "");
    }
}

void TBAccountUIInputFieldNumberValidation::LateUpdate() {
    // Holds the caret at the end every frame, so typing appends and deleting takes the last digit.
    // The change handler depends on this, as it updates only the boxes around the last character.
    // Bytes equal characters here because an accepted text is plain ASCII.
    if (_inputField && _inputField->isFocused()) _inputField->SetCaretPosition(static_cast<int>(_currentInputFieldText.size()));
}

}  // namespace TB::Account::UI
