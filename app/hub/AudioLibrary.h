#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/common/SoundInfo.h"

namespace TB::QL::MainHub {

// A set of named sounds for a book menu (nothing in the hub plays them yet), found by their
// names in lower case. Names must be unique ignoring case: of two, the later one is kept.
class AudioLibrary {
public:
    using Entry = std::shared_ptr<TBCommon::SoundInfo>;

    std::vector<Entry> entries;

    // Rebuilds the name map from `entries`; the asset does it when it is enabled.
    void OnEnable();
    const std::vector<Entry>& GetEntries() const { return entries; }
    // Matched exactly against the lower-cased names.
    Entry ResolveInfo(const std::string& key) const;
    bool ContainSound(const std::string& key) const;

private:
    std::map<std::string, Entry> _map;
};

}  // namespace TB::QL::MainHub
