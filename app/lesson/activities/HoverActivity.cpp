/*
 * Joins the drag events of items to the areas they may fill, and ends the activity once no area is
 * left to fill. Initialize sets up the areas and collects their items; drag events then pick
 * tarArea and tarItem, and Update adds progress to that pair frame by frame. An area that fills up
 * reports back through onAreaFull, which starts the finish when the last one is done. DoFinish
 * clears the pair, and a coroutine plays the optional hiding before the base class finishes.
 */
#include "app/lesson/activities/HoverActivity.h"

#include <algorithm>

#include "app/lesson/LessonUtils.h"
#include "app/utils/MathTools.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

void HoverActivity::Initialize() {
    GeneralInteractActivity::Initialize();
    allItems.clear();
    engine::Ref<HoverActivity> self(this);
    for (const auto& area : areas) {
        if (!area) continue;
        // The areas and items keep these handlers, so each handler tests self before it calls into
        // an activity that may be gone.
        const auto accepted = area->Setup([self](HoverArea* full) { if (self) self->onAreaFull(full); },
                                          [self](bool on) { if (self) self->ToggleInteractHint(on); });
        for (HoverItem* item : accepted) {
            item->Setup([self](HoverItem* dragged, DragEventType type) { if (self) self->HandleItemDragEvent(dragged, type); });
            // An item allowed in several areas is listed once, or it would be toggled and hidden
            // more than once.
            if (std::find(allItems.begin(), allItems.end(), item) == allItems.end()) allItems.push_back(item);
        }
    }
    _canHover = false;
}

void HoverActivity::DoStart() {
    CharacterActivity::DoStart();
    for (HoverItem* item : allItems)
        if (item->useRuntimeTransform) item->ResetOriginPos();
    EnableHintAtDoStart();
    _canHover = true;
}

void HoverActivity::DoToggleEnable(bool enable) {
    CharacterActivity::DoToggleEnable(enable);
    ToggleInteracts(enable);
}

void HoverActivity::ToggleInteracts(bool on) {
    for (const auto& area : areas)
        if (area) area->ToggleEnable(on);
    for (HoverItem* item : allItems) {
        item->ToggleDrag(on);
        item->ToggleHint(on);
        if (showUIHint) item->ToggleUIHint(on);
    }
}

void HoverActivity::ToggleAreaHint(HoverItem* item, bool on) {
    for (const auto& area : areas)
        if (area && !area->IsFull()) area->DoItemDragLogic(item, on);
}

void HoverActivity::HandleItemDragEvent(HoverItem* item, DragEventType type) {
    if (currentState == State::InActice || !item) return;
    ToggleAreaHint(item, type == DragEventType::DragStart);
    switch (type) {
        case DragEventType::DragStart:
            item->SetHoverState(HoverItem::HoverState::DragStart);
            ToggleInteractHint(currentState == State::Hint);
            break;
        case DragEventType::Draging: {
            const engine::Vector3 at = item->Drag() ? item->Drag()->transform()->position() : item->transform()->position();
            HoverArea* target = nullptr;
            // The first match wins, so where two areas overlap their order in the list decides. A
            // full area is passed over, which lets the item fill the other one.
            for (const auto& area : areas) {
                if (area && area->IsAcceptable(item) && area->IsOverlap(at) && !area->IsFull()) {
                    target = area.get();
                    break;
                }
            }
            tarArea = target;
            tarItem = target ? item : nullptr;
            item->SetHoverState(target ? HoverItem::HoverState::Hovering : HoverItem::HoverState::Draging);
            break;
        }
        case DragEventType::DragEnd:
            ToggleInteractHint(currentState == State::Hint);
            item->SetHoverState(HoverItem::HoverState::Idle);
            item->OnDrop();
            tarArea = nullptr;
            tarItem = nullptr;
            break;
    }
}

void HoverActivity::Update() {
    // Runs between drag events too, so an item held still goes on filling. With a fillSpeed of
    // 0.5, an area starting at 0 reaches 1.0 after two seconds of hovering.
    if (tarArea && tarItem) tarArea->AddProgress(tarItem->fillSpeed * engine::Time::deltaTime());
}

void HoverActivity::onAreaFull(HoverArea* area) {
    if (area) Note(area->gameObject()->name() + " is full");
    // Empty entries count as full, or a list with a gap could not finish.
    const bool all = std::all_of(areas.begin(), areas.end(), [](const auto& a) { return !a || a->Percent >= 1.0f; });
    if (all) DoFinish();
}

void HoverActivity::ShowInteractHint() {
    for (std::size_t i = 0; i < allItems.size(); ++i) allItems[i]->ShowInteractHint(0.1f * static_cast<float>(i));
}

void HoverActivity::ToggleShowAnswer(bool on) {
    for (const auto& area : areas)
        if (area) area->ToggleHighlightMode(on);
}

void HoverActivity::DoFinish() {
    // The areas report full one after another; the finish routine runs once.
    if (_finishing || currentState == State::InActice) return;
    _finishing = true;
    // Without a pair, Update adds no more progress while the finish plays.
    tarArea = nullptr;
    tarItem = nullptr;
    StartCoroutine(corPlayFinish());
}

engine::Routine HoverActivity::corPlayFinish() {
    engine::Ref<HoverActivity> self(this);
    if (HideItemAfterFinish) {
        co_await engine::WaitForSeconds(0.5f);
        // The activity may be destroyed during a wait and its members are used next, so self is
        // tested after each one.
        if (!self) co_return;
        const std::size_t count = allItems.size();
        for (std::size_t i = 0; i < count && i < allItems.size(); ++i) {
            StartCoroutine(hideWithSmoke(engine::Ref<HoverItem>(allItems[i])));
            co_await engine::WaitForSeconds(0.05f);
            if (!self) co_return;
        }
        // Leaves time for the last item, whose hiding takes 0.7 s from its own start. With three
        // items the hides begin at about 0.5, 0.55 and 0.6 s, the last ends at about 1.3 s, and
        // the base finish comes at about 2.15 s.
        co_await engine::WaitForSeconds(1.5f);
        if (!self) co_return;
    }
    _finishing = false;
    GeneralInteractActivity::DoFinish();
}

engine::Routine HoverActivity::hideWithSmoke(engine::Ref<HoverItem> item) {
    if (!item) co_return;
    // Read before the waits, because the smoke is still played at this place if the item is
    // destroyed meanwhile.
    const engine::Vector3 at = item->transform()->position();
    Utils::TweenerDestroyHelper::Record(item->gameObject(),
                                        tween::Scale(item->transform(), Utils::MathTools::MinScaleVec3, 0.3f).SetEase(tween::Ease::InBack));
    // The smoke starts 0.1 s before the shrink ends, so the two overlap.
    co_await engine::WaitForSeconds(0.2f);
    if (auto* utils = LessonUtils::Instance()) utils->PlaySmokeEffectAt(at, 0.0f);
    co_await engine::WaitForSeconds(0.5f);
    if (item) item->gameObject()->SetActive(false);
}

}  // namespace TB::QL::Lesson
