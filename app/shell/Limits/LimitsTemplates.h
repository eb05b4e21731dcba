#pragma once

namespace TB::QL::Core {

// The study-time limit's warning and the rest overlay as the app's persistent UI, built in code
// and registered as prefabs ("Limits/TimeLimitManager", "Limits/FreezeTimeManager"). Their
// cameras sit above the popup stack and below the parental gate, so a parent can answer it.
class LimitsTemplates {
public:
    static constexpr const char* TimeLimitPath = "Limits/TimeLimitManager";
    static constexpr const char* FreezeTimePath = "Limits/FreezeTimeManager";
    static constexpr float TimeLimitCameraDepth = 60.0f;
    static constexpr float FreezeTimeCameraDepth = 65.0f;
    static constexpr const char* WarningText = "今天已经学习[minutes]分钟啦，休息一下眼睛吧！\n请家长帮忙延长时间或修改设置。";

    static void Register();
    // Makes both managers once, when their templates are registered; each keeps itself across
    // scene loads.
    static void CreatePersistentUI();
};

}  // namespace TB::QL::Core
