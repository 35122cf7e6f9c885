// Records: their sizes, their layout and tables, and what is refused.
#include "kernels/fft/tables.h"
#include "kernels/runtime/allocation.h"
#include "tests/kernels/fft_reference.h"

namespace {

using namespace test;
using dsp::fft::Record;

using Records = LevelTest;
FOR_EVERY_LEVEL(Records);

TEST_P(Records, HaveTheSizesOfTheirLevel) {
    // Each row applies to the levels whose digits appear in its string, so sizes that differ
    // between levels take several rows of the same kind and order. The sizes are those of the
    // record, the set-up buffer and the work buffer, in bytes.
    const struct {
        std::string levels;
        Kind kind;
        int32_t order;
        FftSizes sizes;
    } rows[]{
        {"023456", Kind::real, 4, {148, 0, 0}},
        {"023456", Kind::real, 5, {320, 0, 0}},
        {"023456", Kind::real, 6, {448, 0, 0}},
        {"0234", Kind::real, 7, {1408, 0, 576}},
        {"56", Kind::real, 7, {704, 0, 0}},
        {"023456", Kind::real, 11, {17728, 2176, 8256}},
        {"023456", Kind::real, 16, {557376, 65664, 262208}},
        {"03", Kind::real, 17, {885056, 131200, 32832}},
        {"0", Kind::real, 18, {1642944, 262272, 65600}},
        {"3", Kind::real, 18, {609088, 262272, 65600}},
        {"56", Kind::real, 18, {1197376, 262272, 1048640}},
        {"0", Kind::real, 19, {1202752, 524416, 131136}},
        {"2", Kind::real, 19, {1460544, 524416, 131136}},
        {"4", Kind::real, 19, {3539264, 524416, 131136}},
        {"456", Kind::real, 20, {2384704, 1048704, 262208}},
        {"0", Kind::real, 29, {1080447296, 536871040, 131136}},
        {"023456", Kind::complex, 5, {148, 0, 0}},
        {"0234", Kind::complex, 6, {896, 0, 576}},
        {"56", Kind::complex, 6, {148, 0, 0}},
        {"023456", Kind::complex, 10, {9536, 0, 8256}},
        {"03", Kind::complex, 16, {360768, 65664, 32832}},
        {"02", Kind::complex, 20, {4330816, 1048704, 131136}},
        {"456", Kind::complex, 20, {4724032, 1048704, 524352}},
        {"456", Kind::complex, 28, {1078726976, 268435584, 524352}},
    };
    for (const auto& row : rows) {
        if (row.levels.find(std::to_string(level())) == std::string::npos)
            continue;
        EXPECT_EQ(fftSizes(row.kind, row.order), row.sizes) << "order " << row.order;
    }
}

TEST_P(Records, LayTheirTablesOutBehindTheHeader) {
    const Fft fft(Kind::real, 10, kDspFftScaleUnitary);
    // The 21 words are 84 bytes and must cover the whole Record, since the copy below takes
    // sizeof(Record) bytes. If Record grows, this count has to grow with it.
    std::vector<int32_t> words(21);
    std::memcpy(words.data(), &fft.record(), sizeof(Record));
    // The unitary scale for 2^10 = 1024 points is 1 / sqrt(1024) = 1 / 32 = 0.03125; its bits are
    // compared as an integer among the other words.
    const auto scale = std::bit_cast<int32_t>(0.03125f);
    EXPECT_EQ(words, (std::vector{6, 10, 1, 1, scale, 0, 4096, 0, 0, 84, 640, 0, 0, 4736, 6784, 0, 0, 0, 0, 0, 0}));
}

/// Expects the real parts of the roots k, k + step and so on of n, then their imaginary parts.
const float* expectGroup(const float* table, int32_t count, int32_t k, int32_t step, int32_t n) {
    for (int32_t i = 0; i < count; ++i) {
        const Complex root = rootOfUnity(k + i * step, n);
        // Rounding to float moves a part of magnitude below 1 by at most 2^-25, about 3e-8. Both
        // parts together stay within about 4.2e-8, so 5e-8 accepts a correctly rounded table and
        // little more.
        EXPECT_LT(std::abs(Complex(table[i], table[count + i]) - root), 5e-8) << k + i * step << " of " << n;
    }
    // Returns the position behind the group, so that a caller walks the table by feeding each
    // result into the next call.
    return table + 2 * count;
}

TEST_P(Records, HoldTheCoreTwiddlesStageByStage) {
    const Fft fft(Kind::complex, 7);
    const float* table = fft.table(&Record::coreTwiddles);
    // At levels 2 to 4 the 128 points are split into radix-4 stages of 16 and 64 points and a
    // final radix-2 stage. The other levels use radix-4 stages of 32 and 128 points and need no
    // such end.
    const bool radix2Last = level() >= 2 && level() <= 4;
    const int32_t lanes = level() >= 5 ? 8 : 4;
    // A stage of n points has n / 4 butterflies, taken lanes at a time, with the factors for
    // powers 1, 2 and 3 in turn. With 4 lanes the 16-point stage holds 3 groups and the 64-point
    // stage 12.
    for (int32_t n = radix2Last ? 16 : 32; n <= 128; n *= 4)
        for (int32_t k = 0; k < n / 4; k += lanes)
            for (const int32_t power : {1, 2, 3})
                table = expectGroup(table, lanes, power * k, power, n);
    // The radix-2 stage needs one factor for each of its 64 butterflies, the roots 0 to 63 of 128.
    // At levels without that stage the condition fails at once.
    for (int32_t k = 0; radix2Last && k < 64; k += lanes)
        table = expectGroup(table, lanes, k, 1, 128);
}

TEST_P(Records, HoldTheRecombinationFactorsInSwappedPairs) {
    const Fft fft(Kind::real, 5);
    const float *forward = fft.table(&Record::recombineForward), *inverse = fft.table(&Record::recombineInverse);
    // Levels 0 and 3 store four real parts and then four imaginary parts; the others store the two
    // parts of an entry side by side.
    const int32_t group = level() == 0 || level() == 3 ? 4 : 1;
    int32_t entry = 0;
    for (const int32_t bin : {2, 1, 4, 3, 6, 5, 8, 7}) {
        // Entry 5 has its real part at 5 / 4 * 8 + 1 = 9 and its imaginary part at 13 when grouped
        // by four, or at 10 and 11 when the group is 1.
        const int32_t re = entry / group * 2 * group + entry % group, im = re + group;
        const Complex w = rootOfUnity(bin, 32);
        EXPECT_LT(std::abs(Complex(inverse[re], inverse[im]) - w), 5e-8) << bin;
        // The forward table does not hold the root w itself but (w + i) / 2, while the inverse
        // table holds w.
        EXPECT_LT(std::abs(Complex(forward[re], forward[im]) - (w + Complex(0, 1)) / 2.0), 5e-8) << bin;
        ++entry;
    }
}

TEST(Tables, TheConstantSinesAreCorrectlyRounded) {
    // The table covers a quarter wave, both ends included: 257 entries from sin 0 = 0 to sin(pi /
    // 2) = 1. Equality demands the float nearest to the double result.
    for (int32_t j = 0; j <= 256; ++j)
        EXPECT_EQ(dsp::fft::dspFftSineTable1024.values[j], static_cast<float>(std::sin(kTwoPi * j / 1024))) << j;
}

TEST(Tables, TheIndexTablesHaveTheirOrderAndTerminators) {
    Guarded<int32_t> table(17), list(17);
    dsp::fft::dspFftBuildBitReverseTable(6, reinterpret_cast<uint8_t*>(table.data()));
    // Entry j is the 5-bit reversal of j, for example 1 to 16 and 3 to 24. The 17th entry is the
    // closing 0.
    EXPECT_EQ(table.values(), (std::vector{0, 16, 8, 24, 4, 20, 12, 28, 2, 18, 10, 26, 6, 22, 14, 30, 0}));
    dsp::fft::dspFftBuildSwapPairList(6, reinterpret_cast<uint8_t*>(list.data()));
    // The values are 4 times a 4-bit index. Six pairs come first, such as 4 and 32 for the indices
    // 1 and 8, which are each other's reversal. Then follow 0, 60, 36 and 24, whose indices 0, 15,
    // 9 and 6 reverse to themselves, and a closing 0.
    EXPECT_EQ(list.values(), (std::vector{4, 32, 8, 16, 12, 48, 20, 40, 28, 56, 44, 52, 0, 60, 36, 24, 0}));
}

TEST_P(Records, SizingRefusesBadArgumentsInOrder) {
    Guarded<int32_t> size(1);
    int32_t* s = size.data();
    for (const auto getSize : {realBodies().getSize, dspFftGetSizeComplex}) {
        // Calls with several bad arguments fix the order of the checks: range of the order, null
        // pointers, flag, and last whether a transform of that order is too large. Order 30 passes
        // the first check and fails the last.
        EXPECT_EQ(getSize(31, 3, 0, nullptr, s, s), kDspBadFftOrder);
        EXPECT_EQ(getSize(-1, 3, 0, nullptr, s, s), kDspBadFftOrder);
        EXPECT_EQ(getSize(30, 3, 0, s, s, nullptr), kDspNullPointer);
        EXPECT_EQ(getSize(30, 3, 0, s, s, s), kDspBadFftFlag);
        EXPECT_EQ(getSize(30, 1, 0, s, s, s), kDspBadFftOrder);
    }
    EXPECT_EQ(dspFftGetSizeComplex(29, 1, 0, s, s, s), kDspBadFftOrder);
    EXPECT_TRUE(size.untouched());
}

TEST_P(Records, SetUpRefusesBadArgumentsInOrder) {
    // Room for the header is enough, because each call below must fail before it writes a table.
    Guarded<uint8_t> block(sizeof(Record));
    const auto* header = reinterpret_cast<const Record*>(block.data());
    FftRealSpec* spec = nullptr;
    FftComplexSpec* complexSpec = nullptr;
    const auto init = realBodies().init;
    // A null result pointer is reported ahead of the bad order, the bad order ahead of the null
    // block, and the null block ahead of the bad flag.
    EXPECT_EQ(init(nullptr, 30, 3, 0, block.data(), nullptr), kDspNullPointer);
    EXPECT_EQ(init(&spec, 30, 3, 0, nullptr, nullptr), kDspBadFftOrder);
    EXPECT_EQ(init(&spec, 11, 3, 0, nullptr, nullptr), kDspNullPointer);
    EXPECT_EQ(dspFftInitComplex(&complexSpec, 29, 1, 0, block.data(), nullptr), kDspBadFftOrder);
    EXPECT_TRUE(block.untouched());

    EXPECT_EQ(init(&spec, 11, 3, 77, block.data(), nullptr), kDspBadFftFlag);
    // A bad flag is noticed after order and hint have been written, so the block is no longer
    // untouched. The kind must still be none, which keeps the half-made header from passing as a
    // record.
    EXPECT_TRUE(header->kind == Kind::none && header->order == 11 && header->hint == 77);
    // Order 11 needs a set-up buffer of 2176 bytes, so with valid arguments the null buffer is
    // what gets refused.
    EXPECT_EQ(init(&spec, 11, 1, 0, block.data(), nullptr), kDspNullPointer);
    EXPECT_EQ(dspFftCreateReal(nullptr, 30, 1, 0), kDspNullPointer);
    EXPECT_EQ(dspFftCreateReal(&spec, 30, 1, 0), kDspBadFftOrder);
    EXPECT_TRUE(spec == nullptr && complexSpec == nullptr);
}

TEST_P(Records, TransformsRefuseBadArgumentsInOrder) {
    Fft real(Kind::real, 3), complex(Kind::complex, 3);
    Guarded<float> data(16);
    for (const Direction direction : kDirections) {
        for (const Fft* fft : {&real, &complex}) {
            EXPECT_EQ(fft->run(direction, nullptr, data.data(), nullptr), kDspNullPointer);
            EXPECT_EQ(fft->run(direction, data.data(), nullptr, nullptr), kDspNullPointer);
        }
    }
    EXPECT_EQ(dspFftForwardReal(data.data(), data.data(), nullptr, nullptr), kDspNullPointer);
    // The kind of the record is checked before the data pointers: with a record of the other kind,
    // null data still yields kDspWrongRecord.
    EXPECT_EQ(dspFftInverseReal(nullptr, nullptr, reinterpret_cast<FftRealSpec*>(complex.complex), nullptr),
              kDspWrongRecord);
    EXPECT_EQ(dspFftForwardComplex(nullptr, nullptr, reinterpret_cast<FftComplexSpec*>(real.real), nullptr),
              kDspWrongRecord);

    EXPECT_EQ(dsp::dspFftFreeReal_L0(nullptr), kDspNullPointer);
    // The record lies in the block that the Fft owns, so its memory can still be examined
    // afterwards. Releasing must leave it unrecognisable, so that a second release and a later
    // transform are both refused.
    EXPECT_EQ(dsp::dspFftFreeReal_L0(real.real), kDspOk);
    EXPECT_EQ(dsp::dspFftFreeReal_L0(real.real), kDspWrongRecord);
    EXPECT_EQ(real.run(Direction::forward, data.data(), data.data(), nullptr), kDspWrongRecord);
    EXPECT_TRUE(data.untouched());
}

/// Grants `allowance` allocations and counts those that are not yet released.
class ScarceMemory : public LevelTest {
protected:
    // Static, because the allocator takes plain functions: the lambdas below capture nothing and
    // can reach just static state.
    static inline int allowance, live;

