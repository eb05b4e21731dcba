#pragma once

#include <string>
#include <string_view>

namespace TB::QL::DataManagement {

// The engine log line of a migration step ("ParserV1: original data is :" and the like) with the
// start of the save text: a save file can be large, and this runs at every start.
void LogMigrationText(std::string_view heading, std::string_view text);

}  // namespace TB::QL::DataManagement
