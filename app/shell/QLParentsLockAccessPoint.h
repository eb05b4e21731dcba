#pragma once

#include <cstdint>

namespace TB::QL {

// The places in the app that ask a parent for permission. A value's name is the access point's
// text that the framework gate and the analytics see.
enum class QLParentsLockAccessPoint : int32_t {
    MainHubMyCenterButton = 1,
    TimeLimit = 2,
    LessonReportJump = 4,
    ChooseChapterJump = 5,
    MessageCenterAboutUs = 7,
    MessageCenterReferral = 8,
    UIReferralButton = 9,
    UserGuideRegister = 10,
    StudyCenterButton = 12,
    MiniGameMenu = 13,
    ProductIntroductionPage = 14,
    CharacterLibraryShared = 15,
    WeChatForLearningReport = 31,
    FollowWeChatPopup = 32,
    FreezeTime = 35,
    PracticeTaskBlock = 37,
    OnlineLessonReport = 38,
    DeepLinker = 41,
};

// The name; the number for a value outside the list.
const char* ToString(QLParentsLockAccessPoint accessPoint);

}  // namespace TB::QL
