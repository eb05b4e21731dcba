#pragma once

#include "app/activities/Activity.h"
#include "app/lesson/SectorLastCommonState.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/timeline/PlayableDirector.h"

namespace TB::QL::Lesson {

// An activity that plays the timeline of the first director below it to its end, finishing one
// frame's time after the director stops; disabling it pauses the timeline. It also tells which
// common scene state its timeline leaves behind, for a sector that is skipped. Main thread only.
class CutScene : public Core::Activity {
public:
    // Set at the start, never cleared.
    bool IsPlaying() const { return _playing; }
    engine::timeline::PlayableDirector* Director() const { return _director.get(); }
    // The state the timeline's lesson-event clips leave: of each kind the latest clip counts.
    SectorLastCommonState GetLastCommonState() const;

protected:
    void Awake() override;
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;
    void OnDestroy() override;

private:
    void FindDirector();
    void OnDirectorStopped(engine::timeline::PlayableDirector* director);

    engine::Ref<engine::timeline::PlayableDirector> _director;
    bool _playing = false;
    bool _listening = false;

    ENGINE_DERIVED_FIELDS(Core::Activity)
};

}  // namespace TB::QL::Lesson
