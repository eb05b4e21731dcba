#pragma once

#include <vector>

#include "app/activities/DelayBehaviour.h"
#include "app/lesson/TriggerBehaviorActivity.h"
#include "app/lesson/modularized/PhotoReviewPhoto.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson::Modularized {

// The photo review's closing board: every page's photo gathers on a layout for two, three or
// five photos, and the layout's delay ends the review. Main thread only.
class PhotoFinishActivity : public TriggerBehaviorActivity {
public:
    struct PhotosLogic {
        // Its object is the layout.
        Core::DelayBehaviour* triggerBehaviour = nullptr;
        std::vector<engine::Transform*> attachPoints;
    };

    // Raised as the board starts, before the photos gather.
    engine::Event<PhotoFinishActivity*> OnBoardStart;

    PhotosLogic twoPhotos;
    PhotosLogic threePhotos;
    PhotosLogic fivePhotos;

    void SetPhotos(std::vector<PhotoReviewPhoto*> photos) { _photos = std::move(photos); }
    const std::vector<PhotoReviewPhoto*>& Photos() const { return _photos; }
    // The layout for that many photos.
    PhotosLogic& LayoutFor(std::size_t count);

protected:
    void DoStart() override;

private:
    void SetPhotosToPhotosLogic(const std::vector<PhotoReviewPhoto*>& photos);

    std::vector<PhotoReviewPhoto*> _photos;

    ENGINE_DERIVED_FIELDS(TriggerBehaviorActivity, twoPhotos, threePhotos, fivePhotos)
};

ENGINE_JSON_RECORD(PhotoFinishActivity::PhotosLogic, triggerBehaviour, attachPoints)

}  // namespace TB::QL::Lesson::Modularized
