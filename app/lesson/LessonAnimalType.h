#pragma once

#include <string>

#include "engine/text/EnumNames.h"

namespace TB::QL::Lesson {

// The cast of mascot animals. The name is also the last part of the animal's content address
// ("Lesson/Animals/Kesh").
enum class LessonAnimalType {
    Tobrik = 0,
    Nubo = 1,
    Kesh = 2,
    Vandel = 3,
    NuboCrawl = 4,
    Prisa = 5,
    Tunn = 6,
    Loka = 7,
    Fenn = 8,
    Gaspo = 9,
    Dru = 10,
    Wess = 11,
    Quen = 12,
    None = 9999,
};
ENGINE_ENUM_NAMES(LessonAnimalType, Tobrik, Nubo, Kesh, Vandel, NuboCrawl, Prisa, Tunn, Loka, Fenn, Gaspo, Dru, Wess,
                  Quen, None)

// Where an animal can hold an item.
enum class AnimalSlotType { Hat = 0, LeftHand = 1, RightHand = 2, LeftEye = 3, RightEye = 4, LeftFoot = 5, RightFoot = 6, Mouth = 7 };
ENGINE_ENUM_NAMES(AnimalSlotType, Hat, LeftHand, RightHand, LeftEye, RightEye, LeftFoot, RightFoot, Mouth)

inline std::string ToString(LessonAnimalType type) { return std::string(engine::EnumNames::Name(type)); }

}  // namespace TB::QL::Lesson
