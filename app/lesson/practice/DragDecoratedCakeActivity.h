#pragma once

#include <vector>

#include "app/lesson/activities/GeneralAttachActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson::Practise {

// The attach game on the finished cakes, whatever its content asks; when it finishes it hides
// the objects it no longer needs. Main thread only.
class DragDecoratedCakeActivity : public GeneralAttachActivity {
public:
    std::vector<engine::Ref<engine::GameObject>> OnFinishDisableObjs;

protected:
    void DoFinish() override {
        GeneralInteractActivity::DoFinish();
        for (const auto& object : OnFinishDisableObjs)
            if (object) object->SetActive(false);
    }

private:
    ENGINE_DERIVED_FIELDS(GeneralAttachActivity, OnFinishDisableObjs)
};

}  // namespace TB::QL::Lesson::Practise
