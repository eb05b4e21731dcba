/*
 * Plays one sentence question for a given character. Inject loads the character's assets and its
 * lesson's configuration, picks a random sentence of the wanted practice type and fills the page
 * with it; until that succeeds the activity stays inactive. EndActivityFlow plays the closing
 * sounds and reward, hides the page and reports the finish. The character's assets are kept until
 * OnDestroy, the lesson configuration only while Inject runs.
 */
#include "app/lesson/challenge/ChallengeSentenceActivity.h"

#include <stdexcept>

#include "TBFramework/common/SoundInfo.h"
#include "app/data/Character.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/modularized/ModularizedContentLoader.h"
#include "engine/core/Random.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson::Challenge {

using Modularized::LessonModularizedAssetsDataHolder;
using Modularized::LessonModularizedConfigs;
using Modularized::ModularizedContentLoader;

// Returns positions in the row, not the sentences themselves: if the first and third of three
// match, the result is 0 and 2. An empty result means the character has none of this type.
std::vector<int> ChallengeSentenceActivity::SentencesOfType(const Modularized::LessonModularizedExcelData& row,
                                                            Modularized::SentencePracticeType type) {
    std::vector<int> found;
    for (std::size_t i = 0; i < row._sentenceData.size(); ++i)
        if (row._sentenceData[i].sentencePracticeType == type) found.push_back(static_cast<int>(i));
    return found;
}

engine::Task<void> ChallengeSentenceActivity::Inject(const Character* current, const Characters& /*correctCharacters*/,
                                                     const Characters& /*jamCharacters*/) {
    // The activity can be destroyed while a load is pending, so this reference is tested after
    // each wait before any member is touched.
    engine::Ref<ChallengeSentenceActivity> self(this);
    // One item is left to attach; EndActivityFlow takes a value below 1 as success.
    leftAttachItemCount = 1;
    SetActive(false);
    LessonModularizedConfigs* configs = nullptr;
    std::exception_ptr failure;
    try {
        if (!current) throw std::runtime_error("no character");
        // Copied before the first wait, so the code after it does not depend on the caller's
        // pointer.
        const Character chosen = *current;
        character = chosen;
        LessonConfigs lesson;
        if (!LessonConfigsContainer::GetConfigsByCharacterId(chosen.ID, lesson))
            throw std::runtime_error("no lesson teaches " + chosen.CharacterName);
        const LessonType type = lesson.MyLessonInfo.MyLessonType;
        const int index = lesson.MyLessonInfo.LessonIndex;
        auto* assets = co_await ModularizedContentLoader::Load<LessonModularizedAssetsDataHolder>(
            LessonAssetsPathUtil::GetCharacterConfigPath(type, index, chosen.CharacterName));
        if (!self) co_return;
        _characterConfigs = assets;
        configs = co_await ModularizedContentLoader::Load<LessonModularizedConfigs>(LessonAssetsPathUtil::GetLessonConfigPath(type, index));
        if (!self) co_return;
        const Modularized::LessonModularizedExcelData* row = nullptr;
        // Without a break the last matching row wins. The row points into the loaded
        // configuration, which must therefore stay loaded until SetAssets has used it.
        for (const auto& entry : configs->excelData)
            if (entry.characterName == chosen.CharacterName) row = &entry;
        if (!row) throw std::runtime_error("the lesson's configuration has no row of " + chosen.CharacterName);
        const auto candidates = SentencesOfType(*row, practiceType);
        if (candidates.empty())
            throw std::runtime_error(chosen.CharacterName + " has no sentence of type " + std::string(engine::EnumNames::Name(practiceType)));
        // The random number selects a candidate, and the candidate is the sentence's position:
        // with 0 and 2 as candidates, drawing 1 gives k = 2.
        const int k = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        const auto& sentenceAssets = assets->data.sentenceAssetsDataArray;
        // The same k indexes the asset array, so both arrays must list sentences in the same
        // order. If the asset array is shorter, an empty entry is used and the missing voice is
        // logged, but the question still goes ahead.
        const Modularized::LessonModularizedSentenceAssetsData entry =
            static_cast<std::size_t>(k) < sentenceAssets.size() ? sentenceAssets[static_cast<std::size_t>(k)] : Modularized::LessonModularizedSentenceAssetsData{};
        if (entry.vo.empty()) {
            engine::Debug::LogError(assets->data.characterName + " sentence vo " + std::to_string(k + 1) + " is empty");
        } else if (selfSoundList) {
            if (auto voice = TBCommon::SoundInfo::Load(entry.vo)) selfSoundList->sounds.push_back(voice);
        }
        // Follows the push above, so the voice is already in the list when it is initialised.
        if (selfSoundList) selfSoundList->Initialize(2);
        SetAssets(character, false, entry, row->_sentenceData[static_cast<std::size_t>(k)]);
        SetActive(true);
        LessonActivityLog::Log(Header, "sentence " + std::to_string(k + 1) + " of " + chosen.CharacterName);
    } catch (...) {
        // Held back so that the configuration is released on failure too, before the exception
        // goes on to the caller.
        failure = std::current_exception();
    }
    if (configs) ModularizedContentLoader::Release(configs);
    if (failure) {
        // Inactive: the game ends as soon as it starts.
        LessonActivityLog::Log(Header, "no sentence for the question (" + engine::Debug::Describe(failure) + "); it ends at its start");
        std::rethrow_exception(failure);
    }
}

engine::Routine ChallengeSentenceActivity::EndActivityFlow(float /*delay*/, bool /*turnPage*/) {
    // Read before the first wait, so later changes to the count do not affect this ending.
    const bool success = leftAttachItemCount < 1;
    co_await engine::WaitForSeconds(0.3f);
    if (success) {
        character.PlaySound();
        for (auto* area : SentenceAreas()) area->SetCharacterColor(Modularized::SentenceArea::ColorType::Red);
        // Waits out the character's voice. With a 2 second clip and a reward, a success takes 0.3
        // + 2 + 0.6 + 1.5 = 4.4 seconds; a failure takes 0.3.
        if (auto clip = character.GetAudioClip()) co_await engine::WaitForSeconds(clip->length());
        co_await engine::WaitForSeconds(0.3f);
        co_await engine::WaitForSeconds(0.3f);
    }
    if (playReward && success) {
        if (LessonUtils* utils = Utils()) utils->PlayReward(rewardType, {});
        co_await engine::WaitForSeconds(1.5f);
    }
    // The round's page goes with it, as a sentence activity's own end hides it: the next round's
    // page comes up in the same place.
    ToggleVisual(false);
    SetActive(false);
    // Last, so whoever is told of the finish finds this page already hidden and inactive.
    DoFinish();
}

void ChallengeSentenceActivity::OnDestroy() {
    // Gives back the assets Inject kept; clearing the reference prevents a second release. The
    // base class cleans up afterwards.
    if (_characterConfigs) ModularizedContentLoader::Release(_characterConfigs.get());
    _characterConfigs = nullptr;
    SentenceActivity::OnDestroy();
}

}  // namespace TB::QL::Lesson::Challenge
