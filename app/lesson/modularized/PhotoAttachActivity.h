#pragma once

#include <functional>
#include <string>

#include "app/data/Character.h"
#include "app/data/Word.h"
#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/modularized/PhotoReviewPhoto.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson::Modularized {

// One page of the photo review: the photo of a word holding the character, and the piece the
// child drags into place; after the drop the character, the word (the character in red) and
// the word's description are read out. The review starts it (OnActivityReadyToStart). Main
// thread only.
class PhotoAttachActivity : public GeneralAttachActivity {
public:
    using ReadyHandler = engine::Delegate<void(PhotoAttachActivity*)>;

    engine::Event<PhotoAttachActivity*> OnActivityReadyToStart;

    PhotoReviewPhoto* visual = nullptr;
    engine::TextMesh* characterGrid = nullptr;
    engine::TextMesh* wordGrid = nullptr;
    engine::Transform* photoParent = nullptr;

    // Subscribes to OnActivityReadyToStart; a page nobody subscribed to starts on its own.
    void AddReadyToStartHandler(ReadyHandler handler);

    void SetAssets(const Character& shown, const Word* word, engine::Transform* picture);
    void StartPhotoAttach();
    // The page's piece leaves its parent, moves in world x and comes back to it.
    void DoItemSlideInLogic(float startX, float endX, float duration);
    void SetItemPosition(float x);
    static std::string GetWordGridText(const std::string& character, const std::string& word);

    PhotoReviewPhoto* GetPhoto() const { return visual; }
    engine::Transform* GetPhotoParent() const { return photoParent; }
    const Character& PageCharacter() const { return _character; }
    bool HasWord() const { return _hasWord; }

protected:
    void DoStart() override;
    void OnItemAttachToArea(LessonDragItem* item, LessonAttachArea* area, std::function<void()> callback) override;

private:
    LessonDragItem* FirstItem() const;
    engine::Routine ShowWord(std::function<void()> callback);

    Character _character;
    Word _word;
    bool _hasWord = false;
    int _readyHandlers = 0;

    ENGINE_DERIVED_FIELDS(GeneralAttachActivity, visual, characterGrid, wordGrid, photoParent)
};

}  // namespace TB::QL::Lesson::Modularized
