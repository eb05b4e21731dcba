/*
 * Fills a pot with syrup and passes the result on. Update lets TrackNozzles bring isFilling,
 * candyColor and previousPiping up to date, then counts the fill time. BecomeFull shows the candy,
 * stores its picture through CandyArea, puts the used piping away and tells the game. Wrong
 * touches go straight to CandyInjectActivity's static table, so the pot needs no pointer to its
 * game.
 */
#include "app/lesson/practice/CandyPot.h"

#include "app/activities/ActivitySoundManager.h"
#include "app/data/CharacterDictionary.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/practice/CandyArea.h"
#include "app/lesson/practice/CandyInjectActivity.h"
#include "app/lesson/practice/CandyPipingCollision.h"
#include "app/lesson/practice/PracticeContacts.h"
#include "app/lesson/practice/PracticePictures.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"

namespace TB::QL::Lesson::Practise {

void CandyPot::SetCharacterText(int characterId) {
    const Character* character = nullptr;
    // An unknown id leaves the label as it is.
    if (!CharacterDictionary::GetCharacter(characterId, character) || !character) return;
    if (auto* creator = targetCharacter.get())
        DelayInvoker::Instance()->StartCoroutine(creator->Setup(character->VisualAsset, "", false, nullptr));
}

void CandyPot::OnPipingEnter(CandyPiping& piping) {
    if (isFull) return;
    if (piping.charID == charID && piping.IsDragging()) {
        isFilling = true;
        candyColor = piping.candyColor;
        // Remembered because BecomeFull runs outside the contact handlers and has to know which
        // piping to put away.
        previousPiping = &piping;
        return;
    }
    // Another character's piping, or its own flying back untouched.
    CandyInjectActivity::dicCharMarkWrong.Mark(charID);
}

void CandyPot::OnPipingExit(const CandyPiping& piping) {
    // Another character's piping leaving does not interrupt the filling. fillTime is kept, so the
    // pot goes on where it stopped.
    if (piping.charID == charID) isFilling = false;
}

void CandyPot::Update() {
    TrackNozzles();
    if (!isFilling || isFull) return;
    // Tested before the addition, so the pot becomes full one Update after the limit is passed,
    // and only if it is still filling then.
    if (fillTime > MAX_FILL_TIME) {
        BecomeFull();
        return;
    }
    fillTime += engine::Time::deltaTime();
}

void CandyPot::TrackNozzles() {
    const auto* area = GetComponent<CandyArea>();
    // The collider set on the CandyArea comes first, the pot's own is the fallback.
    const engine::Collider2D* zone = area && area->areaCollider ? area->areaCollider.get() : GetComponent<engine::Collider2D>();
    TrackContacts(
        zone, CandyPipingCollision::Active(), _contacts,
        [this](CandyPipingCollision& nozzle) {
            // Only the nozzle itself starts a contact with the pot.
            if (auto* piping = nozzle.OwnPiping(); piping && nozzle.gameObject()->name() == NozzleName) OnPipingEnter(*piping);
            // Must follow OnPipingEnter: the nozzle reads isFilling and isFull to decide about
            // pouring, and would see the state from before the contact.
            nozzle.OnZoneEnter(*this);
        },
        [this](CandyPipingCollision& nozzle) { nozzle.OnZoneStay(*this); },
        [this](CandyPipingCollision& nozzle) {
            if (const auto* piping = nozzle.OwnPiping()) OnPipingExit(*piping);
            nozzle.OnZoneExit();
        });
}

void CandyPot::BecomeFull() {
    // Has to be set before OnFillFull, since the game's Waiting reads it to see whether this pot
    // is done.
    isFull = true;
    if (auto* effect = effectPlayer.get()) effect->Play();
    Core::ActivitySoundManager::PlaySound(Cake::FullSound);
    LessonActivityLog::Log("CandyPot", "the candy pot of " + CharacterName(charID) + " is full" + CandyInjectActivity::dicCharMarkWrong.Verdict(charID));
    CandyInjectActivity::dicCharMarkWrong.GiveCompletionMark(charID);
    ShowPicture(potFacadeRender.get(), colorizedCandyPot);
    const auto index = static_cast<std::size_t>(candyColor);
    // Green is 0 and Red is 4, so all colours need five pictures. With fewer, a colour past the
    // end shows and stores no candy, but the pot still becomes full.
    if (index < colorCandyAssets.size()) {
        const engine::AssetRef& candy = colorCandyAssets[index];
        ShowPicture(candyFacadeRender.get(), candy);
        if (auto* area = GetComponent<CandyArea>()) area->ColorizeCake(candy);
    }
    if (auto* piping = previousPiping.get()) {
        // The drag is ended before its object is switched off. TrackNozzles has already returned
        // by now, so a nozzle that leaves the active list through OnDisable does not change it
        // during the walk.
        piping->StopDragging();
        if (auto* drag = piping->tBDrag2D.get()) drag->gameObject()->SetActive(false);
        else piping->gameObject()->SetActive(false);
    }
    // Comes last, so the mark, the stored picture and the removed piping are settled when the game
    // reacts.
    if (OnFillFull) OnFillFull();
}

}  // namespace TB::QL::Lesson::Practise
