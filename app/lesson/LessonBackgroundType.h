#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/EnumNames.h"

namespace TB::QL::Lesson {

// The lesson backgrounds, grouped in tens by place. A name is also the last element of the
// background's content address ("Lesson/Background/Farm_01"), so names are part of the content.
enum class LessonBackgroundType : int32_t {
    TreeHouse_01 = 0, TreeHouse_02 = 1, TreeHouse_03 = 2,
    Farm_01 = 10, Farm_02 = 11, Farm_03 = 12, Farm_04 = 13,
    Beach_01 = 20, Beach_02 = 21, Beach_03 = 22, Beach_04 = 23, Beach_05 = 24, Beach_06 = 25, Beach_07 = 26,
    Hospital_01 = 30, Hospital_02 = 31,
    TobrikHouse_01 = 40, TobrikHouse_02 = 41, TobrikHouse_03 = 42, TobrikHouse_04 = 43, TobrikHouse_05 = 44,
    Library_01 = 50,
    Woods_01 = 60, Woods_02 = 61, Woods_03 = 62, Woods_04 = 63, Woods_05 = 64, Woods_06 = 65, Woods_07 = 66,
    Woods_08_01 = 67, Woods_08_02 = 68,
    ConstructionSite_01 = 70, ConstructionSite_02 = 71, ConstructionSite_03 = 72,
    School_01 = 80,
    Woods_09 = 90, Woods_10 = 91, Woods_11 = 92,
    Mall_01 = 100, Mall_02 = 101,
    OutDoor_01 = 110,
    Kitchen_01 = 120,
    LokasHouse_01 = 130, LokasHouse_02 = 131,
    VandelsGarage_01 = 140,
    Playground_01 = 150,
    AmusementPark_01 = 160,
    KeshHouse_01 = 170, KeshHouse_02 = 171, KeshHouse_03 = 172, KeshHouse_04 = 173, KeshHouse_05 = 174,
    WessExhibitionHall_01 = 180,
    Forest_01 = 190,
    None = -1,
};
ENGINE_ENUM_NAMES(LessonBackgroundType, TreeHouse_01, TreeHouse_02, TreeHouse_03, Farm_01, Farm_02, Farm_03, Farm_04, Beach_01, Beach_02, Beach_03, Beach_04, Beach_05, Beach_06, Beach_07, Hospital_01, Hospital_02, TobrikHouse_01, TobrikHouse_02, TobrikHouse_03, TobrikHouse_04, TobrikHouse_05, Library_01, Woods_01, Woods_02, Woods_03, Woods_04, Woods_05, Woods_06, Woods_07, Woods_08_01, Woods_08_02, ConstructionSite_01, ConstructionSite_02, ConstructionSite_03, School_01, Woods_09, Woods_10, Woods_11, Mall_01, Mall_02, OutDoor_01, Kitchen_01, LokasHouse_01, LokasHouse_02, VandelsGarage_01, Playground_01, AmusementPark_01, KeshHouse_01, KeshHouse_02, KeshHouse_03, KeshHouse_04, KeshHouse_05, WessExhibitionHall_01, Forest_01, None)

// The declared name; the number itself for a value that has none.
std::string ToString(LessonBackgroundType type);
// The value of an exact declared name, or of a decimal number (any 32-bit value, as an enum
// parse takes it); none for anything else.
std::optional<LessonBackgroundType> ParseLessonBackgroundType(std::string_view text);

}  // namespace TB::QL::Lesson
