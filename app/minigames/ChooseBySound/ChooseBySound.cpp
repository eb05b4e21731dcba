/*
 * Runs a quiz with one question a round: the round's first character is asked by sound and pinyin,
 * and the player taps the button that shows it. PrepareQuestion draws the wrong answers and the
 * right slot, and OnChoose compares the tapped slot with _correctIndex and goes to OnSuccess or
 * OnFailed. A right tap scores the question and moves to the next round or the finish; a wrong one
 * only spoils the first try. The flags _interactable, which gates taps, and noWrongClick, which
 * marks a first-try answer, are shared by these steps.
 */
#include "app/minigames/ChooseBySound/ChooseBySound.h"

#include <algorithm>
#include <cmath>

#include "app/analytics/QLAnalytics.h"
#include "app/core/QLLogger.h"
#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/minigames/MiniGameCtrl.h"
#include "app/minigames/MiniGameLog.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Minigame {

void ChooseBySound::Log(const std::string& text) const { MiniGameLog::Log("ChooseBySound", text); }

// Null when there is no current round or its list is empty; callers check for that.
const QL::Character* ChooseBySound::character() const {
    const auto* round = curRound();
    return round && !round->CharacterList.empty() ? round->CharacterList.front() : nullptr;
}

Core::TapChecker* ChooseBySound::GetCorrectButton() const {
    if (_correctIndex < 0 || _correctIndex >= static_cast<int>(TheChooseList.size())) return nullptr;
    return TheChooseList[static_cast<size_t>(_correctIndex)].get();
}

// Keeps the order of TheChooseList, and an empty entry there comes back as a null pointer.
std::vector<Core::TapChecker*> ChooseBySound::GetWrongButtons() const {
    std::vector<Core::TapChecker*> wrong;
    for (size_t i = 0; i < TheChooseList.size(); ++i)
        if (static_cast<int>(i) != _correctIndex) wrong.push_back(TheChooseList[i].get());
    return wrong;
}

void ChooseBySound::Initialize() {
    MiniGameActivity::Initialize();
    // Without a player of its own the game plays through the scene's general one.
    if (!TheSoundPlayer && utilsHolder && utilsHolder->Utils()) TheSoundPlayer = utilsHolder->Utils()->GeneralSoundPlayer();
    // Initialize may run again for a replay; hooking twice would handle one tap as two answers.
    if (!_hooked) {
        _hooked = true;
        if (ThePlaySoundBtn) {
            ThePlaySoundBtn->OnTap.Add(engine::Event<const Core::TapInfo&>::Handler([this](const Core::TapInfo&) {
                if (_interactable) PlayPronunciation();
            }));
            ThePlaySoundBtn->Setup();
        }
        for (const auto& choice : TheChooseList) {
            if (!choice) continue;
            engine::Ref<Core::TapChecker> tapped(choice.get());
            // The handler passes the button, not its index; OnChoose finds the slot from it and
            // does the _interactable check.
            choice->OnTap.Add(engine::Event<const Core::TapInfo&>::Handler([this, tapped](const Core::TapInfo&) { OnChoose(tapped.get()); }));
            choice->Setup();
        }
    }
    totalPassNum = 0;
    RefreshProgressBar();
    PrepareQuestion();
}

void ChooseBySound::PrepareQuestion() {
    const auto* asked = character();
    // A null character leaves the previous question's texts and answer slot as they were. Past
    // this point the current round exists, which is why it is used unchecked below.
    if (!asked) return;
    if (PinyinText) PinyinText->SetText(asked->PinyinWithTone());
    wrongList.clear();
    const auto* round = curRound();
    if (!CharacterDictionary::GetWrongAnswerList(*asked, wrongList, DistractorCount, round->DifficultyCfg.CharacterDifficulty))
        QLLogger::Log("ChooseBySound", "Cant find enough wrong answers!" + std::to_string(asked->ID), QLLogger::Type::Error);
    _correctIndex = engine::Random::Range(0, ChoiceCount);
    for (int slot = 0; slot < static_cast<int>(optionCharacters.size()); ++slot) {
        // Slots after the answer step back by one, so no wrong answer is skipped: with
        // _correctIndex 1, slots 0, 1 and 2 show wrongList[0], the asked character and
        // wrongList[1]. If the list is too short, the slot's text is emptied.
        const int distractor = slot < _correctIndex ? slot : slot - 1;
        const QL::Character* shown = slot == _correctIndex ? asked
                                     : distractor < static_cast<int>(wrongList.size()) ? wrongList[static_cast<size_t>(distractor)]
                                                                                       : nullptr;
        if (optionCharacters[static_cast<size_t>(slot)]) optionCharacters[static_cast<size_t>(slot)]->SetText(shown ? shown->CharacterName : std::string());
    }
    // Each question starts as a first try until OnFailed clears this.
    noWrongClick = true;
    Log("round " + std::to_string(CurRoundIndex + 1) + " of " + std::to_string(GameCtrl ? GameCtrl->RoundList.size() : 0) + ": asks " + asked->CharacterName +
        " (" + std::to_string(asked->ID) + "), the answer in slot " + std::to_string(_correctIndex + 1) + " of " + std::to_string(ChoiceCount));
}

