#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/activities/CharacterEffectType.h"
#include "app/activities/CharacterWriting.h"
#include "app/activities/SVGCharacterWriting.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "app/shell/QLCustomGameDataManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/text/EnumNames.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL::Lesson {

// The lesson step in which the child traces a character stroke by stroke: it prepares one vector
// writing per config while being prepared, shows and runs them in order (automatically when
// writing is not allowed), rewards the child and lets the lesson flow add its ending through
// FinishEvent. Main thread only.
class WriteCharacterLesson : public CharacterActivity {
public:
    enum class WritingType { First = 0, Second = 1, Special = 2 };
    static constexpr const char* DefaultWritingMask = "DefaultWritingMask";
    static constexpr const char* _localWriteFilePath = "LessonReport/CharacterWritingRecord";
    static constexpr int WritingMaskSortingOrder = 1000;
    static constexpr const char* LimitationKey = "characterWriteActivity";
    // Takes the finishing character's id; its routine runs before the step ends.
    using FinishHandler = engine::Delegate<engine::Routine(int characterId)>;
    // Filled by the teaching board: sets the force-quit flag of `previous` when it is a
    // teaching-board step. Empty while there is no board.
    static inline std::function<void(Core::IActivity* previous)> ForceQuitTeachingBoard;

    struct CharacterWritingConfigs {
        static constexpr float DefaultWritingScale = 0.0055f;
        int overrideCharacterID = -1;
        float _overrideScale = -1.0f;
        engine::Color _characterColor = engine::Color(1.0f, 0.5843f, 0.4941f, 1.0f);
        engine::Color _writingColor = engine::Color::black();
        SVGCharacter::CharacterEffectType _decoEffectType = SVGCharacter::CharacterEffectType::General01;
        std::string _customStrokes;
        bool _autoPlay = false;
        float _noticeDelay = 0.2f;
        float _playSpeed = 2.0f;
        // Where the writing is made; the step's own object when unset.
        engine::Ref<engine::Transform> PositionReference;
        // A picture masked by this writing from its turn until the end.
        engine::Ref<engine::GameObject> overrideBackground;
        std::optional<int> _sortingOrderBackup;

        virtual ~CharacterWritingConfigs() = default;
        virtual engine::Routine Setup(engine::Transform* defaultParent, std::string characterVisualName, bool shouldSkip,
                                      bool allowFollowWrite, bool playStrokeVO,
                                      std::function<void(SVGCharacter::SVGCharacterWriting*)> callback);
        virtual void HandleStartWriting();
        void HideCharacter();
        // Switches the background to the masked materials and draws it at order 1000.
        void PrepareBackground();
        bool BackgroundPrepared() const { return _backgroundPrepared; }
        void SetupSerializeFields(float scale, const engine::Color& characterColor, const engine::Color& writingColor,
                                  float noticeDelay, float playSpeed);
        bool AutoPlay() const { return _autoPlay; }
        SVGCharacter::SVGCharacterWriting* Writing() const { return _writing.get(); }
        int OverrideCharacterID() const { return overrideCharacterID; }
        const std::string& CharacterVisualName() const { return _characterVisualName; }

        engine::Ref<SVGCharacter::SVGCharacterWriting> _writing;
        std::string _characterVisualName;
        bool _backgroundPrepared = false;

    private:
        static engine::Routine CreateDefaultMask(engine::Ref<engine::GameObject> background,
                                                 engine::Ref<engine::Transform> reference, std::string visualName,
                                                 float scale, engine::Color characterColor, engine::Color writingColor,
                                                 std::string customStrokes);
    };

    std::vector<CharacterWritingConfigs> writings;
    // Hand-made writings; when there are any they replace `writings`.
    std::vector<engine::Ref<SVGCharacter::CharacterWriting>> _customWritings;
    std::string _overrideHintVO;
    std::string _overrideSuccessVO;
    bool disableWritingsWhenDisable = true;
    WritingType writingType = WritingType::First;

    bool ShouldSkip() const;
    bool AllowFollowWrite() const;
    Character GetCurrentCharacter(int index) const;
    int GetCurrentCharacterId(int index) const;
    virtual bool ActivityShouldSaveWriteImage() const;
    const std::vector<engine::Ref<SVGCharacter::SVGCharacterWriting>>& CharacterWritings() const {
        return _characterWritings;
    }
    bool Running() const { return _running; }
    const std::vector<engine::Ref<SVGCharacter::CharacterWriting>>& CustomWritings() const { return _customWritings; }
    bool InCustomWriting() const;
    bool IsPrepared() const { return _prepared; }
    GameManagement::EducationLimitation Limitation() const { return _educationLimitation; }

    void AddFinishEvent(FinishHandler handler);
    void RemoveFinishEvent(const FinishHandler& handler);

    ENGINE_DERIVED_FIELDS(CharacterActivity, writings, _customWritings, _overrideHintVO, _overrideSuccessVO, disableWritingsWhenDisable,
                          writingType)

protected:
    bool IsMainActivityProperty() const override { return true; }
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;
    void DoFinish() override;
    void DoSkip() override;
    virtual void DoFinishSpecialLogic(std::function<void()> continuation);
    void OnDestroy() override;

private:
    void PrepareNext(std::size_t index);
    void StartNextWriting();
    void OnCharacterFinish();
    engine::Routine EndingRoutine();
    engine::Routine FinishRoutine();
    void HideAllCharacters();

    std::vector<engine::Ref<SVGCharacter::SVGCharacterWriting>> _characterWritings;
    std::map<const SVGCharacter::SVGCharacterWriting*, int> _writingDictionary;
    int _currentIndex = 0;
    mutable std::optional<bool> _inCustomWriting;
    bool _running = false;
    bool _prepared = false;
    bool _startWhenPrepared = false;
    engine::Coroutine _initCoroutine;
    GameManagement::EducationLimitation _educationLimitation = GameManagement::EducationLimitation::Allowed;
    std::vector<FinishHandler> _finishEvent;
};
ENGINE_ENUM_NAMES(WriteCharacterLesson::WritingType, First, Second, Special)
ENGINE_JSON_RECORD(WriteCharacterLesson::CharacterWritingConfigs, overrideCharacterID, _overrideScale, _characterColor,
                   _writingColor, _decoEffectType, _customStrokes, _autoPlay, _noticeDelay, _playSpeed, PositionReference,
                   overrideBackground)

}  // namespace TB::QL::Lesson
