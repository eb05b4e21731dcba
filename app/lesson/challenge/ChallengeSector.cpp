/*
 * Runs a challenge lesson from set-up to ending. PreInitialize finds the utilities holder and the
 * activity manager and hands out characters and grasp records; Initialize then connects the score
 * handler and prepares activities, ending and sounds. StartSector lets the manager play its
 * activities and starts the ending when they are done; the ending holds the callback that finishes
 * the sector. Later steps use what PreInitialize stored, so it must come first.
 */
#include "app/lesson/challenge/ChallengeSector.h"

#include "TBFramework/common/SoundPlayer.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/ICharacterActivity.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/challenge/ChallengeActivity.h"
#include "app/lesson/challenge/ChallengeEndingSection.h"
#include "app/lesson/challenge/ChallengeScoreHandler.h"
#include "app/lesson/challenge/ReviewTimeActivity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson::Challenge {

void ChallengeSector::PreInitialize(const SectorRunData& runData) {
    _sectorData = runData;
    auto holders = GetComponentsInChildren<LessonUtilsHolder>(true);
    _utilsHolder = holders.empty() ? nullptr : holders.front();
    // The holder gets its utilities before it is passed on to the activities and the ending below.
    if (_utilsHolder) _utilsHolder->SetUtils(runData.Utils.get());
    if (LessonUtils* utils = runData.Utils.get()) {
        // Emptied so that entries left by an earlier sector do not carry over into this one.
        utils->TobriksInLessonSector.clear();
        utils->NubosInLessonSector.clear();
    }
    auto managers = GetComponentsInChildren<Core::ActivityManager>(true);
    challengeActivities = managers.empty() ? nullptr : managers.front();
    // Must precede SetupCharacterGroup, which goes through the manager's activity list.
    if (challengeActivities) challengeActivities->FindActivities();
    SetupCharacterGroup(runData.CharacterArray, _utilsHolder.get());

    LessonConfigs record;
    LessonConfigsContainer::GetLessonConfigs(runData.LessonType, runData.LessonIndex, record);
    reviewTapObjectsGraspStatus = ChallengeGraspRecords::Load(record.ID, record.MyLessonInfo.CharacterIDArray);
    // Review time and the challenge receive the same records, so both work from one state of what
    // has been grasped.
    if (auto* review = GetComponentInChildren<ReviewTimeActivity>(true)) review->reviewTapObjectsGraspStatus = reviewTapObjectsGraspStatus;
    if (auto* challenge = GetComponentInChildren<ChallengeActivity>(true)) challenge->reviewTapObjectsGraspStatus = reviewTapObjectsGraspStatus;
    // Created once; a second PreInitialize keeps the existing player.
    if (!_soundPlayer) _soundPlayer = TBCommon::SoundPlayer::Create(gameObject(), {SoundsList}, false);
    // The sector's own sounds are its holder's: review time puts the word voices in that list.
    if (_utilsHolder && !_utilsHolder->lessonSectorSoundPlayer) _utilsHolder->lessonSectorSoundPlayer = _soundPlayer;
}

void ChallengeSector::SetupCharacterGroup(const std::vector<int32_t>& characterIds, LessonUtilsHolder* holder) {
    std::vector<Character> group;
    for (const int32_t id : characterIds) {
        const Character* character = nullptr;
        // An id the dictionary does not know is dropped and the order of the rest is kept, so the
        // group can be shorter than the id list.
        if (CharacterDictionary::GetCharacter(id, character) && character) group.push_back(*character);
    }
    if (end) {
        end->SetCharacterGroup(group);
        end->SetUtils(holder);
    }
    if (!challengeActivities) return;
    for (Core::IActivity* activity : challengeActivities->ActivityList()) {
        // Only activities that work with characters take part; the cast gives null for the others.
        if (auto* characterActivity = dynamic_cast<ICharacterActivity*>(activity)) {
            characterActivity->SetCharacterGroup(group);
            characterActivity->SetUtils(holder);
        }
    }
}

