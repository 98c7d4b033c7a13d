#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QTextBrowser;

// Shows the program's HTML help folder in a help window. The folder is
// looked for once; when it is missing the help commands do nothing for the
// rest of the run.
class HelpViewer {
public:
    // Places to look, in order; the first one holding index.html wins.
    explicit HelpViewer(QStringList candidateFolders);
    ~HelpViewer();
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    void showContents() { show("index.html"); }
    void showTopic(const QString& page) { show(page); }
    bool isAvailable();
    // Closes the help window, if one is open.
    void close();

    // The usual places: the base folder's HtmlHelp/, the installed data
    // folder beside the program, and the source tree of a build.
    static QStringList standardFolders(const QString& baseHelpFolder);

private:
    void show(const QString& page);

    QStringList candidates_;
    std::optional<QString> folder_; // empty text once looked for and not found
    QPointer<QTextBrowser> window_;
};