void ChooseBySound::DoStart() {
    PlayPronunciation();
    SetInteractable(true);
}

void ChooseBySound::SetInteractable(bool interactable) {
    // Logs only the change from closed to open, not repeated calls.
    if (interactable && !_interactable) Log("taps are open");
    _interactable = interactable;
}

void ChooseBySound::PlayPronunciation() {
    if (const auto* asked = character()) asked->PlaySound();
}

void ChooseBySound::OnChoose(Core::TapChecker* tapped) {
    if (!_interactable || !tapped) return;
    const auto found = std::find_if(TheChooseList.begin(), TheChooseList.end(), [tapped](const auto& choice) { return choice.get() == tapped; });
    if (found == TheChooseList.end()) return;
    const int slot = static_cast<int>(found - TheChooseList.begin());
    // The label is read for the log alone; the slot number decides whether the answer is right.
    const auto* text = slot < static_cast<int>(optionCharacters.size()) ? optionCharacters[static_cast<size_t>(slot)].get() : nullptr;
    const std::string shown = text ? std::string(text->text()) : std::string();
    if (slot == _correctIndex) {
        Log("slot " + std::to_string(slot + 1) + " (" + shown + ") is right" + (noWrongClick ? " at the first try" : " after a wrong one"));
        OnSuccess(tapped->gameObject(), slot);
    } else {
        Log("slot " + std::to_string(slot + 1) + " (" + shown + ") is wrong");
        OnFailed(tapped->gameObject());
    }
}

// Counts the question for Scoring if there was no wrong tap, whatever the argument; score only
// decides whether the character's result is also reported to GameCtrl.
void ChooseBySound::ScoreAnswer(bool score) {
    if (noWrongClick) ++totalPassNum;
    if (!score) return;
    if (const auto* asked = character(); asked && GameCtrl) GameCtrl->MarkCharacterScore(noWrongClick, asked->ID, CurOperateIndex);
}

void ChooseBySound::OnSuccess(engine::GameObject* chosen, int slot) {
    (void)chosen;
    (void)slot;
    // Must come before NextQuestion, which advances the round: afterwards character() would give
    // the next character, and noWrongClick would be reset.
    ScoreAnswer(true);
    // Closed before moving on, so a quick second tap cannot score the same question again.
    SetInteractable(false);
    if (utilsHolder && utilsHolder->Utils()) utilsHolder->Utils()->PlayCorrectFeedback(true);
    NextQuestion();
}

void ChooseBySound::OnFailed(engine::GameObject* chosen) {
    // Taps stay open after a wrong answer, so the player can go on trying, but the question no
    // longer counts as passed.
    noWrongClick = false;
    if (utilsHolder && utilsHolder->Utils()) utilsHolder->Utils()->PlayWrongFeedback(true);
    if (!chosen) return;
    engine::Transform* moved = chosen->transform();
    // A second wrong tap can arrive during the shake. Without the kill and the reset to zero, the
    // new punch would start from a tilted button and could leave it crooked.
    tween::Kill(moved);
    moved->SetLocalEulerAngles(engine::Vector3::zero());
    // The closing callback may run after the button is gone, so it holds a Ref and checks it.
    const engine::Ref<engine::Transform> keep(moved);
    Utils::TweenerDestroyHelper::Record(chosen, tween::PunchRotation(moved, {0.0f, 0.0f, 30.0f}, 0.5f, 10, 1.0f), [keep] {
        if (keep) keep->SetLocalEulerAngles(engine::Vector3::zero());
    });
}

void ChooseBySound::NextQuestion() {
    const int previous = CurRoundIndex;
    ++CurRoundIndex;
    RefreshProgressBar();
    const int rounds = GameCtrl ? static_cast<int>(GameCtrl->RoundList.size()) : 0;
    // With three rounds, previous values 0 and 1 lead to another question and 2 to the finish.
    // Without a GameCtrl the count is 0 and the game finishes at once.
    if (previous < rounds - 1) RestartGame();
    else DoFinish();
    QLAnalytics::UpdateMiniGameData(CurRoundIndex + 1, CurOperateIndex + 1);
}

void ChooseBySound::RestartGame() {
    PrepareQuestion();
    PlayPronunciation();
}

void ChooseBySound::RefreshProgressBar() { MiniGameActivity::RefreshProgressBar(); }

float ChooseBySound::Scoring() {
    // One question a round: the rounds' OperateNum would count questions that are never asked.
    const int questions = GameCtrl ? static_cast<int>(GameCtrl->RoundList.size()) : 0;
    // The share of questions answered at the first try: 4 of 5 rounds gives 0.8. With no rounds
    // the result is 0, which avoids a division by zero.
    return questions > 0 ? static_cast<float>(totalPassNum) / static_cast<float>(questions) : 0.0f;
}

}  // namespace TB::QL::Minigame
