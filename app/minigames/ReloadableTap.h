#pragma once

#include "app/minigames/ReloadableMultipleChoose.h"
#include "app/minigames/TapActivity.h"

namespace TB::QL::Minigame {

// A multiple-choice game judged by taps: the round's wrong-answer count may come from its
// settings, the rest of the slots then stay empty.
class ReloadableTap : public ReloadableMultipleChoose {
public:
    bool useConfigWrongAnswerNum = false;

    TapActivity* TheTapActivity();
    void refreshSceneData() override;

private:
    engine::Ref<TapActivity> _tapActivity;

    ENGINE_DERIVED_FIELDS(ReloadableMultipleChoose, useConfigWrongAnswerNum)
};

}  // namespace TB::QL::Minigame
