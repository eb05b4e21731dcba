#pragma once

#include <string>
#include <vector>

#include "app/activities/ActivityLoader.h"
#include "app/lesson/LessonIntro.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// Loads the common intro into a sector: the copy goes first among the loader's children, takes
// the pop-up items placed below the loader and shows the chosen background; custom voices, when
// given, replace the intro's own.
class IntroLoader : public Core::ActivityLoader {
public:
    std::vector<std::string> customeVoices;
    LessonIntro::EnumIntroBackgroundType introBackgroundType = LessonIntro::EnumIntroBackgroundType::Grass;

    void LoadActivity() override;

private:
    ENGINE_DERIVED_FIELDS(Core::ActivityLoader, customeVoices, introBackgroundType)
};

}  // namespace TB::QL::Lesson
