// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/cxx_abi.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace veltrano {

// Works while a catch block is handling the exception, else gives "unknown". The raw type name
// stands in when demangling fails; the demangled one is malloc memory, freed here.
QByteArray CurrentExceptionClass() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (type == nullptr) return QByteArray("unknown");
  int status = 0;
  char* readable = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
  const QByteArray text(status == 0 && readable != nullptr ? readable : type->name());
  std::free(readable);
  return text;
}

}  // namespace veltrano
