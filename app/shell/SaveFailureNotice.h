#pragma once

namespace TB::QL {

// Tells the child's grown-up that the learning data could not be saved: the app's warning popup
// on its popup stack, at the first failed save point of a run and never again in that run (the
// log keeps every failure, with the file and the cause). Not while the app quits, when nobody
// would see it. Main thread only.
class SaveFailureNotice {
public:
    static constexpr const char* MainMessage = "学习进度没能保存";
    static constexpr const char* SubMessage =
        "设备的存储空间可能已满，或者数据无法写入。请家长检查设备存储。本次的学习进度会先保留，下次保存时再写入。";
    static constexpr const char* ButtonText = "知道了";

    // Learns when the app quits; once per run, before the first save point.
    static void Initialize();
    // A save point failed: the popup, unless it has been shown in this run or the app quits.
    static void Announce();
    static bool WasShown();
};

}  // namespace TB::QL
