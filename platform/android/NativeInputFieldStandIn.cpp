/*
 * Simulates native text boxes that share one on-screen keyboard. A single static state holds the
 * root object and the focused box, and SetFocus keeps that pointer, the boxes' own flags and the
 * keyboard event in step. Update applies the frame's strokes to the focused box and reports the
 * outcome through its events. The caret is kept between 0 and the text's length in UTF-16 units,
 * which the editing code relies on.
 */
#include "android/NativeInputFieldStandIn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/input/Input.h"
#include "engine/text/Utf.h"

namespace android {
namespace {

struct PluginState {
    engine::Ref<engine::GameObject> root;
    NativeEditBox* focused = nullptr;
};

PluginState& Plugin() {
    static PluginState state;
    // The registered reset drops both the root and the focused pointer, so neither is carried over
    // when static state is reset.
    static const engine::StaticStateReset reset("android::NativeInputFieldPlugin", [] { state = PluginState{}; });
    return state;
}

}  // namespace

void NativeInputFieldPlugin::EnsureRoot() {
    if (HasRoot()) return;
    auto* root = engine::GameObject::Create(RootName);
    engine::DontDestroyOnLoad(root);
    Plugin().root = root;
}

bool NativeInputFieldPlugin::HasRoot() { return Plugin().root.get() != nullptr; }

engine::Event<bool, float>& NativeInputFieldPlugin::OnKeyboardChanged() {
    static engine::Event<bool, float> event;
    static const engine::StaticStateReset reset("android::NativeInputFieldPlugin::OnKeyboardChanged", [] { event.Clear(); });
    return event;
}

void NativeInputFieldPlugin::HideKeyboard() {
    if (auto* box = Plugin().focused) box->SetFocus(false);
}

void NativeEditBox::SetText(const std::string& text) {
    _text = text;
    // A shorter text pulls the caret back: with the caret at 5, setting "ab" moves it to 2. No
    // event is raised, since OnTextChanged reports typed changes only.
    _caret = std::min(_caret, engine::Utf::Utf16Length(_text));
}

void NativeEditBox::SyncCaret(int position) { _caret = std::clamp(position, 0, engine::Utf::Utf16Length(_text)); }

void NativeEditBox::SetFocus(bool focused) {
    // Repeating the current state does nothing, so listeners get one event per real change.
    if (_focused == focused) return;
    _focused = focused;
    auto& plugin = Plugin();
    if (focused) {
        // The old box loses its flag directly rather than through SetFocus, so moving between
        // boxes raises one "shown" event and no "hidden" one in between.
        if (plugin.focused && plugin.focused != this) plugin.focused->_focused = false;
        plugin.focused = this;
    } else if (plugin.focused == this) {
        plugin.focused = nullptr;
    }
    // Invoked last, so listeners already see the new focus state.
    NativeInputFieldPlugin::OnKeyboardChanged().Invoke(focused, focused ? NativeInputFieldPlugin::KeyboardHeight : 0.0f);
}

void NativeEditBox::Update() {
    if (!_focused) return;
    // The edits work on a UTF-16 copy because the caret counts UTF-16 units, while _text is
    // converted back from them at the end.
    std::u16string units = engine::Utf::ToUtf16(_text);
    const std::u16string before = units;
    for (const engine::TextEdit& edit : engine::Input::textEdits()) {
        if (edit.kind == engine::TextEdit::Kind::Text) {
            const std::u16string typed = engine::Utf::ToUtf16(edit.text);
            units.insert(static_cast<size_t>(_caret), typed);
            _caret += static_cast<int>(typed.size());
            continue;
        }
        if (edit.kind != engine::TextEdit::Kind::Key) continue;
        const int length = static_cast<int>(units.size());
        switch (edit.key) {
            case engine::KeyCode::Backspace:
                // The caret steps back first and the unit it then points at goes: "abc" with the
                // caret at 2 becomes "ac" with the caret at 1. At 0 nothing happens.
                if (_caret > 0) units.erase(static_cast<size_t>(--_caret), 1);
                break;
            case engine::KeyCode::Delete:
                if (_caret < length) units.erase(static_cast<size_t>(_caret), 1);
                break;
            case engine::KeyCode::LeftArrow: _caret = std::max(0, _caret - 1); break;
            case engine::KeyCode::RightArrow: _caret = std::min(length, _caret + 1); break;
            case engine::KeyCode::Home: _caret = 0; break;
            case engine::KeyCode::End: _caret = length; break;
            case engine::KeyCode::Return:
            case engine::KeyCode::KeypadEnter:
                // The pending change is reported before OnReturn, so a field mirroring the text is
                // up to date when Return arrives. The method then ends, and strokes after the
                // Return are not applied.
                if (units != before) {
                    _text = engine::Utf::FromUtf16(units);
                    OnTextChanged.Invoke(_text);
                }
                OnReturn.Invoke(_text);
                return;
            default: break;
        }
    }
    // Only the net result of the frame counts: typing a letter and deleting it again in one frame
    // raises no event.
    if (units == before) return;
    _text = engine::Utf::FromUtf16(units);
    OnTextChanged.Invoke(_text);
}

// Clears the shared focused pointer, which would otherwise dangle, and reports the keyboard as
// hidden. A box without the focus leaves through SetFocus's early return.
void NativeEditBox::OnDestroy() { SetFocus(false); }

}  // namespace android
