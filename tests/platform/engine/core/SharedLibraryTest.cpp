/*
 * Checks opening a shared library by name, binding typed function pointers from it, and loading a
 * table of functions once. Failures come back as false or null with a message in the error string,
 * so the tests check the text too. The working cases need a system whose math library is called
 * libm.so.6, as with glibc on Linux.
 */
#include "engine/core/SharedLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::HasSubstr;

TEST(SharedLibraryTest, AMissingLibraryIsRefusedWithItsName) {
    SharedLibrary library;
    std::string error;
    EXPECT_FALSE(SharedLibrary::TryOpen("libquillora-not-installed.so.3", library, error));
    EXPECT_THAT(error, HasSubstr("cannot load libquillora-not-installed.so.3 ("));
    double (*function)(double) = nullptr;
    std::string symbolError;
    // A failed open leaves the object without a library, and Bind on it must refuse with a message
    // of its own.
    EXPECT_FALSE(library.Bind(function, "cos", symbolError));
    EXPECT_THAT(symbolError, HasSubstr("no library is open"));
}

TEST(SharedLibraryTest, BindsTheLibrarysFunctionsAndNamesAMissingOne) {
    SharedLibrary library;
    std::string error;
    ASSERT_TRUE(SharedLibrary::TryOpen("libm.so.6", library, error)) << error;
    EXPECT_EQ(library.soname(), "libm.so.6");
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(library.Bind(cosine, "cos", error)) << error;
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    void (*missing)() = nullptr;
    EXPECT_FALSE(library.Bind(missing, "quillora_no_such_function", error));
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(error, "libm.so.6 has no function quillora_no_such_function (a version too old?)");
}

// Two separate types, because LoadOnce keeps its result per type: the failure kept for one must
// not affect the table kept for the other.
struct MathFunctions {
    double (*cosine)(double) = nullptr;
};
struct MissingFunctions {
    void (*missing)() = nullptr;
};
// These are globals because the loaders are turned into plain function pointers by the unary plus,
// which works only for lambdas that capture nothing.
int mathLoads = 0, missingLoads = 0;

// The first caller loads; every later one, from any thread, gets what that load left, a failure
// included, without loading again.
TEST(SharedLibraryTest, FunctionsAreLoadedOnceAndAFailureIsKept) {
    const auto loadMath = +[](MathFunctions& f, std::string& e) {
        ++mathLoads;
        SharedLibrary library;
        return SharedLibrary::TryOpen("libm.so.6", library, e) && library.Bind(f.cosine, "cos", e);
    };
    const auto loadMissing = +[](MissingFunctions&, std::string& e) {
        ++missingLoads;
        e = "cannot load it";
        return false;
    };
    std::string error;
    const MathFunctions* math = SharedLibrary::LoadOnce<MathFunctions>(loadMath, error);
    ASSERT_NE(math, nullptr) << error;
    EXPECT_DOUBLE_EQ(math->cosine(0.0), 1.0);
    EXPECT_EQ(SharedLibrary::LoadOnce<MathFunctions>(loadMath, error), math);
    EXPECT_EQ(SharedLibrary::LoadOnce<MissingFunctions>(loadMissing, error), nullptr);
    EXPECT_EQ(error, "cannot load it");
    // Emptied so that the second call has to supply the kept message again, and not leave the
    // caller with null and no reason.
    error.clear();
    EXPECT_EQ(SharedLibrary::LoadOnce<MissingFunctions>(loadMissing, error), nullptr);
    EXPECT_EQ(error, "cannot load it");
    EXPECT_EQ(mathLoads, 1);
    EXPECT_EQ(missingLoads, 1);
}

}  // namespace
}  // namespace engine
