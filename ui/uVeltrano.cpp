// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uVeltrano.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "conversion/conversion_lists.h"
#include "conversion/country_census.h"
#include "conversion/fill_plan.h"
#include "conversion/own_contacts.h"
#include "conversion/path_folder.h"
#include "conversion/region_table.h"
#include "conversion/transform.h"
#include "fetch/download_checks.h"
#include "platform/file_system.h"
#include "platform/system_text.h"
#include "settings/open_dialog_state.h"
#include "settings/own_contacts_path.h"
#include "settings/settings_store.h"
#include "settings/userbin_path.h"
#include "ui/button_edit.h"
#include "ui/contact_choice_dialog.h"
#include "ui/contact_choice_model.h"
#include "ui/database_fetch.h"
#include "ui/engine_names.h"
#include "ui/failure_advice.h"
#include "ui/file_drop.h"
#include "ui/file_manager.h"
#include "ui/gradient_progress_bar.h"
#include "ui/program_title.h"
#include "ui/veltrano_application.h"

namespace veltrano {

TfrmUserDb* frmUserDb = nullptr;

namespace {

constexpr QPoint kDesignedPosition(286, 242);

// The version resource's strings come as UTF-8 on every system.
QString FromBytes(const std::string& bytes) { return QString::fromUtf8(bytes); }

// The version label's caption at design time, which the creation completes.
QString VersionCaption() { return TfrmUserDb::tr("Ver.: "); }

// Returns a new control of window, named as the window's member that holds it, with its caption
// where it has one.
template <class Control, class... Caption>
Control* NewControl(QWidget& window, const char* name, const Caption&... caption) {
  auto* control = new Control(caption..., &window);
  control->setObjectName(QLatin1String(name));
  return control;
}

// The window as screen readers see it: a window (a plain top-level widget would be a nameless
// filler's kin, a "client area"), named by its caption.
QAccessibleInterface* AccessibleWindowFor(const QString& className, QObject* object) {
  if (className == QLatin1String(TfrmUserDb::staticMetaObject.className()) && object != nullptr &&
      object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  return nullptr;
}

// A regular file of that name (EngineName's form), links followed. Whatever else stands there
// counts as missing.
bool InputFileExists(const std::string& path) { return IsExistingFile(path); }

// Enables the Transform button again on every way out of the handler, a failure included.
class ButtonReenabler {
 public:
  explicit ButtonReenabler(QWidget& button)
      : button_(button), hadFocus_(button.window()->focusWidget() == &button) {}
  ~ButtonReenabler() {
    button_.setEnabled(true);
    // Disabling took the focus away; give it back so that Space runs the next Transform.
    if (hadFocus_) button_.setFocus();
  }
  ButtonReenabler(const ButtonReenabler&) = delete;
  ButtonReenabler& operator=(const ButtonReenabler&) = delete;

 private:
  QWidget& button_;
  bool hadFocus_;
};

// The designed corner, moved up and left as far as the window's frame needs to stand inside the
// screen's available area (800 x 600 at 150 % leaves 533 x 400); the window is made smaller only
// where even that is not enough. Windows tells the frame as soon as the window exists; an X11
// window manager frames the window only after it is shown, so that a title bar and borders wider
// than most are assumed there; other platforms draw no frame.
QPoint DesignedCornerInside(QWidget& window) {
  QScreen* screen = window.screen();
  if (screen == nullptr) return kDesignedPosition;
  const QRect available = screen->availableGeometry();
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                   frame.right() - client.right(), frame.bottom() - client.bottom());
  if (margins.isNull() && QGuiApplication::platformName() == QLatin1String("xcb")) {
    margins = QMargins(8, 32, 8, 8);
  }
  const QSize room = available.size().shrunkBy(margins);
  if (!room.isEmpty() && (window.width() > room.width() || window.height() > room.height())) {
    window.resize(window.size().boundedTo(room));
  }
  const QSize outer = window.size().grownBy(margins);
  return {std::clamp(kDesignedPosition.x(), available.left(),
                     std::max(available.left(), available.right() + 1 - outer.width())),
          std::clamp(kDesignedPosition.y(), available.top(),
                     std::max(available.top(), available.bottom() + 1 - outer.height()))};
}

}  // namespace

void MemoLog::AddLine(std::string_view line) {
  // A line names files in EngineName's form, UTF-8 on Windows.
  memo_.appendPlainText(SystemText(line));
}

TfrmUserDb::TfrmUserDb(QWidget* parent)
    : QWidget(parent),
      formWindow_(*this, kDesignedPosition),
      RzFormState1(RzRegIniFile1, formWindow_) {
  BuildControls();
  // The creation: a failure goes to the same handling as one of a click, and the window is built
  // all the same.
  RunHandler([this] {
    RzFormState1.ApplySavedFlag();
    FormCreate();
  });
}

TfrmUserDb::~TfrmUserDb() = default;

void TfrmUserDb::BuildControls() {
  ApplyDesignedLook();
  CreateControls();
  ConnectHandlers();
  SetFocusOrder();
  LayOutAsDesigned();
}

void TfrmUserDb::ApplyDesignedLook() {
  setObjectName(QStringLiteral("frmUserDb"));
  setWindowTitle(tr("Transform UserDb.bin for MD9600/MD2017 usage"));
  // Where the bitmap font is missing, Windows itself draws it as Microsoft Sans Serif, whose
  // widths are Arial's; the metric clones of Arial come closest to the designed layout.
  QFont::insertSubstitutions(
      QStringLiteral("MS Sans Serif"),
      {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
       QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans")});
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  setFont(font);
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);
}

void TfrmUserDb::CreateControls() {
  lblUserdbauswahl = NewControl<QLabel>(*this, "lblUserdbauswahl", tr("Select UserDb.bin first"));
  edtUserdbauswahl = NewControl<ButtonEdit>(*this, "edtUserdbauswahl");
  btnWeiter = NewControl<HotTrackButton>(*this, "btnWeiter", tr("Transform"));
  btnFetch = NewControl<HotTrackButton>(*this, "btnFetch", tr("&Fetch today's database"));
  btnOpenFolder = NewControl<HotTrackButton>(*this, "btnOpenFolder", tr("Open f&older"));
  btnOwnContacts = NewControl<HotTrackButton>(*this, "btnOwnContacts", tr("O&wn contacts..."));
  OwnContactsDialog.Title = tr("Choose your own contacts");
  OwnContactsDialog.Filter = QStringLiteral("CSV|*.Csv|BIN|*.Bin");
  // Until a Transform has written a file there is no folder to open.
  btnOpenFolder->setEnabled(false);
#ifndef VELTRANO_WITH_FETCH
  btnFetch->hide();
#endif
  fetch_ = new DatabaseFetch(this);
  fetchTimer_ = new QTimer(this);
  fetchTimer_->setInterval(100);
  cancelKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  cancelKey_->setEnabled(false);
  lblVersion = NewControl<QLabel>(*this, "lblVersion", VersionCaption());
  lblAction = NewControl<QLabel>(*this, "lblAction", tr("Process action"));
  ProgressBar = NewControl<GradientProgressBar>(*this, "ProgressBar");
  Memo = NewControl<QPlainTextEdit>(*this, "Memo");
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setTabChangesFocus(true);
  memoLog_ = std::make_unique<MemoLog>(*Memo);
  NameForScreenReaders();
}

void TfrmUserDb::NameForScreenReaders() {
  static const bool windowRole = (QAccessible::installFactory(AccessibleWindowFor), true);
  Q_UNUSED(windowRole);
  // A screen reader names the path field and the log by the labels above them; the buddy gives
  // them their names without changing what the window shows (the labels have no mnemonic).
  lblUserdbauswahl->setBuddy(edtUserdbauswahl);
  lblAction->setBuddy(Memo);
  // The button shows three dots; the name says what it does and that F4 does it too.
  edtUserdbauswahl->Button()->setAccessibleName(tr("Choose the database file (F4)"));
  ProgressBar->setAccessibleName(tr("Progress"));
  btnFetch->setAccessibleName(tr("Fetch today's database"));
  btnOpenFolder->setAccessibleName(tr("Open the folder of the contacts file"));
  btnOwnContacts->setAccessibleName(tr("Choose the file of your own contacts"));
  Memo->verticalScrollBar()->setAccessibleName(tr("Scroll the log up and down"));
  Memo->horizontalScrollBar()->setAccessibleName(tr("Scroll the log sideways"));
}

template <class Sender, class Signal>
void TfrmUserDb::RunOn(Sender* sender, Signal signal, void (TfrmUserDb::*handler)()) {
  connect(sender, signal, this,
          [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
}

void TfrmUserDb::ConnectHandlers() {
  RunOn(edtUserdbauswahl, &ButtonEdit::buttonClicked, &TfrmUserDb::edtUserdbauswahlButtonClick);
  RunOn(btnWeiter, &QPushButton::clicked, &TfrmUserDb::btnWeiterClick);
  RunOn(btnFetch, &QPushButton::clicked, &TfrmUserDb::btnFetchClick);
  RunOn(btnOpenFolder, &QPushButton::clicked, &TfrmUserDb::btnOpenFolderClick);
  RunOn(btnOwnContacts, &QPushButton::clicked, &TfrmUserDb::btnOwnContactsClick);
  connect(cancelKey_, &QShortcut::activated, this, [this] { CancelFetch(); });
  connect(fetchTimer_, &QTimer::timeout, this, [this] { ShowFetchProgress(); });
  // A file dropped anywhere on the window stands in the path field, as one dropped on the field
  // itself does; over the log too, which would take the link's text otherwise. The drop only
  // picks the file: what to do with it stays the user's choice.
  auto* drops = new FileDropFilter(
      [this](const std::string& name) { edtUserdbauswahl->SetEngineName(name); }, this);
  setAcceptDrops(true);
  for (QObject* target : {static_cast<QObject*>(this), static_cast<QObject*>(Memo),
                          static_cast<QObject*>(Memo->viewport())}) {
    target->installEventFilter(drops);
  }
}

void TfrmUserDb::SetFocusOrder() {
  // Only the path field, the button and the log take the focus, in this order.
  edtUserdbauswahl->setFocusPolicy(Qt::StrongFocus);
  btnWeiter->setFocusPolicy(Qt::StrongFocus);
  btnFetch->setFocusPolicy(Qt::StrongFocus);
  btnOpenFolder->setFocusPolicy(Qt::StrongFocus);
  btnOwnContacts->setFocusPolicy(Qt::StrongFocus);
  Memo->setFocusPolicy(Qt::StrongFocus);
  setTabOrder(edtUserdbauswahl, btnWeiter);
  setTabOrder(btnWeiter, btnFetch);
  setTabOrder(btnFetch, btnOpenFolder);
  setTabOrder(btnOpenFolder, btnOwnContacts);
  setTabOrder(btnOwnContacts, Memo);
}

void TfrmUserDb::LayOutAsDesigned() {
  anchored_ = {
      {lblUserdbauswahl, QRect(16, 8, 105, 13), false, false},
      {edtUserdbauswahl, QRect(16, 24, 473, 21), true, false},
      {btnWeiter, QRect(16, 56, 75, 25), false, false},
      {btnFetch, QRect(99, 56, 150, 25), false, false},
      {btnOpenFolder, QRect(257, 56, 95, 25), false, false},
      // Above the path field's right end: the other file that goes into every run.
      {btnOwnContacts, QRect(389, 2, 100, 20), false, false, true},
      {lblVersion, QRect(360, 64, 25, 13), true, false},
      {lblAction, QRect(16, 96, 70, 13), false, false},
      {ProgressBar, QRect(104, 100, 373, 9), true, false},
      {Memo, QRect(16, 112, 474, 186), true, true},
  };
  FitLabels();
  resize(kDesignedClientWidth, kDesignedClientHeight);
  move(kDesignedPosition);
  ApplyAnchors();
}

void TfrmUserDb::FitLabels() {
  // Labels take the size of their text; from that size on an anchored right edge keeps its
  // distance.
  for (Anchored& item : anchored_) {
    if (auto* label = qobject_cast<QLabel*>(item.widget)) item.designed.setSize(label->sizeHint());
  }
}

void TfrmUserDb::ApplyAnchors() {
  const int widthDelta = width() - kDesignedClientWidth;
  const int heightDelta = height() - kDesignedClientHeight;
  for (const Anchored& item : anchored_) {
    QRect r = item.designed;
    if (item.right) r.setWidth(std::max(0, r.width() + widthDelta));
    if (item.onlyRight) r.moveLeft(r.left() + widthDelta);
    if (item.bottom) r.setHeight(std::max(0, r.height() + heightDelta));
    item.widget->setGeometry(r);
  }
}

void TfrmUserDb::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  // The designed position is the frame's; only now does the window system tell the frame. On a
  // small screen at a large scale it would stand partly off the screen at the first start; a
  // stored placement takes its place afterwards.
  formWindow_.PlaceFrameAt(DesignedCornerInside(*this));
  RunHandler([this] { RzFormState1.RestoreFormState(); });
}

void TfrmUserDb::closeEvent(QCloseEvent* event) {
  // A transfer still running is given up, its temporary file taken away; the earlier copy stays.
  if (Fetching()) {
    fetchTimer_->stop();
    fetch_->Stop(std::chrono::milliseconds(1500));
    EndFetchState();
  }
  RunHandler([this] { RzFormState1.SaveFormState(); });
  event->accept();
}

void TfrmUserDb::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ApplyAnchors();
}

void TfrmUserDb::FormCreate() {
  lists_ = std::make_unique<ConversionLists>();
  Memo->clear();
  // A settings file that could not be read has been kept aside by the first read, or by an
  // earlier start that had no window to say so in; say so here.
  for (const std::string& notice : TakeStoreNotices()) memoLog_->AddLine(notice);
  // The log shows the beginnings of its lines, not the end of a long notice.
  Memo->moveCursor(QTextCursor::StartOfLine);
  lblVersion->setText(VersionCaption() + FromBytes(RzVersionInfo1.String("ProductVersion")) +
                      QStringLiteral(" @ ") + FromBytes(RzVersionInfo1.String("OriginalFilename")));
  FitLabels();
  ApplyAnchors();
  RzOpenDialog.InitialDir.clear();
  const QString folder = NameFromEngine(ReadDefaultUserbinPath());
  RzOpenDialog.InitialDir = folder;
  RzOpenDialog.State = QByteArray::fromStdString(ReadOpenDialogState());
  edtUserdbauswahl->setText(folder);
  ShowOwnContactsFile();
  FillRegionTable(*lists_);
}

void TfrmUserDb::edtUserdbauswahlButtonClick() {
  // A CSV in the path field (or picked last, when the field holds no file) is looked for among
  // the CSV files again.
  const QString field = edtUserdbauswahl->text();
  const bool fieldNamesAFile = !field.isEmpty() && !field.endsWith(u'/') && !field.endsWith(u'\\');
  RzOpenDialog.FilterIndex =
      OpenDialog::FilterIndexFor(fieldNamesAFile ? field : RzOpenDialog.FileName);
  const bool picked = RzOpenDialog.Execute();
  // Kept whether or not a file was picked; a store that cannot take it costs only the view.
  WriteOpenDialogState(RzOpenDialog.State.toStdString());
  if (picked) {
    edtUserdbauswahl->setText(RzOpenDialog.FileName);
  } else {
    edtUserdbauswahl->clear();
  }
}

void TfrmUserDb::btnWeiterClick() try {
  // Transform is disabled while a fetch runs; a click that came before is dropped too.
  if (Fetching()) return;
  const ButtonReenabler reenable(*btnWeiter);
  btnWeiter->setEnabled(false);
  // The name's bytes as the argument or the drop gave them, also where they are no valid text.
  const std::string path = edtUserdbauswahl->EngineText();
  if (!InputFileExists(path)) {
    ShowMissingFileBox();
    return;
  }
  // The creation stopped before it made the lists: there is nothing to convert into.
  if (!lists_) return;
  WriteDefaultUserbinPath(FolderOfPath(path));
  // The user's own contacts: a remembered file that is gone stops the run before anything else.
  const std::optional<std::string> ownPath = ReadOwnContactsPath();
  if (ownPath && !IsExistingFile(*ownPath)) {
    ShowOwnContactsFailure(tr("The file of your own contacts %1 does not exist or is blocked. "
                              "Choose it again with \"Own contacts\".")
                               .arg(NameFromEngine(*ownPath)));
    return;
  }
  std::shared_ptr<const OwnContacts> own;
  std::shared_ptr<const OwnContacts> ownOnce;  // one contact per ID, for the choice's box
  if (ownPath) {
    // Read as the run composes them, so that the choice sees the places they take.
    try {
      own = std::make_shared<const OwnContacts>(
          ReadOwnContacts({*ownPath}, *lists_, RunOptions(), kRadioContactCapacity));
      RunOptions once;
      once.selection.dedupe = true;
      ownOnce = std::make_shared<const OwnContacts>(
          ReadOwnContacts({*ownPath}, *lists_, once, kRadioContactCapacity));
    } catch (const Exception& e) {
      ShowOwnContactsFailure(SystemText(e.what()));
      return;
    }
  }
  // A database that the radio cannot take whole, with the own contacts, asks first which
  // contacts to write; one that fits runs as it always did. The run reads the file as it is then,
  // whatever the count saw.
  std::optional<ContactChoiceRun> choice;
  RunOptions run;
  {
    const CountryCensus census = TakeCountryCensus(path, *lists_, RunOptions(), /*ids=*/true);
    if (census.Records() + (own ? own->Count() : 0) > kRadioContactCapacity) {
      // The choice's fill gives the own contacts their places first.
      choice = AskForContacts(census, own, ownOnce, this);
      if (!choice) {
        Memo->appendPlainText(ContactChoiceCancelledLine());
        return;
      }
      run = choice->options;
      // Composed again with the names the choice asks for (ASCII) and one contact per ID as it
      // asks; their IDs and places stay those that the choice counted.
      if (own && run.ascii) {
        try {
          run.own = std::make_shared<const OwnContacts>(
              ReadOwnContacts({*ownPath}, *lists_, run, kRadioContactCapacity));
        } catch (const Exception& e) {
          ShowOwnContactsFailure(SystemText(e.what()));
          return;
        }
      }
    } else if (own) {
      // They go in first and take the places of the database's records of their IDs; the rest
      // is the database in its order.
      run.own = own;
      FillRequest request;
      request.fill = true;
      request.own = own;
      request.capacity = kRadioContactCapacity;
      const FillPlan plan = PlanFill(census, request);
      run.selection.keep = plan.keep;
      run.ownLimit = plan.own;
    }
  }
  if (choice) Memo->appendPlainText(choice->logLine);
  const std::uint64_t written = RunTransform(path, *lists_, *memoLog_, *ProgressBar, run);
  written_ =
      NameFromEngine(FolderOfPath(path) + "contacts_users_" + std::to_string(written) + ".csv");
  btnOpenFolder->setEnabled(true);
} catch (const std::exception& failure) {
  // The failure box shows the failure's own message, not what to do about it: the log says so,
  // in the user's language. Nothing can change the path field while the handler runs.
  const QString advice = FailureAdvice(failure, edtUserdbauswahl->EngineText());
  if (!advice.isEmpty()) Memo->appendPlainText(advice);
  throw;
}

bool TfrmUserDb::Fetching() const { return fetch_->Running(); }

void TfrmUserDb::btnFetchClick() {
  if (Fetching()) {
    CancelFetch();
    return;
  }
  const QString folder = FetchFolder();
  // The documents folder itself may be missing in a fresh account: whatever is missing is made.
  std::vector<QString> missing;
  for (QString at = folder; !IsExistingFolder(EngineName(at));) {
    missing.push_back(at);
    const QString up = QDir::toNativeSeparators(QFileInfo(at).path());
    if (up == at) break;
    at = up;
  }
  for (auto made = missing.rbegin(); made != missing.rend(); ++made) {
    if (const std::optional<std::string> why = MakeFolder(EngineName(*made))) {
      const QString text = tr("The folder %1 cannot be made (%2). Check that it is no file and "
                              "that its parent folder can be written.")
                               .arg(*made, SystemText(*why));
      Memo->appendPlainText(text);
      ShowFetchFailure(text);
      return;
    }
  }
  const QString target = folder + QDir::separator() + QStringLiteral("user.csv");
  DownloadOptions options;
  options.url = FetchAddress();
  options.target = EngineName(target);
#ifndef _WIN32
  // The authorities a test server's certificate is signed by, in place of the system's store.
  options.caFile = qEnvironmentVariable("VELTRANO_CA_FILE").toStdString();
#endif
  Memo->appendPlainText(QStringLiteral("Fetching today's database from ") +
                        QString::fromStdString(WithoutCredentials(options.url)));
  btnWeiter->setEnabled(false);
  btnFetch->setText(tr("&Cancel"));
  btnFetch->setAccessibleName(tr("Cancel the fetch"));
  cancelKey_->setEnabled(true);
  ProgressBar->SetTotalParts(0);
  ProgressBar->SetBusy(true);
  fetch_->Start(std::move(options), [this, folder, target](const FetchOutcome& outcome) {
    RunHandler([&] { FetchEnded(outcome, folder, target); });
  });
  fetchTimer_->start();
}

void TfrmUserDb::CancelFetch() {
  if (Fetching()) fetch_->Cancel();
}

void TfrmUserDb::ShowFetchProgress() {
  ProgressBar->Step();
  const std::optional<std::uint64_t> total = Fetching() ? fetch_->Total() : std::nullopt;
  if (!total || *total == 0) {
    ProgressBar->SetBusy(true);
    return;
  }
  ProgressBar->SetBusy(false);
  // The bar counts in 32 bits: a whole beyond them is counted in kibibytes.
  const int shift = *total > 0x7FFFFFFFu ? 10 : 0;
  ProgressBar->SetTotalParts(static_cast<std::uint32_t>(*total >> shift));
  ProgressBar->SetPartsComplete(static_cast<std::uint32_t>(fetch_->Received() >> shift));
}

void TfrmUserDb::EndFetchState() {
  fetchTimer_->stop();
  cancelKey_->setEnabled(false);
  ProgressBar->SetBusy(false);
  btnFetch->setText(tr("&Fetch today's database"));
  btnFetch->setAccessibleName(tr("Fetch today's database"));
  btnWeiter->setEnabled(true);
}

void TfrmUserDb::FetchEnded(const FetchOutcome& outcome, const QString& folder,
                            const QString& target) {
  EndFetchState();
  if (outcome.failure) {
    const QString text = FetchFailureText(outcome, folder);
    Memo->appendPlainText(text);
    // A cancel was the user's own wish: the log says so, no box.
    if (*outcome.failure != DownloadFailure::kInterrupted) ShowFetchFailure(text);
    btnFetch->setFocus();
    return;
  }
  if (outcome.upToDate) {
    Memo->appendPlainText(QStringLiteral("user.csv is up to date"));
  } else {
    ProgressBar->SetTotalParts(1);
    ProgressBar->SetPartsComplete(1);
    Memo->appendPlainText(QStringLiteral("Fetched %1 bytes in %2 s")
                              .arg(outcome.bytes)
                              .arg(outcome.seconds, 0, 'f', 1));
  }
  edtUserdbauswahl->setText(target);
  // The next start opens where the fetched copy is, as after a Transform on a chosen file.
  WriteDefaultUserbinPath(FolderOfPath(EngineName(target)));
  btnWeiter->setFocus();
}

void TfrmUserDb::btnOwnContactsClick() {
  const std::optional<std::string> remembered = ReadOwnContactsPath();
  OwnContactsDialog.InitialDir =
      remembered ? QFileInfo(NameFromEngine(*remembered)).absolutePath() : QString();
  if (OwnContactsDialog.Execute()) {
    WriteOwnContactsPath(EngineName(OwnContactsDialog.FileName));
    Memo->appendPlainText(QStringLiteral("Own contacts: ") + OwnContactsDialog.FileName);
  } else if (remembered) {
    // Cancel keeps the file; the user who wants none of it says so here.
    QMessageBox box(QMessageBox::Question, ProgramTitle(),
                    tr("Go on adding your own contacts of %1 to every contacts file?")
                        .arg(NameFromEngine(*remembered)),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("KeepOwnContactsBox"));
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() == QMessageBox::No) {
      WriteOwnContactsPath(std::string());
      Memo->appendPlainText(QStringLiteral("Own contacts: none"));
    }
  }
  ShowOwnContactsFile();
}

void TfrmUserDb::ShowOwnContactsFile() {
  const std::optional<std::string> path = ReadOwnContactsPath();
  btnOwnContacts->setToolTip(path ? NameFromEngine(*path) : tr("No file of your own contacts"));
  btnOwnContacts->setAccessibleDescription(btnOwnContacts->toolTip());
}

void TfrmUserDb::ShowOwnContactsFailure(const QString& text) {
  Memo->appendPlainText(text);
  QMessageBox box(QMessageBox::Warning, ProgramTitle(), text, QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("OwnContactsFailedBox"));
  box.exec();
}

void TfrmUserDb::ShowFetchFailure(const QString& text) {
  QMessageBox box(QMessageBox::Warning, ProgramTitle(), text, QMessageBox::NoButton, this);
  box.setObjectName(QString::fromLatin1(kFetchFailedBoxName));
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

void TfrmUserDb::btnOpenFolderClick() {
  if (!written_.isEmpty()) ShowInFileManager(written_);
}

void TfrmUserDb::ShowMissingFileBox() {
  // No parent: the box stands centred on the screen, not on the window.
  QMessageBox box(QMessageBox::NoIcon, ProgramTitle(), tr("File not exists or blocked"),
                  QMessageBox::NoButton);
  box.setObjectName(QString::fromLatin1(kMissingFileBoxName));
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace veltrano
