#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TBFramework/common/SoundInfo.h"
#include "engine/core/Task.h"
#include "engine/text/Json.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL {

// A content word. Its picture and voices live in the downloadable lesson package chosen by the
// shared package state (chapter, in-app flag), which the lesson and the character practice set.
// Main thread only.
class Word {
public:
    int32_t ID = 0;
    std::string WordName;
    std::vector<int32_t> SentenceIDs;

    // How long a picture may take before it is given up (and released when it arrives late).
    static constexpr int PictureTimeoutMilliseconds = 8000;

    static void SetupCurrentPackageState(int chapter, bool inIpa);
    static int CurrentChapter();
    static bool CurrentInIpa();

    // The word's picture under `parent`, or none (logged) when it fails or takes too long.
    engine::Task<engine::GameObject*> GetSvgAsset(engine::Transform* parent) const;
    // The word's voice description, or none (logged) when it cannot be loaded.
    engine::Task<std::shared_ptr<TBCommon::SoundInfo>> GetWordSoundAsset() const;
    engine::Task<std::shared_ptr<TBCommon::SoundInfo>> GetDescriptionSoundAsset() const;
    // Play the voice; the answer is its length in seconds (0.2 without a voice).
    engine::Task<float> PlaySound() const;
    engine::Task<float> PlayDescriptionSound() const;
    static engine::Task<void> PlayMiniReadingSound(std::string voName);
    static void ReleaseVOAssetDelay(std::shared_ptr<TBCommon::SoundInfo> soundInfo);
};
ENGINE_JSON_RECORD(Word, ID, WordName, SentenceIDs)

}  // namespace TB::QL
