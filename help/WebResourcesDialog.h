#pragma once

#include "config/ResourceFile.h"

#include <QDialog>
#include <QTemporaryDir>

#include <array>
#include <memory>

class QTextBrowser;

// One file of the web resources page, written from the program's embedded
// resources while the dialog is open.
struct WebResourceFile {
    const char* fileName;
    int typeCode;
    std::uint16_t resourceId;
};
extern const std::array<WebResourceFile, 5> WebResourceFiles;

// "Web Resources": the program's page of guitar links. The page and its
// banners live in a private temporary folder for as long as the dialog is
// open; links open in the user's browser.
class WebResourcesDialog : public QDialog {
    Q_OBJECT
public:
    explicit WebResourcesDialog(QWidget* parent = nullptr);
    ~WebResourcesDialog() override;

    // The folder holding the page while the dialog is open.
    QString pageFolder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    std::array<ResourceFile, 5> files_;
    QTextBrowser* browser_ = nullptr;
};
