/*
 * Connects the study center to the shell: one method registers its window, card and popup
 * templates, the other puts its functions into the ShellLinks slots through which they are called.
 */
#include "app/studycenter/StudyCenterRegistry.h"

#include <any>

#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/ShellLinks.h"
#include "app/studycenter/AntiBlueRayPopup.h"
#include "app/studycenter/LessonStartPointCard.h"
#include "app/studycenter/ParentsCenterServices.h"
#include "app/studycenter/StudyCenter.h"

namespace TB::QL {

void StudyCenterRegistry::RegisterPrefabs() {
    StudyCenter::RegisterTemplate();
    LessonStartPointCard::RegisterTemplates();
    LearningReportServiceOverlay::RegisterTemplate();
    Quillora::Popup::AntiBlueRayPopup::RegisterTemplate();
}

void StudyCenterRegistry::FillLinks() {
    using Common::ShellLinks;
    ShellLinks::IsStudyCenterOnScreen.Fill(&StudyCenter::IsOnScreen);
    ShellLinks::CreateParentsCenterServices.Fill(&CreateParentsCenterServices);
    ShellLinks::ToggleStudyCenterPage.Fill(&StudyCenter::ToggleToPage);
    ShellLinks::OpenStudyCenter.Fill([](int startPage, std::function<void()> closed, std::optional<int> cameraDepth) {
        // The start page travels as a StudyCenter::Data inside std::any, so the code that unpacks
        // it must cast to exactly that type.
        Common::Popup::QLPopupManager::ShowPopup<StudyCenter>(std::any(StudyCenter::Data{startPage}), std::move(closed),
                                                              cameraDepth);
    });
}

}  // namespace TB::QL
