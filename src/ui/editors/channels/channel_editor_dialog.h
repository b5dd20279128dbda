// The channel editor (object name "channelEditorDialog"), for memory channels and for the VFO and
// Home slots alike. It edits slot n of the WorkingCopy of the edited document, with the run's
// defaults (what an empty channel gets, the 9 kHz mode).
//
// Object names: channelEditorDialog, receiveFrequency, transmitFrequency, shift, duplexSimplex,
// duplexMinus, duplexPlus, duplexSplit, toneMode, ctcssTone, dcsCode, mode, power, step,
// channelName (and nameLabel), channelComment (and commentLabel), skip, masked, mark, option1,
// option2, pictureList, bandDefaultsButton, previousButton, nextButton, okButton, cancelButton,
// helpButton.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "core/editors/channel_editor.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zq4 {

struct DefaultsState;
struct EditedDocument;
struct GroupTable;

// What the memory list gives the editor it opens: its group table (masking takes a channel out of
// every group), and how to rebuild a channel's line and to move the list's selection.
struct MemoryListLink {
  GroupTable* groups = nullptr;
  std::function<void(int n)> replaceLine;
  std::function<void(int n)> selectChannel;  // clear the selection, select channel n
};

class ChannelEditorDialog : public QDialog {
 public:
  // Slot n: memory channel 1..240 (opened from the memory list, which passes its link) or a VFO
  // or Home slot -1..-30 (list nullptr).
  ChannelEditorDialog(QWidget* owner, EditedDocument& edited, DefaultsState& defaults, int n,
                      const MemoryListLink* list);
  // Shows it. Memory channel: the last channel shown after OK, -1 after Cancel. VFO or Home slot:
  // 0 after OK, -1 after Cancel. A slot the file does not have: -1, and nothing is shown.
  int Run();

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Each control is made with its object name.
  QComboBox* List(const char* name, const std::vector<std::string>& entries);
  template <std::size_t N>
  QComboBox* List(const char* name, const char* const (&entries)[N]) {
    return List(name, std::vector<std::string>(entries, entries + N));
  }
  QLineEdit* Edit(const char* name, int length);
  QCheckBox* Check(const char* name, const QString& text);
  QPushButton* Button(const char* name, const QString& text);

  void BuildWidgets();
  void Connect();
  void LeaveShift(Qt::FocusReason reason);
  void ShowSlot(int n);
  void Collect();
  void Show();
  void ShowPicture();
  void ShowSteps();
  QWidget* FieldWidget(EditorField f);
  void Command(EditorCommand cmd);
  void Finish(int result);

  int n_;
  const MemoryListLink* list_;
  RadioDataFile& wc_;
  DefaultsState& defaults_;
  bool memory_ = false;
  bool validating_ = false;
  bool finished_ = false;
  int result_ = -1;
  ChannelForm form_;

  QLineEdit* receive_ = nullptr;
  QLineEdit* transmit_ = nullptr;
  QComboBox* shift_ = nullptr;
  QButtonGroup* duplexGroup_ = nullptr;
  QRadioButton* duplex_[4] = {};
  QComboBox* toneMode_ = nullptr;
  QComboBox* ctcss_ = nullptr;
  QComboBox* dcs_ = nullptr;
  QComboBox* mode_ = nullptr;
  QComboBox* power_ = nullptr;
  QComboBox* step_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLabel* nameLabel_ = nullptr;
  QLineEdit* comment_ = nullptr;
  QLabel* commentLabel_ = nullptr;
  QCheckBox* skip_ = nullptr;
  QCheckBox* masked_ = nullptr;
  QCheckBox* mark_ = nullptr;
  QCheckBox* option1_ = nullptr;
  QCheckBox* option2_ = nullptr;
  QListWidget* pictures_ = nullptr;
  QLabel* pictureLabel_ = nullptr;
  QPushButton* bandDefaults_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace zq4
