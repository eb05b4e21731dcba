#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/data/OnlineData.h"
#include "app/data/TransferTask.h"
#include "engine/core/Task.h"

namespace TB::QL::DataSynchronise {

// Every progress transfer runs through here: one first-in-first-out queue per record kind, so
// transfers of one kind never overlap and reach the server in the order asked, while kinds run
// side by side. Main thread only; it must outlive the transfers it queued.
class SyncHelper {
public:
    // Tasks of one kind; the head is the Running (or just Done) one, all others wait.
    class DataTransferQueue {
    public:
        explicit DataTransferQueue(OnlineDataType type) : Type(type) {}
        const OnlineDataType Type;

        void Append(std::shared_ptr<TransferTask> task);
        void Dequeue();
        std::size_t Count() const { return _queue.size(); }

    private:
        std::deque<std::shared_ptr<TransferTask>> _queue;
    };

    SyncHelper();

    // Null when no queue has the kind.
    DataTransferQueue* GetQueue(OnlineDataType type);

    // A kind without a queue is a caller error: std::invalid_argument is thrown.
    engine::Task<SyncResult> Download(int64_t childId, OnlineDataType type, std::string request);
    engine::Task<SyncResult> Upload(int64_t childId, OnlineDataType type, std::string request);
    engine::Task<SyncResult> Upload(std::vector<uint8_t> bytes, std::string category, std::string fileName);

    // In creation order: Report, Character, EmbeddedContent, File.
    std::vector<std::unique_ptr<DataTransferQueue>> transferQueueList;

private:
    engine::Task<SyncResult> Run(DataTransferQueue* queue, std::shared_ptr<TransferTask> task,
                                 engine::Task<SyncResult> transfer);
    DataTransferQueue& RequireQueue(OnlineDataType type);
};

}  // namespace TB::QL::DataSynchronise
