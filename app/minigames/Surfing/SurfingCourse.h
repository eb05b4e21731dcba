#pragma once

#include <string>
#include <vector>

#include "app/minigames/Surfing/GameContent.h"
#include "app/minigames/Surfing/GameContentType.h"
#include "app/minigames/Surfing/GameStage.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Minigame::Surfing {

// The course of the surfing game, laid out from left to right: stages alternating between two
// templates, then the end stage; every scene that accepts content gets one, fresh kinds first, so
// the course varies; only the stages next to Nubo are shown.
class SurfingCourse : public engine::Behaviour {
public:
    static constexpr const char* LogTag = "SurfingCourse";

    engine::Ref<GameStage> StageAPrefab;
    engine::Ref<GameStage> StageBPrefab;
    engine::Ref<GameStage> StageEnd;
    engine::Ref<engine::Transform> StageLayer;
    std::vector<engine::Ref<GameContent>> gameContentPrefabList;

    std::vector<engine::Ref<GameStage>> stageList;
    int curStageIndex = 0;
    int curSceneIndex = 0;

    // Builds the course for `roundCount` rounds (stages of their own for all but the last two).
    void InitCourse(int roundCount);
    // One content for `scene`, unless it accepts nothing.
    void addGameContent(GameScene* scene);
    // A template for the accepted kinds: a kind not used yet in this game when there is one.
    const GameContent* getAcceptableContent(int acceptableType);
    // Shown: the stages within one of the current, from index `from` (inclusive) to `to` (exclusive).
    void SetStagesVisibility(int from, int to);
    GameScene* CurrentScene() const;
    // The next scene in course order, advancing the position; none after the last.
    GameScene* MoveToNextScene();
    const std::vector<GameContentType>& UsedContentTypes() const { return _usedTypes; }

private:
    std::vector<GameContentType> _usedTypes;

    ENGINE_FIELDS(StageAPrefab, StageBPrefab, StageEnd, StageLayer, gameContentPrefabList)
};

}  // namespace TB::QL::Minigame::Surfing
