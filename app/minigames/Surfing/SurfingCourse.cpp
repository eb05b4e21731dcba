/*
 * Builds the course and keeps the place reached in it. InitCourse lays out the stages and fills
 * their scenes through addGameContent, which records each chosen kind in _usedTypes so that later
 * scenes prefer others. curStageIndex and curSceneIndex hold the place: MoveToNextScene advances
 * them, and SetStagesVisibility reads the stage index, so it has to be called again after a move
 * to another stage.
 */
#include "app/minigames/Surfing/SurfingCourse.h"

#include <cstdlib>

#include "app/core/QLLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"

namespace TB::QL::Minigame::Surfing {

void SurfingCourse::InitCourse(int roundCount) {
    stageList.clear();
    _usedTypes.clear();
    curStageIndex = 0;
    curSceneIndex = 0;
    // The right edge of the stages placed so far, taking each as centred on its position.
    // Half-widths 10, 8 and 10 put the centres at 0, 18 and 36, with the edge at 10, 26 and 46.
    float width = 0.0f;
    // Five rounds give three stages, A, B and A, before the end stage. A missing template leaves
    // out its stage without leaving a gap.
    for (int k = 0; k < roundCount - 2; ++k) {
        const GameStage* source = (k % 2 == 0 ? StageAPrefab : StageBPrefab).get();
        GameStage* stage = source ? engine::Instantiate(source, StageLayer.get()) : nullptr;
        if (!stage) continue;
        stage->gameObject()->SetActive(true);
        stage->gameObject()->SetName("Stage_" + std::to_string(k));
        stageList.emplace_back(stage);
        // Edge to edge from the origin.
        const float half = stage->HalfWidth();
        if (stageList.size() == 1) {
            stage->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
            width = half;
        } else {
            stage->transform()->SetLocalPosition({width + half, 0.0f, 0.0f});
            width += 2.0f * half;
        }
        for (auto& scene : stage->SceneList) addGameContent(scene.get());
        stage->gameObject()->SetActive(false);
    }
    if (StageEnd) {
        // The end stage is the object itself, not a copy, unlike those above.
        stageList.push_back(StageEnd);
        for (auto& scene : StageEnd->SceneList) addGameContent(scene.get());
        // With two rounds no stage comes before it, so it takes the origin.
        const float x = roundCount == 2 ? 0.0f : width + StageEnd->HalfWidth();
        StageEnd->transform()->SetLocalPosition({x, 0.0f, 0.0f});
    }
    SetStagesVisibility(0, static_cast<int>(stageList.size()));
}

void SurfingCourse::addGameContent(GameScene* scene) {
    if (!scene || scene->AcceptsNothing()) return;
    const GameContent* content = getAcceptableContent(scene->AcceptableType);
    if (!content) return;
    _usedTypes.push_back(content->ContentType);
    std::string used;
    for (const GameContentType type : _usedTypes) used += (used.empty() ? "" : ", ") + std::string(ToString(type));
    QLLogger::Log(LogTag, std::string("Add ContentType: ") + ToString(content->ContentType) + " - " + used);
    scene->AddGameContent(content);
}

const GameContent* SurfingCourse::getAcceptableContent(int acceptableType) {
    std::vector<const GameContent*> candidates, fresh;
    for (const auto& content : gameContentPrefabList) {
        if (!content) continue;
        const int kind = static_cast<int>(content->ContentType);
        // A kind fits when it has no bit outside the accepted set. For a set of 10 (2 and 8), kind
        // 8 leaves 0 and stays, while 16 leaves 16 and is skipped.
        if ((kind & ~acceptableType) != 0) continue;
        candidates.push_back(content.get());
        bool used = false;
        for (const GameContentType type : _usedTypes) used |= type == content->ContentType;
        if (!used) fresh.push_back(content.get());
    }
    // Kinds repeat only when every fitting one has been used.
    const auto& pool = fresh.empty() ? candidates : fresh;
    if (pool.empty()) return nullptr;
    return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

// Stages outside the range keep their state, which lets a caller put off hiding those behind Nubo.
void SurfingCourse::SetStagesVisibility(int from, int to) {
    for (int i = std::max(from, 0); i < to && i < static_cast<int>(stageList.size()); ++i)
        if (stageList[static_cast<size_t>(i)]) stageList[static_cast<size_t>(i)]->gameObject()->SetActive(std::abs(i - curStageIndex) < 2);
}

GameScene* SurfingCourse::CurrentScene() const {
    if (curStageIndex < 0 || curStageIndex >= static_cast<int>(stageList.size()) || !stageList[static_cast<size_t>(curStageIndex)]) return nullptr;
    const auto& scenes = stageList[static_cast<size_t>(curStageIndex)]->SceneList;
    return curSceneIndex >= 0 && curSceneIndex < static_cast<int>(scenes.size()) ? scenes[static_cast<size_t>(curSceneIndex)].get() : nullptr;
}

// A null stage counts as having no further scenes and is passed over. At the end of the course the
// indices stay as they are, so CurrentScene still gives the last scene.
GameScene* SurfingCourse::MoveToNextScene() {
    if (curStageIndex >= static_cast<int>(stageList.size())) return nullptr;
    const auto* stage = stageList[static_cast<size_t>(curStageIndex)].get();
    if (stage && curSceneIndex + 1 < static_cast<int>(stage->SceneList.size())) {
        ++curSceneIndex;
        return CurrentScene();
    }
    if (curStageIndex + 1 < static_cast<int>(stageList.size())) {
        ++curStageIndex;
        curSceneIndex = 0;
        return CurrentScene();
    }
    return nullptr;
}

}  // namespace TB::QL::Minigame::Surfing
