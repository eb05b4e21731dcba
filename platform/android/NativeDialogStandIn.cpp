#include "android/NativeDialogStandIn.h"

#include "android/AndroidNativeMessenger.h"
#include "android/AndroidNativeRegistry.h"
#include "engine/diagnostics/Debug.h"

namespace android {

NativeDialogStandIn::NativeDialogStandIn() : AndroidNativeClass(ClassName) {}

std::shared_ptr<NativeDialogStandIn> NativeDialogStandIn::Current() {
    return AndroidNativeRegistry::FindAs<NativeDialogStandIn>(ClassName);
}

AndroidValue NativeDialogStandIn::CallStatic(const std::string& method, const std::vector<AndroidValue>& args) {
    if (method == "showMessage") {
        RequireArgumentCount(args, 6, method);
        Dialog dialog;
        dialog.isMessage = true;
        dialog.title = Argument<std::string>(args, 0, method);
        dialog.message = Argument<std::string>(args, 1, method);
        dialog.yesText = Argument<std::string>(args, 2, method);
        dialog.receiverObject = Argument<std::string>(args, 3, method);
        dialog.receiverMethod = Argument<std::string>(args, 4, method);
        dialog.token = Argument<std::string>(args, 5, method);
        Show(std::move(dialog));
        return std::monostate{};
    }
    if (method == "showDialog") {
        RequireArgumentCount(args, 7, method);
        Dialog dialog;
        dialog.title = Argument<std::string>(args, 0, method);
        dialog.message = Argument<std::string>(args, 1, method);
        dialog.yesText = Argument<std::string>(args, 2, method);
        dialog.noText = Argument<std::string>(args, 3, method);
        dialog.receiverObject = Argument<std::string>(args, 4, method);
        dialog.receiverMethod = Argument<std::string>(args, 5, method);
        dialog.token = Argument<std::string>(args, 6, method);
        Show(std::move(dialog));
        return std::monostate{};
    }
    ThrowNoSuchMethod(method);
}

void NativeDialogStandIn::Show(Dialog dialog) {
    engine::Debug::Log(std::string("Native ") + (dialog.isMessage ? "message box" : "dialog") + " shown: \"" +
                       dialog.title + "\" - \"" + dialog.message + "\"");
    _dialogs.push_back(std::move(dialog));
    if (_scripted.empty()) return;
    const std::string result = _scripted.front();
    _scripted.pop_front();
    Deliver(_dialogs.back(), result);
}

void NativeDialogStandIn::ScriptAnswers(const std::vector<std::string>& results) {
    for (const auto& result : results) _scripted.push_back(result);
    // Dialogs already open take the first answers.
    for (auto& dialog : _dialogs) {
        if (_scripted.empty()) return;
        if (dialog.answer) continue;
        const std::string result = _scripted.front();
        _scripted.pop_front();
        Deliver(dialog, result);
    }
}

bool NativeDialogStandIn::Answer(const std::string& result) {
    for (auto& dialog : _dialogs) {
        if (dialog.answer) continue;
        Deliver(dialog, result);
        return true;
    }
    return false;
}

int NativeDialogStandIn::OpenCount() const {
    int open = 0;
    for (const auto& dialog : _dialogs) open += dialog.answer ? 0 : 1;
    return open;
}

void NativeDialogStandIn::Deliver(Dialog& dialog, const std::string& result) {
    const std::string sent = dialog.isMessage ? std::string("closed") : result;
    dialog.answer = sent;
    engine::Debug::Log("Native dialog \"" + dialog.title + "\" answered: " + sent);
    AndroidNativeMessenger::SendMessage(dialog.receiverObject, dialog.receiverMethod, dialog.token + "|" + sent);
}

}  // namespace android
