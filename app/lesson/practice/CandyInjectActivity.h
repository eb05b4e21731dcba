#pragma once

#include <vector>

#include "app/lesson/activities/CharacterActivity.h"
#include "app/lesson/practice/CandyPot.h"
#include "app/lesson/practice/Piping.h"
#include "app/lesson/practice/PracticeMarks.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson::Practise {

// The candy inject game: candy pipings labelled with the sector's characters drop in over the
// candy pots of the same characters, then the pots change places; the child holds each piping
// over the pot of its character until it is full. It ends a second after the last pot that can
// fill is full. Main thread only.
class CandyInjectActivity : public CharacterActivity {
public:
    std::vector<engine::Ref<CandyPot>> candyPots;
    std::vector<engine::Ref<Piping>> pipings;
    // Only its height is used.
    engine::Ref<engine::Transform> pipingOutsidePoint;
    std::vector<engine::Ref<engine::GameObject>> currentRoundEnableObjs;

    static WrongMarkTable dicCharMarkWrong;

    std::vector<CandyPot*> CandyPots() const;
    bool CanInteract() const { return _canInteract; }
    // The first piping of the pot's character, or none.
    Piping* GetPiping(const CandyPot& pot) const;
    void SaveJams();

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;
    void DoFinish() override;

private:
    engine::Routine BringInPipings();
    void OnPotFull();
    // A pot still to fill that some piping can fill: one whose character no piping carries would
    // keep the game waiting for ever.
    bool Waiting() const;

    std::vector<engine::Vector3> candyPotsPos;
    bool _canInteract = false;
    bool _finishing = false;

    ENGINE_DERIVED_FIELDS(CharacterActivity, candyPots, pipings, pipingOutsidePoint, currentRoundEnableObjs)
};

}  // namespace TB::QL::Lesson::Practise
