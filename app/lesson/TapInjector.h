/*
 * Declares a component with two ways in, one fed characters and one fed finished assets, both
 * meant for the same list of tap items. Its public fields are the settings and scene references
 * that the field list at the end exposes.
 */
#pragma once

#include <vector>

#include "app/activities/CharacterCard.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/lesson/activities/GeneralTapObject.h"
#include "app/lesson/ILessonCharacterInjector.h"
#include "app/lesson/InjectAsset.h"
#include "app/lesson/LessonAssetInjector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// Fills a tap activity's template: its tap items show correct and jam characters in groups of
// `OptionPerGroup` items per character, shuffled; the activity then needs `NeedCorrectCount`
// correct taps. Main thread only.
class TapInjector : public engine::Behaviour, public ILessonCharacterInjector, public ILessonAssetInjectorOverrider {
public:
    // One tappable option and the parts that can show its content. The record macro below names
    // these fields again, so a field added here has to be added there too.
    struct TapItem {
        engine::Ref<GeneralTapObject> tapObject;
        engine::Ref<engine::Transform> visual;
        engine::Ref<SVGCharacter::SVGCharacterCreator> AnswerCharacter;
        engine::Ref<CharacterCard> answerCard;
        std::vector<engine::Ref<engine::Component>> CharacterSetups;
        engine::Ref<LessonAssetInjector> AssetInjector;
    };

    engine::Ref<CharacterCard> questionCard;
    engine::Ref<SVGCharacter::SVGCharacterCreator> _questionCharacter;
    std::vector<TapItem> tapItems;
    int CorrectCount = 1;
    int NeedCorrectCount = -1;
    // Items that share one character: at 2, three correct characters take six tap items.
    int OptionPerGroup = 1;
    bool switchItemPosition = true;

    // A reference to the live list, not a copy: it changes with the injector and must not outlive
    // it.
    const std::vector<TapItem>& TapItems() const { return tapItems; }
    // Null when no question character is set, so check before use.
    SVGCharacter::SVGCharacterCreator* NewQuestionCharacter() const { return _questionCharacter.get(); }

    engine::Task<void> Inject(const Character* character, const Characters& correctCharacters,
                              const Characters& jamCharacters) override;
    int GetCorrectCharacterCount() override;
    int GetJamCharacterCount() override;
    void OverrideInject(const std::vector<InjectAsset>& correctAssets, const std::vector<InjectAsset>& jamAssets) override;

private:
    // N: the items that show correct characters.
    int CorrectItemCount() const;

    ENGINE_FIELDS(questionCard, _questionCharacter, tapItems, CorrectCount, NeedCorrectCount, OptionPerGroup, switchItemPosition)
};

ENGINE_JSON_RECORD(TapInjector::TapItem, tapObject, visual, AnswerCharacter, answerCard, CharacterSetups, AssetInjector)

}  // namespace TB::QL::Lesson
