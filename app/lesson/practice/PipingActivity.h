#pragma once

#include <vector>

#include "app/lesson/activities/CharacterActivity.h"
#include "app/lesson/practice/Bakeware.h"
#include "app/lesson/practice/Piping.h"
#include "app/lesson/practice/PracticeMarks.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson::Practise {

// The piping game: bakeware labelled with the pinyin of the sector's characters and piping bags
// labelled with the characters, each list in its own shuffled order; the child holds each piping
// over the bakeware of its character until it is full. It ends a second after the last bakeware
// that can fill is full. Main thread only.
class PipingActivity : public CharacterActivity {
public:
    std::vector<engine::Ref<Bakeware>> bakewares;
    std::vector<engine::Ref<Piping>> pipings;
    // Only their heights are used: the pipings drop in from the first to the second.
    engine::Ref<engine::Transform> pipingOutsidePoint;
    engine::Ref<engine::Transform> pipingTargetPoint;

    static WrongMarkTable dicCharMarkWrong;

    std::vector<Bakeware*> Bakewares() const;
    bool CanInteract() const { return _canInteract; }
    // The first piping of the bakeware's character, or none.
    Piping* GetPiping(const Bakeware& bakeware) const;

protected:
    void Initialize() override;
    void DoStart() override;
    void DoFinish() override;

private:
    engine::Routine BringInPipings();
    void OnBakewareFull();
    bool Waiting() const;

    bool _canInteract = false;
    bool _finishing = false;

    ENGINE_DERIVED_FIELDS(CharacterActivity, bakewares, pipings, pipingOutsidePoint, pipingTargetPoint)
};

}  // namespace TB::QL::Lesson::Practise
