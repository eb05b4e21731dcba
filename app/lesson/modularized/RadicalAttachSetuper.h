#pragma once

#include <vector>

#include "app/activities/CharacterCard.h"
#include "app/data/Character.h"
#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/activities/LessonAttachArea.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/TextMesh.h"
#include "engine/text/Json.h"
#include "engine/vector/SvgPicture.h"

namespace TB::QL::Lesson::Modularized {

// The attach scene of a radical: the characters that contain it go onto its areas (the group
// with as many areas as there are right characters, within the bounds), the others are the
// distractors. Items are dealt from a shuffled bag, so each is used once.
class RadicalAttachSetuper : public engine::Behaviour {
public:
    struct AttachGroup {
        engine::GameObject* Root = nullptr;
        std::vector<LessonAttachArea*> Areas;
    };
    struct AttachItem {
        LessonDragItem* Item = nullptr;
        engine::TextMesh* CharacterText = nullptr;
        std::vector<engine::Component*> LessonSetups;
    };

    GeneralAttachActivity* _attachActivity = nullptr;
    CharacterCard* _radicalCard = nullptr;
    engine::vector::SvgPicture* _radicalPic = nullptr;
    std::vector<AttachGroup> _attachGroups;
    std::vector<AttachItem> _attachItems;
    int _minCorrectCount = 1;
    int _maxCorrectCount = 4;

    // Both lists are used up (extended cyclically, shuffled, and taken from the front).
    void Setup(const Character* radical, const engine::AssetRef& pic, std::vector<const Character*>& correctList,
               std::vector<const Character*>& wrongList);

private:
    static void Show(AttachItem& item, const Character* character);

    ENGINE_FIELDS(_attachActivity, _radicalCard, _radicalPic, _attachGroups, _attachItems, _minCorrectCount, _maxCorrectCount)
};

ENGINE_JSON_RECORD(RadicalAttachSetuper::AttachGroup, Root, Areas)
ENGINE_JSON_RECORD(RadicalAttachSetuper::AttachItem, Item, CharacterText, LessonSetups)

}  // namespace TB::QL::Lesson::Modularized
