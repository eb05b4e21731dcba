/*
 * Shows the result of a challenge: it drains the score into three stars and a crown, plays the
 * matching sounds and mascots, then offers replay or exit. InitResultBoard loads the best score
 * and hides the board, and DoStart settles the record before DoEndingLogic starts to count the
 * score down. That live score in scoreHandler is shared between DoEndingLogic and DecreaseScore,
 * so their timings depend on each other. _canInteraction opens the two buttons at the end of the
 * show and closes again with the first accepted tap.
 */
#include "app/lesson/challenge/ChallengeEndingSection.h"

#include <algorithm>

#include "TBFramework/common/Tween/TBTweenTransform.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/activities/MusicPlayer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/Lesson.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/GameManager.h"
#include "app/shell/LearningTask/LearningTaskManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson::Challenge {

using DataManagement::RuntimeDataManager;

namespace {
constexpr auto Ease = TBCommon::TBTweenEaseType::LinearNone;

// A missing behaviour is skipped and its done callback never runs, so a caller that depends on the
// callback has to test for null itself.
void Run(Core::FinishListener* behaviour, Core::FinishListener::FinishCallback done = nullptr) {
    if (behaviour) behaviour->StartInteract(std::move(done));
}

// A show behaviour moved the way asked only when its next action goes that way.
void Toggle(Core::ShowUIBehaviour* behaviour, bool show) {
    if (!behaviour) return;
    const auto wanted = show ? Core::ShowUIBehaviour::Action::Show : Core::ShowUIBehaviour::Action::Hide;
    if (behaviour->action == wanted) behaviour->StartInteract(nullptr);
}

void StopPlayer(Core::PlayEffectBehaviour* behaviour) {
    if (behaviour && behaviour->effect) behaviour->effect->Stop();
}

// Gives null for an index outside the list, so effect lists shorter than the three stars are
// allowed.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)].get() : nullptr;
}
}  // namespace

// One level per full star, and level 4 for the crown: 3 gives 0, 4 gives 1, 11 gives 2, 14 gives 3
// and 15 gives 4. The result also picks the closing voice, so it must stay within 0 to 4.
int ChallengeEndingSection::Level(int score) { return score >= 15 ? 4 : std::clamp(score / 4, 0, 3); }

// Works out the whole result without touching the live score. Each star takes up to four points: a
// score of 10 fills two stars and leaves 2 for the third, whose scale is 2 * 0.25 * 1.1 = 0.55.
// DoEndingLogic repeats these steps on screen, so a change to one has to be made in the other.
ChallengeOutcome ChallengeEndingSection::Outcome(int score) {
    ChallengeOutcome outcome;
    outcome.level = Level(score);
    int left = score;
    for (int i = 0; i < 3; ++i) {
        const int basis = left;
        if (basis < 1) continue;
        // Any point in the second star means success, so 5 succeeds while 4, with its one full
        // star, does not.
        if (i > 0) outcome.success = true;
        const int share = std::clamp(basis, 0, 4);
        outcome.fullStar[static_cast<std::size_t>(i)] = basis >= 4;
        outcome.starScale[static_cast<std::size_t>(i)] = basis >= 4 ? 1.0f : static_cast<float>(basis) * 0.25f * 1.1f;
        left -= share;
    }
    // Three or more points beyond the stars become the crown: 15 leaves 3 and earns it, while 14
    // leaves 2, which stay in digitsEnd.
    if (left >= 3) {
        outcome.crown = true;
        left = 0;
    }
    outcome.digitsEnd = left;
    return outcome;
}

Core::TapChecker* ChallengeEndingSection::GetReplayTapChecker() const {
    return _resultBoard ? _resultBoard->buttonBackToReviewTime.get() : nullptr;
}

Core::TapChecker* ChallengeEndingSection::GetExitTapChecker() const {
    return _resultBoard ? _resultBoard->buttonBackToMainHub.get() : nullptr;
}

void ChallengeEndingSection::Initialize() {
    _canInteraction = false;
    for (Core::FinishListener* behaviour : std::initializer_list<Core::FinishListener*>{
             playMiddleEffect.get(), playCompleteEffect.get(), showNewRecord.get(), moveBackBtnCenter.get(), moveBackButtonRight.get()}) {
        if (behaviour) behaviour->DoInitialize();
    }
    InitResultBoard();
    for (const auto* effects : {&playScalerEffects, &starEffects}) {
        for (const auto& effect : *effects) {
            if (effect) effect->DoInitialize();
        }
    }
}

