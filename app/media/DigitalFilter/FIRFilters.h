#pragma once

#include <cstdint>
#include <vector>

#include "app/media/DigitalFilter/FFT.h"

namespace SoundComparer::DigitalFilter {

// One FIR design and the convolution that runs a sample series through it. Design first
// (CalculateCoefficients), then filter; the convolution uses every coefficient of the design.
class FIRFilters {
public:
    FFT::Algorithm CurrentAlgorithm = FFT::Algorithm::Kaiser;
    FFT::FilterType CurrentFilter = FFT::FilterType::HighPass;

    float FreqFrom() const { return myFreqFrom; }
    void SetFreqFrom(float value) { myFreqFrom = value; }
    float FreqTo() const { return myFreqTo; }
    void SetFreqTo(float value) { myFreqTo = value; }
    // Each setter passes the value on to the designer at once; each getter answers the value set here.
    float StopBandAttenuation() const { return myAttenuation; }
    void SetStopBandAttenuation(float value);
    float TransitionBand() const { return myBand; }
    void SetTransitionBand(float value);
    float Alpha() const { return myAlpha; }
    void SetAlpha(float value);
    int32_t Order() const { return myOrder; }
    // An odd order throws std::out_of_range ("Order": "Filter order must be an even number.").
    void SetOrder(int32_t value);
    // The number of coefficients the convolution runs over: the last design's, 35 before any.
    int Taps() const { return myTaps; }

    const FFT& Designer() const { return myFFT; }
    FFT& Designer() { return myFFT; }
    const std::vector<float>& Coefficients() const { return myCoeff; }

    void CalculateCoefficients(FFT::Algorithm algorithm, FFT::FilterType filter);
    void LowPassFilter(std::vector<float>& series) { Filter(series); }
    void HighPassFilter(std::vector<float>& series) { Filter(series); }
    void BandPassFilter(std::vector<float>& series) { Filter(series); }
    void SetIOSeries(const std::vector<float>& series);

private:
    void Filter(std::vector<float>& series);

    FFT myFFT;
    float myFreqFrom = 0.0f;
    float myFreqTo = 0.0f;
    float myAttenuation = 0.0f;
    float myBand = 0.0f;
    float myAlpha = 0.0f;
    int32_t myOrder = 0;
    int myTaps = 35;
    std::vector<float> myCoeff;
    std::vector<float> myInputSeries;
    int mySamples = 0;
};

}  // namespace SoundComparer::DigitalFilter
