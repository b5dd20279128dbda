// What the three transfer dialogs share: the bar ("progressBar"), the buttons row ("cancelButton",
// "helpButton"), and a driver that runs the state machine on the dialog's timer and the port's
// notification, asking through the seam.
#pragma once

#include <QDialog>
#include <memory>

#include "core/link/comm_port.h"
#include "core/link/link_step.h"
#include "qtport/link_driver.h"

class QPushButton;
class QBoxLayout;

namespace zq4 {

class ProgressBar;

class LinkDialog : public QDialog {
 public:
  LinkDialog(QWidget* owner, link::CommPort& port, const QString& title, const QString& text,
             int helpContext);
  ~LinkDialog() override;

  // Starts driving `machine` (StartLink's timer); the dialog ends 0 on success, -1 on failure.
  void Drive(link::LinkMachine& machine);
  qtport::LinkDriver* Driver() const { return driver_.get(); }
  ProgressBar* Bar() const { return bar_; }
  // A button in the row, left of Cancel and Help, with the object name `name`.
  QPushButton* AddButton(const QString& text, const char* name);
  // Called after every step (the send dialog enables its buttons by it).
  std::function<void()> afterStep;

  void reject() override;  // Cancel, Escape and the close box

 private:
  ProgressBar* bar_;
  QBoxLayout* buttons_;
  std::unique_ptr<qtport::LinkDriver> driver_;
  link::CommPort& port_;
};

}  // namespace zq4
