/*
 * Unpacks the embedded page and banners into a temporary folder and shows the page from there. The
 * constructor writes the files before the browser loads the page, since the page finds its banners
 * beside it; the destructor releases them.
 */
#include "help/WebResourcesDialog.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The page must stay first, because the constructor opens entry 0. The array size must match that
// of files_, which is filled by the same index.
const std::array<WebResourceFile, 5> WebResourceFiles = {{
    {"resource.html", ResourceFile::TypeHtml, 186},
    {"banner1.gif", ResourceFile::TypeGif, 190},
    {"banner2.gif", ResourceFile::TypeGif, 188},
    {"banner3.gif", ResourceFile::TypeGif, 238},
    {"banner4.gif", ResourceFile::TypeGif, 239},
}};

WebResourcesDialog::WebResourcesDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Web Resources");
    browser_ = new QTextBrowser(this);
    // The browser would otherwise follow a clicked link itself; now it only emits anchorClicked.
    browser_->setOpenLinks(false);
    browser_->setMinimumSize(560, 420);
    connect(browser_, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        // Links of any other scheme, such as file, are ignored.
        if (url.scheme() == "http" || url.scheme() == "https")
            QDesktopServices::openUrl(url);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);

    // A page that cannot be written leaves a gap; the dialog opens all the same.
    if (folder_.isValid()) {
        for (std::size_t i = 0; i < WebResourceFiles.size(); ++i) {
            const WebResourceFile& file = WebResourceFiles[i];
            files_[i].setSource(file.resourceId, file.typeCode);
            files_[i].writeTo(folder_.filePath(file.fileName).toStdString(), true);
        }
        browser_->setSource(QUrl::fromLocalFile(folder_.filePath(WebResourceFiles[0].fileName)));
    }
}

WebResourcesDialog::~WebResourcesDialog()
{
    // Runs before the members are destroyed, so the temporary folder still exists while its files
    // are released.
    for (ResourceFile& file : files_)
        file.release();
}
