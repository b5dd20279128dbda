/*
 * Shows the help pages in a browser and finds them through an index built from each page's title
 * and keyword list. Opening the index scans the help folder, fills the list for the search text
 * and fits the panel to it. List lines carry their page's file name, which goes to showPage and
 * from there to the browser's own load step, where a missing file becomes a message page. A search
 * that matches no keyword falls back to reading the text of the pages.
 */
#include "ui/app/help_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/app/help.h"

namespace zq4 {

QString MissingHelpPage(const QString& path) {
  // The path is escaped so that characters such as & or < in a folder name appear as text instead
  // of being read as markup.
  return QStringLiteral(
             "<html><body><h2>Help page not found</h2>"
             "<p>The help viewer cannot open the page</p><p><tt>%1</tt></p>"
             "<p>The help pages are installed in the folder <tt>help</tt> next to the program. "
             "Install the program again, or copy that folder back beside it.</p>"
             "</body></html>")
      .arg(path.toHtmlEscaped());
}

// Tests local and relative addresses for an existing file before the base class loads them; other
// addresses go straight to the base class.
void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
  if (name.isLocalFile() || name.isRelative()) {
    QString path = name.isLocalFile() ? name.toLocalFile() : name.path();
    // A bare name such as "contents.html" is looked up in the help folder; without this the file
    // test would use the process's current directory.
    if (QFileInfo(path).isRelative())
      path = QDir(helpFolder).filePath(path);
    if (!path.isEmpty() && !QFileInfo(path).isFile()) {
      // Keep the address so Back still works, but show why the page is empty.
      QTextBrowser::doSetSource(QUrl(), type);
      setHtml(MissingHelpPage(QDir::toNativeSeparators(path)));
      return;
    }
  }
  QTextBrowser::doSetSource(name, type);
}

namespace {
// An unreadable file gives an empty string, which yields no title and no keywords, so such a page
// adds nothing to the index.
QString ReadPage(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(file.readAll());
}

QString PageTitle(const QString& html) {
  // The shortest match stops at the first closing tag, and the dot also matches line breaks, so a
  // title split over two lines is found and then joined by simplified().
  static const QRegularExpression re(
      QStringLiteral("<title>(.*?)</title>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const auto m = re.match(html);
  return m.hasMatch() ? m.captured(1).simplified() : QString();
}

QStringList PageKeywords(const QString& html) {
  // Matches only when name comes directly before content and both use double quotes. A content of
  // "scan; ;Band  edges;" gives "scan" and "Band edges": the split drops the empty end piece, and
  // the test after simplified() drops the blank one.
  static const QRegularExpression re(
      QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""),
      QRegularExpression::CaseInsensitiveOption);
  const auto m = re.match(html);
  QStringList out;
  if (!m.hasMatch())
    return out;
  for (const QString& k : m.captured(1).split(u';', Qt::SkipEmptyParts)) {
    const QString t = k.simplified();
    if (!t.isEmpty())
      out << t;
  }
  return out;
}

QString PlainText(const QString& html) {
  static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
  QString text = html;
  // Each tag becomes a space so that words in neighbouring cells or paragraphs do not run
  // together: "<td>A</td><td>B</td>" gives "A B", not "AB".
  text.replace(tags, QStringLiteral(" "));
  return text.simplified();
}
}  // namespace

HelpWindowImpl::HelpWindowImpl(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("ZQ-4M Programmer Help"));
  setObjectName(QStringLiteral("HelpWindow"));

  browser_ = new HelpBrowser(this);
  browser_->setOpenExternalLinks(true);
  browser_->setOpenLinks(true);

  auto* toolbar = new QToolBar(this);
  toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QAction* contents = toolbar->addAction(QStringLiteral("&Contents"));
  QAction* index = toolbar->addAction(QStringLiteral("&Index"));
  back_ = toolbar->addAction(QStringLiteral("&Back"));
  forward_ = toolbar->addAction(QStringLiteral("&Forward"));
  QAction* onHelp = toolbar->addAction(QStringLiteral("&How to Use Help"));
  // Both start disabled because there is no history yet; the browser's availability signals,
  // connected below, switch them from then on.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  back_->setShortcut(QKeySequence::Back);
  forward_->setShortcut(QKeySequence::Forward);

