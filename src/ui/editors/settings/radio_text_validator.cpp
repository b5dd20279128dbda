/*
 * Strips a text to the characters for which RadioByteOf gives a byte of 0 or more, rewriting the
 * input instead of refusing it, so the rest of a pasted text survives.
 */
#include "ui/editors/settings/radio_text_validator.h"

#include "core/common/radio_text.h"
#include "ui/app/message_seam.h"

namespace zq4 {

namespace {

QString KeepRadioCharacters(QStringView text) {
  std::u32string kept;
  // Goes by code points, so a surrogate pair is tested as one character.
  for (char32_t cp : text.toString().toStdU32String())
    if (RadioByteOf(cp) >= 0)
      kept += cp;
  return QString::fromStdU32String(kept);
}

}  // namespace

QValidator::State RadioTextValidator::validate(QString& input, int& pos) const {
  QString kept = KeepRadioCharacters(input);
  if (kept != input) {
    // The cursor keeps its place among the characters that stay.
    pos = static_cast<int>(KeepRadioCharacters(QStringView(input).left(pos)).size());
    // The cursor is worked out from the old input first: with one dropped character before it,
    // position 3 becomes 2.
    input = kept;
    Beep();
  }
  return Acceptable;
}

}  // namespace zq4
