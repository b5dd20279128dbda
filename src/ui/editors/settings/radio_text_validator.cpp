/*
 * Cleans a line edit's text on every change instead of rejecting it: refused characters are
 * dropped, then the length is cut around the cursor.
 */
#include "ui/editors/settings/radio_text_validator.h"

#include <QLineEdit>
#include <algorithm>

#include "core/common/radio_text.h"
#include "ui/app/message_seam.h"

namespace zq4 {

QValidator::State FilteringValidator::validate(QString& input, int& pos) const {
  QString kept = Filter(input);
  // The cursor keeps its place among the characters that stay.
  qsizetype keptPos = Filter(QStringView(input).left(pos)).size();
  // Compared before the length cut, so text that is only too long gives no beep.
  if (kept.size() < input.size())
    Beep();
  if (limit_ > 0 && kept.size() > limit_) {
    // With limit 8, ten kept characters and the cursor at 3, cut is 2: characters 1 and 2 go and
    // the cursor moves to 1. With the cursor at 1 only one can go there, and truncate drops the
    // other from the end.
    const qsizetype cut = std::min(kept.size() - limit_, keptPos);
    kept.remove(keptPos - cut, cut);
    keptPos -= cut;
    kept.truncate(limit_);
    keptPos = std::min<qsizetype>(keptPos, limit_);
  }
  if (kept != input) {
    input = kept;
    pos = static_cast<int>(keptPos);
  }
  return Acceptable;
}

QString RadioTextValidator::Filter(QStringView text) const {
  std::u32string kept;
  for (char32_t cp : text.toString().toStdU32String())
    if (RadioByteOf(cp) >= 0)
      kept += cp;
  return QString::fromStdU32String(kept);
}

void SetFilteringValidator(QLineEdit* edit, FilteringValidator* validator) {
  edit->setValidator(validator);
  edit->setMaxLength(32767);  // the line edit's default: no limit of its own
}

}  // namespace zq4
