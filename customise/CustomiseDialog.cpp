/*
 * Runs the editing dialog from building its pages to closing. prepare creates the pages of one
 * kind, activates the first and clears the modified mark; pages then report edits through
 * pageChanged, which sets it again. Closing by OK or Escape checks that mark, may save or reload
 * the data set, sends the host its refresh requests and ends in done, which deletes the pages.
 * Only the shown page is active, and shownPage_ tracks it across tab changes.
 */
#include "customise/CustomiseDialog.h"

#include "config/FretboardApp.h"
#include "config/PreferenceSettings.h"
#include "config/Prompt.h"
#include "customise/CustomChord.h"
#include "customise/CustomInstrument.h"
#include "customise/CustomPreferences.h"
#include "customise/CustomScale.h"
#include "customise/CustomTuning.h"
#include "customise/CustomiseHost.h"
#include "customise/NoteSelector.h"
#include "customise/PlainButton.h"
#include "fretboard/FretboardDoc.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <malloc.h>

// The result holds references, so the document, the data files and the MIDI output must outlive
// any dialog built from it.
CustomiseData CustomiseData::of(FretboardDoc& doc, const EditableData& data, MidiOutput& midi)
{
    return {doc, data.instruments, data.scales, data.chords, data.preferences, midi};
}

CustomiseDialog::CustomiseDialog(CustomiseData data, CustomiseHost& host, Prompt& prompt,
                                 QWidget* parent)
    : QDialog(parent),
      data_(data),
      host_(host),
      prompt_(prompt),
      sheet_(new QTabWidget(this)),
      ok_(new QPushButton("&OK", this)),
      save_(plainButton("&Save", this))
{
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &CustomiseDialog::confirm);
    connect(save_, &QPushButton::clicked, this, &CustomiseDialog::save);
    connect(sheet_, &QTabWidget::currentChanged, this, &CustomiseDialog::tabChanged);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sheet_, 1);
    layout->addLayout(buttons);
}

CustomiseDialog::~CustomiseDialog()
{
    // The pages refer to members such as memory_. Left to the base class destructor, they would be
    // deleted only after those members are gone.
    removePages();
}

DataFile& CustomiseDialog::dataSet() const
{
    switch (kind_) {
    case CustomiseKind::Instruments: return data_.instruments;
    case CustomiseKind::Scales: return data_.scales;
    case CustomiseKind::Chords: return data_.chords;
    // Preferences leave the switch for the return below, which gives the function a result on
    // every path.
    case CustomiseKind::Preferences: break;
    }
    return data_.preferences;
}

int CustomiseDialog::run(CustomiseKind kind)
{
    host_.stopPlayer();
    prepare(kind);
    return exec();
}

void CustomiseDialog::prepare(CustomiseKind kind)
{
    removePages();
    kind_ = kind;
    setWindowTitle(customiseCaption(kind));
    {
        // Adding the first tab changes the current page and would activate it through tabChanged
        // before the other pages exist.
        QSignalBlocker quiet(sheet_);
        switch (kind) {
        case CustomiseKind::Instruments:
            instrumentPage_ = new CustomInstrument(*this, data_.doc, data_.preferences.values,
                                                   memory_);
            // The instrument page must exist first, because the tuning page keeps a reference to
            // it and reads its current row on activation.
            tuningPage_ = new CustomTuning(*this, data_.doc, *instrumentPage_, memory_);
            noteSelector_ = new NoteSelector(data_.midi, memory_);
            sheet_->addTab(instrumentPage_, "Instrument");
            sheet_->addTab(tuningPage_, "Tuning");
            sheet_->addTab(noteSelector_, "MIDI Notes");
            break;
        case CustomiseKind::Scales:
            scalePage_ = new CustomScale(*this, data_.doc);
            sheet_->addTab(scalePage_, "Scales");
            break;
        case CustomiseKind::Chords:
            chordPage_ = new CustomChord(*this, data_.doc);
            sheet_->addTab(chordPage_, "Chords");
            break;
        case CustomiseKind::Preferences:
            preferencesPage_ = new CustomPreferences(*this, data_.preferences.values, data_.midi);
            sheet_->addTab(preferencesPage_, "Preferences");
            break;
        }
        sheet_->setCurrentIndex(0);
    }
    // With the signals blocked tabChanged has not run, so the first page is recorded and activated
    // by hand.
    shownPage_ = sheet_->currentWidget();
    activatePage(shownPage_);
    // Cleared only after activation, so that a mark set while the pages were being filled does not
    // count as an edit by the user.
    dataSet().clearModified();
    save_->setEnabled(false);
    adjustSize();
}