void ChallengeEndingSection::InitResultBoard() {
    // Stays 0 if there is no lesson data, so any score above zero then counts as a record.
    int best = 0;
    if (auto* lessons = RuntimeDataManager::LessonsData()) lessons->GetChallengeScore(RuntimeDataManager::CurrentLessonID(), best);
    if (scoreHandler) scoreHandler->record = best;
    HideAll();
    if (!_resultBoard) return;
    if (_resultBoard->resultBG) {
        engine::Transform* bg = _resultBoard->resultBG->transform();
        const engine::Vector3 at = bg->localPosition();
        bg->SetLocalPosition(engine::Vector3{at.x, _resultBoard->resultBGOriginPositionY, 0.0f});
    }
    // The tap handlers are added once for the life of the section. Initializing again must not add
    // them again, or one tap would reach each handler several times.
    if (_handlersAdded) return;
    _handlersAdded = true;
    engine::Ref<ChallengeEndingSection> self(this);
    if (auto* replay = GetReplayTapChecker())
        replay->OnTap.Add([self](const Core::TapInfo&) { if (self) self->OnReplay(); });
    if (auto* exit = GetExitTapChecker())
        exit->OnTap.Add([self](const Core::TapInfo&) { if (self) self->OnExit(); });
}

// Puts the board back to its state before the show, both at setup and on replay. It also clears
// highScore, so it must not run between SetScore and the badge.
void ChallengeEndingSection::HideAll() {
    highScore = false;
    if (!_resultBoard) return;
    for (std::size_t i = 0; i < _resultBoard->stars.size(); ++i) {
        if (!_resultBoard->stars[i]) continue;
        // Only the height is zero, as the fill later animates y alone. The third star has a
        // negative x scale, which mirrors it, and the fill keeps that x.
        _resultBoard->stars[i]->SetLocalScale(engine::Vector3{i == 2 ? -0.8f : 0.8f, 0.0f, 1.0f});
    }
    for (int i = 0; i < 3; ++i) {
        StopPlayer(At(starEffects, i));
        StopPlayer(At(playScalerEffects, i));
    }
    if (_resultBoard->light) _resultBoard->light->SetActive(false);
    if (_resultBoard->crown) _resultBoard->crown->SetLocalPosition(engine::Vector3{0.0f, 0.41f, 1.0f});
    StopPlayer(playCompleteEffect.get());
    // At once: the board goes away with them, and the next show always pops them in.
    for (Core::ShowUIBehaviour* show : {showNewRecord.get(), showBackButton.get(), showExitButton.get()}) {
        if (show) show->SetState(false);
    }
    // The buttons wait where they move in from.
    for (Core::MoveBehaviour* move : {moveBackBtnCenter.get(), moveBackButtonRight.get()}) {
        if (move) move->DoInitialize();
    }
    if (_resultBoard->resultBG) _resultBoard->resultBG->SetActive(false);
}

void ChallengeEndingSection::DoStart() {
    CharacterActivity::DoStart();
    Lesson::SetLessonDoneFlag(MyName);
    Core::MusicPlayer::PlayMusic("BGM_CL_Scoring");
    StartCoroutine(SetAnimalAnimation());
    StartCoroutine(RotateFlag());
    // Must come before DoEndingLogic, which lowers the score; a later comparison would see the
    // drained value.
    SetScore();
    if (_resultBoard && _resultBoard->resultBG) _resultBoard->resultBG->SetActive(true);
    StartCoroutine(DoEndingLogic());
}

void ChallengeEndingSection::SetScore() {
    if (!scoreHandler) return;
    // Only a strictly higher score is a record, so equalling the best of 12 with another 12 saves
    // nothing and shows no badge.
    if (scoreHandler->record < scoreHandler->score) {
        highScore = true;
        scoreHandler->record = scoreHandler->score;
        if (auto* lessons = RuntimeDataManager::LessonsData())
            lessons->SetChallengeScore(RuntimeDataManager::CurrentLessonID(), scoreHandler->score);
    }
    LessonActivityLog::Log("ChallengeEndingSection", "score " + std::to_string(scoreHandler->score) + ", best " +
                                                         std::to_string(scoreHandler->record) + (highScore ? ", a new record" : ""));
}

void ChallengeEndingSection::PlayMascots(const std::string& animation) {
    LessonUtils* utils = utilsHolder ? utilsHolder->Utils() : nullptr;
    if (!utils) return;
    if (auto* tobrik = utils->TobrikHolder()) tobrik->PlayAnimalAnimation(animation);
    if (auto* nubo = utils->NuboHolder()) nubo->PlayAnimalAnimation(animation);
}

void ChallengeEndingSection::Play(const std::string& sound) { Core::ActivitySoundManager::PlaySound(sound); }

engine::Routine ChallengeEndingSection::SetAnimalAnimation() {
    PlayMascots("JumpIn");
    co_await engine::WaitForSeconds(1.0f);
    PlayMascots("Expect");
}

