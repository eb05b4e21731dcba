#pragma once

#include "app/data/Character.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Minigame {

// One choice of a round: the character it shows (none for an empty choice) and whether it is
// the answer.
struct ChoiceData {
    bool IsCorrect = false;
    const QL::Character* Character = nullptr;
};

// One answer object of a game. The game's scene controller hands it its choice and walks it
// through the round's phases; the base keeps the choice and does nothing else.
class ChoiceRenderer : public engine::Behaviour {
public:
    ChoiceData choiceData;

    virtual void DoInitlize() {}
    virtual void SetData(const ChoiceData& data) { choiceData = data; }
    virtual void DoInit() {}
    virtual void DoStart() {}
    virtual void DoReload() {}
    virtual void DoEnd() {}
    virtual void PlayCorrect() {}
    virtual void PlayWrong() {}

private:
    ENGINE_FIELDS()
};

}  // namespace TB::QL::Minigame
