// The "&Print" command (menu id 104).
#pragma once

#include "core/document/edited_document.h"

class QWidget;

namespace zq4 {

// Builds the report of the document, lets the user choose the printer and the number of copies,
// and prints. Nothing is printed when the report cannot be built (its message is shown) or the
// printer dialog is cancelled.
void PrintDocument(const EditedDocument& state, QWidget* owner);

}  // namespace zq4
