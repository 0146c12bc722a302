// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The feedback page for parents: made from its installed template with the progress of
// the book the program has open, written whole into the user's cache folder, and shown by
// the real web viewer with its pictures.
#include "support/MimbleRig.h"

#include "windows/AuxiliaryWindows.h"
#include "windows/FeedbackPage.h"

#include <QMdiSubWindow>
#include <QSettings>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

using namespace mimble;
using namespace mimble::testing;

namespace {

// A generous limit for the web engine's page loads: its first start is slow on a busy machine.
constexpr int PageLoad = 60000;

const QString Template = QStringLiteral(MIMBLE_FIXTURES "/../../data/feedback");
const QString PageTitle = QStringLiteral("Mimble and Chess: a page for parents");

// Book 1: done, missed (a name in the book's code page), open; book 2: missed without a
// name, and a name that looks like HTML; book 3 on: nothing. Puzzles beyond 20 and books
// beyond 5 are not counted: the program never reaches them.
QByteArray markedBook()
{
    const QByteArray Empty(64, '*');
    return bookFile({{1, 1, ' ', Empty, "Scholar's mate. 1.Qxf7#"},
                     {1, 2, 'X', Empty, "\x93" "Corridor\x94 mate \x96 twice. 1.Ra8#"},
                     {1, 3, 'x', Empty, "Open one. 1.e4"},
                     {2, 1, 'X', Empty, "1.e4"},
                     {2, 2, 'X', Empty, "<b>Tom & Jerry</b>. 1.e4"},
                     {2, 21, 'X', Empty, "Far away. 1.e4"},
                     {6, 1, ' ', Empty, "No such book. 1.e4"}});
}

QString section(const QByteArray& book)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("boards.txt"));
    if (!book.isNull())
        writeFile(path, book);
    return FeedbackPage::progressSection(path);
}

}  // namespace

class FeedbackPageTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    void initTestCase() { isolateSettings(config_); }
    void init() { qunsetenv("MIMBLE_FEEDBACK_ADDRESS"); }

    // Each book's done, open and missed puzzles, the missed ones by name, written as text.
    void progressOfEachBook()
    {
        const QString progress = section(markedBook());
        QVERIFY2(progress.contains(QStringLiteral("Solved so far: 1 of 5 puzzles.")), qPrintable(progress));
        QVERIFY2(progress.contains(QString::fromUtf8("<tr><td>Book 1</td><td>1</td><td>1</td><td>1</td>"
                                                     "<td><ul><li>“Corridor” mate – twice</li></ul></td></tr>")),
                 qPrintable(progress));
        QVERIFY2(progress.contains(QStringLiteral("<tr><td>Book 2</td><td>0</td><td>0</td><td>2</td><td><ul><li>Puzzle 1"
                                                  "</li><li>&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;</li></ul></td></tr>")),
                 qPrintable(progress));
        QVERIFY2(progress.contains(QStringLiteral("<tr><td>Book 3</td><td>0</td><td>0</td><td>0</td>"
                                                  "<td>This book has no puzzles.</td></tr>")),
                 qPrintable(progress));
        QVERIFY(!progress.contains(QStringLiteral("<b>Tom")));
        QVERIFY(!progress.contains(QStringLiteral("Far away")));
    }

    // A book that cannot be read gives one plain sentence in place of the progress.
    void unreadableBookGivesASentence_data()
    {
        QTest::addColumn<QByteArray>("book");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("missing") << QByteArray() << "could not be read";
        QTest::newRow("LF line ends") << QByteArray(bookFile({{1, 1}, {1, 2}}).replace("\r\n", "\n"))
                                      << "mimble-book fix-line-ends boards.txt";
    }
    void unreadableBookGivesASentence()
    {
        QFETCH(QByteArray, book);
        const QString progress = section(book);
        QVERIFY(progress.startsWith(QStringLiteral("<p class=\"unreadable\">")));
        QVERIFY(progress.trimmed().endsWith(QStringLiteral("</p>")));
        QCOMPARE(progress.count(QStringLiteral("<p")), 1);
        QFETCH(QString, sentence);
        QVERIFY2(progress.contains(sentence), qPrintable(progress));
    }

    // The markers are filled in; whatever else the template holds stays as it is.
    void templateIsFilledIn_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("filled");
        const QString head = QStringLiteral("<head><!-- base --></head>");
        const QString base = QStringLiteral("<head><base href=\"file:///usr/share/a%20b/%22x&amp;y/\"></head>");
        QTest::newRow("both markers") << head + "<p>1</p><!-- progress --><p>old</p>\n<!-- /progress --><p>2</p>"
                                      << base + "<p>1</p>NEW<p>2</p>";
        QTest::newRow("no progress end") << head + "<!-- progress -->old" << base + "<!-- progress -->old";
        QTest::newRow("no markers") << "<p>plain</p>" << "<p>plain</p>";
    }
    void templateIsFilledIn()
    {
        QFETCH(QString, page);
        QTEST(FeedbackPage::fill(page, QUrl::fromLocalFile(QStringLiteral("/usr/share/a b/\"x&y/")), QStringLiteral("NEW")),
              "filled");
    }

    // The page goes whole into the cache folder, made anew each time; the template stays
    // as installed. Where nothing can be written, the template itself is shown.
    void pageIsWrittenToTheCache()
    {
        QTemporaryDir work;
        const QString installed = work.filePath(QStringLiteral("installed"));
        QDir().mkpath(installed);
        QVERIFY(QFile::copy(Template + QStringLiteral("/DaveroZarar.htm"), installed + QStringLiteral("/DaveroZarar.htm")));
        const QByteArray templateBytes = readFile(installed + QStringLiteral("/DaveroZarar.htm"));
        const QString book = work.filePath(QStringLiteral("boards.txt"));
        writeFile(book, markedBook());
        const QString cache = work.filePath(QStringLiteral("cache/mimble"));

        QCOMPARE(FeedbackPage::make(installed, book, cache),
                 QUrl::fromLocalFile(cache + QStringLiteral("/DaveroZarar.htm")));
        QCOMPARE(QDir(cache).entryList(QDir::Files), QStringList{QStringLiteral("DaveroZarar.htm")});
        const QString page = QString::fromUtf8(readFile(cache + QStringLiteral("/DaveroZarar.htm")));
        QVERIFY(page.contains(QStringLiteral("Solved so far: 1 of 5 puzzles.")));
        QVERIFY(page.contains(QStringLiteral("<base href=\"%1/\">").arg(QUrl::fromLocalFile(installed).toString())));
        QVERIFY(!page.contains(QStringLiteral("<!-- progress -->")));
        QVERIFY(page.trimmed().endsWith(QStringLiteral("</html>")));
        QCOMPARE(readFile(installed + QStringLiteral("/DaveroZarar.htm")), templateBytes);

        writeFile(book, bookFile({{1, 1, ' '}}));
        FeedbackPage::make(installed, book, cache);
        QVERIFY(readFile(cache + QStringLiteral("/DaveroZarar.htm")).contains("Solved so far: 1 of 1 puzzles."));

        const QString blocked = work.filePath(QStringLiteral("blocked"));
        writeFile(blocked, "a file where the cache folder should be");
        QCOMPARE(FeedbackPage::make(installed, book, blocked + QStringLiteral("/mimble")),
                 QUrl::fromLocalFile(installed + QStringLiteral("/DaveroZarar.htm")));
    }

    // "&FeedBack" opens the installed page unless the settings name another; the desktop
    // tests' variable comes before both.
    void addressOfTheFeedbackCommand()
    {
        MimbleRig rig(markedBook());
        rig.start();
        const QString made = QUrl::fromLocalFile(FeedbackPage::cacheFolder() + QStringLiteral("/DaveroZarar.htm")).toString();
        QCOMPARE(rig.window->feedbackAddress(), made);
        QVERIFY(readFile(FeedbackPage::cacheFolder() + QStringLiteral("/DaveroZarar.htm")).contains(rig.bookPath().toUtf8()));

        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Mimble"));
        store.setValue(QStringLiteral("Feedback/address"), QStringLiteral("https://example.org/ours.htm"));
        store.sync();
        QCOMPARE(rig.window->feedbackAddress(), QStringLiteral("https://example.org/ours.htm"));
        qputenv("MIMBLE_FEEDBACK_ADDRESS", "http://127.0.0.1:1/test.htm");
        QCOMPARE(rig.window->feedbackAddress(), QStringLiteral("http://127.0.0.1:1/test.htm"));
        qunsetenv("MIMBLE_FEEDBACK_ADDRESS");
        store.remove(QStringLiteral("Feedback"));
        store.sync();
        QCOMPARE(rig.window->feedbackAddress(), made);
    }

    // The real viewer shows the page: its title in the caption, the progress of the open
    // book as the page's text, and the pictures from the installed folder.
    void viewerShowsTheProgress()
    {
        MimbleRig rig(markedBook());
        rig.start();
        rig.window->mnuRegister->trigger();
        auto* page = rig.window->findChild<QMdiSubWindow*>(QStringLiteral("frmBrowser"));
        QVERIFY(page);
        QTRY_COMPARE_WITH_TIMEOUT(page->windowTitle(), PageTitle, PageLoad);
        QWebEngineView* view = page->findChild<QWebEngineView*>(QStringLiteral("brwWebBrowser"));
        QVERIFY(view);

        // The title can come before the body is read, and a text or an image count asked
        // for then comes back empty or short: ask again until the page is whole. The
        // answers land in shared values, since one may still come after the test ends.
        const auto text = std::make_shared<QString>();
        QTRY_VERIFY_WITH_TIMEOUT((view->page()->toPlainText([text](const QString& plain) { *text = plain; }),
                                  text->contains(QStringLiteral("How is your child doing?"))),
                                 PageLoad);
        QVERIFY2(text->contains(QStringLiteral("Solved so far: 1 of 5 puzzles.")), qPrintable(*text));
        QVERIFY2(text->contains(QString::fromUtf8("“Corridor” mate – twice")), qPrintable(*text));
        QVERIFY2(text->contains(QStringLiteral("<b>Tom & Jerry</b>")), qPrintable(*text));

        const auto loaded = std::make_shared<int>(-1);
        QTRY_COMPARE_WITH_TIMEOUT(
            (view->page()->runJavaScript(
                 QStringLiteral("Array.from(document.images).filter(i => i.complete && i.naturalWidth > 0).length"),
                 [loaded](const QVariant& result) { *loaded = result.toInt(); }),
             *loaded),
            7, PageLoad);
        QVERIFY(rig.fakes.messages.texts.isEmpty());
    }
};

int main(int argc, char* argv[])
{
    // The web engine's sandbox does not run as root in the test machines; the program keeps it.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QApplication app(argc, argv);
    FeedbackPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "feedback_page_test.moc"
