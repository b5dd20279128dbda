// The program's help: a viewer window of its own over the HTML pages in the folder "help" next to
// the program. Every dialog's Help button opens its topic by the dialog's context number; the Help
// menu opens the contents, the index with its search field, and the page on using the viewer.
// There is one viewer window; each call brings it up on the topic asked. A missing page or help
// folder is reported inside the viewer, never by the caller.
#pragma once

#include <QString>

class QWidget;

namespace zq4 {

// Context numbers of the dialogs' Help buttons.
inline constexpr int kHelpReceive = 102;        // Get data from the radio
inline constexpr int kHelpSend = 103;           // Send data to the radio
inline constexpr int kHelpSendDone = 104;       // send finished
inline constexpr int kHelpMemoryList = 106;     // Memory Channels list
inline constexpr int kHelpChannelEditor = 107;  // Edit Memory Channel
inline constexpr int kHelpAutodial = 108;       // Autodial memories
inline constexpr int kHelpMerge = 110;          // Merge Memories
inline constexpr int kHelpBandSlot = 111;       // Edit VFO / Edit Home
inline constexpr int kHelpProx = 119;           // PROX range check
inline constexpr int kHelpGroups = 120;         // memory groups
inline constexpr int kHelpSettings = 121;       // Settings
inline constexpr int kHelpDefaults = 122;       // Defaults (Preferences)
inline constexpr int kHelpWxNames = 123;        // WX channel names
inline constexpr int kHelpIconSelect = 125;     // Icon Select
inline constexpr int kHelpImportMapping = 224;  // Import Data: field definitions
// Topics for the dialogs whose Help button is ours to fill.
inline constexpr int kHelpCreateTemplate = 109;   // Create Template
inline constexpr int kHelpImport = 149;           // Import (file and separators)
inline constexpr int kHelpImportSelection = 225;  // Import Data: choosing the frequencies
inline constexpr int kHelpCableTest = 157;        // Test Cable (the troubleshooting page)
inline constexpr int kHelpChannelTable = 126;     // Channel Table

// Pages of the viewer itself.
inline constexpr const char* kHelpContentsPage = "contents.html";
inline constexpr const char* kHelpOnHelpPage = "using_help.html";

void OpenHelpContext(QWidget* owner, int context);
void OpenHelpContents();
void OpenHelpSearch();
void OpenHelpOnHelp();
void QuitHelp();

// The page file (inside the help folder) of a context number; empty when there is no such topic.
QString HelpTopicFile(int context);
// Every context number that has a topic, in increasing order.
QList<int> HelpContexts();
// The help folder: "help" in the resource folder unless a test points it elsewhere.
void SetHelpFolder(const QString& folder);
QString HelpFolder();
// The viewer window while it exists (nullptr otherwise).
QWidget* HelpWindow();

}  // namespace zq4
