// Mnemonics for controls whose texts are the program's fixed texts (list entries, definitions):
// the first letter of the text that no other control of the window uses yet is marked.
#pragma once

#include <QString>

namespace zq4 {

// `text` with "&" before its first letter or digit not in `used` (compared ignoring case), which
// then joins `used`; the text as it is when every one of its letters is taken or it has one.
QString WithMnemonic(const QString& text, QString& used);

}  // namespace zq4
