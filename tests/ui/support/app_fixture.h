// A fresh program for one test: its own settings folder, a new App(), the main window with its
// view and a first document, and the seams scripted (support/seam_script.h).
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <string>

#include "core/document/settings.h"
#include "core/model/radio_data_file.h"

namespace zq4 {
class MainWindow;
}

namespace zq4::test {

class AppFixture {
 public:
  // Settings and defaults files live in a temporary folder, which is also the data folder. The
  // Defaults dialog of New is turned off unless `flags` says otherwise.
  explicit AppFixture(DefaultsFlags flags = DontAsk());
  ~AppFixture();

  static DefaultsFlags DontAsk() {
    DefaultsFlags f;
    f.useDontAskDefaults = true;
    return f;
  }

  MainWindow* window() const { return window_.get(); }
  // The folder and the paths in it in the platform's separators, as the program hands paths to
  // the core and keeps them in its settings.
  QString dir() const { return QDir::toNativeSeparators(dir_.path()); }
  QString Path(const QString& name) const { return QDir::toNativeSeparators(dir_.filePath(name)); }
  std::string SettingsPath() const;
  // Runs a menu command as the menu does.
  void Trigger(int id);

 private:
  QTemporaryDir dir_;
  std::unique_ptr<MainWindow> window_;
};

// The title as the window system shows it (with the modified marker put in or left out).
QString ShownTitle(QWidget* window);

// A valid data file of a new document with `edit` applied, written to `path`.
void WriteDataFile(const QString& path, void (*edit)(RadioDataFile&) = nullptr);
// The whole content of a file.
QByteArray FileBytes(const QString& path);

}  // namespace zq4::test
