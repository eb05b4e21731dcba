#pragma once

#include "app/data/LessonConfigs.h"

namespace TB::QL::CharacterLibrary {

class LibraryPopupWindow;

// The copybook offer of the library. No copybook file exists and nothing can be shared, so the
// window shows the copybook button only when this helper can deliver.
class LibraryDownloadHelper {
public:
    explicit LibraryDownloadHelper(LibraryPopupWindow* popupWindow) : _popupWindow(popupWindow) {}

    // Whether a copybook can be downloaded or shared in this build.
    static bool IsAvailable();
    void DownloadCopybook(LessonPhase phase);
    static void DownloadPDF();
    static void ShareToWeChat();

private:
    LibraryPopupWindow* _popupWindow;
};

}  // namespace TB::QL::CharacterLibrary
