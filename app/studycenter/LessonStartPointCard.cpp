#include "app/studycenter/LessonStartPointCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace TB::QL {

void LessonStartPointCard::RegisterTemplates() {
    for (const char* name : {MainLessonTemplate, ComprehensiveLessonTemplate}) {
        engine::Resources::RegisterPrefab(name, [name](engine::Transform* parent) {
            auto* go = engine::GameObject::CreateUI(name, parent);
            go->AddComponent<LessonStartPointCard>();
            return go;
        });
    }
}

void LessonStartPointCard::Initialize(int lessonId, std::function<void()> onTap, bool showTips) {
    _lessonId = lessonId;
    _onTap = std::move(onTap);
    _showTips = showTips;
}

}  // namespace TB::QL
