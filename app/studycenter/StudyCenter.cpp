#include "app/studycenter/StudyCenter.h"

#include "engine/core/StaticState.h"

namespace TB::QL {
namespace {

struct StudyCenterState {
    bool onScreen = false;
    engine::Event<bool> visibilityChanged;
};

StudyCenterState& State() {
    static StudyCenterState state;
    static const engine::StaticStateReset reset("TB::QL::StudyCenter", [] {
        State().onScreen = false;
        State().visibilityChanged.Clear();
    });
    return state;
}

}  // namespace

bool StudyCenter::IsOnScreen() { return State().onScreen; }

void StudyCenter::SetOnScreen(bool onScreen) {
    if (State().onScreen == onScreen) return;
    State().onScreen = onScreen;
    State().visibilityChanged.Invoke(onScreen);
}

engine::Event<bool>& StudyCenter::OnVisibilityChanged() { return State().visibilityChanged; }

}  // namespace TB::QL
