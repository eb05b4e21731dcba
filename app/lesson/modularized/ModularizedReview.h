#pragma once

#include "app/activities/ActivityManager.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/modularized/ReviewBase.h"
#include <functional>
#include <map>
#include <string>

#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace TB::QL::Lesson::Modularized {

class ReviewBase;

// The review of earlier characters before a modularized lesson: the lesson's review
// configuration becomes a map of character id to word, handed to the review content of its
// type, whose activities then run before the lesson's own flow.
class ModularizedReview : public engine::Behaviour {
public:
    static constexpr const char* AddressFormat =
        "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/LessonModularized/General/ModularizedReview({0})";
    using Callback = std::function<void()>;

    Core::ActivityManager* activityManager = nullptr;
    ModularizedReviewType _type = ModularizedReviewType::Photo;
    LessonUtilsHolder* utilsHolder = nullptr;

    // A load that cannot be honoured (no data, a character twice, no review content) fails the
    // task with its reason, logged; nothing half-loaded stays.
    engine::Task<void> Load(int lessonId);
    engine::Task<void> StartReview(Callback callback);
    void Clear();
    void SetUtils(LessonUtilsHolder* holder) { utilsHolder = holder; }
    void ToggleVisual(bool on);

    const std::map<int, std::string>& Configs() const { return _configs; }
    ReviewBase* ReviewCache() const { return _reviewCache.get(); }
    bool Loaded() const { return _reviewCache != nullptr; }

private:
    void DoFinish();

    int _lessonId = 0;
    std::map<int, std::string> _configs;
    engine::Ref<ReviewBase> _reviewCache;
    Callback _finishCallback;

    ENGINE_FIELDS(activityManager, _type)
};

}  // namespace TB::QL::Lesson::Modularized
