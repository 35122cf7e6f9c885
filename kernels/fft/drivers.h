// What surrounds a transform: the checks, the work buffer, the scaling and the spectrum's layout.
#pragma once

#include "kernels/fft/real.h"
#include "kernels/runtime/allocation.h"

namespace dsp::fft {
namespace {

enum class Layout { half, packed };

template <class Level, Direction direction, Kind kind, class Transform>
DspStatus drive(const Record* record, const void* src, float* dst, uint8_t* work, Transform transform) {
    if (record == nullptr)
        return kDspNullPointer;
    if (record->kind != kind)
        return kDspWrongRecord;
    if (src == nullptr || dst == nullptr)
        return kDspNullPointer;
    uint8_t* allocated = nullptr;
    if (record->workSize > 0 && work == nullptr) {
        work = allocated = dspAllocBytes_L0(record->workSize);
        if (allocated == nullptr)
            return kDspOutOfMemory;
    }
    transform(reinterpret_cast<float*>(alignUp(work, kBlockAlignment)));
    dspFree_L0(allocated);
    if (direction == Direction::forward ? record->forwardScaled : record->inverseScaled)
        Level::scale(record->scale, dst, (kind == Kind::real ? 1 : 2) << record->order);
    return kDspOk;
}

template <class Level, Direction direction>
DspStatus driveComplex(const DspComplex* src, DspComplex* dst, const Record* record, uint8_t* work) {
    auto* output = reinterpret_cast<float*>(dst);
    return drive<Level, direction, Kind::complex>(record, src, output, work, [&](float* scratch) {
        complexTransform<typename Level::Quad, direction>(*record, reinterpret_cast<const float*>(src), output,
                                                          record->order, scratch);
    });
}

template <class Level, Layout layout>
DspStatus driveForwardReal(const float* src, float* dst, const Record* record, uint8_t* work) {
    const DspStatus status = drive<Level, Direction::forward, Kind::real>(
        record, src, dst, work, [&](float* scratch) { forwardReal<typename Level::Quad>(*record, src, dst, scratch); });
    if (status != kDspOk || layout == Layout::packed)
        return status;
    if (const int32_t length = 1 << record->order; length > 1) {
        dst[length] = dst[1];
        dst[length + 1] = 0;
    }
    dst[1] = 0;
    return kDspOk;
}

template <class Level, Layout layout>
DspStatus driveInverseReal(const float* src, float* dst, const Record* record, uint8_t* work) {
    return drive<Level, Direction::inverse, Kind::real>(record, src, dst, work, [&](float* scratch) {
        const float lastBin = record->order == 0 ? 0 : src[layout == Layout::packed ? 1 : 1 << record->order];
        inverseReal<typename Level::Quad>(*record, src, lastBin, dst, scratch);
    });
}

} // namespace
} // namespace dsp::fft
