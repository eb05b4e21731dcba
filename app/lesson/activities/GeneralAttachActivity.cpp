/*
 * Runs a drag-and-drop exercise from setup to finish. Initialize gathers the items the areas ask
 * for and hooks HandleItemDragEvent to them and to the jam items. A drop goes through
 * TryToAttachAndCount, which picks an area; the result decides the feedback, the scoring and
 * whether the item flies home. An accepted item leaves itemsToAttach at the drop but lowers
 * leftAttachItemCount after it has arrived, and CheckIsFinished reads one or the other. Initialize
 * must come before DoStart, which clears busy and finishes at once if there is nothing to place.
 */
#include "app/lesson/activities/GeneralAttachActivity.h"

#include <algorithm>
#include <memory>

#include "app/analytics/QLAnalytics.h"
#include "app/data/Character.h"
#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson {

std::vector<LessonAttachArea*> GeneralAttachActivity::Areas() const {
    std::vector<LessonAttachArea*> result;
    for (const auto& area : areas)
        if (area) result.push_back(area.get());
    return result;
}

std::vector<LessonDragItem*> GeneralAttachActivity::JamItems() const {
    std::vector<LessonDragItem*> result;
    for (const auto& item : jamItems)
        if (item) result.push_back(item.get());
    return result;
}

void GeneralAttachActivity::SetChallengeCallback(CharacterCallback characterCallback, QuestionCallback questionCallback) {
    challenge.Set(std::move(characterCallback), std::move(questionCallback));
}

void GeneralAttachActivity::SetJamItems(std::vector<LessonDragItem*> items) { jamItems.assign(items.begin(), items.end()); }

void GeneralAttachActivity::SetAreas(std::vector<LessonAttachArea*> newAreas) { areas.assign(newAreas.begin(), newAreas.end()); }

bool GeneralAttachActivity::IsJamItem(const LessonDragItem* item) const {
    return std::any_of(jamItems.begin(), jamItems.end(), [item](const auto& jam) { return jam.get() == item; });
}

void GeneralAttachActivity::ResetAllItemsOriginalPosition() {
    for (auto* item : allItems) item->ResetOriginPos();
}

void GeneralAttachActivity::ReportCharacter(const LessonAttachArea* area, bool correct) {
    // Without an area, or with one that has no CurrentCharacter, a default Character is sent, so
    // the result is still reported.
    challenge.ReportCharacter(area && area->CurrentCharacter ? *area->CurrentCharacter : Character(), correct);
}

void GeneralAttachActivity::Initialize() {
    GeneralInteractActivity::Initialize();
    itemsToAttach.clear();
    for (const auto& area : areas) {
        if (!area) continue;
        // An item that two areas both return from Setup is listed once and adds 1, not 2, to
        // leftAttachItemCount; a double entry would keep that count above zero after the item was
        // placed.
        for (auto* item : area->Setup())
            if (std::find(itemsToAttach.begin(), itemsToAttach.end(), item) == itemsToAttach.end()) itemsToAttach.push_back(item);
    }
    allItems = JamItems();
    allItems.insert(allItems.end(), itemsToAttach.begin(), itemsToAttach.end());
    for (auto* item : allItems) item->Setup(engine::Bind(this, &GeneralAttachActivity::HandleItemDragEvent));
    leftAttachItemCount = static_cast<int>(itemsToAttach.size());
    _canShowInteractHint = false;
    // Stays set until DoStart, so with disableInteractWhenBusy a drop before the start finds no
    // area.
    busy = true;
}

void GeneralAttachActivity::DoStart() {
    CharacterActivity::DoStart();
    challenge.NewRun();
    EnableHintAtDoStart();
    ResetAllItemsOriginalPosition();
    ToggleInteractHint(false);
    busy = false;
    // Nothing to place: the general finish still runs.
    if (itemsToAttach.empty()) {
        currentState = State::Hint;
        DoFinish();
    }
}

// Differs from the base version in not starting the interaction hints: here they wait for a wrong
// drop, which sets _canShowInteractHint.
void GeneralAttachActivity::EnableHintAtDoStart() {
    if (currentState != State::Hint) Note("hint state Hint");
    currentState = State::Hint;
    if (playHintVoOnStart) PlayHintVO();
    ResetCounters();
    ToggleBasicHint(enableBasicHint);
}