  indexPanel_ = new QWidget(this);
  auto* panelLayout = new QVBoxLayout(indexPanel_);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  auto* prompt = new QLabel(QStringLiteral("&Type the word you are looking for:"), indexPanel_);
  search_ = new QLineEdit(indexPanel_);
  search_->setClearButtonEnabled(true);
  prompt->setBuddy(search_);
  list_ = new QListWidget(indexPanel_);
  // An entry wider than the panel wraps instead of being cut off.
  list_->setWordWrap(true);
  list_->setTextElideMode(Qt::ElideNone);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setResizeMode(QListView::Adjust);
  auto* display = new QPushButton(QStringLiteral("&Display"), indexPanel_);
  panelLayout->addWidget(prompt);
  panelLayout->addWidget(search_);
  panelLayout->addWidget(list_, 1);
  panelLayout->addWidget(display);

  splitter_ = new QSplitter(this);
  auto* splitter = splitter_;
  splitter->addWidget(indexPanel_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({270, 550});
  indexPanel_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(toolbar);
  layout->addWidget(splitter, 1);
  resize(820, 700);

  connect(contents, &QAction::triggered, this,
          [this] { showPage(QString::fromLatin1(kHelpContentsPage)); });
  connect(index, &QAction::triggered, this, [this] {
    // The button toggles the panel. Hiding leaves the search text in place, so the next press
    // reopens the index on the same search.
    if (indexPanel_->isVisible())
      hideIndex();
    else
      showIndex(search_->text());
  });
  connect(onHelp, &QAction::triggered, this,
          [this] { showPage(QString::fromLatin1(kHelpOnHelpPage)); });
  connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
  connect(search_, &QLineEdit::textChanged, this, [this](const QString& t) { filterIndex(t); });
  connect(search_, &QLineEdit::returnPressed, this, [this] { openSelectedEntry(); });
  connect(list_, &QListWidget::itemActivated, this, [this] { openSelectedEntry(); });
  connect(display, &QPushButton::clicked, this, [this] { openSelectedEntry(); });
}

void HelpWindowImpl::showPage(const QString& fileName) {
  const QString folder = HelpFolder();
  // Must be set before setSource, which reaches doSetSource and resolves relative paths against
  // it. The folder is fetched on each call, so a change made with SetHelpFolder takes effect with
  // the next page.
  browser_->helpFolder = folder;
  browser_->setSearchPaths({folder});
  const QString path = QDir(folder).filePath(fileName);
  browser_->setSource(QUrl::fromLocalFile(path));
}

void HelpWindowImpl::showMissingTopic(int context) {
  browser_->setHtml(QStringLiteral("<html><body><h2>No help for this topic</h2>"
                                   "<p>The help has no page for the topic number %1.</p>"
                                   "<p>Choose <b>Contents</b> or <b>Index</b> above to find "
                                   "what you are looking for.</p></body></html>")
                        .arg(context));
}

void HelpWindowImpl::buildIndex() {
  const QString folder = HelpFolder();
  // The index is reused while the folder stays the same. An empty index is always rebuilt, so
  // pages that appear after a failed scan are found the next time the index opens.
  if (folder == indexFolder_ && !index_.empty())
    return;
  index_.clear();
  indexFolder_ = folder;
  const QDir dir(folder);
  for (const QString& file : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
    const QString html = ReadPage(dir.filePath(file));
    const QString title = PageTitle(html);
    if (!title.isEmpty())
      index_.push_back({title, file, title});
    for (const QString& k : PageKeywords(html)) index_.push_back({k, file, title});
  }
  // The sort ignores case because both the duplicate removal and the neighbour test in filterIndex
  // need equal keywords side by side. Being stable, it keeps the entries of one page together
  // within a keyword, so a page titled "Scan" that also lists "scan" keeps just the title entry,
  // which was added first.
  std::stable_sort(index_.begin(), index_.end(), [](const IndexEntry& a, const IndexEntry& b) {
    return QString::compare(a.keyword, b.keyword, Qt::CaseInsensitive) < 0;
  });
  // One line per keyword and page.
  index_.erase(std::unique(index_.begin(), index_.end(),
                           [](const IndexEntry& a, const IndexEntry& b) {
                             return a.file == b.file && QString::compare(a.keyword, b.keyword,
                                                                         Qt::CaseInsensitive) == 0;
                           }),
               index_.end());
}

void HelpWindowImpl::filterIndex(const QString& text) {
  list_->clear();
  const QString wanted = text.simplified();
  auto add = [this](const QString& label, const QString& file) {
    auto* item = new QListWidgetItem(label, list_);
    item->setData(Qt::UserRole, file);
  };
  for (std::size_t i = 0; i < index_.size(); ++i) {
    const IndexEntry& e = index_[i];
    if (!wanted.isEmpty() && !e.keyword.startsWith(wanted, Qt::CaseInsensitive))
      continue;
    // A keyword of several pages (the list is sorted, so they are neighbours) names its page.
    auto same = [&](std::size_t k) {
      return k < index_.size() &&
             QString::compare(index_[k].keyword, e.keyword, Qt::CaseInsensitive) == 0;
    };
    // With "Scan" from one page and "scan" from another, the first entry sees its next neighbour
    // and the second its previous one, so both lines get a page title. The test i > 0 keeps the
    // unsigned i - 1 from wrapping round.
    const bool shared = same(i + 1) || (i > 0 && same(i - 1));
    add(shared ? QStringLiteral("%1 - %2").arg(e.keyword, e.title) : e.keyword, e.file);
  }
  if (list_->count() == 0 && !wanted.isEmpty()) {
    // No keyword starts so: offer the pages that mention the words anywhere.
    const QDir dir(indexFolder_);
    // A page must contain all the words, in any order and also inside longer words. The pages come
    // from indexFolder_, the folder the index was built from, and are read again for each such
    // search.
    const QStringList words = wanted.split(u' ', Qt::SkipEmptyParts);
    for (const QString& file : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
      const QString html = ReadPage(dir.filePath(file));
      const QString body = PlainText(html);
      const bool all = std::all_of(words.begin(), words.end(), [&](const QString& w) {
        return body.contains(w, Qt::CaseInsensitive);
      });
      if (all)
        add(QStringLiteral("%1 (page mentions \"%2\")").arg(PageTitle(html), wanted), file);
    }
  }
  if (list_->count() == 0 && !wanted.isEmpty()) {
    // Nothing found says so; the line opens nothing.
    auto* none = new QListWidgetItem(QStringLiteral("No topic matches \"%1\".").arg(wanted), list_);
    // Without flags the line cannot be selected, and the return skips setCurrentRow, so
    // openSelectedEntry finds no current item.
    none->setFlags(Qt::NoItemFlags);
    return;
  }
  // Selecting the first line lets Enter in the search field open it at once.
  if (list_->count() > 0)
    list_->setCurrentRow(0);
}

void HelpWindowImpl::widenIndex() {
  // The panel takes the width of its longest entry, up to half the window; longer ones wrap.
  int widest = 0;
  const QFontMetrics fm(list_->font());
  for (int i = 0; i < list_->count(); ++i)
    widest = std::max(widest, fm.horizontalAdvance(list_->item(i)->text()));
  // Adds to the text width the room for the frame on both sides, a vertical scroll bar, the item
  // spacing and a fixed margin.
  const int wanted = widest + 2 * list_->frameWidth() +
                     list_->verticalScrollBar()->sizeHint().width() + 4 * list_->spacing() + 16;
  const int total = splitter_->width() > 0 ? splitter_->width() : width();
  // In a splitter 1000 wide, a wanted 150 is raised to 270, 400 stays, and 700 is cut to 500.
  // Below a total of 540 the half-width limit wins over the minimum of 270.
  const int panel = std::min(std::max(wanted, 270), total / 2);
  splitter_->setSizes({panel, std::max(1, total - panel)});
}

void HelpWindowImpl::openSelectedEntry() {
  QListWidgetItem* item = list_->currentItem();
  if (item == nullptr)
    return;
  showPage(item->data(Qt::UserRole).toString());
}

void HelpWindowImpl::showIndex(const QString& keyword) {
  // Comes first because the filter reads index_; likewise widenIndex has to follow the filter,
  // since it measures the lines now in the list.
  buildIndex();
  indexPanel_->show();
  search_->setText(keyword);
  // Called directly because setText signals only a changed text: opening with the text already in
  // the field would otherwise leave the list unfilled or stale after a rebuild.
  filterIndex(keyword);
  widenIndex();
  search_->setFocus();
  // The message replaces the page only when the folder itself is missing; an existing folder
  // without indexed pages leaves the browser as it was.
  if (index_.empty() && !QFileInfo(HelpFolder()).isDir()) {
    browser_->setHtml(MissingHelpPage(QDir::toNativeSeparators(HelpFolder())));
  }
}

void HelpWindowImpl::hideIndex() {
  indexPanel_->hide();
}

}  // namespace zq4
