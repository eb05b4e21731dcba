// The clipboard a headless run copies to is the process's own, and a
// system clipboard that refuses a copy is reported, not taken as done.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/GUIUtility.h"

#include "UITest.h"

namespace engine::ui::test {
namespace {

class RefusingClipboard final : public ClipboardBackend {
public:
    std::string Text() override { return "old"; }
    bool SetText(const std::string&) override { return false; }
};

class GUIUtilityTest : public UITest {};

TEST_F(GUIUtilityTest, AHeadlessCopyIsPastedBack) {
    EXPECT_EQ(GUIUtility::systemCopyBuffer(), "");
    ASSERT_TRUE(GUIUtility::SetSystemCopyBuffer("20261231123"));
    EXPECT_EQ(GUIUtility::systemCopyBuffer(), "20261231123");
}

TEST_F(GUIUtilityTest, ARefusedCopyIsReportedAndTheOldTextStays) {
    GUIUtility::InstallClipboard(std::make_shared<RefusingClipboard>());
    EXPECT_FALSE(GUIUtility::SetSystemCopyBuffer("new"));
    EXPECT_EQ(GUIUtility::systemCopyBuffer(), "old");
    EXPECT_EQ(log().Count(LogType::Warning, "the clipboard refused the text"), 1);
    GUIUtility::InstallClipboard(nullptr);
    EXPECT_EQ(GUIUtility::systemCopyBuffer(), "");
}

}  // namespace
}  // namespace engine::ui::test
