// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// What the reporter takes from the C++ run-time's Itanium ABI, which GCC and Clang follow on
// every system the program is built for (MinGW too): the class of the exception being handled,
// and a hook in front of every throw (cxx_abi_posix.cpp, cxx_abi_win.cpp), which calls
// RecordThrowTrace of reporter_platform.h.

namespace veltrano {

// The readable class name of the exception being handled, as the compiler names it
// ("veltrano::EFOpenError"), or "unknown" when there is none or the run-time cannot tell.
QByteArray CurrentExceptionClass();

}  // namespace veltrano
