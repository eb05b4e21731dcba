#pragma once

#include "app/data/LessonConfigs.h"

namespace TB::QL::CharacterLibrary {

class LibraryPopupWindow;

// The copybook offer of the library: the in-window popup names the phase's copybook and offers to
// download it or share it to WeChat. Both only note the tap; no file is made and nothing is shared.
class LibraryDownloadHelper {
public:
    explicit LibraryDownloadHelper(LibraryPopupWindow* popupWindow) : _popupWindow(popupWindow) {}

    void DownloadCopybook(LessonPhase phase);
    static void DownloadPDF();
    static void ShareToWeChat();

private:
    LibraryPopupWindow* _popupWindow;
};

}  // namespace TB::QL::CharacterLibrary
