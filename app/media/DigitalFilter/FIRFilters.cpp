/*
 * Keeps the filter settings, passes them to the designer and convolves a series in place with the
 * designed coefficients. Until CalculateCoefficients has run there are none, and a series passes
 * through unchanged. The public filter methods all apply the last design, whichever type it was
 * made for.
 */
#include "app/media/DigitalFilter/FIRFilters.h"

#include <algorithm>
#include <stdexcept>

namespace SoundComparer::DigitalFilter {

void FIRFilters::SetStopBandAttenuation(float value) {
    myAttenuation = value;
    myFFT.SetStopBandAttenuation(value);
}

void FIRFilters::SetTransitionBand(float value) {
    myBand = value;
    myFFT.SetTransitionBand(value);
}

void FIRFilters::SetAlpha(float value) {
    myAlpha = value;
    myFFT.SetAlpha(value);
}

void FIRFilters::SetOrder(int32_t value) {
    // Thrown before anything is stored, so a refused order leaves this object and the designer
    // unchanged.
    if (value % 2 != 0) throw std::out_of_range("Order: Filter order must be an even number.");
    myOrder = value;
    myFFT.SetOrder(value);
}

void FIRFilters::CalculateCoefficients(FFT::Algorithm algorithm, FFT::FilterType filter) {
    CurrentAlgorithm = algorithm;
    CurrentFilter = filter;
    // Kaiser replaces any attenuation and band set earlier.
    if (algorithm == FFT::Algorithm::Kaiser) {
        SetStopBandAttenuation(60.0f);
        SetTransitionBand(500.0f);
    }
    // Both limits at zero count as unset: the designer gets 1000 Hz while the fields here stay 0.
    if (myFreqFrom == 0.0f && myFreqTo == 0.0f) {
        myFFT.SetFreqFrom(1000.0f);
        myFFT.SetFreqTo(1000.0f);
    } else {
        myFFT.SetFreqFrom(myFreqFrom);
        myFFT.SetFreqTo(myFreqTo);
    }
    myCoeff = myFFT.GenerateCoefficients(CurrentFilter, CurrentAlgorithm);
    // A window of the first few coefficients would be a different, lopsided filter.
    myTaps = static_cast<int>(myCoeff.size());
}

void FIRFilters::SetIOSeries(const std::vector<float>& series) {
    myInputSeries = series;
    mySamples = static_cast<int>(series.size());
}

void FIRFilters::Filter(std::vector<float>& series) {
    // Keeps a copy of the input, since the loop below overwrites the series.
    SetIOSeries(series);
    const int taps = std::min(myTaps, static_cast<int>(myCoeff.size()));
    std::vector<float> delay(static_cast<size_t>(taps), 0.0f);
    for (float& sample : series) {
        if (taps == 0) break;
        delay[0] = sample;
        float y = 0.0f;
        for (int j = 0; j < taps; ++j) y += delay[j] * myCoeff[j];
        // Shifts from the back so that no value is overwritten before it has moved; delay[0] takes
        // the next sample.
        for (int j = taps - 1; j > 0; --j) delay[j] = delay[j - 1];
        sample = y;
    }
}

}  // namespace SoundComparer::DigitalFilter
