/*
 * Drives the writing of a character through a list of stroke components. Setup has to finish
 * before DoStart is of use: it fills the list from the creator, and DoStart then begins stroke 0.
 * From there control moves by callback, each finished stroke starting the next until the last one
 * reports the character. The clip and notice calls go to whichever stroke is current and do
 * nothing when there is none.
 */
#include "app/activities/SVGCharacterWriting.h"

#include <array>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/core/Random.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL::SVGCharacter {
namespace {

// Serves both as the test for a general effect and as the pool for the random draw, so a drawn
// effect is itself general.
constexpr std::array<CharacterEffectType, 5> GeneralSets{CharacterEffectType::General01, CharacterEffectType::General02,
                                                         CharacterEffectType::General03, CharacterEffectType::General04,
                                                         CharacterEffectType::General05};

// The creator sits on a child object, and the root's writing component reaches it through
// _svgCharacter; without that link Setup stops with an error.
engine::GameObject* BuildWritingTemplate(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(SVGCharacterWriting::WritingTemplatePath, parent);
    auto* writing = root->AddComponent<SVGCharacterWriting>();
    auto* display = engine::GameObject::Create("SVGCharacter", root->transform());
    auto* creator = display->AddComponent<SVGCharacterCreator>();
    creator->_displayType = SVGCharacterCreator::DisplayType::Writing;
    creator->_autoDisplay = false;
    writing->_svgCharacter = creator;
    return root;
}

}  // namespace

// RegisterTemplates has to run first, or the lookup finds no prefab and the caller gets null. A
// failed instantiation also gives null, but without a log here.
SVGCharacterWriting* SVGCharacterWriting::CreateWritingInstance(engine::Transform* parent) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(WritingTemplatePath);
    if (!prefab) {
        engine::Debug::LogError("SVGCharacterWriting: the template SVGCharacterWriting is not registered");
        return nullptr;
    }
    engine::GameObject* copy = prefab->Instantiate(parent);
    return copy ? copy->GetComponent<SVGCharacterWriting>() : nullptr;
}

void SVGCharacterWriting::RegisterTemplates() {
    engine::Resources::RegisterPrefab(WritingTemplatePath, &BuildWritingTemplate);
}

bool SVGCharacterWriting::IsGeneralDecoEffect(CharacterEffectType type) {
    for (auto general : GeneralSets)
        if (general == type) return true;
    return false;
}

CharacterEffectType SVGCharacterWriting::GetRandomDecoEffect() {
    // The index relies on Range leaving out its upper bound: five sets give 0 to 4.
    return GeneralSets[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(GeneralSets.size())))];
}

engine::Routine SVGCharacterWriting::Setup(CharacterWritingConfig config) {
    _config = std::move(config);
    // A general effect asks for a random one, so General03 may become General01, while None and
    // other effects stay as given. The draw is made once here, so all strokes of the character
    // share its result.
    if (IsGeneralDecoEffect(_config.DecoEffect)) _config.DecoEffect = GetRandomDecoEffect();
    // Cleared before the await: while the creator works, IsSetUp is false and CurrentStroke is
    // null, so clip calls cannot reach strokes of the previous character.
    _setUp = false;
    _strokeList.clear();
    _currentStroke = -1;
    if (!_svgCharacter) {
        engine::Debug::LogError("SVGCharacterWriting: no character creator on " + gameObject()->name());
        co_return;
    }
    std::shared_ptr<const SVGCharacterData> shown;
    bool done = false;
    // The callback writes to locals of this coroutine by reference. They live on while it is
    // suspended, but the callback must not run after the coroutine has ended.
    co_await _svgCharacter->Setup(_config.VisualName, _config.OverrideScale, _config.CharacterColor, _config.WritingColor,
                                  _config.CustomStrokes, true, [&](std::shared_ptr<const SVGCharacterData> data) {
                                      shown = std::move(data);
                                      done = true;
                                  });
    (void)done;
    if (shown) {
        _strokeList = _svgCharacter->WritingStrokeList();
        // Names are matched by index, which only works with one per stroke. Three names for four
        // strokes give None to all four.
        const bool named = shown->StrokeNames.size() == shown->Strokes.size();
        for (std::size_t i = 0; i < _strokeList.size(); ++i) {
            if (!_strokeList[i]) continue;
            const StrokeName name = named ? shown->StrokeNames[i] : StrokeName::None;
            _strokeList[i]->Setup(_config.DecoEffect, static_cast<int>(i), name, _config.PlayStrokeVO, StandardSorting);
        }
    }
    // Also reached when the creator delivered no data. The stroke list is then empty, and DoStart
    // calls the character callback at once.
    _setUp = true;
}

