/*
 * Stores a control's number as a dynamic property on the widget and finds widgets again by it.
 */
#include "ui/app/controls.h"

#include <QVariant>
#include <QWidget>

namespace zq4 {
namespace {
constexpr const char* kIdProperty = "zq4ControlId";
}

QWidget* SetControlId(QWidget* widget, int id) {
  widget->setProperty(kIdProperty, id);
  return widget;
}

// An unset property converts to 0, so an id of 0 can't be told from none.
int ControlId(const QWidget* widget) {
  return widget ? widget->property(kIdProperty).toInt() : 0;
}

QWidget* FindControl(QWidget* root, int id) {
  if (!root)
    return nullptr;
  if (ControlId(root) == id)
    return root;
  const auto children = root->findChildren<QWidget*>();
  for (QWidget* w : children)
    if (ControlId(w) == id)
      return w;
  return nullptr;
}

}  // namespace zq4
