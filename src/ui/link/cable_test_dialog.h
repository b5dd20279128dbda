// The cable test dialog: runs the cable test on the open port when it opens, then shows what it
// found (with the port's name and what was seen: bytes sent, come back, wrong), offers
// "Com port setup..." when the port is the place to look, and can test again.
#pragma once

#include <QDialog>
#include <memory>

#include "core/link/cable_test.h"
#include "core/program/program_state.h"
#include "qtport/link_driver.h"

class QLabel;
class QPushButton;

namespace zq4 {

class CableTestDialog : public QDialog {
 public:
  // What exec() returns besides 0 (closed): the user asked for the port setup.
  static constexpr int kSetupWanted = 1;

  CableTestDialog(QWidget* owner, link::CommPort& port);
  ~CableTestDialog() override;

  // Starts the test (again); the result shows when it ends.
  void Run();
  bool Testing() const { return driver_ && driver_->Running(); }
  const link::CableResult& Result() const { return test_.Result(); }

  void reject() override;  // Close, Escape and the close box; a running test stops first

 private:
  void ShowResult();

  link::CommPort& commPort_;
  link::CableTest test_;
  std::unique_ptr<qtport::LinkDriver> driver_;
  QLabel* icon_;
  QLabel* port_;
  QLabel* result_;
  QLabel* counts_;
  QPushButton* setup_;
  QPushButton* again_;
  QPushButton* close_;
};

// Radio > "Test cable...": the port check of the radio commands, then the dialog; from its
// result the port setup and a new test.
void RunCableTest(ProgramState& state, QWidget* owner);

}  // namespace zq4
