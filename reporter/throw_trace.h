#pragma once

#include <boost/stacktrace/stacktrace.hpp>

namespace veltrano {

// Returns the call stack recorded where the last exception on this thread was thrown (its first
// frame is the function that threw), and forgets it; empty when none was recorded.
boost::stacktrace::stacktrace TakeThrowTrace();

}  // namespace veltrano
