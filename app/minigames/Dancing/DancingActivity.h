#pragma once

#include <vector>

#include "app/activities/Activity.h"
#include "app/minigames/ButtonChoice.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Minigame {

// A judging activity over a row of character buttons that keeps its own counts. It judges no tap
// (CheckCorrection answers false); the dancing game is judged by its tap activity instead.
class DancingActivity : public Core::Activity {
public:
    std::vector<engine::Ref<ButtonChoice>> BtnList;
    bool isEnable = false;
    bool isInteractable = false;
    int CorrectOperateNum = 0;
    int WrongOperateNum = 0;
    int ExamCharacterID = 0;
    std::vector<int> ExamCharacterIDList;

    bool CheckCorrection() const { return false; }
    void doGameLogic() {}

protected:
    void Initialize() override {}
    void DoStart() override;
    void DoToggleEnable(bool enable) override { isEnable = enable; }
    void DoFinish() override;

private:
    ENGINE_DERIVED_FIELDS(Core::Activity, BtnList)
};

}  // namespace TB::QL::Minigame
