// Sizing, building, creating and releasing records.
#include "kernels/fft/bodies.h"
#include "kernels/fft/tables.h"
#include "kernels/runtime/allocation.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace dsp {
namespace {

using namespace fft;

constexpr int32_t kBareRecordBytes = sizeof(Record) + kBlockAlignment;
constexpr int32_t kHeaderBytes = 3 * kBlockAlignment; // with the slack for aligning it and the first table
constexpr int32_t kTwoTilesBytes = 2 * sizeof(DspComplex) << 2 * kTileBits;
constexpr int32_t kLargestOrder = 30;

int32_t complexOrder(Kind kind, int32_t order) { return kind == Kind::real ? order - 1 : order; }
bool isOrder(Kind kind, int32_t order) { return order >= 0 && order <= (kind == Kind::real ? 29 : 28); }
bool isFlag(int32_t flag) { return flag == 1 || flag == 2 || flag == 4 || flag == 8; }
bool isRecombined(Kind kind, int32_t order) { return kind == Kind::real && order >= kFirstRecombinedOrder; }

struct Bytes {
    int32_t tables = 0, work = 0;
};

Bytes twiddleBytes(int32_t order) {
    if (order <= kLargestCoreOrder)
        return {(8 << order) + kBlockAlignment, 8 << order};
    const Bytes inner = twiddleBytes(order - dspFftSplitTable(order));
    return {inner.tables + (4 << order), std::max(inner.work, 8 << dspFftBlockWorkTable(order))};
}

Bytes complexBytes(int32_t order) {
    if (order <= kLargestKernelOrder)
        return {};
    const Bytes twiddles = twiddleBytes(order);
    if (order < kFirstTiledOrder)
        return {twiddles.tables + (1 << order) + kBlockAlignment, twiddles.work};
    const int32_t swapListBytes = (1 << 2 * kTileBits) + kBlockAlignment;
    return {twiddles.tables + (4 << (order - 2 * kTileBits)) + swapListBytes, std::max(twiddles.work, kTwoTilesBytes)};
}

int32_t recombinationBytes(int32_t order) {
    const int32_t entries = 1 << (order - 2);
    return 16 * (order < kFirstTwoLevelOrder ? entries : entries / kFineEntries + kFineEntries);
}

DspStatus getSize(Kind kind, int32_t order, int32_t flag, int32_t* specSize, int32_t* initSize, int32_t* workSize) {
    if (order < 0 || order > kLargestOrder)
        return kDspBadFftOrder;
    if (specSize == nullptr || initSize == nullptr || workSize == nullptr)
        return kDspNullPointer;
    if (!isFlag(flag))
        return kDspBadFftFlag;
    if (!isOrder(kind, order))
        return kDspBadFftOrder;
    const Bytes bytes = complexBytes(complexOrder(kind, order));
    const int32_t tables = bytes.tables + (isRecombined(kind, order) ? recombinationBytes(order) : 0);
    *specSize = tables > 0 ? tables + kHeaderBytes : kBareRecordBytes;
    *initSize = order > dspFftSineTable1024.order ? (1 << order) + 2 * kBlockAlignment : 0;
    *workSize = bytes.work > 0 ? bytes.work + kBlockAlignment : 0;
    return kDspOk;
}

void setScaling(Record& record, int32_t flag) {
    const double inverseLength = std::ldexp(1.0, -record.order);
    record.forwardScaled = flag == kDspFftScaleForward || flag == kDspFftScaleUnitary;
    record.inverseScaled = flag == kDspFftScaleInverse || flag == kDspFftScaleUnitary;
    if (flag != kDspFftScaleNone)
        record.scale = static_cast<float>(flag == kDspFftScaleUnitary ? std::sqrt(inverseLength) : inverseLength);
}

void buildTables(Record& record, SineTable sine) {
    const int32_t order = complexOrder(record.kind, record.order);
    auto* next = reinterpret_cast<uint8_t*>(&record + 1);
    if (order > kLargestKernelOrder) {
        record.bitReverseTable.set(&record, next);
        next = order < kFirstTiledOrder ? dspFftBuildBitReverseTable_L0(order, next)
                                        : dspFftBuildBitReverseTable2Level_L0(order, next);
        next = dspFftBuildBlockedTwiddles_L0(record, order, sine, 0, next);
        record.workSize = complexBytes(order).work;
    }
    if (isRecombined(record.kind, record.order)) {
        next = alignUp(next, kBlockAlignment);
        record.recombineForward.set(&record, next);
        next = dspFftBuildRecombineTableForward_L0(record.order, sine, next);
        record.recombineInverse.set(&record, next);
        dspFftBuildRecombineTableInverse_L0(record.order, sine, next);
    }
}

template <class Spec>
DspStatus init(Kind kind, Spec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* block, uint8_t* scratch) {
    if (spec == nullptr)
        return kDspNullPointer;
    if (!isOrder(kind, order))
        return kDspBadFftOrder;
    if (block == nullptr)
        return kDspNullPointer;
    Spec& record = *new (alignUp(block, kBlockAlignment)) Spec{};
    record.order = order;
    record.hint = hint;
    if (!isFlag(flag))
        return kDspBadFftFlag;
    record.kind = kind;
    setScaling(record, flag);

    SineTable sine = dspFftSineTable1024;
    if (order > sine.order) {
        if (scratch == nullptr)
            return kDspNullPointer;
        scratch = alignUp(scratch, kBlockAlignment);
        dspFftBuildSineTable_L0(order, scratch);
        sine = {reinterpret_cast<float*>(scratch), order};
    }
    buildTables(record, sine);
    *spec = &record;
    return kDspOk;
}

} // namespace

