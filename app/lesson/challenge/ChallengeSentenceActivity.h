#pragma once

#include "TBFramework/common/SoundList.h"
#include "app/lesson/ILessonCharacterInjector.h"
#include "app/lesson/modularized/LessonModularizedAssetsDataHolder.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "app/lesson/modularized/SentenceActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson::Challenge {

// A sentence question: the modularized sentence game on one sentence, of the template's practice
// type, of the character the question controller chose, from the lesson that teaches it. When no
// such sentence (or lesson content) exists the injection fails with its log line, the game stays
// inactive and ends as soon as it starts, so the challenge goes on. Main thread only.
class ChallengeSentenceActivity : public Modularized::SentenceActivity, public ILessonCharacterInjector {
public:
    static constexpr const char* Header = "ChallengeSentenceActivity";

    engine::Ref<TBCommon::SoundList> selfSoundList;
    Modularized::SentencePracticeType practiceType = Modularized::SentencePracticeType::Character;

    engine::Task<void> Inject(const Character* character, const Characters& correctCharacters,
                              const Characters& jamCharacters) override;
    int GetCorrectCharacterCount() override { return 1; }
    int GetJamCharacterCount() override { return 0; }
    // The indices of the row's sentences of `type`.
    static std::vector<int> SentencesOfType(const Modularized::LessonModularizedExcelData& row, Modularized::SentencePracticeType type);

protected:
    bool ShouldPlayDefaultReward() override { return false; }
    engine::Routine EndActivityFlow(float delay, bool turnPage) override;
    void OnDestroy() override;

private:
    engine::Ref<Modularized::LessonModularizedAssetsDataHolder> _characterConfigs;

    ENGINE_DERIVED_FIELDS(Modularized::SentenceActivity, selfSoundList, practiceType)
};

}  // namespace TB::QL::Lesson::Challenge
