/*
 * Fills caller-provided memory with the sines, index permutations and twiddles that the transforms
 * later read in sequence. The sine table has to be built first, because the twiddle builders draw
 * their values from it. Most of the others write at `start` and return the place for the next
 * table, so they can be chained. The layouts depend on the plan's lane count and stage choices, so
 * builder and reader must change together.
 */
#include "kernels/fft/tables.h"

#include <algorithm>
#include <cmath>

namespace dsp::fft {
namespace {

/// Steps through the bit reversals of 0, 1, 2 and so on among `count` indices; 0 follows the last.
int32_t nextReversed(int32_t reversed, int32_t count) {
    // Adds one from the top bit down: leading ones are cleared and the first zero is set. Among 8
    // indices, 6 (110) becomes 1 (001).
    int32_t bit = count / 2;
    for (; (reversed & bit) != 0; bit /= 2)
        reversed ^= bit;
    // When all bits were set, `bit` has reached 0 and the result is 0. The same holds for a count
    // of 1.
    return reversed | bit;
}

int32_t* writeReversals(int32_t* out, int32_t count, int32_t factor) {
    for (int32_t i = 0, reversed = 0; i < count; ++i, reversed = nextReversed(reversed, count))
        out[i] = factor * reversed;
    return out + count;
}

/// Writes value(0) to value(count - 1) as their real parts, then their imaginary parts.
template <class Value>
float* writeGroup(float* out, int32_t count, Value value) {
    for (int32_t i = 0; i < count; ++i) {
        const DspComplex z = value(i);
        out[i] = z.re;
        out[count + i] = z.im;
    }
    return out + 2 * count;
}

/// The twiddles of a stage that makes transforms of 2^order points: for each group of positions, their first powers.
struct Stage {
    SineTable sine;
    int32_t order;
    int32_t powers;

