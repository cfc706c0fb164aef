// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "conversion/record_split.h"

namespace veltrano {

// Takes the records of a conversion that counts rather than writes: each record that the run
// would write, in file order, in place of its contact line.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  // fields: the record in the database's order (field 0 of 7 bytes), spaces protected, as the
  // contact line would be composed from it. The views live until the call returns. order grows
  // with the record's place in the file, also across the sinks of two threads.
  virtual void Add(const FieldList& fields, std::uint64_t order) = 0;
  // A sink for the records of a second thread, which this one owns and takes in once the pass
  // is done; null (the default) when the records must all come here, in file order.
  virtual RecordSink* ForSecondThread() { return nullptr; }
};

}  // namespace veltrano
