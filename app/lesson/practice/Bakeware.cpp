/*
 * Turns nozzle contacts into a rising filling. Each Update first refreshes the contacts, whose
 * handlers switch isFilling on and off, and then adds the frame's time to fillTime while isFilling
 * holds. Once fillTime has passed its limit, BecomeFull closes the mould for good. Wrong touches
 * go to PipingActivity's static mark table, which BecomeFull reads again for the verdict and the
 * mark.
 */
#include "app/lesson/practice/Bakeware.h"

#include <algorithm>

#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/practice/Piping.h"
#include "app/lesson/practice/PipingActivity.h"
#include "app/lesson/practice/PipingCollision.h"
#include "app/lesson/practice/PracticeContacts.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"

namespace TB::QL::Lesson::Practise {

void Bakeware::OnPipingEnter(const Piping& piping) {
    // Dragging is tested only on entry: a piping that arrives undragged has to leave and enter
    // again before it can fill.
    if (!isFull && piping.charID == charID && piping.IsDragging()) isFilling = true;
}

void Bakeware::OnPipingExit(const Piping& piping) {
    if (piping.charID != charID) return;
    isFilling = false;
    pipingTime = 0.0f;
}

// A wrong piping counts only after half a second over the bakeware.
void Bakeware::OnPipingStay(const Piping& piping) {
    pipingTime += engine::Time::deltaTime();
    if (pipingTime < MIN_FILL_TIME || isFull) return;
    if (piping.charID != charID && piping.IsDragging()) PipingActivity::dicCharMarkWrong.Mark(charID);
}

void Bakeware::Update() {
    TrackContacts(
        GetComponent<engine::Collider2D>(), PipingCollision::Active(), _contacts,
        [this](PipingCollision& nozzle) {
            if (const Piping* piping = nozzle.OwnPiping()) OnPipingEnter(*piping);
            nozzle.OnZoneEnter(*this);
        },
        [this](PipingCollision& nozzle) {
            if (const Piping* piping = nozzle.OwnPiping()) OnPipingStay(*piping);
            nozzle.OnZoneStay(*this);
        },
        [this](PipingCollision& nozzle) {
            if (const Piping* piping = nozzle.OwnPiping()) OnPipingExit(*piping);
            nozzle.OnZoneExit();
        });
    // fillTime is not reset when the piping leaves, so a mould left at 0.5 s needs only the rest
    // on the next visit.
    if (!isFilling || isFull) return;
    // The test comes before the addition, so the mould becomes full one Update after the limit is
    // passed.
    if (fillTime > MAX_FILL_TIME) {
        BecomeFull();
        return;
    }
    fillTime += engine::Time::deltaTime();
    if (auto* filling = fillingObj.get()) {
        // At 0.4 s t is 0.5, half way up; a long frame that takes fillTime to 0.9 s is held at 1,
        // so the filling never rises above fullPos.
        const float t = std::min(fillTime / MAX_FILL_TIME, 1.0f);
        filling->transform()->SetLocalPosition(emptyPos + (fullPos - emptyPos) * t);
    }
}

void Bakeware::BecomeFull() {
    isFull = true;
    LessonActivityLog::Log("Bakeware", "the bakeware of " + CharacterName(charID) + " is full" + PipingActivity::dicCharMarkWrong.Verdict(charID));
    PipingActivity::dicCharMarkWrong.GiveCompletionMark(charID);
    if (auto* effect = effectPlayer.get()) effect->Play();
    Core::ActivitySoundManager::PlaySound(FullSound);
    if (auto* overflow = overflowObj.get()) overflow->SetActive(true);
    if (OnFillFull) OnFillFull();
}

}  // namespace TB::QL::Lesson::Practise
