/*
 * Splits an index range with TBB and calls the job once per index.
 */
#include "engine/core/Jobs.h"

#include <algorithm>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>

namespace vantrel::Jobs {

void ParallelFor(size_t count, size_t batchSize, const std::function<void(size_t index)>& job) {
    using Range = tbb::blocked_range<size_t>;
    // TBB needs a grain size of at least 1, so 0 becomes 1.
    tbb::parallel_for(Range(0, count, std::max<size_t>(batchSize, 1)), [&](const Range& range) {
        for (size_t index = range.begin(); index != range.end(); ++index) job(index);
    });
}

}  // namespace vantrel::Jobs
