/*
 * Declares an activity built around a list of writing configs, where a config carries both its
 * lesson data and its progress through the strokes. The activity prepares the configs in list
 * order, one after another, and keeps its own flags for being prepared, running and asked to start
 * early. The config's handlers deal with the drag objects and the writing, while the activity's
 * stroke and writing callbacks move the sequence on. Alive flags held through shared pointers let
 * late callbacks find out that the activity is gone.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/activities/CharacterEffectType.h"
#include "app/activities/FinishListener.h"
#include "app/activities/SVGCharacterWriting.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "app/lesson/activities/RealtimeDragItem.h"
#include "app/lesson/activities/WriteCharacterLesson.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL::Lesson {

// The child writes characters by dragging one object per stroke along it: the current stroke is
// revealed up to the point nearest its object, and when it is complete the object is put away
// and the next stroke's object shows. The writings are built in the background on the shared
// delayed-call object; a start before they are ready begins when they are. Main thread only.
class DragWriteActivity : public CharacterActivity {
public:
    static constexpr int WritingMaskSortingOrder = 1000;

    // The fields down to endBehaviour are the ones named in the JSON record at the bottom; the
    // four after it are run state and stay out of the data. A new data field has to be added to
    // that record too.
    struct CharacterWritingConfigs {
        static constexpr float DefaultWritingScale = 0.0055f;
        std::vector<engine::Ref<RealtimeDragItem>> _dragItems;
        int overrideCharacterID = -1;
        float _overrideScale = -1.0f;
        engine::Color _characterColor = engine::Color(1.0f, 0.5843f, 0.4941f, 1.0f);
        engine::Color _writingColor = engine::Color::black();
        SVGCharacter::CharacterEffectType _decoEffectType = SVGCharacter::CharacterEffectType::General01;
        std::string _customStrokes;
        engine::Ref<engine::Transform> PositionReference;
        engine::Ref<engine::GameObject> overrideBackground;
        bool _autoPlay = false;
        float _noticeDelay = 0.2f;
        float _playSpeed = 2.0f;
        engine::Ref<Core::FinishListener> preStartBehaviour;
        engine::Ref<Core::FinishListener> endBehaviour;

        // Empty means that no order has been stored, which keeps a stored order of 0 distinct from
        // having nothing to put back.
        std::optional<int> _sortingOrderBackup;
        engine::Ref<SVGCharacter::SVGCharacterWriting> _writing;
        int _strokeIndex = 0;
        // False once the activity is gone: the drag handlers then do nothing.
        std::shared_ptr<bool> _alive;

        engine::Routine Setup(engine::Transform* defaultParent, std::string characterVisualName, bool playStrokeVO,
                              std::function<void(SVGCharacter::SVGCharacterWriting*)> callback);
        void HandleStartWriting();
        void HideCharacter();
        void PrepareBackground(engine::GameObject* background);
        void ResetBackground(engine::GameObject* background);
        void ToggleDragEnable(int strokeIndex, bool enable);
        void ToggleDragVisible(int strokeIndex, bool visible);
        void EnableNextDrag();
        void HandleDrag(LessonDragItem* item, bool dragStarted);
        void OnDragging(RealtimeDragItem* item);
        void SetupSerializeFields(float scale, const engine::Color& characterColor, const engine::Color& writingColor,
                                  float noticeDelay, float playSpeed);
        RealtimeDragItem* ItemAt(int strokeIndex) const;
    };

    std::string _overrideHintVO;
    std::string _overrideSuccessVO;
    // Configs are held by value, so growing this vector can move them and invalidate any pointer
    // or reference to a config. Settle its size before preparation begins.
    std::vector<CharacterWritingConfigs> writings;
    bool disableWritingsWhenDisable = true;
    WriteCharacterLesson::WritingType writingType = WriteCharacterLesson::WritingType::First;

    const std::vector<engine::Ref<SVGCharacter::SVGCharacterWriting>>& CharacterWritings() const { return _characterWritings; }
    bool Running() const { return _running; }
    bool IsPrepared() const { return _prepared; }
    bool ShouldSkip() const;

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;
    void DoFinish() override;
    void DoSkip() override;
    virtual void OnCharacterFinish();
    virtual void DoFinishSpecialLogic(std::function<void()> continuation);
    void OnDestroy() override;

private:
    // Builds the writing of config `index`, then the next.
    void PrepareNext(std::size_t index);
    void TryStartNextWriting();
    void OnStrokeFinishing(int strokeIndex);
    void OnStrokeFinished(int strokeIndex);
    engine::Routine OnWritingFinish();
    void HideWritingAssets();
    CharacterWritingConfigs* LastStarted();

    std::vector<engine::Ref<SVGCharacter::SVGCharacterWriting>> _characterWritings;
    // The key is a bare address: it keeps no writing alive, and it compares identity rather than
    // content, so two writings of the same character have separate entries.
    std::map<const SVGCharacter::SVGCharacterWriting*, int> _writingDictionary;
    int _currentIndex = 0;
    bool _running = false;
    bool _prepared = false;
    bool _startWhenPrepared = false;
    engine::Coroutine _initCoroutine;
    // A callback that holds a copy of this pointer can still read the flag after the activity is
    // destroyed, which a plain bool member would not allow. The config's _alive has no initialiser
    // and starts null, so it must be assigned before it is read.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    ENGINE_DERIVED_FIELDS(CharacterActivity, _overrideHintVO, _overrideSuccessVO, writings, disableWritingsWhenDisable,
                          writingType)
};

ENGINE_JSON_RECORD(DragWriteActivity::CharacterWritingConfigs, _dragItems, overrideCharacterID, _overrideScale,
                   _characterColor, _writingColor, _decoEffectType, _customStrokes, PositionReference, overrideBackground,
                   _autoPlay, _noticeDelay, _playSpeed, preStartBehaviour, endBehaviour)

}  // namespace TB::QL::Lesson
