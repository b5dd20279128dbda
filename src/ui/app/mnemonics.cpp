/*
 * One `used` string carried from call to call gives earlier texts first pick: with "AB" in it,
 * "Bat" becomes "Ba&t".
 */
#include "ui/app/mnemonics.h"

namespace zq4 {

QString WithMnemonic(const QString& text, QString& used) {
  if (text.contains(QLatin1Char('&')))
    return text;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i).toUpper();
    if (!c.isLetterOrNumber() || used.contains(c))
      continue;
    used += c;
    QString marked = text;
    marked.insert(i, QLatin1Char('&'));
    return marked;
  }
  return text;
}

}  // namespace zq4
