#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace veltrano {

struct ReporterSettings;

// The box that a reported failure shows: its one text, the report actions along the bottom and
// the ways to go on at the right edge. Send and save keep it open; the others close it.
class FailureBox : public QDialog {
 public:
  enum class Outcome { Continue, Restart, Close };

  // title: the box's caption; the texts and buttons come from settings.
  FailureBox(const ReporterSettings& settings, const QString& title, QWidget* parent = nullptr);

  // Sets what the send and save buttons do.
  void SetActions(std::function<void()> send, std::function<void()> save);
  // Sets the report that the show button shows.
  void SetReportText(const QString& text);
  // How the box was closed; Continue for Escape and the close box.
  Outcome outcome() const { return outcome_; }

 private:
  QPushButton* AddButton(QLayout* layout, const char* name, std::string_view text, bool visible);
  void Finish(Outcome outcome);

  Outcome outcome_ = Outcome::Continue;
  QPlainTextEdit* report_ = nullptr;
  QString reportText_;
  std::function<void()> send_;
  std::function<void()> save_;
};

}  // namespace veltrano
