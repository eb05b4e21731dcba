/*
 * Turns the text typed into the configuration panel into a LessonTestConfigData, or names the
 * fields that stand in the way. Finding empty fields, finding unreadable numbers and converting
 * are separate steps that share no state, so a caller can report the exact problem before it
 * converts. Whether the numbers make sense is left to the controller's CheckConfiguration.
 */
#include "app/qa/LessonTestConfigData.h"

#include <cmath>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace TB::QL::QA::AutoTest {

namespace {

using Quillora::ContentTester::LessonTestConfigData;
using Quillora::ContentTester::LessonTestMode;
using Quillora::ContentTester::LessonTestUnlockMode;

// A whole number and nothing else (blanks around it allowed).
std::optional<int> ParseInt(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol does not clear errno on success, so an error left by an earlier call would reject
    // good text.
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    // The range test matters where long has 64 bits: 3000000000 is read without an error there,
    // yet does not fit the int returned.
    if (end == begin || errno != 0 || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    while (*end == ' ') ++end;
    if (*end != '\0') return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> ParseNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    // strtod accepts inf and nan and turns 1e999 into infinity; the finite test rejects them.
    if (end == begin || !std::isfinite(value)) return std::nullopt;
    while (*end == ' ') ++end;
    if (*end != '\0') return std::nullopt;
    return value;
}

}  // namespace

// Tests for emptiness alone, so "abc" passes here and is named by UnreadableFieldsMessage instead.
bool MainPanel::IsConfigurationCorrect(const MainPanelFields& fields, std::string& message) {
    message.clear();
    const bool countNeeded = fields.unlockMode != static_cast<int>(LessonTestUnlockMode::UnlockAll);
    if (fields.startId.empty()) message += "起始课程\n";
    if (fields.endId.empty()) message += "终止课程\n";
    if (countNeeded && fields.unlockLessonCountPerDay.empty()) message += "每日固定解锁课程数\n";
    if (fields.timeScale.empty()) message += "测试速度\n";
    if (message.empty()) return true;
    message = "部分设置缺失：\n" + message;
    return false;
}

std::optional<LessonTestConfigData> MainPanel::GenerateConfigurationData(const MainPanelFields& fields) {
    const auto start = ParseInt(fields.startId);
    const auto end = ParseInt(fields.endId);
    const auto scale = ParseNumber(fields.timeScale);
    if (!start || !end || !scale) return std::nullopt;
    LessonTestConfigData data;
    data.StartLessonId = *start;
    data.EndLessonId = *end;
    data.TestMode = static_cast<LessonTestMode>(fields.testMode);
    data.UnlockMode = static_cast<LessonTestUnlockMode>(fields.unlockMode);
    // An unreadable count becomes 0, which CheckConfiguration refuses in FixedCount mode.
    data.FixedUnlockCount = ParseInt(fields.unlockLessonCountPerDay).value_or(0);
    data.TestSkipCharacter = fields.skipCheck;
    data.SkipCharacterConfigs = fields.skipRows;
    data.HasReadPermission = !fields.microphoneCheck;
    data.SkipOtherContent = fields.skipPracticeCheck;
    const auto minutes = ParseNumber(fields.timeLimitPerLesson);
    // Minutes become seconds, so "45" gives 2700. The bound keeps the cast within int.
    data.TimeOutSeconds = minutes && std::abs(*minutes * 60) < 1e9 ? static_cast<int>(*minutes * 60) : DefaultTimeOutSeconds;
    data.TimeScale = static_cast<float>(*scale);
    data.TweenSafeMode = fields.tweenSafeMode;
    return data;
}

// Covers the three fields whose failure makes GenerateConfigurationData return nothing.
std::string MainPanel::UnreadableFieldsMessage(const MainPanelFields& fields) {
    std::string lines;
    if (!fields.startId.empty() && !ParseInt(fields.startId)) lines += "起始课程\n";
    if (!fields.endId.empty() && !ParseInt(fields.endId)) lines += "终止课程\n";
    if (!fields.timeScale.empty() && !ParseNumber(fields.timeScale)) lines += "测试速度\n";
    return lines.empty() ? lines : "部分设置不是数字：\n" + lines;
}

}  // namespace TB::QL::QA::AutoTest
