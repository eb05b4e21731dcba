// A library whose loading calls back into the test that loads it: its constructor runs, as every
// library's does, while the dynamic loader holds its lock. The callback's address comes in
// QUILLORA_WHILE_LOADING (hexadecimal).
#include <cstdint>
#include <cstdlib>

namespace {

struct RunWhileLoading {
    RunWhileLoading() {
        const char* address = std::getenv("QUILLORA_WHILE_LOADING");
        if (!address) return;
        reinterpret_cast<void (*)()>(static_cast<std::uintptr_t>(std::strtoull(address, nullptr, 16)))();
    }
} runWhileLoading;

}  // namespace
