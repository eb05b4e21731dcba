#pragma once

#include <vector>

#include "app/activities/TapChecker.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "app/lesson/practice/DecoratedCake.h"
#include "app/lesson/practice/Decoration.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson::Practise {

// One round of the decorating game: the cakes of the jam game come back, a speech bubble says the
// round's character (group entry currentRound - 1), and the child drags the decoration of that
// character onto the cake; the other decorations go away when it is decorated. Main thread only.
class DecoratingActivity : public CharacterActivity {
public:
    std::vector<engine::Ref<DecoratedCake>> decoratedCakes;
    std::vector<engine::Ref<Decoration>> decorations;
    engine::Ref<engine::Transform> cakeOutsidePoint;
    std::vector<engine::Ref<engine::Transform>> decorationOutsidePoints;
    std::vector<engine::Ref<engine::GameObject>> currentRoundEnableObjs;
    engine::Ref<engine::GameObject> targetBubble;
    engine::Ref<engine::TextMesh> targetChar;
    engine::Ref<Core::TapChecker> targetCharTapChecker;
    // The puff that replaces each decoration of another character at the end.
    engine::Ref<engine::GameObject> fxWrong;
    int currentRound = 1;

    std::vector<DecoratedCake*> DecoratedCakes() const;
    bool IsEnabled() const { return isEnabled; }
    Decoration* GetCorrectDecoration(const DecoratedCake& cake) const;
    std::vector<Decoration*> GetWrongDecoration(const DecoratedCake& cake) const;
    void PlayTargetCharSound(const Core::TapInfo& tap);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;
    void DoFinish() override;

    // How many shapes a distractor decoration draws from, whether the cakes bring back their jam,
    // and the log's names.
    virtual int DecorationTypes() const { return 6; }
    virtual bool LoadsJam() const { return true; }
    virtual const char* Header() const { return "DecoratingActivity"; }
    virtual const char* TargetNoun() const { return "cake"; }

private:
    const Character* RoundCharacter() const;
    void OnCakeFull();
    engine::Routine MoveOutAllDecorations();

    bool isEnabled = false;
    bool _finishing = false;
    std::vector<engine::Ref<engine::GameObject>> fxTrash;

    ENGINE_DERIVED_FIELDS(CharacterActivity, decoratedCakes, decorations, cakeOutsidePoint, decorationOutsidePoints,
                          currentRoundEnableObjs, targetBubble, targetChar, targetCharTapChecker, fxWrong, currentRound)
};

}  // namespace TB::QL::Lesson::Practise
