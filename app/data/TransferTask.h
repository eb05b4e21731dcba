#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Task.h"

namespace TB::QL::DataSynchronise {

// The outcome of one transfer: whether it succeeded and the answer text.
struct SyncResult {
    bool Result = false;
    std::optional<std::string> Data;
};

// One transfer through the account module. It starts at once but waits (in 25 ms steps) until
// its queue makes it Running, calls the account module, and waits until that completes. Main
// thread only; tasks are shared between their queue and their own routine.
class TransferTask {
public:
    enum class State { Waiting = 0, Running = 1, Done = 2 };
    enum class Type { Upload = 0, Download = 1 };

    static constexpr int LengthLimit = 100;
    static constexpr int EndLength = 30;
    static constexpr float PollSeconds = 0.025f;

    State myState = State::Waiting;

    static engine::Task<SyncResult> SetupDataUpload(std::shared_ptr<TransferTask> task, int64_t childId, std::string request);
    static engine::Task<SyncResult> SetupDataDownload(std::shared_ptr<TransferTask> task, int64_t childId, std::string request);
    static engine::Task<SyncResult> SetupFileUpload(std::shared_ptr<TransferTask> task, std::vector<uint8_t> bytes,
                                                    std::string category, std::string fileName);
    void StartSync() { myState = State::Running; }

    static engine::Task<SyncResult> TransferData(std::shared_ptr<TransferTask> task, int64_t childId, std::string request,
                                                 Type direction);
    static engine::Task<SyncResult> TransferFile(std::shared_ptr<TransferTask> task, std::vector<uint8_t> bytes,
                                                 std::string category, std::string fileName, Type direction);

    // At most LengthLimit characters (UTF-16 units) whole; a longer text keeps its first 70,
    // " ... " and its last 30.
    static std::string GetShortVersion(const std::optional<std::string>& text);
    static void Log(std::string_view text);
};

const char* ToString(TransferTask::Type type);

}  // namespace TB::QL::DataSynchronise
