// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <functional>
#include <utility>

#include "tests/support/modal_answer.h"
#include "ui/contact_choice_dialog.h"

namespace veltrano::test {

// The country of a row as the dialog's list shows it, without its code and number.
inline QString RowCountry(const QString& text) {
  QString country = text.section(QStringLiteral(" \u2014 "), 0, 0);
  if (country.endsWith(u')') && !country.startsWith(u'('))
    country = country.section(QStringLiteral(" ("), 0, 0);
  return country;
}

// What the dialog "Choose contacts for the radio" showed when its answer began.
struct ContactChoiceSeen {
  QString title;
  QString holds;
  QString total;
  QStringList rows;    // the countries, in the list's order
  QStringList ticked;  // the countries ticked whole
  QStringList order;   // the list "Most wanted first" as it reads
  bool writeEnabled = false;
  bool asciiEnabled = false;
  bool fill = false;
  QString defaultButton;  // the object name of the button that Enter presses
};

inline QAbstractItemView& CountryList(QDialog& dialog) {
  return *dialog.findChild<QAbstractItemView*>(QStringLiteral("tvwCountries"));
}

inline QAbstractItemView& OrderList(QDialog& dialog) {
  return *dialog.findChild<QAbstractItemView*>(QStringLiteral("lvwOrder"));
}

inline ContactChoiceSeen SeenIn(QDialog& dialog) {
  ContactChoiceSeen seen;
  seen.title = dialog.windowTitle();
  seen.holds = dialog.findChild<QLabel*>(QStringLiteral("lblHolds"))->text();
  seen.total = dialog.findChild<QLabel*>(QStringLiteral("lblTotal"))->text();
  const QAbstractItemModel& rows = *CountryList(dialog).model();
  for (int row = 0; row < rows.rowCount(); ++row) {
    const QModelIndex index = rows.index(row, 0);
    const QString country = RowCountry(index.data().toString());
    seen.rows << country;
    if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked) seen.ticked << country;
  }
  const QAbstractItemModel& order = *OrderList(dialog).model();
  for (int row = 0; row < order.rowCount(); ++row)
    seen.order << order.index(row, 0).data().toString();
  seen.writeEnabled = dialog.findChild<QPushButton*>(QStringLiteral("btnWrite"))->isEnabled();
  seen.asciiEnabled = dialog.findChild<QCheckBox*>(QStringLiteral("chkAscii"))->isEnabled();
  seen.fill = dialog.findChild<QCheckBox*>(QStringLiteral("chkFill"))->isChecked();
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->isDefault()) seen.defaultButton = button->objectName();
  }
  return seen;
}

// Ticks exactly the rows of countries (as RowCountry gives them), as a click on a row's check
// box does: through the list's model.
inline void TickOnly(QDialog& dialog, const QStringList& countries) {
  QAbstractItemModel& rows = *CountryList(dialog).model();
  for (int row = 0; row < rows.rowCount(); ++row) {
    const QModelIndex index = rows.index(row, 0);
    const bool wanted = countries.contains(RowCountry(index.data().toString()));
    if ((index.data(Qt::CheckStateRole).toInt() == Qt::Checked) != wanted)
      rows.setData(index, wanted ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
  }
}

// Ticks the rows of paths, in their order, as clicks on the rows' check boxes do: a country
// ("Germany") or a region of it ("Germany/Bayern", as RowCountry gives their names).
inline void Tick(QDialog& dialog, const QStringList& paths) {
  QAbstractItemModel& rows = *CountryList(dialog).model();
  for (const QString& path : paths) {
    QModelIndex found;
    for (int row = 0; row < rows.rowCount() && !found.isValid(); ++row) {
      const QModelIndex country = rows.index(row, 0);
      if (RowCountry(country.data().toString()) != path.section(u'/', 0, 0)) continue;
      if (!path.contains(u'/')) {
        found = country;
        break;
      }
      for (int child = 0; child < rows.rowCount(country); ++child) {
        const QModelIndex region = rows.index(child, 0, country);
        if (RowCountry(region.data().toString()) == path.section(u'/', 1)) found = region;
      }
    }
    QVERIFY2(found.isValid(), qPrintable(path));
    rows.setData(found, Qt::Checked, Qt::CheckStateRole);
  }
}

inline void SetBox(QDialog& dialog, const char* name, bool ticked) {
  dialog.findChild<QCheckBox*>(QLatin1String(name))->setChecked(ticked);
}

inline void Click(QDialog& dialog, const char* button) {
  QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
}

// Answers the next dialog "Choose contacts for the radio": notes what it shows, then act does
// what the user does there and must close it.
class ContactChoiceAnswer : public ModalAnswer {
 public:
  explicit ContactChoiceAnswer(std::function<void(QDialog&)> act)
      : ModalAnswer(ContactChoiceDialog::kObjectName, [this, act = std::move(act)](QWidget& modal) {
          auto& dialog = static_cast<QDialog&>(modal);
          seen = SeenIn(dialog);
          act(dialog);
        }) {}
  ContactChoiceSeen seen;
};

}  // namespace veltrano::test
