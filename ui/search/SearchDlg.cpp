/*
 * Runs a search in the background and shows its rows as they come in. startSearch() hands a
 * request to the session, whose callback queues collect() on the dialog's thread, where the new
 * rows are taken in and the model is reset. Because a reset loses the list's selection, collect()
 * and sortByColumn() note the chosen row first and refreshList() restores it. The session owns the
 * rows and the model only refers to them.
 */
#include "ui/search/SearchDlg.h"

#include "customise/SelectedRowDelegate.h"
#include "fretboard/FretboardDoc.h"
#include "search/SearchTexts.h"
#include "search/ShowSearchResult.h"
#include "ui/search/SearchResultModel.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

SearchKind kindOfMode(int mode)
{
    return mode == ModeChordSearch ? SearchKind::Chords : SearchKind::Scales;
}

} // namespace

// kind_ is read from the document once, so a later mode change does not alter an open window.
// session_ has to be initialised before model_, which keeps a reference to its results.
SearchDlg::SearchDlg(FretboardDoc& doc, QWidget* parent)
    : QDialog(parent),
      doc_(doc),
      kind_(kindOfMode(doc.mode())),
      session_([this] { QMetaObject::invokeMethod(this, [this] { collect(); }, Qt::QueuedConnection); }),
      model_(new SearchResultModel(session_.results(), doc.naming(), this)),
      status_(new QLabel(PreparingText)),
      progress_(new QProgressBar),
      list_(new QTreeView),
      search_(new QPushButton("&Search")),
      weight_(new WeightBox),
      display_(new QPushButton("&Display"))
{
    setWindowTitle(searchTitle(kind_));
    status_->setObjectName("status");
    progress_->setObjectName("progress");
    list_->setObjectName("results");
    search_->setObjectName("search");
    weight_->setObjectName("weight");
    display_->setObjectName("display");
    progress_->setTextVisible(false);
    progress_->setRange(0, 1);
    progress_->setValue(0);

    list_->setModel(model_);
    list_->setAccessibleName("Results");
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setItemDelegate(new SelectedRowDelegate(list_));
    list_->header()->setSectionsClickable(true);
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(QHeaderView::Fixed);
    list_->setMinimumSize(360, 220);
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);
    connect(list_->header(), &QHeaderView::sectionClicked, this, &SearchDlg::sortByColumn);
    connect(list_, &QTreeView::doubleClicked, this, [this](const QModelIndex&) { displaySelected(); });
    // setModel() gives the view a new selection model, so this connection must follow it.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SearchDlg::enableDisplay);

    weight_->setValue(75);
    auto* weightLabel = new QLabel("Weight%");
    weightLabel->setBuddy(weight_);

    connect(search_, &QPushButton::clicked, this, &SearchDlg::startSearch);
    connect(display_, &QPushButton::clicked, this, &SearchDlg::displaySelected);
    auto* closeButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(closeButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(closeButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* controls = new QHBoxLayout;
    controls->addWidget(search_);
    controls->addSpacing(12);
    controls->addWidget(weightLabel);
    controls->addWidget(weight_);
    controls->addSpacing(12);
    controls->addWidget(display_);
    controls->addStretch(1);
    controls->addWidget(closeButtons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(progress_);
    layout->addWidget(list_, 1);
    layout->addLayout(controls);

    search_->setDefault(true);
    model_->refresh();
    sizeColumns();
    // Comes last, as it reads the weight and touches the list set up above.
    startSearch();
}

void SearchDlg::enableDisplay()
{
    display_->setEnabled(list_->selectionModel()->hasSelection());
}

SearchDlg::~SearchDlg()
{
    // A window destroyed without being closed has not gone through done(), so the session is
    // stopped here too.
    session_.cancel();
    // The list is a child widget and outlives the session's rows, which
    // its model reads.
    list_->setModel(nullptr);
}

void SearchDlg::startSearch()
{
    SearchRequest request =
        makeSearchRequest(doc_.app(), kind_, static_cast<unsigned long long>(weight_->value()));
    session_.start(std::move(request));
    model_->refresh();
    // A model reset clears the selection without emitting selectionChanged, so the button is
    // updated by hand.
    enableDisplay();
    list_->header()->setSortIndicatorShown(false);
}

void SearchDlg::finishSearch()
{
    session_.wait();
    // Takes in the rest directly instead of relying on a queued collect(), which runs only once
    // control is back in the event loop.
    collect();
}

void SearchDlg::collect()
{
    const int chosenIndex = chosenRowIndex();
    SearchUpdate update = session_.collect();
    if (update.status)
        status_->setText(QString::fromStdString(*update.status));
    if (update.progress) {
        // A range of 0 to 0 would turn the bar into a moving busy indicator, so a maximum of 0
        // becomes 1. The range goes first because setValue() ignores a value outside it.
        progress_->setRange(0, std::max(1, update.progress->maximum));
        progress_->setValue(update.progress->position);
    }
    if (update.addedRows > 0)
        refreshList(chosenIndex);
}

// Answers the row's own index, not its position, since a sort moves the row: index 12 may stand at
// position 3 now and at 7 afterwards, and positionOf(12) finds it again.
int SearchDlg::chosenRowIndex() const
{
    const QModelIndex chosen = list_->currentIndex();
    return chosen.isValid() && chosen.row() < results().size() ? results().at(chosen.row()).index
                                                                : -1;
}

void SearchDlg::refreshList(int chosenIndex)
{
    model_->refresh();
    const SearchResultList& rows = results();
    if (rows.sortColumn() >= 0) {
        list_->header()->setSortIndicatorShown(true);
        list_->header()->setSortIndicator(rows.sortColumn(), rows.sortAscending()
                                                                 ? Qt::AscendingOrder
                                                                 : Qt::DescendingOrder);
    }
    if (chosenIndex >= 0) {
        int position = rows.positionOf(chosenIndex);
        // With single selection by rows this selects the row as well as making it current, which
        // enableDisplay() then sees.
        if (position >= 0)
            list_->setCurrentIndex(model_->index(position, 0));
    }
    enableDisplay();
}

void SearchDlg::sortByColumn(int column)
{
    const int chosenIndex = chosenRowIndex();
    // The view's own sorting stays off: the click reorders the session's list, and refreshList()
    // copies the column and direction found there to the header arrow.
    session_.results().sortByColumn(column);
    refreshList(chosenIndex);
}

void SearchDlg::displaySelected()
{
    const QModelIndexList chosen = list_->selectionModel()->selectedRows();
    if (chosen.isEmpty() || chosen.front().row() >= results().size())
        return;
    showSearchResult(doc_, results().at(chosen.front().row()));
}

void SearchDlg::done(int result)
{
    // accept() and reject() both end in done(), so OK and Cancel alike stop a running search.
    session_.cancel();
    QDialog::done(result);
}

bool SearchDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The columns share out the list's width whenever it changes.
    if (watched == list_->viewport() && event->type() == QEvent::Resize)
        sizeColumns();
    // Enter on a chosen row displays it rather than pressing the default
    // button, which would search again.
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list_->selectionModel()->hasSelection()) {
            displaySelected();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SearchDlg::sizeColumns()
{
    const int width = list_->viewport()->width();
    const int w = QFontMetrics(list_->header()->font()).horizontalAdvance("Weight %");
    if (kind_ == SearchKind::Scales) {
        // The columns add up to 20 pixels less than the viewport: at width 400 with w = 60 they
        // get 300 and 80. The floor of 40 keeps the names visible in a narrow list, where the
        // columns may then overrun it.
        list_->setColumnWidth(0, std::max(40, width - w - 40));
        list_->setColumnWidth(1, w + 20);
    } else {
        // The same sum with four columns: 400 and 60 give 120, 90, 90 and 80.
        list_->setColumnWidth(0, std::max(40, width - w - 220));
        list_->setColumnWidth(1, 90);
        list_->setColumnWidth(2, 90);
        list_->setColumnWidth(3, w + 20);
    }
}
