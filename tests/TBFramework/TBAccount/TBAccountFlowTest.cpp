/*
 * Drives TBAccountFlow and TBAccountFlowManager with small steps and flows that do nothing but
 * write to a shared journal, so that the order of starts and stops can be compared as a list. The
 * first group of tests covers one flow: registering steps, looking them up by type, moving between
 * them and forwarding their screen events. The second covers the manager, which runs a first flow
 * and, when that completes, picks the next one from the connect result and the login type. The
 * journal outlives each test, so the fixtures clear it before use.
 */
#include "TBFramework/TBAccount/Core/Flow/TBAccountFlow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "engine/testing/EngineTest.h"

namespace TB::Account::Core::Flow {
namespace {

using LoginTypes = Data::TBAccountData::LoginTypes;

// What every test step did, in order: "<name>.start" / "<name>.stop".
std::vector<std::string>& Journal() {
    // A function-local static is shared by the whole process, so entries stay until someone clears
    // them.
    static std::vector<std::string> journal;
    return journal;
}

// A template argument of pointer type needs an object with static storage, which is why the names
// below are constexpr arrays and not string literals. Each array gives a type of its own.
template <const char* Name>
class NamedStep : public TBAccountFlowStep {
public:
    // Static, because the flow's log must be able to name a step type of which it holds no object,
    // as in "No step Other to move to".
    static constexpr const char* ClassName = Name;
    // Virtual, because StepA and StepB inherit Start and Stop. Without their overrides both would
    // be journalled as "Base".
    virtual const char* Label() const { return Name; }
    void Start() override { Journal().push_back(std::string(Label()) + ".start"); }
    void Stop() override { Journal().push_back(std::string(Label()) + ".stop"); }
    void Complete(int status) { RaiseOnComplete(status); }
    void Show(bool shown) { RaiseOnScreen(shown); }
};

constexpr char BaseName[] = "Base";
constexpr char AName[] = "A";
constexpr char BName[] = "B";
constexpr char OtherName[] = "Other";
using BaseStep = NamedStep<BaseName>;
class StepA : public BaseStep {
public:
    static constexpr const char* ClassName = AName;
    const char* Label() const override { return AName; }
};
class StepB : public BaseStep {
public:
    static constexpr const char* ClassName = BName;
    const char* Label() const override { return BName; }
};
using OtherStep = NamedStep<OtherName>;

// A flow whose tests drive the protected registry and moves.
class TestFlow : public TBAccountFlow {
public:
    void Initialize() override {}
    void Start() override {}
    using TBAccountFlow::GetStep;
    using TBAccountFlow::IsPreviousStep;
    using TBAccountFlow::MoveToStep;
    using TBAccountFlow::RaiseOnComplete;
    using TBAccountFlow::RegisterStep;
};

class TBAccountFlowTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
    }
};

TEST_F(TBAccountFlowTest, ALookupByABaseTypeYieldsTheFirstDerivedStepRegistered) {
    TestFlow flow;
    std::vector<int> statuses;
    auto* a = flow.RegisterStep<StepA>([&](int status) { statuses.push_back(status); });
    auto* b = flow.RegisterStep<StepB>({});
    // Both steps derive from BaseStep, so the order of registration decides: StepA came first and
    // is the one found.
    EXPECT_EQ(flow.GetStep<BaseStep>(), a);
    EXPECT_EQ(flow.GetStep<StepB>(), b);
    EXPECT_EQ(flow.GetStep<OtherStep>(), nullptr);

    // A second registration keeps the first object and its handler.
    EXPECT_EQ(flow.RegisterStep<StepA>([&](int status) { statuses.push_back(100 + status); }), a);
    EXPECT_TRUE(log().Contains("Step A is already registered."));
    EXPECT_EQ(flow.Steps().size(), 2u);
    // The second handler would have added 103 to the list. A lone 3 shows that only the first one
    // is attached.
    a->Complete(3);
    EXPECT_EQ(statuses, std::vector<int>{3});
}

TEST_F(TBAccountFlowTest, MovesStopAndStartStepsAndOnlyAMoveToAnObjectSetsThePreviousStep) {
    TestFlow flow;
    auto* a = flow.RegisterStep<StepA>({});
    auto* other = flow.RegisterStep<OtherStep>({});
    flow.RegisterStep<StepB>({});

    // There is no step to leave yet, so the previous step stays null after the first move.
    flow.MoveToStep(a);
    EXPECT_EQ(flow.PreviousStep(), nullptr);
    flow.MoveToStep(other);  // from a
    EXPECT_TRUE(flow.IsPreviousStep<StepA>());
    EXPECT_FALSE(flow.IsPreviousStep<BaseStep>()) << "only the exact type counts";
    // Other is running at this point, but a move by type does not record it: the previous step is
    // still the one set by the move to an object before.
    flow.MoveToStep<StepB>();
    EXPECT_EQ(flow.CurrentStep(), flow.GetStep<StepB>());
    EXPECT_EQ(flow.PreviousStep(), a) << "a move by type leaves the previous step";
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.start", "A.stop", "Other.start", "Other.stop", "B.start"}));

    // A move to a step the flow has not registered is refused and the current step runs on.
    TestFlow empty;
    empty.MoveToStep<StepA>();
    EXPECT_EQ(empty.CurrentStep(), nullptr);
    TestFlow withoutOther;
    auto* onlyA = withoutOther.RegisterStep<StepA>({});
    withoutOther.MoveToStep(onlyA);
    // Drops the "A.start" entry, so that an empty journal below means that neither refused move
    // stopped or restarted the running step.
    Journal().clear();
    withoutOther.MoveToStep<OtherStep>();
    withoutOther.MoveToStep(nullptr);
    EXPECT_EQ(withoutOther.CurrentStep(), onlyA);
    EXPECT_TRUE(Journal().empty()) << "the running step was not stopped";
    EXPECT_TRUE(log().Contains("No step Other to move to"));
}

