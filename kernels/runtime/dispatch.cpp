/*
 * Holds the index that `selectedBody` uses; static initialization makes it 0, the baseline.
 */
#include "kernels/runtime/dispatch.h"

int32_t dspCpuLevel = 0;
