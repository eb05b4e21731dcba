#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/lesson/practice/DecorationInstanceAsset.h"
#include "app/lesson/practice/FoodMaterial.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Transform.h"
#include "engine/vector/SvgPicture.h"

namespace TB::QL::Lesson::Practise {

using delegateDecorateFullHanlder = std::function<void()>;

// A cake of the decorating game: a decoration of its character puts copies of that decoration
// on it, fills it and is kept in its shared record for the later games. Main thread only.
class DecoratedCake : public FoodMaterial {
public:
    static constexpr int MAX_DECORATION_COUNT = 3;
    // The layer name of the drop test.
    static constexpr const char* Layer = "DecoratedCake";

    std::string decorationInstanceAsset;
    engine::Ref<engine::vector::SvgPicture> cakeFacadeRender;
    // The template of one placed decoration (with a DecorationShape); kept hidden.
    engine::Ref<engine::GameObject> decorationPrefab;
    engine::Ref<Utils::EffectPlayer> effectPlayer;
    engine::Ref<engine::Transform> decortaionRoot;
    std::vector<engine::Ref<engine::Transform>> decortaionPoses;
    delegateDecorateFullHanlder OnDecorateFull;
    bool isFull = false;
    bool isMarkedWrong = false;
    int decorationCount = 3;
    std::vector<Core::DecorationInstance> decorationInstances;

    void AddDecoration(int type);
    void SaveDecorationInstances();
    virtual void SetCakeColor(const engine::AssetRef& picture);

private:
    ENGINE_DERIVED_FIELDS(FoodMaterial, decorationInstanceAsset, cakeFacadeRender, decorationPrefab, effectPlayer, decortaionRoot,
                          decortaionPoses, decorationCount)
};

}  // namespace TB::QL::Lesson::Practise
