// SPDX-License-Identifier: GPL-3.0-or-later
// What a window manager made of a window, as the X server holds it, for the end-to-end tests.
// Usage: x11_frame WINDOW-ID   prints the frame ("X Y WIDTH HEIGHT", the window manager's outer
//                              window, the client itself when nothing frames it) and then the
//                              client area on a second line, both in root coordinates
//        x11_frame --wm        ends with 0 once a window manager runs on the display

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Box {
  int x = 0, y = 0;
  unsigned width = 0, height = 0;
};

// Where the window stands on the root window, with its size (its border included).
bool RootBox(Display* display, Window window, Box& box) {
  Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth) == 0) {
    return false;
  }
  Window child = 0;
  XTranslateCoordinates(display, window, root, 0, 0, &box.x, &box.y, &child);
  box.x -= static_cast<int>(border);
  box.y -= static_cast<int>(border);
  box.width = width + 2 * border;
  box.height = height + 2 * border;
  return true;
}

// The ancestor just below the root: the frame a reparenting window manager put around it.
Window TopLevel(Display* display, Window window) {
  for (;;) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return window;
    if (children != nullptr) XFree(children);
    if (parent == root || parent == 0) return window;
    window = parent;
  }
}

// A window manager announces itself with a check window that names itself.
bool WindowManagerRuns(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                         &format, &count, &after, &data) != Success ||
      data == nullptr) {
    return false;
  }
  Window named = 0;
  if (count == 1 && format == 32) std::memcpy(&named, data, sizeof named);
  XFree(data);
  return named != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s WINDOW-ID | --wm\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
  int code = 1;
  if (std::strcmp(argv[1], "--wm") == 0) {
    code = WindowManagerRuns(display) ? 0 : 1;
  } else {
    const Window window = std::strtoul(argv[1], nullptr, 0);
    Box frame, client;
    if (RootBox(display, TopLevel(display, window), frame) && RootBox(display, window, client)) {
      std::printf("%d %d %u %u\n%d %d %u %u\n", frame.x, frame.y, frame.width, frame.height,
                  client.x, client.y, client.width, client.height);
      code = 0;
    }
  }
  XCloseDisplay(display);
  return code;
}
