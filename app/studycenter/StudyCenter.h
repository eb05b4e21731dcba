#pragma once

#include "engine/core/Event.h"

namespace TB::QL {

// The parents' study-center window. For now only what the rest of the app asks of it: whether it
// is on screen, and the news when it opens or closes. Main thread only.
class StudyCenter {
public:
    static bool IsOnScreen();
    static void SetOnScreen(bool onScreen);
    // Raised with true when the window opens and false when it closes.
    static engine::Event<bool>& OnVisibilityChanged();
    // The page tab shown while the window is open (0 is the report); a switch while it is closed
    // does nothing.
    static void ToggleToPage(int pageIndex);
    static int CurrentPage();
};

}  // namespace TB::QL
