#pragma once

#include <memory>

#include "TBFramework/TBBase/ParentsLock/TBParentsLockBase.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockFormula.h"

namespace engine::ui {
class Graphic;
class Text;
}  // namespace engine::ui

namespace TB::Base {

// One answer key of the arithmetic panel.
class TBParentsLockChinaHardKeyPad : public engine::Behaviour {
public:
    int Number = 0;
    engine::ui::Graphic* TargetGraphic = nullptr;
};

// The arithmetic panel: a multiplication or division from the formula table; press the key with
// the result. The second wrong key fails (a pass after one wrong key reports 2 attempts, a
// failure 3).
class TBParentsLockChinaHard : public TBParentsLockBase {
public:
    static constexpr const char* CLASS_NAME = "TBParentsLockChinaHard";
    static constexpr int FAILED_ATTEMPTS_ALLOWED = 3;
    static constexpr const char* FormulaFormation = "{0}{1}{2}=";

    engine::ui::Text* _customTitleText = nullptr;
    engine::ui::Text* _formulaText = nullptr;

    // Bound to every key: the pressed key is the UI object the event system has selected.
    void OnKeyPadButtonPressed();
    // The same for a key given directly.
    void OnKeyPadButtonPressed(TBParentsLockChinaHardKeyPad* key);
    const TBParentsLockFormulaBase* Formula() const { return _formulaBase.get(); }

protected:
    void OnEnable() override;
    void HandleOnInitialize() override;
    void HandleOnShow() override;
    void PlayGuidanceRequiredSFX() override;

private:
    void DrawFormula();
    bool CanAutoChangeMathQuestion() const;

    std::shared_ptr<TBParentsLockFormulaBase> _formulaBase;
    std::unique_ptr<TBParentsLockFormulasReader> _formulasReader;
};

}  // namespace TB::Base