    // Writes all powers of one group before the next group. Four positions in four lanes with
    // three powers take 3 * 8 = 24 floats.
    float* write(float* out, int32_t firstPosition, int32_t positions, int32_t lanes) const {
        // Early stages may have fewer positions than lanes, and then the group shrinks to fit
        // them.
        const int32_t groupSize = std::min(lanes, positions);
        for (int32_t k = firstPosition; k < firstPosition + positions; k += groupSize)
            for (int32_t power = 1; power <= powers; ++power)
                out = writeGroup(out, groupSize, [&](int32_t i) { return twiddle(sine, power * (k + i), order); });
        return out;
    }
};

} // namespace

// Needs an order of at least 2. It takes quarter + 1 floats and returns the table itself, so the
// caller has to work out where the next one starts.
SineTable dspFftBuildSineTable(int32_t order, uint8_t* start) {
    auto* values = reinterpret_cast<float*>(start);
    const int32_t quarter = 1 << (order - 2);
    const double step = std::numbers::pi / 2 / quarter;
    // Past the middle the cosine of the remaining angle is used, so no argument exceeds pi/4. With
    // a quarter of 4, entry 3 is cos(pi/8).
    for (int32_t j = 0; j <= quarter; ++j)
        values[j] = static_cast<float>(2 * j <= quarter ? std::sin(j * step) : std::cos((quarter - j) * step));
    return {values, order};
}

uint8_t* dspFftBuildBitReverseTable(int32_t order, uint8_t* start) {
    if (order < 2)
        return start;
    // For order 5 the entries are 0, 8, 4, 12, 2, 10, 6, 14. The first is 0 as well, so only a
    // later 0 marks the end.
    int32_t* end = writeReversals(reinterpret_cast<int32_t*>(start), 1 << (order - 2), 2);
    *end = 0;
    return alignUp(end + 1, kBlockAlignment);
}

uint8_t* dspFftBuildSwapPairList(int32_t order, uint8_t* start) {
    if (order < 2)
        return start;
    const int32_t count = 1 << (order - 2);
    auto* front = reinterpret_cast<int32_t*>(start);
    int32_t* const last = front + count;
    int32_t* back = last;
    // Pairs grow from the front and self-reversed indices from the back. Together they fill
    // `count` slots and leave one between them for the separating 0. Order 4 gives 4, 8, 0, 12, 0,
    // where the last 0 is index 0 itself.
    for (int32_t i = 0, reversed = 0; i < count; ++i, reversed = nextReversed(reversed, count)) {
        if (i < reversed) {
            *front++ = 4 * i;
            *front++ = 4 * reversed;
        } else if (i == reversed) {
            *back-- = 4 * i;
        }
    }
    *front = 0;
    return alignUp(last + 1, kBlockAlignment);
}

uint8_t* dspFftBuildBitReverseTable2Level(int32_t order, int32_t tileBits, uint8_t* start) {
    // Order 12 with 4 tile bits gives 16 multiples of 16, and the swap list follows without a gap.
    int32_t* list = writeReversals(reinterpret_cast<int32_t*>(start), 1 << (order - 2 * tileBits), 1 << tileBits);
    return dspFftBuildSwapPairList(2 * tileBits, reinterpret_cast<uint8_t*>(list));
}

uint8_t* dspFftBuildTwiddleTable(const Plan& plan, int32_t order, SineTable sine, uint8_t* start) {
    if (order <= 3)
        return start;
    const bool odd = order % 2 == 1;
    auto* out = reinterpret_cast<float*>(start);
    // An odd order needs one stage that is not radix-4: either the table starts a stage later, or
    // a radix-2 stage with first powers only ends it.
    for (int32_t stage = odd && !plan.radix2Last ? 5 : 4; stage <= order; stage += 2)
        out = Stage{sine, stage, 3}.write(out, 0, 1 << (stage - 2), plan.lanes);
    if (odd && plan.radix2Last)
        Stage{sine, order, 1}.write(out, 0, 1 << (order - 1), plan.lanes);
    // Reserves 2^order complex values whatever was written. Order 6 fills 3 * 4 + 3 * 16 = 60 of
    // its 64.
    return alignUp(start + (sizeof(DspComplex) << order), kBlockAlignment);
}

uint8_t* dspFftBuildOuterTwiddles(const Plan& plan, int32_t order, SineTable sine, uint8_t* start) {
    const int32_t split = dspFftSplitTable(plan, order);
    const int32_t rowOrder = order - split;
    const int32_t columns = 1 << (dspFftBlockWorkTable(plan, order) - split);
    auto* out = reinterpret_cast<float*>(start);
    // Each block of columns gets the twiddles of all its stages before the next block starts.
    for (int32_t column = 0; column < 1 << rowOrder; column += columns) {
        for (int32_t stage = rowOrder + 2; stage <= order; stage += 2) {
            // The last stage derives its third powers and its second half.
            const bool last = stage == order;
            // With 2^8 values in a row and order 12, stage 10 takes row 0 and the last stage takes
            // rows 0 and 256.
            for (int32_t row = 0; row < 1 << (stage - (last ? 3 : 2)); row += 1 << rowOrder)
                out = Stage{sine, stage, last ? 2 : 3}.write(out, row + column, columns, plan.lanes);
        }
    }
    return start + (sizeof(DspComplex) << (order - 1));
}

uint8_t* dspFftBuildRecombineTable(const Plan& plan, Direction direction, int32_t order, SineTable sine,
                                   uint8_t* start) {
    const bool twoLevel = order >= plan.firstTwoLevelRecombineOrder;
    const int32_t bins = 1 << (order - 1);
    const auto factor = [&](int32_t entry) {
        // Flipping the lowest bit turns entries 0, 1, 2, 3 into bins 2, 1, 4, 3. Order + 1 is the
        // order of the real transform.
        const DspComplex w = twiddle(sine, (entry ^ 1) + 1, order + 1);
        if (twoLevel || direction == Direction::inverse)
            return w;
        return DspComplex{0.5f * w.re, static_cast<float>(0.5 + 0.5 * w.im)};
    };

    const int32_t groupSize = plan.recombineLayout == RecombineLayout::grouped ? 4 : 1;
    auto* out = reinterpret_cast<float*>(start);
    for (int32_t entry = 0; entry < (twoLevel ? kFineTwiddles : bins); entry += groupSize)
        out = writeGroup(out, groupSize, [&](int32_t i) { return factor(entry + i); });
    // Fine exponents run from 1 to kFineTwiddles and coarse ones are multiples of it, so a product
    // of two reaches every bin up to the middle.
    for (int32_t bin = 0; twoLevel && bin < bins; bin += kFineTwiddles)
        out = writeGroup(out, 1, [&](int32_t) { return twiddle(sine, bin, order + 1); });
    return alignUp(out, kBlockAlignment);
}

} // namespace dsp::fft
