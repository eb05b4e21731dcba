/*
 * An input field that, on Android, can hand its editing to a native edit box. Activation marks the
 * field as focused at once, then a coroutine finishes the selection one frame later and creates
 * the box if native mode is on. While the box exists, text is copied both ways between it and the
 * field. End of edit, submit and loss of application focus destroy the box and then deselect the
 * field. One shared reference records which field has the focus.
 */
#include "TBFramework/TBAccount/UI/KorvanInputField.h"

#include "android/NativeInputFieldStandIn.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/input/Input.h"
#include "engine/text/Utf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

// Shared by all fields; the registered reset clears it, so no field stays focused across a reset.
engine::Ref<KorvanInputField>& Focused() {
    static engine::Ref<KorvanInputField> focused;
    static const engine::StaticStateReset reset("KorvanInputField::Focused", [] { focused = nullptr; });
    return focused;
}

}  // namespace

KorvanInputField* KorvanInputField::FocusedKorvanInputField() { return Focused().get(); }

android::NativeEditBox* KorvanInputField::NativeComponent() const { return _native.get(); }

bool KorvanInputField::NativeMode() const {
    return engine::Application::platform() == engine::RuntimePlatform::Android && _showAndroidNativeKeyboard;
}

// False only while a native box is really there; in native mode before the box is made, the field
// still reads typed input itself.
bool KorvanInputField::ReadsTypedInput() const { return !(NativeMode() && _native.get()); }

void KorvanInputField::Awake() {
    InputField::Awake();
    if (!android::NativeInputFieldPlugin::HasRoot()) android::NativeInputFieldPlugin::EnsureRoot();
    // Must read the setting before the next line overwrites it; in the other order native mode
    // would never be on.
    _showAndroidNativeKeyboard = !hideSoftKeyboard;
    hideSoftKeyboard = true;  // the engine never opens a keyboard of its own for it
    AddOwnListeners();
}

void KorvanInputField::AddOwnListeners() {
    onValueChanged().AddListener(engine::ui::UIEvent<std::string>::Handler(this, [this](std::string value) {
        if (!NativeMode() || !_native.get()) return;
        // An emptied field has no position but 0 left for the caret, so it is moved before the
        // native box gets the text.
        if (value.empty()) SetCaretPosition(0);
        _native->SetText(value);
    }));
    onEndEdit().AddListener(engine::ui::UIEvent<std::string>::Handler(this, [this](std::string) {
        engine::Debug::Log(gameObject()->name() + " onEndEdit");
        DestroyNative();
        OnDeselect();
    }));
    onSubmit().AddListener(engine::ui::UIEvent<std::string>::Handler(this, [this](std::string) {
        engine::Debug::Log(gameObject()->name() + " onSubmit");
        DestroyNative();
        OnDeselect();
        // Comes last, after this field has given up the focus, so the next field can take it
        // cleanly.
        if (auto* next = handOffKorvanInputField.get()) next->ActivateInputField(nullptr);
    }));
}

void KorvanInputField::Start() {
    InputField::Start();
    _originalCaretBlinkRate = _caretBlinkRate;
}

void KorvanInputField::OnPointerDown(engine::ui::PointerEventData& eventData) {
    InputField::OnPointerDown(eventData);
    _caretBlinkRate = 0.0f;  // a solid caret while pressed
}

void KorvanInputField::OnPointerUp(engine::ui::PointerEventData& eventData) {
    InputField::OnPointerUp(eventData);
    _caretBlinkRate = _originalCaretBlinkRate;
}

void KorvanInputField::OnSelect(engine::ui::BaseEventData& eventData) { ActivateInputField(&eventData); }

void KorvanInputField::ActivateInputField(engine::ui::BaseEventData*) {
    // One activation starts one coroutine: repeated calls, including an OnSelect that arrives
    // while the selection is under way, end here.
    if (_isSelected) return;
    _isSelected = true;
    Focused() = this;
    StartCoroutine(SelectNextFrame());
}

