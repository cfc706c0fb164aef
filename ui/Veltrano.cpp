#include "ui/uVeltrano.h"
#include "ui/veltrano_application.h"

// The start: the application object, the main window, the event loop until the window closes.
int main(int argc, char** argv) {
  veltrano::VeltranoApplication app(argc, argv);
  veltrano::TfrmUserDb window;
  veltrano::frmUserDb = &window;
  window.show();
  const int exitCode = QApplication::exec();
  veltrano::frmUserDb = nullptr;
  return exitCode;
}
