/*
 * Lends one editing field to whichever account field was tapped and keeps the two texts in step.
 * Initialize puts a tap target on the fields, a tap runs ActivateInputField, and typed text goes
 * through OnEditingFieldChanged into the account field, while _mirror carries changes made there
 * by other code back. A hidden keyboard, lost focus, the button, a submit or the next tap all end
 * in FinishCurrentEdit, which unhooks the edit and raises the account field's end-of-edit event.
 * _currentInputField marks the edit in progress and _currentText the last accepted text.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIMultiInputFieldSupport.h"

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "android/NativeInputFieldStandIn.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Utf.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace TB::Account::UI {

void TBAccountUIMultiInputFieldTapTarget::OnPointerClick(engine::ui::PointerEventData&) {
    if (auto* s = support.get(); s && field.get()) s->ActivateInputField(field.get());
}

void TBAccountUIMultiInputFieldSupport::Initialize() {
    // The _isInitialized test keeps a second call from adding another tap target and listener to
    // everything served.
    if (!enableMultiInputField || engine::Application::platform() != engine::RuntimePlatform::Android || _isInitialized) return;
    auto* editing = _tmpInputField.get();
    if (!editing) return;
    // Kept as a member because OnDestroy needs the same delegate to take it off the plugin's
    // event.
    _keyboardListener = engine::Delegate<void(bool, float)>(this, [this](bool shown, float) {
        if (!shown) DeactivateInputField();
    });
    android::NativeInputFieldPlugin::OnKeyboardChanged().Add(_keyboardListener);
    _tmpInputFieldRectTransform = editing->rectTransform();
    // Parent and position are read before any tap moves the field; FinishCurrentEdit returns it to
    // them.
    _tmpOriginalParent = editing->transform()->parent();
    _tmpOriginalPos = editing->transform()->position();
    editing->gameObject()->SetActive(true);
    if (auto* button = _deactivateInputFieldButton.get())
        button->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [this] { DeactivateInputField(); }));
    for (const auto& controller : _inputFieldControllers) {
        if (!controller.get()) continue;
        for (const auto& field : controller->InputFields()) {
            auto* f = field.get();
            if (!f || !f->InputField()) continue;
            // The field must not open its own editing on a tap; the tap target added below takes
            // the click instead.
            f->InputField()->SetInteractable(false);
            auto* target = f->gameObject()->AddComponent<TBAccountUIMultiInputFieldTapTarget>();
            target->support = this;
            target->field = f;
        }
    }
    _isInitialized = true;
}

void TBAccountUIMultiInputFieldSupport::ActivateInputField(TBAccountUIInputField* field) {
    // The previous edit ends first, while _currentInputField still names its field, and its
    // listeners go, so each handler below is hooked once. A null field therefore still ends the
    // running edit.
    FinishCurrentEdit();
    auto* editing = _tmpInputField.get();
    if (!field || !editing) return;
    _currentInputField = field;
    auto* rect = _tmpInputFieldRectTransform.get();
    auto* target = field->GetComponent<engine::RectTransform>();
    if (rect && target) {
        // Anchors and anchored position are relative to the parent, so the move to the target's
        // parent precedes the copying.
        rect->SetParent(target->parent(), false);
        rect->SetAnchorMin(target->anchorMin());
        rect->SetAnchorMax(target->anchorMax());
        rect->SetAnchoredPosition(target->anchoredPosition());
        rect->SetSizeDelta(target->sizeDelta());
    }
    editing->ActivateInputField(nullptr);
    const std::string text = field->GetInputFieldText();
    editing->SetTextWithoutNotify(text);
    editing->ForceSetTextNative(text);
    _currentText = text;
    // Puts the caret after the last character. Positions count UTF-16 units, not bytes: an emoji
    // outside the basic plane counts as 2.
    editing->SetCaretPosition(engine::Utf::Utf16Length(text));
    editing->onValueChanged().AddListener(engine::ui::UIEvent<std::string>::Handler(
        this, [this](std::string value) { OnEditingFieldChanged(value); }));
    editing->onEndEdit().AddListener(engine::ui::UIEvent<std::string>::Handler(
        this, [](std::string) { Core::TBAccountLogger::Log(ClassName, "onEndEdit "); }));
    editing->onSubmit().AddListener(engine::ui::UIEvent<std::string>::Handler(this, [this](std::string value) {
        auto* current = _currentInputField.get();
        if (!current) return;
        Core::TBAccountLogger::Log(ClassName, "onSubmit ");
        // The account field's own submit listeners run before DeactivateInputField clears
        // _currentInputField.
        if (auto* engineField = current->InputField()) engineField->onSubmit().Invoke(value);
        DeactivateInputField();
    }));
    // Writes without notifying, so a change coming from the account field does not return through
    // OnEditingFieldChanged.
    _mirror = engine::ui::UIEvent<std::string>::Handler(this, [this](std::string value) {
        if (auto* e = _tmpInputField.get()) {
            e->SetTextWithoutNotify(value);
            e->ForceSetTextNative(value);
        }
        _currentText = value;
    });
    if (auto* engineField = field->InputField()) engineField->onValueChanged().AddListener(_mirror);
    engine::ui::PointerEventData pointer(engine::ui::EventSystem::current());
    // Runs last, so a text change made by the select handling can already reach the editing field
    // through _mirror.
    field->OnSelect(pointer);
}

// Refuses an over-long change whole instead of cutting it. With a limit of 5 and "abc" accepted,
// pasting "xyz" gives 6 units, so "abc" comes back, not "abcxy".
void TBAccountUIMultiInputFieldSupport::OnEditingFieldChanged(const std::string& typed) {
    auto* current = _currentInputField.get();
    auto* editing = _tmpInputField.get();
    if (!current || !editing) return;
    std::string text = typed;
    const int limit = current->InputField() ? current->InputField()->characterLimit() : 0;
    // 0 is no limit, as the engine's field reads it.
    if (limit > 0 && engine::Utf::Utf16Length(text) > limit) {
        editing->SetTextWithoutNotify(_currentText);
        editing->ForceSetTextNative(_currentText);
        editing->SetCaretPosition(engine::Utf::Utf16Length(_currentText));
        editing->ForceSyncCaretPos();
        text = _currentText;
    }
    Core::TBAccountLogger::Log(ClassName, "onValueChanged ");
    if (auto* engineField = current->InputField()) {
        // _mirror is off during SetText, or the user's own typing would be written back into the
        // field being typed in; the other listeners still hear the change.
        engineField->onValueChanged().RemoveListener(_mirror);
        engineField->SetText(text);
        engineField->onValueChanged().AddListener(_mirror);
    }
    _currentText = text;
}

void TBAccountUIMultiInputFieldSupport::FinishCurrentEdit() {
    auto* editing = _tmpInputField.get();
    if (auto* current = _currentInputField.get()) {
        if (auto* engineField = current->InputField()) {
            // Unhooked before the end-of-edit event, so text changed by its listeners no longer
            // goes to the editing field.
            engineField->onValueChanged().RemoveListener(_mirror);
            engineField->onEndEdit().Invoke(editing ? editing->text() : _currentText);
        }
        _currentInputField = nullptr;
    }
    if (!editing) return;
    editing->onValueChanged().RemoveAllListeners();
    editing->onEndEdit().RemoveAllListeners();
    editing->onSubmit().RemoveAllListeners();
    // The field's own listeners stay: it keeps its native box in step and hands off after submit.
    editing->AddOwnListeners();
    if (auto* rect = _tmpInputFieldRectTransform.get()) {
        rect->SetParent(_tmpOriginalParent.get(), false);
        rect->SetPosition(_tmpOriginalPos);
    }
}

// The order matters: focus goes first, FinishCurrentEdit then reads the final text and unhooks the
// listeners, and events raised by the last call no longer reach this edit's handlers.
void TBAccountUIMultiInputFieldSupport::DeactivateInputField() {
    auto* editing = _tmpInputField.get();
    if (editing) editing->ForceUnFocus();
    FinishCurrentEdit();
    if (editing) editing->DeactivateInputField();
}

void TBAccountUIMultiInputFieldSupport::TryDeactivateNativeInputField() {
    if (_isInitialized) DeactivateInputField();
}

void TBAccountUIMultiInputFieldSupport::OnApplicationFocus(bool focused) {
    if (!focused && _isInitialized) DeactivateInputField();
}

// The listener captures this and sits in an event the panel does not own, so it must go before the
// object does. _isInitialized is set only after the listener was added.
void TBAccountUIMultiInputFieldSupport::OnDestroy() {
    if (_isInitialized) android::NativeInputFieldPlugin::OnKeyboardChanged().Remove(_keyboardListener);
}

}  // namespace TB::Account::UI
