#pragma once

#include <array>
#include <vector>

#include "app/hub/CharacterLibrary/CharacterGrid.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// One row object of the library's recycling list: an optional week label and up to five cells.
// Main thread only.
class LibraryGridRow : public engine::Behaviour {
public:
    static constexpr std::array<const char*, 10> WeekLabelColors = {"#e4f2f2", "#b6eed3", "#8dccac", "#edddc3",
                                                                    "#fce8a9", "#f0c3a2", "#f7c0b9", "#b6dbf5",
                                                                    "#dec4e9", "#b6bac3"};
    static constexpr std::array<const char*, 10> WeekLabelFontColors = {"#77a09c", "#5a929b", "#4a7574", "#b59871",
                                                                        "#c69d5c", "#c98c71", "#d18686", "#6fa1b2",
                                                                        "#af8bc6", "#7f8ba0"};

    engine::Ref<engine::ui::Text> _chapterLabel;
    engine::Ref<engine::ui::Image> _chapterImage;
    std::vector<engine::Ref<engine::GameObject>> _chapterBegins;
    std::vector<engine::Ref<TB::QL::CharacterLibrary::CharacterGrid>> _characterCards;

    // One frame later; nothing when the row is gone by then. A week below 1 has no label.
    void Setup(int weekNumber, std::vector<const TB::QL::Character*> characters,
               TB::QL::CharacterLibrary::CharacterGrid::TapCallback tapCallback);
    // At once, for the delayed set-up and tests.
    void Apply(int weekNumber, const std::vector<const TB::QL::Character*>& characters,
               const TB::QL::CharacterLibrary::CharacterGrid::TapCallback& tapCallback);
};
