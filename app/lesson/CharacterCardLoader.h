#pragma once

#include "app/lesson/ILessonSetup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL {
class CharacterCard;
}

namespace TB::QL::Lesson {

// Shows a character card ("Lesson/CharacterCard") under its object. A forced character (an
// injected item's) is kept as its own, so the sector's later set-up pass does not redraw the
// card as the lesson character. Main thread only.
class CharacterCardLoader : public engine::Behaviour, public ILessonSetup {
public:
    static constexpr const char* RESOURCES_PATH = "Lesson/CharacterCard";

    int overrideCharacterID = -1;

    void Setup(int characterID) override;
    void ForceSetup(int characterID) override;
    void ToggleShowCharacterRenderer(bool on);
    CharacterCard* Card() const;

private:
    void Rebuild();
    void Show(int characterID);

    int _orderInLayer = 11;
    engine::Ref<CharacterCard> _card;
    bool _toggleCharacterRenderer = true;

    ENGINE_FIELDS(overrideCharacterID, _orderInLayer, _toggleCharacterRenderer)
};

}  // namespace TB::QL::Lesson
