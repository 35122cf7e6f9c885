// The small kernels' promises about bits, and the members that no transform reaches.
#include "kernels/fft/levels.h"
#include "kernels/fft/tables.h"
#include "tests/kernels/fft_reference.h"

#include <numeric>

namespace {

using namespace test;
using namespace dsp::fft;

// Fixture that fetches a kernel by direction and level and runs it on a copy of the input. The
// tests mostly compare one run with another: scaled with plain, this level with the baseline, the
// inverse with a conjugated forward transform.
class SmallKernels : public LevelTest {
protected:
    // Level 1 has no entry of its own, so levels 0, 2, 3, 4, 5 and 6 select entries 0 to 5; the
    // max keeps level 0 from indexing -1. Passing 0 explicitly fetches the baseline while another
    // level is under test.
    static const KernelBlock& block(Direction direction, int atLevel = level()) {
        return *dspFftKernelTable[static_cast<int>(direction)][std::max(atLevel - 1, 0)];
    }

    // The kernel gets one pointer as both source and destination, so it runs in place, on data set
    // 4 bytes off alignment. The pack is empty for a plain kernel and holds the scale for a scaled
    // one.
    static Signal run(auto kernel, const Signal& input, auto... factor) {
        Guarded<float> data(input, 4);
        kernel(data.data(), data.data(), factor...);
        return data.values();
    }
};
FOR_EVERY_LEVEL(SmallKernels);

TEST_P(SmallKernels, RealOnesOf32PointsTransform) {
    for (const Direction direction : kDirections) {
        const bool forward = direction == Direction::forward;
        // An inverse input is a half spectrum of bins 0 to 16, which is 17 complex values or 34
        // floats. Noise in the imaginary parts of bins 0 and 16 does not matter: packed drops
        // both, and exactRealTransform ignores both.
        const Signal input = noise(forward ? 32 : 34);
        const Exact exact = exactRealTransform(input, 32, direction);
        // Entry 5 is the kernel for 2^5 = 32 points. The factor 3 goes to the kernel and again to
        // relativeError, which multiplies the exact values by it.
        const Signal actual = run(block(direction).real.scaled[5], forward ? input : packed(input, 32), 3.0f);
        EXPECT_LT(relativeError(actual, forward ? packed(exact, 32) : exact, 3), kFftTolerance);
    }
}

TEST_P(SmallKernels, AFactorOfOneChangesNoBit) {
    for (const Direction direction : kDirections) {
        for (const auto& [family, floats] : {std::pair{block(direction).real, 1}, {block(direction).complex, 2}}) {
            // From level 5 on, the complex kernels go one order further, to 64 points.
            for (int order = 0; order <= (floats == 2 && level() >= 5 ? 6 : 5); ++order) {
                // The floats per point give the input size: at order 3 a real kernel takes 8
                // floats and a complex one 16.
                const Signal input = noise(floats << order);
                EXPECT_TRUE(sameBits(run(family.scaled[order], input, 1.0f), run(family.plain[order], input))) << order;
            }
        }
    }
}

TEST_P(SmallKernels, GiveTheBitsOfTheBaselineWhereTheArithmeticIsTheSame) {
    for (const Direction direction : kDirections) {
        // The family comes as a pointer to member, so that one lambda can pick the same family
        // from this level's block and from the baseline's.
        const auto expectSame = [&](KernelFamily KernelBlock::*family, int floats, int lastOrder) {
            for (int order = 0; order <= lastOrder; ++order) {
                const Signal input = noise(floats << order);
                const KernelFamily &own = block(direction).*family, &baseline = block(direction, 0).*family;
                EXPECT_TRUE(sameBits(run(own.plain[order], input), run(baseline.plain[order], input)))
                    << "order " << order;
                EXPECT_TRUE(sameBits(run(own.scaled[order], input, 0.3f), run(baseline.scaled[order], input, 0.3f)))
                    << "order " << order << ", scaled";
            }
        };
        // Above these orders equal bits are not demanded. RealOnesOf32PointsTransform still holds
        // the 32-point real kernels to the exact transform at level 6.
        expectSame(&KernelBlock::real, 1, level() == 6 ? 3 : 5);
        expectSame(&KernelBlock::complex, 2, level() >= 5 ? 3 : 5);
    }
}

TEST_P(SmallKernels, TheInverseIsExactlyTheConjugateOfTheForwardTransform) {
    // Takes its argument by value and negates the odd floats, the imaginary parts, so the caller's
    // input stays as it was.
    const auto conjugated = [](Signal values) {
        for (size_t i = 1; i < values.size(); i += 2)
            values[i] = -values[i];
        return values;
    };
    for (int order = 0; order <= (level() >= 5 ? 6 : 5); ++order) {
        const Signal input = noise(2 << order);
        // The identity is inverse(x) = conj(forward(conj(x))). EXPECT_EQ compares floats by value,
        // so 0.0 and -0.0 count as equal here, unlike in sameBits; the negations may flip the sign
        // of a zero.
        EXPECT_EQ(run(block(Direction::inverse).complex.plain[order], input),
                  conjugated(run(block(Direction::forward).complex.plain[order], conjugated(input))));
        EXPECT_EQ(run(block(Direction::inverse).complex.scaled[order], input, 0.3f),
                  conjugated(run(block(Direction::forward).complex.scaled[order], conjugated(input), 0.3f)));
    }
}

TEST_P(SmallKernels, KeepTheSignsOfZerosForAConstant) {
    // Eight twos sum to 16 in bin 0, and the other bins vanish. In the packed layout float 1 is
    // the real part of bin 4 and float 3 the imaginary part of bin 1, the one zero that must be
    // negative. Comparing with == would accept either sign, hence sameBits.
    EXPECT_TRUE(sameBits(run(block(Direction::forward).real.plain[3], Signal(8, 2)), {16, 0, 0, -0.0f, 0, 0, 0, 0}));
}

template <class T>
std::vector<T> bitReversed(const std::vector<T>& values, size_t width) {
    // Groups of width elements move as a whole. Eight values of width 2 make 4 groups: group 1
    // (binary 01) goes to place 2 (binary 10), so values 2 and 3 land at 4 and 5. The number of
    // groups must be a power of two.
    std::vector<T> result(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        result[reversedIndex(i / width, values.size() / width) * width + i % width] = values[i];
    return result;
}

TEST(Permutations, ReverseTheBitsOfEveryIndex) {
    // The width counts the 32-bit words of one element. A builder must stay with the permutations
    // of its row, since the two builders produce different table formats.
    const struct {
        size_t width;
        decltype(&dspFftBuildSwapPairList) buildTable;
        InPlacePermutation* inPlace;
        Permutation* copying;
    } rows[]{
        {1, dspFftBuildBitReverseTable, dspFftBitReverseInPlaceF32_L0, dspFftBitReverseF32_L0},
        {2, dspFftBuildBitReverseTable, dspFftBitReverseInPlace_L0, dspFftBitReverse_L0},
        {4, dspFftBuildBitReverseTable, dspFftBitReverseInPlaceC64_L0, dspFftBitReverseC64_L0},
        {1, dspFftBuildSwapPairList, dspFftBitReverseSwapPairsW4_L0, dspFftBitReverseCopyPairsW4_L0},
        {2, dspFftBuildSwapPairList, dspFftBitReverseTile_L0, dspFftBitReverseCopyPairsW8_L0},
        {4, dspFftBuildSwapPairList, dspFftBitReverseSwapPairsW16_L0, nullptr},
    };
    for (const auto& [width, buildTable, inPlace, copying] : rows) {
        for (int32_t order = buildTable == dspFftBuildSwapPairList ? 1 : 3; order <= 9; ++order) {
            const int32_t n = 1 << order;
            // Both formats take n / 4 + 1 entries: 3 for n = 8, and a single one for n = 2, where
            // n / 4 is 0.
            Guarded<int32_t> table(n / 4 + 1);
            buildTable(order, reinterpret_cast<uint8_t*>(table.data()));
            std::vector<uint32_t> signallingNans(width * n);
            // Read as floats, these words are signalling NaNs. Arithmetic would set their quiet
            // bit, so equality below shows that they were moved unchanged. The largest case has 4
            // * 512 = 2048 words and ends at 0x7F800800, below the quiet NaNs from 0x7FC00000 on.
            // No two words are alike, so a misplaced one shows.
            std::iota(signallingNans.begin(), signallingNans.end(), 0x7F800001u);

            Guarded<uint32_t> data(signallingNans, 4), copy(width * n, 4);
            inPlace(data.data(), n, table.data());
            EXPECT_EQ(data.values(), bitReversed(signallingNans, width)) << width << " words, " << n;
            if (copying == nullptr)
                continue;
            // Bit reversal is its own inverse: sending the permuted data through the copying form
            // must restore the original order.
            copying(data.data(), copy.data(), n, table.data());
            EXPECT_EQ(copy.values(), signallingNans) << width << " words, " << n;
        }
    }
}

/// Interleaved values as two arrays.
struct Parts {
    // The sizes come from the argument and not from n, because re and im are declared before n and
    // so are initialised first.
    explicit Parts(const Signal& values) : re(values.size() / 2, 4), im(values.size() / 2, 4), n(values.size() / 2) {
        for (size_t i = 0; i < n; ++i) {
            re.data()[i] = values[2 * i];
            im.data()[i] = values[2 * i + 1];
        }
    }

    Signal interleaved() {
        Signal values;
        for (size_t i = 0; i < n; ++i)
            values.insert(values.end(), {re.data()[i], im.data()[i]});
        return values;
    }

    Guarded<float> re, im;
    size_t n;
};

// Turns each four complex values into four real parts followed by four imaginary parts: float 3,
// the imaginary part of value 1, goes to 0 + 4 + 1 = 5. The size must be a multiple of 8, or
// targets would fall past the end.
Signal grouped(const Signal& interleaved) {
    Signal result(interleaved.size());
    for (size_t i = 0; i < result.size(); ++i)
        result[i / 8 * 8 + i % 2 * 4 + i % 8 / 2] = interleaved[i];
    return result;
}

TEST(SplitTiles, GatherAndScatterRowsOfTwoArrays) {
    constexpr int32_t kStride = 11, kRows = 2, kColumns = 8;
    // Two rows that start 11 apart and are 8 wide span 19 complex values, so the second row ends
    // exactly where the arrays end.
    const Signal values = noise(2 * (kStride + kColumns));
    Signal rows = values, rowsInPlace = values;
    // The tile stores its rows back to back, so rows loses the gap of 3 values, while rowsInPlace
    // keeps it as zeros. As dst starts out zeroed, a write into the gap would show in the last
    // comparison.
    rows.erase(rows.begin() + 2 * kColumns, rows.begin() + 2 * kStride);
    std::fill(&rowsInPlace[2 * kColumns], &rowsInPlace[2 * kStride], 0);

    Parts src(values), dst(Signal(values.size()));
    Guarded<float> tile(rows.size());
    dspFftTileCopyA_L0(src.re.data(), src.im.data(), tile.data(), kStride, kRows, kColumns);
    EXPECT_EQ(tile.values(), grouped(rows));
    dspFftTileCopyB_L0(dst.re.data(), dst.im.data(), tile.data(), kStride, kRows, kColumns);
    EXPECT_EQ(dst.interleaved(), rowsInPlace);
}

/// The tables and work array of a core, for sizes that no record holds them for.
struct CoreSetting {
    CoreSetting(const Plan& plan, int32_t order) : n(1 << order), twiddles(2 * n), table(n / 4 + 1), work(2 * n) {
        dspFftBuildTwiddleTable(plan, order, dspFftSineTable1024, reinterpret_cast<uint8_t*>(twiddles.data()));
        dspFftBuildBitReverseTable(order, reinterpret_cast<uint8_t*>(table.data()));
    }

    // Must stay the first member: the sizes of the others are computed from it during
    // initialisation.
    int32_t n;
    Guarded<float> twiddles;
    Guarded<int32_t> table;
    Guarded<float> work;
};

template <class Level>
void expectCoresAgree(Direction direction, int32_t order, SplitCore* split, SplitInPlaceCore* splitInPlace) {
    SCOPED_TRACE(testing::Message() << "order " << order);
    CoreSetting s(Level::kPlan, order);
    const Signal input = noise(2 * s.n);
    Guarded<float> output(input.size());
    // This out-of-place result is checked against the exact transform and then serves as the
    // reference that the other forms must equal.
    Level::core[direction](input.data(), output.data(), s.n, s.twiddles.data(), s.table.data(), s.work.data());
    EXPECT_LT(relativeError(output.values(), exactTransform(input, direction)), kFftTolerance);

    Parts src(input), dst(Signal(input.size()));
    split(src.re.data(), src.im.data(), dst.re.data(), dst.im.data(), s.n, s.twiddles.data(), s.table.data(),
          s.work.data());
    EXPECT_EQ(dst.interleaved(), output.values());
    if (s.n == 8)
        return;

    // The in-place cores receive no index table, so their input has to be in bit-reversed order
    // before the call.
    Parts parts(bitReversed(input, 2));
    splitInPlace(parts.re.data(), parts.im.data(), s.n, s.twiddles.data(), s.work.data());
    EXPECT_EQ(parts.interleaved(), output.values());
    Guarded<float> data(bitReversed(input, 2));
    // With Layout::grouped the core leaves four real parts and then four imaginary parts, so the
    // reference is regrouped to match.
    Level::coreInPlace[direction](data.data(), s.n, s.twiddles.data(), s.work.data(), Layout::grouped);
    EXPECT_EQ(data.values(), grouped(output.values()));
}

using BaselineCores = LevelTest;
INSTANTIATE_TEST_SUITE_P(, BaselineCores, testing::Values(0), levelName);

TEST_P(BaselineCores, AllFormsAgree) {
    for (const int32_t order : {6, 7, 10}) {
        expectCoresAgree<Level0>(Direction::forward, order, dspFftCoreForwardSplit_L0,
                                 dspFftCoreForwardSplitInPlace_L0);
        expectCoresAgree<Level0>(Direction::inverse, order, dspFftCoreInverseSplit_L0,
                                 dspFftCoreInverseSplitInPlace_L0);
    }
}

using Radix2LastCores = LevelTest;
INSTANTIATE_TEST_SUITE_P(, Radix2LastCores, testing::Values(2), levelName);

TEST_P(Radix2LastCores, AllFormsAgree) {
    // Order 3 is the 8-point case, in which expectCoresAgree stops after the out-of-place forms.
    for (const int32_t order : {3, 4, 5, 6, 9}) {
        expectCoresAgree<Level2>(Direction::forward, order, dspFftCoreForwardSplit_L2,
                                 dspFftCoreForwardSplitInPlace_L2);
        expectCoresAgree<Level2>(Direction::inverse, order, dspFftCoreInverseSplit_L2,
                                 dspFftCoreInverseSplitInPlace_L2);
    }
}

/// The transforms of the samples 4t, 4t + 1, 4t + 2 and 4t + 3, one after the other.
Signal quarterTransforms(const Signal& input, Direction direction) {
    Signal quarters;
    for (size_t residue = 0; residue < 4; ++residue) {
        Signal samples;
        // Sample 4t + residue starts at float 8t + 2 * residue: for residue 1 the loop takes
        // floats 2 and 3, then 10 and 11.
        for (size_t i = 2 * residue; i < input.size(); i += 8)
            samples.insert(samples.end(), {input[i], input[i + 1]});
        std::ranges::copy(exactTransform(samples, direction), std::back_inserter(quarters));
    }
    return quarters;
}

TEST_P(Radix2LastCores, TheLastPassesJoinQuartersInNaturalOrder) {
    // The 16-point stage comes first in the table, with one group of four twiddles for each of the
    // powers 1, 2 and 3. At 8 floats a group that makes 24, and the factors of the 64-point stage
    // follow.
    constexpr int32_t kQuarter = 16, kFloatsOfFirstStage = 24;
    CoreSetting s(Level2::kPlan, 6);
    const float* twiddles = s.twiddles.data() + kFloatsOfFirstStage;
    const Signal input = noise(2 * s.n);
    for (const Direction direction : kDirections) {
        const bool forward = direction == Direction::forward;
        const Signal src = grouped(quarterTransforms(input, direction));
        Guarded<float> dst(input.size(), 8);
        (forward ? dspFftCoreForwardExtraPassA_L2 : dspFftCoreInverseExtraPassA_L2)(src.data(), dst.data(), kQuarter,
                                                                                    kQuarter, twiddles);
        EXPECT_LT(relativeError(dst.values(), exactTransform(input, direction)), kFftTolerance);
        // The input merely sizes these arrays and fills them with values that the pass has to
        // overwrite.
        Parts parts(input);
        (forward ? dspFftCoreForwardExtraPassB_L2 : dspFftCoreInverseExtraPassB_L2)(
            src.data(), parts.re.data(), parts.im.data(), kQuarter, kQuarter, twiddles);
        EXPECT_EQ(parts.interleaved(), dst.values());
    }
}

} // namespace
