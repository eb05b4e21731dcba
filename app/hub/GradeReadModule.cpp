#include "app/hub/GradeReadModule.h"

namespace TB::QL::MainHub {

engine::Routine GradeReadModule::Setup(std::function<void()> /*onRequireToClose*/) { co_await engine::NextFrame(); }

void GradeReadModule::DoStartLogic(std::function<void(bool)> callback) {
    if (callback) callback(true);
}

void GradeReadModule::DoStopLogic(std::function<void()> finishCallback) {
    if (finishCallback) finishCallback();
}

}  // namespace TB::QL::MainHub
