// The main view's set-mode fields (always visible in the main window) and its share of the
// defaults. The share is not the same set as the fields: it also carries the sensor display byte
// (7164, shown by the Settings dialog) and bits of the flag bytes 7444..7446 that no main-view
// field shows.
#pragma once

#include <span>
#include <string_view>

#include "core/editors/settings_tables.h"

namespace zq4 {

namespace mainview {
// The most characters the description edit takes.
inline constexpr int kDescriptionLength = 79;
}  // namespace mainview

// `fields` in the order of the main view's table, each named as the view names its control (a
// radio group: the box of its buttons); `defaults` the rows the use-defaults and save-as-defaults
// buttons move.
const EditorTables& MainViewTables();

}  // namespace zq4
