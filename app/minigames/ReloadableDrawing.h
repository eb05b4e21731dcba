#pragma once

#include "app/minigames/ReloadableMultipleChoose.h"
#include "app/minigames/TapActivity.h"

namespace TB::QL::Minigame {

// The drawing game's questions: the asked character among distractors; the drawing game's tap
// activity is told which of its objects is the right one. A tapped choice reacts (a sparkle or a
// shake) and its slot is logged.
class ReloadableDrawing : public ReloadableMultipleChoose {
public:
    TapActivity* TheTapActivity();
    void refreshSceneData() override;

protected:
    void Initialize() override;

private:
    void React(TapObject* tapped, bool right);

    engine::Ref<TapActivity> _tapActivity;

    ENGINE_DERIVED_FIELDS(ReloadableMultipleChoose)
};

}  // namespace TB::QL::Minigame
