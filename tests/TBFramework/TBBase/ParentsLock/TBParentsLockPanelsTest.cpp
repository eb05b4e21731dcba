/*
 * Drives the three lock panels directly: the arithmetic panel for CN, its slider variant and the
 * year-of-birth gate. Each test opens one through the shared fixture, lets the opening scale
 * finish, feeds it keys, digits or slider values, and advances time past the shakes and closes
 * before reading the recorded outcomes and analytics. Arithmetic and year panels count attempts
 * from 1 and add one per wrong answer. The formula reader and the year input are also tested
 * alone, without a panel.
 */
#include <gmock/gmock.h>

#include "ParentsLockTestSupport.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockChinaEasy.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockChinaHard.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockYearOfBirth.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using namespace TB::Base;
using ::testing::ElementsAre;

class TBParentsLockPanelsTest : public parents_lock_test::PanelTest {
protected:
    // Must come before the arithmetic panel is opened, because the question is set by the time
    // Open returns.
    void WriteFormulas(const std::string& table) { WriteResource("ParentsLockFormulas/Formulas.csv", table); }
    // Finds a key by the number it carries, not by position. A number that no key has gives null,
    // so tests use only numbers on the pad.
    TBParentsLockChinaHardKeyPad* Key(TBParentsLockBase* panel, int number) {
        for (auto* key : panel->gameObject()->GetComponentsInChildren<TBParentsLockChinaHardKeyPad>()) {
            if (key->Number == number) return key;
        }
        return nullptr;
    }
    // Down and up each get a frame of their own, so that two calls in a row count as two separate
    // presses.
    void PressBack() {
        engine::Input::InjectKeyDown(engine::KeyCode::Escape);
        Step();
        engine::Input::InjectKeyUp(engine::KeyCode::Escape);
        Step();
    }
};

// Wrong input locks the panel for the shake, and keys pressed meanwhile are ignored. The right
// answer 56 pressed during the shake does not pass; only the press after it does, with the count
// at 2.
TEST_F(TBParentsLockPanelsTest, ArithmeticWrongThenRightPassesWithTwoAttempts) {
    WriteFormulas("7x8");
    auto* hard = Open<TBParentsLockChinaHard>("TBParentsLock_CN_Hard");
    EXPECT_EQ(hard->_formulaText->text(), "7x8=");
    Opened();
    hard->OnKeyPadButtonPressed(Key(hard, 12));
    EXPECT_FALSE(hard->IsInteractable()) << "the failure shake";
    hard->OnKeyPadButtonPressed(Key(hard, 56));
    // Just longer than the 1.15 s shake, so input is open again.
    RunFor(1.2f);
    EXPECT_TRUE(hard->IsInteractable());
    EXPECT_EQ(hard->Attempts(), 2);
    hard->OnKeyPadButtonPressed(Key(hard, 56));
    RunFor(0.3f);
    EXPECT_TRUE(outcomes.empty()) << "the close waits 0.4 s";
    // Brings the wait to 0.5 s, past the 0.4 s close, when the outcome is delivered.
    RunFor(0.2f);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].IsPassed());
    EXPECT_EQ(outcomes[0].Attempts(), 2);
    EXPECT_TRUE(closed);
    EXPECT_THAT(events, ElementsAre("ParentLockH_Open", "ParentLockH_Pass"));
}

// The answer is 7, so 12 and 18 are both wrong. The count goes 1, 2, 3 and the second miss fails
// the lock, but the outcome arrives only after the second shake and the scale-down have both run.
TEST_F(TBParentsLockPanelsTest, ArithmeticTwoWrongKeysFailAfterTheShakeAndTheScaleDown) {
    WriteFormulas("63÷9");
    auto* hard = Open<TBParentsLockChinaHard>("TBParentsLock_CN_Hard");
    Opened();
    hard->OnKeyPadButtonPressed(Key(hard, 12));
    RunFor(1.2f);
    hard->OnKeyPadButtonPressed(Key(hard, 18));
    RunFor(1.2f);
    EXPECT_TRUE(outcomes.empty());
    RunFor(0.4f);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].IsPassed());
    EXPECT_EQ(outcomes[0].Attempts(), 3);
    EXPECT_THAT(events, ElementsAre("ParentLockH_Open", "ParentLockH_Failed"));
}

