// The main view (object name "mainView"): the panel that fills the main window and
// shows the set-mode settings users change most, the file's description, and the two buttons that
// apply or store the defaults of exactly these fields. It holds no data of its own: each edit of a
// field goes into the Document as the user makes it (core/document/document_history.h,
// EditInPlace), and counts as a change only when it changes a byte.
#pragma once

#include "core/document/defaults_state.h"
#include "core/model/radio_data_file.h"

class QWidget;

namespace zq4 {

struct EditedDocument;

// Creates the one main view as a child of the main window (there is one per run; a second call
// replaces the first), over the document it edits and the defaults its buttons use. Its fields
// show the document only after the first RefreshMainView.
QWidget* CreateMainView(QWidget* mainWindow, EditedDocument& document, DefaultsState& defaults);
// The main view while it exists, or nullptr.
QWidget* MainView();

// The Document's values into every field and the description edit. A stored value the view cannot
// show as it is (a damaged or foreign byte) is then taken as the view shows it, as an edit.
void RefreshMainView();
// The main view's share of the defaults into `document` (the Document), then RefreshMainView.
void ApplyMainDefaults(RadioDataFile& document, const DefaultsBuffer& defaults);

}  // namespace zq4
