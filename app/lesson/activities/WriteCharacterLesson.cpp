/*
 * Builds the writings one after another, runs them one after another, then rewards and finishes.
 * Initialize starts the chain in PrepareNext, whose Setup callback asks for the next config;
 * DoStart either begins at once or leaves _startWhenPrepared for the end of that chain. From then
 * on a finished writing re-enters StartNextWriting, which moves _currentIndex on until the list is
 * used up and EndingRoutine takes over. A skipped step prepares nothing and goes from DoStart
 * through DoSkip straight to DoFinish. Both ways end in FinishRoutine, which runs the finish
 * handlers before the base activity finishes.
 */
#include "app/lesson/activities/WriteCharacterLesson.h"

#include <algorithm>

#include "app/activities/SVGCharacterCreator.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/WriteCharacterUtility.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SortingGroup.h"

namespace TB::QL::Lesson {

using SVGCharacter::SVGCharacterWriting;

// Runs on the config itself and reads its fields again after the wait, so the writings vector must
// not be resized while preparation is under way. Each exit calls the callback, with null when
// nothing could be built.
engine::Routine WriteCharacterLesson::CharacterWritingConfigs::Setup(
    engine::Transform* defaultParent, std::string characterVisualName, bool shouldSkip, bool allowFollowWrite,
    bool playStrokeVO, std::function<void(SVGCharacterWriting*)> callback) {
    _characterVisualName = std::move(characterVisualName);
    // Only ids from 1 up count, so the default of -1 means no override. An id the dictionary does
    // not know keeps the name passed in.
    if (overrideCharacterID >= 1) {
        const Character* found = nullptr;
        if (CharacterDictionary::GetCharacter(overrideCharacterID, found) && found)
            _characterVisualName = found->VisualAsset;
    }
    // Stored, not just used once: HandleStartWriting and HideCharacter later show and hide this
    // same object. With no reference set, that object is the step's own.
    if (!PositionReference) PositionReference = defaultParent;
    engine::Ref<engine::Transform> parent = PositionReference;
    // The caller goes on to the next config whatever happens here.
    if (!parent) {
        if (callback) callback(nullptr);
        co_return;
    }
    // Stays hidden until HandleStartWriting, so a character being prepared is not seen before its
    // turn.
    parent->gameObject()->SetActive(false);
    engine::Ref<SVGCharacterWriting> writing = SVGCharacterWriting::CreateWritingInstance(parent.get());
    _writing = writing;
    if (!writing) {
        if (callback) callback(nullptr);
        co_return;
    }
    SVGCharacterWriting::CharacterWritingConfig config;
    config.VisualName = _characterVisualName;
    // Zero and negative scales count as unset: -1 gives 0.0055, while 0.01 is taken as it is.
    config.OverrideScale = _overrideScale > 0.0f ? _overrideScale : DefaultWritingScale;
    config.CharacterColor = _characterColor;
    config.WritingColor = _writingColor;
    config.DecoEffect = _decoEffectType;
    config.CustomStrokes = _customStrokes;
    config.PlayStrokeVO = playStrokeVO;
    // Automatic play and touch exclude each other. With allowFollowWrite false, a config plays by
    // itself even if _autoPlay is unset; with it true, _autoPlay alone decides.
    config.AutoPlay = _autoPlay || !allowFollowWrite;
    config.NoticeDelay = _noticeDelay;
    config.PlaySpeed = _playSpeed;
    config.EnableTouch = !config.AutoPlay;
    co_await writing->Setup(std::move(config));
    if (overrideBackground)
        WriteCharacterUtility::UpdateCharacterCardColor(overrideBackground.get(), shouldSkip ? _writingColor : _characterColor);
    if (callback) callback(writing.get());
}

void WriteCharacterLesson::CharacterWritingConfigs::HandleStartWriting() {
    if (overrideBackground) PrepareBackground();
    if (PositionReference) PositionReference->gameObject()->SetActive(true);
}

void WriteCharacterLesson::CharacterWritingConfigs::PrepareBackground() {
    engine::GameObject* background = overrideBackground.get();
    if (!background) return;
    const int found = WriteCharacterUtility::UpdateStrokeMaterials(background, WriteCharacterUtility::DrawInMaskMaterial(),
                                                                   _characterColor);
    WriteCharacterUtility::UpdateSvgRendererMaterials(background, WriteCharacterUtility::MaskMaterial());
    // Without a vector character under the background, a default one is built to mask with. It
    // becomes a child of the background, where HideCharacter's UpdateStrokeMaterials reaches it
    // too.
    if (found == 0)
        DelayInvoker::Instance()->StartCoroutine(CreateDefaultMask(overrideBackground, PositionReference, _characterVisualName,
                                                                   _overrideScale > 0.0f ? _overrideScale : DefaultWritingScale,
                                                                   _characterColor, _writingColor, _customStrokes));
    // Only the first call saves the order. A second one would read back 1000 and lose the real
    // value, say 5, that HideCharacter has to restore.
    if (!_backgroundPrepared) {
        if (auto* group = background->GetComponent<engine::SortingGroup>()) {
            _sortingOrderBackup = group->sortingOrder();
        } else {
            background->AddComponent<engine::SortingGroup>();
            // An empty backup records that the group was added here, which tells HideCharacter to
            // remove it instead of restoring an order.
            _sortingOrderBackup.reset();
        }
        _backgroundPrepared = true;
    }
    background->GetComponent<engine::SortingGroup>()->SetSortingOrder(WritingMaskSortingOrder);
}

// Takes everything by value: it may outlive the config and the step.
engine::Routine WriteCharacterLesson::CharacterWritingConfigs::CreateDefaultMask(
    engine::Ref<engine::GameObject> background, engine::Ref<engine::Transform> reference, std::string visualName,
    float scale, engine::Color characterColor, engine::Color writingColor, std::string customStrokes) {
    const engine::Prefab* maskTemplate = engine::Resources::LoadPrefab(DefaultWritingMask);
    if (!background || !maskTemplate) co_return;
    engine::GameObject* mask = maskTemplate->Instantiate(background->transform());
    if (!mask) co_return;
    auto* place = mask->transform();
    if (reference) {
        place->SetPosition(reference->position());
        place->SetRotation(reference->rotation());
        const engine::Vector3 outer = reference->lossyScale();
        const engine::Vector3 inner = background->transform()->lossyScale();
        // The mask is a child of the background, so its local scale is the wanted world scale
        // divided by the background's: reference 2 under background 4 gives 0.5, and 0.5 times 4
        // is 2 again. A background scale of zero cannot divide, so the reference's value is used
        // unchanged.
        const auto ratio = [](float a, float b) { return b != 0.0f ? a / b : a; };
        place->SetLocalScale(engine::Vector3(ratio(outer.x, inner.x), ratio(outer.y, inner.y), ratio(outer.z, inner.z)));
    }
    engine::Ref<SVGCharacter::SVGCharacterCreator> glyph(mask->GetComponent<SVGCharacter::SVGCharacterCreator>());
    if (!glyph) co_return;
    co_await glyph->Setup(std::move(visualName), scale, characterColor, writingColor, std::move(customStrokes), true, {});
    // The object may have been destroyed while Setup was building, hence the second test of glyph.
    if (glyph) glyph->ChangeCharacterMaterial(WriteCharacterUtility::DrawInMaskMaterial(), characterColor);
}

void WriteCharacterLesson::CharacterWritingConfigs::HideCharacter() {
    // Only a background this writing masked is reset: one whose turn never came keeps its own
    // drawing group.
    if (engine::GameObject* background = overrideBackground.get(); background && _backgroundPrepared) {
        WriteCharacterUtility::UpdateSvgRendererMaterials(background, WriteCharacterUtility::SVGMaterial());
        // The strokes come back in _writingColor, not in the _characterColor they had while
        // masked.
        WriteCharacterUtility::UpdateStrokeMaterials(background, WriteCharacterUtility::WritingMaterial(), _writingColor);
        auto* group = background->GetComponent<engine::SortingGroup>();
        if (_sortingOrderBackup) {
            if (group) group->SetSortingOrder(*_sortingOrderBackup);
        } else if (group) {
            // Removed at once and not at the end of the frame, so a PrepareBackground that follows
            // directly finds no leftover group.
            engine::DestroyImmediate(group);
        }
        _sortingOrderBackup.reset();
        _backgroundPrepared = false;
    }
    // Outside the test above, so a config without a background is hidden as well. After a skip
    // PositionReference may still be null, because Setup never ran to fill it in.
    if (PositionReference) PositionReference->gameObject()->SetActive(false);
}

void WriteCharacterLesson::CharacterWritingConfigs::SetupSerializeFields(float scale, const engine::Color& characterColor,
                                                                          const engine::Color& writingColor,
                                                                          float noticeDelay, float playSpeed) {
    _overrideScale = scale;
    _characterColor = characterColor;
    _writingColor = writingColor;
    _noticeDelay = noticeDelay;
    _playSpeed = playSpeed;
}

// One _autoPlay config among three is enough to run the whole step, and then all three play by
// themselves, since AllowFollowWrite is false under NotAllowed. An empty list under NotAllowed is
// skipped.
bool WriteCharacterLesson::ShouldSkip() const {
    if (_educationLimitation != GameManagement::EducationLimitation::NotAllowed || InCustomWriting()) return false;
    return std::none_of(writings.begin(), writings.end(), [](const auto& config) { return config.AutoPlay(); });
}

bool WriteCharacterLesson::InCustomWriting() const {
    // The first call fixes the answer, so _customWritings has to be filled before it; later
    // changes to the list do not switch the mode.
    if (!_inCustomWriting) _inCustomWriting = !_customWritings.empty();
    return *_inCustomWriting;
}

bool WriteCharacterLesson::AllowFollowWrite() const {
    return _educationLimitation == GameManagement::EducationLimitation::Allowed;
}

// Falls back to the step's character for an index out of range, an override below 1 or an id the
// dictionary does not know.
Character WriteCharacterLesson::GetCurrentCharacter(int index) const {
    if (index >= 0 && index < static_cast<int>(writings.size()) && writings[static_cast<std::size_t>(index)].overrideCharacterID >= 1) {
        const Character* found = nullptr;
        if (CharacterDictionary::GetCharacter(writings[static_cast<std::size_t>(index)].overrideCharacterID, found) && found)
            return *found;
    }
    return character;
}

// Does not ask the dictionary, unlike GetCurrentCharacter: an unknown override of 7 gives 7 here,
// while the other gives the step's character.
int WriteCharacterLesson::GetCurrentCharacterId(int index) const {
    if (index >= 0 && index < static_cast<int>(writings.size()) && writings[static_cast<std::size_t>(index)].overrideCharacterID >= 1)
        return writings[static_cast<std::size_t>(index)].overrideCharacterID;
    return character.ID;
}

bool WriteCharacterLesson::ActivityShouldSaveWriteImage() const {
    if (DataManagement::RuntimeDataManager::EditorDirectRunMode) return false;
    if (InCustomWriting()) return false;
    return writingType != WritingType::Special;
}

void WriteCharacterLesson::AddFinishEvent(FinishHandler handler) {
    if (handler) _finishEvent.push_back(std::move(handler));
}

// Takes out the first equal handler only, so one added twice needs two removals. An unknown
// handler changes nothing.
void WriteCharacterLesson::RemoveFinishEvent(const FinishHandler& handler) {
    const auto found = std::find(_finishEvent.begin(), _finishEvent.end(), handler);
    if (found != _finishEvent.end()) _finishEvent.erase(found);
}

void WriteCharacterLesson::Initialize() {
    CharacterActivity::Initialize();
    _educationLimitation = GameManagement::EducationLimitationManager::GetEducationLimitation(LimitationKey);
    if (ShouldSkip()) {
        // A teaching board shown just before a writing that will not run quits at once.
        if (ForceQuitTeachingBoard && PreviousActivity()) ForceQuitTeachingBoard(PreviousActivity());
        // Leaves _prepared false and the writings unbuilt; DoStart asks ShouldSkip again and turns
        // off before it needs them.
        return;
    }
    // One empty slot per config lets the callback store by index, and a config that failed leaves
    // null for StartNextWriting to step over.
    _characterWritings.assign(writings.size(), nullptr);
    _writingDictionary.clear();
    if (InCustomWriting()) {
        // Hand-made writings need no preparation; each stays hidden until its turn.
        for (const auto& custom : _customWritings)
            if (custom) custom->gameObject()->SetActive(false);
        // An index at the end goes straight to the prepared branch, so a start that is already
        // waiting is served the same way in both modes.
        PrepareNext(writings.size());
        return;
    }
    // On the shared object: the preparation hides this step's own object while it builds.
    PrepareNext(0);
}

// Advances through the Setup callback instead of a loop, so config 1 starts only when config 0 is
// done. With two configs the calls are 0, 1 and 2; the last equals the size and marks the step
// prepared.
void WriteCharacterLesson::PrepareNext(std::size_t index) {
    if (index >= writings.size()) {
        _initCoroutine = {};
        _prepared = true;
        if (_startWhenPrepared) {
            _startWhenPrepared = false;
            StartNextWriting();
        }
        return;
    }
    // One config at a time, each a routine of its own on the shared object.
    engine::Ref<WriteCharacterLesson> self(this);
    _initCoroutine = DelayInvoker::Instance()->StartCoroutine(writings[index].Setup(
        transform(), character.VisualAsset, ShouldSkip(), AllowFollowWrite(), writingType != WritingType::Special,
        [self, index](SVGCharacterWriting* writing) {
            if (!self) return;
            self->_characterWritings[index] = writing;
            if (writing) self->_writingDictionary[writing] = static_cast<int>(index);
            self->PrepareNext(index + 1);
        }));
}

void WriteCharacterLesson::DoStart() {
    CharacterActivity::DoStart();
    // Set before the skip test, because DoSkip does nothing unless the step is running.
    _running = true;
    if (ShouldSkip()) {
        DoSkip();
        return;
    }
    // An override hint plays under any limitation; the built-in ones need Allowed, and Special has
    // none.
    std::string hint = _overrideHintVO;
    if (hint.empty() && _educationLimitation == GameManagement::EducationLimitation::Allowed) {
        if (writingType == WritingType::First) hint = "Tobrik_Write";
        if (writingType == WritingType::Second) hint = "Tobrik_Write_SecondTime";
    }
    if (!hint.empty() && utilsHolder) utilsHolder->PlaySound(hint, transform(), false);
    _currentIndex = 0;
    // A step started before its writings are built begins as soon as they are.
    if (_prepared) {
        StartNextWriting();
    } else {
        _startWhenPrepared = true;
    }
}

void WriteCharacterLesson::StartNextWriting() {
    // A finish callback that arrives after DoFinish stops here instead of starting another
    // writing.
    if (!_running) return;
    const std::size_t count = InCustomWriting() ? _customWritings.size() : writings.size();
    if (_currentIndex >= static_cast<int>(count)) {
        engine::Ref<WriteCharacterLesson> self(this);
        DoFinishSpecialLogic([self] {
            // An inactive object cannot run a routine, so the shared object takes over in that
            // case.
            if (self && self->gameObject()->activeInHierarchy()) self->StartCoroutine(self->EndingRoutine());
            else if (self) DelayInvoker::Instance()->StartCoroutine(self->EndingRoutine());
        });
        return;
    }
    // Moved on before the writing starts, so a finish callback that comes at once already sees the
    // next index. Three writings use 0, 1 and 2, and the call that finds 3 goes to the ending.
    const auto index = static_cast<std::size_t>(_currentIndex++);
    engine::Ref<WriteCharacterLesson> self(this);
    if (InCustomWriting()) {
        SVGCharacter::CharacterWriting* custom = _customWritings[index].get();
        if (!custom) {
            OnCharacterFinish();
            return;
        }
        custom->gameObject()->SetActive(true);
        custom->DoStart(false, [self] {
            if (self) self->OnCharacterFinish();
        });
        return;
    }
    // Comes before the null test, so the background is masked and the position object shown even
    // when the writing could not be built.
    writings[index].HandleStartWriting();
    SVGCharacterWriting* writing = index < _characterWritings.size() ? _characterWritings[index].get() : nullptr;
    if (!writing) {
        OnCharacterFinish();
        return;
    }
    writing->DoStart(nullptr, nullptr, [self] {
        if (self) self->OnCharacterFinish();
    });
}

void WriteCharacterLesson::OnCharacterFinish() { StartNextWriting(); }

// Hook between the last writing and the reward. An override has to call the continuation in the
// end, because nothing else starts EndingRoutine.
void WriteCharacterLesson::DoFinishSpecialLogic(std::function<void()> continuation) {
    if (continuation) continuation();
}

engine::Routine WriteCharacterLesson::EndingRoutine() {
    engine::Ref<WriteCharacterLesson> self(this);
    co_await engine::NextFrame();
    if (!self) co_return;
    LessonUtils* utils = utilsHolder ? utilsHolder->Utils() : nullptr;
    if (utils) {
        utils->PlayReward(LessonUtils::RewardFXType::Big, nullptr);
        if (_overrideSuccessVO.empty()) {
            utils->PlayCorrectFeedback(true);
        } else {
            utils->PlayCorrectFeedback(false);
            utilsHolder->PlaySound(_overrideSuccessVO, transform(), false);
        }
        co_await engine::WaitForSeconds(1.0f);
    } else {
        // Without a reward there is still a pause: 1 second with a holder that has no utils, 0.2
        // without a holder.
        co_await engine::WaitForSeconds(utilsHolder ? 1.0f : 0.2f);
    }
    // The step can be destroyed during the wait, so self is tested again before members are
    // touched.
    if (!self) co_return;
    HideAllCharacters();
    DoFinish();
}

void WriteCharacterLesson::HideAllCharacters() {
    for (auto& config : writings) config.HideCharacter();
}

void WriteCharacterLesson::DoFinish() {
    _running = false;
    // HideAllCharacters may just have deactivated the step's own object, which could not carry
    // this routine; the shared one can.
    DelayInvoker::Instance()->StartCoroutine(FinishRoutine());
}

engine::Routine WriteCharacterLesson::FinishRoutine() {
    engine::Ref<WriteCharacterLesson> self(this);
    // The first config's override wins over the step's own id; overrides of later configs do not
    // count here.
    const int characterId =
        !writings.empty() && writings.front().overrideCharacterID >= 1 ? writings.front().overrideCharacterID : character.ID;
    if (!_finishEvent.empty()) {
        engine::Routine last;
        // Looping over a copy lets a handler add or remove finish events while it runs.
        const auto handlers = _finishEvent;
        for (const auto& handler : handlers)
            if (handler && !handler.IsTargetDestroyed()) last = handler(characterId);
        co_await std::move(last);
    } else {
        co_await engine::NextFrame();
    }
    // Qualified because a plain DoFinish would call this class's override and start FinishRoutine
    // again.
    if (self) self->Activity::DoFinish();
}

void WriteCharacterLesson::DoToggleEnable(bool enable) {
    CharacterActivity::DoToggleEnable(enable);
    if (!disableWritingsWhenDisable) return;
    for (const auto& writing : _characterWritings)
        if (writing) writing->gameObject()->SetActive(enable);
    for (const auto& custom : _customWritings)
        if (custom) custom->gameObject()->SetActive(enable);
}

// Ends without reward or success sound. DoFinish clears _running, so a second skip does nothing.
void WriteCharacterLesson::DoSkip() {
    if (!_running) return;
    HideAllCharacters();
    DoFinish();
}

void WriteCharacterLesson::OnDestroy() {
    // Setup runs on the shared object but works on a config stored in this step, so left running
    // it would outlive its own data.
    if (_initCoroutine) DelayInvoker::Instance()->StopCoroutine(_initCoroutine);
    _initCoroutine = {};
}

}  // namespace TB::QL::Lesson