engine::Routine KorvanInputField::SelectNextFrame() {
    if (auto* events = engine::ui::EventSystem::current(); events && !events->alreadySelecting())
        events->SetSelectedGameObject(gameObject());
    co_await engine::NextFrame();
    // The field may have been deselected during the wait; without this check it would be selected
    // again with nobody asking for it.
    if (!_isSelected) co_return;
    engine::ui::BaseEventData data(engine::ui::EventSystem::current());
    InputField::OnSelect(data);
    HandleSelected();
}

void KorvanInputField::HandleSelected() {
    engine::Debug::Log(gameObject()->name() + " onSelect");
    _isSelected = true;
    if (!NativeMode() || _native.get()) return;
    _native = gameObject()->AddComponent<android::NativeEditBox>();
    // Text and caret are copied in before OnTextChanged is subscribed, so this first copy is not
    // sent back to the field as an edit.
    _native->SetText(text());
    _native->SyncCaret(caretPosition());
    _native->OnTextChanged.Add(engine::Delegate<void(std::string)>(this, [this](std::string value) { SetText(value); }));
    // Submits the field's own text, not the event's argument, and runs the submit listeners before
    // the base field is deactivated.
    _native->OnReturn.Add(engine::Delegate<void(std::string)>(this, [this](std::string) {
        onSubmit().Invoke(text());
        InputField::DeactivateInputField();
    }));
    _native->SetFocus(true);
}

void KorvanInputField::DestroyNative() {
    if (auto* native = _native.get()) {
        native->SetFocus(false);
        engine::Destroy(native);
    }
    // Cleared at once, since other methods take a non-null reference as a sign that native editing
    // is active. A second call changes nothing.
    _native = nullptr;
}

void KorvanInputField::OnDeselect() {
    if (!_isSelected) return;
    // Cleared before ReleaseFocus, so a nested call caused by the deactivation returns at the
    // check above.
    _isSelected = false;
    ReleaseFocus();
}

void KorvanInputField::ReleaseFocus() {
    engine::Debug::Log(gameObject()->name() + " OnDeselect ----------");
    // If another field has already taken the focus, neither the shared reference nor the event
    // system's selection is touched; only this field is deactivated.
    if (Focused().get() == this) {
        Focused() = nullptr;
        if (auto* events = engine::ui::EventSystem::current(); events && events->currentSelectedGameObject() == gameObject())
            events->SetSelectedGameObject(nullptr);
    }
    InputField::DeactivateInputField();
}

void KorvanInputField::ForceSetTextNative(const std::string& value) {
    if (auto* native = _native.get()) native->SetText(value);
}

void KorvanInputField::ForceSyncCaretPos() {
    if (auto* native = _native.get()) native->SyncCaret(caretPosition());
}

void KorvanInputField::ForceUnFocus() {
    if (!NativeMode() || !_native.get()) return;
    _native->SetFocus(false);
    ReleaseFocus();
}

void KorvanInputField::Update() {
    InputField::Update();
    // A press outside the rectangle deselects the field, unless onlyManualKeyboardHide is set and
    // this field still has the focus.
    if (_isSelected && !(onlyManualKeyboardHide && Focused().get() == this) && engine::Input::GetMouseButtonDown(0)) {
        auto* rect = rectTransform();
        const auto* canvas = GetComponentInParent<engine::ui::Canvas>();
        const engine::Vector2 at(engine::Input::mousePosition().x, engine::Input::mousePosition().y);
        if (rect && !engine::ui::RectTransformUtility::RectangleContainsScreenPoint(rect, at, canvas ? canvas->eventCamera() : nullptr)) {
            engine::Debug::Log("CheckDeselectionUpdate");
            OnDeselect();
        }
    }
    // A selected range is collapsed at each update, and the native caret, if there is a box, is
    // moved to the same place.
    if (hasSelection()) {
        SetCaretPosition(caretPosition());  // both ends at the moving end
        ForceSyncCaretPos();
    }
}

void KorvanInputField::OnApplicationFocus(bool focused) {
    // Regaining the focus restores nothing: the field has to be activated again, which makes a new
    // native box.
    if (focused) return;
    if (NativeMode()) DestroyNative();
    OnDeselect();
}
