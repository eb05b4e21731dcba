/*
 * Checks the small helpers of the framework: the registry that lists and creates implementers by
 * unit, the text-to-bool converter, the event cleaner, the record cloner and the app icon manager.
 * The registry tests share one set of registrations and vary the assembly data file, which decides
 * which units are listed and in which order. The other tests each drive their helper directly and
 * read the result from return values, event counts and the log.
 */
#include <gmock/gmock.h>

#include "FakeModules.h"
#include "TBFramework/TBBase/Utilities/TBAppIconManager.h"
#include "TBFramework/TBBase/Utilities/TBBaseActionCleaner.h"
#include "TBFramework/TBBase/Utilities/TBBaseBoolConverter.h"
#include "TBFramework/TBBase/Utilities/TBBaseCloneHelper.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

using namespace TB::Base;
using ::testing::ElementsAre;

namespace {

class TBBaseUtilitiesTest : public engine::testing::EngineTest {
protected:
    // The extra argument "Quillora" puts the diagnostics proxy in that unit; the two registered
    // without it belong to TBFramework. The diagnostics proxy is registered between the other two,
    // so a list in plain registration order would differ from one grouped by unit.
    void RegisterUnits() {
        TBBaseReflectionHelper::Register<ITBBaseModuleProxy, fakes::FakeProxy<fakes::Account>>("TBAccountProxy");
        TBBaseReflectionHelper::Register<ITBBaseModuleProxy, fakes::FakeGameProxy>("TBDiagnosticsProxy", "Quillora");
        TBBaseReflectionHelper::Register<ITBBaseModuleProxy, fakes::FakeProxy<fakes::WeChat>>("TBWeChat");
    }
};

TEST_F(TBBaseUtilitiesTest, RegistryWithoutAssemblyDataListsTheFrameworkUnitOnly) {
    RegisterUnits();
    EXPECT_THAT(TBBaseReflectionHelper::GetInterfaceImplementers<ITBBaseModuleProxy>(), ElementsAre("TBAccountProxy", "TBWeChat"));
    // Creating instances follows the same filter as listing names: two of the three registered
    // proxies are made.
    EXPECT_EQ(TBBaseReflectionHelper::CreateInstance<ITBBaseModuleProxy>().size(), 2u);
}

TEST_F(TBBaseUtilitiesTest, RegistryFollowsTheNamedUnitsInOrder) {
    RegisterUnits();
    // Quillora is named first, so its proxy leads although it was registered second. Inside
    // TBFramework the order of registration holds.
    WriteResource("TBAssemblyData.json", R"({"runtimeAssemblies":["Quillora","TBFramework"]})");
    EXPECT_THAT(TBBaseReflectionHelper::GetInterfaceImplementers<ITBBaseModuleProxy>(),
                ElementsAre("TBDiagnosticsProxy", "TBAccountProxy", "TBWeChat"));
}

TEST_F(TBBaseUtilitiesTest, RegistryFallsBackOnBadAssemblyData) {
    RegisterUnits();
    // A unit that nobody registered is logged as an error and passed over; TBFramework, named
    // after it, is still listed.
    WriteResource("TBAssemblyData.json", R"({"runtimeAssemblies":["Quillora","Nowhere","TBFramework"]})");
    EXPECT_THAT(TBBaseReflectionHelper::GetInterfaceImplementers<ITBBaseModuleProxy>(),
                ElementsAre("TBDiagnosticsProxy", "TBAccountProxy", "TBWeChat"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "TBBaseReflectionHelper: Error with reflection: "));

    // The second half needs a fresh registry that has not yet taken in the first file, so the
    // units are registered again after the restart.
    Restart();
    RegisterUnits();
    // A file that cannot be parsed counts as no file: the list falls back to the framework unit
    // and the diagnostics proxy drops out.
    WriteResource("TBAssemblyData.json", "{broken");
    EXPECT_THAT(TBBaseReflectionHelper::GetInterfaceImplementers<ITBBaseModuleProxy>(), ElementsAre("TBAccountProxy", "TBWeChat"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Error loading assembly data: "));
}

TEST_F(TBBaseUtilitiesTest, BoolConverterAcceptsSevenTextsCaseIgnored) {
    struct Case {
        const char* text;
        bool ok;
        bool value;
    };
    for (const Case& c : {Case{"TRUE", true, true}, Case{"t", true, true}, Case{"1", true, true}, Case{"F", true, false},
                          Case{"false", true, false}, Case{"0", true, false}, Case{"", true, false}, Case{"yes", false, false}}) {
        // Starts from the opposite of the expected value, so a converter that accepts the text but
        // forgets to write the result is caught. For "0" the variable begins as true and must end
        // as false.
        bool value = !c.value;
        EXPECT_EQ(TBBaseBoolConverter::TryToBoolean(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    try {
        TBBaseBoolConverter::ToBoolean("yes");
        // Reached when nothing was thrown. ToBoolean has to throw for a text that TryToBoolean
        // answers with false.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "You can't cast a weird value to a bool!");
    }
}

class Holder : public engine::Behaviour {
public:
    int calls = 0;
    void Handle() { ++calls; }
};

TEST_F(TBBaseUtilitiesTest, ActionCleanerDropsDestroyedTargetsAndWarnsOfPlainCallables) {
    auto* holder = engine::GameObject::Create("H")->AddComponent<Holder>();
    engine::Event<> action;
    // Bind ties the handler to its holder, which lets the cleaner find out later that the target
    // is gone. A live target has to survive the first cleaning.
    action += engine::Bind(holder, &Holder::Handle);
    TBBaseActionCleaner::CleanAction(action);
    EXPECT_EQ(action.Count(), 1);
    // Destroys at once instead of at the end of the frame, so the next cleaning already meets a
    // dead target.
    engine::DestroyImmediate(holder->gameObject());
    TBBaseActionCleaner::CleanAction(action);
    EXPECT_TRUE(action.empty());

    // A plain lambda carries no target to check, so the cleaner keeps it and warns on every pass:
    // two passes give two warnings and still one handler.
    action += [] {};
    TBBaseActionCleaner::CleanAction(action);
    TBBaseActionCleaner::CleanAction(action);
    EXPECT_EQ(action.Count(), 1);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "could not be unassigned!"), 2);
}

struct Sample {
    int a = 0;
    std::vector<std::string> names;
    int notSerialised = 7;
};
// Names the fields that take part in serialisation. notSerialised is left out, so a clone gets its
// default of 7 and not the source's 9.
ENGINE_JSON_RECORD(Sample, a, names)

TEST_F(TBBaseUtilitiesTest, CloneCopiesTheSerialisedFieldsAndAppIconOnlyLogs) {
    Sample s;
    s.a = 3;
    s.names = {"汉", "字"};
    s.notSerialised = 9;
    const Sample copy = TBBaseCloneHelper::CloneByXmlSerialization(s);
    EXPECT_EQ(copy.a, 3);
    EXPECT_EQ(copy.names, s.names);
    EXPECT_EQ(copy.notSerialised, 7);

    // Setting an icon leaves a log line and nothing more; the getter does not give "Spring" back.
    TBAppIconManager::SetAppIcon("Spring");
    EXPECT_EQ(TBAppIconManager::GetAppIcon(), "");
    EXPECT_TRUE(log().Contains("TBAppIconManager: SetAppIcon Spring"));
    EXPECT_TRUE(log().Contains("TBAppIconManager: GetAppIcon"));
}

}  // namespace
