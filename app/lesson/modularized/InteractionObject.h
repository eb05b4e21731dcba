#pragma once

#include <string>

#include "app/lesson/activities/GeneralTapObject.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson::Modularized {

// One answer of the warm-up: a picture and its voice, right or wrong as the module deals it.
// Main thread only.
class InteractionObject : public GeneralTapObject {
public:
    // The object the picture is drawn under.
    engine::GameObject* item = nullptr;

    // Before the activity starts: the picture, its voice, and whether it is the right answer; the
    // object forgets earlier taps.
    void SetAssets(const engine::AssetRef& picture, const std::string& voName, bool isCorrect);
    void PlayVO() const;
    const std::string& VoName() const { return _voName; }

private:
    std::string _voName;

    ENGINE_DERIVED_FIELDS(GeneralTapObject, item)
};

}  // namespace TB::QL::Lesson::Modularized
