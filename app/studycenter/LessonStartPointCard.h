#pragma once

#include <functional>

#include "app/shell/Popup/IStartPointCard.h"
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}

namespace TB::QL {

// A start-point card of the study center for one lesson. For now it keeps what it was given;
// its look and taps come with the parents' area. The templates "LessonStartPointMainLessonCard"
// and "LessonStartPointComprehensiveLessonCard" carry it.
class LessonStartPointCard : public engine::Behaviour, public Common::Popup::IStartPointCard {
public:
    static constexpr const char* MainLessonTemplate = "LessonStartPointMainLessonCard";
    static constexpr const char* ComprehensiveLessonTemplate = "LessonStartPointComprehensiveLessonCard";

    static void RegisterTemplates();

    void Initialize(int lessonId, std::function<void()> onTap, bool showTips) override;

    int LessonId() const { return _lessonId; }
    bool ShowsTips() const { return _showTips; }

private:
    int _lessonId = 0;
    bool _showTips = false;
    std::function<void()> _onTap;
};

}  // namespace TB::QL
