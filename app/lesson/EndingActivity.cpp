/*
 * Plays a lesson's closing scene as a timed routine and then hands over to the tap activity it
 * derives from. Initialize prepares the characters, glyphs and voices and turns tapping off.
 * DoStart does not call the base start; EndingRoutine does so as its last step, once the board,
 * voices and cheer are over. A tapped index leads into _characterList, so that list must stay in
 * the order of the character places.
 */
#include "app/lesson/EndingActivity.h"

#include "TBFramework/common/SoundInfo.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/CharacterGridItem.h"
#include "app/lesson/Lesson.h"
#include "app/lesson/LessonAnimal.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LessonVoiceOvers.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/LearningTask/EnergyStarUIController.h"
#include "app/shell/LearningTask/GradeReadEnergyStarBoard.h"
#include "app/shell/LearningTask/LessonEnergyStarBoard.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"

namespace TB::QL::Lesson {

void EndingActivity::Initialize() {
    GeneralTapActivity::Initialize();
    // Stays hidden until EndingRoutine shows it.
    if (visual) visual->SetActive(false);
    _characterList.clear();
    LessonInfo info;
    if (LessonConfigsContainer::GetLessonInfo(DataManagement::RuntimeDataManager::CurrentLessonID(), info)) {
        std::vector<int> ids(info.CharacterIDArray.begin(), info.CharacterIDArray.end());
        std::vector<const Character*> list;
        CharacterDictionary::GetCharacterList(ids, list, true, true);
        // Keeps copies and drops null entries, so the characters after a gap move up one place.
        for (const auto* each : list)
            if (each) _characterList.push_back(*each);
    }
    // Place i gets character i, the same pairing the tap handler relies on. Surplus places or
    // characters are left out, and an empty place still uses up its character.
    for (std::size_t i = 0; i < svgCharacters.size() && i < _characterList.size(); ++i) {
        if (!svgCharacters[i]) continue;
        DelayInvoker::Instance()->StartCoroutine(CharacterGridItem::ShowGlyph(svgCharacters[i], _characterList[i].VisualAsset));
    }
    _voices = LessonVoiceOvers::Load(vos);
    _voicePlayer = LessonVoiceOvers::Merge(utilsHolder.get(), this, _voices);
    ToggleAllowInteract(false);
}

void EndingActivity::DoStart() {
    // Set before anything is shown, so the lesson's done mark does not depend on the scene running
    // to its end.
    Lesson::SetLessonDoneFlag(AccessPoint);
    if (auto* back = engine::GameObject::FindObjectOfType<Core::UIBackButton>()) back->ToggleVisual(false, true);
    // Disables the tap activity for the length of the scene; the routine enables it again.
    GeneralTapActivity::DoToggleEnable(false);
    StartCoroutine(EndingRoutine());
}

engine::Routine EndingActivity::EndingRoutine() {
    if (visual) visual->SetActive(true);
    LessonUtils* utils = Utils();
    if (utils) {
        LessonAnimalHolder* lessonTobrik = utils->TobrikHolder();
        LessonAnimalHolder* lessonNubo = utils->NuboHolder();
        if (lessonTobrik && lessonTobrik->Animal() && tobrikReference)
            lessonTobrik->Animal()->transform()->SetPosition(tobrikReference->position());
        if (lessonNubo && lessonNubo->Animal() && nuboReference)
            lessonNubo->Animal()->transform()->SetPosition(nuboReference->position());
        // Comes after the mascots are placed, so that they already stand in position when the
        // background moves out.
        if (utils->BackgroundLoader()) utils->BackgroundLoader()->TransitionOut();
    }
    co_await engine::WaitForSeconds(EnergyStarDelay);
    engine::Routine board = LearningTask::EnergyStarUIController::Instance().TryToShowLessonEnergyStarBoard();
    // Waits for the board's routine to end, so the waves and voices do not start before that.
    co_await std::move(board);
    if (tobrik) tobrik->PlayAnimalAnimation("Wave");
    if (nubo) nubo->PlayAnimalAnimation("Wave");
    for (const auto& voice : _voices) {
        LessonVoiceOvers::Play(utilsHolder.get(), _voicePlayer.get(), voice->name);
        // Play is not awaited, so this wait keeps the voices from overlapping. It lasts as long as
        // the voice's first clip.
        co_await engine::WaitForSeconds(LessonVoiceOvers::FirstClipLength(*voice));
    }
    if (tobrik) tobrik->PlayAnimalAnimation("Happy");
    if (nubo) nubo->PlayAnimalAnimation("Shout");
    co_await engine::WaitForSeconds(CheerTime);
    engine::Debug::Log("EndingActivity: " + std::to_string(_characterList.size()) + " characters to tap" +
                       engine::Format(" at {0:F2} s", engine::Time::time()));
    // Enabling and allowing taps come before the base start, undoing what Initialize and DoStart
    // switched off.
    GeneralTapActivity::DoToggleEnable(true);
    ToggleAllowInteract(true);
    GeneralTapActivity::DoStart();
}

void EndingActivity::DoOnCorrectTapSpecialLogic(int index) {
    // An index without a character plays no sound, but the tap still reaches the base class below
    // and counts there as usual.
    if (index >= 0 && index < static_cast<int>(_characterList.size())) {
        const Character& tapped = _characterList[static_cast<std::size_t>(index)];
        engine::Debug::Log("EndingActivity: " + tapped.CharacterName + " tapped" + engine::Format(" at {0:F2} s", engine::Time::time()));
        tapped.PlaySound();
    }
    GeneralTapActivity::DoOnCorrectTapSpecialLogic(index);
}

}  // namespace TB::QL::Lesson
