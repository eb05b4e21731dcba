/*
 * Each interaction advances to the next photo, switches the others off and reports its finish at
 * once, without waiting for the effect or sound.
 */
#include "app/lesson/modularized/ShowPhotoBehaviour.h"

#include "app/activities/ActivitySoundManager.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson::Modularized {

void ShowPhotoBehaviour::DoMyInteractLogic() {
    const int count = static_cast<int>(photoRenderList.size());
    if (count > 0) {
        // With three photos, index 2 is followed by 0. The count check above prevents a remainder
        // by zero.
        currentIndex = (currentIndex + 1) % count;
        Show(currentIndex, true);
    }
    DoMyInteractFinish();
}

void ShowPhotoBehaviour::Show(int index, bool withTransition) {
    for (int i = 0; i < static_cast<int>(photoRenderList.size()); ++i)
        if (auto* photo = photoRenderList[static_cast<std::size_t>(i)]) photo->gameObject()->SetActive(i == index);
    if (!withTransition) return;
    if (_effectPlayer) _effectPlayer->Play();
    Core::ActivitySoundManager::PlaySound("QL_SFX_Puff");
}

}  // namespace TB::QL::Lesson::Modularized
