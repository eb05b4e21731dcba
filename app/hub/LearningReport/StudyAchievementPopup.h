#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/Popup/QLMaskPopupBase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace TB::QL::LearningReport {

struct StudyAchievementPopupParam {
    using ShareCallback =
        std::function<void(const StudyAchievementPopupParam&, engine::ui::Button* friends, engine::ui::Button* moments)>;

    int SessionDuration = 0;  // seconds of study
    int StudiedDays = 0;
    int LearnedCharacterCount = 0;
    int TotalCharacterCount = 1;
    std::vector<std::string> CharacterNames;
    ShareCallback ShareToFriendCallback;
    ShareCallback ShareToMomentCallback;
};

// How long the child has just studied, the days of study, the learnt characters with the peer
// share and a card per character, with two share buttons whose work the opener passes in.
// Cancel answers false once. Main thread only.
class StudyAchievementPopup : public Common::Popup::QLMaskPopupBase {
public:
    static constexpr const char* _colorPostFit = "</color>";

    // Set on the template.
    engine::Ref<engine::ui::Text> _sessionDurationText;
    engine::Ref<engine::ui::Text> _descriptionText;
    std::string _numberColor = "<color=#F9772E>";
    std::string _textColorr = "<color=#8A5A2B>";
    // The address of a card whose first child's text shows the character.
    std::string _characterCardPrefab;
    engine::Ref<engine::Transform> _cardsParent;
    engine::Ref<engine::ui::Button> _shareToFriendsButton;
    engine::Ref<engine::ui::Button> _shareToMomentButton;

    Common::Popup::QLPopupType PopupType() const override { return Common::Popup::QLPopupType::Scale; }
    void Initialize(const std::any& param) override;
    void DoLogic(std::function<void(bool confirm)> answer) override;

    // "<n>2</color><t>分</color><n>5</color><t>秒</color>" for 125 s.
    static std::string SessionDurationText(int seconds, const std::string& numberColor, const std::string& textColor);
    static std::string DescriptionText(int studiedDays, int learnedCount, int totalCount, const std::string& numberColor);

    const StudyAchievementPopupParam& Param() const { return _studyAchievementPopupParam; }

    static constexpr const char* CharacterCardTemplate = "QLPopup/StudyAchievementCharacterCard";
    // The templates under "QLPopup/StudyAchievementPopup" and CharacterCardTemplate.
    static void RegisterTemplate();

protected:
    void OnConfirmButtonTap() override {}
    void OnCancelButtonTap() override;

private:
    std::function<void(bool)> _popupCallback;
    StudyAchievementPopupParam _studyAchievementPopupParam;
};

}  // namespace TB::QL::LearningReport
