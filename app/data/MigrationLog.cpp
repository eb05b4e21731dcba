#include "app/data/MigrationLog.h"

#include "engine/diagnostics/Debug.h"
#include "engine/text/Utf.h"

namespace TB::QL::DataManagement {

void LogMigrationText(std::string_view heading, std::string_view text) {
    engine::Debug::Log(std::string(heading) + "\n" + engine::Utf::LogExcerpt(text, 160));
}

}  // namespace TB::QL::DataManagement
