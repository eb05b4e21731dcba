/*
 * Declares the injector that fits a drag-and-attach template to a lesson's characters. The
 * template's areas and items are kept as plain records of scene references, which Inject walks to
 * hand out characters and answers. The counts come from the sizes of the two lists and
 * AllowItemPerArea, so the lists must be filled before the counts are asked for.
 */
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

// Fills an attach activity's template: each area stands for the lesson character (or, with
// `DifferentCharacterForEachArea`, for one character each) and accepts the items showing it;
// the items beyond A × P show jam characters and go to the activity as jam items. Main thread
// only.
class AttachInjector : public engine::Behaviour, public ILessonCharacterInjector, public ILessonAssetInjectorOverrider {
public:
    // One drop target: the component that accepts items, and the places where its character is
    // shown. Inject checks areaComponent and skips the answer list when it is empty.
    struct DragArea {
        engine::Ref<engine::Transform> Visual;
        engine::Ref<LessonAttachArea> areaComponent;
        engine::Ref<CharacterCard> qustionCard;
        engine::Ref<SVGCharacter::SVGCharacterCreator> _questionCharacter;
        std::vector<engine::Ref<engine::Component>> CharacterSetups;
    };
    // One draggable item with the places where its character is shown. AssetInjector is the slot
    // that OverrideInject fills.
    struct DragItem {
        engine::Ref<engine::Transform> Visual;
        engine::Ref<LessonDragItem> dragComponent;
        engine::Ref<SVGCharacter::SVGCharacterCreator> _answerCharacter;
        engine::Ref<CharacterCard> qustionCard;
        std::vector<engine::Ref<engine::Component>> CharacterSetups;
        engine::Ref<LessonAssetInjector> AssetInjector;
        // Written by SetupItem on each Inject and not listed in the JSON record below, so it is
        // run-time state and not template data.
        bool IsJam = false;
    };

    // When set, areas after the first draw on the jam characters, which raises
    // GetJamCharacterCount by the number of areas less one.
    bool DifferentCharacterForEachArea = false;
    // How many items each area takes. Items beyond areas × this number become distractors.
    int AllowItemPerArea = 1;
    std::vector<DragArea> areaList;
    bool switchAreaPosition = false;
    std::vector<DragItem> itemList;
    bool switchItemPosition = false;

    // Gives the live list, so edits through it count from the next Inject; SetAreaList replaces
    // the whole list and ends references into the old elements.
    std::vector<DragArea>& AreaList() { return areaList; }
    void SetAreaList(std::vector<DragArea> areas) { areaList = std::move(areas); }
    std::vector<DragItem>& ItemList() { return itemList; }
    void SetItemList(std::vector<DragItem> items) { itemList = std::move(items); }

    // Does its work before returning, and the task it gives back comes from
    // LessonInjectUtility::Done.
    engine::Task<void> Inject(const Character* character, const Characters& correctCharacters,
                              const Characters& jamCharacters) override;
    int GetCorrectCharacterCount() override;
    int GetJamCharacterCount() override;
    void OverrideInject(const std::vector<InjectAsset>& correctAssets, const std::vector<InjectAsset>& jamAssets) override;

private:
    GeneralAttachActivity* AttachActivity();
    void SetupItem(DragItem& item, const Character* character, bool isJam);

    // Cache for AttachActivity, a plain pointer that this class never deletes.
    GeneralAttachActivity* _attachActivity = nullptr;

    ENGINE_FIELDS(DifferentCharacterForEachArea, AllowItemPerArea, areaList, switchAreaPosition, itemList, switchItemPosition)
};

ENGINE_JSON_RECORD(AttachInjector::DragArea, Visual, areaComponent, qustionCard, _questionCharacter, CharacterSetups)
ENGINE_JSON_RECORD(AttachInjector::DragItem, Visual, dragComponent, _answerCharacter, qustionCard, CharacterSetups, AssetInjector)

}  // namespace TB::QL::Lesson
