// A field-table value moved to and from the widgets of its row: a combo box for a list, a check
// box, the buttons of a radio group in order, a picture column, or a line edit for texts. The
// main view and the settings editors show and read their fields through these two functions.
#pragma once

#include <span>

#include "core/editors/editor_fields.h"

class QWidget;

namespace zq4 {

// `widgets` holds the row's controls: one widget, or a radio group's buttons in order (the first
// stands for 0).
void ShowFieldWidgets(const FieldRow& row, std::span<QWidget* const> widgets,
                      const FieldValue& value);
FieldValue ReadFieldWidgets(const FieldRow& row, std::span<QWidget* const> widgets);

}  // namespace zq4
