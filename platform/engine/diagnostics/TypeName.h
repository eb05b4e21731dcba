#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A type's name as written in code ("engine::ParticleSystem"), for log lines.
std::string TypeName(const std::type_info& type);

}  // namespace engine
