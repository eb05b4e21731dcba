#pragma once

#include <memory>
#include <vector>

#include "app/activities/SVGCharacterCreator.h"
#include "app/data/SVGCharacterData.h"
#include "app/lesson/ILessonCharacterInjector.h"
#include "app/lesson/activities/LessonAttachArea.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson {

// Fills a radical match template: each pair shows a character drawn from the correct set (split
// into its radical and its other part, and whole), and its item fits only its own area. A
// character without glyph data fails the injection with its error line (the pair keeps its
// authored state). Main thread only.
class RadicalMatchInjector : public engine::Behaviour, public ILessonCharacterInjector {
public:
    static constexpr const char* NoDataError = "character data is empty!";

    struct DragPair {
        engine::Ref<engine::Transform> ItemVisual;
        engine::Ref<engine::Transform> AreaVisual;
        engine::Ref<LessonDragItem> DragItem;
        engine::Ref<LessonAttachArea> DragArea;
        engine::Ref<SVGCharacter::SVGCharacterCreator> RadicalStrokes;
        engine::Ref<SVGCharacter::SVGCharacterCreator> OtherPartStrokes;
        engine::Ref<SVGCharacter::SVGCharacterCreator> SVGCharacter;
        std::vector<engine::Ref<engine::Component>> CharacterSetups;
        std::shared_ptr<const SVGCharacter::SVGCharacterData> _characterData;
    };

    std::vector<DragPair> MatchPairs;
    bool SwitchItemPosition = true;

    engine::Task<void> Inject(const Character* character, const Characters& correctCharacters,
                              const Characters& jamCharacters) override;
    int GetCorrectCharacterCount() override { return static_cast<int>(MatchPairs.size()); }
    int GetJamCharacterCount() override { return 0; }

private:
    engine::Task<void> SetupPair(DragPair& pair, const Character* character);

    ENGINE_FIELDS(MatchPairs, SwitchItemPosition)
};

ENGINE_JSON_RECORD(RadicalMatchInjector::DragPair, ItemVisual, AreaVisual, DragItem, DragArea, RadicalStrokes, OtherPartStrokes, SVGCharacter,
                   CharacterSetups)

}  // namespace TB::QL::Lesson
