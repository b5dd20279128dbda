// What the clone receive and the clone send share: the port and the image they work on, the
// question they wait on (`Problem`, whose None means no question), the bar's value and the end
// of the transfer, and the last word on every step they return.
#pragma once

#include "core/link/comm_port.h"
#include "core/link/link_step.h"

namespace zq4::link {

template <typename Problem>
class CloneTransfer : public LinkMachine {
 public:
  // Cancel or the window's close box: ends the transfer without sending anything.
  void Cancel() override { done_ = true; }
  // The value the progress bar shows.
  long ProgressValue() const override { return progress_; }
  bool Done() const { return done_; }

 protected:
  CloneTransfer(CommPort& port, ImageSpan image) : port_(port), image_(image) {}

  // The dialog opens: under way again, no question.
  void Begin() {
    done_ = false;
    problem_ = Problem::None;
  }
  // No step runs after the end or while a question waits for its answer.
  bool Halted() const { return done_ || problem_ != Problem::None; }

  // Every step ends here: a vanished device turns anything but a success into the failure that
  // says so (the question is dropped), a success or failure ends the transfer, and the port's
  // notices go along.
  LinkStep Finish(LinkStep step) {
    if (port_.DeviceLost() && step.action != LinkAction::Succeeded) {
      problem_ = Problem::None;
      step = LinkStep::Failure(port_.LostMessage());
      port_.ForgetLoss();  // said once
    }
    if (step.action == LinkAction::Succeeded || step.action == LinkAction::Failed)
      done_ = true;
    step.notices = port_.TakeNotices();
    return step;
  }

  CommPort& port_;
  ImageSpan image_;
  long progress_ = 0;
  Problem problem_ = Problem::None;
  bool done_ = false;
};

}  // namespace zq4::link
