#include "app/hub/CharacterLibrary/LibraryDownloadHelper.h"

#include "app/core/QLLogger.h"
#include "app/data/CharacterIDHelper.h"
#include "app/hub/CharacterLibrary/LibraryPopupWindow.h"

namespace TB::QL::CharacterLibrary {

namespace {
constexpr const char* LogTag = "CharacterLibrary";
}

bool LibraryDownloadHelper::IsAvailable() { return false; }

void LibraryDownloadHelper::DownloadCopybook(LessonPhase phase) {
    if (!_popupWindow) return;
    _popupWindow->Show("温馨提示", "已经为您准备好" + CharacterIDHelper::GetPhaseCharacterTitle(phase) + "字练字帖", "下载文件",
                       "微信分享", true, false, [](LibraryPopupWindow::ButtonType button) {
                           if (button == LibraryPopupWindow::ButtonType::Left) DownloadPDF();
                           if (button == LibraryPopupWindow::ButtonType::Right) ShareToWeChat();
                       });
}

// No copybook exists in this build: say so instead of pretending.
void LibraryDownloadHelper::DownloadPDF() { QLLogger::Log(LogTag, "LibraryDownloadHelper: Download PDF is not available in this build.", QLLogger::Type::Error); }

void LibraryDownloadHelper::ShareToWeChat() {
    QLLogger::Log(LogTag, "LibraryDownloadHelper: Share to WeChat is not available in this build.", QLLogger::Type::Error);
}

}  // namespace TB::QL::CharacterLibrary
