// The text fields of the settings editors that the radio shows on its display (the WX names, the
// power-on text) take only characters that a radio byte stands for. Anything else (a euro sign,
// a CJK character) is dropped as it is typed or pasted, with a beep, instead of reaching the
// image as '?'.
#pragma once

#include <QValidator>

namespace zq4 {

class RadioTextValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace zq4