TEST_F(TBAccountFlowTest, StepsForwardTheScreenToTheListenersTheFlowHadAtTheirRegistration) {
    TestFlow flow;
    std::vector<std::string> heard;
    flow.OnScreen.Add([&](bool shown) { heard.push_back(shown ? "early:on" : "early:off"); });
    // StepA is registered while one listener exists and OtherStep while two do. A listener added
    // afterwards does not reach a step that is already registered, so a->Show(true) is heard as
    // "early:on" alone.
    auto* a = flow.RegisterStep<StepA>({});
    flow.OnScreen.Add([&](bool shown) { heard.push_back(shown ? "late:on" : "late:off"); });
    auto* other = flow.RegisterStep<OtherStep>({});
    a->Show(true);
    other->Show(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"early:on", "early:off", "late:off"}));
}

// A first flow that completes when the test says, counting its initialisations.
class FirstFlow : public TBAccountFlow {
public:
    // Static, because the manager makes the flows itself from the table, and the test has no
    // object to ask before that.
    static inline int initialized = 0;
    void Initialize() override { ++initialized; }
    void Start() override { Journal().push_back("first.start"); }
    void Finish(bool online) { RaiseOnComplete(online); }
};
class ChinaFlow : public TBAccountFlow {
public:
    static inline int initialized = 0;
    void Initialize() override { ++initialized; }
    void Start() override { Journal().push_back("china.start"); }
};

class TBAccountFlowManagerTest : public TBAccountFlowTest {
protected:
    void SetUp() override {
        TBAccountFlowTest::SetUp();
        Make();
    }
    // A manager as the module makes it, launched: its first flow runs.
    void Make() {
        Journal().clear();
        FirstFlow::initialized = 0;
        ChinaFlow::initialized = 0;
        TBAccountFlowTable table;
        table.first = TBAccountFlowKind::Of<FirstFlow>();
        // Only the phone login has a flow here. Email and None find no entry, which is how the
        // cases below reach TBAccountFlowNone.
        table.online.emplace(LoginTypes::PhoneNumber, TBAccountFlowKind::Of<ChinaFlow>());
        // The login type is asked for through a callback, so a test may still set flowType after
        // Launch, as long as it does so before the first flow finishes.
        manager = std::make_unique<TBAccountFlowManager>(table, [this] { return flowType; });
        manager->OnConnectedOnline.Add([this] { Journal().push_back("connected"); });
        manager->Initialize();
        manager->Launch();
    }
    // The cast relies on the first flow standing at the front of the list and on the table naming
    // FirstFlow for it.
    FirstFlow& First() { return static_cast<FirstFlow&>(*manager->Flows().front()); }
    // Declared before the manager, so it is destroyed after it: the manager holds a callback that
    // reads this member.
    LoginTypes flowType = LoginTypes::None;
    std::unique_ptr<TBAccountFlowManager> manager;
};

TEST_F(TBAccountFlowManagerTest, TheFirstFlowHandsOverByTheConnectResultAndTheFlowType) {
    struct Case {
        const char* name;
        bool online;
        LoginTypes type;
        std::vector<std::string> journal;
        bool noneFlow;
    };
    const Case cases[] = {
        {"online phone", true, LoginTypes::PhoneNumber, {"first.start", "connected", "china.start"}, false},
        {"online, no login type", true, LoginTypes::None, {"first.start", "connected"}, true},
        {"online e-mail without its flow", true, LoginTypes::Email, {"first.start", "connected"}, true},
        {"offline phone", false, LoginTypes::PhoneNumber, {"first.start"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds a new manager for each case, which also empties the journal and makes the manager
        // offline again. It leaves flowType alone, so the type is set afterwards.
        Make();
        flowType = c.type;
        EXPECT_FALSE(manager->IsOnline());
        // The connect result counts before the login type: the offline case has a phone flow in
        // the table, yet it ends in the None flow and never reports "connected".
        First().Finish(c.online);
        EXPECT_EQ(manager->IsOnline(), c.online);
        EXPECT_EQ(Journal(), c.journal);
        EXPECT_EQ(dynamic_cast<TBAccountFlowNone*>(manager->CurrentFlow()) != nullptr, c.noneFlow);
        EXPECT_TRUE(log().Contains(std::string("Selecting next flow for ") + Data::ToString(c.type)));
    }
}

TEST_F(TBAccountFlowManagerTest, AFlowTypeIsMadeAndInitialisedOncePerProcess) {
    flowType = LoginTypes::PhoneNumber;
    First().Finish(true);
    TBAccountFlow* china = manager->CurrentFlow();
    // Finishing the first flow again selects the phone flow a second time. The same object must
    // come back, without another Initialize.
    First().Finish(true);
    EXPECT_EQ(manager->CurrentFlow(), china);
    EXPECT_EQ(ChinaFlow::initialized, 1);
    EXPECT_EQ(FirstFlow::initialized, 1);
    EXPECT_EQ(manager->Flows().size(), 2u);
}

TEST_F(TBAccountFlowManagerTest, WithoutLoginTheModulesStartScreensCountAsGone) {
    int gone = 0;
    // The module instance is made before the flow finishes, because the report is heard through an
    // event of the module and not of the manager.
    TBAccount::CreateInstance().OnInitialModuleIsOutOffScreen.Add([&] { ++gone; });
    First().Finish(false);
    EXPECT_EQ(gone, 1);
}

}  // namespace
}  // namespace TB::Account::Core::Flow
