#pragma once

#include <vector>

#include "app/lesson/practice/PracticeMarks.h"
#include "app/lesson/practice/CandyDecoration.h"
#include "app/lesson/practice/DecoratedCandy.h"
#include "app/lesson/practice/DecoratingActivity.h"

namespace TB::QL::Lesson::Practise {

// One round of the candy decorating game: as the cake decorating round, on candies, which bring
// back no jam; the round's decoration has the shape of the round (Biscuit first), the others any
// of the five candy shapes. Main thread only.
class CandyDecoratingActivity : public DecoratingActivity {
public:
    std::vector<engine::Ref<DecoratedCandy>> decoratedCandys;

    std::vector<DecoratedCandy*> DecoratedCandys() const { return Present(decoratedCandys); }

protected:
    void Initialize() override {
        decoratedCakes.assign(decoratedCandys.begin(), decoratedCandys.end());
        DecoratingActivity::Initialize();
    }
    int DecorationTypes() const override { return CandyDecoration::TypeCount; }
    bool LoadsJam() const override { return false; }
    const char* Header() const override { return "CandyDecoratingActivity"; }
    const char* TargetNoun() const override { return "candy"; }

private:
    ENGINE_DERIVED_FIELDS(DecoratingActivity, decoratedCandys)
};

}  // namespace TB::QL::Lesson::Practise