engine::Routine ChallengeSector::DoInstantiate() {
    if (scoreHandler) {
        scoreHandler->ToggleScoreBoardEnable(false);
        scoreHandler->ToggleRoundBoardEnable(false);
        scoreHandler->SetDisplay();
    }
    // Instantiation waits here until the review board is ready; without review time it ends
    // straight away.
    if (auto* review = GetComponentInChildren<ReviewTimeActivity>(true)) co_await review->InitReviewTimeBoard();
}

engine::Routine ChallengeSector::Initialize() {
    if (challengeActivities) {
        for (Core::IActivity* activity : challengeActivities->ActivityList()) {
            if (auto* review = dynamic_cast<ReviewTimeActivity*>(activity)) {
                // References are set on the activities before InitializeActivities runs below, so
                // their initialisation can already use them.
                review->scoreHandler = scoreHandler;
                review->util = _utilsHolder;
            } else if (auto* challenge = dynamic_cast<ChallengeActivity*>(activity)) {
                challenge->scoreHandler = scoreHandler;
                challenge->util = _utilsHolder;
            }
        }
    }
    if (end) {
        end->scoreHandler = scoreHandler;
        end->manager = challengeActivities;
        // The ending is initialised after its handler and manager are set, then switched off until
        // StartSector's flow reaches it.
        end->InitializeActivity();
        end->ToggleEnable(false);
    }
    if (challengeActivities) co_await challengeActivities->InitializeActivities(-1);
    auto sounds = GetComponentsInChildren<Core::ActivitySoundManager>(true);
    _activitySoundManager = sounds.empty() ? nullptr : sounds.front();
    if (_activitySoundManager) _activitySoundManager->Initialize();
    if (_soundPlayer) {
        _soundPlayer->Initialize();
        // Registered for as long as the sector is in use; Clear takes the same player out again.
        Core::ActivitySoundManager::AddSoundPlayer(_soundPlayer.get());
    }
    if (LessonUtils* utils = _sectorData.Utils.get(); utils && utils->GeneralSoundPlayer())
        Core::ActivitySoundManager::AddSoundPlayer(utils->GeneralSoundPlayer());
}

void ChallengeSector::StartSector(FinishCallback finished, CharacterFinishCallback characterFinished) {
    // Stored before anything starts, since the ending may be reached at once when there is no
    // manager.
    if (end) end->sectionEndCallBack = std::move(finished);
    if (!challengeActivities) {
        if (end) end->StartActivity({});
        return;
    }
    // The callback runs much later, when the activities are over; through this reference it can
    // tell that the sector has gone and do nothing.
    engine::Ref<ChallengeSector> self(this);
    challengeActivities->BeginActivity(
        [self, characterFinished = std::move(characterFinished)] {
            if (!self) return;
            if (!self->_reported) {
                // Set before the call, so a replay, or a callback that leads back here, does not
                // report a second time. The report carries -1 in place of a character, as it
                // stands for the whole sector.
                self->_reported = true;
                if (characterFinished) characterFinished(-1, false);
            }
            if (self->end) self->end->StartActivity({});
        },
        {});
}

void ChallengeSector::Clear() {
    // Review time lets go of its loaded assets here, and the sector's player leaves the sound
    // manager's list.
    if (auto* review = GetComponentInChildren<ReviewTimeActivity>(true)) review->ReleaseAddressables();
    if (_soundPlayer) Core::ActivitySoundManager::RemoveSoundPlayer(_soundPlayer.get());
}

void ChallengeSector::GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) {
    // Stays -1 on both paths, as the sector has no single current character.
    characterId = -1;
    if (!challengeActivities) {
        activityId = activityType = "no activity manager";
        return;
    }
    activityId = challengeActivities->GetCurrentActivityID();
    activityType = challengeActivities->GetCurrentActivityType();
}

}  // namespace TB::QL::Lesson::Challenge
