/*
 * Implements the scalar helpers that need more than one expression. The angle functions rest on
 * Repeat, which brings a difference into one turn before the shorter way is chosen. The integer
 * roundings work in double and end in ToIntSaturated, so no out-of-range float reaches a cast.
 * SmoothDamp keeps its state in the caller's currentVelocity, which has to be carried from one
 * step to the next.
 */
#include "engine/math/Mathf.h"

#include <climits>

namespace engine {

namespace {

// float -> int without the undefined behaviour of an out-of-range cast.
int ToIntSaturated(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

double RoundHalfToEven(double value) {
    double floor = std::floor(value);
    double fraction = value - floor;
    if (fraction > 0.5) return floor + 1.0;
    if (fraction < 0.5) return floor;
    // Only an exact half gets here, and the even neighbour wins: 2.5 has floor 2 and stays 2,
    // while -2.5 has floor -3, which is odd, and goes to -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace

float Mathf::InverseLerp(float a, float b, float value) {
    // Avoids dividing by zero; the order of a and b is otherwise free, so from 10 to 0 the value
    // 2.5 gives 0.75.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    // The result is not wrapped: from 350 to 10 delta is 20, and halfway is 360, not 0.
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Within one step the answer is `target` as given; otherwise it continues from current, so 350
    // towards 10 by 5 gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::Repeat(float t, float length) {
    // floor makes negatives wrap upwards: -1 over length 3 gives 2. The clamp catches rounding at
    // the edges, where a tiny negative t can come out as length itself.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 5 stays 5 in the doubled range and folds to 3 - 2 = 1.
    return length - Abs(t - length);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude. The Epsilon term keeps it above zero for two
    // zeros, which the strict comparison would otherwise call different.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    // A cheap, accurate approximation of exp(-omega * deltaTime).
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits speed by limiting the distance chased: the spring aims at a nearer target, at most
    // maxChange away, and the real one is kept for the overshoot test.
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Stop at the target instead of passing it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::Round(float f) {
    return static_cast<float>(RoundHalfToEven(f));
}

int Mathf::RoundToInt(float f) {
    return ToIntSaturated(RoundHalfToEven(f));
}

int Mathf::FloorToInt(float f) {
    return ToIntSaturated(std::floor(static_cast<double>(f)));
}

int Mathf::CeilToInt(float f) {
    return ToIntSaturated(std::ceil(static_cast<double>(f)));
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 1) return 1;
    if (value > (1 << 30)) return 1 << 30;
    // Subtracting one first keeps exact powers in place: 8 becomes 7, whose bits are already
    // filled, and returns 8, while 9 becomes 8, fills to 15 and returns 16.
    unsigned int v = static_cast<unsigned int>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    int next = NextPowerOfTwo(value);
    int previous = next >> 1;
    // For 5 the distances are 1 and 3, so 4 wins; for 6 both are 2 and the strict test leaves 8.
    // When next is 1, previous is 0 and is passed over.
    if (previous > 0 && value - previous < next - value) return previous;
    return next;
}

}  // namespace engine
