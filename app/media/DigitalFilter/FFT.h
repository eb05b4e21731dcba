#pragma once

#include <cstdint>
#include <vector>

namespace SoundComparer::DigitalFilter {

// Designs linear-phase FIR coefficients by the windowed-sinc method (the name is historical: no
// Fourier transform is computed). Frequencies are in Hz and normalised by half the sample rate.
class FFT {
public:
    enum class FilterType { HighPass = 0, LowPass = 1, BandPass = 2 };
    enum class Algorithm { Kaiser = 0, Hann = 1, Hamming = 2, Blackman = 3, Rectangular = 4 };

    float Rate() const { return myRate; }
    void SetRate(float rate) {
        myRate = rate;
        myFS = rate * 0.5f;
    }
    float FS() const { return myFS; }
    float FreqFrom() const { return myFreqFrom; }
    void SetFreqFrom(float value) { myFreqFrom = value; }
    float FreqTo() const { return myFreqTo; }
    void SetFreqTo(float value) { myFreqTo = value; }
    float StopBandAttenuation() const { return myAttenuation; }
    void SetStopBandAttenuation(float value) { myAttenuation = value; }
    float TransitionBand() const { return myBand; }
    void SetTransitionBand(float value) { myBand = value; }
    float Alpha() const { return myAlpha; }
    void SetAlpha(float value) { myAlpha = value; }
    // 0: the next design estimates it from the attenuation and the transition band.
    int32_t Order() const { return myOrder; }
    void SetOrder(int32_t value) { myOrder = value; }

    // Order + 1 coefficients, symmetric about the centre for an even order. A band-pass design
    // has unit gain in its pass band.
    std::vector<float> GenerateCoefficients(FilterType type, Algorithm algorithm);
    // I0(x), the zeroth-order modified Bessel function of the first kind.
    static float Bessel(double x);

private:
    float myRate = 11025.0f;
    float myFS = 5512.5f;
    float myFreqFrom = 0.0f;
    float myFreqTo = 0.0f;
    float myAttenuation = 60.0f;
    float myBand = 500.0f;
    float myAlpha = 4.0f;
    int32_t myOrder = 0;
};

}  // namespace SoundComparer::DigitalFilter