TEST_F(TBParentsLockPanelsTest, TheFailureShakeMovesOnlyXAndTakes115Seconds) {
    WriteFormulas("7x8");
    auto* hard = Open<TBParentsLockChinaHard>("TBParentsLock_CN_Hard");
    Opened();
    auto* target = hard->FailedAnimationTarget;
    const auto start = target->anchoredPosition();
    hard->OnKeyPadButtonPressed(Key(hard, 12));
    float lowest = start.x, highest = start.x;
    // Sixty steps of 1/60 s cover one second of the shake, sampled each frame to find the furthest
    // points on both sides.
    for (int i = 0; i < 60; ++i) {
        Step(1.0f / 60.0f);
        lowest = std::min(lowest, target->anchoredPosition().x);
        highest = std::max(highest, target->anchoredPosition().x);
        EXPECT_FLOAT_EQ(target->anchoredPosition().y, start.y);
    }
    // The tolerance of 2 is there because frames may fall slightly before or after the peak.
    EXPECT_NEAR(highest - start.x, TBParentsLockBase::ShakeOffset, 2.0f);
    EXPECT_NEAR(start.x - lowest, TBParentsLockBase::ShakeOffset, 2.0f);
    EXPECT_FALSE(hard->IsInteractable()) << "one second in, still shaking";
    RunFor(0.2f);
    EXPECT_TRUE(hard->IsInteractable());
    // The target must end exactly where it began, or repeated failures would make the panel drift.
    EXPECT_FLOAT_EQ(target->anchoredPosition().x, start.x);
}

TEST_F(TBParentsLockPanelsTest, FormulaCellsAndTheCsvRules) {
    struct Case {
        const char* cell;
        bool valid;
        int result;
    };
    // The letter x multiplies and ÷ divides; the sign × is refused. Spaces around the parts are
    // ignored, and a minus sign is allowed on the first number. Division drops the fraction toward
    // zero, so -7÷2 gives -3. Division by zero and more than two factors give no formula.
    for (const Case c : {Case{"12x3", true, 36}, Case{" 6 x 7 ", true, 42}, Case{"-4x2", true, -8}, Case{"63÷9", true, 7},
                         Case{"-7÷2", true, -3}, Case{"6×7", false, 0}, Case{"5÷0", false, 0}, Case{"3x", false, 0},
                         Case{"1x2x3", false, 0}, Case{"", false, 0}, Case{"axb", false, 0}}) {
        auto formula = TBParentsLockFormulasReader::GetFormula(c.cell);
        EXPECT_EQ(formula != nullptr, c.valid) << c.cell;
        if (formula) {
            EXPECT_EQ(formula->GetResult(), c.result) << c.cell;
        }
    }
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "This formula 6×7 has format error!"));
    // Doubled quotes inside a quoted cell become one, text after the closing quote is dropped, and
    // a trailing comma adds no cell. The empty line gives no row, and neither does the last line,
    // which has no line break.
    EXPECT_THAT(TBParentsLockFormulasReader::ReadCsv("\"8x9\",a,,\"say \"\"hi\"\"\"tail,b,\n2x3\r\n\nlost"),
                ElementsAre(ElementsAre("8x9", "a", "", "say \"hi\"", "b"), ElementsAre("2x3")));
    // Of the five cells, 8x9 and 6 x 7 are valid, while 5÷0, the empty cell and 3x are not, which
    // leaves two.
    WriteFormulas("\"8x9\", 6 x 7 ,5÷0,,3x");
    TBParentsLockFormulasReader reader;
    EXPECT_EQ(reader.GetCSVData().size(), 2u) << "the valid cells stay, the others are logged";
    // The file is emptied under the same reader to prove that the second call does not read it
    // again.
    WriteFormulas("");
    EXPECT_EQ(reader.GetCSVData().size(), 2u) << "read once and kept";
}

// A formula whose result is on no key could never be answered, so the shipped table and the key
// numbers must be changed together.
TEST_F(TBParentsLockPanelsTest, EveryResultOfTheShippedTableHasAKey) {
    std::filesystem::create_directories(contentPath() / "Resources" / "ParentsLockFormulas");
    std::filesystem::copy_file(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content/Resources/ParentsLockFormulas/Formulas.csv",
                               contentPath() / "Resources" / "ParentsLockFormulas" / "Formulas.csv");
    TBParentsLockFormulasReader reader;
    const auto& formulas = reader.GetCSVData();
    ASSERT_GE(formulas.size(), 20u);
    const auto& keys = TBParentsLockTemplates::HardKeyNumbers();
    for (const auto& formula : formulas) {
        EXPECT_NE(std::find(keys.begin(), keys.end(), formula->GetResult()), keys.end())
            << formula->Num1 << formula->Operator() << formula->Num2;
    }
    // Rejected cells are logged as errors, so a count of zero shows that the shipped table has no
    // bad formula.
    EXPECT_EQ(log().Count(engine::LogType::Error, ""), 0);
}

// Age is the fixed year less the typed one, with both limits included: 2012 gives 14 and 1926
// gives 100, which pass, while 2013 gives 13 and 1925 gives 101, which do not.
TEST_F(TBParentsLockPanelsTest, YearOfBirthAcceptsAgesFrom14To100) {
    TBParentsLockYearOfBirthNumInput::SetCurrentYearForTesting(2026);
    for (const auto& [year, passes] : std::vector<std::pair<int, bool>>{{2012, true}, {1926, true}, {2013, false}, {1925, false}}) {
        TBParentsLockYearOfBirthNumInput input;
        for (char d : std::to_string(year)) input.AddNumber(d - '0');
        EXPECT_EQ(input.CheckResult(), passes) << year;
    }
}

