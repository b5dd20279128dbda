/*
 * Runs a link machine from two sources, a periodic timer and the backend's ready-read notice, and
 * passes its results to the hooks. Both sources enter through Step, and Handle works off each
 * result until the machine wants to continue or has ended. The asking, stepping and ended flags
 * keep either source from re-entering.
 */
#include "qtport/link_driver.h"

namespace zq4::qtport {

LinkDriver::LinkDriver(link::LinkMachine& machine, link::CommBackend* backend, LinkHooks hooks)
    : machine_(machine), backend_(backend), hooks_(std::move(hooks)) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(link::kTickMilliseconds);
  connect(&timer_, &QTimer::timeout, this, [this] { Step(true); });
  if (backend_)
    backend_->setReadyRead([this] { Step(false); });
}

LinkDriver::~LinkDriver() {
  // The callback holds this, so it must not outlive the driver.
  if (backend_)
    backend_->setReadyRead(nullptr);
}

void LinkDriver::Start() {
  ended_ = false;
  timer_.start();
}

void LinkDriver::Step(bool tick) {
  // Nothing steps while a question is up or after the end (the port may still notify).
  // Nor while a step runs: closing a vanished port can notify from inside the step.
  if (asking_ || ended_ || stepping_)
    return;
  stepping_ = true;
  link::LinkStep step = tick ? machine_.Tick() : machine_.Notify();
  stepping_ = false;
  Handle(std::move(step));
}

void LinkDriver::Handle(link::LinkStep step) {
  for (;;) {
    if (!step.notices.empty()) {
      timer_.stop();
      asking_ = true;
      for (const Message& m : step.notices) hooks_.show(m);
      asking_ = false;
      // A hook may have led to Cancel, after which the timer must stay stopped.
      if (!ended_)
        timer_.start();
    }
    if (hooks_.progress)
      hooks_.progress(machine_.ProgressValue());
    switch (step.action) {
      case link::LinkAction::Continue:
        return;
      case link::LinkAction::Ask: {
        timer_.stop();
        asking_ = true;
        Answer answer = hooks_.ask(step.message);
        asking_ = false;
        if (ended_)
          return;  // cancelled meanwhile
        // The answer's step goes round the loop again, so one question can follow another without
        // recursion.
        step = machine_.Answer(answer);
        if (step.action == link::LinkAction::Continue)
          timer_.start();
        continue;
      }
      case link::LinkAction::Succeeded:
      case link::LinkAction::Failed:
        timer_.stop();
        // Set before the hooks run, so a Step or Cancel arriving from inside them returns at once.
        ended_ = true;
        if (step.action == link::LinkAction::Failed && !step.message.text.empty()) {
          hooks_.show(step.message);
        }
        hooks_.finished(step.action == link::LinkAction::Succeeded);
        return;
    }
  }
}

void LinkDriver::Cancel() {
  if (ended_)
    return;
  machine_.Cancel();
  timer_.stop();
  ended_ = true;
  hooks_.finished(false);
}

void LinkDriver::Interrupt() {
  if (ended_)
    return;
  machine_.Interrupt();
  Cancel();
}

}  // namespace zq4::qtport
