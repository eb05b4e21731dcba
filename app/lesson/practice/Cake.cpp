/*
 * Fills a cake from the nozzle contacts of each frame. Update calls TrackNozzles first, whose
 * handlers set isFilling and jamColor, and only then counts the fill time, so a contact that
 * starts or ends takes effect in the same frame. BecomeFull runs once, guarded by isFull, and uses
 * the jam colour remembered at the last accepted entry. Wrong touches are collected in
 * JamActivity's static table until the cake is full.
 */
#include "app/lesson/practice/Cake.h"

#include <algorithm>

#include "app/activities/ActivitySoundManager.h"
#include "app/data/CharacterDictionary.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/practice/JamActivity.h"
#include "app/lesson/practice/JamArea.h"
#include "app/lesson/practice/JamPipingCollision.h"
#include "app/lesson/practice/PracticeContacts.h"
#include "app/lesson/practice/PracticePictures.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/vector/VectorGraphicCache.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson::Practise {

void Cake::OnPipingEnter(const JamPiping& piping) {
    // A full cake ignores every touch, so a piping brushing it afterwards can no longer mark its
    // character wrong.
    if (isFull) return;
    if (piping.charID == charID && piping.IsDragging()) {
        isFilling = true;
        jamColor = piping.jamColor;
        return;
    }
    // Another character's piping, or its own flying back untouched.
    JamActivity::dicCharMarkWrong.Mark(charID);
}

void Cake::OnPipingExit(const JamPiping& piping) {
    // Only the cake's own piping stops the filling; another one passing over leaves it running.
    // fillTime stays, so after 0.6 s of filling the next visit goes on from 0.6.
    if (piping.charID == charID) isFilling = false;
}

void Cake::Update() {
    TrackNozzles();
    if (!isFilling || isFull) return;
    if (fillTime > MAX_FILL_TIME) {
        BecomeFull();
        return;
    }
    fillTime += engine::Time::deltaTime();
}

// The contacts of this frame: which nozzles stand over the cake's zone, and which have left it.
void Cake::TrackNozzles() {
    const auto* area = GetComponent<JamArea>();
    // The collider set on the JamArea takes precedence; the cake's own collider serves when there
    // is no area or none is set there.
    const engine::Collider2D* zone = area && area->areaCollider ? area->areaCollider.get() : GetComponent<engine::Collider2D>();
    TrackContacts(
        zone, JamPipingCollision::Active(), _contacts,
        [this](JamPipingCollision& nozzle) {
            // A nozzle whose piping is not a JamPiping gives null here: the cake ignores it, but
            // the nozzle is still told about the zone.
            if (const auto* piping = dynamic_cast<const JamPiping*>(nozzle.OwnPiping())) OnPipingEnter(*piping);
            nozzle.OnZoneEnter(*this);
        },
        [this](JamPipingCollision& nozzle) { nozzle.OnZoneStay(*this); },
        [this](JamPipingCollision& nozzle) {
            if (const auto* piping = dynamic_cast<const JamPiping*>(nozzle.OwnPiping())) OnPipingExit(*piping);
            nozzle.OnZoneExit();
        });
}

void Cake::BecomeFull() {
    isFull = true;
    if (auto* effect = effectPlayer.get()) effect->Play();
    Core::ActivitySoundManager::PlaySound(FullSound);
    LessonActivityLog::Log("Cake", "the cake of " + CharacterName(charID) + " is full" + JamActivity::dicCharMarkWrong.Verdict(charID));
    JamActivity::dicCharMarkWrong.GiveCompletionMark(charID);
    const auto index = static_cast<std::size_t>(jamColor);
    // With three faces, colour 2 shows the last one and colour 3 none. A cake without a face for
    // its colour keeps its look, yet still counts as full and still calls OnFillFull.
    if (index < colorCakeAssets.size()) {
        const engine::AssetRef& face = colorCakeAssets[index];
        ShowPicture(cakeFacadeRender.get(), face);
        if (auto* area = GetComponent<JamArea>()) area->ColorizeCake(face);
    }
    if (OnFillFull) OnFillFull();
}

}  // namespace TB::QL::Lesson::Practise
