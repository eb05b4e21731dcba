#include "app/lesson/practice/Cake.h"

#include <algorithm>

#include "app/activities/ActivitySoundManager.h"
#include "app/data/CharacterDictionary.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/practice/JamActivity.h"
#include "app/lesson/practice/JamArea.h"
#include "app/lesson/practice/JamPipingCollision.h"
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
    const engine::Collider2D* zone = area && area->areaCollider ? area->areaCollider.get() : GetComponent<engine::Collider2D>();
    if (!zone) return;
    std::vector<engine::Ref<JamPipingCollision>> now;
    for (JamPipingCollision* nozzle : JamPipingCollision::Active()) {
        const engine::Vector3 at = nozzle->transform()->position();
        if (zone->OverlapPoint({at.x, at.y})) now.emplace_back(nozzle);
    }
    const auto has = [](const std::vector<engine::Ref<JamPipingCollision>>& list, const JamPipingCollision* nozzle) {
        return std::any_of(list.begin(), list.end(), [nozzle](const auto& ref) { return ref.get() == nozzle; });
    };
    for (const auto& ref : _contacts) {
        JamPipingCollision* nozzle = ref.get();
        if (!nozzle || has(now, nozzle)) continue;
        if (const auto* piping = dynamic_cast<const JamPiping*>(nozzle->OwnPiping())) OnPipingExit(*piping);
        nozzle->OnZoneExit();
    }
    for (const auto& ref : now) {
        JamPipingCollision* nozzle = ref.get();
        if (has(_contacts, nozzle)) {
            nozzle->OnZoneStay(*this);
            continue;
        }
        if (const auto* piping = dynamic_cast<const JamPiping*>(nozzle->OwnPiping())) OnPipingEnter(*piping);
        nozzle->OnZoneEnter(*this);
    }
    _contacts = std::move(now);
}

void Cake::BecomeFull() {
    isFull = true;
    if (auto* effect = effectPlayer.get()) effect->Play();
    Core::ActivitySoundManager::PlaySound(FullSound);
    const Character* character = nullptr;
    const std::string name = CharacterDictionary::GetCharacter(charID, character) && character ? character->CharacterName : std::to_string(charID);
    LessonActivityLog::Log("Cake", "the cake of " + name + " is full" +
                                       (!JamActivity::dicCharMarkWrong.Has(charID) ? ""
                                        : JamActivity::dicCharMarkWrong.IsMarked(charID) ? ", marked wrong"
                                                                                         : ", marked right"));
    JamActivity::dicCharMarkWrong.GiveCompletionMark(charID);
    const auto index = static_cast<std::size_t>(jamColor);
    if (index < colorCakeAssets.size()) {
        const engine::AssetRef& face = colorCakeAssets[index];
        ShowPicture(cakeFacadeRender.get(), face);
        if (auto* area = GetComponent<JamArea>()) area->ColorizeCake(face);
    }
    if (OnFillFull) OnFillFull();
}

}  // namespace TB::QL::Lesson::Practise
