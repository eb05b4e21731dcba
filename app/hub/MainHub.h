#pragma once

namespace TB::QL {

// The live home screen, as the rest of the app reaches it: none while no hub is loaded. The hub
// scene registers itself while it is live. Main thread only.
class MainHub {
public:
    enum class MainHubModuleType { MainModule = 0, GradeReadModule = 1, MiniGameModule = 2 };

    virtual ~MainHub() = default;

    static MainHub* Instance();
    static void SetInstance(MainHub* hub);

    // Switches the live hub to that module at once.
    virtual void JumpToModule(MainHubModuleType module) = 0;
};

// The photo recognition screen. For now only whether it is open; the screen reports it.
class OcrUiController {
public:
    static bool IsOpen();
    static void SetOpen(bool open);
};

}  // namespace TB::QL
