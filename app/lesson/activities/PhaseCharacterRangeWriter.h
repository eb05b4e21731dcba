#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/graphics/TextMesh.h"
#include "engine/ui/Text.h"

namespace TB::QL::Lesson {

// Writes the character-id range of each learning phase ("1-230") into that phase's texts, in
// `format` with "[range]" standing for the range, when its object starts. Main thread only.
class PhaseCharacterRangeWriter : public engine::Behaviour {
public:
    static constexpr const char* RangeSymbol = "[range]";

    std::vector<engine::Ref<engine::ui::Text>> phase1Text;
    std::vector<engine::Ref<engine::ui::Text>> phase2Text;
    std::vector<engine::Ref<engine::ui::Text>> phase3Text;
    std::vector<engine::Ref<engine::TextMesh>> phase1TextMesh;
    std::vector<engine::Ref<engine::TextMesh>> phase2TextMesh;
    std::vector<engine::Ref<engine::TextMesh>> phase3TextMesh;
    std::string format = RangeSymbol;

    // `format` with the phase's range (phase 1 to 3; empty for another).
    std::string PhaseText(int phase) const;

protected:
    void Start() override;

private:
    ENGINE_FIELDS(phase1Text, phase2Text, phase3Text, phase1TextMesh, phase2TextMesh, phase3TextMesh, format)
};

}  // namespace TB::QL::Lesson
