// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QWidget>
#include <memory>
#include <vector>

#include "conversion/transform.h"
#include "platform/version_info.h"
#include "settings/form_state.h"
#include "settings/reg_ini_file.h"
#include "ui/open_dialog.h"
#include "ui/qt_form_window.h"

class QLabel;
class QPlainTextEdit;
class QShortcut;
class QTimer;

namespace veltrano {

struct ConversionLists;
struct FetchOutcome;
class ButtonEdit;
class DatabaseFetch;
class GradientProgressBar;
class HotTrackButton;

// The log of the run: one line appended at the end of the window's Memo per call.
class MemoLog : public TransformLog {
 public:
  explicit MemoLog(QPlainTextEdit& memo) : memo_(memo) {}
  void AddLine(std::string_view line) override;

 private:
  QPlainTextEdit& memo_;
};

// The program's one window: pick the user database (or drop it on the window), run the
// conversion with Transform, follow the run on the progress bar and in the log.
class TfrmUserDb : public QWidget {
  Q_OBJECT

 public:
  // Client size the controls' positions were laid out for.
  static constexpr int kDesignedClientWidth = 503;
  static constexpr int kDesignedClientHeight = 311;
  static constexpr const char* kMissingFileBoxName = "FileNotExistsBox";
  static constexpr const char* kFetchFailedBoxName = "FetchFailedBox";

  // Builds the window from its design and runs its creation: the placement keeper's step, then
  // FormCreate. A failure of the creation goes to the application's failure handling; the window
  // is usable all the same.
  explicit TfrmUserDb(QWidget* parent = nullptr);
  ~TfrmUserDb() override;

  // Creation: the conversion's lists, an empty log, the version label, the remembered folder in
  // the path field and the dialog, the region table. Throws ERegistryException from reading the
  // remembered folder; the steps after it are then left undone.
  void FormCreate();
  // Lets the user pick the input file; Cancel empties the path field. Never throws.
  void edtUserdbauswahlButtonClick();
  // Transform: checks the input file, stores its folder, counts the records and, when there
  // are more than the radio takes, asks which to write (Cancel writes nothing), then runs the
  // conversion. Throws what storing the folder, the count, storing the choice or the run throws,
  // after a line in the log that says what to do about a failure of a file; the Transform button
  // is enabled again in every case.
  void btnWeiterClick();
  // Fetch today's database: starts fetching it into the Veltrano folder of the user's documents
  // (made as needed) on a thread of its own; while it runs the button cancels it, as Escape
  // does, and Transform is disabled. At its end the path field holds the fetched user.csv and
  // Transform has the focus; a failure is logged and shown in a box of the window's own. Throws
  // what storing the folder throws.
  void btnFetchClick();
  // Opens the folder of the contacts file the last Transform wrote in the file manager.
  void btnOpenFolderClick();
  // Own contacts: lets the user pick the file of own contacts that every Transform writes first,
  // remembered under Software\TYT\OwnContacts; Cancel keeps the remembered file unless the user
  // says otherwise. Throws ERegistryException when the choice cannot be stored.
  void btnOwnContactsClick();
  // Whether a fetch runs.
  bool Fetching() const;

  // The conversion's lists, or null while FormCreate has not run.
  ConversionLists* Lists() const { return lists_.get(); }

  QLabel* lblUserdbauswahl;
  ButtonEdit* edtUserdbauswahl;
  HotTrackButton* btnWeiter;
  HotTrackButton* btnFetch;
  HotTrackButton* btnOpenFolder;
  HotTrackButton* btnOwnContacts;
  QLabel* lblVersion;
  QLabel* lblAction;
  GradientProgressBar* ProgressBar;
  QPlainTextEdit* Memo;

  OpenDialog RzOpenDialog;
  OpenDialog OwnContactsDialog;
  VersionInfo RzVersionInfo1;
  RegIniFile RzRegIniFile1;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Anchored {
    QWidget* widget;
    QRect designed;
    bool right;
    bool bottom;
    // Kept at its distance from the right edge alone: it moves, and keeps its width.
    bool onlyRight = false;
  };

  // The window as designed, built in these steps.
  void BuildControls();
  void ApplyDesignedLook();
  void CreateControls();
  void NameForScreenReaders();
  void ConnectHandlers();
  void SetFocusOrder();
  void LayOutAsDesigned();
  // Runs handler as an event handler (RunHandler) whenever sender emits signal.
  template <class Sender, class Signal>
  void RunOn(Sender* sender, Signal signal, void (TfrmUserDb::*handler)());
  void ApplyAnchors();
  void FitLabels();
  void ShowMissingFileBox();
  void CancelFetch();
  void ShowFetchProgress();
  void FetchEnded(const FetchOutcome& outcome, const QString& folder, const QString& target);
  void EndFetchState();
  void ShowFetchFailure(const QString& text);
  void ShowOwnContactsFile();
  void ShowOwnContactsFailure(const QString& text);

  QtFormWindow formWindow_;
  std::vector<Anchored> anchored_;
  std::unique_ptr<MemoLog> memoLog_;
  std::unique_ptr<ConversionLists> lists_;
  bool shown_ = false;
  DatabaseFetch* fetch_ = nullptr;
  QTimer* fetchTimer_ = nullptr;
  QShortcut* cancelKey_ = nullptr;
  // The contacts file the last Transform wrote; empty before.
  QString written_;

 public:
  // Declared after the window it keeps, so that it is built with everything it needs.
  FormState RzFormState1;
};

// The program's main window, while it exists.
extern TfrmUserDb* frmUserDb;

}  // namespace veltrano
