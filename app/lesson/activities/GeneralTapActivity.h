#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/lesson/activities/GeneralInteractActivity.h"
#include "app/lesson/activities/GeneralTapObject.h"
#include "app/lesson/activities/IChallengeScorable.h"
#include "app/lesson/activities/InteractPlayType.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace TB::QL::Lesson {

// Find and tap the right objects: each tap on a tap object is judged (right or wrong feedback,
// the object's reaction, the challenge callbacks), and the activity finishes when enough correct
// objects have been tapped; in play type Once the first wrong tap ends it (0.4 s after the
// reaction when wrong objects puff away). Main thread only.
class GeneralTapActivity : public GeneralInteractActivity, public IChallengeScorable {
public:
    static constexpr float DelayEndTime = 0.4f;

    std::string secondaryHintVO;
    std::vector<engine::Ref<GeneralTapObject>> tapObjects;
    int overrideCorrectTapCount = -1;
    std::vector<engine::Ref<engine::GameObject>> objectsToActive;
    bool disableTapWhileInteracting = false;
    bool disableHintVOWhileInteracting = false;
    bool isTeachingBoardActivity = false;
    bool showUIHint = false;
    bool puffWrongObject = true;
    InteractPlayType playType = InteractPlayType::UntilCorrect;

    int remainingCorrectTapCount = 0;

    InteractPlayType PlayType() const { return playType; }
    bool AllowTap() const { return allowTap; }
    bool CorrectTaped() const { return correctTaped; }

    void SetChallengeCallback(CharacterCallback characterCallback, QuestionCallback questionCallback) override;
    void ToggleAllowInteract(bool allow);
    // Stores the override and, when above 0, takes it as the remaining count.
    void ResetCorrectTapCount(int count);
    std::vector<GeneralTapObject*> GetCorrectTapObjects() const;
    std::vector<GeneralTapObject*> GetWrongTapObjects() const;

protected:
    virtual void DoOnCorrectTapSpecialLogic(int /*index*/) {}
    virtual void DoOnCorrectInteractFinishSpecialLogic(int index, std::function<void()> callback);

    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;
    void DoSkip() override;
    void ToggleBasicHint(bool on) override;
    void ShowInteractHint() override;
    void ToggleShowAnswer(bool on) override;
    void AutoFinish() override;
    void ToggleInteracts(bool on) override;
    bool ShouldPlayDefaultReward() override;
    void DoCorrectInteract() override;
    void DoWrongInteract() override;
    void PlayHintVO() override;

    bool allowTap = true;
    bool correctTaped = false;
    bool allowHintVO = true;
    ChallengeCallbacks challenge;

private:
    void OnObjectTap(GeneralTapObject* object);
    void AfterReaction(GeneralTapObject* object, bool countedCorrect);
    void DelayEndActivity();
    engine::Routine AutoFinishRoutine();
    int IndexOf(const GeneralTapObject* object) const;

    ENGINE_DERIVED_FIELDS(GeneralInteractActivity, secondaryHintVO, tapObjects, overrideCorrectTapCount, objectsToActive,
                          disableTapWhileInteracting, disableHintVOWhileInteracting, isTeachingBoardActivity,
                          showUIHint, puffWrongObject, playType)
};

}  // namespace TB::QL::Lesson
