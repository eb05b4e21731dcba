/*
 * Alternates between showing the panel at `uiIndex` and hiding it; the index moves on only with a
 * hide, so both halves of a turn address the same panel, and `hasShow` tells which half is next.
 */
#include "app/activities/ShowUIGroupBehaviour.h"

#include "engine/core/GameObject.h"

namespace TB::QL::Core {

void ShowUIGroupBehaviour::DoInitialize() {
    TapInteractListener::DoInitialize();
    for (ShowUIBehaviour* panel : uiList) {
        if (!panel) continue;
        panel->DoInitialize();
        panel->gameObject()->SetActive(false);
    }
    uiIndex = 0;
}

void ShowUIGroupBehaviour::Step() {
    const int count = static_cast<int>(uiList.size());
    if (count == 0) return;
    // The index is a public field, so it is brought into range before use: with 3 panels, 7
    // becomes 2.
    if (uiIndex < 0) uiIndex = 0;
    if (uiIndex >= count) uiIndex = count - 1;
    ShowUIBehaviour* panel = uiList[static_cast<std::size_t>(uiIndex)];
    if (hasShow) {
        if (panel) {
            engine::Ref<ShowUIBehaviour> kept(panel);
            panel->ToggleUI(false, [kept] {
                if (kept) kept->gameObject()->SetActive(false);
            }, true);
        }
        ++uiIndex;
        hasShow = false;
    } else {
        if (panel) {
            // Must come before ToggleUI, which skips the animation when its object is inactive.
            panel->gameObject()->SetActive(true);
            panel->ToggleUI(true, {}, true);
        }
        hasShow = true;
    }
    if (uiIndex >= count) uiIndex = 0;
}

void ShowUIGroupBehaviour::OnStart(const std::string& /*eventName*/, const std::string& /*eventParam*/) {
    DoInitialize();
    Step();
    StartInteract(nullptr);
}

}  // namespace TB::QL::Core
