/*
 * Gathers the Alt letters of a window's visible controls in one map and reports the missing,
 * shared and reserved ones as text. Labels are handled before buttons, because the widgets they
 * lead to decide whether a radio button without a letter is excused. Both passes fill the same
 * map, so a label and a button can clash too.
 */
#include "support/mnemonic_check.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

namespace zq4::test {

namespace {

// The mnemonic character of a text (upper case), or a null character.
QChar MnemonicOf(const QString& text) {
  // Stops one short of the end, so a trailing '&' counts for nothing. A doubled '&' is a literal
  // one and both characters are skipped: "A && &b" passes over indexes 2 and 3 and returns 'B'.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text.at(i) != QLatin1Char('&'))
      continue;
    if (text.at(i + 1) == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text.at(i + 1).toUpper();
  }
  return {};
}

bool IsOkOrCancel(const QAbstractButton* b) {
  const QString plain = b->text().remove(QLatin1Char('&'));
  return b->objectName() == QLatin1String("okButton") ||
         b->objectName() == QLatin1String("cancelButton") || plain == QLatin1String("OK") ||
         plain == QLatin1String("Cancel");
}

}  // namespace

QStringList MnemonicProblems(QWidget* window, const QString& reserved) {
  QStringList problems;
  QMap<QChar, QStringList> owners;
  QSet<QWidget*> ledTo;
  const auto labels = window->findChildren<QLabel*>();
  for (QLabel* l : labels) {
    // A label beside a value that takes no focus (a count) leads nowhere.
    if (!l->isVisibleTo(window) || l->buddy() == nullptr ||
        l->buddy()->focusPolicy() == Qt::NoFocus)
      continue;
    // Noted even when the label has no letter, so that gap is reported once for the label and not
    // again for its radio buttons.
    ledTo.insert(l->buddy());
    const QChar m = MnemonicOf(l->text());
    if (m.isNull())
      problems << QStringLiteral("no mnemonic: label \"%1\"").arg(l->text());
    else
      owners[m] << l->text();
  }
  const auto buttons = window->findChildren<QAbstractButton*>();
  for (QAbstractButton* b : buttons) {
    if (!b->isVisibleTo(window) || b->text().isEmpty())
      continue;
    if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QCheckBox*>(b) &&
        !qobject_cast<QRadioButton*>(b))
      continue;
    const QChar m = MnemonicOf(b->text());
    if (m.isNull()) {
      if (IsOkOrCancel(b))
        continue;
      // One radio button with a label leading to it excuses its siblings under the same parent.
      bool reached = false;
      if (qobject_cast<QRadioButton*>(b))
        for (QWidget* w : ledTo)
          reached =
              reached || (qobject_cast<QRadioButton*>(w) && w->parentWidget() == b->parentWidget());
      if (!reached)
        problems << QStringLiteral("no mnemonic: \"%1\"").arg(b->text());
      continue;
    }
    owners[m] << b->text();
  }
  // The two checks are independent, so a letter that is both shared and reserved yields two
  // problems.
  for (auto it = owners.begin(); it != owners.end(); ++it) {
    if (it.value().size() > 1)
      problems << QStringLiteral("%1 shared by %2").arg(it.key()).arg(it.value().join(", "));
    if (reserved.contains(it.key(), Qt::CaseInsensitive))
      problems << QStringLiteral("%1 is the menu's, taken by %2")
                      .arg(it.key())
                      .arg(it.value().join(", "));
  }
  return problems;
}

}  // namespace zq4::test