    ScarceMemory() {
        allowance = live = 0;
        dsp::dspAllocator.allocate = [](size_t bytes) -> void* {
            if (allowance == 0)
                return nullptr;
            --allowance, ++live;
            return std::malloc(bytes);
        };
        // Counts down on each call, even for null, so a release without a matching allocation
        // would leave live negative and fail the check in the destructor.
        dsp::dspAllocator.release = [](void* allocation) { --live, std::free(allocation); };
    }

    ~ScarceMemory() override {
        dsp::dspAllocator = original_;
        EXPECT_EQ(live, 0);
    }

private:
    // Initialised before the constructor body installs the counting functions, so it holds the
    // allocator that was in place before the test.
    dsp::DspAllocator original_ = dsp::dspAllocator;
};
FOR_EVERY_LEVEL(ScarceMemory);

TEST_P(ScarceMemory, CreationFailsCleanlyOrOwnsItsBlock) {
    FftRealSpec* spec = nullptr;
    // Order 11 takes two allocations, the record and the set-up buffer. With one granted the
    // second fails, and live == 0 shows that the first was given back.
    for (const int granted : {0, 1}) {
        allowance = granted;
        EXPECT_EQ(dspFftCreateReal(&spec, 11, kDspFftScaleNone, 0), kDspOutOfMemory);
        EXPECT_TRUE(spec == nullptr && live == 0);
    }
    allowance = 2;
    ASSERT_EQ(dspFftCreateReal(&spec, 11, kDspFftScaleNone, 0), kDspOk);
    // The set-up buffer is released once creation succeeds; the one remaining block is the record,
    // which belongs to the caller until it is freed.
    EXPECT_EQ(live, 1);
    EXPECT_EQ(dsp::dspFftFreeReal_L0(spec), kDspOk);
}

TEST_P(ScarceMemory, ATransformAllocatesOnlyAWorkBufferThatItNeedsAndLacks) {
    // The allowance is still 0 here, so setting up both records in the buffers of the caller must
    // get by without allocating.
    Fft small(Kind::real, 6), large(Kind::real, 8);
    const Signal input = noise(256);
    Guarded<float> output(258);
    EXPECT_EQ(large.run(Direction::forward, input.data(), output.data(), nullptr), kDspOutOfMemory);
    EXPECT_TRUE(output.untouched());
    EXPECT_EQ(large.run(Direction::forward, input.data(), output.data(), large.work()), kDspOk);
    EXPECT_EQ(small.run(Direction::forward, input.data(), output.data(), nullptr), kDspOk);
    // One allocation is now enough for the large transform. The destructor's check of live shows
    // that the transform gave it back.
    allowance = 1;
    EXPECT_EQ(large.run(Direction::forward, input.data(), output.data(), nullptr), kDspOk);
}

} // namespace
