#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"  // before InputField.h, which uses it inline
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace TB::QL::QA {

// The native utilities' demo: the cellular-data state once a second, the native action sheet
// with a chosen number of options, the native two-button popup and the gallery's picture picker,
// each answer shown or logged. Finds its parts by name when it starts.
class TBNativeUtilityDemo : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "Demo/TBNativeUtilityDemo";
    static TBNativeUtilityDemo* Create();

    // "Option 0" … for a count that is a whole number of at least 0; none otherwise.
    static std::vector<std::string> Options(const std::string& count);
    static std::string ActionSheetAnswer(int index, const std::vector<std::string>& options);
    static std::string PopupAnswer(int index);

    void ShowActionSheet();
    void ShowPopup();
    void PickImage();
    std::string UserResponse() const;
    std::string CellularDataState() const;

protected:
    void Start() override;

private:
    engine::Routine ShowCellularDataState();
    void Answer(const std::string& text);
    void StepAside(bool aside);

    engine::Ref<engine::ui::InputField> _amountField, _titleField, _messageField;
    engine::Ref<engine::ui::Toggle> _cancelToggle;
    engine::Ref<engine::ui::Text> _userResponseField, _cellularDataStateField;
    std::vector<std::string> _options;
};

}  // namespace TB::QL::QA
