#pragma once

#include <functional>
#include <string>

#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/activities/TapChecker.h"
#include "app/data/Word.h"
#include "app/lesson/activities/LessonAttachArea.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Camera.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/TextMesh.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"


namespace TB::QL {
class Character;
}

namespace TB::QL::Lesson {

// A word card of the connect activities, the attach area of its own word half: it shows the
// word's picture and text (the lesson character, or the whole word, in red on request), is cut
// in two, and takes its half back. Once full it ignores its voice button and its half's drag.
// Main thread only.
class ConnectWordsCard : public LessonAttachArea {
public:
    using CardCallback = std::function<void(ConnectWordsCard*)>;

    engine::Ref<engine::Transform> cardGraphic;
    engine::Ref<engine::TextMesh> wordTextMesh;
    engine::Ref<TBCommon::TBDrag2D> cardToDrag;
    engine::Ref<Core::TapChecker> playVOButton;
    engine::Ref<engine::Transform> horn;

    // The character size of the text by the word's length (in characters).
    static float CharacterSizeFor(int length);
    // The word as shown: the whole of it, or else the main character, wrapped in red.
    static std::string RichText(const std::string& text, const std::string& mainCharacter, bool redCharacter, bool redWord);

    void Setup(const Word& word, engine::Camera* camera, const std::string& mainCharacter, CardCallback tapCallback,
               CardCallback dragCallback);
    void SetupCharacter(const Character* character) { CurrentCharacter = character; }
    bool Bound() const { return bound; }
    const Word& MyWord() const { return myWord; }
    const std::string& OriginalText() const { return originalText; }
    engine::Transform* StayPosition() const { return stayPosition.get(); }
    engine::Transform* Half() const;

    void Break(const engine::Vector3& position, const engine::Quaternion& rotation);
    void FlyToStayPosition(engine::Transform* stay);
    void ShowHorn();
    void SetSortingOrder(int order);
    void ToggleCharacterRed(bool on);
    void ToggleWordRed(bool on);
    void DoItemDragLogic(LessonDragItem* item, bool startDrag) override;
    void TweenCard(const engine::Vector3& position, const engine::Quaternion& rotation, std::function<void()> callback,
                   float startDelay);

protected:
    void OnDestroy() override;

private:
    void RefreshText();
    void HandleButtonTap(const Core::TapInfo& info);
    void HandleDragStart(TBCommon::TBDrag* drag);

    engine::Ref<engine::Transform> stayPosition;
    engine::Ref<engine::SortingGroup> cardSortingGroup;
    engine::Ref<engine::GameObject> _wordVisual;
    Word myWord;
    std::string originalText;
    std::string mainCharacter;
    bool redCharacter = false;
    bool redWord = false;
    bool bound = false;
    bool subscribed = false;
    CardCallback onTap;
    CardCallback onDragStart;

    ENGINE_DERIVED_FIELDS(LessonAttachArea, cardGraphic, wordTextMesh, cardToDrag, playVOButton, horn)
};

}  // namespace TB::QL::Lesson
