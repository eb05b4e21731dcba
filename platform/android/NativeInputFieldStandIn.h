#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace android {

// The native input-field plugin's stand-in: a native text box with the system keyboard over a
// field. The plugin needs a root object in the scene (EnsureRoot); a NativeEditBox added to a
// field's object is one native box, removed by destroying it. While a box has the focus the
// keyboard shows (OnKeyboardChanged: shown, height in pixels) and the box takes the typed strokes
// as the device's keyboard would give them (Input::textEdits: text, Backspace, Delete, the
// arrows, Home, End, Return), edits its own text and mirrors each change to its field
// (OnTextChanged); Return reports OnReturn. Main thread only.
class NativeInputFieldPlugin {
public:
    static constexpr const char* RootName = "NativeEditBoxRoot";
    // The stand-in keyboard's height while it shows.
    static constexpr float KeyboardHeight = 620.0f;

    static void EnsureRoot();
    static bool HasRoot();
    static engine::Event<bool, float>& OnKeyboardChanged();
    // The keyboard goes away as a user's back gesture would hide it.
    static void HideKeyboard();
};

class NativeEditBox : public engine::Behaviour {
public:
    engine::Event<std::string> OnTextChanged;
    engine::Event<std::string> OnReturn;

    const std::string& text() const { return _text; }
    void SetText(const std::string& text);
    // In UTF-16 units.
    int caret() const { return _caret; }
    void SyncCaret(int position);
    bool focused() const { return _focused; }
    void SetFocus(bool focused);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::string _text;
    int _caret = 0;
    bool _focused = false;
};

}  // namespace android
