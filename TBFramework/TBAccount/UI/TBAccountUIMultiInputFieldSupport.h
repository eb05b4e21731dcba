#pragma once

#include <string>
#include <vector>

#include "TBFramework/TBAccount/UI/KorvanInputField.h"
#include "TBFramework/TBAccount/UI/TBAccountUIInputField.h"
#include "TBFramework/TBAccount/UI/TBAccountUIInputFieldController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystemHandlers.h"

namespace TB::Account::UI {

// On Android, edits the account fields of its controllers through one KorvanInputField placed
// over whichever field is tapped: the field's text is copied in, every change is copied back, the
// field's own select and end-of-editing handling runs as for a direct tap, and the native keyboard
// closes on request. Elsewhere, or without enableMultiInputField, the fields edit themselves.
// A character limit of 0 is no limit. Main thread only.
class TBAccountUIMultiInputFieldSupport : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBAccountUIMultiInputFieldSupport";

    bool enableMultiInputField = false;
    engine::Ref<KorvanInputField> _tmpInputField;
    std::vector<engine::Ref<TBAccountUIInputFieldController>> _inputFieldControllers;
    engine::Ref<engine::ui::Button> _deactivateInputFieldButton;

    void Initialize();
    void TryDeactivateNativeInputField();
    bool IsInitialized() const { return _isInitialized; }
    TBAccountUIInputField* CurrentInputField() const { return _currentInputField.get(); }

    void ActivateInputField(TBAccountUIInputField* field);
    void DeactivateInputField();

protected:
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    void FinishCurrentEdit();
    void OnEditingFieldChanged(const std::string& text);

    engine::Ref<TBAccountUIInputField> _currentInputField;
    bool _isInitialized = false;
    engine::Ref<engine::RectTransform> _tmpInputFieldRectTransform;
    std::string _currentText;
    engine::Ref<engine::Transform> _tmpOriginalParent;
    engine::Vector3 _tmpOriginalPos;
    engine::Delegate<void(bool, float)> _keyboardListener;
    engine::ui::UIEvent<std::string>::Handler _mirror;
};

// The click trigger the support puts on each field it serves.
class TBAccountUIMultiInputFieldTapTarget : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    engine::Ref<TBAccountUIMultiInputFieldSupport> support;
    engine::Ref<TBAccountUIInputField> field;
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
};

}  // namespace TB::Account::UI