void SVGCharacterWriting::DoStart(StrokeCallback strokeFinishingCallback, StrokeCallback strokeFinishedCallback,
                                  std::function<void()> characterFinishCallback) {
    // Strokes of an earlier run are stopped before the callbacks are replaced.
    StopWriting();
    _strokeFinishingCallback = std::move(strokeFinishingCallback);
    _strokeFinishedCallback = std::move(strokeFinishedCallback);
    _characterCallback = std::move(characterFinishCallback);
    StartStroke(0);
}

void SVGCharacterWriting::StartStroke(int index) {
    _currentStroke = index;
    CharacterWritingStroke* stroke = CurrentStroke();
    if (!stroke) {
        // A character without strokes has nothing to write.
        if (index >= static_cast<int>(_strokeList.size()) && _characterCallback) _characterCallback();
        return;
    }
    // The stroke may finish after this component is gone, so the lambda holds a Ref and tests it
    // instead of capturing the bare pointer.
    engine::Ref<SVGCharacterWriting> self(this);
    stroke->DoStart(_config.AutoPlay, _config.NoticeDelay, _config.PlaySpeed, _config.EnableTouch,
                    _strokeFinishingCallback, [self](int finished) {
                        if (self) self->HandleStrokeFinished(finished);
                    });
}

void SVGCharacterWriting::HandleStrokeFinished(int index) {
    engine::Debug::Log(fmt::format("SVGCharacterWriting: stroke {} of {} finished", index + 1, _config.VisualName));
    // Runs before the next stroke starts, so a listener still sees the finished stroke as the
    // current one.
    if (_strokeFinishedCallback) _strokeFinishedCallback(index);
    // With three strokes, index 0 starts stroke 1, while index 2 falls through to the character
    // callback.
    if (index + 1 < static_cast<int>(_strokeList.size())) {
        StartStroke(index + 1);
        return;
    }
    engine::Debug::Log(fmt::format("SVGCharacterWriting: character {} written", _config.VisualName));
    if (_characterCallback) _characterCallback();
}

CharacterWritingStroke* SVGCharacterWriting::CurrentStroke() const {
    // Covers -1, which holds from Setup until DoStart, and index 0 started on an empty list.
    if (_currentStroke < 0 || _currentStroke >= static_cast<int>(_strokeList.size())) return nullptr;
    return _strokeList[static_cast<std::size_t>(_currentStroke)].get();
}

void SVGCharacterWriting::SetCurrentClip(float progress) {
    if (auto* stroke = CurrentStroke()) stroke->SetClip(progress, false, true);
}

void SVGCharacterWriting::SetCurrentClipToPosition(const engine::Vector3& position) {
    if (auto* stroke = CurrentStroke()) stroke->SetClipToPosition(position, false, true);
}

void SVGCharacterWriting::StartCurrentNoticeAnimation() {
    if (auto* stroke = CurrentStroke()) stroke->StartNoticeAnimation();
}

void SVGCharacterWriting::StopCurrentNoticeAnimation() {
    if (auto* stroke = CurrentStroke()) stroke->StopNoticeAnimation();
}

// Goes through the whole list, not just the current stroke. The current index and the stored
// callbacks stay as they were.
void SVGCharacterWriting::StopWriting() {
    for (const auto& stroke : _strokeList)
        if (stroke) stroke->StopWriting();
}

}  // namespace TB::QL::SVGCharacter
