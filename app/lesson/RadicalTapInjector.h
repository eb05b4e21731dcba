#pragma once

#include <memory>
#include <vector>

#include "app/activities/CharacterCard.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/data/SVGCharacterData.h"
#include "app/lesson/ILessonCharacterInjector.h"
#include "app/lesson/activities/GeneralTapObject.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson {

// Fills a radical tap template: the question glyph shows the lesson character whole, its radical
// or its other part; one shuffled item is the lesson character (the right one), the others jam
// characters drawn from a bag, each split into its radical and its other part. A character without
// glyph data fails the injection with its error line, so the sector does not run a half-drawn
// template. Main thread only.
class RadicalTapInjector : public engine::Behaviour, public ILessonCharacterInjector {
public:
    enum class QuestionVisualType { Character = 0, Radical = 1, OtherPart = 2 };
    static constexpr const char* NoDataError = "radical asset array is empty!";

    struct TapItem {
        engine::Ref<GeneralTapObject> TapObject;
        engine::Ref<engine::Transform> Visual;
        engine::Ref<SVGCharacter::SVGCharacterCreator> RadicalStrokes;
        engine::Ref<SVGCharacter::SVGCharacterCreator> OtherPartStrokes;
        engine::Ref<SVGCharacter::SVGCharacterCreator> SVGCharacter;
        std::vector<engine::Ref<engine::Component>> CharacterSetups;
    };

    QuestionVisualType QuestionType = QuestionVisualType::Character;
    engine::Ref<SVGCharacter::SVGCharacterCreator> QuestionSVGCharacter;
    engine::Ref<CharacterCard> QuestionCard;
    std::vector<TapItem> TapItems;
    bool SwitchItemPosition = true;

    engine::Task<void> Inject(const Character* character, const Characters& correctCharacters,
                              const Characters& jamCharacters) override;
    int GetCorrectCharacterCount() override { return 1; }
    int GetJamCharacterCount() override { return static_cast<int>(TapItems.size()) - 1; }

private:
    engine::Task<void> SetupItem(TapItem item, const Character* character, bool correct);

    std::shared_ptr<const SVGCharacter::SVGCharacterData> _questionCharacterData;

    ENGINE_FIELDS(QuestionType, QuestionSVGCharacter, QuestionCard, TapItems, SwitchItemPosition)
};

ENGINE_ENUM_NAMES(RadicalTapInjector::QuestionVisualType, Character, Radical, OtherPart)
ENGINE_JSON_RECORD(RadicalTapInjector::TapItem, TapObject, Visual, RadicalStrokes, OtherPartStrokes, SVGCharacter, CharacterSetups)

}  // namespace TB::QL::Lesson
