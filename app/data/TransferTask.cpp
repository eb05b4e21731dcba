/*
 * Carries out one data or file transfer as a coroutine driven by the state of its task object. It
 * waits while the task is Waiting, calls the account manager once the queue has set it to Running,
 * and waits again until the callback or an exception sets Done. Only then does it return the
 * result, which lets SyncHelper::Run dequeue it and start the next task. The coroutine and the
 * callback share the task and the result through shared pointers.
 */
#include "app/data/TransferTask.h"

#include <exception>
#include <stdexcept>
#include <typeinfo>

#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "app/core/QLLogger.h"
#include "engine/core/Routine.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"

namespace TB::QL::DataSynchronise {
namespace {

constexpr const char* LogHeader = "TransferTask";

const char* BoolText(bool value) { return value ? "True" : "False"; }

// Taking the pointer by value keeps the task alive while this coroutine is suspended. If the state
// has already changed, it finishes without polling.
engine::Task<void> WaitWhileIn(std::shared_ptr<TransferTask> task, TransferTask::State state) {
    while (task->myState == state) {
        engine::WaitForSecondsRealtime poll(TransferTask::PollSeconds);
        co_await poll;
    }
}

void LogFailure(const std::exception& exception, std::string_view where) {
    QLLogger::Log(LogHeader, exception.what(), QLLogger::Type::Error);
    // typeid on a reference to a polymorphic class names the type actually thrown, not
    // std::exception.
    QLLogger::Log(LogHeader, std::string(typeid(exception).name()) + " thrown in " + std::string(where),
                  QLLogger::Type::Error);
}

}  // namespace

const char* ToString(TransferTask::Type type) { return type == TransferTask::Type::Upload ? "Upload" : "Download"; }

engine::Task<SyncResult> TransferTask::SetupDataUpload(std::shared_ptr<TransferTask> task, int64_t childId,
                                                       std::string request) {
    return TransferData(std::move(task), childId, std::move(request), Type::Upload);
}

engine::Task<SyncResult> TransferTask::SetupDataDownload(std::shared_ptr<TransferTask> task, int64_t childId,
                                                         std::string request) {
    return TransferData(std::move(task), childId, std::move(request), Type::Download);
}

engine::Task<SyncResult> TransferTask::SetupFileUpload(std::shared_ptr<TransferTask> task, std::vector<uint8_t> bytes,
                                                       std::string category, std::string fileName) {
    return TransferFile(std::move(task), std::move(bytes), std::move(category), std::move(fileName), Type::Upload);
}

engine::Task<SyncResult> TransferTask::TransferData(std::shared_ptr<TransferTask> task, int64_t childId,
                                                    std::string request, Type direction) {
    const std::string shortRequest = GetShortVersion(request);
    Log(engine::Format("create {0} task for kid {1} request {2}", ToString(direction), childId, shortRequest));
    // Looked at before the task is appended, so every transfer waits at least one step.
    {
        auto waiting = WaitWhileIn(task, State::Waiting);
        co_await waiting;
    }
    Log(engine::Format("start {0} task for kid {1} request {2}", ToString(direction), childId, shortRequest));

    auto result = std::make_shared<SyncResult>();
    try {
        auto& accounts = Base::TBBaseAccountProxyManager::Instance();
        // The result is filled in before the state turns to Done, because Done is what ends the
        // wait below and lets the result be read. A callback that runs during the call itself
        // works too: the wait then finds Done at once.
        auto onDone = [task, result](bool success, std::string text) {
            result->Result = success;
            result->Data = std::move(text);
            task->myState = State::Done;
        };
        if (direction == Type::Download) {
            accounts.DownloadGameData(childId, request, onDone);
        } else {
            accounts.UploadGameData(childId, request, onDone);
        }
    } catch (const std::exception& exception) {
        // Setting Done here matters as much as the log: otherwise the wait below would never end
        // and the tasks queued behind this one would stay Waiting. The result is reset so that
        // nothing half filled is returned. Exceptions not derived from std::exception pass through
        // to Run, which dequeues and rethrows.
        LogFailure(exception, "TransferData");
        *result = SyncResult{};
        task->myState = State::Done;
    }
    {
        auto running = WaitWhileIn(task, State::Running);
        co_await running;
    }
    // Only the log gets the shortened data; the caller receives the full text.
    Log(engine::Format("{0} task of kid {1} request {2} is done, result is {3}, data is {4}", ToString(direction),
                       childId, shortRequest, BoolText(result->Result), GetShortVersion(result->Data)));
    co_return *result;
}

engine::Task<SyncResult> TransferTask::TransferFile(std::shared_ptr<TransferTask> task, std::vector<uint8_t> bytes,
                                                    std::string category, std::string fileName, Type direction) {
    Log(engine::Format("create file {0} task for {1}", ToString(direction), fileName));
    {
        auto waiting = WaitWhileIn(task, State::Waiting);
        co_await waiting;
    }
    Log(engine::Format("start file {0} task for {1}", ToString(direction), fileName));

    auto result = std::make_shared<SyncResult>();
    if (direction == Type::Upload) {
        try {
            // Same contract as in TransferData: the callback stores the outcome first and sets
            // Done last.
            Base::TBBaseAccountProxyManager::Instance().UploadFile(
                category, bytes, fileName, std::string(), [task, result](bool success, std::string text) {
                    result->Result = success;
                    result->Data = std::move(text);
                    task->myState = State::Done;
                });
        } catch (const std::exception& exception) {
            LogFailure(exception, "TransferFile");
            *result = SyncResult{};
            task->myState = State::Done;
        }
    } else {
        // Files are only ever sent.
        task->myState = State::Done;
    }
    {
        auto running = WaitWhileIn(task, State::Running);
        co_await running;
    }
    Log(engine::Format("{0} task for {1} is done, result is {2}", ToString(direction), fileName, BoolText(result->Result)));
    co_return *result;
}

// Lengths are counted in UTF-16 units, not bytes, so Chinese text isn't cut early. A longer text
// keeps its start and its last EndLength units. Were LengthLimit 100 and EndLength 20, a text of
// 250 units would become the first 80, " ... " and the last 20, 105 in all, slightly over the
// limit. EndLength must not exceed LengthLimit, and a missing text gives an empty string.
std::string TransferTask::GetShortVersion(const std::optional<std::string>& text) {
    if (!text) return std::string();
    if (engine::Utf::Utf16Length(*text) <= LengthLimit) return *text;
    const int length = engine::Utf::Utf16Length(*text);
    return engine::Utf::Utf16Substring(*text, 0, LengthLimit - EndLength) + " ... " +
           engine::Utf::Utf16Substring(*text, length - EndLength);
}

void TransferTask::Log(std::string_view text) { QLLogger::Log(LogHeader, text); }

}  // namespace TB::QL::DataSynchronise
