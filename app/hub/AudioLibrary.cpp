/*
 * Builds a name index from the entries in OnEnable, which both lookups then read; entries changed
 * later stay unseen until it runs again, and null ones are skipped.
 */
#include "app/hub/AudioLibrary.h"

#include "engine/text/Utf.h"

namespace TB::QL::MainHub {

void AudioLibrary::OnEnable() {
    _map.clear();
    for (const auto& entry : entries)
        if (entry) _map[engine::Utf::ToLowerAscii(entry->name)] = entry;
}

AudioLibrary::Entry AudioLibrary::ResolveInfo(const std::string& key) const {
    const auto found = _map.find(key);
    return found == _map.end() ? nullptr : found->second;
}

bool AudioLibrary::ContainSound(const std::string& key) const { return _map.count(key) > 0; }

}  // namespace TB::QL::MainHub
