#include "ui/editors/field_widgets.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>

#include "core/editors/autodial_code.h"
#include "ui/app/resources.h"
#include "ui/editors/settings/radio_text_validator.h"

namespace zq4 {

void ShowFieldWidgets(const FieldRow& row, std::span<QWidget* const> widgets, const FieldValue& v) {
  if (widgets.empty() || !widgets.front())
    return;
  QWidget* w = widgets.front();
  switch (row.kind) {
    case FieldKind::List:
      static_cast<QComboBox*>(w)->setCurrentIndex(v.index);
      break;
    case FieldKind::CheckBit:
    case FieldKind::CheckByte:
      static_cast<QAbstractButton*>(w)->setChecked(v.index == 1);
      break;
    case FieldKind::RadioByte:
    case FieldKind::RadioBit: {
      // A value outside the group checks no button.
      QButtonGroup* group = static_cast<QAbstractButton*>(w)->group();
      if (group)
        group->setExclusive(false);
      for (std::size_t i = 0; i < widgets.size(); ++i)
        static_cast<QAbstractButton*>(widgets[i])->setChecked(static_cast<int>(i) == v.index);
      if (group)
        group->setExclusive(true);
      break;
    }
    case FieldKind::IconTop: {
      auto* list = static_cast<QListWidget*>(w);
      if (v.index >= 0) {
        list->setCurrentRow(v.index);
        list->scrollToItem(list->item(v.index), QAbstractItemView::PositionAtTop);
      } else {
        list->setCurrentRow(-1);
      }
      break;
    }
    default: {
      auto* edit = static_cast<QLineEdit*>(w);
      QString text = RadioToQString(v.text);
      // Typing stops at the field's limit; a longer stored value is still shown whole. An
      // autodial field takes blanks and dashes besides its sixteen digits.
      const int limit =
          row.kind == FieldKind::Autodial ? static_cast<int>(kAutodialFieldLength) : row.size;
      const int length = std::max(limit, static_cast<int>(text.size()));
      // A field that filters what is pasted cuts it to the length itself, after the filtering.
      if (auto* filtering = edit->findChild<FilteringValidator*>())
        filtering->SetLimit(length);
      else
        edit->setMaxLength(length);
      edit->setText(text);
      break;
    }
  }
}

FieldValue ReadFieldWidgets(const FieldRow& row, std::span<QWidget* const> widgets) {
  FieldValue v;
  if (widgets.empty() || !widgets.front())
    return v;
  QWidget* w = widgets.front();
  switch (row.kind) {
    case FieldKind::List:
      v.index = static_cast<QComboBox*>(w)->currentIndex();
      break;
    case FieldKind::CheckBit:
    case FieldKind::CheckByte:
      v.index = static_cast<QAbstractButton*>(w)->isChecked() ? 1 : 0;
      break;
    case FieldKind::RadioByte:
    case FieldKind::RadioBit:
      // With no button checked, the index keeps the default of a fresh FieldValue.
      for (std::size_t i = 0; i < widgets.size(); ++i)
        if (static_cast<QAbstractButton*>(widgets[i])->isChecked())
          v.index = static_cast<int>(i);
      break;
    case FieldKind::IconTop:
      // The lists scroll by whole pictures, so the scroll position is the top visible picture.
      v.index = static_cast<QListWidget*>(w)->verticalScrollBar()->value();
      break;
    default:
      v.text = QStringToRadio(static_cast<QLineEdit*>(w)->text());
      break;
  }
  return v;
}

}  // namespace zq4