DspStatus dspFftGetSizeReal_L0(int32_t order, int32_t flag, int32_t, int32_t* specSize, int32_t* initSize,
                               int32_t* workSize) {
    return getSize(Kind::real, order, flag, specSize, initSize, workSize);
}

DspStatus dspFftGetSizeComplex_L0(int32_t order, int32_t flag, int32_t, int32_t* specSize, int32_t* initSize,
                                  int32_t* workSize) {
    return getSize(Kind::complex, order, flag, specSize, initSize, workSize);
}

DspStatus dspFftInitReal_L0(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                            uint8_t* initBuffer) {
    return init(Kind::real, spec, order, flag, hint, specBlock, initBuffer);
}

DspStatus dspFftInitComplex_L0(FftComplexSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                               uint8_t* initBuffer) {
    return init(Kind::complex, spec, order, flag, hint, specBlock, initBuffer);
}

DspStatus dspFftCreateReal_L0(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint) {
    if (spec == nullptr)
        return kDspNullPointer;
    int32_t specSize = 0, initSize = 0, workSize = 0;
    if (const DspStatus status = getSize(Kind::real, order, flag, &specSize, &initSize, &workSize); status != kDspOk)
        return status;
    uint8_t* block = dspAllocBytes_L0(specSize);
    uint8_t* scratch = dspAllocBytes_L0(initSize);
    const bool allocated = block != nullptr && (scratch != nullptr || initSize == 0);
    const DspStatus status = allocated ? dspFftInitReal_L0(spec, order, flag, hint, block, scratch) : kDspOutOfMemory;
    dspFree_L0(scratch);
    if (status == kDspOk)
        (*spec)->ownedByCreate = 1;
    else
        dspFree_L0(block);
    return status;
}

DspStatus dspFftFreeReal_L0(FftRealSpec* spec) {
    if (spec == nullptr)
        return kDspNullPointer;
    if (spec->kind != Kind::real)
        return kDspWrongRecord;
    spec->kind = Kind::released;
    if (spec->ownedByCreate == 1)
        dspFree_L0(spec);
    return kDspOk;
}

} // namespace dsp
