// The direct kernels: out[k] is the sum over j of reversed tap j times window[k + j], oldest sample first.
//
// The window holds count + tapsLen - 1 samples and does not overlap the outputs. Nothing behind it is read.
#pragma once

#include "kernels/fir/state.h"
#include "kernels/fir/taps.h"

namespace dsp::fir {
namespace {

/// One output, from reversed taps that lie `stride` floats apart.
inline float singleOutput(const float* oldestTap, int32_t stride, const float* window, int32_t tapsLen) {
    float sum = 0;
    for (int32_t j = 0; j < tapsLen; ++j)
        sum += oldestTap[j * stride] * loadFloat(window + j);
    return sum;
}

/// Each tap in every lane, times neighbouring samples.
template <class V>
struct ReplicatedTerms {
    static constexpr int32_t kStride = -V::kLanes;
    static constexpr int32_t kExtraTerms = 0;
    static V samples(const float* window) { return V::load(window); }
};

/// One sample in every lane, times neighbouring taps.
template <class V>
struct DiagonalTerms {
    static constexpr int32_t kStride = V::kLanes;
    static constexpr int32_t kExtraTerms = V::kLanes - 1;
    static V samples(const float* window) { return V::broadcast(loadFloat(window)); }
};

/// `vectorCount` vectors of outputs, whose sums stay in registers. Adding four products at a time shortens both the
/// wait for each sum and the chain of roundings.
template <class V, class Terms, int32_t vectorCount>
void outputVectors(const float* oldestTap, const float* window, float* out, int32_t tapsLen) {
    const auto tap = [=](ptrdiff_t j) { return V::load(oldestTap + j * Terms::kStride); };
    const auto samples = [=](ptrdiff_t j, ptrdiff_t v) { return Terms::samples(window + j + v * V::kLanes); };
    const auto pair = [=](ptrdiff_t j, ptrdiff_t v) {
        return mulAdd(tap(j), samples(j, v), tap(j + 1) * samples(j + 1, v));
    };

    const ptrdiff_t termCount = tapsLen + Terms::kExtraTerms;
    V sums[vectorCount] = {};
    ptrdiff_t j = 0;
    for (; j + 4 <= termCount; j += 4) {
#pragma GCC unroll 4
        for (int32_t v = 0; v < vectorCount; ++v)
            sums[v] = sums[v] + (pair(j, v) + pair(j + 2, v));
    }
    for (; j < termCount; ++j) {
#pragma GCC unroll 4
        for (int32_t v = 0; v < vectorCount; ++v)
            sums[v] = mulAdd(tap(j), samples(j, v), sums[v]);
    }
#pragma GCC unroll 4
    for (int32_t v = 0; v < vectorCount; ++v)
        sums[v].store(out + v * V::kLanes);
}

template <class V, class Terms>
void outputsByLane(const float* oldestTap, const float* window, float* out, int32_t count, int32_t tapsLen) {
    if (count < V::kLanes) {
        for (int32_t k = 0; k < count; ++k)
            storeFloat(singleOutput(oldestTap, Terms::kStride, window + k, tapsLen), out + k);
        return;
    }
    int32_t done = 0;
    for (; count - done >= 4 * V::kLanes; done += 4 * V::kLanes)
        outputVectors<V, Terms, 4>(oldestTap, window + done, out + done, tapsLen);
    for (; done < count; done += V::kLanes) {
        done = smaller(done, count - V::kLanes); // the last vector repeats a few outputs
        outputVectors<V, Terms, 1>(oldestTap, window + done, out + done, tapsLen);
    }
}

template <class Level, class V = typename Level::Vector>
void replicatedKernel(const float* replicatedTaps, const float* window, float* out, int32_t count, int32_t tapsLen) {
    outputsByLane<V, ReplicatedTerms<V>>(replicatedTaps + (tapsLen - 1) * V::kLanes, window, out, count, tapsLen);
}

template <class Level, class V = typename Level::Vector>
void diagonalRowsKernel(const float* rows, const float* window, float* out, int32_t count, int32_t tapsLen) {
    outputsByLane<V, DiagonalTerms<V>>(rows + DiagonalRows::rowFloats(tapsLen), window, out, count, tapsLen);
}

// Two ways to the totals of four vectors, one in each lane.

#ifdef __SSE3__
inline __m128 addAcrossHorizontally(__m128 a, __m128 b, __m128 c, __m128 d) {
    return _mm_hadd_ps(_mm_hadd_ps(a, b), _mm_hadd_ps(c, d));
}
#endif

inline __m128 addAcrossByShuffles(__m128 a, __m128 b, __m128 c, __m128 d) {
    _MM_TRANSPOSE4_PS(a, b, c, d);
    return _mm_add_ps(_mm_add_ps(a, b), _mm_add_ps(c, d));
}

/// Four outputs, each the dot product of its row with the same window.
template <class V, auto& addAcross>
V outputsOfRows(const float* rows, ptrdiff_t rowFloats, const float* window) {
    V sums[ShiftedRows::kRows] = {};
    for (ptrdiff_t j = 0; j < rowFloats; j += V::kLanes)
#pragma GCC unroll 4
        for (int32_t row = 0; row < ShiftedRows::kRows; ++row)
            sums[row] = mulAdd(V::loadAligned(rows + row * rowFloats + j), V::load(window + j), sums[row]);
    return {addAcross(sums[0].v, sums[1].v, sums[2].v, sums[3].v)};
}

template <class Level, auto& addAcross, class V = typename Level::Vector>
void shiftedRowsKernel(const float* rows, const float* window, float* out, int32_t count, int32_t tapsLen) {
    const auto rowFloats = static_cast<int32_t>(ShiftedRows::rowFloats(tapsLen));
    const auto singlesUpTo = [=](int32_t done, int32_t end) {
        for (; done < end; ++done)
            storeFloat(singleOutput(rows, 1, window + done, tapsLen), out + done);
    };
    int32_t done = floatsToAlignment<V>(window, count);
    singlesUpTo(0, done);
    // A row is longer than the filter, and must not reach past the window's end.
    for (; count - done > rowFloats - tapsLen; done += V::kLanes)
        outputsOfRows<V, addAcross>(rows, rowFloats, window + done).store(out + done);
    singlesUpTo(done, count);
}

template <auto& kernel>
void byReplicatedTaps(const FirState* state, const float* window, float* out, int32_t count) {
    kernel(state->replicatedTaps.alwaysIn(state), window, out, count, state->tapsLen);
}

/// The zeros in the rows are wasted work, which only a longer filter makes up for.
template <auto& rowsKernel, auto& shortFilterKernel>
void byTapCount(const FirState* state, const float* window, float* out, int32_t count) {
    constexpr int32_t kFewestRowTaps = 32;
    if (state->tapsLen >= kFewestRowTaps)
        rowsKernel(state->reversedTaps.alwaysIn(state), window, out, count, state->tapsLen);
    else
        byReplicatedTaps<shortFilterKernel>(state, window, out, count);
}

} // namespace
} // namespace dsp::fir
