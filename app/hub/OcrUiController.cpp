#include "app/hub/OcrUiController.h"

#include "engine/core/StaticState.h"

namespace TB::QL {
namespace {

bool& OpenFlag() {
    static bool open = false;
    static const engine::StaticStateReset reset("TB::QL::OcrUiController", [] { open = false; });
    return open;
}

}  // namespace

bool OcrUiController::IsOpen() { return OpenFlag(); }
void OcrUiController::SetOpen(bool open) { OpenFlag() = open; }

}  // namespace TB::QL
