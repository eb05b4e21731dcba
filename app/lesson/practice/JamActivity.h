#pragma once

#include <vector>

#include "app/lesson/activities/CharacterActivity.h"
#include "app/lesson/practice/Cake.h"
#include "app/lesson/practice/Piping.h"
#include "app/lesson/practice/PracticeMarks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::QL::Lesson::Practise {


// The jam game: cakes labelled with the pinyin of the sector's characters wait under jam pipings
// labelled with the characters; the child holds each piping over the cake of its character until
// it is full. It ends a second after the last cake that can fill is full. Main thread only.
class JamActivity : public CharacterActivity {
public:
    std::vector<engine::Ref<Cake>> cakes;
    std::vector<engine::Ref<Piping>> pipings;
    engine::Ref<engine::Transform> pipingOutsidePoint;
    std::vector<engine::Ref<engine::GameObject>> currentRoundEnableObjs;

    // One per process, shared with the cakes.
    static WrongMarkTable dicCharMarkWrong;

    std::vector<Cake*> Cakes() const;
    bool CanInteract() const { return _canInteract; }
    // The piping of the cake's character, or none.
    Piping* GetPiping(const Cake& cake) const;
    void SaveJams();

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;
    void DoFinish() override;

private:
    engine::Routine StartRoutine();
    void OnCakeFull();
    // A cake whose character no piping carries never fills; the game does not wait for it.
    bool CanFill(const Cake& cake) const;
    bool AllFillableFull() const;

    bool _canInteract = false;
    bool _finishing = false;

    ENGINE_DERIVED_FIELDS(CharacterActivity, cakes, pipings, pipingOutsidePoint, currentRoundEnableObjs)
};

}  // namespace TB::QL::Lesson::Practise
