#include "app/activities/TimeLineController.h"

#include <vector>

#include "engine/core/StaticState.h"

namespace TB::QL::Core {

using engine::timeline::PlayableDirector;

namespace {

// The speed each halted director had, so a halt and a start give it back.
struct HaltedSpeed {
    engine::Ref<PlayableDirector> director;
    double speed;
};

std::vector<HaltedSpeed>& HaltedSpeeds() {
    static std::vector<HaltedSpeed> speeds;
    return speeds;
}

const engine::StaticStateReset reset("TB::QL::Core::TimeLineController", [] { HaltedSpeeds().clear(); });

// Takes the remembered speed out of the list (the director's entry and every stale one).
double TakeHaltedSpeed(const PlayableDirector* director) {
    double speed = 1.0;
    std::erase_if(HaltedSpeeds(), [&](const HaltedSpeed& entry) {
        if (!entry.director) return true;
        if (entry.director.get() != director) return false;
        speed = entry.speed;
        return true;
    });
    return speed;
}

}  // namespace

void TimeLineController::DoInitialize() {
    FinishListener::DoInitialize();
    if (!playableDirector || _subscribed == playableDirector) return;
    if (_subscribed) _subscribed->stopped().Remove(engine::Bind(this, &TimeLineController::HandleDirectorStopped));
    _subscribed = playableDirector;
    _subscribed->stopped().Add(engine::Bind(this, &TimeLineController::HandleDirectorStopped));
}

void TimeLineController::OnDestroy() {
    if (_subscribed) _subscribed->stopped().Remove(engine::Bind(this, &TimeLineController::HandleDirectorStopped));
    _subscribed = nullptr;
}

void TimeLineController::HandleDirectorStopped(PlayableDirector*) { DoMyInteractFinish(); }

void TimeLineController::StartInteract(FinishCallback) { ApplyAction(timeLineActionType); }

void TimeLineController::OnStart(const std::string&, const std::string& eventParam) { ApplyAction(eventParam); }

void TimeLineController::ApplyAction(const std::string& action) {
    if (!playableDirector) return;
    if (action == StopTimeLine) {
        Halt();
    } else if (action == StartTimeLine) {
        if (!playableDirector->graphValid()) {
            TakeHaltedSpeed(playableDirector.get());
            playableDirector->Play();
        } else {
            GiveSpeedBack();
        }
    } else if (action == ToogleTimeLine) {
        if (playableDirector->rootSpeed() != 0.0) {
            Halt();
        } else {
            GiveSpeedBack();
        }
    }
}

void TimeLineController::Halt() {
    const double speed = playableDirector->rootSpeed();
    if (speed == 0.0) return;  // already halted: the speed to give back stays
    TakeHaltedSpeed(playableDirector.get());
    HaltedSpeeds().push_back({playableDirector, speed});
    playableDirector->SetRootSpeed(0.0);
}

void TimeLineController::GiveSpeedBack() {
    const double remembered = TakeHaltedSpeed(playableDirector.get());
    // A timeline that was not halted here runs at 1, as a start always set it.
    playableDirector->SetRootSpeed(playableDirector->rootSpeed() == 0.0 ? remembered : 1.0);
}

}  // namespace TB::QL::Core
