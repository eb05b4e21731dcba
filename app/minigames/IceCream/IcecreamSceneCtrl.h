#pragma once

#include <vector>

#include "app/activities/MoveBehaviour.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/minigames/BaseSceneControl.h"
#include "app/minigames/IceCream/IcecreamChoice.h"
#include "app/minigames/TapActivity.h"
#include "app/minigames/TransformList.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/TextMesh.h"
#include "engine/math/Color.h"
#include "tween/Tween.h"

namespace TB::QL::Minigame {

// The ice-cream game: mascot customers come to the counter one after another, each ordering a
// cone of one to three scoops. Every right tap drops the asked scoop onto the cone; a full cone
// gets a topping, is handed over and the customer walks away. One right answer is one round.
class IcecreamSceneCtrl : public BaseSceneControl {
public:
    // A customer: the mascot, how it walks in and out, and its hand, where the cone goes.
    struct Role {
        engine::Ref<Lesson::LessonAnimalHolder> Holder;
        engine::Ref<Core::MoveBehaviour> WalkIn;
        engine::Ref<Core::MoveBehaviour> WalkOut;
        engine::Ref<engine::Transform> Hand;
    };

    static constexpr const char* DropSound = "QL_SFX_IcecreamDrop";
    static constexpr const char* FlySound = "QL_SFX_CartoonFly";
    static constexpr const char* TobrikLaugh = "Tobrik_Laugh";
    static constexpr int MaxScoops = 3;
    static constexpr int SprinkleCount = 5;

    engine::Ref<engine::TextMesh> pinyinText;
    engine::Ref<engine::GameObject> TextGO;
    std::vector<engine::Ref<engine::GameObject>> conePrefabList;
    engine::Ref<engine::Transform> BackLayer;
    engine::Ref<engine::Transform> MiddleLayer;
    engine::Ref<TransformManager> ballPosManager;
    engine::Ref<engine::Transform> IcecreamShowPos;
    std::vector<Role> roleList;
    engine::Ref<engine::GameObject> KiwiPrefab, StrawberryPrefab, CherryPrefab, ChocolateRollPrefab, SugarPrefab;
    std::vector<engine::Color> CandyColorList;

    // Run-time.
    engine::Ref<IcecreamChoice> correctChoice;
    std::vector<int> roleShuffle;
    int curRoleIndex = 0;
    int curBallIndex = -1;
    engine::Ref<TransformList> curBallTranList;
    std::vector<int> roleNumArr;
    engine::Ref<engine::Transform> coneTran;
    engine::Vector3 startPosition;
    bool _waitingForVerify = false;
    // The topping the last full cone got (0 kiwi .. 3 chocolate roll); -1 before any.
    int lastTopping = -1;

    void SetSceneData(const SceneControlData& data) override;
    void InitGame() override;
    void StartGame() override;
    void ReloadGame() override;
    void EndGame() override;

    // The run's rounds split into ascending order sizes of one to three scoops.
    static std::vector<int> OrderSizes(int rounds);
    // When sprinkle k lands after the topping starts.
    static float SprinkleDelay(int k) { return 0.5f + 0.15f * static_cast<float>(k + 1); }
    // The customer at the counter, and the scoops of its order.
    Role* CurrentRole();
    int CurrentOrderSize() const;

protected:
    void OnDestroy() override;

private:
    TapActivity* TheTapActivity();
    void ShowPinyin();
    engine::Routine VerifyRoles();
    engine::Routine StartRoutine();
    engine::Routine EndRoutine();
    engine::Routine ReloadRoutine();
    engine::Routine NewCustomer();
    void PlayTopping(IcecreamBall* ball);
    void SendTopping(engine::GameObject* prefab, engine::Transform* node, float delay, const engine::Vector3& offset,
                     const engine::Color* colour);
    void OnRight(std::function<void()> next);
    void OnWrong(std::function<void()> next);
    void Play(const std::string& sound);

    std::vector<tween::Tween> _tweeners;
    engine::Ref<TapActivity> _tapActivity;

    ENGINE_DERIVED_FIELDS(BaseSceneControl, pinyinText, TextGO, conePrefabList, BackLayer, MiddleLayer, ballPosManager,
                          IcecreamShowPos, roleList, KiwiPrefab, StrawberryPrefab, CherryPrefab, ChocolateRollPrefab, SugarPrefab,
                          CandyColorList)
};

ENGINE_JSON_RECORD(IcecreamSceneCtrl::Role, Holder, WalkIn, WalkOut, Hand)

}  // namespace TB::QL::Minigame
