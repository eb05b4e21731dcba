#include "app/lesson/CutScene.h"

#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace TB::QL::Lesson {

void CutScene::FindDirector() {
    _director = GetComponentInChildren<engine::timeline::PlayableDirector>(true);
    if (_director) _director->SetPlayOnAwake(false);
}

void CutScene::Awake() { FindDirector(); }

void CutScene::Initialize() { FindDirector(); }

void CutScene::DoStart() {
    if (!_director) {
        // Nothing to play: the step is over rather than holding its manager.
        DoFinish();
        return;
    }
    if (!_listening) {
        _director->stopped().Add(engine::Bind(this, &CutScene::OnDirectorStopped));
        _listening = true;
    }
    _playing = true;
    _director->Play();
}

void CutScene::OnDirectorStopped(engine::timeline::PlayableDirector* director) {
    director->stopped().Remove(engine::Bind(this, &CutScene::OnDirectorStopped));
    _listening = false;
    engine::Ref<CutScene> self(this);
    DelayInvoker::Invoke(this, engine::Time::deltaTime(), [self] {
        if (self) self->DoFinish();
    });
}

void CutScene::DoToggleEnable(bool enable) {
    if (!_director) return;
    if (enable) {
        _director->Resume();
    } else {
        _director->Pause();
    }
}

void CutScene::OnDestroy() {
    if (_listening && _director) _director->stopped().Remove(engine::Bind(this, &CutScene::OnDirectorStopped));
}

}  // namespace TB::QL::Lesson
