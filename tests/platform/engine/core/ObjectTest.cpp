#include "engine/core/Object.h"

#include <gmock/gmock.h>

#include "Recorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/testing/EngineTest.h"

using engine::GameObject;
using ::testing::ElementsAre;

namespace {

using ObjectTest = engine::testing::EngineTest;

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};
// The update passes stream through the behaviours: a behaviour with one int is the vtable
// pointer, its state handle and the int, so a million of them fit the cache lines they must.
static_assert(sizeof(Ticker) == sizeof(void*) + 2 * sizeof(int), "a behaviour's state belongs in its entry, not in the object");

engine::Routine CountFrames(int* frames) {
    while (true) {
        ++*frames;
        co_await engine::NextFrame();
    }
}

// Entries are reused newest first, so the objects made right after a destroy take over the
// entries of those it ended: nothing of the old objects may show through them.
TEST_F(ObjectTest, AnObjectMadeAfterADestroyStartsFreshAndTheOldReferencesStayEmpty) {
    std::vector<std::string> journal;
    auto* old = GameObject::Create("old");
    auto* oldRecorder = old->AddComponent<Recorder>(&journal, "old");
    int oldFrames = 0;
    oldRecorder->StartCoroutine(CountFrames(&oldFrames));
    Step();
    oldRecorder->SetEnabled(false);
    const engine::Ref<GameObject> oldRef(old);
    const engine::Ref<Recorder> oldRecorderRef(oldRecorder);
    const int oldId = oldRecorder->GetInstanceID();
    const auto live = engine::detail::LiveObjectStates();
    engine::DestroyImmediate(old);
    EXPECT_EQ(engine::detail::LiveObjectStates(), live - 3);  // the object, its Transform, the recorder

    journal.clear();
    auto* fresh = GameObject::Create("");
    auto* recorder = fresh->AddComponent<Recorder>(&journal, "new");
    EXPECT_FALSE(oldRef);
    EXPECT_FALSE(oldRecorderRef);
    EXPECT_EQ(fresh->name(), "");
    EXPECT_GT(recorder->GetInstanceID(), oldId);
    EXPECT_FALSE(recorder->IsDestroyRequested());
    EXPECT_TRUE(recorder->enabled());
    EXPECT_EQ(recorder->gameObject(), fresh);
    int frames = 0;
    const auto routine = recorder->StartCoroutine(CountFrames(&frames));
    Step();
    Step();
    EXPECT_THAT(journal, ElementsAre("new.Awake", "new.OnEnable", "new.Start", "new.Update", "new.LateUpdate",
                                     "new.Update", "new.LateUpdate"));
    EXPECT_EQ(oldFrames, 2);
    EXPECT_EQ(frames, 3);

    // Stopping the old object's routines again (its entry's list) leaves the new one's running.
    EXPECT_TRUE(routine.IsRunning());
    engine::DestroyImmediate(fresh);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(engine::detail::LiveObjectStates(), live - 3);
}

TEST_F(ObjectTest, ManyObjectsKeepTheirOwnStateAndGiveTheirEntriesBack) {
    const auto live = engine::detail::LiveObjectStates();
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 5000; ++i) {
        auto* go = GameObject::Create("T" + std::to_string(i));
        tickers.push_back(go->AddComponent<Ticker>());
        if (i % 3 == 0) tickers.back()->SetEnabled(false);
    }
    Step();
    Step();
    for (size_t i = 0; i < tickers.size(); ++i) {
        ASSERT_EQ(tickers[i]->gameObject()->name(), "T" + std::to_string(i));
        ASSERT_EQ(tickers[i]->ticks, i % 3 == 0 ? 0 : 2) << i;
        ASSERT_EQ(tickers[i]->isActiveAndEnabled(), i % 3 != 0) << i;
    }
    for (auto* ticker : tickers) engine::Destroy(ticker->gameObject());
    Step();
    EXPECT_EQ(engine::detail::LiveObjectStates(), live);
}

}  // namespace
