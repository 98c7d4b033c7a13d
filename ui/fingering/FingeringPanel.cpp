/*
 * Lists ways to finger the document's current scale or chord and marks the chosen one on the board
 * through showFingering. refresh rebuilds both lists from the document; a changed control rebuilds
 * its own. position_ and the voicing list's row are indexes into positions_ and voicingRows_, so
 * each must stay in step with its vector. Scales use one half of the panel and chords the other;
 * the half out of use is disabled and its list empty.
 */
#include "ui/fingering/FingeringPanel.h"

#include "fretboard/FingeringCells.h"
#include "fretboard/FretboardDoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// In the order of the System box's entries after None: entry 1, Boxes, is element 0.
constexpr PositionSystem Systems[] = {PositionSystem::Boxes, PositionSystem::ThreeNotesPerString,
                                      PositionSystem::Caged};

} // namespace

FingeringPanel::FingeringPanel(FretboardDoc& doc, QWidget* parent)
    : QDockWidget("Voicings and Positions", parent),
      doc_(doc),
      system_(new QComboBox),
      positionText_(new QLabel),
      previous_(new QPushButton("&Previous")),
      next_(new QPushButton("&Next")),
      span_(new QSpinBox),
      bass_(new QComboBox),
      adjacent_(new QCheckBox("&Adjacent strings only")),
      withoutFifth_(new QCheckBox("The &fifth may be left out")),
      voicings_(new QListWidget)
{
    setObjectName("FingeringPanel");
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    positionsPart_ = positionsBox();
    voicingsPart_ = voicingsBox();
    layout->addWidget(positionsPart_);
    layout->addWidget(voicingsPart_, 1);
    setWidget(body);
}

