#include "ui/export/CustomSaveDlg.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

const QString CustomSaveDlg::JpegFilter = "JPEG Files (*.jpg)";
const QString CustomSaveDlg::PngFilter = "PNG Files (*.png)";
const QString CustomSaveDlg::SvgFilter = "SVG Drawings (*.svg)";

CustomSaveDlg::CustomSaveDlg(const QString& folder, const QString& proposedName, QWidget* parent)
    : QFileDialog(parent, "Save Current Fretboard", folder)
{
    // Extra controls need Qt's own dialog rather than the desktop's.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilters({JpegFilter, PngFilter, SvgFilter, "All Files (*.*)"});
    setDefaultSuffix("jpg");
    selectFile(proposedName);

    auto* label = new QLabel("Compression:", this);
    compression_ = new QSpinBox(this);
    compression_->setObjectName("compression");
    compression_->setRange(0, 100);
    compression_->setValue(15);
    compression_->setWrapping(true);
    compression_->setAlignment(Qt::AlignRight);
    compression_->setAccelerated(true);
    label->setBuddy(compression_);
    greyscale_ = new QCheckBox("Make &Greyscale", this);
    greyscale_->setObjectName("greyscale");
    // The box's text stands to the left of the box.
    greyscale_->setLayoutDirection(Qt::RightToLeft);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(compression_);
    row->addWidget(new QLabel("%", this));
    row->addSpacing(16);
    row->addWidget(greyscale_);
    row->addStretch();
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addLayout(row, grid->rowCount(), 0, 1, grid->columnCount());
    connect(this, &QFileDialog::filterSelected, this, &CustomSaveDlg::useFilter);
}

namespace {

// "All Files" saves a JPEG, as the program always did.
SaveFormat formatOfFilter(const QString& filter)
{
    if (filter == CustomSaveDlg::SvgFilter)
        return SaveFormat::Svg;
    return filter == CustomSaveDlg::PngFilter ? SaveFormat::Png : SaveFormat::Jpeg;
}

} // namespace

void CustomSaveDlg::useFilter(const QString& filter)
{
    const SaveFormat format = formatOfFilter(filter);
    setDefaultSuffix(format == SaveFormat::Svg ? "svg" : format == SaveFormat::Png ? "png" : "jpg");
    // A PNG loses nothing to compress; a drawing has no pixels to turn grey.
    compression_->setEnabled(format == SaveFormat::Jpeg);
    greyscale_->setEnabled(format != SaveFormat::Svg);
}

void CustomSaveDlg::accept()
{
    // A name without a suffix takes the chosen filter's, however it was chosen.
    useFilter(selectedNameFilter());
    QFileDialog::accept();
}

SaveOptions CustomSaveDlg::saveOptions() const
{
    // value() is the last number the box accepted, whatever is typed now.
    const QString suffix = QFileInfo(chosenPath()).suffix().toLower();
    SaveFormat format = formatOfFilter(selectedNameFilter());
    if (suffix == "jpg" || suffix == "jpeg")
        format = SaveFormat::Jpeg;
    else if (suffix == "png")
        format = SaveFormat::Png;
    else if (suffix == "svg")
        format = SaveFormat::Svg;
    return SaveOptions{compression_->value(), greyscale_->isChecked(), format};
}

QString CustomSaveDlg::chosenPath() const
{
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}
