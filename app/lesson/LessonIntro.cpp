/*
 * Plays the opening of a sector as one timed sequence. Items and voices are set first, Initialize
 * then prepares the popups and loads the voices, and DoStart schedules the popups and starts
 * IntroRoutine, which greets, speaks, covers the screen and ends in DoFinish. The sector's mascots
 * are switched off at the start and on again at the finish.
 */
#include "app/lesson/LessonIntro.h"

#include "TBFramework/common/SoundInfo.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/lesson/LessonAnimal.h"
#include "app/lesson/LessonTobrik.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LessonVoiceOvers.h"
#include "app/shell/Transition/CameraTransitionType.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

namespace {

// The holder's utils win over the shared instance. The result can still be null, so callers test
// it.
LessonUtils* UtilsOf(const engine::Ref<LessonUtilsHolder>& holder) {
    if (holder && holder->Utils()) return holder->Utils();
    return LessonUtils::Instance();
}

}  // namespace

void LessonIntro::SetupIntro(const std::vector<Core::PopupBehaviour*>& items, EnumIntroBackgroundType backgroundType) {
    popups.clear();
    for (auto* popup : items) {
        if (!popup) continue;
        popups.emplace_back(popup);
        if (visual) {
            // The popup is reparented first because the z cleared below is relative to the new
            // parent; x and y keep the place the popup had in the world.
            popup->transform()->SetParent(visual->transform(), true);
            engine::Vector3 local = popup->transform()->localPosition();
            local.z = 0.0f;
            popup->transform()->SetLocalPosition(local);
        }
    }
    for (std::size_t k = 0; k < backgroundList.size(); ++k) {
        // The enum starts at 1 and the list at 0: Indoor, value 3, switches on entry 2 and the
        // others off. If the list is too short for the value, every background is off.
        if (backgroundList[k]) backgroundList[k]->SetActive(static_cast<int>(backgroundType) == static_cast<int>(k) + 1);
    }
}

void LessonIntro::Initialize() {
    CharacterActivity::Initialize();
    // Children are searched only when SetupIntro or the scene supplied no popups.
    if (popups.empty()) {
        for (auto* popup : GetComponentsInChildren<Core::PopupBehaviour>(false)) popups.emplace_back(popup);
    }
    for (auto& popup : popups)
        if (popup) popup->Initialize();
    // One or the other, never a mix: a single entry in voices replaces all the defaults. SetVOs
    // has to come before this point to have an effect.
    _voices = LessonVoiceOvers::Load(voices.empty() ? defaultVoices : voices);
    _voicePlayer = LessonVoiceOvers::Merge(utilsHolder.get(), this, _voices);
}

void LessonIntro::DoStart() {
    CharacterActivity::DoStart();
    for (std::size_t k = 0; k < popups.size(); ++k) {
        // Three popups appear at 0.5, 0.8 and 1.1 s, and the greeting starts at 1.4 s. An empty
        // slot still takes up its 0.3 s.
        if (popups[k]) popups[k]->Show(FirstPopupDelay + PopupInterval * static_cast<float>(k));
    }
    ToggleSectorMascots(false);
    ToggleIntroMascots(true);
    StartCoroutine(IntroRoutine(GreetingDelay(popups.size())));
}

void LessonIntro::PlayBoth(const std::string& animation) {
    if (tobrik) tobrik->PlayAnimalAnimation(animation);
    if (nubo) nubo->PlayAnimalAnimation(animation);
}

void LessonIntro::ToggleSectorMascots(bool on) {
    LessonUtils* utils = UtilsOf(utilsHolder);
    if (!utils) return;
    for (auto* animal : utils->TobriksInLessonSector)
        if (animal) animal->gameObject()->SetActive(on);
    for (auto* animal : utils->NubosInLessonSector)
        if (animal) animal->gameObject()->SetActive(on);
}

void LessonIntro::ToggleIntroMascots(bool on) {
    for (auto* holder : {tobrik.get(), nubo.get()}) {
        if (holder && holder->Animal()) holder->Animal()->gameObject()->SetActive(on);
    }
}

engine::Routine LessonIntro::IntroRoutine(float delay) {
    co_await engine::WaitForSeconds(delay);
    PlayBoth("Wave");
    co_await engine::WaitForSeconds(DanceDelay);
    PlayBoth("Dance");
    // The voices play one after another while the dance goes on. With no voices, Idle follows
    // Dance at once.
    for (const auto& voice : _voices) {
        LessonVoiceOvers::Play(utilsHolder.get(), _voicePlayer.get(), voice->name);
        co_await engine::WaitForSeconds(LessonVoiceOvers::FirstClipLength(*voice));
    }
    PlayBoth("Idle");
    LessonUtils* utils = UtilsOf(utilsHolder);
    if (utils && utils->BackgroundLoader()) utils->BackgroundLoader()->TransitionIn(Common::CameraTransitionType::ZoomIn);
    co_await engine::WaitForSeconds(UncoverDelay);
    // The picture and the mascot holders go off between TransitionIn and TransitionOut, so that
    // the change happens behind the cover.
    if (visual) visual->SetActive(false);
    for (auto* holder : {tobrik.get(), nubo.get()})
        if (holder) holder->gameObject()->SetActive(false);
    utils = UtilsOf(utilsHolder);
    if (utils && utils->BackgroundLoader()) utils->BackgroundLoader()->TransitionOut();
    DoFinish();
}

// The mascots are restored here and not in the routine, so any path that finishes the activity
// brings them back.
void LessonIntro::DoFinish() {
    ToggleSectorMascots(true);
    ToggleIntroMascots(true);
    CharacterActivity::DoFinish();
}

}  // namespace TB::QL::Lesson
