/*
 * Computes FIR coefficients in steps: settle the order, fill half a window, multiply it by the
 * ideal sinc response, then mirror that half into order + 1 values. Order, attenuation and
 * transition band are inputs that a design may also write back, so the next design on the same
 * object starts from the changed values. Frequencies are divided by myFS, which therefore
 * corresponds to the angle Pi.
 */
#include "app/media/DigitalFilter/FFT.h"

#include <cmath>

namespace SoundComparer::DigitalFilter {
namespace {

constexpr float Pi = 3.1415927f;

}  // namespace

std::vector<float> FFT::GenerateCoefficients(FilterType type, Algorithm algorithm) {
    // With 60 dB, a 500 Hz band and myFS 5512.5 the formula gives 81.9, cut to 81, so the order is
    // 80. The estimate stays in myOrder and is reused until the order is set to 0 again.
    if (myOrder == 0)
        myOrder = static_cast<int32_t>(std::trunc(2.0f * ((myAttenuation - 7.95f) / (myBand * 14.36f / myFS) + 1.0f))) - 1;
    const int32_t n = myOrder;
    const int32_t m = n / 2;
    // The index is the distance from the centre tap. w[0] is never read, because the centre takes
    // c0 directly.
    std::vector<float> w(static_cast<size_t>(m) + 1, 0.0f);
    std::vector<float> h(static_cast<size_t>(n) + 1, 0.0f);

    if (n >= 2) {
        for (int32_t k = 1; k <= m; ++k) {
            switch (algorithm) {
                case Algorithm::Kaiser: {
                    // At k = m the ratio is 1, so the window ends at 1 / Bessel(myAlpha), about
                    // 0.088 for an alpha of 4.
                    const double ratio = static_cast<double>(k) / m;
                    w[k] = Bessel(myAlpha * std::sqrt(1.0 - ratio * ratio)) / Bessel(myAlpha);
                    break;
                }
                // Dividing by m + 1 keeps the outermost weight above zero; with m it would be 0 at
                // k = m.
                case Algorithm::Hann: w[k] = 0.5f + 0.5f * static_cast<float>(std::cos(k * Pi / (m + 1))); break;
                case Algorithm::Hamming: w[k] = 0.54f + 0.46f * static_cast<float>(std::cos(k * Pi / m)); break;
                case Algorithm::Blackman:
                    w[k] = 0.42f + 0.5f * static_cast<float>(std::cos(k * Pi / m)) +
                           0.08f * static_cast<float>(std::cos(2 * k * Pi / m));
                    break;
                case Algorithm::Rectangular: w[k] = 1.0f; break;
                default: w[k] = 0.0f; break;
            }
        }
    }
    // These windows have a fixed attenuation, and their band follows from the order: Hamming at
    // order 80 and myFS 5512.5 gives about 458 Hz. This has to come before the cut-offs below,
    // which use myBand.
    switch (algorithm) {
        case Algorithm::Hann:
            myAttenuation = 44.0f;
            myBand = myFS * 6.22f / static_cast<float>(n);
            break;
        case Algorithm::Hamming:
            myAttenuation = 53.0f;
            myBand = myFS * 6.64f / static_cast<float>(n);
            break;
        case Algorithm::Blackman:
            myAttenuation = 74.0f;
            myBand = myFS * 11.13f / static_cast<float>(n);
            break;
        case Algorithm::Rectangular:
            myAttenuation = 21.0f;
            myBand = myFS * 1.84f / static_cast<float>(n);
            break;
        default: break;
    }

    float d = 0.0f;
    float e = 0.0f;
    // A band-pass is the low-pass of half its width shifted to the band's centre; the shift
    // halves the gain, which the factor 2 restores.
    float gain = 1.0f;
    switch (type) {
        // A high-pass is a low-pass moved up to myFS: with e = Pi the cosine only alternates the
        // sign. The cut-off lies half a transition band below myFreqFrom.
        case FilterType::HighPass:
            d = Pi * (1.0f - (myFreqFrom - myBand / 2.0f) / myFS);
            e = Pi;
            break;
        case FilterType::LowPass: d = (myFreqTo + myBand / 2.0f) * Pi / myFS; break;
        case FilterType::BandPass:
            d = (myFreqTo - myFreqFrom + myBand) * (Pi / 2.0f) / myFS;
            e = (myFreqTo + myFreqFrom) * (Pi / 2.0f) / myFS;
            gain = 2.0f;
            break;
        default: break;
    }

    const float c0 = gain * d / Pi;
    h[0] = c0;
    if (n >= 2) {
        for (int32_t k = 1; k <= m; ++k) {
            h[k] = gain * w[k] * static_cast<float>(std::sin(static_cast<double>(d) * k)) *
                   static_cast<float>(std::cos(static_cast<double>(e) * k)) / (k * Pi);
        }
    }
    // For n = 4, h holds c0, h1, h2 at first; this copy fills places 3 and 4, the next loop
    // mirrors them to the front, and the centre is set last, giving h2, h1, c0, h1, h2.
    for (int32_t j = 1; m + j <= n; ++j) h[m + j] = h[j];
    if (n > 1)
        for (int32_t k = 0; k < m; ++k) h[k] = h[n - k];
    h[m] = c0;
    return h;
}

float FFT::Bessel(double x) {
    const double ax = std::abs(x);
    // Two polynomial approximations meet at 3.75; the second one factors out the exponential
    // growth and works on 3.75 / ax, which stays at or below 1.
    if (ax < 3.75) {
        const double y = (x / 3.75) * (x / 3.75);
        return static_cast<float>(
            1.0 + y * (3.5156229 + y * (3.0899424 + y * (1.2067492 + y * (0.2659732 + y * (0.0360768 + y * 0.0045813))))));
    }
    const double y = 3.75 / ax;
    return static_cast<float>(
        (std::exp(ax) / std::sqrt(ax)) *
        (0.39894228 + y * (0.01328592 + y * (0.00225319 + y * (-0.00157565 + y * (0.00916281 +
         y * (-0.02057706 + y * (0.02635537 + y * (-0.01647633 + y * 0.00392377)))))))));
}

}  // namespace SoundComparer::DigitalFilter
