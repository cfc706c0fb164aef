#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ends with 0 once a window manager runs on $DISPLAY (it announces its desktops): the probe of
# tests/support/with_x_server.sh --window-manager where x11_frame is not built (a cross build).
xdotool get_num_desktops >/dev/null 2>&1
