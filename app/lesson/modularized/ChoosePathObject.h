#pragma once

#include "app/activities/SVGCharacterCreator.h"
#include "engine/graphics/TextMesh.h"
#include <functional>
#include <string>
#include <vector>

#include "app/lesson/activities/GeneralTapObject.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Fields.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class TextMesh;
}

namespace TB::QL::SVGCharacter {
class SVGCharacterCreator;
}

namespace TB::QL::Lesson::Modularized {

// A book on the choose-path shelf: a character and its cover picture, or an empty slot. Its
// visual turns away while the shelf is built and to the front when the book is played; a
// signature marks a book whose character is done.
class ChoosePathObject : public GeneralTapObject {
public:
    struct PoseInfo {
        engine::Vector3 localPosition;
        engine::Quaternion localRotation;
        engine::Vector3 localScale = engine::Vector3::one();
    };
    using Callback = std::function<void()>;

    engine::TextMesh* text = nullptr;
    // Draws the book's character from its strokes.
    SVGCharacter::SVGCharacterCreator* characterDisplay = nullptr;
    // The object the cover picture is drawn under.
    engine::GameObject* cover = nullptr;
    engine::GameObject* signature = nullptr;
    engine::Transform* visual = nullptr;
    std::vector<engine::GameObject*> _enableElements;
    std::vector<engine::GameObject*> _emptyElements;

    float breathHintScaleFactor() const override { return 1.05f; }
    const std::string& CharacterName() const { return _character; }
    const PoseInfo& OriginalInfo() const { return _originalInfo; }

    // An empty text makes an empty slot.
    void Setup(const std::string& character, const engine::AssetRef& coverPicture, int slotIndex);
    void TurnFront(float delay, float duration, Callback callback);
    void TurnFrontImmediately();
    void TurnBack();
    void ToggleSignature(bool on);
    void ResetPosition();
    bool CheckIsEmpty() const;
    bool CheckHasLearned() const;

private:
    PoseInfo _originalInfo;
    bool _hasSetup = false;
    bool _isEmpty = true;
    std::string _character;

    ENGINE_DERIVED_FIELDS(GeneralTapObject, text, characterDisplay, cover, signature, visual, _enableElements, _emptyElements)
};

}  // namespace TB::QL::Lesson::Modularized
