// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// What the two platform files of the file layer share, beside the layer's interface.

namespace veltrano::detail {

// Calls the hook of SetBeforeInputOpenHook, if any.
void RunBeforeInputOpenHook(const std::string& path);

}  // namespace veltrano::detail
