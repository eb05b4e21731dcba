#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Json.h"

namespace TB::QL::DataSynchronise {

// Record kinds of the progress exchange; the number travels as "type" and picks the transfer
// queue.
enum class OnlineDataType : int32_t { EmbeddedContent = 3, Character = 5, Report = 6, File = 1000 };

// The server form of one character's progress.
struct OnlineCharacterData {
    int32_t characterID = 0;
    bool strengthen = false;
    int32_t proficiency = 0;
    int32_t dataVersion = 0;

    bool operator==(const OnlineCharacterData&) const = default;
};
ENGINE_JSON_RECORD(OnlineCharacterData, characterID, strengthen, proficiency, dataVersion)

// Base of every other progress record; none exists yet.
class OnlineEmbeddedContentData {
public:
    enum class Type {
        MiniGame = 0, GradeRead = 1, Lesson = 2, GameState = 3, GameSetting = 4, ABTestGroup = 5,
        Pinyin = 7, LessonTask = 8, Poem = 9, UserPrefs = 100
    };
    virtual ~OnlineEmbeddedContentData() = default;
    virtual Type MyType() const = 0;
    // The record's own JSON text.
    virtual std::string ToJson() const = 0;
};

// The result of a full download of one child.
struct OnlineData {
    enum class State { Success = 0, AllFailed = 1, SomeFailed = 2 };
    int64_t KidId = 0;
    State DataState = State::AllFailed;
    // Absent until a download filled it.
    std::optional<std::vector<OnlineCharacterData>> Characters;
};

template <class T>
struct DownloadResult {
    bool Success = false;
    std::optional<T> Data;
};

template <class T>
struct DownloadResultArray {
    bool Success = false;
    std::vector<T> Data;
};

// The envelope of every answer text: its payload is one text.
struct DataWrapper {
    std::string data;
};
ENGINE_JSON_RECORD(DataWrapper, data)

}  // namespace TB::QL::DataSynchronise
