#include "app/lesson/activities/WriteCharacterLesson.h"

#include <algorithm>

#include "app/data/CharacterDictionary.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/LessonUtils.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson {

using SVGCharacter::SVGCharacterWriting;

engine::Routine WriteCharacterLesson::CharacterWritingConfigs::Setup(
    engine::Transform* defaultParent, std::string characterVisualName, bool /*shouldSkip*/, bool allowFollowWrite,
    bool playStrokeVO, std::function<void(SVGCharacterWriting*)> callback) {
    _characterVisualName = std::move(characterVisualName);
    if (overrideCharacterID >= 1) {
        const Character* found = nullptr;
        if (CharacterDictionary::GetCharacter(overrideCharacterID, found) && found)
            _characterVisualName = found->VisualAsset;
    }
    if (!PositionReference) PositionReference = defaultParent;
    engine::Ref<engine::Transform> parent = PositionReference;
    if (!parent) co_return;
    parent->gameObject()->SetActive(false);
    engine::Ref<SVGCharacterWriting> writing = SVGCharacterWriting::CreateWritingInstance(parent.get());
    _writing = writing;
    if (!writing) co_return;
    SVGCharacterWriting::CharacterWritingConfig config;
    config.VisualName = _characterVisualName;
    config.OverrideScale = _overrideScale > 0.0f ? _overrideScale : DefaultWritingScale;
    config.CharacterColor = _characterColor;
    config.WritingColor = _writingColor;
    config.DecoEffect = _decoEffectType;
    config.CustomStrokes = _customStrokes;
    config.PlayStrokeVO = playStrokeVO;
    config.AutoPlay = _autoPlay || !allowFollowWrite;
    config.NoticeDelay = _noticeDelay;
    config.PlaySpeed = _playSpeed;
    config.EnableTouch = !config.AutoPlay;
    co_await writing->Setup(std::move(config));
    if (callback && writing) callback(writing.get());
}

void WriteCharacterLesson::CharacterWritingConfigs::HandleStartWriting() {
    if (PositionReference) PositionReference->gameObject()->SetActive(true);
}

void WriteCharacterLesson::CharacterWritingConfigs::HideCharacter() {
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

bool WriteCharacterLesson::ShouldSkip() const {
    if (_educationLimitation != GameManagement::EducationLimitation::NotAllowed || InCustomWriting()) return false;
    return std::none_of(writings.begin(), writings.end(), [](const auto& config) { return config.AutoPlay(); });
}

bool WriteCharacterLesson::AllowFollowWrite() const {
    return _educationLimitation == GameManagement::EducationLimitation::Allowed;
}

Character WriteCharacterLesson::GetCurrentCharacter(int index) const {
    if (index >= 0 && index < static_cast<int>(writings.size()) && writings[static_cast<std::size_t>(index)].overrideCharacterID >= 1) {
        const Character* found = nullptr;
        if (CharacterDictionary::GetCharacter(writings[static_cast<std::size_t>(index)].overrideCharacterID, found) && found)
            return *found;
    }
    return character;
}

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

void WriteCharacterLesson::RemoveFinishEvent(const FinishHandler& handler) {
    const auto found = std::find(_finishEvent.begin(), _finishEvent.end(), handler);
    if (found != _finishEvent.end()) _finishEvent.erase(found);
}

void WriteCharacterLesson::Initialize() {
    CharacterActivity::Initialize();
    _educationLimitation = GameManagement::EducationLimitationManager::GetEducationLimitation(LimitationKey);
    if (ShouldSkip()) return;
    _characterWritings.assign(writings.size(), nullptr);
    _writingDictionary.clear();
    // On the shared object: the preparation hides this step's own object while it builds.
    _initCoroutine = DelayInvoker::Instance()->StartCoroutine(Prepare());
}

engine::Routine WriteCharacterLesson::Prepare() {
    engine::Ref<WriteCharacterLesson> self(this);
    const bool shouldSkip = ShouldSkip();
    const bool allowFollowWrite = AllowFollowWrite();
    const bool playStrokeVO = writingType != WritingType::Special;
    for (std::size_t i = 0; self && i < writings.size(); ++i) {
        co_await writings[i].Setup(transform(), character.VisualAsset, shouldSkip, allowFollowWrite, playStrokeVO,
                                   [self, i](SVGCharacterWriting* writing) {
                                       if (!self) return;
                                       self->_characterWritings[i] = writing;
                                       self->_writingDictionary[writing] = static_cast<int>(i);
                                   });
    }
    if (!self) co_return;
    _initCoroutine = {};
    _prepared = true;
    if (_startWhenPrepared) {
        _startWhenPrepared = false;
        StartNextWriting();
    }
}

void WriteCharacterLesson::DoStart() {
    CharacterActivity::DoStart();
    _running = true;
    if (ShouldSkip()) {
        DoSkip();
        return;
    }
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
    if (!_running) return;
    if (_currentIndex >= static_cast<int>(writings.size())) {
        engine::Ref<WriteCharacterLesson> self(this);
        DoFinishSpecialLogic([self] {
            if (self && self->gameObject()->activeInHierarchy()) self->StartCoroutine(self->EndingRoutine());
            else if (self) DelayInvoker::Instance()->StartCoroutine(self->EndingRoutine());
        });
        return;
    }
    const auto index = static_cast<std::size_t>(_currentIndex++);
    writings[index].HandleStartWriting();
    SVGCharacterWriting* writing = index < _characterWritings.size() ? _characterWritings[index].get() : nullptr;
    if (!writing) {
        OnCharacterFinish();
        return;
    }
    engine::Ref<WriteCharacterLesson> self(this);
    writing->DoStart(nullptr, nullptr, [self] {
        if (self) self->OnCharacterFinish();
    });
}

void WriteCharacterLesson::OnCharacterFinish() { StartNextWriting(); }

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
        co_await engine::WaitForSeconds(utilsHolder ? 1.0f : 0.2f);
    }
    if (!self) co_return;
    HideAllCharacters();
    DoFinish();
}

void WriteCharacterLesson::HideAllCharacters() {
    for (auto& config : writings) config.HideCharacter();
}

void WriteCharacterLesson::DoFinish() {
    _running = false;
    DelayInvoker::Instance()->StartCoroutine(FinishRoutine());
}

engine::Routine WriteCharacterLesson::FinishRoutine() {
    engine::Ref<WriteCharacterLesson> self(this);
    const int characterId =
        !writings.empty() && writings.front().overrideCharacterID >= 1 ? writings.front().overrideCharacterID : character.ID;
    if (!_finishEvent.empty()) {
        engine::Routine last;
        const auto handlers = _finishEvent;
        for (const auto& handler : handlers)
            if (handler && !handler.IsTargetDestroyed()) last = handler(characterId);
        co_await std::move(last);
    } else {
        co_await engine::NextFrame();
    }
    if (self) self->Activity::DoFinish();
}

void WriteCharacterLesson::DoToggleEnable(bool enable) {
    CharacterActivity::DoToggleEnable(enable);
    if (!disableWritingsWhenDisable) return;
    for (const auto& writing : _characterWritings)
        if (writing) writing->gameObject()->SetActive(enable);
}

void WriteCharacterLesson::DoSkip() {
    if (!_running) return;
    HideAllCharacters();
    DoFinish();
}

void WriteCharacterLesson::OnDestroy() {
    if (_initCoroutine) DelayInvoker::Instance()->StopCoroutine(_initCoroutine);
    _initCoroutine = {};
}

}  // namespace TB::QL::Lesson
