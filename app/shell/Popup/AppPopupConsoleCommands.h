#pragma once

namespace TB::QL::Common::Popup {

// Developer-console lines that open the app's popups no screen opens yet, and the update offer
// with a message of the caller's (the update check shows it only for a backend alert with a
// store page):
//   QLPopup.ShowQRCodePopup [TEXT]            the text as a QR code, with the guidance voice
//   QLPopup.ShowSyncDataChooseDataPopup [LOCAL_CHAPTER LOCAL_INDEX SERVER_CHAPTER SERVER_INDEX]
//   QLPopup.ShowUpdatePopup [MESSAGE]         a backslash and "n" in the message start a paragraph
// Each logs the popup's answer ("QLPopup: QRCodePopup answered true").
class AppPopupConsoleCommands {
public:
    // What the QR-code line shows when given no text.
    static constexpr const char* DefaultQRCodeText = "https://cards.example/char?char=永";
    // What the update line shows when given no message: a short paragraph and one of three lines.
    static constexpr const char* DefaultUpdateMessage =
        "新版本已经准备好了。\\n更新后可以体验新的课程，还有更多的汉字游戏和小动物朋友在等着你一起来玩。";

    // Once per run; later calls do nothing.
    static void Register();
};

}  // namespace TB::QL::Common::Popup
