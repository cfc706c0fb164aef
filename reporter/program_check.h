// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace veltrano {

// Checks the running program file for damage, before any window exists. For a damaged file it
// shows the damage message in a box with the error icon and returns false: the program then ends
// with exit code 0. Takes the command line like QApplication. Throws nothing.
bool ProgramFileIntact(int& argc, char** argv);

}  // namespace veltrano
