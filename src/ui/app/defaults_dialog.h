// The Defaults dialog ("DLLDlgDefaults", procedure DlgProcDefaults), opened by Preferences and by
// New: eight check boxes for the defaults flags. OK stores the boxes into the flags and writes the
// eight keys; Cancel changes nothing; both end with 0. The close box ends with -1 and changes
// nothing. Help opens its help topic and the dialog stays.
#pragma once

class QWidget;

namespace zq4 {

namespace defaultsdlg {
inline constexpr int kMainNew = 101, kDial = 102, kSetting = 103, kProx = 104, kMainOpen = 105,
                     kDontAsk = 106, kWxNames = 107, kIcon = 108;
inline constexpr int kOk = 1, kCancel = 2, kHelp = 9;
}  // namespace defaultsdlg

int DlgProcDefaults(QWidget* owner);

}  // namespace zq4
