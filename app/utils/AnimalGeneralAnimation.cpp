/*
 * Builds numbered state names at random; the upper bound of Range is exclusive, so 4 gives at most
 * 3.
 */
#include "app/utils/AnimalGeneralAnimation.h"

#include "engine/core/Random.h"

namespace TB::QL::Common {

std::string AnimalGeneralAnimation::Congratulate() { return "Congratulate" + std::to_string(engine::Random::Range(1, 4)); }

std::string AnimalGeneralAnimation::Waiting() { return "Waiting" + std::to_string(engine::Random::Range(1, 3)); }

}  // namespace TB::QL::Common
