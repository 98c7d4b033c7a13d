/*
 * Finds the help folder once and shows its pages in a single reusable browser window. Every show
 * goes through isAvailable, which searches the candidates on its first call and keeps the answer,
 * found or not, in folder_. The window is built when first needed and destroyed by its own
 * closing, so window_ goes back to null and the next show builds a new one.
 */
#include "help/HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

HelpViewer::HelpViewer(QStringList candidateFolders) : candidates_(std::move(candidateFolders)) {}

HelpViewer::~HelpViewer()
{
    // Closing has already deleted the window in many runs; the QPointer is then null and the
    // delete does nothing.
    delete window_;
}

QStringList HelpViewer::standardFolders(const QString& baseHelpFolder)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {baseHelpFolder, programFolder + "/help", programFolder + "/../share/koramund/help",
            QStringLiteral(KORAMUND_INSTALLED_HELP)};
}

bool HelpViewer::isAvailable()
{
    if (!folder_) {
        // Set before the search, so a failed search also counts as done and later calls skip the
        // disk.
        folder_ = QString();
        for (const QString& candidate : candidates_) {
            if (QFileInfo::exists(QDir(candidate).filePath("index.html"))) {
                folder_ = QDir(candidate).absolutePath();
                break;
            }
        }
    }
    return !folder_->isEmpty();
}

void HelpViewer::close()
{
    if (window_)
        window_->close();
}

void HelpViewer::show(const QString& page)
{
    if (!isAvailable())
        return;
    if (!window_) {
        window_ = new QTextBrowser;
        window_->setAttribute(Qt::WA_DeleteOnClose);
        window_->setWindowTitle("Koramund Help");
        window_->setOpenExternalLinks(true);
        window_->resize(760, 600);
        // A help window has no menu to close it from the keyboard.
        for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
            QObject::connect(new QShortcut(keys, window_), &QShortcut::activated, window_, &QWidget::close);
    }
    // An open window is reused: it changes page and comes to the front.
    window_->setSource(QUrl::fromLocalFile(QDir(*folder_).filePath(page)));
    window_->show();
    window_->raise();
    window_->activateWindow();
}