// The year 2020 gives an age of 6 and is refused. Three misses leave the gate open and the fourth
// closes it, so the count ends at 1 + 4 = 5.
TEST_F(TBParentsLockPanelsTest, TheFourthWrongYearFails) {
    TBParentsLockYearOfBirthNumInput::SetCurrentYearForTesting(2026);
    auto* panel = Open<TBParentsLockYearOfBirthParentsLock>("TBParentsLock_Global");
    Opened();
    for (int attempt = 0; attempt < 4; ++attempt) {
        for (int d : {2, 0, 2, 0}) panel->AddNumber(d);
        // Outlasts the shake, so the digits of the next attempt are accepted.
        RunFor(1.2f);
    }
    RunFor(0.5f);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].IsPassed());
    EXPECT_EQ(outcomes[0].Attempts(), 5);
    EXPECT_THAT(events, ElementsAre("Lock_Show", "Lock_Fail")) << "no Lock_Close";
}

// Back removes one digit at a time and cancels only when none is left: two digits take two
// presses, and the third closes the lock. Cancelling is not a wrong answer, so the count stays at
// 1 and Lock_Close is logged instead of Lock_Fail.
TEST_F(TBParentsLockPanelsTest, TheBackKeyDeletesDigitsThenCancelsButNotDuringTheOpening) {
    auto* panel = Open<TBParentsLockYearOfBirthParentsLock>("TBParentsLock_Global");
    PressBack();
    EXPECT_TRUE(outcomes.empty()) << "ignored during the opening scale";
    Opened();
    panel->AddNumber(1);
    panel->AddNumber(9);
    PressBack();
    PressBack();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(panel->_numInput->_numTexts[0]->text(), "");
    PressBack();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].IsPassed());
    EXPECT_EQ(outcomes[0].Attempts(), 1);
    EXPECT_THAT(events, ElementsAre("Lock_Show", "Lock_Close"));
}

// Letting go at 96 or more passes. Below that the slider returns to 0, and the release counts as
// wrong only above 50: here 51 and 95 count, 50 does not.
TEST_F(TBParentsLockPanelsTest, TheSliderPassesAt96PercentAndCountsWrongReleasesPastHalf) {
    TBParentsLockDataManager::ShowData data;
    // A named access point adds the ParentLockE_Access event before the open event; the cancelling
    // test sets none and sees no such event.
    data.AccessPoint = "Store";
    auto* easy = Open<TBParentsLockChinaEasy>("TBParentsLock_CN_Easy", data);
    Opened();
    auto release = [&](float value) {
        easy->OnPointDown();
        easy->_slider->SetValue(value);
        easy->OnPointerUp();
        RunFor(0.7f);  // the slide-back
    };
    release(50.0f);
    EXPECT_EQ(easy->wrongTime(), 0u) << "exactly half does not count";
    EXPECT_FLOAT_EQ(easy->_slider->value(), 0.0f) << "slid back";
    release(51.0f);
    release(95.0f);
    EXPECT_EQ(easy->wrongTime(), 2u);
    EXPECT_TRUE(outcomes.empty());
    release(96.0f);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].IsPassed());
    // Wrong releases are kept in their own counter and do not raise the attempts, which stay at 1
    // after two of them.
    EXPECT_EQ(outcomes[0].Attempts(), 1);
    EXPECT_THAT(events, ElementsAre("ParentLockE_Access ParentsLockE_OpenAccessPoint=Store", "ParentLockE_Open", "ParentLockE_Pass"));
}

// The failure event reports wrong releases as a band, not a number. The rows touch the edges: 3 is
// still "1-3", 4 starts "4-6", 9 ends "7-9" and 10 starts "10+".
TEST_F(TBParentsLockPanelsTest, CancellingTheSliderReportsTheBandOfWrongReleases) {
    for (const auto& [releases, band] : std::vector<std::pair<int, std::string>>{{0, "0"}, {3, "1-3"}, {4, "4-6"}, {9, "7-9"}, {10, "10+"}}) {
        // The panels of this loop share one fixture, so the records of the previous round must go
        // first.
        events.clear();
        outcomes.clear();
        auto* easy = Open<TBParentsLockChinaEasy>("TBParentsLock_CN_Easy");
        Opened();
        for (int i = 0; i < releases; ++i) {
            easy->OnPointDown();
            // 80 lies above half and below 96, so each release counts as wrong and none passes.
            easy->_slider->SetValue(80.0f);
            easy->OnPointerUp();
            easy->OnPointDown();  // pressing again stops the slide-back
        }
        easy->OnCloseButtonPressed();
        if (releases > 0) {
            EXPECT_TRUE(outcomes.empty()) << "the close button waits while the slider slides back";
            // A forced close logs the same failed and close events as the button, so one
            // expectation serves both paths.
            easy->ForceClose();
        }
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_THAT(events, ElementsAre("ParentLockE_Open", "ParentLockE_Failed ParentsLockE_FailedTime=" + band, "ParentLockE_Close"))
            << releases;
        // Gives the closed panel a frame to go before the next one is opened.
        Step();
    }
}

}  // namespace
