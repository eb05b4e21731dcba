/*
 * Edits a string of text through UTF-16 positions and shows the result on a label. Typed strokes
 * arrive in OnUpdateSelected while the field is focused, pass through Insert or EditKey, and
 * change the text in Replace, which collapses the selection, refreshes the label and tells
 * onValueChanged. Text set from code goes through Set instead, which filters the whole value
 * again. ActivateInputField saves the text first, so that DeactivateInputField can put it back
 * after an Escape. The caret is drawn separately: UpdateCaret compares the current caret, anchor
 * and text with the last ones it saw and hands a State to the InputFieldCaret.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Utf.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GUIUtility.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// UTF-16 units a code point takes: above 0xFFFF it needs a surrogate pair, so U+1F600 counts 2
// towards positions and the limit.
int Units(char32_t c) { return c > 0xFFFF ? 2 : 1; }

// The code point before a UTF-16 position, or 0 at the start.
char32_t Before(const std::u16string& text, int position) {
    if (position <= 0 || position > static_cast<int>(text.size())) return 0;
    // Decoding the whole prefix makes a surrogate pair come back as one code point rather than as
    // its low half.
    const auto points = Utf::CodePoints(Utf::FromUtf16(text.substr(0, static_cast<size_t>(position))));
    return points.empty() ? 0 : points.back();
}

}  // namespace

// A negative limit becomes 0, which means none. Running the current text through Set cuts it at
// once: a limit of 3 turns "hello" into "hel" and notifies.
void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(0, limit);
    Set(_text, true);
}

// Standard and Autocorrected leave the line type as it is, while the other presets force a single
// line. The text is then filtered under the new rules, so "a1b2" becomes "12" when the type
// changes to IntegerNumber.
void InputField::SetContentType(ContentType type) {
    _contentType = type;
    switch (type) {
        case ContentType::Standard:
            _inputType = InputType::Standard;
            _keyboardType = KeyboardType::Default;
            _characterValidation = CharacterValidation::None;
            break;
        case ContentType::Autocorrected:
            _inputType = InputType::AutoCorrect;
            _keyboardType = KeyboardType::Default;
            _characterValidation = CharacterValidation::None;
            break;
        case ContentType::IntegerNumber:
            _lineType = LineType::SingleLine;
            _inputType = InputType::Standard;
            _keyboardType = KeyboardType::NumberPad;
            _characterValidation = CharacterValidation::Integer;
            break;
        case ContentType::DecimalNumber:
            _lineType = LineType::SingleLine;
            _inputType = InputType::Standard;
            _keyboardType = KeyboardType::NumbersAndPunctuation;
            _characterValidation = CharacterValidation::Decimal;
            break;
        case ContentType::Alphanumeric:
            _lineType = LineType::SingleLine;
            _inputType = InputType::Standard;
            _keyboardType = KeyboardType::ASCIICapable;
            _characterValidation = CharacterValidation::Alphanumeric;
            break;
        case ContentType::Name:
            _lineType = LineType::SingleLine;
            _inputType = InputType::Standard;
            _keyboardType = KeyboardType::Default;
            _characterValidation = CharacterValidation::Name;
            break;
        case ContentType::EmailAddress:
            _lineType = LineType::SingleLine;
            _inputType = InputType::Standard;
            _keyboardType = KeyboardType::EmailAddress;
            _characterValidation = CharacterValidation::EmailAddress;
            break;
        case ContentType::Password:
            _lineType = LineType::SingleLine;
            _inputType = InputType::Password;
            _keyboardType = KeyboardType::Default;
            _characterValidation = CharacterValidation::None;
            break;
        case ContentType::Pin:
            _lineType = LineType::SingleLine;
            _inputType = InputType::Password;
            _keyboardType = KeyboardType::NumberPad;
            _characterValidation = CharacterValidation::Integer;
            break;
        // Custom has no preset of its own, so the parts keep their current values.
        case ContentType::Custom: break;
    }
    Set(_text, true);
}

// Setting one of the parts by hand makes the content type a custom one.
void InputField::SetLineType(LineType type) {
    _lineType = type;
    // The other presets imply a single line, so a multi-line type no longer matches them. Standard
    // and Autocorrected do not fix the line type and can stay.
    if (type != LineType::SingleLine && _contentType != ContentType::Standard && _contentType != ContentType::Autocorrected) {
        _contentType = ContentType::Custom;
    }
}

void InputField::SetInputType(InputType type) {
    _inputType = type;
    _contentType = ContentType::Custom;
    // Masking depends on the input type, so the label has to be built again although the text is
    // the same.
    UpdateLabel();
}

void InputField::SetKeyboardType(KeyboardType type) {
    _keyboardType = type;
    _contentType = ContentType::Custom;
}

void InputField::SetCharacterValidation(CharacterValidation validation) {
    _characterValidation = validation;
    _contentType = ContentType::Custom;
    Set(_text, true);
}

void InputField::SetAsteriskChar(char32_t c) {
    _asteriskChar = c;
    UpdateLabel();
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    if (text) text->SetSupportRichText(false);  // what is typed shows as typed
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    UpdateLabel();
}

// Also used to pull the caret back into range after the text got shorter, and to drop the
// selection.
void InputField::SetCaretPosition(int position) {
    _caret = std::clamp(position, 0, Utf::Utf16Length(_text));
    _anchor = _caret;
}

void InputField::SetSelection(int anchor, int caret) {
    const int length = Utf::Utf16Length(_text);
    _anchor = std::clamp(anchor, 0, length);
    _caret = std::clamp(caret, 0, length);
}

// `text` is the text without the new character and `position` counts UTF-16 units in it. The
// result may differ from `c`, so callers must insert what is returned. A custom callback replaces
// all the checks below, including those for line breaks and control characters.
char32_t InputField::Validate(const std::string& text, int position, char32_t c) const {
    if (onValidateInput) return onValidateInput(text, position, c);
    // Has to come before the control character test, which would refuse a line break as well.
    if (c == U'\n') return multiLine() ? c : 0;
    if (c < 0x20 || c == 0x7F) return 0;
    const std::u16string units = Utf::ToUtf16(text);
    const char32_t previous = Before(units, position);
    switch (_characterValidation) {
        case CharacterValidation::None: return c;
        case CharacterValidation::Integer:
            if (IsDigit(c)) return c;
            // A minus sign is taken only at the very front and only once.
            return c == U'-' && position == 0 && text.find('-') == std::string::npos ? c : 0;
        case CharacterValidation::Decimal:
            if (IsDigit(c)) return c;
            if (c == U'-' && position == 0 && text.find('-') == std::string::npos) return c;
            // Either separator is stored as a dot and only one is allowed: "1,5" becomes "1.5",
            // and a further dot or comma is refused.
            return (c == U'.' || c == U',') && text.find_first_of(".,") == std::string::npos ? U'.' : 0;
        case CharacterValidation::Alphanumeric: return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
        case CharacterValidation::Name:
            if (IsAsciiLetter(c) || c > 0x7F) {
                // Words start with a capital and go on in lower case: "john SMITH" becomes "John
                // Smith". A letter after an apostrophe keeps its case, so "o'Neil" becomes
                // "O'Neil". Characters above 0x7F pass unchanged.
                const bool wordStart = position == 0 || previous == U' ';
                if (wordStart && c >= U'a' && c <= U'z') return c - U'a' + U'A';
                if (!wordStart && previous != U'\'' && c >= U'A' && c <= U'Z') return c - U'A' + U'a';
                return c;
            }
            // No space at the start, after another space or after an apostrophe.
            if (c == U' ') return position > 0 && previous != U' ' && previous != U'\'' ? c : 0;
            // One apostrophe in the whole text, and not at the start or after a space.
            if (c == U'\'') return position > 0 && previous != U' ' && text.find('\'') == std::string::npos ? c : 0;
            return 0;
        case CharacterValidation::EmailAddress: {
            if (IsAsciiLetter(c) || IsDigit(c)) return c;
            if (c == U'@') return text.find('@') == std::string::npos ? c : 0;
            // The dot and the at sign are left out because each has its own rule: one at sign in
            // the text, and no dot at the start or right after another dot.
            static constexpr std::u32string_view allowed = U"!#$%&'*+-/=?^_`{|}~";
            if (allowed.find(c) != std::u32string_view::npos) return c;
            if (c == U'.') return position > 0 && previous != U'.' ? c : 0;
            return 0;
        }
    }
    return c;
}

void InputField::Set(std::string value, bool notify) {
    // Taken as if typed, one character after another, within the limit.
    std::string accepted;
    int length = 0;
    for (char32_t c : Utf::CodePoints(value)) {
        // Stops at the first character that does not fit, so a surrogate pair is never split: with
        // a limit of 3, two letters and an emoji keep just the letters. Refused characters use up
        // nothing, so "1a2" as an integer with a limit of 2 gives "12".
        if (_characterLimit > 0 && length + Units(c) > _characterLimit) break;
        // With no rule and no callback, only line breaks in a single-line field are dropped. A tab
        // set from code therefore stays, while a typed one is refused by Validate.
        const char32_t valid = onValidateInput || _characterValidation != CharacterValidation::None
                                   ? Validate(accepted, length, c)
                                   : (c == U'\n' && !multiLine() ? 0 : c);
        if (!valid) continue;
        accepted += Utf::FromCodePoint(valid);
        length += Units(valid);
    }
    SetCaretPosition(_caret);
    if (accepted == _text) {
        // The label is refreshed even for unchanged text, because SetContentType relies on this
        // call to show or lift the masking.
        UpdateLabel();
        return;
    }
    _text = std::move(accepted);
    // While the user is editing, the caret stays where it was as far as the new text reaches;
    // otherwise it goes to the end.
    SetCaretPosition(_focused ? _caret : Utf::Utf16Length(_text));
    UpdateLabel();
    // Comes last, so listeners find the text, caret and label already in step.
    if (notify) _onValueChanged.Invoke(_text);
}

// Expects 0 <= from <= to <= length in UTF-16 units, and leaves read-only, limit and validation to
// its callers. The caret lands behind the inserted text: replacing 1 to 3 of "hello" with "a"
// gives "halo" and caret 2.
void InputField::Replace(int from, int to, const std::u16string& with) {
    std::u16string units = Utf::ToUtf16(_text);
    units.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), with);
    _text = Utf::FromUtf16(units);
    _caret = _anchor = from + static_cast<int>(with.size());
    UpdateLabel();
    _onValueChanged.Invoke(_text);
}

bool InputField::DeleteSelection() {
    if (_readOnly || !hasSelection()) return false;
    // The caret may stand on either side of the anchor, so the range is put in order first.
    Replace(std::min(_anchor, _caret), std::max(_anchor, _caret), {});
    return true;
}

void InputField::Insert(char32_t c) {
    if (_readOnly) return;
    const int from = std::min(_anchor, _caret), to = std::max(_anchor, _caret);
    // What the selection gives back counts towards the limit; validation sees the text without it.
    const std::u16string units = Utf::ToUtf16(_text);
    const std::string rest = Utf::FromUtf16(units.substr(0, static_cast<size_t>(from)) + units.substr(static_cast<size_t>(to)));
    if (_characterLimit > 0 && Utf::Utf16Length(rest) + Units(c) > _characterLimit) return;
    // `from` is valid in `rest` too, since nothing before the selection was taken out.
    const char32_t valid = Validate(rest, from, c);
    // A refused character leaves the selection and its text untouched.
    if (!valid) return;
    Replace(from, to, Utf::ToUtf16(Utf::FromCodePoint(valid)));
}

void InputField::Backspace() {
    // Removing a selection is the whole effect of the key; the character before it stays.
    if (_readOnly || DeleteSelection() || _caret <= 0) return;
    // Takes back both halves of a surrogate pair, so no lone half is left in the text.
    const int count = Units(Before(Utf::ToUtf16(_text), _caret));
    Replace(_caret - count, _caret, {});
}

void InputField::Delete() {
    if (_readOnly || DeleteSelection()) return;
    const std::u16string units = Utf::ToUtf16(_text);
    if (_caret >= static_cast<int>(units.size())) return;
    // A high surrogate at the caret with a unit behind it is removed together with that unit.
    const bool pair = units[static_cast<size_t>(_caret)] >= 0xD800 && units[static_cast<size_t>(_caret)] <= 0xDBFF &&
                      _caret + 1 < static_cast<int>(units.size());
    Replace(_caret, _caret + (pair ? 2 : 1), {});
}

// Handles one key stroke. `finished` becomes true when the key ended the edit, which tells
// OnUpdateSelected to drop the rest of the frame's strokes.
void InputField::EditKey(const TextEdit& edit, bool& finished) {
    const std::u16string units = Utf::ToUtf16(_text);
    const int length = static_cast<int>(units.size());
    auto move = [&](int to) {
        to = std::clamp(to, 0, length);
        // With Shift the anchor stays behind, so the selection grows or shrinks; without it both
        // ends move together.
        if (edit.shift) {
            _caret = to;
        } else {
            SetCaretPosition(to);
        }
    };
    // A step over a whole code point: a surrogate pair is one character.
    auto isLow = [&](int at) { return at > 0 && at < length && units[static_cast<size_t>(at)] >= 0xDC00 && units[static_cast<size_t>(at)] <= 0xDFFF; };
    switch (edit.key) {
        case KeyCode::LeftArrow:
            // Without Shift, an arrow only collapses a selection to its edge on that side and
            // takes no further step.
            if (!edit.shift && hasSelection()) return SetCaretPosition(std::min(_anchor, _caret));
            // In a text of one letter and one emoji (length 3), Left from 3 finds a low surrogate
            // at 2 and goes to 1; Right from 1 finds the same unit and goes to 3.
            move(_caret - (isLow(_caret - 1) ? 2 : 1));
            return;
        case KeyCode::RightArrow:
            if (!edit.shift && hasSelection()) return SetCaretPosition(std::max(_anchor, _caret));
            move(_caret + (isLow(_caret + 1) ? 2 : 1));
            return;
        case KeyCode::Home: move(0); return;
        case KeyCode::End: move(length); return;
        case KeyCode::A:
            if (edit.control) SetSelection(0, length);
            return;
        case KeyCode::C:
            if (edit.control) Copy();
            return;
        case KeyCode::X:
            // Cuts only what reached the clipboard, so a failed copy or a password loses nothing.
            // In a read-only field the copy is made but DeleteSelection refuses.
            if (edit.control && Copy()) DeleteSelection();
            return;
        case KeyCode::V:
            if (edit.control) Paste();
            return;
        case KeyCode::Backspace: Backspace(); return;
        case KeyCode::Delete: Delete(); return;
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            // MultiLineSubmit submits here like a single line; it gets its line breaks from
            // pasting or from code.
            if (_lineType == LineType::MultiLineNewline) {
                Insert(U'\n');
            } else {
                Finish(true);
                finished = true;
            }
            return;
        case KeyCode::Escape:
            // Must be set before Finish, since DeactivateInputField reads it to decide whether to
            // restore the text.
            _wasCanceled = true;
            Finish(false);
            finished = true;
            return;
        default: return;
    }
}

std::string InputField::SelectedText() const {
    const std::u16string units = Utf::ToUtf16(_text);
    const int from = std::min(_anchor, _caret), to = std::max(_anchor, _caret);
    return Utf::FromUtf16(units.substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
}

bool InputField::Copy() {
    // A password shows as asterisks and stays out of the clipboard, as it does on a device.
    if (!hasSelection() || _inputType == InputType::Password) return false;
    return GUIUtility::SetSystemCopyBuffer(SelectedText());
}

void InputField::Paste() {
    if (_readOnly) return;
    for (char32_t c : Utf::CodePoints(GUIUtility::systemCopyBuffer())) {
        if (c == U'\n' || c == U'\r') {
            // A single-line field takes the text up to its first line break.
            if (!multiLine()) return;
            // Skipping the carriage return makes "\r\n" a single line break.
            if (c == U'\r') continue;
        }
        // Each character is validated and reported on its own, so onValueChanged runs once per
        // accepted character. The first accepted one replaces the selection.
        Insert(c);
    }
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!_focused) return;
    // The event still counts as used, although the strokes are left to the other editor.
    if (!ReadsTypedInput()) return eventData.Use();
    bool finished = false;
    for (const TextEdit& edit : Input::textEdits()) {
        // Focus is checked before each stroke because a listener called by an earlier one may have
        // deactivated the field.
        if (finished || !_focused) break;
        switch (edit.kind) {
            case TextEdit::Kind::Text:
                _composition.clear();
                for (char32_t c : Utf::CodePoints(edit.text)) {
                    if (finished) break;
                    TextEdit key;
                    key.kind = TextEdit::Kind::Key;
                    // Control characters inside typed text are turned into key strokes, so they
                    // act the same whichever way they arrive.
                    if (c == U'\b') {
                        key.key = KeyCode::Backspace;
                    } else if (c == U'\n' || c == U'\r') {
                        key.key = KeyCode::Return;
                    } else {
                        Insert(c);
                        continue;
                    }
                    EditKey(key, finished);
                }
                break;
            case TextEdit::Kind::Key: EditKey(edit, finished); break;
            case TextEdit::Kind::Composition:
                // Kept apart from the text: no validation, limit or onValueChanged applies until
                // the characters come as a text stroke.
                _composition = edit.text;
                UpdateLabel();
                break;
        }
    }
    eventData.Use();
}

void InputField::Finish(bool submitted) {
    // Runs before the field is deactivated, so its listeners still see it focused.
    if (submitted) _onSubmit.Invoke(_text);
    DeactivateInputField();
}

// Does nothing when already focused, so a second call cannot overwrite the saved text or move the
// caret.
void InputField::ActivateInputField() {
    if (_focused || !IsActive() || !IsInteractable()) return;
    // Set before the EventSystem is asked to select this object: if that leads back here through
    // OnSelect, the second call returns at once.
    _focused = true;
    _wasCanceled = false;
    _originalText = _text;
    _composition.clear();
    SetCaretPosition(Utf::Utf16Length(_text));
    EventSystem* events = EventSystem::current();
    // Skipped while a selection is already under way, as when the call comes from OnSelect itself.
    if (events && !events->alreadySelecting() && events->currentSelectedGameObject() != gameObject()) {
        events->SetSelectedGameObject(gameObject());
    }
}

// Ends the edit however it came about: Return, Escape, deselection or disabling. Only a cancelled
// edit is undone; otherwise the text stays as typed.
void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared first, so a listener below that deactivates the field again gets an immediate return
    // and onEndEdit is not told twice.
    _focused = false;
    // An unfinished composition is dropped from the label and never enters the text.
    if (!_composition.empty()) {
        _composition.clear();
        UpdateLabel();
    }
    SetCaretPosition(_caret);
    if (_wasCanceled && _text != _originalText) {
        _text = _originalText;
        UpdateLabel();
        _onValueChanged.Invoke(_text);
    }
    // With the focus gone this hides the caret now instead of waiting for the next LateUpdate.
    UpdateCaret();
    _onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

// Starts editing from a submit event; in a focused field the call has no effect.
void InputField::OnSubmit(BaseEventData&) { ActivateInputField(); }

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    // Ends the edit before the base class handles the deselection.
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

// The label shows one of three things: the mask, the text with the composition at the caret, or
// the plain text. A password's composition is not shown.
void InputField::UpdateLabel() {
    if (Text* label = _textComponent.get()) {
        if (_inputType == InputType::Password) {
            std::string masked;
            const std::string star = Utf::FromCodePoint(_asteriskChar);
            // One mask character per code point, not per UTF-16 unit, so an emoji shows as one and
            // ShownPosition still matches.
            for (int i = Utf::CodePointCount(_text); i > 0; --i) masked += star;
            label->SetText(std::move(masked));
        } else if (!_composition.empty()) {
            std::u16string shown = Utf::ToUtf16(_text);
            // The caret is held to the text's length because inserting past the end would throw.
            shown.insert(static_cast<size_t>(std::min(_caret, static_cast<int>(shown.size()))), Utf::ToUtf16(_composition));
            label->SetText(Utf::FromUtf16(shown));
        } else {
            label->SetText(_text);
        }
    }
    if (Graphic* placeholder = _placeholder.get()) placeholder->SetEnabled(_text.empty() && _composition.empty());
}

// The caret graphic counts laid-out characters, not UTF-16 units. In "a", an emoji and "b",
// position 3 is 2 code points in; a composition of two code points makes it 4.
int InputField::ShownPosition(int position) const {
    const std::u16string units = Utf::ToUtf16(_text);
    const int before = Utf::CodePointCount(Utf::FromUtf16(units.substr(0, static_cast<size_t>(std::clamp(position, 0, static_cast<int>(units.size()))))));
    // The composition shows at the caret, and the caret after it.
    return _composition.empty() || _inputType == InputType::Password ? before : before + Utf::CodePointCount(_composition);
}

bool InputField::caretVisible() const {
    if (!_focused || hasSelection()) return false;
    // Just typed or moved: on, and its blink starts over at the frame's end.
    if (_caretBlinkRate <= 0.0f || _caret != _blinkCaret || _anchor != _blinkAnchor || _text != _blinkText) return true;
    const double since = Time::unscaledTimeAsDouble() - _blinkStart;
    // With the default rate of 0.85 the caret is on for the first 0.425 seconds: on at 1.0 (0.15
    // into the second blink), off at 0.5.
    return std::fmod(since, static_cast<double>(_caretBlinkRate)) < _caretBlinkRate * 0.5;
}

void InputField::UpdateCaret() {
    Text* label = _textComponent.get();
    if (!label) return;
    // A field that was never focused gets no caret object.
    if (!_focused && !_caretGraphic) return;
    if (!_caretGraphic) _caretGraphic = InputFieldCaret::For(*label);
    // Typing or moving shows the caret at once and starts its blink over.
    if (_caret != _blinkCaret || _anchor != _blinkAnchor || _text != _blinkText) {
        _blinkStart = Time::unscaledTimeAsDouble();
        _blinkCaret = _caret;
        _blinkAnchor = _anchor;
        _blinkText = _text;
    }
    // Without focus this default state is what gets shown, clearing what was drawn before.
    InputFieldCaret::State state;
    if (_focused) {
        state.caret = ShownPosition(_caret);
        // While composing, both ends are put together so that no highlight is drawn.
        state.anchor = _composition.empty() ? ShownPosition(_anchor) : state.caret;
        state.caretOn = caretVisible();
        state.caretColor = label->color();
        state.selectionColor = _selectionColor;
        // Six percent of the font size but at least 2: size 50 gives 3, while size 20 would give
        // 1.2 and is raised to 2.
        state.caretWidth = std::max(2.0f, static_cast<float>(label->fontSize()) * 0.06f);
    }
    _caretGraphic->Show(state);
}

// Once per frame is enough: however many strokes were handled, only the resulting caret and text
// are drawn.
void InputField::LateUpdate() { UpdateCaret(); }

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Disabling ends a running edit like a deselection does, so onEndEdit is still told.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine::ui
