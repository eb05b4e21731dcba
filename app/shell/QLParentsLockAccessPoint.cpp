/*
 * Maps each access point of the enum to a fixed text through one switch.
 */
#include "app/shell/QLParentsLockAccessPoint.h"

namespace TB::QL {

// The result points to a string literal, so it stays valid for the whole run and is not to be
// freed. Changing a text here also changes what the gate receives and the "AccessPoint" field of
// the logged event.
const char* ToString(QLParentsLockAccessPoint accessPoint) {
    switch (accessPoint) {
        case QLParentsLockAccessPoint::MainHubMyCenterButton: return "MainHubMyCenterButton";
        case QLParentsLockAccessPoint::TimeLimit: return "TimeLimit";
        case QLParentsLockAccessPoint::LessonReportJump: return "LessonReportJump";
        case QLParentsLockAccessPoint::ChooseChapterJump: return "ChooseChapterJump";
        case QLParentsLockAccessPoint::MessageCenterAboutUs: return "MessageCenterAboutUs";
        case QLParentsLockAccessPoint::MessageCenterReferral: return "MessageCenterReferral";
        case QLParentsLockAccessPoint::UIReferralButton: return "UIReferralButton";
        case QLParentsLockAccessPoint::UserGuideRegister: return "UserGuideRegister";
        case QLParentsLockAccessPoint::StudyCenterButton: return "StudyCenterButton";
        case QLParentsLockAccessPoint::MiniGameMenu: return "MiniGameMenu";
        case QLParentsLockAccessPoint::ProductIntroductionPage: return "ProductIntroductionPage";
        case QLParentsLockAccessPoint::CharacterLibraryShared: return "CharacterLibraryShared";
        case QLParentsLockAccessPoint::WeChatForLearningReport: return "WeChatForLearningReport";
        case QLParentsLockAccessPoint::FollowWeChatPopup: return "FollowWeChatPopup";
        case QLParentsLockAccessPoint::FreezeTime: return "FreezeTime";
        case QLParentsLockAccessPoint::PracticeTaskBlock: return "PracticeTaskBlock";
        case QLParentsLockAccessPoint::OnlineLessonReport: return "OnlineLessonReport";
        case QLParentsLockAccessPoint::DeepLinker: return "DeepLinker";
    }
    // Reached by a number cast to the enum that has no enumerator: 3, in the gap between TimeLimit
    // (2) and LessonReportJump (4), gives "Unknown". The switch has no default, so compiler switch
    // warnings can point out a new enumerator without a case.
    return "Unknown";
}

}  // namespace TB::QL