// Turns the flag half a circle in 0.8 seconds and rests for the remainder of each 1.75. Clearing
// flagSwitch ends the loop at its next check, so the coroutine may linger for one more wait.
engine::Routine ChallengeEndingSection::RotateFlag() {
    while (flagSwitch) {
        if (flag) {
            const engine::Vector3 angles = flag->localEulerAngles();
            TBCommon::TBTweenTransform::TBRotate(flag.get(), engine::Vector3{angles.x, angles.y + 180.0f, angles.z}, 0.8f, Ease);
        }
        co_await engine::WaitForSeconds(1.75f);
    }
}

engine::Routine ChallengeEndingSection::DecreaseScore(int delta) {
    for (int i = 0; i < delta && scoreHandler; ++i) {
        if (i > 0) co_await engine::WaitForSeconds(0.5f);
        if (!scoreHandler) co_return;
        --scoreHandler->score;
        scoreHandler->SetDisplay();
    }
}

// Plays the result step by step. The outcome and finalScore are taken before the first wait, since
// the score on the handler is close to zero by the time they are logged.
engine::Routine ChallengeEndingSection::DoEndingLogic() {
    const int finalScore = scoreHandler ? scoreHandler->score : 0;
    const ChallengeOutcome outcome = Outcome(finalScore);
    bool success = false;
    if (_resultBoard && _resultBoard->resultBG) {
        engine::Transform* bg = _resultBoard->resultBG->transform();
        const engine::Vector3 at = bg->localPosition();
        TBCommon::TBTweenTransform::TBMoveLocal(bg, engine::Vector3{at.x, _resultBoard->resultBGDisplayPositionY, at.z}, 1.0f, TBCommon::TBTweenEaseType::QuadIn);
    }
    co_await engine::WaitForSeconds(1.0f);
    for (int i = 0; i < 3; ++i) {
        // Reads what the earlier stars have left over. Each star waits three seconds in all,
        // longer than the 1.5 its countdown can take, so the value is settled by now; shorter
        // waits would give the next star too many points.
        const int basis = scoreHandler ? scoreHandler->score : 0;
        if (basis < 1) continue;
        if (i > 0) success = true;
        Play("SFX_CL_Scoring_Filling");
        Run(At(playScalerEffects, i));
        LessonActivityLog::Log("ChallengeEndingSection", "star " + std::to_string(i + 1) + " fills");
        StartCoroutine(DecreaseScore(std::clamp(basis, 0, 4)));
        co_await engine::WaitForSeconds(1.0f);
        engine::Transform* star = _resultBoard && static_cast<std::size_t>(i) < _resultBoard->stars.size()
                                      ? _resultBoard->stars[static_cast<std::size_t>(i)].get()
                                      : nullptr;
        // Same formula as in Outcome: 1, 2 and 3 points give 0.275, 0.55 and 0.825, and four give
        // a full 1.
        const float fill = basis >= 4 ? 1.0f : static_cast<float>(basis) * 0.25f * 1.1f;
        if (star) {
            const engine::Vector3 scale = star->localScale();
            TBCommon::TBTweenTransform::TBScale(star, engine::Vector3{scale.x, fill, scale.z}, 2.0f, Ease);
        }
        co_await engine::WaitForSeconds(2.0f);
        Core::ActivitySoundManager::StopSound("SFX_CL_Scoring_Filling");
        if (basis >= 4) {
            Run(At(starEffects, i));
            Play("SFX_CL_Scoring_Full");
            LessonActivityLog::Log("ChallengeEndingSection", "star " + std::to_string(i + 1) + " is full");
            // The third star can be full only from 12 points on, so these two effects mark three
            // full stars.
            if (i == 2) {
                co_await engine::WaitForSeconds(1.0f);
                Run(playMiddleEffect.get());
                Run(playCompleteEffect.get());
                LessonActivityLog::Log("ChallengeEndingSection", "the middle and complete effects");
            }
        }
    }
    // True only when points remain after three full stars, thus from a score of 15. The two-second
    // wait outlasts the countdown of up to four remaining points.
    if (scoreHandler && scoreHandler->score >= 3) {
        for (const auto& effect : playScalerEffects) Run(effect.get());
        Play("SFX_CL_Scoring_Filling");
        StartCoroutine(DecreaseScore(scoreHandler->score));
        co_await engine::WaitForSeconds(2.0f);
        Core::ActivitySoundManager::StopSound("SFX_CL_Scoring_Filling");
        if (_resultBoard && _resultBoard->crown) {
            const engine::Vector3 at = _resultBoard->crown->localPosition();
            TBCommon::TBTweenTransform::TBMoveLocal(_resultBoard->crown.get(), engine::Vector3{at.x, CrownHeight, at.z}, 2.0f, Ease);
        }
        Play("SFX_CL_Scoring_Crown");
    }
    if (scoreHandler) scoreHandler->ToggleScoreBoardEnable(false);
    if (success) {
        Play("SFX_CL_Scoring_Fareworks");
        Play("SFX_CL_Scoring_Cheer");
        PlayMascots("Expect_Celebrate");
        if (_resultBoard && _resultBoard->light) _resultBoard->light->SetActive(true);
        // Hidden only on success; OnReplay shows it again.
        if (Lesson* lesson = Lesson::Instance(); lesson && lesson->uiBackButton) lesson->uiBackButton->ToggleVisual(false, true);
    } else {
        Play("SFX_CL_Scoring_Fail");
        PlayMascots("Depressed");
    }
    LessonActivityLog::Log("ChallengeEndingSection",
                           "score " + std::to_string(finalScore) + ": " +
                               std::to_string(std::count(outcome.fullStar.begin(), outcome.fullStar.end(), true)) + " full stars" +
                               (outcome.crown ? ", the crown" : "") + (success ? ", celebrated" : ", consoled") + ", level " +
                               std::to_string(outcome.level));
    // Adds two seconds before the badge, so the buttons come later after a record than without
    // one.
    if (highScore) {
        co_await engine::WaitForSeconds(2.0f);
        Toggle(showNewRecord.get(), true);
        LessonActivityLog::Log("ChallengeEndingSection", "the new-record badge shows");
    }
    co_await engine::WaitForSeconds(0.5f);
    // The buttons pop in as they move in; taps count once they are there.
    Toggle(showBackButton.get(), true);
    Toggle(showExitButton.get(), true);
    Core::MoveBehaviour* move = success ? moveBackButtonRight.get() : moveBackBtnCenter.get();
    LessonActivityLog::Log("ChallengeEndingSection", std::string("the buttons move in ") + (success ? "to the right" : "centred"));
    // Taps are accepted only when the move reports its end. With no move set up there would be no
    // such report, so they are opened at once.
    if (move) {
        engine::Ref<ChallengeEndingSection> self(this);
        Run(move, [self](Core::FinishListener*) {
            if (self) self->_canInteraction = true;
        });
    } else {
        _canInteraction = true;
    }
    // The list may be shorter than the five levels; a level without an entry is simply not voiced.
    if (outcome.level < static_cast<int>(playEndingVO.size())) Play(playEndingVO[static_cast<std::size_t>(outcome.level)]);
    const int lessonId = RuntimeDataManager::CurrentLessonID();
    LearningTask::LearningTaskManager::Show(lessonId, LearningTask::LearningTaskType::Challenge,
                                            [](LearningTask::LearningTaskResult, LearningTask::LearningTaskType) {
                                                LearningTask::LearningTaskManager::Hide();
                                            },
                                            true, false);
    QL::GameManager::DoLessonFinishLogic(lessonId);
    LessonActivityLog::Log("ChallengeEndingSection", "replay or exit");
}

