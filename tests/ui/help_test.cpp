// The help window's lookup and the Web Resources page's temporary files.
#include "UiFixture.h"

#include "help/HelpViewer.h"
#include "help/WebResourcesDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>

// Checks that the Web Resources dialog takes its temporary folder with it, and that the help
// viewer finds, shows and closes its pages. The viewer gets a list of folders and settles once
// whether they hold help, so a test that expects pages writes index.html before it builds the
// viewer. The viewer is not asked for its window; the tests look for a QTextBrowser among the
// application's top-level widgets.
class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void webResourcesLeaveNothingBehind()
    {
        QString folder;
        {
            // The inner scope destroys the dialog, so the check after it sees what the destructor
            // left on disk.
            WebResourcesDialog dialog;
            folder = dialog.pageFolder();
            QCOMPARE(dialog.windowTitle(), QString("Web Resources"));
            QDir dir(folder);
            for (const WebResourceFile& file : WebResourceFiles)
                QVERIFY2(dir.exists(file.fileName), file.fileName);
            QVERIFY(QFileInfo(dir.filePath("banner1.gif")).size() > 0);
            auto* browser = dialog.findChild<QTextBrowser*>();
            QVERIFY(browser->toPlainText().contains("World Wide Web Resource Links"));
            QVERIFY(!folder.startsWith(QDir::tempPath() + "/resource.html"));
        }
        QVERIFY(!QFileInfo::exists(folder));
    }

    void missingHelpIsLookedForOnce()
    {
        TempDir empty;
        TempDir later;
        HelpViewer viewer({QString::fromStdString(empty.path()), QString::fromStdString(later.path())});
        // This first question settles the lookup with both folders empty; the page written next
        // must not change the answer.
        QVERIFY(!viewer.isAvailable());
        writeFileBytes(later.path() + "index.html", "<html><body>Contents</body></html>");
        viewer.showContents();
        QVERIFY2(!viewer.isAvailable(), "the lookup is not retried");
    }

    void helpShowsContentsAndTopics()
    {
        TempDir folder;
        writeFileBytes(folder.path() + "index.html", "<html><body>Contents page</body></html>");
        writeFileBytes(folder.path() + "new.htm", "<html><body>What is new</body></html>");
        HelpViewer viewer({QString::fromStdString(folder.path())});
        viewer.showContents();
        QTextBrowser* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* browser = qobject_cast<QTextBrowser*>(w))
                window = browser;
        QVERIFY(window);
        QVERIFY(window->toPlainText().contains("Contents page"));
        // The window found above is read again, so the topic has to replace the contents in that
        // same window.
        viewer.showTopic("new.htm");
        QVERIFY(window->toPlainText().contains("What is new"));
    }

    void helpWindowClosesFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }

    void helpWindowClosesFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        TempDir folder;
        writeFileBytes(folder.path() + "index.html", "<html><body>Contents page</body></html>");
        HelpViewer viewer({QString::fromStdString(folder.path())});
        viewer.showContents();
        // Closing may delete the window; the QPointer then turns null, and the last check accepts
        // either a deleted or a hidden window.
        QPointer<QTextBrowser> window;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* browser = qobject_cast<QTextBrowser*>(w); browser && browser->isVisible())
                window = browser;
        QVERIFY(window);
        // Key presses reach shortcuts only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!window || !window->isVisible());
    }

    // The pages beside the program (as the build puts them beside this
    // test's) or under the install prefix.
    void installedHelpIsFound()
    {
        // The path handed in does not exist, so the pages must come from another of the standard
        // folders.
        QStringList folders = HelpViewer::standardFolders("/nonexistent/HtmlHelp/");
        HelpViewer viewer(folders);
        QVERIFY(viewer.isAvailable());
    }
};

KORAMUND_UI_TEST_MAIN(HelpTest)
#include "help_test.moc"
