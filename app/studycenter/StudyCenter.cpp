#include "app/studycenter/StudyCenter.h"

#include "engine/core/StaticState.h"

namespace TB::QL {
namespace {

struct StudyCenterState {
    bool onScreen = false;
    int page = 0;
    engine::Event<bool> visibilityChanged;
};

StudyCenterState& State() {
    static StudyCenterState state;
    static const engine::StaticStateReset reset("TB::QL::StudyCenter", [] {
        State().onScreen = false;
        State().page = 0;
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

void StudyCenter::ToggleToPage(int pageIndex) {
    if (State().onScreen) State().page = pageIndex;
}

int StudyCenter::CurrentPage() { return State().page; }

}  // namespace TB::QL