QWidget* FingeringPanel::positionsBox()
{
    auto* box = new QGroupBox("Positions");
    system_->addItems({"None", "Boxes", "Three Notes per String", "CAGED"});
    previous_->setToolTip("The position below (Alt+Left)");
    next_->setToolTip("The position above (Alt+Right)");
    auto* steps = new QHBoxLayout;
    steps->addWidget(previous_);
    steps->addWidget(next_);
    auto* layout = new QFormLayout(box);
    layout->addRow("&System", system_);
    layout->addRow(positionText_);
    layout->addRow(steps);
    // Connected after the entries are in, since adding the first one changes the current index and
    // would list positions during construction.
    connect(system_, &QComboBox::currentIndexChanged, this, [this] {
        listPositions();
        showPosition(positions_.empty() ? -1 : 0);
    });
    connect(previous_, &QPushButton::clicked, this, [this] { step(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { step(1); });
    return box;
}

QWidget* FingeringPanel::voicingsBox()
{
    auto* box = new QGroupBox("Voicings");
    span_->setRange(VoicingRules::MinSpan, VoicingRules::MaxSpan);
    span_->setValue(VoicingRules().span);
    span_->setSuffix(" frets");
    voicings_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    bass_->addItem("Any");
    for (const char* name : SharpNoteNames)
        bass_->addItem(name);
    auto* layout = new QFormLayout(box);
    layout->addRow("S&pan", span_);
    layout->addRow("&Bass note", bass_);
    layout->addRow(adjacent_);
    layout->addRow(withoutFifth_);
    layout->addRow(voicings_);
    auto relist = [this] { listVoicings(); };
    connect(span_, &QSpinBox::valueChanged, this, relist);
    connect(bass_, &QComboBox::currentIndexChanged, this, relist);
    connect(adjacent_, &QCheckBox::toggled, this, relist);
    connect(withoutFifth_, &QCheckBox::toggled, this, relist);
    connect(voicings_, &QListWidget::currentRowChanged, this, &FingeringPanel::showVoicing);
    connect(voicings_, &QListWidget::itemDoubleClicked, this, [this] { emit playChord(); });
    return box;
}

// The position number is kept across a rebuild and clamped into the new list: 6 becomes 4 when
// five positions are left, and -1 becomes 0. No voicing is marked by refresh itself; the user
// picks one from the new rows.
void FingeringPanel::refresh()
{
    positionsPart_->setEnabled(doc_.mode() == ModeScales);
    voicingsPart_->setEnabled(doc_.mode() == ModeChords);
    listPositions();
    listVoicings();
    // The document is telling its listeners: the marks follow once it is done.
    if (doc_.mode() == ModeScales && !positions_.empty())
        QMetaObject::invokeMethod(this, [this] { showPosition(std::clamp(position_, 0, int(positions_.size()) - 1)); },
                                  Qt::QueuedConnection);
}

void FingeringPanel::listPositions()
{
    positions_.clear();
    // None gives -1, and the other entries give their index in Systems.
    const int system = system_->currentIndex() - 1;
    if (system >= 0 && doc_.mode() == ModeScales && doc_.isComplete())
        positions_ = scalePositions(boardNeck(doc_), doc_.currentKey()->pitch, *doc_.currentScale(), Systems[system]);
    if (system < 0)
        positionText_->setText("");
    else if (positions_.empty())
        positionText_->setText(system == 2 ? "CAGED needs a guitar in standard tuning or a transposition of it"
                                           : system == 1 ? "Three notes per string needs a scale of seven notes"
                                                         : "No position");
    previous_->setEnabled(positions_.size() > 1);
    next_->setEnabled(positions_.size() > 1);
}

void FingeringPanel::showPosition(int index)
{
    // Stored before the range check, so that -1 stays as the sign of no position shown, which step
    // reads.
    position_ = index;
    if (index < 0 || index >= int(positions_.size()))
        return;
    const ScalePosition& position = positions_[std::size_t(index)];
    positionText_->setText(QString("%1 of %2: %3, frets %4-%5")
                               .arg(index + 1)
                               .arg(positions_.size())
                               .arg(QString::fromStdString(position.name))
                               .arg(position.lowestFret())
                               .arg(position.highestFret()));
    doc_.showFingering(fingeringGrid(doc_, position.cells));
}

void FingeringPanel::step(int by)
{
    show();
    raise();
    // With no system chosen, a step only picks Boxes: the change signal lists the positions and
    // shows the first, and stepping on from here would skip it.
    if (system_->currentIndex() == 0) {
        system_->setCurrentIndex(1);
        return;
    }
    if (positions_.empty())
        return;
    const int count = int(positions_.size());
    // Wraps at both ends. The count is added because % keeps the sign: with five positions, a step
    // of -1 from 0 gives -1, then 4, the last. With none shown yet, either direction starts at 0.
    showPosition(((position_ < 0 ? 0 : position_ + by) % count + count) % count);
}

void FingeringPanel::previousPosition()
{
    step(-1);
}

void FingeringPanel::nextPosition()
{
    step(1);
}

void FingeringPanel::listVoicings()
{
    // The vector is emptied first: clearing the list can signal a row change, and showVoicing then
    // finds the row out of range.
    voicingRows_.clear();
    voicings_->clear();
    if (doc_.mode() != ModeChords || !doc_.isComplete() || !doc_.currentChord())
        return;
    VoicingRules rules;
    rules.span = span_->value();
    // Any leaves the rules' own default; the first note name, entry 1, gives 0.
    if (bass_->currentIndex() > 0)
        rules.bass = bass_->currentIndex() - 1;
    rules.adjacentStrings = adjacent_->isChecked();
    rules.withoutFifth = withoutFifth_->isChecked();
    const NeckStrings neck = boardNeck(doc_);
    voicingRows_ = chordVoicings(neck, doc_.currentKey()->pitch, *doc_.currentChord(), rules);
    const PitchNames names = doc_.chordNoteNames();
    // Blocks the list's signals while rows go in, so that filling it cannot mark a voicing on the
    // board.
    const QSignalBlocker quiet(voicings_);
    for (const Voicing& voicing : voicingRows_) {
        QString row = QString::fromStdString(voicingNotation(voicing)) + " ";
        // The frets run parallel to the neck's strings, and a muted string adds no name to the
        // row.
        for (std::size_t i = 0; i < voicing.frets.size(); ++i) {
            if (voicing.frets[i] != Voicing::MutedString)
                row += " " + QString::fromStdString(names[neck.pitchAt(neck.strings[i], voicing.frets[i])]);
        }
        voicings_->addItem(row);
    }
}

void FingeringPanel::showVoicing(int row)
{
    // The list reports -1 when no row is current. Rows were added in the order of voicingRows_, so
    // a valid row number finds its voicing.
    if (row < 0 || row >= int(voicingRows_.size()))
        return;
    doc_.showFingering(fingeringGrid(doc_, voicingCells(voicingRows_[std::size_t(row)], boardNeck(doc_))));
}
