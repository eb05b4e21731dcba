/*
 * Logs a migration step as its heading and the text's size, counted in bytes and not characters.
 */
#include "app/data/MigrationLog.h"

#include <string>

#include "engine/diagnostics/Debug.h"

namespace TB::QL::DataManagement {

void LogMigrationText(std::string_view heading, std::string_view text) {
    engine::Debug::Log(std::string(heading) + "\n(" + std::to_string(text.size()) + " bytes of save data)");
}

}  // namespace TB::QL::DataManagement
