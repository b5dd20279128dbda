/*
 * Stands in for the user while a test runs. Hooks answer message boxes and file dialogs from
 * queues at the moment they are raised, while other modal dialogs are found by a timer that polls
 * for the active modal widget and runs the next queued action on it. All of it shares one static
 * Script, which InstallSeamScript() empties between tests while keeping the timer. Modal actions
 * need a running event loop, which a dialog's own exec() supplies.
 */
#include "support/seam_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <deque>

namespace zq4::test {
namespace {

struct ModalAction {
  std::function<void(QWidget*)> act;
  int timeoutMs;
  int waitedMs = 0;
};

struct Script {
  std::deque<Answer> answers;
  std::vector<Message> messages;
  int beeps = 0;
  std::deque<QString> files;
  std::vector<RecordedFileDialog> fileDialogs;
  std::size_t filter = 0;
  std::deque<ModalAction> modal;
  QPointer<QWidget> lastActedOn;  // a dialog already acted on, until it is gone
  bool modalTimedOut = false;
  QString failedIn;  // the test (function and data row) whose check failed inside an action
  QTimer* poll = nullptr;
};

Script& S() {
  static Script s;
  return s;
}

Answer CloseAnswer(Buttons b) {
  switch (b) {
    case Buttons::Ok:
      return Answer::Ok;
    case Buttons::YesNo:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

constexpr int kPollMs = 10;

// Without a data row the tag is null and the result ends in the slash, so rows of one function
// stay distinct.
QString CurrentTest() {
  return QString::fromLatin1(QTest::currentTestFunction()) + '/' +
         QString::fromLatin1(QTest::currentDataTag());
}

void PollModal() {
  Script& s = S();
  // The qualified done() bypasses any override in the dialog, which might refuse to close or ask a
  // question. `failedIn` needs no reset: it stops matching once the function or data row changes.
  if (!s.failedIn.isEmpty() && s.failedIn == CurrentTest()) {
    // A check that failed inside an action returned from it at once and left its dialog open:
    // every dialog is closed as it shows, so the command returns and the test ends with that
    // failure instead of hanging until the watchdog.
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
      d->QDialog::done(QDialog::Rejected);
    return;
  }
  if (s.modal.empty())
    return;
  QWidget* w = QApplication::activeModalWidget();
  // One action per dialog: while the last one is still active and visible, the next action waits.
  // A nested dialog is a different widget and gets its action at once. The QPointer turns null on
  // deletion, so a new dialog at the same address is not mistaken for the old one.
  if (s.lastActedOn) {
    if (w == s.lastActedOn && s.lastActedOn->isVisible())
      return;
    s.lastActedOn = nullptr;
  }
  ModalAction& front = s.modal.front();
  if (!w || !w->isVisible()) {
    // Only the front action ages, and only while no modal is visible. With 10000 ms the limit is
    // passed on the 1001st such poll, at 10010, and the whole queue is dropped.
    front.waitedMs += kPollMs;
    if (front.waitedMs > front.timeoutMs) {
      s.modalTimedOut = true;
      s.modal.clear();
    }
    return;
  }
  auto act = std::move(front.act);
  // Removed before it runs, so ModalActionsDone() called inside the action does not count it as
  // pending.
  s.modal.pop_front();
  s.lastActedOn = w;
  act(w);
  if (QTest::currentTestFailed())
    s.failedIn = CurrentTest();
}

}  // namespace

void InstallSeamScript() {
  Script& s = S();
  s.answers.clear();
  s.messages.clear();
  s.beeps = 0;
  s.files.clear();
  s.filter = 0;
  s.fileDialogs.clear();
  s.modal.clear();
  s.lastActedOn = nullptr;
  s.modalTimedOut = false;
  seam::SetMessageHook([](QWidget*, const Message& m) -> std::optional<Answer> {
    Script& sc = S();
    sc.messages.push_back(m);
    if (sc.answers.empty())
      return CloseAnswer(m.buttons);
    Answer a = sc.answers.front();
    sc.answers.pop_front();
    return a;
  });
  seam::SetBeepHook([] { ++S().beeps; });
  seam::SetFileDialogHook([](seam::FileDialogKind kind, const FileDialogRequest& request,
                             std::size_t& filter) -> std::optional<std::optional<QString>> {
    Script& sc = S();
    sc.fileDialogs.push_back({kind, request});
    // The filter serves one dialog, even a cancelled one, then falls back to 0.
    filter = sc.filter;
    sc.filter = 0;
    if (sc.files.empty())
      return std::optional<QString>{};
    QString path = sc.files.front();
    sc.files.pop_front();
    if (path.isEmpty())
      return std::optional<QString>{};
    return std::optional<QString>{path};
  });
  // Created once and owned by qApp, so the application object must exist first; later installs
  // reuse it rather than poll twice.
  if (!s.poll) {
    s.poll = new QTimer(qApp);
    s.poll->setInterval(kPollMs);
    QObject::connect(s.poll, &QTimer::timeout, &PollModal);
    s.poll->start();
  }
}

void ScriptAnswers(std::initializer_list<Answer> answers) {
  for (Answer a : answers) S().answers.push_back(a);
}
const std::vector<Message>& Messages() {
  // This is the live record: later boxes extend it and ClearMessages() empties it under the
  // caller's reference.
  return S().messages;
}
void ClearMessages() {
  S().messages.clear();
}
int Beeps() {
  return S().beeps;
}

void ScriptFiles(std::initializer_list<QString> paths) {
  for (const QString& p : paths) S().files.push_back(p);
}
void ScriptFileFilter(std::size_t index) {
  S().filter = index;
}
const std::vector<RecordedFileDialog>& FileDialogs() {
  return S().fileDialogs;
}

void WhenModalShown(std::function<void(QWidget*)> act, int timeoutMs) {
  S().modal.push_back({std::move(act), timeoutMs});
}

bool ModalActionsDone() {
  // An empty queue alone proves nothing, since a time-out empties it too.
  return S().modal.empty() && !S().modalTimedOut;
}

void Click(QWidget* root, const char* name) {
  // findChild() searches descendants only, so `root` itself is tried first.
  auto* button = root && root->objectName() == QLatin1String(name)
                     ? qobject_cast<QAbstractButton*>(root)
                     : nullptr;
  if (!button && root)
    button = root->findChild<QAbstractButton*>(QLatin1String(name));
  if (!button)
    qFatal("no button named %s", name);
  button->click();
}

}  // namespace zq4::test
