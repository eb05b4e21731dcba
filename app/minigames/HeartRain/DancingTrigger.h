#pragma once

#include <functional>
#include <vector>

#include "TBFramework/common/Input/TBDrag.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

// The dancing machine's coin slot: a tap on the toggle gives a coin, which the child drags into
// the slot. A coin let go near the slot (a ray towards it meets the slot's collider on the layer
// "CoinInsert") goes in and the slot reports; one let go short of it drops to the bottom line.
class DancingTrigger : public engine::Behaviour {
public:
    static constexpr const char* CoinInsertLayerName = "CoinInsert";
    // The object layer of the slot's collider; engine layers have no names, so the number stands
    // for "CoinInsert".
    static constexpr int CoinInsertLayer = 8;
    static constexpr float InsertRayLength = 1.0f;
    static constexpr float InsertTime = 0.3f;
    static constexpr float DropTime = 1.0f;

    engine::Ref<engine::GameObject> dancingCoinTemplate;
    engine::Ref<engine::Transform> coinGenerator;
    engine::Ref<engine::Transform> coinInsert;
    engine::Ref<engine::Transform> bottomLine;
    bool isTriggered = false;
    std::vector<engine::Ref<engine::GameObject>> coins;
    std::function<void()> OnCoinInserted;
    tween::Tween tweenMove;
    tween::Tween tweenScale;

    DancingTrigger();

    void ToggleOn(std::function<void()> callback) { OnCoinInserted = std::move(callback); }
    void OnToggleTap();
    void OnCoinDragEnd(TBCommon::TBDrag* drag);
    void CleanAllCoins();

protected:
    void OnDestroy() override;

private:
    ENGINE_FIELDS(dancingCoinTemplate, coinGenerator, coinInsert, bottomLine)
};
