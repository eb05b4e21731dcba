/*
 * Builds the addresses of a word's picture and voices from the shared package state and the word's
 * name, then loads them through RemoteContentsManager. The chapter and in-app flag have to be set
 * before a load is asked for, because they are read when the address is composed. A voice goes
 * from LoadVoice, which turns an exception into a null sound, to PlayVoice, which plays it and
 * schedules its release. A picture instead races a deadline, and one that loses the race is handed
 * to a watcher that releases it.
 */
#include "app/data/Word.h"

#include "app/data/CharacterSoundPlayer.h"
#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {
namespace {

// Shared by all words. The defaults, chapter 0 and not in-app, would name "Lesson Pack 00".
struct PackageState {
    int currentChapter = 0;
    bool currentInIpa = false;
};

PackageState& Package() {
    static PackageState state;
    static const engine::StaticStateReset reset("TB::QL::Word", [] { Package() = PackageState{}; });
    return state;
}

// With chapter 3 and the flag off this ends in "WordVOAssets/Lesson Pack 03"; with the flag on it
// ends in "Lesson Pack In ipa" whatever the chapter.
std::string VoiceDirectory() { return LessonAssetsPathUtil::GetWordVODirectory(Package().currentChapter, Package().currentInIpa); }

std::string PictureDirectory() {
    return LessonAssetsPathUtil::GetWordVisualDirectory(Package().currentChapter, Package().currentInIpa);
}

// Watches a picture that came too late: once it arrives it is released at once, never shown.
engine::Task<void> ReleaseWhenLoaded(engine::Task<engine::GameObject*> load) {
    // Polls every 25 ms of real time, so a paused or slowed game clock does not hold up the
    // release.
    while (!load.IsCompleted()) {
        co_await engine::WaitForSecondsRealtime(0.025f);
    }
    // A failed or empty load has left no object to release.
    if (load.IsCompletedSuccessfully() && load.Result()) RemoteContentsManager::ReleaseContent(load.Result());
}

// Both strings are taken by value because the callers pass temporaries, while the coroutine still
// needs the address and the message after it suspends.
engine::Task<std::shared_ptr<TBCommon::SoundInfo>> LoadVoice(std::string address, std::string failure) {
    try {
        co_return co_await RemoteContentsManager::LoadContents(address);
    } catch (...) {
        engine::Debug::LogError(failure);
    }
    co_return nullptr;
}

// A word whose name cannot be part of an address has no voice to load.
engine::Task<std::shared_ptr<TBCommon::SoundInfo>> RefusedVoice(const std::string& word) {
    engine::Debug::LogError("Word: \"" + word + "\" cannot name a voice: it holds a separator, \"..\" or a control character");
    return engine::Task<std::shared_ptr<TBCommon::SoundInfo>>::FromResult(nullptr);
}

// A clip of 1.5 s is answered as 1.5 and released after 1.7 s. A sound without clips is still
// handed to the player, answers 0.2 and is released after 0.4 s. A null sound answers 0.2 and
// schedules nothing.
engine::Task<float> PlayVoice(engine::Task<std::shared_ptr<TBCommon::SoundInfo>> voice) {
    float length = 0.2f;
    auto info = co_await voice;
    if (info) {
        CharacterSoundPlayer::PlaySound(info);
        if (!info->audioClips.empty()) length = info->audioClips.front()->length();
        DelayInvoker::Invoke(nullptr, length + 0.2f, &Word::ReleaseVOAssetDelay, info, true);
    }
    co_return length;
}

}  // namespace

// Replaces both values together, so no address mixes an old chapter with a new flag. Loads already
// started keep the address they were given.
void Word::SetupCurrentPackageState(int chapter, bool inIpa) { Package() = {chapter, inIpa}; }
int Word::CurrentChapter() { return Package().currentChapter; }
bool Word::CurrentInIpa() { return Package().currentInIpa; }

engine::Task<engine::GameObject*> Word::GetSvgAsset(engine::Transform* parent) const {
    // Built before the wait, so the error path does not read the word again after the coroutine
    // has resumed.
    const std::string failure = "load word " + WordName + " svg asset fail!";
    if (!LessonAssetsPathUtil::IsAddressSegment(WordName)) {
        engine::Debug::LogError(failure + " Its name holds a separator, \"..\" or a control character.");
        co_return nullptr;
    }
    try {
        auto load = RemoteContentsManager::InstantiateContentsAsync(PictureDirectory() + "/Words_" + WordName + ".prefab",
                                                                    parent);
        // 8000 / 1000.0 gives 8.0 seconds on the real-time clock, independent of the time scale.
        const double deadline = engine::Time::realtimeSinceStartupAsDouble() + PictureTimeoutMilliseconds / 1000.0;
        // Capturing the load by reference holds because it lives in this coroutine's frame for the
        // whole wait.
        engine::WaitUntil loadedOrLate([&load, deadline] {
            return load.IsCompleted() || engine::Time::realtimeSinceStartupAsDouble() >= deadline;
        });
        co_await loadedOrLate;
        // Tests the load and not the clock, so a picture that completes just as the deadline
        // passes is still returned.
        if (!load.IsCompleted()) {
            // The watcher is not awaited: the caller gets its null at once, and the late picture
            // is released in the background.
            ReleaseWhenLoaded(load);
            co_return nullptr;
        }
        co_return load.Result();
    } catch (...) {
        engine::Debug::LogError(failure);
    }
    co_return nullptr;
}

// Not a coroutine itself: the address is composed during the call, so neither the word nor the
// package state is needed while the load runs.
engine::Task<std::shared_ptr<TBCommon::SoundInfo>> Word::GetWordSoundAsset() const {
    if (!LessonAssetsPathUtil::IsAddressSegment(WordName)) return RefusedVoice(WordName);
    return LoadVoice(VoiceDirectory() + "/QL_VO_" + WordName + ".asset", "load word " + WordName + " sound fail!");
}

engine::Task<std::shared_ptr<TBCommon::SoundInfo>> Word::GetDescriptionSoundAsset() const {
    if (!LessonAssetsPathUtil::IsAddressSegment(WordName)) return RefusedVoice(WordName);
    return LoadVoice(VoiceDirectory() + "/QL_VO_WordDescription_" + WordName + ".asset",
                     "load word " + WordName + " description sound fail!");
}

engine::Task<float> Word::PlaySound() const { return PlayVoice(GetWordSoundAsset()); }

engine::Task<float> Word::PlayDescriptionSound() const { return PlayVoice(GetDescriptionSoundAsset()); }

// The task ends once playback has started, not when the sound is over.
engine::Task<void> Word::PlayMiniReadingSound(std::string voName) {
    auto info = co_await LoadVoice(VoiceDirectory() + "/QL_MiniReading_VO_" + voName + ".asset",
                                   "load word " + voName + " MiniReading sound fail!");
    if (!info) co_return;
    CharacterSoundPlayer::PlaySound(info);
    // A sound without clips counts as 0 s here, so it is released after 0.2 s.
    const float release = (info->audioClips.empty() ? 0.0f : info->audioClips.front()->length()) + 0.2f;
    DelayInvoker::Invoke(nullptr, release, &Word::ReleaseVOAssetDelay, info, true);
}

void Word::ReleaseVOAssetDelay(std::shared_ptr<TBCommon::SoundInfo> soundInfo) {
    if (soundInfo) RemoteContentsManager::ReleaseContent(soundInfo);
}

}  // namespace TB::QL
