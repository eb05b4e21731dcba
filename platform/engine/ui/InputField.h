#pragma once

#include "engine/core/Fields.h"
#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"
#include "engine/text/EnumNames.h"

namespace engine {
struct TextEdit;
}

namespace engine::ui {

class Text;

// A text box. A tap focuses it (while interactable and not read-only); while focused it takes
// the frame's editing strokes in order (Input::textEdits): typed and pasted text replaces the
// selection or goes in at the caret; Left, Right, Home and End move the caret (with Shift they
// move the selection's moving end), Control+A selects everything, Control+C and Control+X copy
// and cut the selection to the clipboard (GUIUtility; never from a password), Control+V pastes
// from it as if typed (a single-line field up to the first line break), Backspace and Delete remove
// the selection or the character before or after the caret; the IME's composition shows at the
// caret until it is typed or ends; Return submits a single-line field (onSubmit, then onEndEdit,
// and it loses focus) or breaks the line of a multi-line one, and Escape gives up the edit (the
// text goes back to what it was when focused; onEndEdit tells it). Typed characters pass the content type's validation and the
// character limit (UTF-16 units; 0 for none). Its text component shows the text (asterisks for
// passwords and pins); its placeholder shows while the text is empty. While focused it draws the
// caret where typing goes, blinking (on for the first half of each caretBlinkRate seconds of
// unscaled time, from the last edit or move), and the selection's highlight (InputFieldCaret).
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class CharacterValidation { None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5 };
    enum class KeyboardType { Default = 0, ASCIICapable = 1, NumbersAndPunctuation = 2, URL = 3, NumberPad = 4,
                              PhonePad = 5, NamePhonePad = 6, EmailAddress = 7 };

    const std::string& text() const { return _text; }
    // Cut to the character limit and validated as a whole; onValueChanged tells a change.
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return _contentType; }
    // Sets the line, input and keyboard types and the validation that go with the content type.
    void SetContentType(ContentType type);
    LineType lineType() const { return _lineType; }
    void SetLineType(LineType type);
    InputType inputType() const { return _inputType; }
    void SetInputType(InputType type);
    KeyboardType keyboardType() const { return _keyboardType; }
    void SetKeyboardType(KeyboardType type);
    CharacterValidation characterValidation() const { return _characterValidation; }
    void SetCharacterValidation(CharacterValidation validation);
    bool readOnly() const { return _readOnly; }
    void SetReadOnly(bool value) { _readOnly = value; }
    char32_t asteriskChar() const { return _asteriskChar; }
    void SetAsteriskChar(char32_t c);

    Text* textComponent() const { return _textComponent.get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return _placeholder.get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return _focused; }
    bool wasCanceled() const { return _wasCanceled; }
    // In UTF-16 units from the start. Setting the caret collapses the selection onto it.
    int caretPosition() const { return _caret; }
    void SetCaretPosition(int position);
    // The selection runs from its anchor to the caret (its moving end); equal: none.
    int selectionAnchorPosition() const { return _anchor; }
    void SetSelection(int anchor, int caret);
    bool hasSelection() const { return _anchor != _caret; }
    // The IME's text being composed at the caret (shown, not yet part of the text).
    const std::string& compositionString() const { return _composition; }
    void ActivateInputField();
    void DeactivateInputField();

    // Seconds of one blink (on, then off for as long); 0 keeps the caret on.
    float caretBlinkRate() const { return _caretBlinkRate; }
    void SetCaretBlinkRate(float seconds) { _caretBlinkRate = std::max(0.0f, seconds); }
    const Color& selectionColor() const { return _selectionColor; }
    void SetSelectionColor(const Color& color) { _selectionColor = color; }
    // Whether the caret bar shows now (focused, no selection, in the blink's on half).
    bool caretVisible() const;
    // The caret and selection drawn over the text component; none before the field is first focused.
    InputFieldCaret* caretGraphic() const { return _caretGraphic.get(); }

    UIEvent<std::string>& onValueChanged() { return _onValueChanged; }
    UIEvent<std::string>& onEndEdit() { return _onEndEdit; }
    UIEvent<std::string>& onSubmit() { return _onSubmit; }
    // Custom validation: the character to insert (0 refuses it) given the text and the place.
    std::function<char32_t(const std::string& text, int position, char32_t character)> onValidateInput;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // False while another editor (a native text box) types for the field: the frame's strokes
    // are then left to it.
    virtual bool ReadsTypedInput() const { return true; }

private:
    void Set(std::string value, bool notify);
    // The character as validation lets it in at `position`, or 0.
    char32_t Validate(const std::string& text, int position, char32_t c) const;
    void Insert(char32_t c);
    void Backspace();
    void Delete();
    // Removes the selection; false when there is none.
    bool DeleteSelection();
    std::string SelectedText() const;
    // The selection into the clipboard; false when nothing was copied.
    bool Copy();
    // The clipboard's text as if typed at the caret.
    void Paste();
    void EditKey(const TextEdit& edit, bool& finished);
    void Replace(int from, int to, const std::u16string& with);
    void Finish(bool submitted);
    void UpdateLabel();
    void UpdateCaret();
    // A position of the text (UTF-16 units) in code points of what the label shows.
    int ShownPosition(int position) const;
    bool multiLine() const { return _lineType != LineType::SingleLine; }

    std::string _text;
    std::string _originalText;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    LineType _lineType = LineType::SingleLine;
    InputType _inputType = InputType::Standard;
    KeyboardType _keyboardType = KeyboardType::Default;
    CharacterValidation _characterValidation = CharacterValidation::None;
    bool _readOnly = false;
    char32_t _asteriskChar = U'*';
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    bool _focused = false;
    bool _wasCanceled = false;
    int _caret = 0;
    int _anchor = 0;
    std::string _composition;
    UIEvent<std::string> _onValueChanged;
    UIEvent<std::string> _onEndEdit;
    UIEvent<std::string> _onSubmit;
    float _caretBlinkRate = 0.85f;
    Color _selectionColor{0.66f, 0.81f, 1.0f, 0.55f};
    Ref<InputFieldCaret> _caretGraphic;
    // What the caret stood at when its blink last started over.
    double _blinkStart = 0.0;
    int _blinkCaret = -1, _blinkAnchor = -1;
    std::string _blinkText;

    ENGINE_DERIVED_FIELDS(Selectable, _text, _characterLimit, _contentType, _lineType, _inputType, _keyboardType, _characterValidation, _readOnly, _textComponent, _placeholder)
};

ENGINE_ENUM_NAMES(InputField::ContentType, Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom)
ENGINE_ENUM_NAMES(InputField::LineType, SingleLine, MultiLineSubmit, MultiLineNewline)
ENGINE_ENUM_NAMES(InputField::InputType, Standard, AutoCorrect, Password)
ENGINE_ENUM_NAMES(InputField::CharacterValidation, None, Integer, Decimal, Alphanumeric, Name, EmailAddress)
ENGINE_ENUM_NAMES(InputField::KeyboardType, Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, NamePhonePad, EmailAddress)

}  // namespace engine::ui
