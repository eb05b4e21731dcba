#pragma once

#include <string>
#include <vector>

#include "app/activities/FinishListener.h"
#include "app/activities/TapChecker.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "app/lesson/activities/MiniPage.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson {

// A short picture book inside a lesson: each page flies in, its sentence is read while the
// lesson character's cards light up in its gaps, and a tap after the reading turns the page; the
// book fades out after the last one. Main thread only.
class MiniReadActivity : public CharacterActivity {
public:
    struct MiniPageMsg {
        int pageNum = 0;
        engine::AssetRef bg;
        std::string textMsg;
        // The sentence's voice, by sound name.
        std::string soundClip;
    };

    std::vector<MiniPageMsg> pageMsgs;
    engine::Transform* characterPages = nullptr;
    float flyInTime = 0.5f;
    float voDelayTime = 1.0f;
    MiniPage* pagePref = nullptr;
    engine::GameObject* tapper = nullptr;
    Core::FinishListener* fadeIn = nullptr;
    Core::FinishListener* fadeOut = nullptr;

    const std::vector<MiniPageMsg>& PageMsgs() const { return pageMsgs; }
    engine::GameObject* Tapper() const { return tapper; }
    bool AllowTap() const { return allowTap; }
    int CurrentPage() const { return currentPage; }
    const std::vector<MiniPage*>& Pages() const { return pages; }

    bool IsMainActivityProperty() const override { return true; }

    void NextPage();

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;
    void OnDestroy() override;

private:
    engine::Routine Prepare();
    engine::Routine PageLogic();
    void HandleOnTap(const Core::TapInfo& info);
    void Fly(engine::Transform* target, const engine::Vector3& to);
    void EndRead();
    void StopTapHint();

    std::vector<MiniPage*> pages;
    int tapID = -1;
    int currentPage = -1;
    engine::Vector3 pageDisplayPos{0, 0, 0};
    engine::Vector3 pageEndPos{0, 10.5f, 0};
    bool allowTap = false;
    bool _prepared = false;
    engine::Coroutine _initCoroutine;
    engine::Coroutine _pageCoroutine;
    Core::TapChecker* _tapChecker = nullptr;

    ENGINE_DERIVED_FIELDS(CharacterActivity, pageMsgs, characterPages, flyInTime, voDelayTime, pagePref, tapper, fadeIn,
                          fadeOut)
};

ENGINE_JSON_RECORD(MiniReadActivity::MiniPageMsg, pageNum, bg, textMsg, soundClip)

}  // namespace TB::QL::Lesson
