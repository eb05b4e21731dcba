/*
 * Builds the fan by reusing the template as star 0 and copying it for the rest, then turns each
 * star about z and gives it its sprite.
 */
#include "app/shell/LearningTask/LessonTaskHubUIStar.h"

#include "app/shell/LearningTask/LearningTaskTemplates.h"
#include "app/utils/CommonUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace TB::QL::LearningTask::UI {

void LessonTaskHubUIStar::Setup(int total, int finished) {
    _stars.clear();
    if (!starPrefab) return;
    const float middle = static_cast<float>(total - 1) / 2.0f;
    for (int i = 0; i < total; ++i) {
        engine::GameObject* star = starPrefab.get();
        if (i > 0) star = Utils::CommonUtils::CopyOf(starPrefab.get(), copyTemplate);
        if (!star) continue;
        // With three stars the middle is 1, so they turn 28, 0 and -28 degrees; with two it is
        // 0.5, giving 14 and -14.
        star->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, (static_cast<float>(i) - middle) * -StarDegree));
        const size_t asset = i < finished ? 1 : 0;
        auto* image = star->GetComponentInChildren<engine::ui::Image>(true);
        if (image && asset < starAssets.size()) image->SetSprite(starAssets[asset]);
        _stars.emplace_back(star);
    }
}

}  // namespace TB::QL::LearningTask::UI
