/*
 * Tests the search for classes defined twice at its two levels. ScanClassDefinitions turns one
 * source text into names with lines, and DuplicateClassFinder collects definitions from the
 * fixture folders and reports names found in more than one file. AddFolders has to succeed before
 * the results mean anything, so the tests assert it and print its error text on failure.
 */
#include "DuplicateClassFinder.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "ClassDefinitionScanner.h"

using namespace QuilloraClassDefs;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

const std::string Fixtures = QUILLORA_SOURCE_DIR "/tests/tools/classdefs/fixtures";

// ElementsAre compares in order, so the test that uses this relies on Definitions giving its names
// sorted.
std::vector<std::string> Names(const DuplicateClassFinder& finder) {
    std::vector<std::string> names;
    for (const auto& [name, sites] : finder.Definitions()) names.push_back(name);
    return names;
}

TEST(DuplicateClassFinderTest, AClassDefinedInTwoFilesIsReportedWithBothPlaces) {
    DuplicateClassFinder finder;
    std::string error;
    ASSERT_TRUE(finder.AddFolders(Fixtures, {"duplicate"}, {}, error)) << error;
    const auto duplicates = finder.Duplicates();
    ASSERT_EQ(duplicates.size(), 1u);
    EXPECT_EQ(DuplicateClassFinder::Report(duplicates),
              "app::utils::Helper is defined in more than one file:\n"
              "  duplicate/first.h:6\n"
              "  duplicate/second.h:7\n");
}

// Each fixture file holds a name that a careless scan would count twice; all of them are seen,
// and none is a second definition.
TEST(DuplicateClassFinderTest, NamespacesNestingFileLocalClassesDeclarationsAndSpecialisationsAreNoDuplicates) {
    DuplicateClassFinder finder;
    std::string error;
    ASSERT_TRUE(finder.AddFolders(Fixtures, {"distinct"}, {}, error)) << error;
    EXPECT_THAT(finder.Duplicates(), IsEmpty()) << DuplicateClassFinder::Report(finder.Duplicates());
    // Template arguments are part of the name, which keeps a specialisation apart from its primary
    // template and from the others. Enclosing namespaces and classes do the same for the two
    // Records and the three Options.
    EXPECT_THAT(Names(finder), ElementsAre("CRecord", "Sample", "Traits", "Traits<int>", "Traits<std::shared_ptr<T>>",
                                           "Traits<std::vector<T,Allocator>>", "first::Reader", "first::Reader::Options",
                                           "first::Record", "second::Record", "second::Record::Options",
                                           "second::v1::Options"));
}

TEST(DuplicateClassFinderTest, AnExcludedFolderIsNotScannedAndAMissingOneIsAnError) {
    DuplicateClassFinder finder;
    std::string error;
    // The dot takes in the whole fixture folder, so without the exclusion the Helper pair would be
    // reported. The count of six depends on the fixtures and changes when a scanned file is added
    // outside duplicate.
    ASSERT_TRUE(finder.AddFolders(Fixtures, {"."}, {"duplicate"}, error)) << error;
    EXPECT_THAT(finder.Duplicates(), IsEmpty());
    EXPECT_EQ(finder.FileCount(), 6);

    EXPECT_FALSE(finder.AddFolders(Fixtures, {"absent"}, {}, error));
    EXPECT_THAT(error, HasSubstr("absent' is not a folder"));
}

// How the scanner names what it finds, and where.
TEST(ClassDefinitionScannerTest, NamesEachDefinitionByItsScopesAndLine) {
    // Each expectation is name@line, with lines counted from 1. Forward declarations, enums and
    // classes local to a function or lambda give nothing, but the scan must find its way out of a
    // function body again: T::N follows one and is still found. Both branches of an #if are read,
    // so P appears twice, at 2 and 4. Braces and keywords inside strings and comments don't count,
    // even after an escaped quote.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"namespace a::b { struct S {}; }", {"a::b::S@1"}},
        {"namespace a { namespace b {\nclass C { class D {}; };\n} }", {"a::b::C@2", "a::b::C::D@2"}},
        {"namespace a { struct Outer::Inner : Base {\n}; }", {"a::Outer::Inner@1"}},
        {"class [[nodiscard]] alignas(8) Attributed final {};", {"Attributed@1"}},
        {"union U { int i; float f; };", {"U@1"}},
        {"template <class T> struct X; template <class T, class U = X<int>> class Y;", {}},
        {"struct stat info{}; void f(struct Tag* tag) {}", {}},
        {"enum class E { A }; enum struct F : int { B }; enum G { C };", {}},
        {"void F() { struct L {}; auto g = [] { class M {}; }; }", {}},
        {"struct T { void f() { struct L {}; } struct N {}; };", {"T@1", "T::N@1"}},
        {"namespace alias = other::name; struct Z {};", {"Z@1"}},
        {"#if A\nstruct P { int a; };\n#else\nstruct P { long a; };\n#endif", {"P@2", "P@4"}},
        {"const char* s = \"\\\" struct Q {\"; // struct R {}\nstruct S {};", {"S@2"}},
    };
    for (const auto& [source, expected] : cases) {
        std::vector<std::string> found;
        for (const auto& definition : ScanClassDefinitions(source))
            found.push_back(definition.name + "@" + std::to_string(definition.line));
        // Compares whole lists, so a surplus name, a missing one or a changed order fails too. The
        // source is printed because the cases have no names.
        EXPECT_EQ(found, expected) << source;
    }
}

}  // namespace
