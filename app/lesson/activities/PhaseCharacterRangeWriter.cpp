/*
 * Fills each phase's UI texts and text meshes when the object starts, with PhaseText building one
 * string per phase for both kinds.
 */
#include "app/lesson/activities/PhaseCharacterRangeWriter.h"

#include "app/data/CharacterIDHelper.h"
#include "app/data/LessonConfigs.h"
#include "engine/graphics/TextMesh.h"
#include "engine/ui/Text.h"

namespace TB::QL::Lesson {

std::string PhaseCharacterRangeWriter::PhaseText(int phase) const {
    std::string range;
    // Phases count from 1 here but the enum value from 0. Another phase leaves the range empty,
    // which removes the symbol from the text.
    if (phase >= 1 && phase <= 3) range = CharacterIDHelper::GetPhaseCharacterTitle(static_cast<LessonPhase>(phase - 1));
    std::string text = format;
    const std::string symbol = RangeSymbol;
    // The search goes on behind the inserted range, so inserted text is never searched again.
    for (auto at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + range.size()))
        text.replace(at, symbol.size(), range);
    return text;
}

void PhaseCharacterRangeWriter::Start() {
    const std::vector<engine::Ref<engine::ui::Text>>* texts[] = {&phase1Text, &phase2Text, &phase3Text};
    const std::vector<engine::Ref<engine::TextMesh>>* meshes[] = {&phase1TextMesh, &phase2TextMesh, &phase3TextMesh};
    for (int phase = 1; phase <= 3; ++phase) {
        const std::string text = PhaseText(phase);
        // Empty references in the lists are skipped.
        for (const auto& target : *texts[phase - 1])
            if (target) target->SetText(text);
        for (const auto& target : *meshes[phase - 1])
            if (target) target->SetText(text);
    }
}

}  // namespace TB::QL::Lesson
