#include "kernels/fft/tables.h"

#include <array>
#include <cmath>
#include <numbers>

namespace dsp::fft {
namespace {

constexpr auto kQuarterWave1024 = [] {
    std::array<float, 257> values{};
    for (size_t j = 0; j < values.size(); ++j) {
        const double angle = static_cast<double>(j) * std::numbers::pi / 512;
        double term = angle, sum = 0;
        for (int power = 1; power < 30; power += 2) {
            sum += term;
            term *= -angle * angle / ((power + 1) * (power + 2));
        }
        values[j] = static_cast<float>(sum);
    }
    return values;
}();

uint8_t* nextTable(void* end) { return alignUp(end, kBlockAlignment); }

/// For the positions `first` to `first + 3` and each power up to `powers`: four real parts, then four imaginary ones.
float* putTwiddleQuad(float* dst, SineTable sine, int32_t first, int32_t lengthOrder, int32_t powers) {
    for (int32_t power = 1; power <= powers; ++power, dst += 8) {
        for (int32_t lane = 0; lane < 4; ++lane) {
            const DspComplex root = sine.root(power * (first + lane), lengthOrder);
            dst[lane] = root.re;
            dst[lane + 4] = root.im;
        }
    }
    return dst;
}

/// Entries 1 to `count` in quads, neighbours swapped as the recombination loads its bins.
template <class Entry>
float* putSwappedQuads(float* dst, int32_t count, Entry entry) {
    for (int32_t first = 1; first <= count; first += 4, dst += 8) {
        for (int32_t lane = 0; lane < 4; ++lane) {
            const DspComplex value = entry(first + (lane ^ 1));
            dst[lane] = value.re;
            dst[lane + 4] = value.im;
        }
    }
    return dst;
}

uint8_t* dspFftBuildSwapPairList_L0(int32_t bits, int32_t* list) {
    const int32_t size = 1 << (bits - 2);
    int32_t front = 0, back = size;
    for (int32_t i = 1; i < size; ++i) {
        const int32_t reversed = reverseBits(i, bits - 2);
        if (i < reversed) {
            list[front++] = 4 * i;
            list[front++] = 4 * reversed;
        } else if (i == reversed) {
            list[--back] = 4 * i;
        }
    }
    list[front] = list[size] = 0;
    return nextTable(list + size + 1);
}

// In the order in which the outer stages read them. The last stage keeps half its positions and two powers.
void putOuterTwiddles(float* dst, int32_t order, SineTable sine) {
    const int32_t split = dspFftSplitTable(order), rowLength = 1 << (order - split);
    const int32_t columns = 1 << (dspFftBlockWorkTable(order) - split);
    for (int32_t block = 0; block < rowLength; block += columns) {
        for (int32_t bits = 0; bits < split; bits += 2) {
            const bool last = bits + 2 == split;
            for (int32_t row = 0; row < (1 << bits) / (last ? 2 : 1); ++row)
                for (int32_t column = block; column < block + columns; column += 4)
                    dst = putTwiddleQuad(dst, sine, row * rowLength + column, order - split + bits + 2, last ? 2 : 3);
        }
    }
}

} // namespace

constinit const SineTable dspFftSineTable1024{kQuarterWave1024.data(), 10};

uint8_t* dspFftBuildSineTable_L0(int32_t order, uint8_t* dst) {
    auto* values = reinterpret_cast<float*>(dst);
    const int32_t quarter = 1 << (order - 2);
    const double step = std::numbers::pi / 2 / quarter;
    for (int32_t j = 0; j <= quarter; ++j)
        values[j] = static_cast<float>(2 * j <= quarter ? std::sin(j * step) : std::cos((quarter - j) * step));
    return nextTable(values + quarter + 1);
}

uint8_t* dspFftBuildBitReverseTable_L0(int32_t order, uint8_t* dst) {
    auto* table = reinterpret_cast<int32_t*>(dst);
    const int32_t size = 1 << (order - 2);
    for (int32_t i = 0; i < size; ++i)
        table[i] = 2 * reverseBits(i, order - 2);
    table[size] = 0;
    return nextTable(table + size + 1);
}

uint8_t* dspFftBuildBitReverseTable2Level_L0(int32_t order, uint8_t* dst) {
    auto* table = reinterpret_cast<int32_t*>(dst);
    const int32_t middleBits = order - 2 * kTileBits;
    for (int32_t i = 0; i < 1 << middleBits; ++i)
        table[i] = reverseBits(i, middleBits) << kTileBits;
    return dspFftBuildSwapPairList_L0(2 * kTileBits, table + (1 << middleBits));
}

uint8_t* dspFftBuildTwiddleTable_L0(int32_t order, SineTable sine, uint8_t* dst) {
    auto* next = reinterpret_cast<float*>(dst);
    for (int32_t stageOrder = 4 + order % 2; stageOrder <= order; stageOrder += 2)
        for (int32_t k = 0; k < 1 << (stageOrder - 2); k += 4)
            next = putTwiddleQuad(next, sine, k, stageOrder, 3);
    return nextTable(dst + (sizeof(DspComplex) << order));
}

uint8_t* dspFftBuildBlockedTwiddles_L0(Record& record, int32_t order, SineTable sine, int32_t depth, uint8_t* dst) {
    if (order <= kLargestCoreOrder) {
        record.coreTwiddles.set(&record, dst);
        return dspFftBuildTwiddleTable_L0(order, sine, dst);
    }
    uint8_t* region = dspFftBuildBlockedTwiddles_L0(record, order - dspFftSplitTable(order), sine, depth + 1, dst);
    record.outerTwiddles[depth].set(&record, region);
    putOuterTwiddles(reinterpret_cast<float*>(region), order, sine);
    return region + (sizeof(DspComplex) << (order - 1));
}

uint8_t* dspFftBuildRecombineTableInverse_L0(int32_t order, SineTable sine, uint8_t* dst) {
    const auto root = [&](int32_t k) { return sine.root(k, order); };
    const int32_t count = 1 << (order - 2);
    if (order < kFirstTwoLevelOrder)
        return nextTable(putSwappedQuads(reinterpret_cast<float*>(dst), count, root));
    auto* coarse = reinterpret_cast<DspComplex*>(putSwappedQuads(reinterpret_cast<float*>(dst), kFineEntries, root));
    for (int32_t k = 0; k < count; k += kFineEntries)
        *coarse++ = root(k);
    return nextTable(coarse);
}

uint8_t* dspFftBuildRecombineTableForward_L0(int32_t order, SineTable sine, uint8_t* dst) {
    if (order >= kFirstTwoLevelOrder)
        return dspFftBuildRecombineTableInverse_L0(order, sine, dst);
    return nextTable(putSwappedQuads(reinterpret_cast<float*>(dst), 1 << (order - 2), [&](int32_t k) {
        const DspComplex root = sine.root(k, order);
        return DspComplex{0.5f * root.re, static_cast<float>(0.5 + 0.5 * root.im)};
    }));
}

} // namespace dsp::fft
