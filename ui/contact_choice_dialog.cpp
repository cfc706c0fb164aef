// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/contact_choice_dialog.h"

#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

#include "conversion/transliterator.h"
#include "platform/system_text.h"
#include "ui/contact_choice_model.h"
#include "ui/system_territory.h"
#include "ui_contact_choice_dialog.h"

namespace veltrano {

namespace {

// Why this system writes no ASCII names, or nullopt where it does. Asked once: loading the
// transliterator takes a while, and the system does not change while the program runs.
const std::optional<QString>& AsciiUnavailable() {
  // The transliterator is opened only to learn whether it can be. Another exception than
  // EAsciiUnavailable passes through and leaves the static unset, so the next call tries again.
  static const std::optional<QString> reason = []() -> std::optional<QString> {
    try {
      OpenAsciiTransliterator();
      return std::nullopt;
    } catch (const EAsciiUnavailable& e) {
      return SystemText(e.what());
    }
  }();
  return reason;
}

// The width of the frame on each side, as outer edge against client edge: a frame at x 100 around
// a client at x 104 gives 4 on the left. All four are 0 while the window has no frame yet.
QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

}  // namespace

ContactChoiceDialog::ContactChoiceDialog(ContactChoiceModel& model, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ContactChoiceDialog>()), model_(model) {
  ui_->setupUi(this);
  ui_->lvwCountries->setModel(&model_);
  ui_->lblHolds->setText(model_.HoldsText());
  ui_->imgWarning->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
  ui_->chkAscii->setEnabled(model_.AsciiAvailable());
  ui_->chkAscii->setToolTip(model_.AsciiUnavailableReason());
  ui_->chkAscii->setChecked(model_.Ascii());
  ui_->chkDedupe->setChecked(model_.Dedupe());
  // The controls already hold the model's state here, so filling them does not call back into the
  // model. For the same reason no signal has shown the total yet, and ShowChoice runs once by
  // hand.
  ConnectControls();
  ShowChoice();
  ui_->edtFilter->setFocus(Qt::OtherFocusReason);
}

// Defined here because destroying ui_ needs the complete Ui class, which the header only declares.
ContactChoiceDialog::~ContactChoiceDialog() = default;

void ContactChoiceDialog::ConnectControls() {
  connect(&model_, &ContactChoiceModel::choiceChanged, this, &ContactChoiceDialog::ShowChoice);
  connect(ui_->edtFilter, &QLineEdit::textChanged, this, &ContactChoiceDialog::ApplyFilter);
  connect(ui_->chkAscii, &QCheckBox::toggled, &model_, &ContactChoiceModel::SetAscii);
  connect(ui_->chkDedupe, &QCheckBox::toggled, &model_, &ContactChoiceModel::SetDedupe);
  connect(ui_->btnWrite, &QPushButton::clicked, this, [this] { Accept(ChoiceMode::kCountries); });
  connect(ui_->btnWriteFirst, &QPushButton::clicked, this, [this] { Accept(ChoiceMode::kFirst); });
  connect(ui_->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ContactChoiceDialog::ShowChoice() {
  const bool over = model_.OverCapacity();
  ui_->lblTotal->setText(model_.TotalText());
  QFont font = ui_->lblTotal->font();
  font.setBold(over);
  ui_->lblTotal->setFont(font);
  ui_->imgWarning->setVisible(over);
  ui_->btnWrite->setEnabled(model_.CanWriteChosen());
  // Enter takes the default button; Escape rejects, as Cancel does.
  const bool countries = model_.DefaultMode() == ChoiceMode::kCountries;
  ui_->btnWrite->setDefault(countries);
  ui_->btnWriteFirst->setDefault(!countries);
}

// Hides rows in the view instead of removing them from the model, so row numbers stay those of the
// census and hidden countries keep their ticks. When nothing matches, firstShown stays -1 and the
// current row is left alone.
void ContactChoiceDialog::ApplyFilter(const QString& filter) {
  model_.SetFilter(filter);
  QListView& view = *ui_->lvwCountries;
  int firstShown = -1;
  for (int row = 0; row < model_.rowCount(); ++row) {
    view.setRowHidden(row, !model_.Shown(row));
    if (firstShown < 0 && model_.Shown(row)) firstShown = row;
  }
  // The keys of the list act on a row that can be seen.
  const QModelIndex current = view.currentIndex();
  if ((!current.isValid() || view.isRowHidden(current.row())) && firstShown >= 0)
    view.setCurrentIndex(model_.index(firstShown));
}

// The mode is set before accept() ends exec(), since AskForContacts reads it right after.
void ContactChoiceDialog::Accept(ChoiceMode mode) {
  mode_ = mode;
  accept();
}

void ContactChoiceDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example on restoring a minimised
  // window; the dialog then stays where the user put it.
  if (!event->spontaneous()) KeepInside(screen()->availableGeometry());
}

void ContactChoiceDialog::KeepInside(const QRect& available) {
  // Before the window manager has framed the dialog its frame is unknown; the window's frame
  // is the best guess of what it will add.
  QMargins frame = FrameMargins(*this);
  if (frame.isNull() && parentWidget() != nullptr) frame = FrameMargins(*parentWidget()->window());
  const QSize room = available.size().shrunkBy(frame);
  // The minimum size wins over the room, so on a very small screen the dialog can still be larger
  // than the room.
  resize(size().boundedTo(room).expandedTo(minimumSize()));
  const QSize outer = size().grownBy(frame);
  // right() is the last pixel inside, hence the + 1: with 0 to 1919 available and 600 needed, the
  // dialog starts at 1320 at the latest. The inner max keeps the upper bound from falling below
  // the lower one, which std::clamp forbids; a dialog too wide is then aligned to the left edge,
  // and one too high to the top.
  const int left = std::clamp(frameGeometry().left(), available.left(),
                              std::max(available.left(), available.right() + 1 - outer.width()));
  const int top = std::clamp(frameGeometry().top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - outer.height()));
  move(left, top);
}

std::optional<ContactChoiceRun> AskForContacts(const CountryCensus& census, QWidget* parent) {
  ContactChoiceModel model(census, ReadContactChoice(), AsciiUnavailable(), SystemTerritory());
  // Declared after the model, so it is destroyed first and its reference stays valid.
  ContactChoiceDialog dialog(model, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const ChoiceMode mode = dialog.Mode();
  // Stored before the run is returned, so a store that throws also yields no run.
  WriteContactChoice(model.ChoiceToStore(mode));
  return ContactChoiceRun{model.OptionsFor(mode), model.LogLine(mode)};
}

}  // namespace veltrano
