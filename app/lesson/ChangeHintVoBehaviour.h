#pragma once

#include <string>

#include "app/activities/FinishListener.h"
#include "app/lesson/activities/GeneralInteractActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson {

// Gives an activity another hint voice and passes on at once. The voice is its sound record's
// resource path; the activity takes the record's name.
class ChangeHintVoBehaviour : public Core::FinishListener {
public:
    engine::Ref<GeneralInteractActivity> activity;
    std::string hintVo;

    void StartInteract(FinishCallback callback) override;

private:
    ENGINE_DERIVED_FIELDS(Core::FinishListener, activity, hintVo)
};

}  // namespace TB::QL::Lesson
