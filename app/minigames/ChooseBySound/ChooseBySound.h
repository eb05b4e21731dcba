#pragma once

#include <string>
#include <vector>

#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/TapChecker.h"
#include "app/minigames/MiniGameActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL {
class Character;
}

namespace TB::QL::Minigame {

// Listen and choose: a round asks its first character by its sound and pinyin, and the child taps
// the one of four choices that shows it among three distractors. A right tap after a wrong one
// scores the character wrong and does not count as passed; the round then goes on regardless.
// The dough and feeding scenes derive from it and stage the answer.
class ChooseBySound : public MiniGameActivity {
public:
    static constexpr int ChoiceCount = 4;
    static constexpr int DistractorCount = 3;

    engine::Ref<engine::GameObject> Visual;
    engine::Ref<TBCommon::SoundPlayer> TheSoundPlayer;
    engine::Ref<Core::TapChecker> ThePlaySoundBtn;
    std::vector<engine::Ref<Core::TapChecker>> TheChooseList;
    std::vector<engine::Ref<engine::TextMesh>> optionCharacters;
    engine::Ref<engine::TextMesh> PinyinText;
    int _originSortingGroupOrder = 4;
    int _correctIndex = 0;
    std::vector<const QL::Character*> wrongList;
    bool _interactable = false;
    bool noWrongClick = true;
    int totalPassNum = 0;

    // The first character of the current round; none without one.
    const QL::Character* character() const;
    Core::TapChecker* GetCorrectButton() const;
    std::vector<Core::TapChecker*> GetWrongButtons() const;
    bool Interactable() const { return _interactable; }
    int CorrectIndex() const { return _correctIndex; }

    void RestartGame() override;
    void RefreshProgressBar() override;
    // The share of questions answered right at the first try.
    float Scoring() override;
    virtual void OnSuccess(engine::GameObject* chosen, int slot);
    virtual void OnFailed(engine::GameObject* chosen);

    // A tap on the object of choice `slot` (as its checker reports it).
    void OnChoose(Core::TapChecker* tapped);
    void PlayPronunciation();

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool) override {}

    void PrepareQuestion();
    // Scores the answer of the question and counts a first-try pass.
    void ScoreAnswer(bool score);
    void NextQuestion();
    void SetInteractable(bool interactable);
    void Log(const std::string& text) const;

private:
    bool _hooked = false;

    ENGINE_DERIVED_FIELDS(MiniGameActivity, Visual, TheSoundPlayer, ThePlaySoundBtn, TheChooseList, optionCharacters, PinyinText, _originSortingGroupOrder)
};

}  // namespace TB::QL::Minigame
