/*
 * Puts transfers of one record kind in line and lets different kinds run side by side. A request
 * finds its queue, creates a task object and sets up a coroutine that shares this object and polls
 * its state. Run then appends the task, awaits the coroutine and dequeues. The queue lets a
 * waiting transfer go by setting the shared state to Running, so each append must be matched by
 * one dequeue.
 */
#include "app/data/SyncHelper.h"

#include <stdexcept>

namespace TB::QL::DataSynchronise {

void SyncHelper::DataTransferQueue::Append(std::shared_ptr<TransferTask> task) {
    // Emptiness has to be tested before the push; afterwards the queue is never empty and a lone
    // task would stay Waiting. With A queued first and B second, A runs at once and B waits for
    // A's Dequeue.
    if (_queue.empty()) task->myState = TransferTask::State::Running;
    _queue.push_back(std::move(task));
}

void SyncHelper::DataTransferQueue::Dequeue() {
    if (_queue.empty()) return;
    _queue.pop_front();
    if (!_queue.empty()) _queue.front()->myState = TransferTask::State::Running;
}

SyncHelper::SyncHelper() {
    for (auto type : {OnlineDataType::Report, OnlineDataType::Character, OnlineDataType::EmbeddedContent,
                      OnlineDataType::File}) {
        transferQueueList.push_back(std::make_unique<DataTransferQueue>(type));
    }
}

SyncHelper::DataTransferQueue* SyncHelper::GetQueue(OnlineDataType type) {
    for (auto& queue : transferQueueList) {
        if (queue->Type == type) return queue.get();
    }
    return nullptr;
}

SyncHelper::DataTransferQueue& SyncHelper::RequireQueue(OnlineDataType type) {
    auto* queue = GetQueue(type);
    // Download and Upload are plain functions, not coroutines, so this throw reaches their caller
    // at the call itself, before a task exists or a queue has changed.
    if (!queue) throw std::invalid_argument("no transfer queue for record kind " + std::to_string(static_cast<int>(type)));
    return *queue;
}

engine::Task<SyncResult> SyncHelper::Run(DataTransferQueue* queue, std::shared_ptr<TransferTask> task,
                                         engine::Task<SyncResult> transfer) {
    queue->Append(std::move(task));
    SyncResult result;
    try {
        result = co_await transfer;
    } catch (...) {
        // The queue moves on whatever happened to its head.
        queue->Dequeue();
        throw;
    }
    queue->Dequeue();
    co_return result;
}

engine::Task<SyncResult> SyncHelper::Download(int64_t childId, OnlineDataType type, std::string request) {
    auto& queue = RequireQueue(type);
    auto task = std::make_shared<TransferTask>();
    auto transfer = TransferTask::SetupDataDownload(task, childId, std::move(request));
    return Run(&queue, std::move(task), std::move(transfer));
}

engine::Task<SyncResult> SyncHelper::Upload(int64_t childId, OnlineDataType type, std::string request) {
    auto& queue = RequireQueue(type);
    auto task = std::make_shared<TransferTask>();
    auto transfer = TransferTask::SetupDataUpload(task, childId, std::move(request));
    return Run(&queue, std::move(task), std::move(transfer));
}

engine::Task<SyncResult> SyncHelper::Upload(std::vector<uint8_t> bytes, std::string category, std::string fileName) {
    auto& queue = RequireQueue(OnlineDataType::File);
    auto task = std::make_shared<TransferTask>();
    // The task pointer is copied here and moved only afterwards, so the queue and the coroutine
    // hold the same object.
    auto transfer = TransferTask::SetupFileUpload(task, std::move(bytes), std::move(category), std::move(fileName));
    return Run(&queue, std::move(task), std::move(transfer));
}

}  // namespace TB::QL::DataSynchronise
