// Sizing, building and releasing records, by the plan of any level.
#pragma once

#include "kernels/fft/plan.h"
#include "kernels/fft/record.h"

namespace dsp::fft {

DspStatus getSizes(const Plan& plan, Kind kind, int32_t order, int32_t flag, int32_t* specSize, int32_t* initSize,
                   int32_t* workSize);

/// For FftRealSpec and FftComplexSpec.
template <class Spec>
DspStatus init(const Plan& plan, Spec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
               uint8_t* initBuffer);

DspStatus create(const Plan& plan, FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint);
DspStatus release(FftRealSpec* spec);

} // namespace dsp::fft
