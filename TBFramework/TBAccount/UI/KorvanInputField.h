#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/InputField.h"

namespace android {
class NativeEditBox;
}

// A text field that, on Android, hands its editing to the native input-field plugin: while it is
// selected a native box with the system keyboard edits the text and mirrors it back. It keeps
// track of the one focused field, ends editing on a tap outside it (unless onlyManualKeyboardHide
// keeps it), never keeps a selection (the native box has none), and after submit passes the focus
// to handOffKorvanInputField. Elsewhere it edits as the engine's field does. Main thread only.
class KorvanInputField : public engine::ui::InputField {
public:
    bool onlyManualKeyboardHide = false;
    // The template's wish to keep the system keyboard hidden.
    bool hideSoftKeyboard = false;
    engine::Ref<KorvanInputField> handOffKorvanInputField;

    static KorvanInputField* FocusedKorvanInputField();
    bool IsSelected() const { return _isSelected; }
    android::NativeEditBox* NativeComponent() const;
    bool NativeMode() const;

    // Focuses the field: selected in the event system, then its own select handling a frame later.
    void ActivateInputField(engine::ui::BaseEventData* eventData);
    void DeactivateInputField() { OnDeselect(); }
    void ForceSetTextNative(const std::string& text);
    void ForceSyncCaretPos();
    void ForceUnFocus();
    void ForceAdjustRectTransformDependingOnCaretPos() {}
    // Puts back the listeners the field keeps for itself (after a support removed every listener).
    void AddOwnListeners();

    void OnSelect(engine::ui::BaseEventData& eventData) override;
    void OnDeselect(engine::ui::BaseEventData&) override {}
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    bool ReadsTypedInput() const override;

private:
    void OnDeselect();
    // Gives up the focus and ends the edit.
    void ReleaseFocus();
    void HandleSelected();
    void DestroyNative();
    engine::Routine SelectNextFrame();

    bool _isSelected = false;
    bool _showAndroidNativeKeyboard = false;
    float _originalCaretBlinkRate = 0.85f;
    float _caretBlinkRate = 0.85f;
    engine::Ref<android::NativeEditBox> _native;
};
