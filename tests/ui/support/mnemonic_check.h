// What is wrong with the mnemonics of a window, as a user pressing Alt would find it.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace zq4::test {

// The problems of the controls shown in `window`: a label that leads to a control, a check box,
// a push button or a radio button without a mnemonic (OK and Cancel have Return and Escape; a
// radio button in a group whose label leads to it is reached by that label and the arrow keys),
// two controls sharing one, or one taking a letter of `reserved` (the menu bar's letters).
QStringList MnemonicProblems(QWidget* window, const QString& reserved = {});

}  // namespace zq4::test
