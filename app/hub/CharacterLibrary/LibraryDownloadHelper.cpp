/*
 * Offers a phase's copybook in the library's popup and logs which of the two buttons was tapped.
 */
#include "app/hub/CharacterLibrary/LibraryDownloadHelper.h"

#include "app/core/QLLogger.h"
#include "app/data/CharacterIDHelper.h"
#include "app/hub/CharacterLibrary/LibraryPopupWindow.h"

namespace TB::QL::CharacterLibrary {

namespace {
constexpr const char* LogTag = "CharacterLibrary";
}

void LibraryDownloadHelper::DownloadCopybook(LessonPhase phase) {
    // Without a popup the request is dropped silently.
    if (!_popupWindow) return;
    // The callback captures nothing and calls static methods, so it stays valid even if this
    // helper is gone when the button is tapped. A button value other than Left or Right does
    // nothing.
    _popupWindow->Show("温馨提示", "已经为您准备好" + CharacterIDHelper::GetPhaseCharacterTitle(phase) + "字练字帖", "下载文件",
                       "微信分享", true, false, [](LibraryPopupWindow::ButtonType button) {
                           if (button == LibraryPopupWindow::ButtonType::Left) DownloadPDF();
                           if (button == LibraryPopupWindow::ButtonType::Right) ShareToWeChat();
                       });
}

// The offer's two buttons only note the tap: no file is made and nothing is shared.
void LibraryDownloadHelper::DownloadPDF() { QLLogger::Log(LogTag, "LibraryDownloadHelper: Download PDF.", QLLogger::Type::Log); }

void LibraryDownloadHelper::ShareToWeChat() { QLLogger::Log(LogTag, "LibraryDownloadHelper: Share to WeChat.", QLLogger::Type::Log); }

}  // namespace TB::QL::CharacterLibrary