void GeneralAttachActivity::HandleItemDragEvent(LessonDragItem* item, bool startDrag) {
    if (currentState == State::InActice) return;
    if (startDrag) {
        ToggleInteractHint(false);
        ToggleAreaHint(item, true);
        return;
    }
    engine::Debug::Log("DragBusy  StartDrag");
    // The reactions started below can end after this activity is gone, so their callbacks test
    // self before using it.
    engine::Ref<GeneralAttachActivity> self(this);
    LessonAttachArea* area = nullptr;
    const AttachResult result = TryToAttachAndCount(item, area);
    Note("drop of " + item->gameObject()->name() + (area ? " on " + area->gameObject()->name() : std::string()) + ": " +
         std::string(engine::EnumNames::Name(result)));
    switch (result) {
        case AttachResult::Success:
            ReportCharacter(area, true);
            item->ToggleDrag(false);
            itemsToAttach.erase(std::remove(itemsToAttach.begin(), itemsToAttach.end(), item), itemsToAttach.end());
            DoCorrectInteract();
            QLAnalytics::ActivityMarkRight();
            break;
        case AttachResult::Failed: {
            _canShowInteractHint = true;
            ReportCharacter(area, false);
            auto wrongFinished = [self] {
                if (self) self->OnItemWrongInteractionFinish();
            };
            // A falling jam item has its drag switched off and gets no MoveBack, while other wrong
            // items fly home. Both paths pass wrongFinished, which ends the activity in play type
            // Once.
            if (puffJamItem && IsJamItem(item)) {
                item->ToggleDrag(false);
                item->Fall(wrongFinished);
            } else {
                if (area) area->OnItemOnWrongArea();
                item->OnItemOnWrongArea(wrongFinished);
                item->MoveBack([self](LessonDragItem* back) {
                    if (self) self->OnItemFlyBack(back);
                });
            }
            DoWrongInteract();
            // Dragging stops and the question is reported now, but DoFinish waits for
            // wrongFinished so that the wrong reaction can play out.
            if (playType == InteractPlayType::Once) {
                DoToggleEnable(false);
                ReleaseAllDragingItem();
                challenge.ReportQuestion(false);
            }
            QLAnalytics::ActivityMarkWrong();
            break;
        }
        // Neither case counts as an answer: nothing is reported or marked, and wrongCounter is
        // untouched.
        case AttachResult::Full:
        case AttachResult::NoOverlap:
            if (result == AttachResult::Full) {
                item->OnItemOnFullArea();
            } else {
                item->OnItemRelease();
            }
            item->MoveBack([self](LessonDragItem* back) {
                if (self) self->OnItemFlyBack(back);
            });
            break;
    }
    // Must follow the switch, because DoCorrectInteract and DoWrongInteract turn the hints off;
    // this starts them again once a wrong drop has happened.
    ToggleInteractHint(_canShowInteractHint);
    ToggleAreaHint(item, false);
}

GeneralAttachActivity::AttachResult GeneralAttachActivity::TryToAttach(LessonDragItem* item, LessonAttachArea*& area,
                                                                        std::function<void()> callback) {
    area = nullptr;
    AttachResult result = AttachResult::NoOverlap;
    const engine::Vector3 position = item->drag() ? item->drag()->transform()->position() : item->transform()->position();
    // The first area that takes the item wins. Otherwise the last candidate to pass the checks
    // sets both area and result: a full area that wants the item, followed by one that does not,
    // gives Failed with the second area, and the opposite order gives Full.
    for (const auto& candidate : areas) {
        if (!candidate) continue;
        if (disableInteractWhenBusy && busy) continue;
        if (candidate->IsBusy() || !candidate->IsOverlap(position) || !candidate->gameObject()->activeInHierarchy()) continue;
        area = candidate.get();
        if (candidate->ContainItem(item)) {
            if (!candidate->IsFull()) {
                // Set before AttachItem, so that a callback run inside that call could clear it
                // through CheckIsFinished; set afterwards, it would stay true.
                busy = true;
                candidate->AttachItem(item, std::move(callback));
                return AttachResult::Success;
            }
            result = AttachResult::Full;
        } else {
            result = AttachResult::Failed;
        }
    }
    return result;
}

GeneralAttachActivity::AttachResult GeneralAttachActivity::TryToAttachAndCount(LessonDragItem* item, LessonAttachArea*& area) {
    engine::Ref<GeneralAttachActivity> self(this);
    engine::Ref<LessonDragItem> dropped(item);
    // The area is known once TryToAttach has answered; the arrival comes later.
    auto target = std::make_shared<engine::Ref<LessonAttachArea>>();
    // The callback holds target rather than area, because area refers to the caller's variable,
    // which may no longer exist when the item arrives, and a copy taken here would be too early.
    const AttachResult result = TryToAttach(item, area, [self, dropped, target] {
        if (!self || !dropped) return;
        engine::Debug::Log("DragBusy  TryToAttach finish");
        self->OnItemAttachToArea(dropped.get(), target->get(), [self] {
            if (!self) return;
            --self->leftAttachItemCount;
            self->CheckIsFinished();
        });
    });
    *target = area;
    return result;
}

