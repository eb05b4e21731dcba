#include "engine/vector/SvgReadAhead.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>

#include "engine/threading/WorkerPool.h"

namespace engine::vector {

struct SvgReadAhead::Entry {
    enum class State { Waiting, Reading, Read, Dropped };

    std::string key;
    int batches = 0;  // living batches that queued it; guarded by the registry's mutex
    std::string document;
    SvgImportSettings settings;
    std::mutex mutex;  // guards the fields below
    std::condition_variable read;
    State state = State::Waiting;
    std::shared_ptr<const VectorGraphic> graphic;  // none when the document cannot be read
};

namespace {

// The same text under other settings is another picture.
std::string KeyOf(std::string_view document, const SvgImportSettings& settings) {
    const float numbers[] = {settings.tolerance, settings.pixelsPerUnit, settings.pivot.x, settings.pivot.y};
    std::string key(document);
    key.resize(document.size() + sizeof numbers);
    std::memcpy(key.data() + document.size(), numbers, sizeof numbers);
    return key;
}

// Every living batch's documents by key; an entry is in it until its batch goes.
// Never destroyed, so a batch that outlives the statics still finds them.
std::mutex& RegistryMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}
std::map<std::string, std::shared_ptr<SvgReadAhead::Entry>, std::less<>>& Registry() {
    static auto* registry = new std::map<std::string, std::shared_ptr<SvgReadAhead::Entry>, std::less<>>;
    return *registry;
}

void ReadOnWorker(const std::shared_ptr<SvgReadAhead::Entry>& entry) {
    {
        const std::lock_guard lock(entry->mutex);
        if (entry->state != SvgReadAhead::Entry::State::Waiting) return;
        entry->state = SvgReadAhead::Entry::State::Reading;
    }
    std::shared_ptr<const VectorGraphic> graphic;
    try {
        graphic = SvgDocument::Load(entry->document, {}, nullptr, entry->settings);
    } catch (...) {
        // Left to the picture, which meets the same failure where it can report it; a take
        // waiting here must not wait for ever.
    }
    {
        const std::lock_guard lock(entry->mutex);
        entry->graphic = std::move(graphic);
        entry->state = SvgReadAhead::Entry::State::Read;
    }
    entry->read.notify_all();
}

}  // namespace

SvgReadAhead::SvgReadAhead() : SvgReadAhead(WorkerPool::Shared()) {}

SvgReadAhead::SvgReadAhead(WorkerPool& pool) : _pool(pool) {}

SvgReadAhead::~SvgReadAhead() {
    for (const auto& entry : _entries) {
        {
            const std::lock_guard lock(RegistryMutex());
            // Another living batch that queued it too keeps it.
            if (--entry->batches > 0) continue;
            Registry().erase(entry->key);
        }
        const std::lock_guard lock(entry->mutex);
        if (entry->state == Entry::State::Waiting) entry->state = Entry::State::Dropped;
        entry->graphic = nullptr;
    }
}

void SvgReadAhead::Queue(std::string document, const SvgImportSettings& settings) {
    if (document.empty()) return;
    ++_queued;
    std::string key = KeyOf(document, settings);
    const std::lock_guard lock(RegistryMutex());
    auto& registry = Registry();
    auto it = registry.find(key);
    if (it == registry.end()) {
        auto entry = std::make_shared<Entry>();
        entry->key = key;
        entry->document = std::move(document);
        entry->settings = settings;
        it = registry.emplace(std::move(key), entry).first;
        // A pool shutting down takes nothing: the pictures read it themselves.
        if (!_pool.Post([entry] { ReadOnWorker(entry); })) {
            const std::lock_guard entryLock(entry->mutex);
            entry->state = Entry::State::Dropped;
        }
    }
    if (std::find(_entries.begin(), _entries.end(), it->second) != _entries.end()) return;
    ++it->second->batches;
    _entries.push_back(it->second);
}

bool SvgReadAhead::IsDone() const {
    for (const auto& entry : _entries) {
        const std::lock_guard lock(entry->mutex);
        if (entry->state == Entry::State::Waiting || entry->state == Entry::State::Reading) return false;
    }
    return true;
}

std::shared_ptr<VectorGraphic> SvgReadAhead::Take(std::string_view document, const SvgImportSettings& settings,
                                                  const std::string& name) {
    std::shared_ptr<Entry> entry;
    {
        const std::lock_guard lock(RegistryMutex());
        const auto& registry = Registry();
        if (registry.empty()) return nullptr;
        const auto it = registry.find(KeyOf(document, settings));
        if (it == registry.end()) return nullptr;
        entry = it->second;
    }
    std::shared_ptr<const VectorGraphic> graphic;
    {
        std::unique_lock lock(entry->mutex);
        // Not started: reading it here costs no more than waiting for a worker to start it.
        if (entry->state == Entry::State::Waiting) entry->state = Entry::State::Dropped;
        entry->read.wait(lock, [&entry] { return entry->state != Entry::State::Reading; });
        graphic = entry->graphic;
    }
    if (!graphic) return nullptr;
    return std::make_shared<VectorGraphic>(name, graphic->mesh(), graphic->rect(), graphic->pixelsPerUnit(), graphic->pivot());
}

}  // namespace engine::vector
