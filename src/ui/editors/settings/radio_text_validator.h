// The text fields that the radio shows on its display (names, the PROX identifier, the WX names,
// the power-on text) and the file's description take only characters that a byte stands for.
// Anything else (a euro sign, a CJK character) is dropped as it is typed or pasted, with a beep,
// instead of reaching the image as '?'.
#pragma once

#include <QValidator>

class QLineEdit;

namespace zq4 {

// A validator that keeps the characters its field takes and then cuts the text to the field's
// length itself: the line edit's own length limit would cut a paste before the refused characters
// are dropped, and the field would lose room. Of a text too long, what was just typed or pasted
// (before the cursor) gives way first, as with the line edit's limit. Limit 0: no length limit.
class FilteringValidator : public QValidator {
  Q_OBJECT
 public:
  explicit FilteringValidator(QObject* parent, int limit = 0) : QValidator(parent), limit_(limit) {}
  void SetLimit(int limit) { limit_ = limit; }
  int Limit() const { return limit_; }
  State validate(QString& input, int& pos) const final;

 protected:
  // The characters of `text` that stay, converted as the field wants them.
  virtual QString Filter(QStringView text) const = 0;

 private:
  int limit_;
};

// Characters a radio byte stands for.
class RadioTextValidator : public FilteringValidator {
  Q_OBJECT
 public:
  using FilteringValidator::FilteringValidator;

 protected:
  QString Filter(QStringView text) const override;
};

// Gives `edit` the validator and lets the validator alone limit the length.
void SetFilteringValidator(QLineEdit* edit, FilteringValidator* validator);

}  // namespace zq4
