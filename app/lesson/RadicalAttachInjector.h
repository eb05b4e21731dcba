#pragma once

#include <vector>

#include "app/activities/CharacterCard.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/lesson/ILessonCharacterInjector.h"
#include "app/lesson/InjectAsset.h"
#include "app/lesson/LessonAssetInjector.h"
#include "app/lesson/activities/LessonAttachArea.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

class GeneralAttachActivity;

// Fills a radical attach template: the question shows the lesson's radical, and its one area
// takes the items showing the correct characters (AllowItem of them); the other items show jam
// characters and go to the activity as jam items. Main thread only.
class RadicalAttachInjector : public engine::Behaviour, public ILessonCharacterInjector, public ILessonAssetInjectorOverrider {
public:
    struct DragItem {
        engine::Ref<engine::Transform> Visual;
        engine::Ref<LessonDragItem> DragComponent;
        engine::Ref<SVGCharacter::SVGCharacterCreator> AnswerSVGCharacter;
        engine::Ref<CharacterCard> AnswerCard;
        std::vector<engine::Ref<engine::Component>> CharacterSetups;
        engine::Ref<LessonAssetInjector> AssetInjector;
        bool IsJam = false;
    };

    engine::Ref<LessonAttachArea> AreaComponent;
    engine::Ref<CharacterCard> QuestionCard;
    engine::Ref<SVGCharacter::SVGCharacterCreator> QuestionSVGCharacter;
    int AllowItem = 1;
    std::vector<DragItem> ItemList;
    bool SwitchItemPosition = false;

    engine::Task<void> Inject(const Character* character, const Characters& correctCharacters,
                              const Characters& jamCharacters) override;
    // AllowItem clamped to 1 … the number of items (and kept so).
    int GetCorrectCharacterCount() override;
    int GetJamCharacterCount() override;
    void OverrideInject(const std::vector<InjectAsset>& correctAssets, const std::vector<InjectAsset>& jamAssets) override;

private:
    void SetupItem(DragItem& item, const Character* character, bool isJam);

    ENGINE_FIELDS(AreaComponent, QuestionCard, QuestionSVGCharacter, AllowItem, ItemList, SwitchItemPosition)
};

ENGINE_JSON_RECORD(RadicalAttachInjector::DragItem, Visual, DragComponent, AnswerSVGCharacter, AnswerCard, CharacterSetups, AssetInjector)

}  // namespace TB::QL::Lesson
