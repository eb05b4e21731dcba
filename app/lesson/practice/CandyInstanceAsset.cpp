/*
 * Keeps the records in one map for the whole program, emptied only by Reset.
 */
#include "app/lesson/practice/CandyInstanceAsset.h"

#include <map>

#include "engine/core/StaticState.h"

namespace TB::QL::Lesson::Practise {

namespace {
std::map<std::string, CandyInstanceAsset> records;
const engine::StaticStateReset reset("CandyInstanceAsset", [] { CandyInstanceAsset::Reset(); });
}  // namespace

// An unknown name gets a new empty record. References stay valid as others are added, until Reset.
CandyInstanceAsset& CandyInstanceAsset::Find(const std::string& name) { return records[name]; }

void CandyInstanceAsset::Reset() { records.clear(); }

}  // namespace TB::QL::Lesson::Practise
