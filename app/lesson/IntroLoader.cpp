/*
 * Lets the base loader make the activity, then orders and fills it if it is a LessonIntro; another
 * kind, or none, is left as it is.
 */
#include "app/lesson/IntroLoader.h"

#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

void IntroLoader::LoadActivity() {
    Core::ActivityLoader::LoadActivity();
    auto* intro = dynamic_cast<LessonIntro*>(Activity());
    if (!intro) return;
    intro->transform()->SetSiblingIndex(0);
    std::vector<Core::PopupBehaviour*> items;
    for (auto* popup : GetComponentsInChildren<Core::PopupBehaviour>(true)) items.push_back(popup);
    intro->SetupIntro(items, introBackgroundType);
    if (!customeVoices.empty()) intro->voices = customeVoices;
}

}  // namespace TB::QL::Lesson
