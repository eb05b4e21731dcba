#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "android/dialogs/NativeDialogs.h"

namespace android {

// Native dialogs without a screen: each is logged and kept; scripted answers are used up in
// order, one per dialog shown (at once when one waits); with none left, dialogs wait for Answer,
// which the runner's dialog answerer or a test gives.
class HeadlessNativeDialogs : public NativeDialogs {
public:
    struct Dialog {
        bool isMessage = false;
        std::string title;
        std::string message;
        std::string yesText;  // the message box's button
        std::string noText;   // empty for a message box
        std::optional<std::string> answer;  // none while open
        std::vector<std::string> actions;   // an action sheet's rows; none for the others
        bool isActionSheet = false;
    };

    // The backend in use when it is this one; null when another was installed.
    static std::shared_ptr<HeadlessNativeDialogs> Current();

    void ShowMessage(const std::string& title, const std::string& message, const std::string& button,
                     Answer answer) override;
    void ShowDialog(const std::string& title, const std::string& message, const std::string& yesText,
                    const std::string& noText, Answer answer) override;

    // An action sheet takes an index, an action's text, or "no" / "cancel" for its cancel row
    // ("-1"); anything else is an unknown row and cancels.
    void ShowActionSheet(const std::string& title, const std::string& message, const std::string& cancelText,
                         const std::vector<std::string>& actions, Answer answer) override;

    // Appends answers for the next dialogs.
    void ScriptAnswers(const std::vector<std::string>& results);
    int ScriptedAnswersLeft() const { return static_cast<int>(_scripted.size()); }
    // Answers the oldest open dialog; false when none is open.
    bool Answer(const std::string& result);

    // Every dialog shown, in order.
    const std::vector<Dialog>& Dialogs() const { return _dialogs; }
    int OpenCount() const;

private:
    void Show(Dialog dialog, NativeDialogs::Answer answer);
    void Deliver(size_t index, const std::string& result);

    std::vector<Dialog> _dialogs;
    std::vector<NativeDialogs::Answer> _answers;  // by dialog; emptied once used
    std::deque<std::string> _scripted;
};

}  // namespace android
