/// Work spread over the worker threads. A job must not use handles, the log or any other engine service.
#pragma once

#include <cstddef>
#include <functional>

namespace vantrel::Jobs {

/// Calls `job` for every index below `count`, in batches of about `batchSize`, and returns when all are done.
void ParallelFor(size_t count, size_t batchSize, const std::function<void(size_t index)>& job);

}  // namespace vantrel::Jobs
