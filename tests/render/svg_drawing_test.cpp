#include "RenderFixture.h"
#include "fretboard/NoteMarker.h"
#include "render/SvgDrawing.h"
#include "support/NamedRecords.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

namespace {

// A circle for each marker, and the root's ring.
int circlesOf(const std::vector<NoteMarker>& markers)
{
    return int(markers.size() + std::count_if(markers.begin(), markers.end(), [](const NoteMarker& m) { return m.root; }));
}

// What a reader of the SVG finds in it.
struct SvgContent {
    QString error; // empty when the document is well-formed XML
    QString root;
    std::map<QString, int> texts; // each text element's content, how often
    int images = 0;
    int circles = 0;
    std::map<QString, int> imageData; // each image's embedded data, how often
    std::set<QString> imageIds;
    std::vector<QString> uses; // what each use element refers to
};

SvgContent readSvg(const QByteArray& svg)
{
    SvgContent content;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (content.root.isEmpty())
            content.root = name;
        if (name == "text")
            ++content.texts[xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed()];
        if (name == "image") {
            ++content.images;
            ++content.imageData[xml.attributes().value("xlink:href").toString()];
            content.imageIds.insert(xml.attributes().value("id").toString());
        }
        if (name == "use")
            content.uses.push_back(xml.attributes().value("xlink:href").toString());
        content.circles += name == "circle" || name == "ellipse";
    }
    if (xml.hasError())
        content.error = xml.errorString();
    return content;
}

// Each marker's label, how often.
std::map<QString, int> markerLabels(const std::vector<NoteMarker>& markers)
{
    std::map<QString, int> labels;
    for (const NoteMarker& m : markers)
        ++labels[QString::fromStdString(m.label)];
    return labels;
}

// Whether every label is a text element at least as often as markers carry it.
bool holdsLabels(const SvgContent& content, const std::map<QString, int>& labels)
{
    return std::all_of(labels.begin(), labels.end(), [&](const auto& label) {
        auto found = content.texts.find(label.first);
        return found != content.texts.end() && found->second >= label.second;
    });
}

QImage rasterised(const QByteArray& svg, QSize size)
{
    QSvgRenderer renderer(svg);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The mean of |a - b| over every pixel's red, green and blue, 0..255.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                + std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}

// The rasterised drawing is not the picture pixel for pixel: the picture's
// glyphs are hinted and placed on whole pixels by the font engine, the
// drawing's text is laid out again at fractional positions, and the
// antialiased edges of the markers fall differently. Those differences
// stay within a few pixels around each label and outline; a marker in
// the wrong place, a missing image or a wrong colour moves the mean by far
// more.
constexpr double Tolerance = 2.0;

struct Look {
    const char* name;
    int mode;
    bool leftHanded;
    double zoom;
};

const Look Looks[] = {
    {"scales", ModeScales, false, 1.0},
    {"chords, left handed", ModeChords, true, 1.0},
    {"scale search", ModeScaleSearch, false, 1.0},
    {"chord search at zoom 2", ModeChordSearch, false, 2.0},
    {"scales, left handed at zoom 1.5", ModeScales, true, 1.5},
};

struct SvgDrawing : RenderFixture {
    void look(const Look& l)
    {
        display().leftHanded = l.leftHanded ? 1 : 0;
        doc.setMode(l.mode);
        if (isSearchMode(l.mode)) {
            for (const char* name : {"C", "E", "G"})
                doc.toggleNoteSelected(findKeyByName(data.app.keys, name)->pitch);
        }
    }
    void plainBoard()
    {
        display().wood = 0;
        display().graphicalFrets = 0;
        display().graphicalStrings = 0;
        display().inlays = 0;
    }
};

} // namespace

TEST_F(SvgDrawing, TheScreenFormOfEachModeParsesHoldsItsLabelsAndLooksLikeThePicture)
{
    for (const Look& l : Looks) {
        SCOPED_TRACE(l.name);
        look(l);
        const QByteArray svg = fretboardSvg(*renderer, doc, SvgForm::Screen, {1000, 600, l.zoom});
        const SvgContent content = readSvg(svg);
        EXPECT_EQ(content.error, "");
        EXPECT_EQ(content.root, "svg");
        const std::vector<NoteMarker> markers = noteMarkers(doc, false);
        ASSERT_FALSE(markers.empty());
        EXPECT_TRUE(holdsLabels(content, markerLabels(markers)));
        EXPECT_EQ(content.circles, circlesOf(markers));

        const ScreenFrame frame = renderer->paintScreen(1000, 600, 1.0, l.zoom);
        const QImage picture = frame.captured.toImage();
        EXPECT_EQ(QSvgRenderer(svg).viewBoxF(), QRectF(QPointF(0, 0), QSizeF(picture.size())));
        EXPECT_LT(meanDifference(rasterised(svg, picture.size()), picture), Tolerance);
    }
}

TEST_F(SvgDrawing, TwentyFourFretsHoldEveryFretNumberAndLookLikeThePicture)
{
    for (const Look& l : {Looks[0], Looks[1]}) {
        SCOPED_TRACE(l.name);
        look(l);
        doc.setNeck({24, 3});
        const std::vector<NoteMarker> markers = noteMarkers(doc, false);
        for (SvgForm form : {SvgForm::Screen, SvgForm::Paper}) {
            const SvgContent content = readSvg(fretboardSvg(*renderer, doc, form, {1000, 600, 1.0}));
            EXPECT_EQ(content.error, "");
            for (int fret = 1; fret <= 24; ++fret)
                EXPECT_GE(content.texts.count(QString::number(fret)), 1u) << fret;
            EXPECT_EQ(content.circles, circlesOf(markers));
        }
        const QByteArray svg = fretboardSvg(*renderer, doc, SvgForm::Screen, {1000, 600, 1.0});
        const QImage picture = renderer->paintScreen(1000, 600).captured.toImage();
        EXPECT_EQ(picture.width(), 1208);
        EXPECT_LT(meanDifference(rasterised(svg, picture.size()), picture), Tolerance);
    }
}

