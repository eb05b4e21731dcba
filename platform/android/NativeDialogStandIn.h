#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// The platform's native message box and two-button dialog:
//   static void showMessage(String title, String message, String button, String receiverObject,
//                           String receiverMethod, String token)
//   static void showDialog(String title, String message, String yesText, String noText,
//                          String receiverObject, String receiverMethod, String token)
// A dialog stays open until it is answered; the answer goes back through AndroidNativeMessenger
// to the receiver as token + "|" + result. Results: "yes", "no", "rated", "remind", "declined",
// "closed" (a message box answers "closed" whatever closed it).
// Scripted answers are used up in order, one per dialog shown (at once when one waits); with
// none left, dialogs wait for Answer.
class NativeDialogStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "android.app.AlertDialog";

    struct Dialog {
        bool isMessage = false;
        std::string title;
        std::string message;
        std::string yesText;  // the message box's button
        std::string noText;   // empty for a message box
        std::string receiverObject;
        std::string receiverMethod;
        std::string token;
        std::optional<std::string> answer;  // none while open
    };

    NativeDialogStandIn();

    // The registered stand-in; null if a test replaced it with another type.
    static std::shared_ptr<NativeDialogStandIn> Current();

    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override;

    // Appends answers for the next dialogs.
    void ScriptAnswers(const std::vector<std::string>& results);
    int ScriptedAnswersLeft() const { return static_cast<int>(_scripted.size()); }
    // Answers the oldest open dialog; false when none is open.
    bool Answer(const std::string& result);

    // Every dialog shown, in order.
    const std::vector<Dialog>& Dialogs() const { return _dialogs; }
    int OpenCount() const;

private:
    void Show(Dialog dialog);
    void Deliver(Dialog& dialog, const std::string& result);

    std::vector<Dialog> _dialogs;
    std::deque<std::string> _scripted;
};

}  // namespace android
