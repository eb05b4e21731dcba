/*
 * Measures the designed filters from the outside, by sending sines through them, and compares the
 * gain with a band-pass formula worked out independently in double precision. A design runs in a
 * fixed order: edges and, if wanted, the order are set, the coefficients are calculated, and only
 * then is a series filtered in place. The remaining tests look at the designer's own figures, its
 * Bessel function, and the handling of odd orders and short input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "app/media/DigitalFilter/FIRFilters.h"

namespace SoundComparer::DigitalFilter {
namespace {

// The sampling rate in Hz; half of it, 5512.5, is the upper frequency limit that appears
// throughout the expected values.
constexpr double Rate = 11025.0;

// The gain of the filter at `hz`, measured: a long sine goes through it, and the steady-state
// output is fitted by a sine and a cosine of that frequency (exact for a linear filter).
double MeasuredGain(FIRFilters& filter, double hz) {
    const int count = 3000;
    std::vector<float> series(count);
    const double w = 2.0 * std::numbers::pi * hz / Rate;
    for (int n = 0; n < count; ++n) series[n] = static_cast<float>(std::sin(w * n));
    filter.BandPassFilter(series);
    double ss = 0, sc = 0, cc = 0, ys = 0, yc = 0;
    // The first outputs still include the silence before the series. With 81 coefficients the
    // output is steady from n = 80, so starting at 200 leaves a margin.
    for (int n = 200; n < count; ++n) {
        const double s = std::sin(w * n), c = std::cos(w * n);
        ss += s * s, sc += s * c, cc += c * c, ys += series[n] * s, yc += series[n] * c;
    }
    // Solves the two least-squares equations for a and b in a·sin + b·cos. The determinant
    // vanishes where the sine is zero at every sample, at 0 Hz and at 5512.5 Hz, so hz has to stay
    // strictly between them.
    const double det = ss * cc - sc * sc;
    const double a = (ys * cc - yc * sc) / det, b = (yc * ss - ys * sc) / det;
    return std::hypot(a, b);
}

// The textbook Blackman band-pass of half-width wc around w0 and order 2M, in double precision
// and centred indexes: h[n] = w[n] · 2 sin(wc n) cos(w0 n) / (π n), h[0] = 2 wc / π.
double ReferenceGain(int m, double wc, double w0, double hz) {
    const double w = 2.0 * std::numbers::pi * hz / Rate;
    // The centre tap is the limit of 2 sin(wc n) / (π n) as n goes to 0, so it is set apart from
    // the loop, which would divide by zero there.
    std::complex<double> sum = 2.0 * wc / std::numbers::pi;
    for (int n = 1; n <= m; ++n) {
        // The window falls from 1 at the centre to 0.42 - 0.5 + 0.08 = 0 at n = m, so the
        // outermost pair adds nothing.
        const double window = 0.42 + 0.5 * std::cos(n * std::numbers::pi / m) + 0.08 * std::cos(2.0 * n * std::numbers::pi / m);
        const double h = window * 2.0 * std::sin(wc * n) * std::cos(w0 * n) / (std::numbers::pi * n);
        sum += h * 2.0 * std::cos(w * n);  // the pair h[M-n], h[M+n]; the delay only turns the phase
    }
    return std::abs(sum);
}

TEST(FIRFiltersTest, TheSpeechBandPassFollowsTheReferenceResponseAcrossASweep) {
    FIRFilters filter;
    filter.SetFreqFrom(500.0f);
    filter.SetFreqTo(4000.0f);
    filter.CalculateCoefficients(FFT::Algorithm::Blackman, FFT::FilterType::BandPass);
    ASSERT_EQ(filter.Coefficients().size(), 81u);
    EXPECT_EQ(filter.Taps(), 81) << "the convolution runs over every coefficient";

    // This is about 766.9 Hz. The design moves each edge outward by half of it, so the nominal 500
    // to 4000 Hz becomes roughly 116.5 to 4383.5 Hz around a centre of 2250 Hz.
    const double band = 5512.5 * 11.13 / 80;  // written by the Blackman step
    const double wc = (4000.0 - 500.0 + band) * (std::numbers::pi / 2) / 5512.5;
    const double w0 = 4500.0 * (std::numbers::pi / 2) / 5512.5;
    for (double hz = 50.0; hz < 5500.0; hz += 50.0) {
        SCOPED_TRACE(hz);
        const double reference = ReferenceGain(40, wc, w0, hz);
        // The absolute part of the tolerance carries the stop band, where the reference is close
        // to zero and a relative bound alone would ask too much of float samples. Near full gain
        // the bound is about 1.1e-3.
        EXPECT_NEAR(MeasuredGain(filter, hz), reference, 1e-4 + 1e-3 * reference);
    }
    // Full gain across the speech band, and the stop band well down.
    for (double hz : {600.0, 1000.0, 2250.0, 3500.0, 3900.0}) EXPECT_NEAR(MeasuredGain(filter, hz), 1.0, 0.01) << hz;
    // The upper transition ends near 4383.5 + 383.5 = 4767 Hz, so these three points lie beyond
    // it.
    for (double hz : {4900.0, 5200.0, 5450.0}) EXPECT_LT(MeasuredGain(filter, hz), 1e-3) << hz;
}

TEST(FIRFiltersTest, LowAndHighPassDesignsPassTheirSideWithUnitGain) {
    struct Case {
        FFT::FilterType type;
        double pass, stop;
    };
    for (const auto& c : std::vector<Case>{{FFT::FilterType::LowPass, 200.0, 2500.0}, {FFT::FilterType::HighPass, 3000.0, 100.0}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Each case gets its own filter, because an order once estimated is kept by the designer
        // and would carry over into the next design.
        FIRFilters filter;
        filter.CalculateCoefficients(FFT::Algorithm::Blackman, c.type);  // both edges 0: 1000 Hz
        EXPECT_NEAR(MeasuredGain(filter, c.pass), 1.0, 0.01);
        EXPECT_LT(MeasuredGain(filter, c.stop), 1e-3);
    }
}

TEST(FIRFiltersTest, TheDesignerEstimatesTheOrderOnceAndWritesTheWindowsFigures) {
    FFT designer;
    designer.SetFreqFrom(500.0f);
    designer.SetFreqTo(4000.0f);
    const auto h = designer.GenerateCoefficients(FFT::FilterType::BandPass, FFT::Algorithm::Blackman);
    EXPECT_EQ(designer.Order(), 80);
    ASSERT_EQ(h.size(), 81u);
    EXPECT_FLOAT_EQ(designer.StopBandAttenuation(), 74.0f);
    EXPECT_FLOAT_EQ(designer.TransitionBand(), 5512.5f * 11.13f / 80.0f);
    // Equal taps on both sides of index 40 give a linear phase: the filter delays each frequency
    // by the same 40 samples.
    for (int j = 1; j <= 40; ++j) EXPECT_EQ(h[40 - j], h[40 + j]) << j;
    // A second design keeps the order, though the band changed.
    designer.GenerateCoefficients(FFT::FilterType::LowPass, FFT::Algorithm::Hann);
    EXPECT_EQ(designer.Order(), 80);
    // The band is recomputed from the kept order with the new window's factor: 5512.5 * 6.22 / 80
    // is about 428.6 Hz, down from 766.9.
    EXPECT_FLOAT_EQ(designer.TransitionBand(), 5512.5f * 6.22f / 80.0f);

    // The designer itself takes an odd order, unlike FIRFilters below. At order 1 the band is
    // about 61354 Hz, so the first tap is (1000 + 30677) / 5512.5, about 5.75, and the second
    // stays 0.
    FFT one;
    one.SetOrder(1);
    one.SetFreqTo(1000.0f);
    const auto two = one.GenerateCoefficients(FFT::FilterType::LowPass, FFT::Algorithm::Blackman);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_FLOAT_EQ(two[0], (1000.0f + 5512.5f * 11.13f / 2.0f) * 3.1415927f / 5512.5f / 3.1415927f);
    EXPECT_EQ(two[1], 0.0f);
}

TEST(FIRFiltersTest, BesselMatchesI0OnBothSidesOfTheSeriesBreak) {
    // The tolerance is relative, since I0 grows from 1 at x = 0 to about 427.6 at x = 8. The
    // points 3.7 and 3.8 sit on either side of the break.
    for (double x : {0.0, 1.0, 3.7, 3.8, 4.0, 8.0}) EXPECT_NEAR(FFT::Bessel(x), std::cyl_bessel_i(0.0, x), 2e-6 * std::cyl_bessel_i(0.0, x)) << x;
}

TEST(FIRFiltersTest, OddOrdersAreRefusedAndEvenOnesSkipTheEstimate) {
    FIRFilters filter;
    try {
        filter.SetOrder(81);
        FAIL() << "an odd order passed";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Order: Filter order must be an even number.");
    }
    // The refusal comes before anything is stored, so the designer still has its initial order of
    // 0.
    EXPECT_EQ(filter.Designer().Order(), 0);
    filter.SetOrder(40);
    filter.CalculateCoefficients(FFT::Algorithm::Kaiser, FFT::FilterType::LowPass);
    EXPECT_EQ(filter.Coefficients().size(), 41u);
    EXPECT_FLOAT_EQ(filter.StopBandAttenuation(), 60.0f);
    // The Blackman rule would give 5512.5 * 11.13 / 40, about 1533.9 Hz, at this order; under
    // Kaiser the band reads 500 instead.
    EXPECT_FLOAT_EQ(filter.TransitionBand(), 500.0f);
}

TEST(FIRFiltersTest, ShortAndEmptySeriesTakeTheMissingPastAsSilence) {
    FIRFilters filter;
    filter.CalculateCoefficients(FFT::Algorithm::Hamming, FFT::FilterType::LowPass);
    const auto& h = filter.Coefficients();
    std::vector<float> impulse = {1.0f, 0.0f, 0.0f};
    filter.LowPassFilter(impulse);
    // An impulse reads the coefficients back one by one. The filtering is in place, so it must use
    // the original input: if the first sample were overwritten too early, the second output would
    // be h[1] * h[0] instead of h[1].
    EXPECT_EQ(impulse, (std::vector<float>{h[0], h[1], h[2]}));
    std::vector<float> empty;
    filter.LowPassFilter(empty);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace SoundComparer::DigitalFilter
