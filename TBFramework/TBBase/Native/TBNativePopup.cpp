/*
 * Shows a message box or a yes/no dialog and later runs the caller's callback with the answer. On
 * Android the callback is stored under a number, the token, which travels to the native side with
 * the call; the answer comes back to the hidden receiver as "token|result", and HandleResult uses
 * the token to find the callback again. Several dialogs can thus be open at once without mixing
 * their answers. On other platforms the callback goes straight to the framework popup and no token
 * is used.
 */
#include "TBFramework/TBBase/Native/TBNativePopup.h"

#include <exception>
#include <map>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupConfiguration.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "android/AndroidJavaClass.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace TB::Base::Utilities {
namespace {

// What each open native dialog answers to, by its token.
struct Pending {
    // At most one of the two is set, and both are empty when the caller gave no callback;
    // HandleResult tells the kinds apart by which one is filled.
    std::function<void()> onClosed;        // a message box
    std::function<void(bool)> onResult;  // a dialog
};

struct State {
    engine::Ref<TBNativePopup::Receiver> receiver;
    std::map<int, Pending> pending;
    // Counting starts at 1, which leaves 0 free to mean an answer without a readable token.
    int nextToken = 1;
};

State& PopupState() {
    static State state;
    // A reset forgets the open dialogs with their callbacks and restarts the token count.
    static const engine::StaticStateReset reset("TB::Base::Utilities::TBNativePopup", [] { state = State{}; });
    return state;
}

// The receiver exists, and the next token for a dialog about to open.
int Open(Pending pending) {
    auto& state = PopupState();
    if (!state.receiver) {
        auto* object = engine::GameObject::Create(TBNativePopup::ReceiverObjectName);
        engine::DontDestroyOnLoad(object);
        state.receiver = object->AddComponent<TBNativePopup::Receiver>();
    }
    const int token = state.nextToken++;
    // Stored before the native call is made, so the entry is there however soon the answer comes.
    state.pending.emplace(token, std::move(pending));
    return token;
}

bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

// Off Android the framework popup stands in: the title heads the message, and the back key
// answers as the left button, so the box always closes with an answer.
GenericPopup::TBGenericPopupConfiguration StandInPopup(const std::string& title, const std::string& message,
                                                        const std::string& rightText, const std::string& leftText) {
    // The title "Update" with the message "Restart now?" becomes two lines; an empty title adds no
    // blank line above the message.
    return GenericPopup::TBGenericPopupConfiguration(title.empty() ? message : title + "\n" + message, rightText, leftText,
                                                     GenericPopup::HeaderIcons::None, "", true, false);
}

}  // namespace

TBNativePopup::Receiver::Receiver() {
    RegisterMessageHandler(ResultMethodName, [](const std::string& text) { HandleResult(text); });
}

void TBNativePopup::DisplayMessage(const std::string& title, const std::string& message, const std::string& answerText,
                                   std::function<void()> onClosed) {
    if (!OnAndroid()) {
        GenericPopup::TBGenericPopupManager::ShowPopup(StandInPopup(title, message, answerText, ""),
                                                       [onClosed = std::move(onClosed)] {
                                                           // The caller may pass no callback, and calling an
                                                           // empty std::function would throw.
                                                           if (onClosed) onClosed();
                                                       });
        return;
    }
    const int token = Open({std::move(onClosed), {}});
    try {
        android::AndroidJavaClass(AndroidClassName)
            .CallStatic("showMessage", title, message, answerText, std::string(ReceiverObjectName),
                        std::string(ResultMethodName), std::to_string(token));
    } catch (const std::exception& exception) {
        // The box was not shown, so its entry is removed rather than left waiting; the callback
        // does not run.
        PopupState().pending.erase(token);
        TBLogger::LogError(ClassName, std::string("showMessage failed: ") + exception.what());
    }
}

void TBNativePopup::DisplayDialog(const std::string& title, const std::string& message, const std::string& yesText,
                                  const std::string& noText, std::function<void(bool)> onResult) {
    if (!OnAndroid()) {
        GenericPopup::TBGenericPopupManager::ShowPopup(StandInPopup(title, message, yesText, noText),
                                                       [onResult = std::move(onResult)](bool yes) {
                                                           if (onResult) onResult(yes);
                                                       });
        return;
    }
    const int token = Open({{}, std::move(onResult)});
    try {
        android::AndroidJavaClass(AndroidClassName)
            .CallStatic("showDialog", title, message, yesText, noText, std::string(ReceiverObjectName),
                        std::string(ResultMethodName), std::to_string(token));
    } catch (const std::exception& exception) {
        // As for the message box, a failed call leaves no entry behind and gives no answer.
        PopupState().pending.erase(token);
        TBLogger::LogError(ClassName, std::string("showDialog failed: ") + exception.what());
    }
}

// Traced for "3|yes": the bar is at index 1, the token is 3 and the result is "yes". Text without
// a bar, or with no number before it, gets token 0, which no dialog ever has, and ends in the
// error below.
void TBNativePopup::HandleResult(const std::string& tokenAndResult) {
    const auto bar = tokenAndResult.find('|');
    int token = 0;
    try {
        token = bar == std::string::npos ? 0 : std::stoi(tokenAndResult.substr(0, bar));
    } catch (const std::exception&) {
        token = 0;
    }
    auto& pending = PopupState().pending;
    const auto it = pending.find(token);
    if (it == pending.end()) {
        TBLogger::LogError(ClassName, "A native answer for no open dialog: " + tokenAndResult);
        return;
    }
    // Taken out of the map before any callback runs: a callback may open another dialog and change
    // the map, and a second answer with the same token then finds nothing.
    const Pending callbacks = std::move(it->second);
    pending.erase(it);
    // The bar surely exists here, because text without one has token 0 and has already been turned
    // away.
    const std::string result = tokenAndResult.substr(bar + 1);
    // A message box has only one way to answer, so the result text is not looked at.
    if (callbacks.onClosed) {
        callbacks.onClosed();
        return;
    }
    if (!callbacks.onResult) return;
    if (result == "yes") {
        callbacks.onResult(true);
    } else if (result == "no") {
        callbacks.onResult(false);
    }
}

}  // namespace TB::Base::Utilities
