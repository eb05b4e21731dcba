#pragma once

#include <functional>
#include <string>
#include <vector>

namespace android {

// The platform's native message box and two-button dialog, behind the native class the
// framework shows them through (NativeDialogStandIn takes its calls and hands them here). A
// dialog stays open until it is answered; then `answer` runs once with the result: "yes",
// "no", "rated", "remind", "declined" or "closed" (a message box answers "closed" whatever
// closed it), or an action sheet's index. The backend is chosen in android::Backends. Main thread only.
class NativeDialogs {
public:
    using Answer = std::function<void(const std::string& result)>;

    virtual ~NativeDialogs() = default;

    virtual void ShowMessage(const std::string& title, const std::string& message, const std::string& button,
                             Answer answer) = 0;
    virtual void ShowDialog(const std::string& title, const std::string& message, const std::string& yesText,
                            const std::string& noText, Answer answer) = 0;
    // A sheet of actions under an optional title and message, with a cancel row when
    // `cancelText` is not empty; `answer` gets the chosen action's index as text ("0" for the
    // first, "-1" for cancel). A backend without sheets answers cancel.
    virtual void ShowActionSheet(const std::string& /*title*/, const std::string& /*message*/,
                                 const std::string& /*cancelText*/, const std::vector<std::string>& /*actions*/, Answer answer) {
        if (answer) answer("-1");
    }
};

}  // namespace android
