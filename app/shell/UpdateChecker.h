#pragma once

#include <functional>

namespace TB::QL::Core {

// Once per run, asks the update-alert module whether a newer version should be offered: the
// core alert shows natively, a game-customisable alert in the app's own popup. The caller hears
// once when the matter is closed. Main thread only.
class UpdateChecker {
public:
    static constexpr const char* ClassName = "UpdateChecker";
    // The app's update popup is drawn at this camera depth.
    static constexpr int PopupCameraDepth = 80;

    static void CheckForUpdates(std::function<void()> closeCallback);
    static bool IsOnScreen();
    static void HandleOnGameCustomisableAlertReceived();

private:
    static void Check();
    static void Close();
};

}  // namespace TB::QL::Core
