#pragma once

#include <string>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson::Modularized {

// The warm-up's pictures and voices; voices by position: 0 question and hint, 1 answer, 2 word,
// 3 right item, 4 first wrong item, 5 second wrong item.
struct LessonModularizedInteractionData {
    engine::AssetRef preTeachingQuestion;
    engine::AssetRef preTeachingAnswer;
    engine::AssetRef preTeachingRight;
    engine::AssetRef preTeachingWrong1;
    engine::AssetRef preTeachingWrong2;
    std::vector<std::string> vos;
};
ENGINE_JSON_RECORD(LessonModularizedInteractionData, preTeachingQuestion, preTeachingAnswer, preTeachingRight, preTeachingWrong1,
                   preTeachingWrong2, vos)

// One mini-reading page's background and voice.
struct LessonModularizedSentenceAssetsData {
    engine::AssetRef background;
    std::string vo;
};
ENGINE_JSON_RECORD(LessonModularizedSentenceAssetsData, background, vo)

struct LessonModularizedAssetsData {
    std::string characterName;
    engine::AssetRef cover;
    // The character's teaching template (a prefab with a TeachingModule on its root).
    engine::AssetRef teachingModule;
    LessonModularizedInteractionData interactionData;
    std::vector<LessonModularizedSentenceAssetsData> sentenceAssetsDataArray;
};
ENGINE_JSON_RECORD(LessonModularizedAssetsData, characterName, cover, teachingModule, interactionData, sentenceAssetsDataArray)

// One character's configuration asset of a modularized lesson, the root component of the
// content file at the character's configuration address.
class LessonModularizedAssetsDataHolder : public engine::Behaviour {
public:
    LessonModularizedAssetsData data;

private:
    ENGINE_FIELDS(data)
};

}  // namespace TB::QL::Lesson::Modularized
