// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>
#include <string>

namespace veltrano {

// Returns the line that the window adds to its log when a Transform fails, in the window's
// language: which file the failure is about and what the user can do about it. The failure box
// still follows with the failure's own message. failure: what the census or the run threw; input:
// the run's input (EngineName's form, ui/engine_names.h). Empty for a failure that has nothing to
// do with a file of the run. Throws std::bad_alloc only.
QString FailureAdvice(const std::exception& failure, const std::string& input);

}  // namespace veltrano
