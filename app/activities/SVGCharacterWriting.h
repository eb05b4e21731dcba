/*
 * Declares the component that writes a configured character, together with its configuration. A
 * caller takes an instance from the registered template, awaits Setup and then calls DoStart with
 * its callbacks. Another Setup empties the stroke list and resets the index, so DoStart is needed
 * again after it.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/activities/CharacterEffectType.h"
#include "app/activities/CharacterWritingStroke.h"
#include "app/activities/SVGCharacterCreator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL::SVGCharacter {

// One character written stroke by stroke: it builds the glyph in its creator's writing display,
// runs the strokes strictly in shown order (only the current one listens to touches) and reports
// each stroke finishing and finished, then the character. Main thread only.
class SVGCharacterWriting : public engine::Behaviour {
public:
    static constexpr const char* WritingTemplatePath = "SVGCharacterWriting";
    // Passed unchanged to every stroke's Setup, so the strokes of a character share one sorting
    // value.
    static constexpr int StandardSorting = 1000;
    using StrokeCallback = CharacterWritingStroke::StrokeCallback;

    // Setup keeps its own copy and may replace DecoEffect in it, so Config() can differ from what
    // the caller passed.
    struct CharacterWritingConfig {
        std::string VisualName;
        float OverrideScale = 0.0f;
        engine::Color CharacterColor = engine::Color::black();
        engine::Color WritingColor = engine::Color::black();
        CharacterEffectType DecoEffect = CharacterEffectType::None;
        std::string CustomStrokes;
        bool PlayStrokeVO = false;
        // This field and the three after it are read each time a stroke starts; the ones above
        // take effect during Setup.
        bool AutoPlay = false;
        float NoticeDelay = 0.2f;
        float PlaySpeed = 2.0f;
        bool EnableTouch = true;
    };

    // Has to be set before Setup, which otherwise logs an error and leaves IsSetUp false. The
    // template builder fills it in.
    engine::Ref<SVGCharacterCreator> _svgCharacter;

    // The template's copy under parent.
    static SVGCharacterWriting* CreateWritingInstance(engine::Transform* parent);
    static void RegisterTemplates();
    static bool IsGeneralDecoEffect(CharacterEffectType type);
    static CharacterEffectType GetRandomDecoEffect();

    engine::Routine Setup(CharacterWritingConfig config);
    void DoStart(StrokeCallback strokeFinishingCallback, StrokeCallback strokeFinishedCallback,
                 std::function<void()> characterFinishCallback);
    void SetCurrentClip(float progress);
    void SetCurrentClipToPosition(const engine::Vector3& position);
    void StartCurrentNoticeAnimation();
    void StopCurrentNoticeAnimation();
    void StopWriting();

    // Refers to the live list, which Setup clears and refills, so iterators and element references
    // must not be kept across a Setup. Entries can be empty.
    const std::vector<engine::Ref<CharacterWritingStroke>>& StrokeList() const { return _strokeList; }
    const CharacterWritingConfig& Config() const { return _config; }
    // Stays on the last stroke after the character is written; it does not return to -1.
    int CurrentStrokeIndex() const { return _currentStroke; }
    CharacterWritingStroke* CurrentStroke() const;
    bool IsSetUp() const { return _setUp; }

    ENGINE_FIELDS(_svgCharacter)

private:
    void StartStroke(int index);
    void HandleStrokeFinished(int index);

    std::vector<engine::Ref<CharacterWritingStroke>> _strokeList;
    StrokeCallback _strokeFinishingCallback;
    StrokeCallback _strokeFinishedCallback;
    std::function<void()> _characterCallback;
    CharacterWritingConfig _config;
    int _currentStroke = -1;
    bool _setUp = false;
};

}  // namespace TB::QL::SVGCharacter
