#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "TBFramework/TBBase/Language/TBBaseLanguage.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace TB::Starter2::AndroidNative {

// The storage-permission dialog's texts in the device's language; English where there is no row.
class TBAndroidNativePopUpLocalisation {
public:
    struct Texts {
        std::string heading, mainText, ok, cancel;
    };
    static Texts GetPopUpLocalisation(Base::TBBaseLanguage language);
    // For the device's language.
    static Texts GetPopUpLocalisation();
};

// The scene object the native dialog answers: "OnDialogPopUpCallBack" with the button's index.
class TBAndroidNativePopUp : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "TBAndroidNativePopUp";
    static constexpr const char* BridgeClassName = "nativepopup.tobrik.com.popupplugin.EngineToAndroidBridge";

    TBAndroidNativePopUp();

    // 0 yes, 1 no.
    engine::Event<int> _onPopupComplete;

    void CreateAndroidNativePopUp(const std::string& title, const std::string& message, const std::string& yes, const std::string& no);
    void OnDialogPopUpCallBack(const std::string& index);
    void RaiseOnPopupComplete(int response) { _onPopupComplete.Invoke(response); }

    // The answer as a 16-bit integer; none for a text that is no such number.
    static std::optional<short> ParseButtonIndex(std::string_view text);
};

// One native two-button dialog at a time, each on a fresh "TBAndroidNativePopUp" object that goes
// with its answer.
class TBAndroidNativePopUpManager {
public:
    enum class UserResponse { YES = 0, NO = 1 };
    using UserResoponseCallback = std::function<void(UserResponse)>;

    ~TBAndroidNativePopUpManager();

    void Initialize(std::string title, std::string message, std::string yes, std::string no);
    void TriggerNativePopUp();
    void OnDialogPopUpComplete(UserResponse response);
    void UserResponded(UserResponse response);

    // Callbacks are removed by the id Subscribe returned.
    int Subscribe(UserResoponseCallback callback);
    void Unsubscribe(int id);
    bool IsShowing() const { return _androidDialog != nullptr; }

    static const char* ToString(UserResponse response) { return response == UserResponse::YES ? "YES" : "NO"; }

private:
    std::vector<std::pair<int, UserResoponseCallback>> _userResponseValue;
    int _nextId = 1;
    engine::Ref<engine::GameObject> _androidDialogObject;
    engine::Ref<TBAndroidNativePopUp> _androidDialog;
    std::string _popUpTitle, _popUpMessage, _yesButtonText, _noButtonText;
};

}  // namespace TB::Starter2::AndroidNative
