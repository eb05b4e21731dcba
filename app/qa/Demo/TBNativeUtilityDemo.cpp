/*
 * Drives native dialogs from a template's buttons and shows what the user answered. Start finds
 * the fields, hooks up the buttons and begins a once-a-second display of the cellular state. The
 * sheet and the popup follow one path: StepAside hides the canvas, the native call is made, and
 * its callback turns the index into text for Answer, which brings the canvas back. The picture
 * picker stays outside that path and only logs.
 */
#include "app/qa/Demo/TBNativeUtilityDemo.h"

#include <charconv>

#include "TBFramework/TBNativeUtilities/TBNativeActionSheet.h"
#include "TBFramework/TBNativeUtilities/TBNativePopup.h"
#include "TBFramework/TBNativeUtilities/TBReachability.h"
#include "android/Backends.h"
#include "android/gallery/Gallery.h"
#include "app/qa/AutoTest/FindNamed.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace TB::QL::QA {

using NativeUtilities::Reachability::TBCellularDataState;
using NativeUtilities::Reachability::TBReachability;

namespace {

// Takes the raw int from the reachability call; a number that matches neither named case reads as
// "Unknown".
std::string StateName(int state) {
    switch (static_cast<TBCellularDataState>(state)) {
        case TBCellularDataState::Restricted: return "Restricted";
        case TBCellularDataState::Unrestricted: return "Unrestricted";
        default: return "Unknown";
    }
}

}  // namespace

TBNativeUtilityDemo* TBNativeUtilityDemo::Create() {
    auto* object = InstantiateTemplate(TemplateName, "TBNativeUtilityDemo");
    return object ? object->AddComponent<TBNativeUtilityDemo>() : nullptr;
}

std::vector<std::string> TBNativeUtilityDemo::Options(const std::string& count) {
    int n = -1;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), n);
    std::vector<std::string> options;
    // The whole text must be used up by the parse: "3" gives Option 0 to Option 2, while "3a"
    // stops early, "-1" is negative and a number too big for int sets the error, so each of these
    // gives an empty list. "0" gives an empty list too.
    if (count.empty() || error != std::errc() || end != count.data() + count.size() || n < 0) return options;
    for (int i = 0; i < n; ++i) options.push_back("Option " + std::to_string(i));
    return options;
}

std::string TBNativeUtilityDemo::ActionSheetAnswer(int index, const std::vector<std::string>& options) {
    if (index < 0) return "User cancelled";
    // An index past the list is shown as a bare number: with three options, 1 gives "User
    // selected: Option 1" and 3 gives "User selected: 3".
    return "User selected: " + (index < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(index)] : std::to_string(index));
}

// Zero means cancelled here, unlike the action sheet, where 0 is the first option and a negative
// index cancels.
std::string TBNativeUtilityDemo::PopupAnswer(int index) { return index != 0 ? "User Accepted" : "User Cancelled"; }

void TBNativeUtilityDemo::Start() {
    auto* root = transform();
    _amountField = FindNamedComponent<engine::ui::InputField>(root, "AmountField");
    _titleField = FindNamedComponent<engine::ui::InputField>(root, "TitleField");
    _messageField = FindNamedComponent<engine::ui::InputField>(root, "MessageField");
    _cancelToggle = FindNamedComponent<engine::ui::Toggle>(root, "CancelToggle");
    _userResponseField = FindNamedComponent<engine::ui::Text>(root, "UserResponseField");
    _cellularDataStateField = FindNamedComponent<engine::ui::Text>(root, "CellularDataStateField");
    const std::pair<const char*, void (TBNativeUtilityDemo::*)()> buttons[] = {
        {"ActionSheetButton", &TBNativeUtilityDemo::ShowActionSheet},
        {"PopupButton", &TBNativeUtilityDemo::ShowPopup},
        {"ImagePickerButton", &TBNativeUtilityDemo::PickImage}};
    for (const auto& [name, action] : buttons) {
        // The member pointer is copied into the listener, which outlives the local table. A button
        // the template lacks is skipped.
        if (auto* button = FindNamedComponent<engine::ui::Button>(root, name)) button->onClick().AddListener([this, action = action] { (this->*action)(); });
    }
    // Comes before the coroutine, which reads the state from the same class.
    TBReachability::Initialize();
    StartCoroutine(ShowCellularDataState());
}

