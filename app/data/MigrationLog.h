#pragma once

#include <string_view>

namespace TB::QL::DataManagement {

// The engine log line of a migration step ("ParserV1: original data is :" and the like). The
// engine log is always printed and a save file is a child's data, so the line gives the text's
// size, not the text; no log line holds a save file's text.
void LogMigrationText(std::string_view heading, std::string_view text);

}  // namespace TB::QL::DataManagement
