// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/contact_choice_dialog.h"

#include <QHeaderView>
#include <QKeyEvent>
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
    : QDialog(parent),
      ui_(std::make_unique<Ui::ContactChoiceDialog>()),
      model_(model),
      filter_(new ContactChoiceFilter(this)) {
  ui_->setupUi(this);
  filter_->setSourceModel(&model_);
  // The rows' texts stay as they are: a tick needs no new filtering.
  filter_->setDynamicSortFilter(false);
  ui_->tvwCountries->setModel(filter_);
  // A row too wide for a narrow list scrolls rather than losing its number to an ellipsis.
  ui_->tvwCountries->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  ui_->tvwCountries->header()->setStretchLastSection(false);
  ui_->lvwOrder->setModel(&model_.Order());
  ui_->lblHolds->setText(model_.HoldsText());
  ui_->imgWarning->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
  ui_->chkAscii->setEnabled(model_.AsciiAvailable());
  ui_->chkAscii->setToolTip(model_.AsciiUnavailableReason());
  ui_->chkAscii->setChecked(model_.Ascii());
  ui_->chkDedupe->setChecked(model_.Dedupe());
  ui_->chkFill->setChecked(model_.Fill());
  ui_->btnWrite->setDefault(true);
  ui_->edtFilter->installEventFilter(this);
  ConnectControls();
  ShowChoice();
  ShowMoves();
  ui_->edtFilter->setFocus(Qt::OtherFocusReason);
}

// Defined here because destroying ui_ needs the complete Ui class, which the header only declares.
ContactChoiceDialog::~ContactChoiceDialog() = default;

void ContactChoiceDialog::ConnectControls() {
  connect(&model_, &ContactChoiceModel::choiceChanged, this, &ContactChoiceDialog::ShowChoice);
  connect(ui_->edtFilter, &QLineEdit::textChanged, this, &ContactChoiceDialog::ApplyFilter);
  connect(ui_->chkAscii, &QCheckBox::toggled, &model_, &ContactChoiceModel::SetAscii);
  connect(ui_->chkDedupe, &QCheckBox::toggled, &model_, &ContactChoiceModel::SetDedupe);
  connect(ui_->chkFill, &QCheckBox::toggled, &model_, &ContactChoiceModel::SetFill);
  connect(ui_->btnUp, &QPushButton::clicked, this, [this] { MoveCurrent(-1); });
  connect(ui_->btnDown, &QPushButton::clicked, this, [this] { MoveCurrent(1); });
  connect(ui_->lvwOrder->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &ContactChoiceDialog::ShowMoves);
  connect(&model_.Order(), &QAbstractItemModel::modelReset, this, &ContactChoiceDialog::ShowMoves);
  connect(ui_->btnWrite, &QPushButton::clicked, this, &QDialog::accept);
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
}

void ContactChoiceDialog::MoveCurrent(int by) {
  const int fixed = model_.Order().Fixed();
  const int from = ui_->lvwOrder->currentIndex().row() - fixed;
  const int to = from + by;
  if (from < 0 || to < 0 || to >= model_.ChosenRows()) return;
  model_.Move(from, to);
  // The row moved stays the current one, so that the buttons move it on.
  ui_->lvwOrder->setCurrentIndex(model_.Order().index(to + fixed));
}

void ContactChoiceDialog::ShowMoves() {
  const int row = ui_->lvwOrder->currentIndex().row() - model_.Order().Fixed();
  ui_->btnUp->setEnabled(row > 0);
  ui_->btnDown->setEnabled(row >= 0 && row + 1 < model_.ChosenRows());
}

bool ContactChoiceDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the filter field goes on to the rows it found; it never writes.
  if (watched == ui_->edtFilter && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      QAbstractItemView& view = *ui_->tvwCountries;
      const QModelIndex first = filter_->index(0, 0);
      if (first.isValid()) view.setCurrentIndex(first);
      view.setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ContactChoiceDialog::ShowFirstChosen() {
  // The rows chosen may lie far down the list: the first of them is shown and made current.
  for (int row = 0; row < filter_->rowCount(); ++row) {
    const QModelIndex index = filter_->index(row, 0);
    if (index.data(Qt::CheckStateRole).toInt() == Qt::Unchecked) continue;
    ui_->tvwCountries->setCurrentIndex(index);
    ui_->tvwCountries->scrollTo(index, QAbstractItemView::PositionAtCenter);
    return;
  }
}

void ContactChoiceDialog::ApplyFilter(const QString& filter) {
  QAbstractItemView& view = *ui_->tvwCountries;
  const QModelIndex before = filter_->mapToSource(view.currentIndex());
  filter_->SetText(filter);
  // The keys of the list act on a row that can be seen: the one they acted on while it is shown,
  // else the first shown. The proxy may have moved the current row to a neighbour of a row it
  // hid, so it is set either way.
  const QModelIndex kept = filter_->mapFromSource(before);
  view.setCurrentIndex(kept.isValid() ? kept : filter_->index(0, 0));
}

void ContactChoiceDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) {
    KeepInside(screen()->availableGeometry());
    ShowFirstChosen();
  }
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

std::optional<ContactChoiceRun> AskForContacts(const CountryCensus& census,
                                               std::shared_ptr<const OwnContacts> own,
                                               std::shared_ptr<const OwnContacts> once,
                                               QWidget* parent) {
  ContactChoiceModel model(census, ReadContactChoice(), AsciiUnavailable(), SystemTerritory());
  if (own) model.SetOwnContacts(std::move(own), std::move(once));
  ContactChoiceDialog dialog(model, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  WriteContactChoice(model.ChoiceToStore());
  return ContactChoiceRun{model.Options(), model.LogLine()};
}

}  // namespace veltrano
