#include "kernels/fft/bodies.h"
#include "kernels/fft/members.h"
#include "tests/support/guarded.h"
#include "tests/support/signals.h"

#include <array>

namespace {

using test::Guarded;
using test::Signal;
using Spectrum = std::vector<std::complex<double>>;

/// The definition's even and odd halves, in double precision.
Spectrum reference(const Spectrum& x) {
    const size_t half = x.size() / 2;
    if (half == 0)
        return x;
    Spectrum even(half), odd(half), result(2 * half);
    for (size_t i = 0; i < half; ++i)
        even[i] = x[2 * i], odd[i] = x[2 * i + 1];
    even = reference(even), odd = reference(odd);
    for (size_t k = 0; k < half; ++k) {
        const auto turned = odd[k] * std::polar(1.0, -std::numbers::pi * static_cast<double>(k) / half);
        result[k] = even[k] + turned, result[k + half] = even[k] - turned;
    }
    return result;
}

template <class T>
double relativeError(const Signal& actual, const std::vector<T>& expected, double scale) {
    double error = 0, energy = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        error += std::pow(actual[i] - scale * expected[i], 2);
        energy += std::pow(scale * expected[i], 2);
    }
    return std::sqrt(error / energy);
}

std::array<int32_t, 3> sizesOf(bool real, int order, int flag = 1) {
    std::array<int32_t, 3> sizes{};
    (real ? dsp::dspFftGetSizeReal_L0 : dspFftGetSizeComplex)(order, flag, 0, &sizes[0], &sizes[1], &sizes[2]);
    return sizes;
}

/// A record and a work buffer of exactly the reported sizes, at the worst alignment.
struct Transform {
    Transform(bool real, int order, int flag) : sizes(sizesOf(real, order)), block(sizes[0], 1), work(sizes[2], 1) {
        Guarded<uint8_t> scratch(sizes[1], 1);
        EXPECT_EQ(real ? dsp::dspFftInitReal_L0(&realSpec, order, flag, 0, block.data(), scratch.data())
                       : dspFftInitComplex(&complexSpec, order, flag, 0, block.data(), scratch.data()),
                  kDspOk);
    }

    Signal run(bool forward, Signal input, size_t outputs, bool inPlace, size_t misalignment) {
        input.resize(inPlace ? std::max(input.size(), outputs) : input.size());
        Guarded<float> src(input, misalignment), separate(outputs, misalignment);
        Guarded<float>& dst = inPlace ? src : separate;
        uint8_t* buffer = misalignment == 0 ? nullptr : work.data();
        const auto complexOf = [](Guarded<float>& data) { return reinterpret_cast<DspComplex*>(data.data()); };
        EXPECT_EQ(realSpec ? (forward ? dspFftForwardReal : dspFftInverseReal)(src.data(), dst.data(), realSpec, buffer)
                           : (forward ? dspFftForwardComplex : dspFftInverseComplex)(complexOf(src), complexOf(dst),
                                                                                     complexSpec, buffer),
                  kDspOk);
        return dst.values();
    }

    std::array<int32_t, 3> sizes;
    Guarded<uint8_t> block, work;
    FftRealSpec* realSpec = nullptr;
    FftComplexSpec* complexSpec = nullptr;
};

void expectAccurate(bool real, int order, std::initializer_list<int> flags = {1, 2, 4, 8}) {
    const size_t n = size_t{1} << order;
    const Signal signal = test::noise(real ? n : 2 * n, order);
    Spectrum values(n);
    for (size_t i = 0; i < n; ++i)
        values[i] = real ? std::complex<double>(signal[i]) : std::complex<double>(signal[2 * i], signal[2 * i + 1]);
    values = reference(values);
    const auto* parts = reinterpret_cast<const double*>(values.data());
    const std::vector<double> spectrum(parts, parts + (real ? n / 2 * 2 + 2 : 2 * n));

    for (const int flag : flags) {
        Transform transform(real, order, flag);
        const auto scale = [&](int own) { return flag == own ? 1.0 / n : flag == 4 ? 1 / std::sqrt(n) : 1; };
        for (const int variant : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message()
                         << "real " << real << ", order " << order << ", flag " << flag << ", variant " << variant);
            const bool inPlace = variant % 2 == 1;
            const size_t offset = variant / 2 * 4;
            const Signal forward = transform.run(true, signal, spectrum.size(), inPlace, offset);
            EXPECT_LT(relativeError(forward, spectrum, scale(1)), 3e-7);
            const Signal back =
                transform.run(false, Signal(spectrum.begin(), spectrum.end()), signal.size(), inPlace, offset);
            EXPECT_LT(relativeError(back, signal, n * scale(2)), 3e-7);
        }
    }
}

TEST(Fft, SmallOrdersMatchTheReference) {
    for (const bool real : {true, false})
        for (int order = 0; order <= 14; ++order)
            expectAccurate(real, order);
}

