/*
 * Lets an SVG drawing repeat images without repeating their data. draw() files each image under an
 * index and paints a numbered pixel stretched over the target; embed() finds those pixels in the
 * finished SVG text and writes references to shared definitions in their place. The image list
 * links the two steps, so embed() has to run on the same object once the drawing is complete.
 */
#include "render/SvgImages.h"

#include <QBuffer>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>

namespace {

// A lookup key and no proof of equality: draw() compares the images themselves before it reuses
// one.
size_t contentHash(const QImage& image)
{
    return qHashMulti(0, image.width(), image.height(), int(image.format()),
                      qHashBits(image.constBits(), size_t(image.sizeInBytes())));
}

// Image n's stand-in: one opaque pixel of colour n + 1.
QImage standIn(int index)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    // Counting from one keeps black free to mean none: index 0 is colour 1, and index 255 becomes
    // 256, so red 0, green 1, blue 0, which standInIndex() turns back into 255.
    pixel.setPixel(0, 0, qRgb((index + 1) >> 16 & 0xFF, (index + 1) >> 8 & 0xFF, (index + 1) & 0xFF));
    return pixel;
}

// The image a stand-in's data numbers, or -1 when it is none.
int standInIndex(const QString& base64, int count)
{
    const QImage pixel = QImage::fromData(QByteArray::fromBase64(base64.toLatin1()), "PNG");
    if (pixel.size() != QSize(1, 1))
        return -1;
    const QRgb colour = pixel.pixel(0, 0);
    const int index = (qRed(colour) << 16 | qGreen(colour) << 8 | qBlue(colour)) - 1;
    return index >= 0 && index < count ? index : -1;
}

QByteArray pngBase64(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toBase64();
}

QString number(double value)
{
    return QString::number(value, 'g', 12);
}

} // namespace

void SvgImages::draw(QPainter& painter, const QRect& target, const QImage& image)
{
    const size_t hash = contentHash(image);
    int index = -1;
    // Entries with the same hash lie together, so the walk can stop at the first other key.
    for (auto it = byContent_.find(hash); it != byContent_.end() && it.key() == hash; ++it) {
        if (images_[*it] == image) {
            index = *it;
            break;
        }
    }
    if (index < 0) {
        index = int(images_.size());
        images_.push_back(image);
        byContent_.insert(hash, index);
    }
    painter.drawImage(target, standIn(index));
}

QByteArray SvgImages::embed(const QByteArray& svg) const
{
    // As the generator writes a drawn image.
    static const QRegularExpression drawn(
        R"re(<image x="([^"]*)" y="([^"]*)" width="([^"]*)" height="([^"]*)" ([^>]*?)xlink:href="data:image/png;base64,([^"]*)" />)re");
    const QString text = QString::fromUtf8(svg);
    std::vector<QString> renderings(images_.size()); // the image-rendering of its first use
    QHash<QString, int> indexOf;
    QString body;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : drawn.globalMatch(text)) {
        const QString data = match.captured(6);
        auto known = indexOf.find(data);
        if (known == indexOf.end())
            known = indexOf.insert(data, standInIndex(data, int(images_.size())));
        const int index = *known;
        // The copied position stays where it was, so the next piece of text carries this element
        // over unchanged.
        if (index < 0)
            continue;
        const QImage& image = images_[std::size_t(index)];
        // The definition keeps the image's own pixel size, so each use scales it to its target:
        // 200 pixels drawn 300 wide give 1.5.
        const double scaleX = match.captured(3).toDouble() / image.width();
        const double scaleY = match.captured(4).toDouble() / image.height();
        if (renderings[std::size_t(index)].isNull())
            renderings[std::size_t(index)] = match.captured(5);
        body += QStringView(text).mid(copied, match.capturedStart() - copied);
        body += QString("<use xlink:href=\"#image%1\" transform=\"matrix(%2,0,0,%3,%4,%5)\" />")
                    .arg(index)
                    .arg(number(scaleX), number(scaleY), match.captured(1), match.captured(2));
        copied = match.capturedEnd();
    }
    body += QStringView(text).mid(copied);

    QString definitions = "<defs>\n";
    for (std::size_t i = 0; i < images_.size(); ++i) {
        if (renderings[i].isNull())
            continue;
        definitions += QString("<image id=\"image%1\" x=\"0\" y=\"0\" width=\"%2\" height=\"%3\" %4xlink:href=\"data:image/png;base64,")
                           .arg(i)
                           .arg(images_[i].width())
                           .arg(images_[i].height())
                           .arg(renderings[i]);
        definitions += QString::fromLatin1(pngBase64(images_[i]));
        definitions += "\" />\n";
    }
    // The generator opens the document with empty definitions.
    const qsizetype empty = body.indexOf("<defs>\n");
    // Replaces the first opening tag, 7 characters with its line break. The new text begins with
    // the same tag, and the closing tag already in the document ends it.
    if (empty >= 0)
        body.replace(empty, 7, definitions);
    return body.toUtf8();
}