engine::Routine TBNativeUtilityDemo::ShowCellularDataState() {
    // The first reading appears after a second; the loop below has no exit of its own.
    co_await engine::WaitForSeconds(1.0f);
    while (true) {
        if (_cellularDataStateField) _cellularDataStateField->SetText("CellularDataState: " + StateName(TBReachability::GetCellularDataState()));
        co_await engine::WaitForSeconds(1.0f);
    }
}

// The in-app sheet and popup draw through a camera, under this overlay: the demo steps aside
// while they ask.
void TBNativeUtilityDemo::StepAside(bool aside) {
    // Disables just the Canvas component, so the game object itself stays active while the dialog
    // is open.
    if (auto* canvas = gameObject()->GetComponent<engine::ui::Canvas>()) canvas->SetEnabled(!aside);
}

void TBNativeUtilityDemo::Answer(const std::string& text) {
    // The canvas is restored first, so the answer is written to a visible field. Each dialog
    // callback must end here, or the demo would stay hidden.
    StepAside(false);
    if (_userResponseField) _userResponseField->SetText(text);
    engine::Debug::Log("TBNativeUtilityDemo: " + text);
}

void TBNativeUtilityDemo::ShowActionSheet() {
    const std::string count = _amountField ? _amountField->text() : std::string();
    if (count.empty()) return;
    // Kept in a member because the answer arrives as an index, which the callback looks up here
    // after this method may have returned.
    _options = Options(count);
    const bool cancel = _cancelToggle && _cancelToggle->isOn();
    // The callback tests this reference before use, since the answer can come after the demo is
    // gone.
    engine::Ref<TBNativeUtilityDemo> self(this);
    StepAside(true);
    NativeUtilities::ActionSheet::TBNativeActionSheet::ShowActionSheet(
        _titleField ? _titleField->text() : "", _messageField ? _messageField->text() : "", cancel ? "Cancel" : "", _options,
        [self](int index) {
            if (self) self->Answer(ActionSheetAnswer(index, self->_options));
        });
}

void TBNativeUtilityDemo::ShowPopup() {
    const bool cancel = _cancelToggle && _cancelToggle->isOn();
    engine::Ref<TBNativeUtilityDemo> self(this);
    StepAside(true);
    NativeUtilities::Popup::TBNativePopup::ShowPopup(_titleField ? _titleField->text() : "", _messageField ? _messageField->text() : "",
                                                     "ok", cancel ? "Cancel" : "", [self](int index) {
                                                         if (self) self->Answer(PopupAnswer(index));
                                                     });
}

void TBNativeUtilityDemo::PickImage() {
    auto gallery = android::Backends::Gallery();
    // Tested before use, as a device may offer no gallery; the tap then leaves only a warning.
    if (!gallery) {
        engine::Debug::LogWarning("TBNativeUtilityDemo: this device has no picture gallery.");
        return;
    }
    // The callback captures nothing, so it doesn't depend on the demo still being there when the
    // path arrives.
    gallery->PickImage("", "image/*", [](const std::string& path) { engine::Debug::LogError("Selected image : " + path); });
}

// Empty both when the field is missing and when it holds no text.
std::string TBNativeUtilityDemo::UserResponse() const { return _userResponseField ? _userResponseField->text() : std::string(); }
std::string TBNativeUtilityDemo::CellularDataState() const {
    return _cellularDataStateField ? _cellularDataStateField->text() : std::string();
}

}  // namespace TB::QL::QA
