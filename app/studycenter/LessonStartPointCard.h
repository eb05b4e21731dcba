#pragma once

#include <functional>

#include "app/shell/Popup/IStartPointCard.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace TB::QL {

// A start-point card for one lesson: its title, its characters and the mark of the current
// progress lesson. The screen files StudyCenter/LessonStartPointMainLessonCard (title: the lesson
// index) and StudyCenter/LessonStartPointComprehensiveLessonCard (title "拓展关" + index) lay it out.
class LessonStartPointCard : public engine::Behaviour, public Common::Popup::IStartPointCard {
public:
    static constexpr const char* MainLessonTemplate = "LessonStartPointMainLessonCard";
    static constexpr const char* ComprehensiveLessonTemplate = "LessonStartPointComprehensiveLessonCard";

    engine::Ref<engine::ui::Button> _cardButton;
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Text> _characters;
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::GameObject> _currentProgressTip;
    bool _comprehensive = false;

    // The cards under the template names, for the change-progress popup.
    static void RegisterTemplates();
    // A card of that kind from its file under `parent`; null when the file lacks a part.
    static LessonStartPointCard* Place(bool comprehensive, engine::Transform* parent);

    void Initialize(int lessonId, std::function<void()> onTap, bool showTips) override;
    void ToggleTips(bool on);

    int LessonId() const { return _lessonId; }
    bool ShowsTips() const { return _showTips; }

private:
    int _lessonId = 0;
    bool _showTips = false;
    std::function<void()> _onTap;
};

}  // namespace TB::QL
