/*
 * Transform setters that change one coordinate, a recursive walk over children, and conversions
 * between local date-times and UTC milliseconds. The conversions go through the C library's time
 * functions for the zone rules and carry the milliseconds separately, as those functions count
 * whole seconds.
 */
#include "app/utils/ExtensionMethods.h"

#include <ctime>

#include "engine/core/Transform.h"

namespace TB::QL::Common {

using engine::Transform;

// Only whether a component of dir is zero counts, not its sign or size: dir (0, -2, 0) with value
// 5 sets y to 5.
void ExtensionMethods::SetLocalPos(Transform* transform, float value, const engine::Vector3& dir) {
    if (!transform) return;
    auto p = transform->localPosition();
    if (dir.x != 0.0f) {
        p.x = value;
    } else if (dir.y != 0.0f) {
        p.y = value;
    } else if (dir.z != 0.0f) {
        p.z = value;
    } else {
        return;
    }
    transform->SetLocalPosition(p);
}

// Works on the world position and, unlike SetLocalPos, needs an existing transform; the same holds
// for Y and Z.
void ExtensionMethods::SetPositionX(Transform* transform, float value) {
    auto p = transform->position();
    p.x = value;
    transform->SetPosition(p);
}

void ExtensionMethods::SetPositionY(Transform* transform, float value) {
    auto p = transform->position();
    p.y = value;
    transform->SetPosition(p);
}

void ExtensionMethods::SetPositionZ(Transform* transform, float value) {
    auto p = transform->position();
    p.z = value;
    transform->SetPosition(p);
}

// The action must not detach the child it is given: the next sibling would move into its index and
// be passed over.
void ExtensionMethods::ForAllChild(Transform* transform, const std::function<void(Transform*)>& action) {
    if (!transform) return;
    for (int i = 0; i < transform->childCount(); ++i) {
        Transform* child = transform->GetChild(i);
        action(child);
        ForAllChild(child, action);
    }
}

int64_t ExtensionMethods::ToUtcTimestamp(LocalDateTime local) {
    using namespace std::chrono;
    // floor rounds towards the past, so the time of day is never negative, even before 1970.
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<milliseconds>(local - day)};
    std::tm fields{};
    fields.tm_year = static_cast<int>(date.year()) - 1900;
    fields.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    fields.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    fields.tm_hour = static_cast<int>(clock.hours().count());
    fields.tm_min = static_cast<int>(clock.minutes().count());
    fields.tm_sec = static_cast<int>(clock.seconds().count());
    fields.tm_isdst = -1;  // the zone's rules say whether summer time applies
    const std::time_t utc = std::mktime(&fields);
    return static_cast<int64_t>(utc) * 1000 + clock.subseconds().count();
}

LocalDateTime ExtensionMethods::ToLocalDateTime(int64_t milliseconds) {
    using namespace std::chrono;
    // Plain division rounds towards zero, so negative values are moved down first to keep the
    // remainder within 0 to 999. Example: -1500 gives -2499 / 1000 = -2 seconds and a remainder of
    // 500.
    const auto seconds = static_cast<std::time_t>(milliseconds >= 0 ? milliseconds / 1000 : (milliseconds - 999) / 1000);
    const auto remainder = milliseconds - static_cast<int64_t>(seconds) * 1000;
    std::tm fields{};
    localtime_r(&seconds, &fields);
    const auto day = local_days{year{fields.tm_year + 1900} / month{static_cast<unsigned>(fields.tm_mon + 1)} /
                                std::chrono::day{static_cast<unsigned>(fields.tm_mday)}};
    return day + hours{fields.tm_hour} + minutes{fields.tm_min} + std::chrono::seconds{fields.tm_sec} +
           std::chrono::milliseconds{remainder};
}

}  // namespace TB::QL::Common
