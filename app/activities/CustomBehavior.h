#pragma once

#include <string>
#include <vector>

#include "app/activities/TapInteractListener.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Routine.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Json.h"

namespace TB::QL::Core {

// A behaviour made of an editor list of small actions (smoke puffs, switching objects, turns,
// moves, scales, fades, animations, sounds, other chains). A start runs every action, each at
// once or after its own delay, and passes control on when the last of them has completed.
class CustomBehavior : public TapInteractListener {
public:
    static constexpr const char* Param_Target = "Target";
    static constexpr const char* Param_Target2 = "Target2";
    static constexpr const char* Param_Param = "Param";
    static constexpr const char* Param_RefAction = "RefAction";
    static constexpr const char* Param_TheSoundInfo = "TheSoundInfo";

    enum class CustomActionType {
        None = 0,
        Poof = 1,
        SetActive = 2,
        RotateZAxisAdd = 5,
        RotateZTo = 6,
        MoveTo = 7,
        RefAction = 8,
        ScaleXY = 9,
        ChangeAlpha = 11,
        PlayAnimation = 12,
        ScaleX = 13,
        ScaleY = 14,
        SetSorting = 15,
        RotateXTo = 16,
        RotateYTo = 17,
        SvgAnimatorNextFrame = 18,
        PlaySound = 19,
    };

    struct CustomAction {
        CustomActionType ActionType = CustomActionType::None;
        engine::Ref<engine::Component> Target;
        engine::Ref<engine::Component> Target2;
        // Numbers ("-?\d+(\.\d+)?") and words ("[A-Za-z]+") read in order.
        std::string Param;
        float Delay = 0.0f;
        engine::Ref<FinishListener> RefAction;
        // A sound record by resource path.
        engine::AssetRef TheSoundInfo;
    };

    std::vector<CustomAction> ActionList;

    // The fields an action of the type uses, for editing tools.
    static std::vector<std::string> GetParamArrForActionType(CustomActionType type);
    // The n-th number or word of a parameter text, or the fallback.
    static float ParamNumber(const std::string& param, int n, float fallback);
    static std::string ParamWord(const std::string& param, int n);

    int LeftActionCount() const { return leftActionCount; }

    void DoInitialize() override;
    void BreakBehaviour() override;

protected:
    void DoTapBehaviour() override { RunActions(); }
    void RunActions();

private:
    void ExecuteAction(const CustomAction& action);
    void CountDownAction();
    engine::Routine DelayedAction(CustomAction action);

    std::vector<engine::Coroutine> delayCors;
    int leftActionCount = 0;

    ENGINE_DERIVED_FIELDS(TapInteractListener, ActionList)
};

ENGINE_ENUM_NAMES(CustomBehavior::CustomActionType, None, Poof, SetActive, RotateZAxisAdd, RotateZTo, MoveTo, RefAction,
                  ScaleXY, ChangeAlpha, PlayAnimation, ScaleX, ScaleY, SetSorting, RotateXTo, RotateYTo,
                  SvgAnimatorNextFrame, PlaySound)
ENGINE_JSON_RECORD(CustomBehavior::CustomAction, ActionType, Target, Target2, Param, Delay, RefAction, TheSoundInfo)

}  // namespace TB::QL::Core