void GeneralAttachActivity::OnItemAttachToArea(LessonDragItem* item, LessonAttachArea* area, std::function<void()> callback) {
    item->OnItemAttach(area, std::move(callback));
}

void GeneralAttachActivity::CheckIsFinished() {
    engine::Debug::Log("DragBusy  CheckIsFinished");
    busy = false;
    // With three items dropped and one arrived, itemsToAttach is empty but leftAttachItemCount is
    // 2: without waitAllInteractFinish the activity is done now, and with it this test fails until
    // two more arrive.
    bool done = waitAllInteractFinish ? leftAttachItemCount < 1 : itemsToAttach.empty();
    if (!done) {
        const auto live = Areas();
        // Areas may fill up while items are left over, which also ends the activity. The empty
        // check is needed because all_of is true for an empty list.
        done = !live.empty() && std::all_of(live.begin(), live.end(), [this](LessonAttachArea* a) {
            return waitAllInteractFinish ? a->IsItemInteractFinish() : a->IsFull();
        });
    }
    if (!done) return;
    DoToggleEnable(false);
    ReleaseAllDragingItem();
    // An arrival after the finish still reaches this point; leaving here keeps the question from
    // being reported again.
    if (currentState == State::InActice) return;
    DoFinish();
    challenge.ReportQuestion(true);
}

void GeneralAttachActivity::ReleaseAllDragingItem() {
    for (auto* item : allItems) item->ForceStopDragging();
}

void GeneralAttachActivity::OnItemWrongInteractionFinish() {
    if (playType == InteractPlayType::Once) DoFinish();
}

void GeneralAttachActivity::OnItemFlyBack(LessonDragItem* item) {
    item->ToggleHint(true);
    if (showUIHint) item->ToggleUIHint(true);
    item->OnItemFlyBack();
}

void GeneralAttachActivity::ToggleAreaHint(LessonDragItem* item, bool on) {
    for (const auto& area : areas)
        if (area) area->DoItemDragLogic(item, on);
}

void GeneralAttachActivity::ShowInteractHint() {
    if (!enableInteractHint) return;
    for (size_t i = 0; i < itemsToAttach.size(); ++i) itemsToAttach[i]->ShowInteractHint(0.1f * static_cast<float>(i));
}

void GeneralAttachActivity::PlayHintBesideVO() {
    if (!showUIHint) return;
    for (auto* item : allItems) item->ToggleUIHint(true);
}

void GeneralAttachActivity::ToggleShowAnswer(bool on) {
    for (auto* item : itemsToAttach) item->ToggleHighlight(on);
    for (const auto& area : areas)
        if (area) area->ToggleHighlightMode(on);
}

void GeneralAttachActivity::AutoFinish() { StartCoroutine(AutoFinishFlow()); }

engine::Routine GeneralAttachActivity::AutoFinishFlow() {
    co_await engine::NextFrame();
    for (const auto& area : areas) {
        if (!area) continue;
        auto collected = std::make_shared<bool>(false);
        area->CollectAllItems(itemsToAttach, [collected] { *collected = true; });
        engine::Ref<LessonAttachArea> waiting = area;
        // An area that disappears while collecting might never set collected, so its loss also
        // ends the wait.
        const auto gathered = [collected, waiting] { return *collected || !waiting; };
        co_await engine::WaitUntil(gathered);
    }
    // When a touch in MonkeyMode started this flow, the state is still MonkeyMode here, so no
    // reward is played.
    DoFinish();
}

void GeneralAttachActivity::ToggleInteracts(bool on) {
    for (const auto& area : areas)
        if (area) area->ToggleEnable(on);
    for (auto* item : allItems) {
        item->ToggleDrag(on);
        item->ToggleHint(on);
        if (!on) item->ToggleUIHint(false);
    }
}

void GeneralAttachActivity::DoToggleEnable(bool enable) {
    CharacterActivity::DoToggleEnable(enable);
    ToggleInteracts(enable);
    for (const auto& go : objectsToEnableWhenActive)
        if (go) go->SetActive(enable);
}

void GeneralAttachActivity::DoSkip() { DoFinish(); }

bool GeneralAttachActivity::ShouldPlayDefaultReward() {
    switch (playType) {
        case InteractPlayType::Once:
            // A wrong drop with 1 item still to place finishes the activity without a reward,
            // because the count has to be 0.
            return playReward && currentState != State::MonkeyMode && leftAttachItemCount < 1;
        case InteractPlayType::UntilCorrect:
            return playReward && currentState != State::MonkeyMode;
    }
    return false;
}

}  // namespace TB::QL::Lesson
