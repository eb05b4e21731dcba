#pragma once

#include <vector>

#include "app/data/Character.h"
#include "app/lesson/modularized/IModularized.h"
#include "app/lesson/modularized/LessonModularizedAssetsDataHolder.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "app/lesson/modularized/SentenceActivity.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson::Modularized {

// The sub flow's mini reading: a book of the character's sentences, one sentence page cloned
// from the template per sentence row; the flow's activity manager then runs the pages in order.
class ModularizedMiniReading : public engine::Behaviour, public IModularized {
public:
    SentenceActivity* activityReference = nullptr;
    // The object the cover picture is drawn under.
    engine::GameObject* cover = nullptr;
    engine::TextMesh* bookCharacter = nullptr;
    std::vector<SentenceActivity*> currentActivities;

    void Setup(const Character& character, const std::vector<LessonModularizedSentenceAssetsData>& pageAssets,
               const std::vector<LessonModularizedSentenceExcelData>& pageRows, int rowPosition, const engine::AssetRef& coverPicture);
    SentenceActivity* CreateActivity();
    engine::Task<void> Load() override { co_return; }
    void Clear() override;

private:
    ENGINE_FIELDS(activityReference, cover, bookCharacter)
};

}  // namespace TB::QL::Lesson::Modularized
