#pragma once

#include <string>

#include "app/lesson/LessonAnimalHolder.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Routine.h"

namespace TB::QL::Lesson::Practise {

// The intro's and ending's mascots: their own holder when set, else the lesson's.
LessonAnimalHolder* TobrikOf(LessonAnimalHolder* own);
LessonAnimalHolder* NuboOf(LessonAnimalHolder* own);
// Plays the voice by name through the sound hub, logs "HEADER: LINE, NAME" (LINE empty: "HEADER:
// says NAME") and waits the length of a clip drawn from it; nothing for an empty voice.
engine::Routine SayAndWait(std::string header, std::string line, engine::AssetRef voice);

}  // namespace TB::QL::Lesson::Practise
