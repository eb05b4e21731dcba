/*
 * Keeps one decoration record per name in a map: Find adds an empty record for an unknown name,
 * and Reset drops all records, ending references handed out before.
 */
#include "app/lesson/practice/DecorationInstanceAsset.h"

#include <map>

#include "engine/core/StaticState.h"

namespace TB::QL::Lesson::Practise {

namespace {
std::map<std::string, DecorationInstanceAsset> records;
const engine::StaticStateReset reset("DecorationInstanceAsset", [] { DecorationInstanceAsset::Reset(); });
}  // namespace

DecorationInstanceAsset& DecorationInstanceAsset::Find(const std::string& name) { return records[name]; }

void DecorationInstanceAsset::Reset() { records.clear(); }

}  // namespace TB::QL::Lesson::Practise
