// Controls keep the program's fixed numeric identifiers (OK 1, Cancel 2, Help 9, and the ids each
// dialog lists), so dialogs, field tables and tests address them by number.
#pragma once

class QWidget;

namespace zq4 {

// Gives `widget` the control id `id` and returns the widget.
QWidget* SetControlId(QWidget* widget, int id);
// The id of a widget, or 0.
int ControlId(const QWidget* widget);
// The first widget below `root` (or root itself) with this id, or nullptr.
QWidget* FindControl(QWidget* root, int id);

}  // namespace zq4
