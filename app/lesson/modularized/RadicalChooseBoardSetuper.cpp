/*
 * Picks the board with as many elements as there are radicals, fills it and returns the activity
 * that belongs to it. Setup keeps the list and the board for MarkLearnedCharacters, which does
 * nothing while no board is chosen. Each element reports its index in the radical list to one
 * shared callback.
 */
#include "app/lesson/modularized/RadicalChooseBoardSetuper.h"

#include "app/lesson/ILessonSetup.h"
#include "app/lesson/practice/PracticePictures.h"
#include "app/utils/DelayInvoker.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson::Modularized {

Core::Activity* RadicalChooseBoardSetuper::Setup(std::vector<const Character*> radicalList,
                                                 const std::vector<engine::AssetRef>& assetList, ChooseCallback callback) {
    _radicalList = std::move(radicalList);
    // Reset first, so that a failed search leaves no board from an earlier call.
    _currentBoard = nullptr;
    for (auto& board : _radicalChooseBoards) {
        const bool fits = board.Elements.size() == _radicalList.size();
        if (board.AssetRoot) board.AssetRoot->SetActive(fits);
        if (fits) _currentBoard = &board;
    }
    if (!_currentBoard) {
        engine::Debug::LogError("RadicalChooseBoardSetuper: no board for " + std::to_string(_radicalList.size()) + " radicals");
        return nullptr;
    }
    // Shared ownership keeps the callback alive after Setup returns, for as long as a handler
    // holds it.
    auto shared = std::make_shared<ChooseCallback>(std::move(callback));
    for (std::size_t i = 0; i < _currentBoard->Elements.size(); ++i) {
        auto& element = _currentBoard->Elements[i];
        // A null radical skips the drawing and the lesson set-ups, but its element can still get a
        // picture and a callback.
        const Character* radical = _radicalList[i];
        if (element.SVGCharacter && radical)
            DelayInvoker::Instance()->StartCoroutine(element.SVGCharacter->Setup(radical->VisualAsset, "", true, {}));
        // A shorter asset list leaves the remaining pictures as they are.
        if (i < assetList.size()) Practise::ShowPicture(element.RadicalPicture, assetList[i]);
        if (radical)
            for (auto* component : element.LessonSetups)
                if (auto* setup = dynamic_cast<ILessonSetup*>(component)) setup->ForceSetup(radical->ID);
        if (element.ChooseCallback) {
            const int index = static_cast<int>(i);
            element.ChooseCallback->Setup([shared, index](std::function<void()> done) {
                if (*shared) (*shared)(index, std::move(done));
            });
        }
    }
    return _currentBoard->InteractActivity;
}

void RadicalChooseBoardSetuper::ToggleVisual(bool active) {
    if (_sceneRoot) _sceneRoot->SetActive(active);
}

void RadicalChooseBoardSetuper::MarkLearnedCharacters() {
    if (_currentBoard && _currentBoard->ChosenManager) _currentBoard->ChosenManager->MarkLearnedCharacter(_radicalList);
}

}  // namespace TB::QL::Lesson::Modularized
