#include "app/core/BackgroundFileWrites.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include <filesystem>

#include "engine/core/StaticState.h"
#include "engine/io/AtomicFile.h"
#include "engine/threading/MainThreadRunner.h"
#include "engine/threading/WorkerPool.h"

namespace TB::QL {
namespace {

using Request = BackgroundFileWrites::Request;
using Outcome = BackgroundFileWrites::Outcome;
using Answer = BackgroundFileWrites::Answer;

Outcome Make(const Request& request, const std::string* earlier) {
    Outcome outcome;
    if (request.kind == BackgroundFileWrites::Kind::Remove) {
        std::error_code error;
        std::filesystem::remove(request.path, error);
        outcome.done = !error;
        if (error) outcome.error = error.message();
        return outcome;
    }
    outcome.done = request.kind == BackgroundFileWrites::Kind::WriteVerified
                       ? engine::AtomicFile::WriteVerified(request.path, request.text, &outcome.error)
                       : engine::AtomicFile::Write(request.path, request.text, &outcome.error);
    const std::string& previous = earlier != nullptr ? *earlier : request.lastGood;
    if (outcome.done && request.keepLastGood && !previous.empty() && previous != request.text) {
        engine::AtomicFile::Write(engine::AtomicFile::LastGoodPath(request.path), previous, &outcome.lastGoodError);
    }
    return outcome;
}

class Writes {
public:
    bool background = false;

    void Queue(Request request, Answer answer) {
        ++_unanswered;
        QueuedFile& queued = _queued[request.path];
        queued.newest.path = request.path;
        queued.newest.kind = request.kind;
        queued.newest.text = request.text;
        ++queued.unanswered;
        if (!background) {
            const Outcome outcome = Make(request, nullptr);
            Answered(request.path, answer, outcome);
            return;
        }
        std::unique_lock lock(_mutex);
        auto runner = engine::MainThreadRunner::Current();
        if (runner) _runner = runner;
        const auto waiting = _waiting.find(request.path);
        if (waiting != _waiting.end()) {
            // The waiting text never reaches the disk: the generation before it stays the last good one.
            Job& job = waiting->second;
            job.request.kind = request.kind;
            job.request.text = std::move(request.text);
            job.answers.push_back(std::move(answer));
            return;
        }
        const std::string path = request.path;
        _waiting.emplace(path, Job{std::move(request), {}});
        _waiting.at(path).answers.push_back(std::move(answer));
        _order.push_back(path);
        if (_running) return;
        _running = true;
        lock.unlock();
        if (!engine::WorkerPool::Shared().Post([this] { Drain(); })) Drain();
    }

    // Also the writes that the answers delivered here queue (a failed save saves the session
    // log), so that nothing is left on its way.
    void Flush() {
        do {
            {
                std::unique_lock lock(_mutex);
                _idle.wait(lock, [this] { return !_running; });
            }
            Deliver();
        } while (background && _unanswered - _held > 0);
    }

    // Main thread: the answers of the writes that have ended, in order.
    void Deliver() {
        std::vector<Ended> ended;
        {
            std::lock_guard lock(_mutex);
            ended.swap(_ended);
        }
        // A Flush inside an answer waits for no answer held here: they come after it.
        for (const auto& one : ended) _held += static_cast<int>(one.answers.size());
        for (auto& one : ended) {
            for (auto& answer : one.answers) {
                --_held;
                Answered(one.path, answer, one.outcome);
            }
        }
    }

    int Unanswered() const { return _unanswered; }

    const Request* Queued(const std::string& path) const {
        const auto it = _queued.find(path);
        return it == _queued.end() ? nullptr : &it->second.newest;
    }

    // Between tests: what a test left on its way is written, but its answers would reach state
    // that is gone, so they are dropped.
    void Reset() {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return !_running; });
        _ended.clear();
        _written.clear();
        _queued.clear();
        _runner.reset();
        background = false;
        _unanswered = 0;
        _held = 0;
    }

private:
    struct Job {
        Request request;
        std::vector<Answer> answers;
    };
    struct Ended {
        std::string path;
        std::vector<Answer> answers;
        Outcome outcome;
    };
    // Main thread only.
    struct QueuedFile {
        Request newest;
        int unanswered = 0;
    };

    // A file's writes are answered in the order they were queued, so once its last is answered
    // nothing of it is on its way; an answer that finds none queued was the file's newest.
    void Answered(const std::string& path, const Answer& answer, const Outcome& outcome) {
        --_unanswered;
        if (const auto it = _queued.find(path); it != _queued.end() && --it->second.unanswered <= 0) _queued.erase(it);
        if (answer) answer(outcome);
    }

    void Drain() {
        while (true) {
            Job job;
            const std::string* earlier = nullptr;
            std::weak_ptr<engine::MainThreadRunner> runner;
            {
                std::lock_guard lock(_mutex);
                if (_order.empty()) {
                    _running = false;
                    _idle.notify_all();
                    return;
                }
                const auto waiting = _waiting.find(_order.front());
                _order.pop_front();
                job = std::move(waiting->second);
                _waiting.erase(waiting);
                // Only the worker changes _written, so the entry outlives the lock.
                if (const auto it = _written.find(job.request.path); it != _written.end()) earlier = &it->second;
                runner = _runner;
            }
            Outcome outcome = Make(job.request, job.request.keepLastGood ? earlier : nullptr);
            {
                std::lock_guard lock(_mutex);
                if (job.request.kind == BackgroundFileWrites::Kind::Remove) {
                    _written.erase(job.request.path);
                } else if (outcome.done && job.request.keepLastGood) {
                    _written[job.request.path] = job.request.text;
                }
                _ended.push_back({job.request.path, std::move(job.answers), std::move(outcome)});
            }
            if (auto main = runner.lock()) main->Post([this] { Deliver(); });
        }
    }

    std::mutex _mutex;
    std::condition_variable _idle;
    std::map<std::string, Job> _waiting;
    std::deque<std::string> _order;
    bool _running = false;
    // The text each file kept through its generations was last written with, this run.
    std::map<std::string, std::string> _written;
    std::vector<Ended> _ended;
    std::map<std::string, QueuedFile> _queued;
    std::weak_ptr<engine::MainThreadRunner> _runner;
    int _unanswered = 0;
    // Answers taken by a Deliver and not yet run.
    int _held = 0;
};

// Never destroyed: a worker may still be writing while the process ends.
Writes& Shared() {
    static auto* writes = new Writes;
    static const engine::StaticStateReset reset("TB::QL::BackgroundFileWrites", [] { writes->Reset(); });
    return *writes;
}

}  // namespace

void BackgroundFileWrites::Queue(Request request, Answer answer) { Shared().Queue(std::move(request), std::move(answer)); }

void BackgroundFileWrites::SetInBackground(bool on) {
    if (!on) Shared().Flush();
    Shared().background = on;
}

bool BackgroundFileWrites::InBackground() { return Shared().background; }

void BackgroundFileWrites::Flush() { Shared().Flush(); }

int BackgroundFileWrites::Unanswered() { return Shared().Unanswered(); }

const BackgroundFileWrites::Request* BackgroundFileWrites::Queued(const std::string& path) { return Shared().Queued(path); }

}  // namespace TB::QL
