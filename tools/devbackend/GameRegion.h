#pragma once

#include <string>

namespace devbackend {

// The framework region the configuration answer's game data names ("China", the content's own, or
// "Global"), which decides, among others, which pages the parents' center's privacy services list.
// Answers false, changing nothing, when the text is not a configuration with game data or the
// region is neither.
bool ApplyGameRegion(std::string& configText, const std::string& region);

}  // namespace devbackend
