#pragma once

#include <string>

namespace TB::QL::SimpleAnimal {

enum class SimpleAnimalType { Kesh = 0, Vandel = 1, Prisa = 2, Tunn = 3, Loka = 4, Gaspo = 5, Dru = 6, Wess = 7, Quen = 8 };
enum class SimpleAnimalLoadType { Simple = 0, Clickable = 1 };
enum class SimpleAnimalAction { Idle = 0, Cheer = 1 };

const char* ToString(SimpleAnimalType type);

// A dressed animal: the animal and the names of its top and bottom outfits.
struct SimpleAnimalData {
    SimpleAnimalType AnimalType = SimpleAnimalType::Kesh;
    std::string TopName;
    std::string BottomName;
    friend bool operator==(const SimpleAnimalData&, const SimpleAnimalData&) = default;
};

// The pictures of a figure, by resource name; an empty name is a part left empty.
struct SimpleAnimalCharacterVisualData {
    SimpleAnimalType AnimalType = SimpleAnimalType::Kesh;
    std::string Arm, Body, Face, Leg;
};
struct SimpleAnimalClothesVisualData {
    std::string TopBackground, TopForeground, TopArm, BottomBackground, BottomForeground, BottomLeg;
};

}  // namespace TB::QL::SimpleAnimal
