#pragma once

#include <vector>

#include "app/activities/SVGAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}
namespace TB::QL::Core {
class TapChecker;
struct TapInfo;
}  // namespace TB::QL::Core

namespace TB::QL::MainHub {

// A crab of the hub's beach: tapped, it panics in place and then runs or jumps from way point to
// way point. Its moves are recorded on it and die with it. A tap during a run starts another run
// beside it. Main thread only.
class EasterEggCrab : public engine::Behaviour {
public:
    static constexpr const char* PanicClip = "CrabPanic";
    static constexpr const char* RunClip = "CrabRun";

    enum class MoveType { Run = 0, Jump = 1 };
    struct WayPoint {
        engine::Ref<engine::Transform> mPoint;
        MoveType mMoveType = MoveType::Run;
        float Duration = 1.0f;
    };

    std::vector<WayPoint> WayPointList;

    void Play();

protected:
    void Start() override;

private:
    void HandleTap(const Core::TapInfo& tapInfo);
    engine::Routine Run();
    Core::SVGAnimator* Animator();

    engine::Ref<Core::TapChecker> _tapCheck;
    engine::Ref<Core::SVGAnimator> _animator;
};

}  // namespace TB::QL::MainHub
