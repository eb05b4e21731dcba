/*
 * Asks the badge manager one question, picked by the icon's type, and shows or hides the icon
 * object by the answer. It asks on start and again at each visibility event, until destruction
 * removes the handler.
 */
#include "app/hub/MainHubBadgeIcon.h"

#include "app/hub/BadgeManager.h"
#include "engine/core/GameObject.h"

namespace TB::QL::MainHub {

void MainHubBadgeIcon::Start() {
    Refresh();
    if (_subscribed) return;
    _subscribed = true;
    BadgeManager::OnVisibleChanged().Add(engine::Bind(this, &MainHubBadgeIcon::Refresh));
}

void MainHubBadgeIcon::OnDestroy() {
    if (_subscribed) BadgeManager::OnVisibleChanged().Remove(engine::Bind(this, &MainHubBadgeIcon::Refresh));
    _subscribed = false;
}

void MainHubBadgeIcon::Refresh() {
    if (!icon) return;
    bool show = false;
    switch (type) {
        case Type::GradeRead: show = BadgeManager::IsShowGradeReadBudge(); break;
        case Type::MiniGame: show = BadgeManager::IsShowMiniGameBudge(); break;
        // Phases are passed counting from zero: LessonPhase1 (51) asks for 0, LessonPhase3 (53)
        // for 2.
        case Type::LessonPhase1: show = BadgeManager::IsShowLessonBudge(0); break;
        case Type::LessonPhase2: show = BadgeManager::IsShowLessonBudge(1); break;
        case Type::LessonPhase3: show = BadgeManager::IsShowLessonBudge(2); break;
    }
    icon->SetActive(show);
}

}  // namespace TB::QL::MainHub
