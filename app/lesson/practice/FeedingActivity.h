#pragma once

#include <vector>

#include "app/lesson/activities/CharacterActivity.h"
#include "app/lesson/practice/FeedingCake.h"
#include "app/lesson/practice/Guest.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson::Practise {

// One round of the feeding game: the cakes the child made come back with their jam and
// decorations, and each guest, showing a character, is fed the cake of that character. The round
// uses the group entries from CharGroupIndexFrom on, one per cake. Main thread only.
class FeedingActivity : public CharacterActivity {
public:
    std::vector<engine::Ref<Guest>> guests;
    std::vector<engine::Ref<FeedingCake>> cakes;
    engine::Ref<engine::Transform> pipingOutsidePoint;
    int CharGroupIndexFrom = 0;
    bool isLastRound = false;

    std::vector<Guest*> Guests() const;
    bool CanInteract() const { return _canInteract; }
    FeedingCake* GetCorrectCake(const Guest& guest) const;
    std::vector<FeedingCake*> GetWrongCakes(const Guest& guest) const;

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;
    void DoFinish() override;

    // The seconds between two pieces coming in, whether they bring back their jam, and the log's
    // name of the pieces.
    virtual float BringInStep() const { return 0.2f; }
    virtual bool LoadsJam() const { return true; }
    virtual const char* Header() const { return "FeedingActivity"; }
    virtual const char* PiecesOnTable() const { return "the cakes are on the table"; }

private:
    engine::Routine BringInCakes();
    engine::Routine EndRound();
    void OnGuestFull();
    bool Waiting() const;

    bool _canInteract = false;
    bool _finishing = false;

    ENGINE_DERIVED_FIELDS(CharacterActivity, guests, cakes, pipingOutsidePoint, CharGroupIndexFrom, isLastRound)
};

}  // namespace TB::QL::Lesson::Practise