void CustomiseDialog::pageChanged()
{
    dataSet().setModified();
    save_->setEnabled(true);
}

void CustomiseDialog::save()
{
    saveOrTell();
}

bool CustomiseDialog::saveOrTell()
{
    DataFile& data = dataSet();
    if (data.saveIfModified()) {
        save_->setEnabled(false);
        return true;
    }
    // The edits stay in memory and the old file stays whole.
    prompt_.message(SaveFailedTitle,
                    "Could not write " + data.filePath() + ": the changes are kept until a save succeeds",
                    Prompt::Icon::Stop);
    return false;
}

void CustomiseDialog::refreshAndClose(int result)
{
    // Asked before done, which deletes the preferences page. When discard has already removed the
    // pages, the pointer is null and the answer is false.
    bool toolbarsChanged = preferencesPage_ && preferencesPage_->toolbarsChanged();
    for (CustomiseRequest request : okRequests(kind_, toolbarsChanged))
        host_.customiseRequest(request);
    done(result);
}

void CustomiseDialog::confirm()
{
    if (dataSet().isModified()) {
        switch (prompt_.askYesNoCancel(SaveQuestionTitle, SaveQuestionText)) {
        case Prompt::Answer::Cancel: return;
        case Prompt::Answer::Yes:
            // A failed save returns here, so the dialog stays open with the edits still in it.
            if (!saveOrTell())
                return;
            break;
        // No leaves the file unwritten but keeps the edits in memory, so the refreshes below are
        // still sent.
        case Prompt::Answer::No: break;
        }
    }
    refreshAndClose(Accepted);
}

void CustomiseDialog::reject()
{
    if (!dataSet().isModified()) {
        done(Rejected);
        return;
    }
    switch (prompt_.askSaveDiscardCancel(SaveQuestionTitle, CloseQuestionText)) {
    case Prompt::Answer::Cancel: return;
    case Prompt::Answer::Yes:
        // The refreshes are needed here too, since the saved edits have changed the lists the main
        // window shows.
        if (saveOrTell())
            refreshAndClose(Rejected);
        return;
    case Prompt::Answer::No: discard(); return;
    }
}

void CustomiseDialog::discard()
{
    // The document lets go of the records the reload frees when the
    // refreshes make the reloaded lists' first entries current; nothing
    // may sound them in between.
    host_.stopPlayer();
    DataFile& data = dataSet();
    // The pages go before the reload, so that none is left showing records that load replaces.
    removePages();
    data.load();
    data.clearModified();
    refreshAndClose(Rejected);
}

void CustomiseDialog::done(int result)
{
    // Harmless after discard has done the same: the sheet is then empty and shownPage_ is null.
    removePages();
    QDialog::done(result);
    // The pages' rows and widgets were many small blocks that the allocator
    // would keep for itself: they go back to the system.
    malloc_trim(0);
}

void CustomiseDialog::tabChanged(int)
{
    // The old page is deactivated before the new one is activated, because shownPage_ is the only
    // record of which page was showing.
    deactivatePage(shownPage_);
    shownPage_ = sheet_->currentWidget();
    activatePage(shownPage_);
}

void CustomiseDialog::activatePage(QWidget* page)
{
    // The note selector is not a list page and is recognised by its pointer. Null and other pages
    // are passed over.
    if (auto* list = qobject_cast<ListEditorPage*>(page))
        list->activate();
    else if (page && page == noteSelector_)
        noteSelector_->activate();
}

void CustomiseDialog::deactivatePage(QWidget* page)
{
    if (auto* list = qobject_cast<ListEditorPage*>(page))
        list->deactivate();
    else if (page && page == noteSelector_)
        noteSelector_->deactivate();
}

void CustomiseDialog::removePages()
{
    // Done while the page still exists; the null afterwards keeps a second call from touching a
    // deleted page.
    deactivatePage(shownPage_);
    shownPage_ = nullptr;
    // Removing the current tab makes a neighbour current, and tabChanged would activate a page
    // that is about to be deleted.
    QSignalBlocker quiet(sheet_);
    while (sheet_->count() > 0) {
        QWidget* page = sheet_->widget(0);
        sheet_->removeTab(0);
        // removeTab only detaches the page, so it has to be deleted here.
        delete page;
    }
    // The accessors and the page tests rely on null meaning that the page is not open.
    instrumentPage_ = nullptr;
    tuningPage_ = nullptr;
    noteSelector_ = nullptr;
    scalePage_ = nullptr;
    chordPage_ = nullptr;
    preferencesPage_ = nullptr;
}
