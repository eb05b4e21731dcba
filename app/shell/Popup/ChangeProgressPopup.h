#pragma once

#include <functional>
#include <string>

#include "app/data/LessonConfigs.h"
#include "app/shell/Popup/IStartPointCard.h"
#include "app/shell/Popup/QLMaskPopupBase.h"

namespace engine::ui {
class Text;
}

namespace TB::QL::Common::Popup {

// Confirms a change of the learning start point: it shows the current lesson's card and the
// card of the lesson to jump to under a title naming it. Confirm answers true, cancel false.
class ChangeProgressPopup : public QLMaskPopupBase {
public:
    // The popup's parameter: copies of the two lessons' records.
    struct ChangeProgressPopupParams {
        LessonConfigs CurrentCardLessonConfigs;
        LessonConfigs JumpCardLessonConfigs;
    };

    // Set on the template. The card templates are the study center's start-point cards.
    std::string _mainLessonCardTemplate = "LessonStartPointMainLessonCard";
    std::string _comprehensiveLessonCardTemplate = "LessonStartPointComprehensiveLessonCard";
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::Transform> _currentCardTransform;
    engine::Ref<engine::Transform> _jumpCardTransform;

    // "您即将跳转至" + the lesson's name by kind and index + "开始学习".
    static std::string TitleFor(const LessonConfigs& jumpLesson);

    QLPopupType PopupType() const override { return QLPopupType::Scale; }
    void Initialize(const std::any& param) override;
    void DoLogic(std::function<void(bool confirm)> answer) override { _callback = std::move(answer); }

protected:
    void OnConfirmButtonTap() override;
    void OnCancelButtonTap() override;

private:
    void BuildCard(engine::Transform* parent, const LessonConfigs& lesson, bool showTips) const;

    ChangeProgressPopupParams _params;
    std::function<void(bool)> _callback;
};

}  // namespace TB::QL::Common::Popup
