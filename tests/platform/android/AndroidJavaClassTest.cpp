#include "android/AndroidJavaClass.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "android/AndroidJavaObject.h"
#include "android/AndroidNativeRegistry.h"
#include "android/TBBaseAndroidSettingsStandIn.h"
#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"

namespace {

using android::AndroidJavaClass;
using android::AndroidJavaException;
using android::AndroidJavaObject;
using android::AndroidNativeRegistry;
using android::AndroidValue;

constexpr const char* EchoClass = "com.tobrik.test.Echo";

// Records every call and answers what the test put in `answer`.
class EchoStandIn : public android::AndroidNativeClass {
public:
    EchoStandIn() : AndroidNativeClass(EchoClass) {}

    // `echo` is the one static method known here. Another name is refused before anything is
    // recorded, so lastArgs and staticCalls describe accepted calls only.
    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override {
        if (method != "echo") ThrowNoSuchMethod(method);
        lastArgs = args;
        ++staticCalls;
        return answer;
    }
    // Notes the arguments first and leaves the instance number to the base class; the tests
    // compare that number with instanceId().
    int NewObject(const std::vector<AndroidValue>& args) override {
        constructorArgs.push_back(args);
        return AndroidNativeClass::NewObject(args);
    }
    // `id` answers the number the call was routed with, which shows a test which instance it
    // reached. Other names go to the base class, where `nope` is expected to end in a
    // NoSuchMethodError.
    AndroidValue Call(int instanceId, const std::string& method, const std::vector<AndroidValue>& args) override {
        if (method != "id") return AndroidNativeClass::Call(instanceId, method, args);
        return instanceId;
    }

    // Stays until a test replaces it, so one value can be read back as several C++ types in a row.
    AndroidValue answer;
    std::vector<AndroidValue> lastArgs;
    // One entry for each object made, in order; an object made without arguments adds an empty
    // vector.
    std::vector<std::vector<AndroidValue>> constructorArgs;
    int staticCalls = 0;
};

class AndroidJavaClassTest : public engine::testing::EngineTest {
protected:
    // A test that needs another platform switches it after this. The pointer kept in `echo` lets a
    // test read the records even after the registry holds something else under the name.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        echo = std::make_shared<EchoStandIn>();
        AndroidNativeRegistry::Register(EchoClass, echo);
    }

    std::shared_ptr<EchoStandIn> echo;
};

// Turns a throw into its text, so one comparison checks both that the call threw and what it said.
// Only AndroidJavaException is caught; another type escapes and fails the test. A call that
// returns normally gives a marker text that equals none of the expected messages.
template <class F>
std::string ThrownMessage(F&& call) {
    try {
        call();
    } catch (const AndroidJavaException& exception) {
        return exception.what();
    }
    return "(nothing thrown)";
}

TEST_F(AndroidJavaClassTest, OffAndroidEveryEntryPointThrows) {
    // Both are made while the platform is still Android, so the loop can show that existing
    // objects refuse calls after a switch, not only that new ones cannot be made.
    const AndroidJavaClass madeOnAndroid(EchoClass);
    const AndroidJavaObject objectMadeOnAndroid(EchoClass);
    for (auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::IPhonePlayer,
                          engine::RuntimePlatform::LinuxEditor}) {
        engine::Application::SetPlatform(platform);
        const std::string expected = "AndroidJavaClass is only available on Android";
        EXPECT_EQ(ThrownMessage([] { AndroidJavaClass javaClass(EchoClass); }), expected);
        EXPECT_EQ(ThrownMessage([&] { madeOnAndroid.CallStatic("echo"); }), expected);
        // The object type reports the same text as the class type, with AndroidJavaClass in it.
        EXPECT_EQ(ThrownMessage([] { AndroidJavaObject object(EchoClass); }), expected);
        EXPECT_EQ(ThrownMessage([&] { objectMadeOnAndroid.Call<int>("id"); }), expected);
    }
    EXPECT_EQ(echo->staticCalls, 0);
}

TEST_F(AndroidJavaClassTest, UnknownClassesAndMethodsThrowJavaErrors) {
    EXPECT_EQ(ThrownMessage([] { AndroidJavaClass javaClass("com.tobrik.Missing"); }),
              "java.lang.ClassNotFoundException: com.tobrik.Missing");
    EXPECT_EQ(ThrownMessage([] { AndroidJavaObject object("com.tobrik.Missing"); }),
              "java.lang.ClassNotFoundException: com.tobrik.Missing");
    // The fixture did not register this class, so it is found among the registry's defaults. The
    // message joins the class and method names with a dot.
    EXPECT_EQ(ThrownMessage([] { AndroidJavaClass(android::TBBaseAndroidSettingsStandIn::ClassName).CallStatic("nope"); }),
              "java.lang.NoSuchMethodError: com.tobrik.tbbase.TBBaseAndroidSettings.nope");
    EXPECT_EQ(ThrownMessage([] { AndroidJavaObject(EchoClass).Call("nope"); }),
              "java.lang.NoSuchMethodError: com.tobrik.test.Echo.nope");

    const AndroidJavaClass javaClass(EchoClass);
    AndroidNativeRegistry::Register(EchoClass, nullptr);
    EXPECT_EQ(ThrownMessage([&] { javaClass.CallStatic("echo"); }), "java.lang.ClassNotFoundException: com.tobrik.test.Echo")
        << "a class removed after the object was made is gone for its calls too";
}

