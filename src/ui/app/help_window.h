// The help viewer window behind help.h: a page browser with Back/Forward, the contents page and an
// index of keywords with a search field. Internal to the help; callers use help.h.
#pragma once

#include <QString>
#include <QTextBrowser>
#include <QWidget>
#include <vector>

class QLineEdit;
class QListWidget;
class QSplitter;
class QAction;

namespace zq4 {

// Browser that reports a missing page in its own window instead of showing an empty one.
class HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QString helpFolder;

 protected:
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
};

class HelpWindowImpl : public QWidget {
 public:
  explicit HelpWindowImpl(QWidget* parent = nullptr);

  void showPage(const QString& fileName);
  void showMissingTopic(int context);
  void showIndex(const QString& keyword);
  void hideIndex();
  HelpBrowser* browser() const { return browser_; }
  QLineEdit* searchField() const { return search_; }
  QListWidget* indexList() const { return list_; }

 private:
  struct IndexEntry {
    QString keyword;
    QString file;
    QString title;  // of the page, to tell apart pages that share a keyword
  };
  void buildIndex();
  void filterIndex(const QString& text);
  void openSelectedEntry();
  void widenIndex();

  HelpBrowser* browser_ = nullptr;
  QWidget* indexPanel_ = nullptr;
  QLineEdit* search_ = nullptr;
  QListWidget* list_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QAction* back_ = nullptr;
  QAction* forward_ = nullptr;
  std::vector<IndexEntry> index_;
  QString indexFolder_;
};

// The text the viewer shows when a page cannot be found.
QString MissingHelpPage(const QString& path);

}  // namespace zq4
