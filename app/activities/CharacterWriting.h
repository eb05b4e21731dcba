#pragma once

#include <functional>
#include <vector>

#include "app/activities/CharacterEffectType.h"
#include "app/activities/WritingStroke.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::QL::SVGCharacter {

// A hand-made character of the legacy writing: its strokes run strictly in order, optionally
// after a demonstration that draws the whole character half a second a stroke. Each finished
// stroke plays "StrockFinish" in a lesson, and the next starts half a second later; after the
// last the finish callback runs. Main thread only.
class CharacterWriting : public engine::Behaviour {
public:
    static constexpr float AutoWriteSpeed = 200.0f;
    static constexpr float NextStrokeDelay = 0.5f;
    static inline int effectIndex = -1;

    CharacterEffectType DecoEffectType = CharacterEffectType::General01;
    std::vector<engine::Ref<WritingStroke>> _strocks;

    virtual void DoStart(bool showAutoWrite, std::function<void()> callback);
    virtual void StartWriting();
    virtual void Restart();
    void PlayAutoWrite(std::function<void()> onDone);
    void testPlayAutoWrite() { PlayAutoWrite(nullptr); }
    void StartStrockDrawing(WritingStroke* stroke);
    void showAllStrock();
    // A general decoration set, never the one drawn last time.
    static CharacterEffectType RandomWrittingEffect();

    const std::vector<engine::Ref<WritingStroke>>& Strocks() const { return _strocks; }
    WritingStroke* CurrentStroke() const;
    int CurrentStrokeIndex() const { return _currentPath; }
    bool IsDone() const { return _isDone; }
    void SetIsDone(bool done) { _isDone = done; }
    bool IsInited() const { return _isInited; }

    ENGINE_FIELDS(DecoEffectType, _strocks)

protected:
    std::function<void()> finishCallback;

private:
    void OnStrokeDone(WritingStroke* stroke);
    engine::Routine AutoWrite(std::function<void()> onDone);
    engine::Routine StartLater(engine::Ref<WritingStroke> stroke);

    std::vector<float> _strockSizeArr;
    bool _isInited = false;
    bool _isDone = false;
    int _currentPath = 0;
    engine::Coroutine _corPlayAutoWrite;
    engine::Coroutine _corNextStroke;
};

}  // namespace TB::QL::SVGCharacter
