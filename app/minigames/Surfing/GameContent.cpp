/*
 * Plays a content's success or failure timeline and calls back once when it stops. PlaySuccess and
 * PlayFail both go through Play, which keeps the callback in onFinish and subscribes HandleStopped
 * to the director. A missing director or timeline runs the callback at once, so a caller can rely
 * on it to continue the round.
 */
#include "app/minigames/Surfing/GameContent.h"

#include "engine/core/GameObject.h"

namespace TB::QL::Minigame::Surfing {

void GameContent::PlayGameStart() {
    if (!OnGameStart) return;
    OnGameStart->DoInitialize();
    OnGameStart->StartInteract(nullptr);
}

engine::timeline::PlayableDirector* GameContent::director() {
    if (!_director) _director = gameObject()->GetComponent<engine::timeline::PlayableDirector>();
    return _director.get();
}

void GameContent::PlaySuccess(std::function<void()> finish) { Play(successTimeLine, std::move(finish)); }

void GameContent::PlayFail(std::function<void()> finish) { Play(failTimeLine, std::move(finish)); }

void GameContent::Play(const std::shared_ptr<const engine::timeline::TimelineAsset>& timeline, std::function<void()> finish) {
    onFinish = std::move(finish);
    engine::timeline::PlayableDirector* player = director();
    if (!player || !timeline) {
        // Nothing to play: the round goes on rather than waiting for a stop that never comes.
        HandleStopped(nullptr);
        return;
    }
    // Once only, however often a timeline is played.
    player->stopped().Remove(engine::Bind(this, &GameContent::HandleStopped));
    player->stopped().Add(engine::Bind(this, &GameContent::HandleStopped));
    player->Play(timeline);
}

void GameContent::HandleStopped(engine::timeline::PlayableDirector* /*director*/) {
    // The callback is taken out before it runs, so it may start another timeline, and a further
    // stop finds nothing to call.
    auto finish = std::move(onFinish);
    onFinish = nullptr;
    if (finish) finish();
}

void GameContent::OnDestroy() {
    // Uses the cached reference, not director(), so nothing is looked up during destruction.
    if (_director) _director->stopped().Remove(engine::Bind(this, &GameContent::HandleStopped));
}

}  // namespace TB::QL::Minigame::Surfing
