// The main view (object name "mainView"): the panel that fills the main window and
// shows the set-mode settings users change most, the file's description, and the two buttons that
// apply or store the defaults of exactly these fields. It holds no data of its own: between two
// synchronisations its controls are the only copy of the user's pending edits.
#pragma once

class QWidget;

namespace zq4 {

// Creates the one main view as a child of the main window (there is one per run; a second call
// replaces the first). Its fields show the document only after the first RefreshMainView.
QWidget* CreateMainView(QWidget* mainWindow);
// The main view while it exists, or nullptr.
QWidget* MainView();

// The view's fields into the Document by the field table, the description into its header
// field; then Changed is set when the Document differs from the WorkingCopy. Never clears Changed.
// Without a main view only the comparison runs.
void SyncMainView();
// True when the view's fields hold values the Document does not have yet (what SyncMainView
// would find); nothing is stored.
bool MainViewHasPendingChanges();
// The Document's values into every field and the description edit.
void RefreshMainView();
// The main view's share of the defaults into the Document, then RefreshMainView.
void ApplyMainDefaults();

}  // namespace zq4
