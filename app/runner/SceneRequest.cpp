#include "app/runner/SceneRequest.h"

#include "TBFramework/TBBase/TBBase.h"
#include "app/shell/LoaderHelper.h"
#include "engine/core/Runtime.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

SceneRequest::SceneRequest(engine::Runtime& runtime, Common::SceneName scene) : _runtime(runtime), _scene(scene) {
    _work = _runtime.AddPhaseWork(engine::FramePhase::Update, [this] { Poll(); });
}

SceneRequest::~SceneRequest() {
    if (_work) _runtime.RemovePhaseWork(_work);
}

void SceneRequest::Poll() {
    if (_requested || !Base::TBBase::Current()) return;
    _requested = true;
    engine::Debug::Log("quillora: --scene: asking the loader for " + Common::ToString(_scene));
    Common::LoaderHelper::LoadScene(_scene);
    _runtime.RemovePhaseWork(_work);
    _work = {};
}

}  // namespace TB::QL