TEST(Fft, TheRealKernelsOf32PointsAgreeWithTheRecombinedTransform) {
    const Signal signal = test::noise(32, 1);
    Signal packed = Transform(true, 5, 8).run(true, signal, 34, false, 0);
    packed[1] = packed[32];
    packed.resize(32);
    Guarded<float> data(signal, 4);
    dsp::fft::dspFftKernelsForward_L0.real.scaled[5](data.data(), data.data(), 3);
    EXPECT_LT(relativeError(data.values(), packed, 3), 3e-7);
    dsp::fft::dspFftKernelsInverse_L0.real.plain[5](data.data(), data.data());
    EXPECT_LT(relativeError(data.values(), signal, 3 * 32), 3e-7);
}

TEST(Fft, BlockedOrdersMatchTheReference) {
    for (const int order : {15, 16, 17})
        expectAccurate(false, order, {4});
    expectAccurate(true, 19, {2});
}

TEST(SlowFft, LargeRealOrdersMatchTheReference) {
    for (int order = 15; order <= 20; ++order)
        expectAccurate(true, order);
}

TEST(SlowFft, LargeComplexOrdersMatchTheReference) {
    for (int order = 15; order <= 20; ++order)
        expectAccurate(false, order);
}

TEST(SlowFft, ATransformThatIsSplitTwiceFindsItsTones) {
    constexpr int kOrder = 24;
    constexpr int64_t kLength = 1 << kOrder, kBin = 5'432'101;
    Signal tone(2 * kLength), expected(2 * kLength);
    for (int64_t i = 0; i < kLength; ++i) {
        const auto value = std::polar(1.0, test::kTwoPi * static_cast<double>(i * kBin % kLength) / kLength);
        tone[2 * i] = static_cast<float>(value.real()), tone[2 * i + 1] = static_cast<float>(value.imag());
    }
    expected[2 * kBin] = 1;
    Transform transform(false, kOrder, kDspFftScaleForward);
    EXPECT_LT(relativeError(transform.run(true, tone, tone.size(), true, 4), expected, 1), 3e-7);
    EXPECT_LT(relativeError(transform.run(false, expected, tone.size(), true, 4), tone, 1), 3e-7);
}

TEST(Fft, ReportsItsSizes) {
    using Sizes = std::array<int32_t, 3>;
    const std::tuple<bool, int, Sizes> cases[] = {{true, 4, {148, 0, 0}},
                                                  {true, 5, {320, 0, 0}},
                                                  {true, 7, {1408, 0, 576}},
                                                  {true, 11, {17728, 2176, 8256}},
                                                  {true, 16, {557376, 65664, 262208}},
                                                  {true, 17, {885056, 131200, 32832}},
                                                  {true, 18, {1642944, 262272, 65600}},
                                                  {true, 19, {1202752, 524416, 131136}},
                                                  {true, 29, {1080447296, 536871040, 131136}},
                                                  {false, 5, {148, 0, 0}},
                                                  {false, 10, {9536, 0, 8256}},
                                                  {false, 16, {360768, 65664, 32832}}};
    for (const auto& [real, order, sizes] : cases)
        EXPECT_EQ(sizesOf(real, order), sizes) << order;
}

TEST(Fft, RefusesBadArgumentsInOrderAndWritesNothing) {
    Guarded<int32_t> size(1);
    int32_t* s = size.data();
    EXPECT_EQ(dspFftGetSizeComplex(31, 3, 0, nullptr, s, s), kDspBadFftOrder);
    EXPECT_EQ(dspFftGetSizeComplex(30, 3, 0, s, s, nullptr), kDspNullPointer);
    EXPECT_EQ(dspFftGetSizeComplex(30, 3, 0, s, s, s), kDspBadFftFlag);
    EXPECT_EQ(dspFftGetSizeComplex(29, 1, 0, s, s, s), kDspBadFftOrder);

    Guarded<uint8_t> block(sizesOf(true, 11)[0]);
    FftRealSpec* spec = nullptr;
    EXPECT_EQ(dsp::dspFftInitReal_L0(&spec, 11, 3, 0, block.data(), nullptr), kDspBadFftFlag);
    EXPECT_EQ(dsp::dspFftInitReal_L0(&spec, 11, 1, 0, block.data(), nullptr), kDspNullPointer);
    EXPECT_EQ(dspFftCreateReal(&spec, 30, 1, 0), kDspBadFftOrder);
    EXPECT_EQ(spec, nullptr);

    Transform transform(true, 3, 1);
    Guarded<float> data(10);
    EXPECT_EQ(dspFftForwardReal(data.data(), data.data(), nullptr, nullptr), kDspNullPointer);
    EXPECT_EQ(dspFftInverseReal(nullptr, data.data(), transform.realSpec, nullptr), kDspNullPointer);
    EXPECT_EQ(dsp::dspFftFreeReal_L0(transform.realSpec), kDspOk);
    EXPECT_EQ(dspFftForwardReal(nullptr, data.data(), transform.realSpec, nullptr), kDspWrongRecord);
    EXPECT_TRUE(size.untouched() && data.untouched());
}

} // namespace