TEST_F(SvgDrawing, EachDistinctImageIsEmbeddedOnceAndUsedWhereverItIsDrawn)
{
    for (const Look& l : Looks) {
        SCOPED_TRACE(l.name);
        look(l);
        const SvgContent content = readSvg(fretboardSvg(*renderer, doc, SvgForm::Screen, {1000, 600, l.zoom}));
        ASSERT_GT(content.images, 0);
        EXPECT_EQ(content.imageData.size(), std::size_t(content.images));
        // The frets and strings repeat.
        EXPECT_GT(content.uses.size(), std::size_t(content.images));
        for (const QString& use : content.uses)
            EXPECT_TRUE(use.startsWith('#') && content.imageIds.count(use.mid(1))) << use.toStdString();
    }
}

TEST_F(SvgDrawing, ThePaperFormIsThePrintedPageDownToBelowTheBoard)
{
    for (const Look& l : Looks) {
        SCOPED_TRACE(l.name);
        look(l);
        const QByteArray svg = fretboardSvg(*renderer, doc, SvgForm::Paper, {1000, 600});
        const SvgContent content = readSvg(svg);
        EXPECT_EQ(content.error, "");
        // The page draws no images, and no notes in the search modes.
        EXPECT_EQ(content.images, 0);
        const std::vector<NoteMarker> markers = noteMarkers(doc, true);
        EXPECT_EQ(markers.empty(), isSearchMode(l.mode));
        EXPECT_TRUE(holdsLabels(content, markerLabels(markers)));
        EXPECT_EQ(content.circles, circlesOf(markers));

        // The same painter on a 300-dpi page of the drawing's size.
        const QSize size = QSvgRenderer(svg).viewBox().size();
        ASSERT_EQ(size.width(), 2480);
        QImage page(size, QImage::Format_RGB32);
        page.setDotsPerMeterX(11811);
        page.setDotsPerMeterY(11811);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            ASSERT_TRUE(renderer->paintPaper(painter, 1000));
        }
        EXPECT_LT(meanDifference(rasterised(svg, size), page), Tolerance);
    }
}

TEST_F(SvgDrawing, ItsSizeInMillimetresIsTheViewBoxAtItsResolution)
{
    struct Case {
        const char* name;
        SvgForm form;
        double dpi;
    };
    for (const Case& c : {Case{"screen", SvgForm::Screen, 96}, Case{"paper", SvgForm::Paper, 300}}) {
        SCOPED_TRACE(c.name);
        QXmlStreamReader xml(fretboardSvg(*renderer, doc, c.form, {1000, 600}));
        ASSERT_TRUE(xml.readNextStartElement());
        const QXmlStreamAttributes root = xml.attributes();
        const QStringList viewBox = root.value("viewBox").toString().split(' ');
        ASSERT_EQ(viewBox.size(), 4);
        for (auto [attribute, pixels] : {std::pair{"width", viewBox[2]}, std::pair{"height", viewBox[3]}}) {
            SCOPED_TRACE(attribute);
            QString length = root.value(attribute).toString();
            ASSERT_TRUE(length.endsWith("mm")) << length.toStdString();
            length.chop(2);
            EXPECT_NEAR(length.toDouble(), pixels.toDouble() / c.dpi * 25.4, 0.01);
        }
    }
}

TEST_F(SvgDrawing, TextNamesTheFaceItWasLaidOutInThenTheGenericFamily)
{
    // The tests' fonts are DejaVu alone: whatever family the painters ask
    // for ("Arial" on paper, Qt's "Sans Serif" on screen), that face draws.
    static const QRegularExpression family(R"re(font-family="([^"]*)")re");
    for (SvgForm form : {SvgForm::Screen, SvgForm::Paper}) {
        const QString svg = QString::fromUtf8(fretboardSvg(*renderer, doc, form, {1000, 600}));
        QStringList families;
        for (const QRegularExpressionMatch& match : family.globalMatch(svg))
            families << match.captured(1);
        families.removeDuplicates();
        EXPECT_EQ(families, QStringList{"'DejaVu Sans', sans-serif"}) << families.join(" | ").toStdString();
    }
}

TEST_F(SvgDrawing, MarkersAreShapesAndTextNotPictures)
{
    // Without the board's images nothing in the drawing is a picture.
    plainBoard();
    for (const Look& l : Looks) {
        SCOPED_TRACE(l.name);
        look(l);
        const SvgContent content = readSvg(fretboardSvg(*renderer, doc, SvgForm::Screen, {1000, 600, l.zoom}));
        EXPECT_EQ(content.images, 0);
        EXPECT_GT(content.circles, 0);
    }
}

TEST_F(SvgDrawing, NothingToDrawGivesNoDocument)
{
    data.app.keys.clearRecords();
    doc.replaceData(DocumentChange::KeyList);
    EXPECT_TRUE(fretboardSvg(*renderer, doc, SvgForm::Screen, {1000, 600}).isEmpty());
    EXPECT_TRUE(fretboardSvg(*renderer, doc, SvgForm::Paper, {1000, 600}).isEmpty());
}
