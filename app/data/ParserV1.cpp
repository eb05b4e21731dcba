/*
 * Raises the save text to version 1 by writing a zero generated date into the lesson reports.
 * ProcessData sets the version number first, then AddGeneratedDates collects the matches and asks
 * CanReplaceInPlace whether one copying pass gives the same text as repeated replacement. If it
 * does not, the unchanged text goes to AddGeneratedDatesOneByOne. The work is done on plain text,
 * not on parsed JSON, so a report ends at its first closing brace.
 */
#include "app/data/ParserV1.h"

#include <unordered_set>

#include "app/data/MigrationLog.h"

namespace TB::QL::DataManagement {
namespace {

constexpr std::string_view ReportStart = R"({"lessonId)";
constexpr std::string_view GeneratedDate = R"(,"generatedDate":0)";

// From {"lessonId lazily to the first "}", no line feed between.
bool FindLessonReport(std::string_view text, std::size_t from, std::size_t& start, std::size_t& end) {
    for (std::size_t at = ParserBase::Find(text, ReportStart, from); at != std::string_view::npos;
         at = ParserBase::Find(text, ReportStart, at + 1)) {
        // One search for either character tells which comes first: a brace completes the match,
        // while a line feed rules out this start and the outer search goes on. When neither is
        // left, no later start can match either, so the scan ends.
        const std::size_t stop = text.find_first_of("}\n", at + ReportStart.size());
        if (stop == std::string_view::npos) return false;
        if (text[stop] == '}') {
            start = at;
            end = stop + 1;
            return true;
        }
    }
    return false;
}

std::string WithDate(const std::string& report) { return report.substr(0, report.size() - 1) + std::string(GeneratedDate) + "}"; }

struct Match {
    std::size_t start;
    std::size_t end;
};

// Replacing each report text wherever it occurs, one after another, is the same as replacing each
// match in place when no match holds a second report start and no report text is another's
// replacement; that is every file the app wrote, and then one pass does.
bool CanReplaceInPlace(std::string_view text, const std::vector<Match>& matches) {
    std::unordered_set<std::string_view> originals;
    for (const auto& match : matches) {
        const std::string_view report = text.substr(match.start, match.end - match.start);
        if (report.find(ReportStart, 1) != std::string_view::npos) return false;
        originals.insert(report);
    }
    for (const auto& match : matches) {
        const std::string_view report = text.substr(match.start, match.end - match.start);
        // The length test comes first because the subtraction below is unsigned and would wrap on
        // a shorter report.
        if (report.size() > GeneratedDate.size() + 1 &&
            report.substr(report.size() - 1 - GeneratedDate.size(), GeneratedDate.size()) == GeneratedDate) {
            // Example: if {"lessonId":1} and {"lessonId":1,"generatedDate":0} both occur,
            // replacing the first makes it equal to the second, whose own turn could then date
            // both again. A single pass would not do that.
            const std::string original = std::string(report.substr(0, report.size() - 1 - GeneratedDate.size())) + "}";
            if (originals.contains(original)) return false;
        }
    }
    return true;
}

}  // namespace

const TextPattern ParserV1::lessonReportPattern{R"({"lessonId.*?})", &FindLessonReport};

std::string ParserV1::AddGeneratedDates(std::string data) {
    std::vector<Match> matches;
    std::size_t start = 0;
    std::size_t end = 0;
    for (std::size_t from = 0; FindLessonReport(data, from, start, end); from = end) matches.push_back({start, end});
    if (!CanReplaceInPlace(data, matches)) return AddGeneratedDatesOneByOne(std::move(data));
    std::string result;
    result.reserve(data.size() + matches.size() * GeneratedDate.size());
    std::size_t done = 0;
    for (const auto& match : matches) {
        // Offsets refer to the unmodified input. The copy stops just before the closing brace,
        // which is written again after the date.
        result.append(data, done, match.end - 1 - done).append(GeneratedDate).append("}");
        done = match.end;
    }
    result.append(data, done, std::string::npos);
    return result;
}

std::string ParserV1::AddGeneratedDatesOneByOne(std::string data) {
    std::vector<std::string> reports;
    // The report texts are copied out before the loop, since ReplaceAll changes the text they were
    // found in.
    GetMatches(data, lessonReportPattern, reports);
    for (const auto& report : reports) ReplaceAll(data, report, WithDate(report));
    return data;
}

std::string ParserV1::ProcessData(std::string data) {
    LogMigrationText("ParserV1: original data is :", data);
    UpdateParserVersionTo(data, 1);
    data = AddGeneratedDates(std::move(data));
    LogMigrationText("ParserV1: convert data to :", data);
    return data;
}

}  // namespace TB::QL::DataManagement
