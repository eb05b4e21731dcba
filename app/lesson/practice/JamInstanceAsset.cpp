/*
 * Holds the records in one map for the whole process.
 */
#include "app/lesson/practice/JamInstanceAsset.h"

#include <map>

#include "engine/core/StaticState.h"

namespace TB::QL::Lesson::Practise {

namespace {
std::map<std::string, JamInstanceAsset> records;
const engine::StaticStateReset reset("JamInstanceAsset", [] { JamInstanceAsset::Reset(); });
}  // namespace

// Adding other names leaves a returned reference valid; Reset ends it.
JamInstanceAsset& JamInstanceAsset::Find(const std::string& name) { return records[name]; }

void JamInstanceAsset::Reset() { records.clear(); }

}  // namespace TB::QL::Lesson::Practise
