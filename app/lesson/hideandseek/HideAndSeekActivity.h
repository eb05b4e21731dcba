#pragma once

#include <string>
#include <vector>

#include "app/lesson/CharacterGridItem.h"
#include "app/lesson/CoverObject.h"
#include "app/lesson/ProgressUI.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "app/lesson/hideandseek/HideObject.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::QL::Lesson {

// Objects hide behind covers; the child taps them to find those that carry the lesson's words.
// A right find is shown large over the dimmed scene with its word spelt out below it (the
// lesson's character in red); a wrong one jumps out and goes up in smoke. Once every right
// object is found the big reward plays and the activity ends behind a screen transition. A
// scene without a right object ends once it has started.
class HideAndSeekActivity : public CharacterActivity {
public:
    // The cell spacing of the word row.
    static constexpr float CellSpacing = 1.143f;

    std::string hintVO;
    engine::Ref<engine::Transform> Content;
    std::vector<engine::Ref<HideObject>> hideObjectList;
    engine::Ref<ProgressUI> progressUI;
    engine::Ref<engine::Transform> displayLayer;
    engine::Ref<engine::Transform> displayTransfrom;
    engine::Ref<engine::Transform> characterGridTransform;
    bool showStartTransition = true;
    bool showEndTransition = true;
    engine::Ref<CharacterGridItem> characterGridItemPrefab;

    bool canInteracte() const { return !isPlayingTapEffect && isGameStart && activityEnable; }
    int CorrectNum() const { return correctNum; }
    int PickNum() const { return pickNum; }
    // The right (or wrong) objects still to be found, in list order.
    std::vector<HideObject*> GetCorrectObjects() const;
    std::vector<HideObject*> GetWrongObjects() const;
    const std::vector<engine::Ref<CharacterGridItem>>& WordRow() const { return characterGridItemList; }
    // The local x of cell i of a word of n characters: the row centred.
    static float CellX(int i, int n) { return (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * CellSpacing; }

    void OnTapHideObject(HideObject* hideObject);
    // For authoring: every object without a cover gets the nearest one.
    void FindNearestCoverAndSetToHideObject();

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override { activityEnable = enable; }
    void DoFinish() override;

private:
    engine::Routine StartFlow();
    engine::Routine CorrectFind(engine::Ref<HideObject> found);
    engine::Routine WrongFind(engine::Ref<HideObject> found);
    engine::Routine ShowWord(std::string word);
    engine::Routine EndFlow();

    int correctNum = 0;
    int pickNum = 0;
    bool isPlayingTapEffect = false;
    bool isGameStart = false;
    bool activityEnable = true;
    bool _finishing = false;
    std::vector<engine::Ref<CharacterGridItem>> characterGridItemList;
    std::vector<CoverObject*> coverObjects;

    ENGINE_DERIVED_FIELDS(CharacterActivity, hintVO, Content, hideObjectList, progressUI, displayLayer, displayTransfrom,
                          characterGridTransform, showStartTransition, showEndTransition, characterGridItemPrefab)
};

}  // namespace TB::QL::Lesson
