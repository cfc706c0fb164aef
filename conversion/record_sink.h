#pragma once

#include "conversion/record_split.h"

namespace veltrano {

// Takes the records of a conversion that counts rather than writes: each record that the run
// would write, in file order, in place of its contact line.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  // fields: the record in the database's order (field 0 of 7 bytes), spaces protected, as the
  // contact line would be composed from it. The views live until the call returns.
  virtual void Take(const FieldList& fields) = 0;
};

}  // namespace veltrano
