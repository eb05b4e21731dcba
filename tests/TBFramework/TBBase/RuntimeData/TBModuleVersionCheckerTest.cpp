/*
 * Checks how module versions are read from changelog files. GatherModulesVersions reads the files
 * and GetModuleVersion answers from what was gathered, so a changed file shows up after the next
 * gathering. The fixture moves the process into the test's data folder, writes the base changelog
 * there under its relative path, and moves back afterwards.
 */
#include "TBFramework/TBBase/RuntimeData/TBModuleVersionChecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"

namespace TB::Base {
namespace {

// Changelogs are read relative to the current folder, so each test runs in a folder of its own.
class TBModuleVersionCheckerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The current folder belongs to the whole process, so it is saved before the switch and
        // restored before the base class tears down.
        _previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(dataPath());
    }

    void TearDown() override {
        std::filesystem::current_path(_previousFolder);
        EngineTest::TearDown();
    }

    static void WriteBaseChangelog(const std::string& text) {
        std::filesystem::create_directories("Assets/TBFramework/TBBase");
        // Binary mode keeps "\r\n" as written on each platform. The temporary stream closes at the
        // end of the statement, so the file is complete before it is read, and opening it again
        // replaces the previous text.
        std::ofstream("Assets/TBFramework/TBBase/changelog.txt", std::ios::binary) << text;
    }

private:
    std::filesystem::path _previousFolder;
};

TEST_F(TBModuleVersionCheckerTest, VersionIsTheFirstVersionLineWithoutItsMarkers) {
    struct Case {
        std::string changelog;
        std::string expected;
    };
    // A version line starts with "v " in its first column, so the indented line and "version 3"
    // don't count. The marker is removed throughout the line: "v 2.0 (after v 1.9)" becomes "2.0
    // (after 1.9)", and the carriage return goes too.
    const std::vector<Case> cases = {
        {"Changelog\n\nv 1.4.2 - fixes\nv 1.4.1\n", "1.4.2 - fixes"},
        {"v 2.0 (after v 1.9)\r\nv 1.9\r\n", "2.0 (after 1.9)"},
        {"Changelog\n  v 1.0 indented\nversion 3\n", ""},
        {"", ""},
    };
    for (const auto& testCase : cases) {
        WriteBaseChangelog(testCase.changelog);
        TBModuleVersionChecker::GatherModulesVersions();
        EXPECT_EQ(TBModuleVersionChecker::GetModuleVersion("BaseInformationData"), testCase.expected)
            << testCase.changelog;
    }
}

TEST_F(TBModuleVersionCheckerTest, WithoutGatheringOrChangelogEveryVersionIsEmpty) {
    WriteBaseChangelog("v 1.0\n");
    // The changelog exists at this point, but a lookup doesn't read it by itself.
    EXPECT_EQ(TBModuleVersionChecker::GetModuleVersion("BaseInformationData"), "");

    std::filesystem::remove("Assets/TBFramework/TBBase/changelog.txt");
    TBModuleVersionChecker::GatherModulesVersions();
    EXPECT_EQ(TBModuleVersionChecker::GetModuleVersion("BaseInformationData"), "");
    EXPECT_EQ(TBModuleVersionChecker::GetModuleVersion("AccountInformationData"), "");
}

}  // namespace
}  // namespace TB::Base
