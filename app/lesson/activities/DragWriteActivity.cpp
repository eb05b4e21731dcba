/*
 * Runs a list of writings in which the player drags objects along the strokes of a character.
 * Initialize builds the writings one config after another through PrepareNext, and DoStart begins
 * with the first as soon as that chain is through. TryStartNextWriting starts one writing at a
 * time; its stroke callbacks take the used drag object away and bring up the next, and its end
 * callback leads back to TryStartNextWriting. After the last one OnWritingFinish plays the reward
 * and ends the activity. The _alive flag, shared with the callbacks, tells them whether the
 * activity still exists.
 */
#include "app/lesson/activities/DragWriteActivity.h"

#include "app/activities/ActivitySoundManager.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/QLGameSettings.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/activities/WriteCharacterUtility.h"
#include "app/utils/DelayInvoker.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SortingGroup.h"

namespace TB::QL::Lesson {

using SVGCharacter::SVGCharacterWriting;

RealtimeDragItem* DragWriteActivity::CharacterWritingConfigs::ItemAt(int strokeIndex) const {
    if (strokeIndex < 0 || strokeIndex >= static_cast<int>(_dragItems.size())) return nullptr;
    return _dragItems[static_cast<std::size_t>(strokeIndex)].get();
}

// A routine that outlives the call, hence the string and the callback by value. Both ways through
// end in one call of the callback, with null when there is no parent or no writing, because
// PrepareNext builds the next config from there.
engine::Routine DragWriteActivity::CharacterWritingConfigs::Setup(engine::Transform* defaultParent, std::string characterVisualName,
                                                                  bool playStrokeVO,
                                                                  std::function<void(SVGCharacterWriting*)> callback) {
    if (overrideCharacterID > 0) {
        const Character* found = nullptr;
        if (CharacterDictionary::GetCharacter(overrideCharacterID, found) && found) characterVisualName = found->VisualAsset;
    }
    // The default is stored, not just used, since HandleStartWriting and HideCharacter show and
    // hide PositionReference later.
    if (!PositionReference) PositionReference = defaultParent;
    engine::Ref<engine::Transform> parent = PositionReference;
    if (!parent) {
        if (callback) callback(nullptr);
        co_return;
    }
    engine::Ref<SVGCharacterWriting> writing = SVGCharacterWriting::CreateWritingInstance(parent.get());
    _writing = writing;
    if (writing) {
        SVGCharacterWriting::CharacterWritingConfig config;
        config.VisualName = characterVisualName;
        config.OverrideScale = _overrideScale > 0.0f ? _overrideScale : DefaultWritingScale;
        config.CharacterColor = _characterColor;
        config.WritingColor = _writingColor;
        config.DecoEffect = _decoEffectType;
        config.CustomStrokes = _customStrokes;
        config.PlayStrokeVO = playStrokeVO;
        config.AutoPlay = _autoPlay;
        config.NoticeDelay = _noticeDelay;
        config.PlaySpeed = _playSpeed;
        // The objects drag the strokes, not the finger.
        config.EnableTouch = false;
        co_await writing->Setup(std::move(config));
    }
    if (overrideBackground) WriteCharacterUtility::UpdateCharacterCardColor(overrideBackground.get(), _characterColor);
    for (const auto& item : _dragItems) {
        if (!item) continue;
        std::shared_ptr<bool> alive = _alive;
        item->Setup(LessonDragItem::DragHandler([this, alive](LessonDragItem* dragged, bool started) {
            if (alive && *alive) HandleDrag(dragged, started);
        }));
        item->OnDraggingEvent.Add(engine::Delegate<void(RealtimeDragItem*)>([this, alive](RealtimeDragItem* moved) {
            if (alive && *alive) OnDragging(moved);
        }));
        // The drag objects start hidden and switched off; HandleStartWriting brings up the first
        // and EnableNextDrag the others, one per finished stroke.
        item->ToggleDrag(false);
        item->gameObject()->SetActive(false);
    }
    if (parent) parent->gameObject()->SetActive(false);
    if (callback) callback(writing.get());
}

// Shows the character and its first drag object, but lets it be dragged only when
// preStartBehaviour, if set, has finished. TryStartNextWriting does not wait for that and starts
// the writing right after this call.
void DragWriteActivity::CharacterWritingConfigs::HandleStartWriting() {
    _strokeIndex = 0;
    if (overrideBackground) PrepareBackground(overrideBackground.get());
    if (PositionReference) PositionReference->gameObject()->SetActive(true);
    ToggleDragVisible(0, true);
    const auto go_on = [this] {
        ToggleDragEnable(0, true);
        RealtimeDragItem* first = ItemAt(0);
        if (first && _writing) _writing->SetCurrentClipToPosition(first->drag() ? first->drag()->transform()->position() : first->transform()->position());
    };
    if (preStartBehaviour) {
        preStartBehaviour->DoInitialize();
        preStartBehaviour->StartInteract([go_on](Core::FinishListener*) { go_on(); });
    } else {
        go_on();
    }
}

void DragWriteActivity::CharacterWritingConfigs::ToggleDragEnable(int strokeIndex, bool enable) {
    if (auto* item = ItemAt(strokeIndex)) item->ToggleDrag(enable);
}

void DragWriteActivity::CharacterWritingConfigs::ToggleDragVisible(int strokeIndex, bool visible) {
    if (auto* item = ItemAt(strokeIndex)) item->gameObject()->SetActive(visible);
}

void DragWriteActivity::CharacterWritingConfigs::EnableNextDrag() {
    ++_strokeIndex;
    // Past the last object nothing happens: with 3 objects, the third finished stroke raises
    // _strokeIndex to 3 and ItemAt returns null.
    if (!ItemAt(_strokeIndex)) return;
    ToggleDragVisible(_strokeIndex, true);
    ToggleDragEnable(_strokeIndex, true);
}

void DragWriteActivity::CharacterWritingConfigs::HandleDrag(LessonDragItem* /*item*/, bool dragStarted) {
    if (!_writing) return;
    if (dragStarted) {
        _writing->StopCurrentNoticeAnimation();
    } else {
        _writing->StartCurrentNoticeAnimation();
    }
}

void DragWriteActivity::CharacterWritingConfigs::OnDragging(RealtimeDragItem* item) {
    if (!_writing || !item) return;
    engine::Transform* moved = item->drag() ? item->drag()->transform() : item->transform();
    _writing->SetCurrentClipToPosition(moved->position());
}

void DragWriteActivity::CharacterWritingConfigs::PrepareBackground(engine::GameObject* background) {
    if (!background) return;
    WriteCharacterUtility::UpdateStrokeMaterials(background, WriteCharacterUtility::DrawInMaskMaterial(), _characterColor);
    WriteCharacterUtility::UpdateSvgRendererMaterials(background, WriteCharacterUtility::MaskMaterial());
    auto* group = background->GetComponent<engine::SortingGroup>();
    if (group) {
        _sortingOrderBackup = group->sortingOrder();
    } else {
        group = background->AddComponent<engine::SortingGroup>();
        // An empty backup tells ResetBackground that the group was added here and has to be
        // destroyed; a stored value, say 5, is put back instead.
        _sortingOrderBackup.reset();
    }
    group->SetSortingOrder(WritingMaskSortingOrder);
}

void DragWriteActivity::CharacterWritingConfigs::ResetBackground(engine::GameObject* background) {
    if (!background) return;
    WriteCharacterUtility::UpdateSvgRendererMaterials(background, WriteCharacterUtility::SVGMaterial());
    WriteCharacterUtility::UpdateStrokeMaterials(background, WriteCharacterUtility::WritingMaterial(), _writingColor);
    auto* group = background->GetComponent<engine::SortingGroup>();
    if (_sortingOrderBackup) {
        if (group) group->SetSortingOrder(*_sortingOrderBackup);
        _sortingOrderBackup.reset();
    } else if (group) {
        engine::DestroyImmediate(group);
    }
}

void DragWriteActivity::CharacterWritingConfigs::HideCharacter() {
    if (overrideBackground) ResetBackground(overrideBackground.get());
    if (PositionReference) PositionReference->gameObject()->SetActive(false);
}

void DragWriteActivity::CharacterWritingConfigs::SetupSerializeFields(float scale, const engine::Color& characterColor,
                                                                       const engine::Color& writingColor, float noticeDelay,
                                                                       float playSpeed) {
    // Setup copies these into the writing's config, so they must be set before it runs; the two
    // colours are also read later, when the background is changed.
    _overrideScale = scale;
    _characterColor = characterColor;
    _writingColor = writingColor;
    _noticeDelay = noticeDelay;
    _playSpeed = playSpeed;
}

bool DragWriteActivity::ShouldSkip() const {
    // Skips the second writing if the stored count is 0. Without settings or without a stored
    // value the count is 1, so the activity runs.
    const auto* settings = DataManagement::RuntimeDataManager::GameSettings();
    const int count = settings ? settings->GetItem(DataManagement::QLGameSettings::WritingCountKey, 1) : 1;
    return count == 0 && writingType == WriteCharacterLesson::WritingType::Second;
}

void DragWriteActivity::Initialize() {
    CharacterActivity::Initialize();
    if (ShouldSkip()) return;
    // Sized in advance, because the callbacks fill it by index; a writing that could not be made
    // leaves null in its slot.
    _characterWritings.assign(writings.size(), nullptr);
    _writingDictionary.clear();
    _prepared = false;
    for (auto& config : writings) config._alive = _alive;
    PrepareNext(0);
}

// Calls itself through the callback of the config's Setup: with 2 writings it runs for 0, 1 and 2,
// and the last call marks the activity prepared and makes up for a start that came too early.
void DragWriteActivity::PrepareNext(std::size_t index) {
    if (index >= writings.size()) {
        _initCoroutine = {};
        _prepared = true;
        if (_startWhenPrepared) {
            _startWhenPrepared = false;
            TryStartNextWriting();
        }
        return;
    }
    // One config at a time, each a routine of its own on the shared object, which goes on while
    // this object is hidden; it holds only the activity's liveness.
    std::shared_ptr<bool> alive = _alive;
    const bool strokeVoices = writingType != WriteCharacterLesson::WritingType::Special;
    // Setup hides the config's parent, which is this activity's own object if the config names
    // none, so the routine cannot live here.
    _initCoroutine = DelayInvoker::Instance()->StartCoroutine(
        writings[index].Setup(transform(), character.VisualAsset, strokeVoices, [this, alive, index](SVGCharacterWriting* writing) {
            if (!*alive) return;
            _characterWritings[index] = writing;
            if (writing) _writingDictionary[writing] = static_cast<int>(index);
            PrepareNext(index + 1);
        }));
}

void DragWriteActivity::DoStart() {
    CharacterActivity::DoStart();
    if (ShouldSkip()) {
        DoFinish();
        return;
    }
    _running = true;
    std::string voice = _overrideHintVO;
    if (voice.empty()) {
        if (writingType == WriteCharacterLesson::WritingType::Second) voice = "Tobrik_Write_SecondTime";
        if (writingType == WriteCharacterLesson::WritingType::First) voice = "Tobrik_Write";
    }
    if (!voice.empty() && utilsHolder) utilsHolder->PlaySound(voice, transform(), false);
    _currentIndex = 0;
    // A start before the writings are built begins as soon as they are.
    if (_prepared) {
        TryStartNextWriting();
    } else {
        _startWhenPrepared = true;
    }
}

// _currentIndex is the next to start: while the first character is written it is 1 and this
// returns config 0. Before any start it returns null.
DragWriteActivity::CharacterWritingConfigs* DragWriteActivity::LastStarted() {
    const int index = _currentIndex - 1;
    if (index < 0 || index >= static_cast<int>(writings.size())) return nullptr;
    return &writings[static_cast<std::size_t>(index)];
}

void DragWriteActivity::TryStartNextWriting() {
    // A finished or skipped activity stops at this check, so late callbacks start nothing.
    if (!_running) return;
    if (_currentIndex >= static_cast<int>(writings.size())) {
        std::shared_ptr<bool> alive = _alive;
        DoFinishSpecialLogic([this, alive] {
            if (*alive) DelayInvoker::Instance()->StartCoroutine(OnWritingFinish());
        });
        return;
    }
    const auto index = static_cast<std::size_t>(_currentIndex);
    SVGCharacterWriting* writing = _characterWritings[index].get();
    writings[index].HandleStartWriting();
    // Raised before the writing starts, because its callbacks find their config through
    // LastStarted.
    ++_currentIndex;
    LessonActivityLog::Log("DragWriteActivity", gameObject()->name() + " writes character " + std::to_string(index + 1) + " of " +
                                                    std::to_string(writings.size()));
    // A writing that could not be made counts as finished, so the activity goes on to the next
    // instead of waiting for callbacks.
    if (!writing) {
        OnCharacterFinish();
        return;
    }
    // The writing keeps these; they hold no reference that could outlive the activity's teardown.
    std::shared_ptr<bool> alive = _alive;
    writing->DoStart([this, alive](int stroke) { if (*alive) OnStrokeFinishing(stroke); },
                     [this, alive](int stroke) { if (*alive) OnStrokeFinished(stroke); },
                     [this, alive] { if (*alive) OnCharacterFinish(); });
}

// Takes the written stroke's object away; the next one follows in OnStrokeFinished. With an
// endBehaviour the object stays visible until that is done, so the callback holds the item in a
// Ref and tests it again.
void DragWriteActivity::OnStrokeFinishing(int strokeIndex) {
    CharacterWritingConfigs* config = LastStarted();
    if (!config) return;
    LessonActivityLog::Log("DragWriteActivity", gameObject()->name() + " stroke " + std::to_string(strokeIndex + 1) + " written");
    engine::Ref<RealtimeDragItem> item = config->ItemAt(strokeIndex);
    if (!item) return;
    item->ToggleDrag(false);
    item->ForceStopDragging();
    if (config->endBehaviour) {
        config->endBehaviour->DoInitialize();
        config->endBehaviour->StartInteract([item](Core::FinishListener*) {
            if (item) item->gameObject()->SetActive(false);
        });
    } else {
        item->gameObject()->SetActive(false);
    }
}

void DragWriteActivity::OnStrokeFinished(int /*strokeIndex*/) {
    if (CharacterWritingConfigs* config = LastStarted()) config->EnableNextDrag();
}

void DragWriteActivity::OnCharacterFinish() { TryStartNextWriting(); }

// The activity's end hangs on the continuation: unless it is called, OnWritingFinish does not run.
void DragWriteActivity::DoFinishSpecialLogic(std::function<void()> continuation) {
    if (continuation) continuation();
}

// Runs on the shared object, so the activity can be destroyed or skipped during a wait. Its own
// copy of the flag makes the check possible without touching the activity.
engine::Routine DragWriteActivity::OnWritingFinish() {
    std::shared_ptr<bool> alive = _alive;
    co_await engine::NextFrame();
    if (!*alive || !_running) co_return;
    LessonUtils* utils = utilsHolder ? utilsHolder->Utils() : nullptr;
    if (utils) {
        utils->PlayReward(LessonUtils::RewardFXType::Big, nullptr);
        if (_overrideSuccessVO.empty()) {
            utils->PlayCorrectFeedback(true);
            co_await engine::WaitForSeconds(1.0f);
        } else {
            utils->PlayCorrectFeedback(false);
            utilsHolder->PlaySound(_overrideSuccessVO, transform(), false);
            std::shared_ptr<engine::AudioClip> clip;
            // Waits as long as the override's clip, so a clip of 2.4 s is heard out; if the clip
            // is not found the wait is 1 s.
            const bool known = Core::ActivitySoundManager::GetAudioClip(_overrideSuccessVO, clip) && clip;
            co_await engine::WaitForSeconds(known ? clip->length() : 1.0f);
        }
    } else {
        co_await engine::WaitForSeconds(0.2f);
    }
    // A skip during the wait has already called DoFinish; this check keeps it from happening
    // twice.
    if (!*alive || !_running) co_return;
    if (!writings.empty()) HideWritingAssets();
    DoFinish();
}

void DragWriteActivity::HideWritingAssets() {
    for (auto& config : writings) config.HideCharacter();
}

void DragWriteActivity::DoFinish() {
    // Cleared before the base call, so that anything it sets off finds the activity no longer
    // running.
    _running = false;
    Activity::DoFinish();
}

// No reward here. The end callback of a writing still under way stops at the _running check in
// TryStartNextWriting.
void DragWriteActivity::DoSkip() {
    if (!_running) return;
    if (!writings.empty()) HideWritingAssets();
    DoFinish();
}

void DragWriteActivity::DoToggleEnable(bool enable) {
    CharacterActivity::DoToggleEnable(enable);
    if (!disableWritingsWhenDisable) return;
    for (const auto& writing : _characterWritings)
        if (writing) writing->gameObject()->SetActive(enable);
}

// Clearing the flag silences the callbacks that writings, drag objects and routines still hold.
// The preparing routine works on a config inside this activity after its waits, so it has to be
// stopped as well.
void DragWriteActivity::OnDestroy() {
    *_alive = false;
    if (_initCoroutine) DelayInvoker::Instance()->StopCoroutine(_initCoroutine);
    _initCoroutine = {};
}

}  // namespace TB::QL::Lesson
