/*
 * Gathers the photos on the layout that suits their number and sets that layout's delay as Trigger
 * before the base activity starts.
 */
#include "app/lesson/modularized/PhotoFinishActivity.h"

#include "app/lesson/activities/LessonActivityLog.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson::Modularized {

// None to two photos take the first layout, three the second, four or more the third.
PhotoFinishActivity::PhotosLogic& PhotoFinishActivity::LayoutFor(std::size_t count) {
    if (count < 3) return twoPhotos;
    if (count == 3) return threePhotos;
    return fivePhotos;
}

void PhotoFinishActivity::DoStart() {
    // Raised first, so a handler can still call SetPhotos and have those photos used below.
    OnBoardStart.Invoke(this);
    SetPhotosToPhotosLogic(_photos);
    TriggerBehaviorActivity::DoStart();
}

void PhotoFinishActivity::SetPhotosToPhotosLogic(const std::vector<PhotoReviewPhoto*>& photos) {
    for (PhotosLogic* layout : {&twoPhotos, &threePhotos, &fivePhotos})
        if (auto* trigger = layout->triggerBehaviour) trigger->gameObject()->SetActive(false);
    PhotosLogic& layout = LayoutFor(photos.size());
    Core::DelayBehaviour* trigger = layout.triggerBehaviour;
    if (trigger) trigger->gameObject()->SetActive(true);
    const std::size_t points = layout.attachPoints.size();
    // With more photos than points the index wraps: on five points the seventh photo, k = 6, joins
    // point 1. Without points the loop is skipped, and with it a modulo by zero.
    for (std::size_t k = 0; k < photos.size() && points > 0; ++k) {
        engine::Transform* point = layout.attachPoints[k % points];
        if (!photos[k] || !point) continue;
        engine::Transform* photo = photos[k]->transform();
        photo->SetParent(point, false);
        photo->SetLocalPosition(engine::Vector3::zero());
        photo->SetLocalScale(engine::Vector3::one());
        photos[k]->PlayEffect();
    }
    Trigger = trigger;
    if (trigger) trigger->DoInitialize();
    LessonActivityLog::Log("PhotoFinishActivity", std::to_string(photos.size()) + " photos on the board of " + std::to_string(points));
}

}  // namespace TB::QL::Lesson::Modularized
