#include "reporter/file_dialog.h"

namespace veltrano {

void SetUpOwnFileDialog(QFileDialog& dialog, const char* objectName, QFileDialog::AcceptMode mode,
                        QFileDialog::Options options) {
  dialog.setObjectName(QString::fromLatin1(objectName));
  dialog.setOptions(dialog.options() | QFileDialog::DontUseNativeDialog | options);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(QFileDialog::AnyFile);
}

}  // namespace veltrano
