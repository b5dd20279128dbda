#include "ui/app/startup.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <map>
#include <memory>
#include <vector>

#include "core/document/defaults.h"
#include "core/document/new_document.h"
#include "core/document/settings.h"
#include "core/document/template_file.h"
#include "ui/app/app_state.h"
#include "ui/app/document_commands.h"
#include "ui/app/main_window.h"
#include "ui/app/message_seam.h"
#include "ui/app/resources.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

namespace zq4 {
namespace {

std::map<StartupStep, std::vector<StartupHandler>>& Steps() {
  static std::map<StartupStep, std::vector<StartupHandler>> steps;
  return steps;
}

void RunSteps(StartupStep step, QWidget* owner) {
  for (const StartupHandler& h : Steps()[step]) h(App(), owner);
}

std::unique_ptr<MainWindow>& WindowHolder() {
  static std::unique_ptr<MainWindow> window;
  return window;
}

// One program per user and configuration folder. Who is first is decided by a lock file in the
// folder held with an exclusive lock, which the system releases however the holder ends; the
// first one listens under a name made from the folder (and only it may remove a name a crashed
// program left), a later one connects, asks it to come to the front and exits.
class SingleInstance {
 public:
  // True when this start holds the lock, i.e. it is the first.
  bool TakeLock() {
    const QString path = QDir(ConfigFolder()).filePath(QStringLiteral("zq4m.lock"));
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
      return true;  // no lock to be had in this folder: run as before, by the name alone
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      return false;
    }
    lockFd_ = fd;
    return true;
#else
    lock_ = std::make_unique<QLockFile>(path);
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
      return true;
    lock_.reset();
    return false;
#endif
  }

  void ReleaseLock() {
#ifdef Q_OS_UNIX
    if (lockFd_ >= 0)
      ::close(lockFd_);
    lockFd_ = -1;
#else
    lock_.reset();
#endif
  }

  static QString Name() {
    QByteArray key = QDir(ConfigFolder()).absolutePath().toUtf8();
    return QStringLiteral("zq4m-") +
           QString::fromLatin1(
               QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
  }

  // True when another instance answered and was told to raise itself.
  bool RaiseOther() {
    QLocalSocket socket;
    socket.connectToServer(Name());
    if (!socket.waitForConnected(500))
      return false;
    socket.write("raise\n");
    socket.waitForBytesWritten(500);
    socket.waitForReadyRead(500);  // the first one acknowledges once it raised its window
    return true;
  }

  void Listen() {
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(Name())) {
      QLocalServer::removeServer(Name());  // a name left behind by a program that crashed
      server_->listen(Name());
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
      while (QLocalSocket* s = server_->nextPendingConnection()) {
        QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QLocalSocket::readyRead, s, [s] {
          s->readAll();
          RaiseWindows();
          s->write("ok\n");
          s->flush();
        });
      }
    });
  }

  void Close() {
    server_.reset();
    ReleaseLock();
  }

 private:
  static void RaiseWindows() {
    if (MainWindow* w = TheMainWindow()) {
      if (w->isMinimized())
        w->showNormal();
      w->raise();
      w->activateWindow();
    }
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      dialog->raise();
      dialog->activateWindow();
    }
  }
  std::unique_ptr<QLocalServer> server_;
#ifdef Q_OS_UNIX
  int lockFd_ = -1;
#else
  std::unique_ptr<QLockFile> lock_;
#endif
};

SingleInstance& Instance() {
  static SingleInstance instance;
  return instance;
}

// The template is checked early only to tell the user at once that it is unusable.
void CheckTemplate() {
  const std::string& path = App().settings.templateFile;
  if (path.empty() || !QFileInfo::exists(QString::fromStdString(path)))
    return;
  ShowMessages(nullptr, CheckTemplateAtStartup(path).messages);
}

