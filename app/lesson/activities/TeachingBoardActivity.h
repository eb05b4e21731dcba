#pragma once

#include "app/lesson/activities/CharacterActivity.h"
#include "engine/core/Fields.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Lesson {

// A sector step that shows, hides or pages the lesson's teaching board, and finishes when the
// board or page has arrived. With ForceQuit (a board step before a skipped writing) it finishes
// at once. Main thread only.
class TeachingBoardActivity : public CharacterActivity {
public:
    enum class SwapType { Next = 0, ToPage = 1, Hide = 2, ShowBoard = 3, HideBoard = 4, NextAndTobrikJumpOut = 5 };
    static constexpr float BoardFinishDelay = 0.3f;

    SwapType swapType = SwapType::Next;
    int pageIndexToShow = -1;

    void SetHideImmediate(bool value) { _hideImmediate = value; }
    void SetShowImmediate(bool value) { _showImmediate = value; }
    void SetForceQuit(bool value) { _forceQuit = value; }

protected:
    void Initialize() override {}
    void DoStart() override;
    void DoToggleEnable(bool /*enable*/) override {}
    void DoSkip() override;

private:
    void FinishLater();
    void PlayHolders(const char* animation);

    bool _hideImmediate = false;
    bool _showImmediate = false;
    bool _forceQuit = false;

    ENGINE_DERIVED_FIELDS(CharacterActivity, swapType, pageIndexToShow, _hideImmediate, _showImmediate, _forceQuit)
};

ENGINE_ENUM_NAMES(TeachingBoardActivity::SwapType, Next, ToPage, Hide, ShowBoard, HideBoard, NextAndTobrikJumpOut)

}  // namespace TB::QL::Lesson
