// What surrounds a transform: the checks, the work buffer and the spectrum's layout.
#pragma once

#include "kernels/fft/real.h"
#include "kernels/runtime/allocation.h"

namespace dsp::fft {
namespace {

// The record is checked before the buffers, so a record of the wrong kind is reported even if src
// or dst is null too. The transform runs only when all checks have passed.
template <Kind kind, class Transform>
DspStatus drive(const Record* record, const void* src, float* dst, uint8_t* work, Transform transform) {
    if (record == nullptr)
        return kDspNullPointer;
    if (record->kind != kind)
        return kDspWrongRecord;
    if (src == nullptr || dst == nullptr)
        return kDspNullPointer;
    uint8_t* allocated = nullptr;
    // A buffer is allocated only if the record asks for one and the caller brought none.
    if (record->workSize > 0 && work == nullptr) {
        work = allocated = dspAllocBytes_L0(record->workSize);
        if (allocated == nullptr)
            return kDspOutOfMemory;
    }
    // Rounding up may skip some bytes at the front, so workSize has to include room for them.
    transform(reinterpret_cast<float*>(alignUp(work, kBlockAlignment)));
    // Only the buffer allocated above is released; one brought by the caller stays with the
    // caller.
    dspFree_L0(allocated);
    return kDspOk;
}

template <class Level, Direction direction>
DspStatus driveComplex(const DspComplex* src, DspComplex* dst, const Record* record, uint8_t* work) {
    auto* output = reinterpret_cast<float*>(dst);
    return drive<Kind::complex>(record, src, output, work, [&](float* scratch) {
        complexTransform<Level, direction>(*record, reinterpret_cast<const float*>(src), output, record->order,
                                           scratch);
    });
}

template <class Level, Layout layout>
DspStatus driveForwardReal(const float* src, float* dst, const Record* record, uint8_t* work) {
    const DspStatus status = drive<Kind::real>(
        record, src, dst, work, [&](float* scratch) { forwardReal<Level, layout>(*record, src, dst, scratch); });
    // The packed layout keeps its second float as the transform left it.
    if (status != kDspOk || layout == Layout::packed)
        return status;
    if (const int32_t length = 1 << record->order; length > 1) {
        // For order 3, dst[1] moves to dst[8] and dst[9] becomes zero, so dst must hold length + 2
        // floats. The move has to come before dst[1] is cleared.
        dst[length] = dst[1];
        dst[length + 1] = 0;
    }
    // Order 0 also gets this zero, so even a single value needs two floats in dst.
    dst[1] = 0;
    return kDspOk;
}

// Nothing is rearranged around the call: the layout goes to inverseReal as a template argument.
template <class Level, Layout layout>
DspStatus driveInverseReal(const float* src, float* dst, const Record* record, uint8_t* work) {
    return drive<Kind::real>(record, src, dst, work,
                             [&](float* scratch) { inverseReal<Level, layout>(*record, src, dst, scratch); });
}

} // namespace
} // namespace dsp::fft
