#pragma once

#include "app/lesson/modularized/LessonModularizedFlow.h"
#include <functional>
#include <string>

#include "app/core/LessonType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"

namespace TB::QL::Lesson {
class LessonUtils;
class LessonUtilsHolder;
}  // namespace TB::QL::Lesson

namespace TB::QL::Common {
enum class CameraTransitionType;
}

namespace TB::QL::Lesson::Modularized {

class LessonModularizedFlow;

// Runs a modularized lesson: the main flow with its board, and for each character chosen on it a
// fresh copy of the sub-flow template, loaded behind a cover and the loading screen, run, then
// destroyed before the board resumes. Main thread only.
class LessonModularizedFlowController : public engine::Behaviour {
public:
    enum class State { Ready = 0, InMainFlow = 1, InSubFlow = 2 };
    using Callback = std::function<void()>;
    using CharacterCallback = std::function<void(int characterId, bool usedSkip)>;

    engine::Event<> OnMainFlowStart;
    engine::Event<> OnMainFlowEnd;
    engine::Event<> OnSubFlowStart;
    engine::Event<> OnSubFlowEnd;
    LessonModularizedFlow* mainFlow = nullptr;
    LessonModularizedFlow* subFlow = nullptr;

    void DoPreInitialize(int lessonId, LessonUtils* utils);
    engine::Task<void> InstantiateMainFlow(int characterId);
    engine::Task<void> InitializeMainFlow();
    void StartMainFlow(Callback finishCallback, CharacterCallback characterFinishCallback);
    void TrySkipCurrentFlow();
    void GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId);
    void ClearMainFlow();

    State CurrentState() const { return _currentState; }
    LessonModularizedFlow* SubFlowInstance() const { return _subFlowInstance.get(); }
    const std::string& CurrentSubFlowCharacter() const { return _currentSubFlowCharacter; }
    LessonType MyLessonType() const { return _myLessonType; }
    int MyLessonIndex() const { return _myLessonIndex; }
    // The first of the lesson's characters whose text is `characterName`; 0 when none is.
    bool GetCharacterIdByName(const std::string& characterName, int& id) const;

private:
    void OnSubFlowChosen(std::string characterName);
    engine::Routine SubFlowChosenRoutine(std::string characterName);
    void OnSubFlowFinish();
    engine::Routine SubFlowFinishRoutine();
    void OnMainFlowFinish();
    LessonModularizedFlow* CreateSubFlowInstance();
    engine::Task<void> LoadSubFlow(LessonModularizedFlow* flow, std::string characterName);
    engine::Routine TransitionIn(Common::CameraTransitionType type);
    void TransitionOut();
    // A copy whose load failed: nothing of it runs; the lesson ends rather than waiting behind
    // the cover.
    void AbandonSubFlow(const std::string& why);
    static void SendEvent(const engine::Event<>& event) { event.Invoke(); }

    Callback _finishCallback;
    CharacterCallback _onCharacterFinish;
    int _myLessonId = 0;
    LessonType _myLessonType = LessonType::Lesson;
    int _myLessonIndex = 0;
    LessonUtilsHolder* _utilsHolder = nullptr;
    State _currentState = State::Ready;
    engine::Ref<LessonModularizedFlow> _subFlowInstance;
    std::string _currentSubFlowCharacter;

    ENGINE_FIELDS(mainFlow, subFlow)
};

}  // namespace TB::QL::Lesson::Modularized
