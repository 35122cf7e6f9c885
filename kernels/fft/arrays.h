// The three ways in which complex values lie in memory. The passes are written over these views; an index counts
// complex values.
#pragma once

#include "kernels/fft/butterflies.h"

namespace dsp::fft {
namespace {

/// One vector of real parts, one of imaginary parts, and so on: the form between the stages.
struct Grouped {
    float* data;

    template <class V>
    void store(ptrdiff_t index, Split<V> z) const {
        z.store(data + 2 * index);
    }
};

template <class Float>
struct Interleaved {
    Float* data;

    template <class V>
    V load(ptrdiff_t index) const {
        return V::load(data + 2 * index);
    }

    /// Two neighbours in each quad, `stride` values from one quad's to the next's.
    template <class V>
    V loadNeighbours(ptrdiff_t index, ptrdiff_t stride) const {
        return loadQuads<V>(data + 2 * index, 2 * stride);
    }

    template <class V>
    void store(ptrdiff_t index, Split<V> z) const {
        storeQuadsSideBySide(zipLow(z.re, z.im), zipHigh(z.re, z.im), data + 2 * index, V::kLanes);
    }
};

/// An array of real parts and one of imaginary parts. For four lanes.
template <class Float>
struct Separate {
    Float *re, *im;

    template <class V>
    V load(ptrdiff_t index) const {
        return zipLow(loadPair<V>(re + index), loadPair<V>(im + index));
    }

    template <class V>
    V loadNeighbours(ptrdiff_t index, ptrdiff_t) const {
        return load<V>(index);
    }

    template <class V>
    void store(ptrdiff_t index, Split<V> z) const {
        z.re.store(re + index);
        z.im.store(im + index);
    }
};

} // namespace
} // namespace dsp::fft
