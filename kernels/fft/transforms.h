// The transforms as their callers see them: checks, the work buffer, and the choice of path by order.
#pragma once

#include "kernels/fft/blocked.h"
#include "kernels/fft/levels.h"
#include "kernels/fft/recombine.h"
#include "kernels/runtime/allocation.h"

namespace dsp::fft {
namespace {

// A half spectrum has n/2 + 1 complex bins, while a packed one keeps the real last bin in the
// imaginary slot of bin 0.
enum class Spectrum { half, packed };

/// Runs transform(work) if the arguments are good and a work buffer is there or can be had.
template <class Level, class Transform>
DspStatus checkAndRun(const Record* record, Kind kind, const void* src, void* dst, uint8_t* work, Transform transform) {
    // The record has to be tested before its kind is read.
    if (record == nullptr)
        return kDspNullPointer;
    if (record->kind != kind)
        return kDspWrongRecord;
    if (src == nullptr || dst == nullptr)
        return kDspNullPointer;

    // A real transform runs on a complex one of one order less, so its limit is one higher.
    const int32_t lastOrderWithoutWork = Level::kPlan.lastKernelOrder + (kind == Kind::real ? 1 : 0);
    // Below the limit a null `work` is passed on, because kernels take no buffer.
    const bool allocates = work == nullptr && record->order > lastOrderWithoutWork;
    if (allocates) {
        work = dspAllocBytes_L0(record->workSize);
        if (work == nullptr)
            return kDspOutOfMemory;
    }
    // Only the aligned copy goes to the transform; `work` keeps the address that has to be freed.
    // The buffer needs spare room for the alignment.
    transform(reinterpret_cast<float*>(alignUp(work, kBlockAlignment)));
    if (allocates)
        dspFree_L0(work);
    return kDspOk;
}

template <Direction direction>
void runKernel(const KernelFamily& family, int32_t order, const Record& record, const float* src, float* dst) {
    if (isScaled<direction>(record))
        family.scaled[order](src, dst, record.scale);
    else
        family.plain[order](src, dst);
}

template <class Level, Direction direction>
const KernelBlock& kernels() {
    return *dspFftKernelTable[static_cast<int32_t>(direction)][Level::kKernelBlock];
}

// The order is a parameter because real transforms pass one less than the record's. Kernels take
// the factor as an argument, whereas the core's result is scaled in a separate step.
template <class Level, Direction direction>
void runComplex(const Record& record, const float* src, float* dst, int32_t order, float* work) {
    if (order <= Level::kPlan.lastKernelOrder) {
        runKernel<direction>(kernels<Level, direction>().complex, order, record, src, dst);
    } else if (order <= Level::kPlan.lastPermutingOrder) {
        Level::core[direction](src, dst, 1 << order, record.coreTwiddles.alwaysIn(&record),
                               record.bitReverseTable.alwaysIn(&record), work);
        scaleIfAsked<Level, direction>(record, dst, order);
    } else {
        blockedTransform<Level, direction>(record, src, dst, order, work);
    }
}

// Takes the floats by value, so dst may be where they came from.
inline void storeSumAndDifference(float a, float b, float* dst) {
    storeFloat(a + b, dst);
    storeFloat(a - b, dst + 1);
}

template <class Level>
void runForwardReal(const Record& record, const float* src, float* dst, float* work) {
    constexpr Direction forward = Direction::forward;
    if (record.order <= kLastRealKernelOrder)
        return runKernel<forward>(kernels<Level, forward>().real, record.order, record, src, dst);
    // Takes neighbouring samples as real and imaginary parts of half as many complex values.
    runComplex<Level, forward>(record, src, dst, record.order - 1, work);
    // Bin 0 of the complex result holds the sums of the even and the odd samples. 3 and 1 give 4
    // for bin 0 and 2 for the last bin.
    storeSumAndDifference(loadFloat(dst), loadFloat(dst + 1), dst);
    recombine<Level, forward>(dst, dst, 1 << (record.order - 1), record.recombineForward.alwaysIn(&record));
}

/// The last bin, which is real, is the float at `lastBin`.
template <class Level>
void runInverseReal(const Record& record, const float* src, ptrdiff_t lastBin, float* dst, float* work) {
    constexpr Direction inverse = Direction::inverse;
    if (record.order <= kLastRealKernelOrder) {
        // memmove allows src and dst to be the same. A half spectrum's last bin lies just behind
        // the floats moved, so it can still be read afterwards.
        std::memmove(dst, src, sizeof(float) << record.order);
        // At order 0 dst has a single float, and there is no last bin to place.
        if (record.order > 0)
            storeFloat(loadFloat(src + lastBin), dst + 1);
        return runKernel<inverse>(kernels<Level, inverse>().real, record.order, record, dst, dst);
    }
    // Undoes the forward step for bin 0 and the last bin; the recombination factors start at bin
    // 1.
    storeSumAndDifference(loadFloat(src), loadFloat(src + lastBin), dst);
    recombine<Level, inverse>(src, dst, 1 << (record.order - 1), record.recombineInverse.alwaysIn(&record));
    runComplex<Level, inverse>(record, dst, dst, record.order - 1, work);
}

// Needs room for n + 2 floats. With n = 8, float 1 moves to float 8, and floats 9 and 1 become 0.
// The move has to come before float 1 is cleared.
inline void unpackSpectrum(float* spectrum, ptrdiff_t n) {
    if (n > 1) {
        storeFloat(loadFloat(spectrum + 1), spectrum + n);
        storeFloat(0, spectrum + n + 1);
    }
    storeFloat(0, spectrum + 1);
}

template <class Level>
DspStatus forwardReal(Spectrum spectrum, const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    // The lambda dereferences `spec` only after checkAndRun has found it non-null, and a failed
    // check leaves dst untouched.
    return checkAndRun<Level>(spec, Kind::real, src, dst, work, [&](float* aligned) {
        runForwardReal<Level>(*spec, src, dst, aligned);
        if (spectrum == Spectrum::half)
            unpackSpectrum(dst, 1 << spec->order);
    });
}

template <class Level>
DspStatus inverseReal(Spectrum spectrum, const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return checkAndRun<Level>(spec, Kind::real, src, dst, work, [&](float* aligned) {
        // For 8 points the last bin is float 8 of a half spectrum, but float 1 of a packed one.
        runInverseReal<Level>(*spec, src, spectrum == Spectrum::half ? 1 << spec->order : 1, dst, aligned);
    });
}

template <class Level, Direction direction>
DspStatus transformComplex(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    return checkAndRun<Level>(spec, Kind::complex, src, dst, work, [&](float* aligned) {
        runComplex<Level, direction>(*spec, reinterpret_cast<const float*>(src), reinterpret_cast<float*>(dst),
                                     spec->order, aligned);
    });
}

} // namespace
} // namespace dsp::fft