// The defaults are filled before the first document, so a new document that takes the defaults
// takes them from the file; without a file they are the default image's values, which is what
// that document holds anyway.
void FillDefaultsBuffer() {
  ProgramState& st = App();
  auto fresh = std::make_unique<RadioDataFile>();
  InitNewDocument(*fresh);
  FillDefaults(st.defaultsPath, fresh->Image(), st.defaults);
}

// For the start-up benchmark: closes the main window once it has been painted on the screen.
class QuitWhenPainted : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !closing_) {
      closing_ = true;
      QTimer::singleShot(0, static_cast<QWidget*>(watched), &QWidget::close);
    }
    return false;
  }

 private:
  bool closing_ = false;
};

}  // namespace

StartupStepRegistration::StartupStepRegistration(StartupStep step, StartupHandler handler) {
  Steps()[step].push_back(std::move(handler));
}

QString SingleInstanceName() {
  return SingleInstance::Name();
}

QString ConfigFolder() {
  QString folder = qEnvironmentVariable("ZQ4M_CONFIG_DIR");
  if (folder.isEmpty())
    folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (folder.isEmpty())
    folder = QDir::home().filePath(QStringLiteral(".config"));
  QDir().mkpath(folder);
  return folder;
}

// The first start's data folder: the user's documents folder, or the home folder when there is
// none (a data folder that does not exist would leave every file dialog without a start).
QString DocumentsFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return folder.isEmpty() || !QFileInfo(folder).isDir() ? QDir::homePath() : folder;
}

std::optional<int> StartProgram(const std::vector<std::string>& args) {
  // The first start may still be on its way to listening: ask until it answers, or until it
  // has gone and its lock is free.
  for (int tries = 0; !Instance().TakeLock(); ++tries) {
    if (Instance().RaiseOther() || tries >= 400)
      return -1;
    QThread::msleep(50);
  }
  Instance().Listen();

  ProgramState& st = App();
  const QDir config(ConfigFolder());
  const auto inConfig = [&](const char* name) {
    return QDir::toNativeSeparators(config.filePath(QString::fromLatin1(name))).toStdString();
  };
  Outcome settingsRead =
      ReadProgramSettings(st.settings, st.doc.dataDir, inConfig(kSettingsFileName),
                          QDir::toNativeSeparators(DocumentsFolder()).toStdString());
  ShowMessages(nullptr, settingsRead.messages);
  st.defaultsPath = inConfig(kDefaultsFileName);
  CheckTemplate();

  WindowHolder() = std::make_unique<MainWindow>(st);
  MainWindow* window = WindowHolder().get();
  if (!LoadResourceBundle()) {
    ShowMessage(window, ResourceBundleMissingMessage());
    WindowHolder().reset();
    Instance().Close();
    return 0;
  }
  QApplication::setWindowIcon(ProgramIcon());
  window->show();
  RunSteps(StartupStep::OpenPort, window);

  FillDefaultsBuffer();
  NewDocument(st);
  OpenFromCommandLine(st, args);

  if (st.settings.templateFile.empty())
    ShowMessage(window, Message{"One of the first things you should do\nis create a template "
                                "file.\nSelect Help|Contents for instructions.",
                                kProgramTitle, Icon::None, Buttons::Ok});
  AddDisplayFont();
  return std::nullopt;
}

void StopProgram() {
  RunSteps(StartupStep::ClosePort, WindowHolder().get());
  RemoveDisplayFont();
  QApplication::setWindowIcon(QIcon());  // its pictures live in the bundle
  ReleaseResourceBundle();
  WindowHolder().reset();
  Instance().Close();
}

int RunProgram(const std::vector<std::string>& args) {
  if (auto code = StartProgram(args))
    return *code;
  MainWindow* window = TheMainWindow();
  QObject::connect(window, &MainWindow::Closed, qApp, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  if (qEnvironmentVariable("ZQ4M_QUIT_WHEN_SHOWN") == QLatin1String("1"))
    window->installEventFilter(new QuitWhenPainted(window));
  QApplication::exec();
  StopProgram();
  return 0;
}

}  // namespace zq4
