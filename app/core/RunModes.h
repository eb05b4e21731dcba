#pragma once

namespace TB::QL {

// Two switches of the run-time data that the app's small helpers read below the learning data;
// RuntimeDataManager names them EditorDirectRunMode and HideAllUI and resets them with the rest
// of its context.
struct RunModes {
    // True from the start of the process until the start scene or a scene reached through the
    // scene loader clears it: while it holds, the app was started straight in a content scene and
    // learned characters are not uploaded.
    static bool EditorDirectRunMode;
    // Set and cleared by the QA panel's switch: buttons and visibility components that honour it
    // hide while it is true.
    static bool HideAllUI;
};

}  // namespace TB::QL
