#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/lesson/activities/GeneralTapActivity.h"
#include "app/lesson/modularized/ChoosePathObject.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace TB::QL::Lesson::Modularized {

// The choose-path board of a modularized lesson: the lesson's characters as books on a shelf.
// A tapped book is spoken and reported (OnPathChosen, 1 s later); the lesson flow runs that
// character's sub flow and hands back with Resume, which puts the book back with its signature
// and waits for the next choice. It finishes when every book has been chosen.
class ChoosePathActivity : public GeneralTapActivity {
public:
    static constexpr float BookSpacing = 3.7f;

    engine::Event<std::string> OnPathChosen;

    Core::InteractBehaviourTrigger* shelfSlidesInBehaviour = nullptr;
    ChoosePathObject* tapObjectReference = nullptr;
    std::string introVO;
    std::string introVOShort;
    int _minObjectCount = 0;
    bool playLongIntroVO = true;

    // One book per text (the reference and copies), empty books up to the minimum, in rows.
    void CreateTapObjects(ChoosePathObject* reference, const std::vector<std::string>& characters,
                          const std::vector<engine::AssetRef>& pictures);
    void SetAssets(bool longVO, const std::vector<std::string>& characters, const std::vector<engine::AssetRef>& pictures);
    void Pause();
    void Resume();
    void ToggleInteracts(bool on) override;

    const std::vector<ChoosePathObject*>& ChoosePathObjects() const { return _choosePathObjects; }
    ChoosePathObject* ChosenObject() const { return _chosenObject; }

protected:
    void Initialize() override;
    void DoStart() override;
    void DoFinish() override;
    void DoOnCorrectInteractFinishSpecialLogic(int index, std::function<void()> callback) override;

private:
    engine::Routine StartRoutine();
    engine::Routine ChosenRoutine(ChoosePathObject* book);
    void Arrange();

    std::vector<ChoosePathObject*> _choosePathObjects;
    ChoosePathObject* _chosenObject = nullptr;
    std::function<void()> onTapSuccessCallback;
    bool _finishing = false;

    ENGINE_DERIVED_FIELDS(GeneralTapActivity, shelfSlidesInBehaviour, tapObjectReference, introVO, introVOShort, _minObjectCount,
                          playLongIntroVO)
};

}  // namespace TB::QL::Lesson::Modularized
