/*
 * Raises the save text to version 2 by editing it as plain text. ProcessData sets the version
 * number, swaps the quoted daily-task names for quoted numbers, and then rewrites the mini-game
 * score object as two lists. The score step scans keys and values, turns the names into type
 * numbers and puts both lists where the object stood. It leaves the text as it was when the object
 * is not found or cannot be paired up.
 */
#include "app/data/ParserV2.h"

#include <optional>

#include "app/data/LessonTaskTypes.h"
#include "app/data/MigrationLog.h"
#include "app/core/MiniGameType.h"
#include "app/core/QLLogger.h"

namespace TB::QL::DataManagement {
namespace {

using LearningTask::LearningTaskType;

constexpr const char* LogHeader = "SaveDataParserV2";

std::optional<MiniGameType> MiniGameTypeByName(std::string_view name) {
    for (auto type : {MiniGameType::Caterpillar, MiniGameType::ShootEgg, MiniGameType::Surfing, MiniGameType::ClearSea,
                      MiniGameType::IceCream, MiniGameType::DancingMachine, MiniGameType::MakingBun,
                      MiniGameType::EatingBun, MiniGameType::PrizeClaw, MiniGameType::HoneyBee, MiniGameType::Postman,
                      MiniGameType::BalloonHouse}) {
        if (name == ToString(type)) return type;
    }
    return std::nullopt;
}

// Drops quotes and white space anywhere in the key, not just at its ends, so a key from indented
// JSON still equals the plain type name.
std::string WithoutQuotes(std::string_view key) {
    std::string name;
    for (char c : key) {
        if (c != '"' && c != ' ' && c != '\t' && c != '\r' && c != '\n') name += c;
    }
    return name;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += ',';
        text += parts[i];
    }
    return text;
}

}  // namespace

void ParserV2::ParseDailyTaskEnumName(std::string& data) {
    for (auto type : {LearningTaskType::LessonReview, LearningTaskType::MainLesson, LearningTaskType::PracticeAfterLesson,
                      LearningTaskType::FreeMiniGame, LearningTaskType::GradeRead, LearningTaskType::Challenge,
                      LearningTaskType::None}) {
        // The quotes are part of the search, so a name inside a longer word is left alone. The
        // number stays quoted, which keeps it a JSON string, and a match counts wherever it stands
        // in the text.
        ReplaceAll(data, "\"" + std::string(LearningTask::ToString(type)) + "\"",
                   "\"" + std::to_string(static_cast<int>(type)) + "\"");
    }
}

void ParserV2::ParseMinigameScore(std::string& data) {
    const std::size_t at = Find(data, "\"MiniGameScoreDictionary");
    if (at == std::string::npos || at == 0) return;
    std::vector<std::string> keys;
    std::vector<std::string> values;
    std::optional<std::size_t> keyStart;
    std::optional<std::size_t> valueStart;
    std::optional<std::size_t> close;
    // A scan by single characters without regard to nesting or quotes: it ends at the first
    // closing brace and relies on keys and scores holding no brace, colon or comma. For
    // "MiniGameScoreDictionary":{"Surfing":5,"Postman":7} it collects the keys "Surfing" and
    // "Postman", still quoted, and the values 5 and 7.
    for (std::size_t i = at; i < data.size() && !close; ++i) {
        switch (data[i]) {
            case '{': keyStart = i + 1; break;
            case ':':
                if (keyStart) {
                    keys.push_back(data.substr(*keyStart, i - *keyStart));
                    keyStart.reset();
                }
                // The colon after the dictionary's own name also lands here, with no key open. The
                // value start it sets is overwritten at the colon after the first inner key.
                valueStart = i + 1;
                break;
            case ',':
                if (valueStart) {
                    values.push_back(data.substr(*valueStart, i - *valueStart));
                    valueStart.reset();
                }
                keyStart = i + 1;
                break;
            case '}':
                if (valueStart) values.push_back(data.substr(*valueStart, i - *valueStart));
                close = i;
                break;
            default: break;
        }
    }
    // Without a closing brace or with unpaired entries the text is not touched, so no
    // half-converted object is written.
    if (!close || keys.size() != values.size()) {
        QLLogger::Log(LogHeader, "Error parsing data!", QLLogger::Type::Error);
        return;
    }
    std::vector<std::string> types;
    std::vector<std::string> scores;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string name = WithoutQuotes(keys[i]);
        const auto type = MiniGameTypeByName(name);
        if (!type) {
            // One unknown game must not cost the child the rest of the file. The name is the file's
            // text, so it stays out of the log.
            QLLogger::Log(LogHeader, "score " + std::to_string(i) + " is not of a mini-game; it is left out.",
                          QLLogger::Type::Error);
            continue;
        }
        // Number and score are added together, after the name is known, so equal positions in the
        // two lists belong to the same game even when an entry was skipped.
        types.push_back(std::to_string(static_cast<int>(*type)));
        scores.push_back(values[i]);
    }
    // The piece is a copy of its own because ReplaceAll changes the text it comes from. It runs
    // from the quote before the name through the closing brace, so the old key disappears too.
    const std::string piece = data.substr(at, *close - at + 1);
    ReplaceAll(data, piece, "\"_miniGameTypes\":[" + Join(types) + "],\"_miniGameScores\":[" + Join(scores) + "]");
}

std::string ParserV2::ProcessData(std::string data) {
    LogMigrationText("ParserV2: original data is :", data);
    UpdateParserVersionTo(data, 2);
    ParseDailyTaskEnumName(data);
    ParseMinigameScore(data);
    LogMigrationText("ParserV2: convert data to :", data);
    return data;
}

}  // namespace TB::QL::DataManagement