// Resets the board and the score, then sends the manager's activities round again. Only the first
// tap counts, since _canInteraction is closed straight away, which also shuts out a later exit
// tap.
void ChallengeEndingSection::OnReplay() {
    if (!_canInteraction) return;
    _canInteraction = false;
    flagSwitch = false;
    Core::MusicPlayer::StopMusic();
    HideAll();
    if (scoreHandler) {
        scoreHandler->score = 0;
        scoreHandler->SetDisplay();
        scoreHandler->ToggleScoreBoardEnable(false);
        scoreHandler->ToggleRoundBoardEnable(false);
    }
    LessonActivityLog::Log("ChallengeEndingSection", "replay");
    PlayMascots("JumpOut");
    if (Lesson* lesson = Lesson::Instance(); lesson && lesson->uiBackButton) lesson->uiBackButton->ToggleVisual(true, true);
    if (!manager) return;
    // Every activity is initialized before the first one begins, so none starts on the state of
    // the last run. This section starts again from the callback given to BeginActivity.
    for (Core::IActivity* activity : manager->ActivityList()) activity->InitializeActivity();
    engine::Ref<ChallengeEndingSection> self(this);
    manager->BeginActivity([self] { if (self) self->StartActivity({}); }, {});
}

void ChallengeEndingSection::OnExit() {
    if (!_canInteraction) return;
    _canInteraction = false;
    LessonActivityLog::Log("ChallengeEndingSection", "exit");
    DoFinish();
}

void ChallengeEndingSection::DoFinish() {
    EndFlagActivity::DoFinish();
    if (sectionEndCallBack) {
        // The callback is moved out and the field cleared before the call, so it runs at most
        // once, and one that sets a new callback doesn't have it wiped afterwards.
        auto callback = std::move(sectionEndCallBack);
        sectionEndCallBack = nullptr;
        callback();
    }
}

}  // namespace TB::QL::Lesson::Challenge
