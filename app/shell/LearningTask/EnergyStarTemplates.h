#pragma once

namespace TB::QL::LearningTask {

// The energy-star boards ("LessonEnergyStarBoard", "GradeReadEnergyStarBoard") and the card,
// crystal and star they copy, built in code and registered as prefabs, with the crystal's
// picture made at registration.
class EnergyStarTemplates {
public:
    static constexpr const char* CharacterCardTemplate = "LessonEnergyStarBoard/CharacterCard";
    static constexpr const char* CrystalTemplate = "LessonEnergyStarBoard/Crystal";
    static constexpr const char* EnergyStarTemplate = "LessonEnergyStarBoard/EnergyStar";
    static constexpr const char* CrystalPicture = "LessonEnergyStarBoard/Crystal";
    // Above the scene's own canvases, below the popup stack.
    static constexpr int BoardSortingOrder = 60;

    static void Register();
};

}  // namespace TB::QL::LearningTask
