// What the FFT tests share: the transform in double precision, and each level's bodies that have no entry point.
#pragma once

#include "kernels/fft/bodies.h"
#include "kernels/fft/record.h"
#include "tests/support/guarded.h"
#include "tests/support/levels.h"
#include "tests/support/signals.h"

namespace test {

using dsp::fft::Direction;
using dsp::fft::Kind;

using Complex = std::complex<double>;
/// Real values, or complex ones interleaved.
using Exact = std::vector<double>;

// A bound for relativeError, about five times 2^-24, the rounding unit of a float.
inline constexpr double kFftTolerance = 3e-7;
inline constexpr Direction kDirections[]{Direction::forward, Direction::inverse};

// Moves the lowest bit of index to the low end of the result once per halving of count. Index 3 of
// 8 gives 1, 3 and then 6, that is 011 to 110. The count must be a power of two; a count of 1
// gives 0.
inline size_t reversedIndex(size_t index, size_t count) {
    size_t reversed = 0;
    for (; count > 1; count /= 2, index /= 2)
        reversed = 2 * reversed + index % 2;
    return reversed;
}

// The minus sign makes this the root of the forward transform; a negative k gives the inverse one.
inline Complex rootOfUnity(double k, double n) { return std::polar(1.0, -kTwoPi * k / n); }

/// The textbook radix-2 transform, unscaled.
inline Exact exactTransform(const Signal& interleaved, Direction direction) {
    const size_t n = interleaved.size() / 2;
    std::vector<Complex> x(n), roots(n / 2);
    // The samples are put in bit-reversed order first, so that the passes below can work in place
    // and end in natural order. The number of values must be a power of two; a single value passes
    // through unchanged.
    for (size_t i = 0; i < n; ++i)
        x[reversedIndex(i, n)] = {interleaved[2 * i], interleaved[2 * i + 1]};
    for (size_t k = 0; k < n / 2; ++k)
        roots[k] = rootOfUnity((direction == Direction::forward ? 1.0 : -1.0) * k, n);
    for (size_t half = 1; half < n; half *= 2) {
        // A pass over blocks of 2 * half values uses every stride-th root. For n = 8 and half = 2
        // the stride is 2, so k = 0 and 1 take roots 0 and 2 of 8.
        const size_t stride = n / (2 * half);
        for (size_t first = 0; first < n; first += 2 * half) {
            for (size_t k = 0; k < half; ++k) {
                const Complex odd = x[first + half + k] * roots[k * stride];
                // The difference has to be stored first, as the next line overwrites x[first + k].
                x[first + half + k] = x[first + k] - odd;
                x[first + k] += odd;
            }
        }
    }
    // The standard lets an array of std::complex<double> be read as pairs of doubles, real part
    // first.
    const auto* parts = reinterpret_cast<const double*>(x.data());
    return {parts, parts + 2 * n};
}

/// Samples to a HalfSpectrum, or a HalfSpectrum to samples.
inline Exact exactRealTransform(const Signal& input, size_t n, Direction direction) {
    Signal full(2 * n);
    for (size_t k = 0; k < n; ++k) {
        // The upper half of a real signal's spectrum mirrors the lower half with the imaginary
        // part negated. For n = 8 and k = 6 the bin is 2, so the value is input[4] and -input[5].
        const size_t bin = std::min(k, n - k);
        full[2 * k] = input[direction == Direction::forward ? k : 2 * bin];
        // Bins 0 and n / 2 of a real signal are real, so their imaginary parts in the input are
        // ignored.
        if (direction == Direction::inverse && bin != 0 && 2 * bin != n)
            full[2 * k + 1] = k == bin ? input[2 * bin + 1] : -input[2 * bin + 1];
    }
    Exact result = exactTransform(full, direction);
    // Closes up the real parts in place; reading at 2k while writing at k does not overtake values
    // still to be read.
    for (size_t k = 0; direction == Direction::inverse && k < n; ++k)
        result[k] = result[2 * k];
    // A half spectrum has n / 2 + 1 bins: 10 floats for n = 8, and 2 floats for n = 1, where n / 2
    // is 0.
    result.resize(direction == Direction::forward ? n / 2 * 2 + 2 : n);
    return result;
}

/// A HalfSpectrum as a PackedSpectrum.
template <class T>
std::vector<T> packed(std::vector<T> spectrum, size_t n) {
    // The real part of bin n / 2 takes the slot of bin 0's imaginary part. For n = 8, float 8
    // moves to float 1 and floats 8 and 9 are cut off.
    spectrum[1] = spectrum[n];
    spectrum.resize(n);
    return spectrum;
}

/// The relative RMS error; NaN if a value is.
inline double relativeError(const Signal& actual, const Exact& exact, double scale = 1) {
    double error = 0, energy = 0;
    // Runs over the exact values, so actual may be longer but not shorter. The exact values must
    // not all be zero, or the division yields no finite number.
    for (size_t i = 0; i < exact.size(); ++i) {
        const double expected = scale * exact[i];
        error += (actual[i] - expected) * (actual[i] - expected);
        energy += expected * expected;
    }
    return std::sqrt(error / energy);
}

// Stricter than == on the vectors: 0.0 and -0.0 differ here, while NaNs of the same bits are
// equal.
inline bool sameBits(const Signal& a, const Signal& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

struct RealBodies {
    dsp::FftGetSizeBody* getSize;
    dsp::FftInitRealBody* init;
    dsp::FftRealBody *forwardPacked, *inversePacked;
};

inline RealBodies realBodies() {
    using namespace dsp;
    // Reads the selected level at the time of the call. Levels without a case of their own take
    // the baseline bodies.
    switch (dspCpuLevel) {
    case 2: return {dspFftGetSizeReal_L2, dspFftInitReal_L2, dspFftForwardRealPacked_L2, dspFftInverseRealPacked_L2};
    case 3: return {dspFftGetSizeReal_L3, dspFftInitReal_L3, dspFftForwardRealPacked_L3, dspFftInverseRealPacked_L3};
    case 4: return {dspFftGetSizeReal_L4, dspFftInitReal_L4, dspFftForwardRealPacked_L4, dspFftInverseRealPacked_L4};
    case 5: return {dspFftGetSizeReal_L5, dspFftInitReal_L5, dspFftForwardRealPacked_L5, dspFftInverseRealPacked_L5};
    case 6: return {dspFftGetSizeReal_L6, dspFftInitReal_L6, dspFftForwardRealPacked_L6, dspFftInverseRealPacked_L6};
    default: return {dspFftGetSizeReal_L0, dspFftInitReal_L0, dspFftForwardRealPacked_L0, dspFftInverseRealPacked_L0};
    }
}

struct FftSizes {
    // Starting at -1 makes a size that was not written stand out from a reported 0.
    int32_t spec = -1, init = -1, work = -1;

    bool operator==(const FftSizes&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const FftSizes& sizes) {
        return out << sizes.spec << ", " << sizes.init << ", " << sizes.work;
    }
};

inline FftSizes fftSizes(Kind kind, int32_t order) {
    FftSizes sizes;
    const auto getSize = kind == Kind::real ? realBodies().getSize : dspFftGetSizeComplex;
    EXPECT_EQ(getSize(order, kDspFftScaleNone, 0, &sizes.spec, &sizes.init, &sizes.work), kDspOk);
    return sizes;
}

/// A record of the selected level and its work buffer, in blocks of exactly the reported sizes that are as badly
/// aligned as can be.
class Fft {
public:
    Fft(Kind kind, int32_t order, int32_t flag = kDspFftScaleNone)
        : sizes_(fftSizes(kind, order)), block_(sizes_.spec, 1), work_(sizes_.work, 1) {
        Guarded<uint8_t> scratch(sizes_.init, 1);
        // A set-up size of 0 is answered with a null buffer. The scratch memory ends with this
        // constructor, so the finished record cannot depend on it.
        uint8_t* initBuffer = sizes_.init > 0 ? scratch.data() : nullptr;
        EXPECT_EQ(kind == Kind::real ? realBodies().init(&real, order, flag, 0, block_.data(), initBuffer)
                                     : dspFftInitComplex(&complex, order, flag, 0, block_.data(), initBuffer),
                  kDspOk);
    }

    const dsp::fft::Record& record() const {
        // Set-up fills in one of the two pointers, and that one tells the kind of the record here
        // and in run.
        return real != nullptr ? static_cast<dsp::fft::Record&>(*real) : *complex;
    }
    uint8_t* work() { return work_.data(); }

    template <class T>
    const T* table(dsp::RecordOffset<T> dsp::fft::Record::*member) const {
        return (record().*member).in(&record());
    }

    // A null workBuffer is passed on as it is; the transform then has to provide its own if it
    // needs one.
    DspStatus run(Direction direction, const float* src, float* dst, uint8_t* workBuffer) const {
        const bool forward = direction == Direction::forward;
        if (real != nullptr)
            return (forward ? dspFftForwardReal : dspFftInverseReal)(src, dst, real, workBuffer);
        return (forward ? dspFftForwardComplex : dspFftInverseComplex)(
            reinterpret_cast<const DspComplex*>(src), reinterpret_cast<DspComplex*>(dst), complex, workBuffer);
    }

    FftRealSpec* real = nullptr;
    FftComplexSpec* complex = nullptr;

private:
    // Must stay ahead of block_ and work_, whose sizes are taken from it during initialisation.
    FftSizes sizes_;
    Guarded<uint8_t> block_, work_;
};

} // namespace test