// Find answers what the constructor would, without throwing.
TEST_F(AndroidJavaClassTest, FindGivesTheClassOrTheConstructorsMessage) {
    std::string why;
    const auto found = AndroidJavaClass::Find(EchoClass, &why);
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(why.empty());
    found->CallStatic("echo");
    EXPECT_EQ(echo->staticCalls, 1);

    // `why` is reused on purpose: a failed Find has to replace its text, here and again after the
    // platform changes.
    EXPECT_FALSE(AndroidJavaClass::Find("com.tobrik.Missing", &why));
    EXPECT_EQ(why, "java.lang.ClassNotFoundException: com.tobrik.Missing");

    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(AndroidJavaClass::Find(EchoClass, &why));
    EXPECT_EQ(why, "AndroidJavaClass is only available on Android");
    EXPECT_FALSE(AndroidJavaClass::Find(EchoClass)) << "the reason is optional";
}

TEST_F(AndroidJavaClassTest, ArgumentsArriveAsJavaValuesInOrder) {
    const std::string text = "汉字";
    const std::vector<std::string> list{"a", "b"};
    // Literals and string views are expected as strings and the short 3 as an int. The value 1 <<
    // 40 needs more than 32 bits, so a cut to int would show. The list stays a single argument and
    // is not spread out.
    AndroidJavaClass(EchoClass).CallStatic("echo", "literal", text, std::string_view("view"), 7, int64_t{1} << 40,
                                           short{3}, 1.5f, 2.25, true, list);
    const std::vector<AndroidValue> expected{std::string("literal"), text, std::string("view"), 7, int64_t{1} << 40,
                                             3, 1.5f, 2.25, true, list};
    EXPECT_EQ(echo->lastArgs, expected);
}

TEST_F(AndroidJavaClassTest, AnswersConvertWithJavaWideningOnly) {
    const AndroidJavaClass javaClass(EchoClass);

    // An int widens to long and double but does not become a boolean.
    echo->answer = 42;
    EXPECT_EQ(javaClass.CallStatic<int>("echo"), 42);
    EXPECT_EQ(javaClass.CallStatic<int64_t>("echo"), 42);
    EXPECT_EQ(javaClass.CallStatic<double>("echo"), 42.0);
    EXPECT_EQ(ThrownMessage([&] { javaClass.CallStatic<bool>("echo"); }),
              "java.lang.ClassCastException: com.tobrik.test.Echo.echo answered int");

    // The value 5 would fit an int, yet it is refused: the type of the answer decides, not its
    // size.
    echo->answer = int64_t{5};
    EXPECT_EQ(ThrownMessage([&] { javaClass.CallStatic<int>("echo"); }),
              "java.lang.ClassCastException: com.tobrik.test.Echo.echo answered long")
        << "narrowing would lose information";

    // Null has a reading for strings, plain or optional, but none for a number, so the int form
    // throws.
    echo->answer = std::monostate{};
    EXPECT_EQ(javaClass.CallStatic<std::string>("echo"), "") << "a null string reads as empty";
    EXPECT_EQ(javaClass.CallStatic<std::optional<std::string>>("echo"), std::nullopt);
    EXPECT_EQ(ThrownMessage([&] { javaClass.CallStatic<int>("echo"); }),
              "java.lang.ClassCastException: com.tobrik.test.Echo.echo answered null");

    echo->answer = std::string("value");
    EXPECT_EQ(javaClass.CallStatic<std::optional<std::string>>("echo"), "value");
    EXPECT_EQ(javaClass.CallStatic<AndroidValue>("echo"), AndroidValue(std::string("value")));
    EXPECT_NO_THROW(javaClass.CallStatic("echo")) << "the void form drops any answer";
}

TEST_F(AndroidJavaClassTest, CallsReachTheStandInRegisteredAtCallTime) {
    const AndroidJavaClass javaClass(EchoClass);
    auto replacement = std::make_shared<EchoStandIn>();
    replacement->answer = std::string("new");
    AndroidNativeRegistry::Register(EchoClass, replacement);

    EXPECT_EQ(javaClass.CallStatic<std::string>("echo"), "new");
    EXPECT_EQ(echo->staticCalls, 0);
}

TEST_F(AndroidJavaClassTest, ObjectsAreMadeWithTheirArgumentsAndCalledByInstance) {
    const AndroidJavaObject first(EchoClass, "context", 3);
    const AndroidJavaObject second(EchoClass);

    ASSERT_EQ(echo->constructorArgs.size(), 2u);
    EXPECT_EQ(echo->constructorArgs[0], (std::vector<AndroidValue>{std::string("context"), 3}));
    EXPECT_TRUE(echo->constructorArgs[1].empty());
    EXPECT_NE(first.instanceId(), second.instanceId());
    EXPECT_EQ(first.Call<int>("id"), first.instanceId());
    EXPECT_EQ(second.Call<int>("id"), second.instanceId());
}

}  // namespace
