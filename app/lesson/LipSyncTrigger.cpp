/*
 * Listens to the activity sound hub and reroutes matching voices to a lip-sync component. Each
 * announced sound goes to OnSoundPlay, which checks whether the object can speak now, then the
 * name, then the clip, and takes the sound from the hub only after that. A sound that fails a
 * check stays with the hub. The handler is registered from Awake to OnDestroy.
 */
#include "app/lesson/LipSyncTrigger.h"

#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/LessonUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson {

namespace {
using SoundHandler = engine::Event<const std::string&>::Handler;
}

void LipSyncTrigger::Awake() {
    Core::ActivitySoundManager::OnSoundPlay().Add(SoundHandler::FromMethod(this, &LipSyncTrigger::OnSoundPlay));
    // The voice comes from the hub's clip; a clip left on the source would play on its own.
    if (auto* sync = lipSync.get())
        if (auto* source = sync->GetComponent<engine::AudioSource>()) source->SetClip(nullptr);
}

void LipSyncTrigger::OnDestroy() {
    // Names the same object and method as Awake did, so the hub stops calling this component once
    // it is gone.
    Core::ActivitySoundManager::OnSoundPlay().Remove(SoundHandler::FromMethod(this, &LipSyncTrigger::OnSoundPlay));
}

bool LipSyncTrigger::CanPlay() const {
    if (!gameObject()->activeInHierarchy()) return false;
    if (!_checker.IsInScreen(transform()->position(), gameObject()->layer())) return false;
    if (_disableByTeachingBoard) {
        auto* utils = LessonUtils::Instance();
        auto* board = utils ? utils->TeachingBoard() : nullptr;
        if (board && board->IsBoardShown()) return false;
    }
    return true;
}

bool LipSyncTrigger::Matches(const std::string& sound) {
    if (!_patternRead) {
        // Set before compiling, so a bad pattern is logged once and not at every sound; _pattern
        // then stays empty and nothing matches.
        _patternRead = true;
        try {
            _pattern.emplace(audioStringPattern);
        } catch (const std::regex_error& error) {
            engine::Debug::LogError("LipSyncTrigger on " + gameObject()->name() + ": the pattern '" + audioStringPattern +
                                    "' is not a regular expression (" + error.what() + "); its voices play as they are");
        }
    }
    return _pattern && std::regex_search(sound, *_pattern);
}

void LipSyncTrigger::OnSoundPlay(const std::string& sound) {
    auto* sync = lipSync.get();
    if (!sync || !CanPlay() || !Matches(sound)) return;
    std::shared_ptr<engine::AudioClip> clip;
    if (!Core::ActivitySoundManager::GetAudioClip(sound, clip) || !clip) return;
    // Only now, with a clip in hand: taking the sound before a failed lookup would leave it
    // silent.
    Core::ActivitySoundManager::TakeSound();
    sync->SetClip(std::move(clip));
    sync->Play();
    engine::Debug::Log("LipSyncTrigger: " + gameObject()->name() + " says " + sound + " with its mouth");
}

}  // namespace TB::QL::Lesson
