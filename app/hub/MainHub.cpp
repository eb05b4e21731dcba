#include "app/hub/MainHub.h"

#include "engine/core/StaticState.h"

namespace TB::QL {
namespace {

struct HubState {
    MainHub* hub = nullptr;
    bool ocrOpen = false;
};

HubState& State() {
    static HubState state;
    static const engine::StaticStateReset reset("TB::QL::MainHub", [] { state = HubState{}; });
    return state;
}

}  // namespace

MainHub* MainHub::Instance() { return State().hub; }
void MainHub::SetInstance(MainHub* hub) { State().hub = hub; }

bool OcrUiController::IsOpen() { return State().ocrOpen; }
void OcrUiController::SetOpen(bool open) { State().ocrOpen = open; }

}  // namespace TB::QL
