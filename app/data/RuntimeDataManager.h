#pragma once

namespace TB::QL::DataManagement {

// The process-wide run-time data of the learning data. Main thread only.
class RuntimeDataManager {
public:
    // True from the start of the process until a start scene sets up its progress manager or a
    // scene is reached through the scene loader: while it holds, the app was started straight
    // in a content scene.
    static bool EditorDirectRunMode;
    // Set and cleared by the QA panel's switch that hides all UI.
    static bool HideAllUI;
};

}  // namespace TB::QL::DataManagement
