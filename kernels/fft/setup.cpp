/*
 * Computes how much memory a transform record and its tables need, builds them in a given block,
 * and creates and frees records on the heap. The sizing and the building follow the same Plan and
 * the same recursion over its cuts, so a change to what one lays out must be made in the other
 * too, or a build overruns its block. A caller gets the sizes from getSizes and passes blocks of
 * those sizes to init; create does both. The record stands in front of its tables and finds them
 * by offsets.
 */
#include "kernels/fft/setup.h"

#include "kernels/fft/tables.h"
#include "kernels/runtime/allocation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <type_traits>

namespace dsp::fft {
namespace {

/// Above this an order is refused before anything else is looked at.
constexpr int32_t kLastPlausibleOrder = 30;
// Keeps sizes within int32_t: at order 28 the outermost twiddles take 8 << 27 = 2^30 bytes, and
// one order more would need 2^31.
constexpr int32_t kLastComplexOrder = 28;
constexpr int32_t kBareRecordBytes = sizeof(Record) + kBlockAlignment;
constexpr int32_t kHeaderBytesBeforeTables = 3 * kBlockAlignment;

constexpr int32_t complexBytes(int32_t order) { return int32_t{sizeof(DspComplex)} << order; }

int32_t complexOrder(Kind kind, int32_t order) { return kind == Kind::real ? order - 1 : order; }

// A real order may therefore reach 29. Real order 0 passes with a complex order of -1, which is
// harmless because such a size has no tables.
bool isValidOrder(Kind kind, int32_t order) { return order >= 0 && complexOrder(kind, order) <= kLastComplexOrder; }

bool isValidFlag(int32_t flag) {
    return flag == kDspFftScaleForward || flag == kDspFftScaleInverse || flag == kDspFftScaleUnitary ||
           flag == kDspFftScaleNone;
}

// A real order above the small kernels has recombination tables even if its complex transform is
// itself a small kernel without any.
bool hasTables(const Plan& plan, Kind kind, int32_t order) {
    return order > (kind == Kind::real ? kLastRealKernelOrder : plan.lastKernelOrder);
}

bool buildsSineTable(int32_t order) { return order > dspFftSineTable1024.order; }

// Sizes. Here and below, an order without a kind is that of the complex transform.

struct Sizes {
    // In bytes. Work sizes combine by maximum, not by sum, because the steps use the one buffer in
    // turn.
    int32_t tables = 0, work = 0;
};

/// The twiddles of the core, and of every depth of the blocked path above it.
Sizes dspFftGetSizeBlockedLevel(const Plan& plan, int32_t order) {
    if (order <= plan.lastCoreOrder)
        return {complexBytes(order) + kBlockAlignment, complexBytes(order)};
    // The rows are shorter by the split, and may be cut again. Each cut adds twiddles of half its
    // own transform's size: 8 << 17 bytes for order 18.
    const Sizes row = dspFftGetSizeBlockedLevel(plan, order - dspFftSplitTable(plan, order));
    return {row.tables + complexBytes(order - 1), std::max(row.work, complexBytes(dspFftBlockWorkTable(plan, order)))};
}

Sizes bitReversalSizes(const Plan& plan, int32_t order) {
    if (order < plan.firstTiledOrder)
        return {(1 << order) + kBlockAlignment, 0};
    const int32_t tileOrder = 2 * plan.tileBits;
    // One 32-bit entry for each setting of the bits outside a tile, and a small table for the
    // tile. With tileBits 3, order 17 needs 8192 + 64 bytes before alignment, where one level
    // would take 131072. The work buffer holds two tiles.
    return {(4 << (order - tileOrder)) + (1 << tileOrder) + kBlockAlignment, 2 * complexBytes(tileOrder)};
}

Sizes complexSizes(const Plan& plan, int32_t order) {
    if (order <= plan.lastKernelOrder)
        return {};
    const Sizes reversal = bitReversalSizes(plan, order);
    const Sizes stages = dspFftGetSizeBlockedLevel(plan, order);
    return {reversal.tables + stages.tables, std::max(reversal.work, stages.work)};
}

// Here order is that of the complex transform, and there is one entry for each pair of mirrored
// bins. Order 17 has 65536 pairs; in two levels they need 1024 + 64 entries, 8704 bytes instead of
// 524288.
int32_t recombineTableBytes(const Plan& plan, int32_t order) {
    const int32_t bins = 1 << (order - 1);
    return complexBytes(0) * (order < plan.firstTwoLevelRecombineOrder ? bins : kFineTwiddles + bins / kFineTwiddles);
}

// Building.

void setScaling(Record& record, int32_t flag) {
    // Counts the points of the record's own order, so for a real transform its samples and not the
    // complex values. Order 10 gives a scale of 1/1024, or 1/32 if unitary.
    const auto points = static_cast<double>(1 << record.order);
    record.forwardScaled = flag == kDspFftScaleForward || flag == kDspFftScaleUnitary;
    record.inverseScaled = flag == kDspFftScaleInverse || flag == kDspFftScaleUnitary;
    if (flag != kDspFftScaleNone)
        record.scale = static_cast<float>(1 / (flag == kDspFftScaleUnitary ? std::sqrt(points) : points));
}

/// The innermost transform's twiddles come first, those of depth 0 last.
uint8_t* dspFftBuildBlockedTwiddles(const Plan& plan, Record& record, int32_t order, SineTable sine, int32_t depth,
                                    uint8_t* start) {
    if (order <= plan.lastCoreOrder) {
        record.coreTwiddles.set(&record, start);
        return dspFftBuildTwiddleTable(plan, order, sine, start);
    }
    start = dspFftBuildBlockedTwiddles(plan, record, order - dspFftSplitTable(plan, order), sine, depth + 1, start);
    // There are three of these offsets, so a plan's cuts must bring every order down to
    // lastCoreOrder within three depths.
    record.outerTwiddles[depth].set(&record, start);
    return dspFftBuildOuterTwiddles(plan, order, sine, start);
}

uint8_t* buildComplexTables(const Plan& plan, Record& record, int32_t order, SineTable sine) {
    auto* next = reinterpret_cast<uint8_t*>(&record + 1);
    // The position still matters without complex tables: the recombination tables of a real
    // transform start here and are read with aligned loads.
    if (order <= plan.lastKernelOrder)
        return alignUp(next, kBlockAlignment);
    record.workSize = complexSizes(plan, order).work;
    record.bitReverseTable.set(&record, next);
    next = order < plan.firstTiledOrder ? dspFftBuildBitReverseTable(order, next)
                                        : dspFftBuildBitReverseTable2Level(order, plan.tileBits, next);
    return dspFftBuildBlockedTwiddles(plan, record, order, sine, 0, next);
}

void buildTables(const Plan& plan, Record& record, SineTable sine) {
    const int32_t order = complexOrder(record.kind, record.order);
    uint8_t* next = buildComplexTables(plan, record, order, sine);
    if (record.kind != Kind::real)
        return;
    // The offset is set before building, because the builder returns the end of its table, where
    // the inverse one begins.
    record.recombineForward.set(&record, next);
    next = dspFftBuildRecombineTable(plan, Direction::forward, order, sine, next);
    record.recombineInverse.set(&record, next);
    dspFftBuildRecombineTable(plan, Direction::inverse, order, sine, next);
}

using Block = std::unique_ptr<uint8_t, decltype(&dspFree_L0)>;

Block allocate(int32_t bytes) { return {dspAllocBytes_L0(bytes), dspFree_L0}; }

} // namespace

DspStatus getSizes(const Plan& plan, Kind kind, int32_t order, int32_t flag, int32_t* specSize, int32_t* initSize,
                   int32_t* workSize) {
    if (order < 0 || order > kLastPlausibleOrder)
        return kDspBadFftOrder;
    if (specSize == nullptr || initSize == nullptr || workSize == nullptr)
        return kDspNullPointer;
    if (!isValidFlag(flag))
        return kDspBadFftFlag;
    // Checked after the pointers and the flag, so for orders just past the limit those errors are
    // reported first.
    if (!isValidOrder(kind, order))
        return kDspBadFftOrder;

    const Sizes sizes = complexSizes(plan, complexOrder(kind, order));
    if (hasTables(plan, kind, order)) {
        // Two tables, one for each direction, sized by the complex order.
        const int32_t recombineBytes = kind == Kind::real ? 2 * recombineTableBytes(plan, order - 1) : 0;
        *specSize = kHeaderBytesBeforeTables + sizes.tables + recombineBytes;
    } else {
        *specSize = kBareRecordBytes;
    }
    *initSize = buildsSineTable(order) ? (1 << order) + 2 * kBlockAlignment : 0;
    *workSize = sizes.work > 0 ? sizes.work + kBlockAlignment : 0;
    return kDspOk;
}

template <class Spec>
DspStatus init(const Plan& plan, Spec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
               uint8_t* initBuffer) {
    constexpr Kind kind = std::is_same_v<Spec, FftRealSpec> ? Kind::real : Kind::complex;
    if (spec == nullptr)
        return kDspNullPointer;
    if (!isValidOrder(kind, order))
        return kDspBadFftOrder;
    if (specBlock == nullptr)
        return kDspNullPointer;

    // Members not named here start at zero. A bad flag thus leaves a record of kind none, which
    // release refuses, and a record that init builds for a caller is not marked as owned.
    auto* record = new (alignUp(specBlock, kBlockAlignment)) Spec{{.order = order, .hint = hint}};
    if (!isValidFlag(flag))
        return kDspBadFftFlag;
    record->kind = kind;
    setScaling(*record, flag);

    // The sine table is needed only while the other tables are built, so the caller may drop
    // initBuffer afterwards. Smaller orders use the constant table and accept a null buffer.
    if (buildsSineTable(order)) {
        if (initBuffer == nullptr)
            return kDspNullPointer;
        buildTables(plan, *record, dspFftBuildSineTable(order, alignUp(initBuffer, kBlockAlignment)));
    } else if (hasTables(plan, kind, order)) {
        buildTables(plan, *record, dspFftSineTable1024);
    }
    *spec = record;
    return kDspOk;
}

// The template is defined in this source file, so other files can link only to these two
// instances.
template DspStatus init(const Plan&, FftRealSpec**, int32_t, int32_t, int32_t, uint8_t*, uint8_t*);
template DspStatus init(const Plan&, FftComplexSpec**, int32_t, int32_t, int32_t, uint8_t*, uint8_t*);

DspStatus create(const Plan& plan, FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint) {
    if (spec == nullptr)
        return kDspNullPointer;
    int32_t specSize = 0, initSize = 0, workSize = 0;
    if (const DspStatus status = getSizes(plan, Kind::real, order, flag, &specSize, &initSize, &workSize))
        return status;
    // Owned by the Block until release() hands it to the record, so a failure to get the scratch
    // memory frees it.
    Block block = allocate(specSize);
    if (!block)
        return kDspOutOfMemory;
    const Block scratch = allocate(initSize);
    // A null pointer is an error only if scratch memory was asked for.
    if (initSize > 0 && !scratch)
        return kDspOutOfMemory;

    // The sizing has accepted the arguments, so this cannot fail. The record is the start of its aligned block.
    init(plan, spec, order, flag, hint, block.release(), scratch.get());
    (*spec)->ownedByCreate = 1;
    return kDspOk;
}

DspStatus release(FftRealSpec* spec) {
    if (spec == nullptr)
        return kDspNullPointer;
    if (spec->kind != Kind::real)
        return kDspWrongRecord;
    // Cleared before the memory goes. A record in a caller's own block stays allocated, and
    // releasing it again gives kDspWrongRecord.
    spec->kind = Kind::none;
    if (spec->ownedByCreate == 1)
        dspFree_L0(spec);
    return kDspOk;
}

} // namespace dsp::fft
