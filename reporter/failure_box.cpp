#include "reporter/failure_box.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "reporter/reporter_settings.h"

namespace veltrano {

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

FailureBox::FailureBox(const ReporterSettings& settings, const QString& title, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("FailureBox"));
  setWindowTitle(title);
  setModal(true);

  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("imgIcon"));
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
  icon->setAlignment(Qt::AlignTop);
  auto* text = new QLabel(Utf8(settings.ExceptMsg), this);
  text->setObjectName(QStringLiteral("lblExceptMsg"));
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  report_ = new QPlainTextEdit(this);
  report_->setObjectName(QStringLiteral("memBugReport"));
  report_->setReadOnly(true);
  report_->setLineWrapMode(QPlainTextEdit::NoWrap);
  report_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  report_->setMinimumSize(560, 280);
  report_->hide();

  auto* message = new QHBoxLayout;
  message->addWidget(icon);
  message->addWidget(text, 1);
  auto* content = new QVBoxLayout;
  content->addLayout(message);
  content->addWidget(report_, 1);

  auto* right = new QVBoxLayout;
  auto* bottom = new QHBoxLayout;
  QPushButton* send = AddButton(bottom, "btnSend", settings.SendBtnTxt, settings.SendBtnVis);
  QPushButton* save = AddButton(bottom, "btnSave", settings.SaveBtnTxt, settings.SaveBtnVis);
  QPushButton* show = AddButton(bottom, "btnShow", settings.ShowBtnTxt, settings.ShowBtnVis);
  bottom->addStretch(1);
  QPushButton* go =
      AddButton(right, "btnContinue", settings.ContinueBtnTxt, settings.ContinueBtnVis);
  QPushButton* restart =
      AddButton(right, "btnRestart", settings.RestartBtnTxt, settings.RestartBtnVis);
  QPushButton* close = AddButton(right, "btnClose", settings.CloseBtnTxt, settings.CloseBtnVis);
  right->addStretch(1);

  auto* top = new QHBoxLayout;
  top->addLayout(content, 1);
  top->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);

  connect(send, &QPushButton::clicked, this, [this] {
    if (send_) send_();
  });
  connect(save, &QPushButton::clicked, this, [this] {
    if (save_) save_();
  });
  connect(show, &QPushButton::clicked, this, [this] {
    report_->setPlainText(reportText_);
    report_->show();
    adjustSize();
  });
  connect(go, &QPushButton::clicked, this, [this] { Finish(Outcome::Continue); });
  connect(restart, &QPushButton::clicked, this, [this] { Finish(Outcome::Restart); });
  connect(close, &QPushButton::clicked, this, [this] { Finish(Outcome::Close); });

  // Enter presses the default button; Escape rejects, which goes on like the continue button.
  QPushButton* const ordered[] = {send, save, show, go, restart, close};
  for (QPushButton* button : ordered) button->setAutoDefault(false);
  QPushButton* focused = ordered[static_cast<int>(settings.FocusedBtn)];
  focused->setDefault(true);
  focused->setFocus(Qt::OtherFocusReason);
  for (int i = 1; i < 6; ++i) setTabOrder(ordered[i - 1], ordered[i]);
}

QPushButton* FailureBox::AddButton(QLayout* layout, const char* name, std::string_view text,
                                   bool visible) {
  auto* button = new QPushButton(Utf8(text), this);
  button->setObjectName(QString::fromLatin1(name));
  button->setVisible(visible);
  layout->addWidget(button);
  return button;
}

void FailureBox::SetActions(std::function<void()> send, std::function<void()> save) {
  send_ = std::move(send);
  save_ = std::move(save);
}

void FailureBox::SetReportText(const QString& text) {
  reportText_ = text;
  if (report_->isVisible()) report_->setPlainText(text);
}

void FailureBox::Finish(Outcome outcome) {
  outcome_ = outcome;
  if (outcome == Outcome::Continue) {
    reject();
  } else {
    accept();
  }
}

}  // namespace veltrano
