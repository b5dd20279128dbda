// Runs a clone transfer on the Qt event loop: a 10 ms precise timer and the port's receive
// notification step the state machine; questions and messages go to the hooks while the timer
// is stopped. The desktop dialogs and the command-line tool both drive their transfers with it.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "core/link/comm_backend.h"
#include "core/link/link_step.h"

namespace zq4::qtport {

struct LinkHooks {
  std::function<Answer(const Message&)> ask;  // a question (Retry/Cancel or OK)
  std::function<void(const Message&)> show;   // a notice or the reason of a failure
  std::function<void(long value)> progress;   // after every step
  std::function<void(bool ok)> finished;      // the transfer ended
};

class LinkDriver : public QObject {
 public:
  // `backend` may be null (then the timer alone drives).
  LinkDriver(link::LinkMachine& machine, link::CommBackend* backend, LinkHooks hooks);
  ~LinkDriver() override;

  void Start();  // the timer runs
  // Does what a step returned (the send dialog passes the step of its Send button).
  void Handle(link::LinkStep step);
  void Cancel();
  // Ctrl+C of the command-line tool: the machine's Interrupt(), then the end as for Cancel.
  void Interrupt();
  bool Running() const { return !ended_; }

 private:
  void Step(bool tick);

  link::LinkMachine& machine_;
  link::CommBackend* backend_;
  LinkHooks hooks_;
  QTimer timer_;
  bool asking_ = false;
  bool stepping_ = false;
  bool ended_ = false;
};

}  // namespace zq4::qtport
