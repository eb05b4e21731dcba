/*
 * Draws one formula when the panel is first enabled and compares each pressed key with its result.
 * The right key closes the panel as passed; a wrong one plays the failure shake, and only at its
 * end is the attempt counted and the next step chosen. The request's optional config can mute the
 * guidance sound and set a title.
 */
#include "TBFramework/TBBase/ParentsLock/TBParentsLockChinaHard.h"

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace TB::Base {

void TBParentsLockChinaHard::OnEnable() {
    // The first time the panel becomes active it reads the table and draws its task.
    if (_formulasReader) return;
    // The reader doubles as the mark that a task was drawn, so enabling the panel again keeps the
    // same formula.
    _formulasReader = std::make_unique<TBParentsLockFormulasReader>();
    DrawFormula();
}

void TBParentsLockChinaHard::HandleOnInitialize() { SetAnalyticsHelper(TBParentsLockAnalyticsBase::Make<TBParentsLockAnalyticsCnHard>()); }

void TBParentsLockChinaHard::DrawFormula() {
    _formulaBase = _formulasReader->GetRandomFormula();
    if (_formulaText && _formulaBase) {
        _formulaText->SetText(engine::Format(FormulaFormation, _formulaBase->Num1, _formulaBase->Operator(), _formulaBase->Num2));
    }
}

bool TBParentsLockChinaHard::CanAutoChangeMathQuestion() const {
    return TBBase::RuntimeCoreDataIfAny().baseInformationData.autoChangeMathQuestion;
}

void TBParentsLockChinaHard::PlayGuidanceRequiredSFX() {
    // Show stores the request's data before it plays the sound, so this config belongs to the
    // current request.
    const auto& config = ShowData().ShowConfig;
    if (config && config->DisableSound) return;
    TBParentsLockBase::PlayGuidanceRequiredSFX();
}

void TBParentsLockChinaHard::HandleOnShow() {
    TBParentsLockBase::HandleOnShow();
    if (!_customTitleText) return;
    const auto& config = ShowData().ShowConfig;
    const bool titled = config && !config->CustomTitle.empty();
    // Hidden when there is no title, so the template's own text does not appear.
    _customTitleText->gameObject()->SetActive(titled);
    if (titled) _customTitleText->SetText(config->CustomTitle);
}

void TBParentsLockChinaHard::OnKeyPadButtonPressed() {
    auto* system = engine::ui::EventSystem::current();
    auto* selected = system ? system->currentSelectedGameObject() : nullptr;
    // With nothing selected, or an object that is not a key, null is passed on and the press is
    // ignored.
    OnKeyPadButtonPressed(selected ? selected->GetComponent<TBParentsLockChinaHardKeyPad>() : nullptr);
}

void TBParentsLockChinaHard::OnKeyPadButtonPressed(TBParentsLockChinaHardKeyPad* key) {
    if (!IsInteractable() || !key || !_formulaBase) return;
    if (key->Number == _formulaBase->GetResult()) {
        Close(true);
        // The pass closes after a delay, so the darkened key stays visible meanwhile; a channel of
        // 0.8 becomes 0.4 and alpha is kept.
        if (key->TargetGraphic) {
            const auto c = key->TargetGraphic->color();
            key->TargetGraphic->SetColor(engine::Color(c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a));
        }
        return;
    }
    DoFailedAnimation([this] {
        ++_attempts;
        // Attempts start at 1: the first wrong key makes 2 and may bring a new formula, the second
        // makes 3 and closes. A new formula is drawn only while the panel stays open.
        if (_attempts >= FAILED_ATTEMPTS_ALLOWED) {
            Close(false);
        } else if (CanAutoChangeMathQuestion()) {
            DrawFormula();
        }
    });
}

}  // namespace TB::Base
