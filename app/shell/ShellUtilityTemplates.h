#pragma once

namespace TB::QL::Core {

// The templates of the shell's app-wide UI services, built in code and registered as prefabs:
// "Utils/ScreenCover", "Hint/HintTapEffect" (with its particles "Hint/HintTapParticles"),
// "GeneralTapHint" and "AntiBlueRayController".
class ShellUtilityTemplates {
public:
    static constexpr float EyeShieldCameraDepth = 200.0f;

    static void Register();
};

}  // namespace TB::QL::Core
