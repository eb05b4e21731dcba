#pragma once

#include <functional>
#include <vector>

#include "app/activities/Activity.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/data/Character.h"
#include "app/lesson/modularized/ComprehensiveChosenManager.h"
#include "app/lesson/practice/ActionBehaviour.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/text/Json.h"
#include "engine/vector/SvgPicture.h"

namespace TB::QL::Lesson::Modularized {

// The board on which the child chooses the next radical of a comprehensive lesson: the variant
// with one element per radical shows each radical's glyph and picture, and choosing element i
// hands i and the element's completion to the sector.
class RadicalChooseBoardSetuper : public engine::Behaviour {
public:
    using ChooseCallback = std::function<void(int index, std::function<void()> done)>;

    struct RadicalElement {
        SVGCharacter::SVGCharacterCreator* SVGCharacter = nullptr;
        engine::vector::SvgPicture* RadicalPicture = nullptr;
        std::vector<engine::Component*> LessonSetups;
        Core::Interact::Behaviour::ActionBehaviour* ChooseCallback = nullptr;
    };
    struct RadicalChooseBoard {
        Core::Activity* InteractActivity = nullptr;
        engine::GameObject* AssetRoot = nullptr;
        std::vector<RadicalElement> Elements;
        ComprehensiveChosenManager* ChosenManager = nullptr;
    };

    engine::GameObject* _sceneRoot = nullptr;
    std::vector<RadicalChooseBoard> _radicalChooseBoards;

    // The board's interaction activity; none (and an error line) when no variant has that many
    // elements.
    Core::Activity* Setup(std::vector<const Character*> radicalList, const std::vector<engine::AssetRef>& assetList,
                          ChooseCallback callback);
    void ToggleVisual(bool active);
    void MarkLearnedCharacters();
    const std::vector<RadicalChooseBoard>& RadicalChooseBoards() const { return _radicalChooseBoards; }
    const RadicalChooseBoard* CurrentBoard() const { return _currentBoard; }

private:
    RadicalChooseBoard* _currentBoard = nullptr;
    std::vector<const Character*> _radicalList;

    ENGINE_FIELDS(_sceneRoot, _radicalChooseBoards)
};

ENGINE_JSON_RECORD(RadicalChooseBoardSetuper::RadicalElement, SVGCharacter, RadicalPicture, LessonSetups, ChooseCallback)
ENGINE_JSON_RECORD(RadicalChooseBoardSetuper::RadicalChooseBoard, InteractActivity, AssetRoot, Elements, ChosenManager)

}  // namespace TB::QL::Lesson::Modularized
