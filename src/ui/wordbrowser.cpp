// What the class buttons, the search box, the order buttons, the common-word lists and the
// grid do to the dictionary table and the labels.
#include "wordbrowser.h"

#include "controlregistry.h"
#include "dictionarygridmodel.h"
#include "dictionarytable.h"
#include "messages.h"
#include "wordlists.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

namespace ui {

using namespace core;

namespace {

const QString kEnglishOrder = QStringLiteral("İngilizce Kelime Arama Sırası Aktif");
const QString kTurkishOrder = QStringLiteral("Türkçe Kelime Arama Sırası Aktif");
// The two sort fields, which name the search orders too.
const QString kEnglish = dictionary::fieldName(dictionary::Field::Deyim);
const QString kTurkish = dictionary::fieldName(dictionary::Field::Turkce);

}  // namespace

WordBrowser::WordBrowser(const ControlRegistry &controls, dictionary::DictionaryTable &table, TutorState &state,
                         StatusLine showStatus, QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_state(state)
    , m_showStatus(std::move(showStatus))
    , m_gridModel(new DictionaryGridModel(table, this))
    , m_grid(controls.get<QTableView>("grid"))
    , m_prompt(controls.get<QLabel>("secl"))
    , m_listCaption(controls.get<QLabel>("sikkullan"))
    , m_searchText(controls.get<QLineEdit>("kelara"))
    , m_orderLabel(controls.get<QLabel>("arasira"))
{
    m_orderLabel->setAlignment(Qt::AlignCenter);
    m_prompt->adjustSize();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->setDefaultSectionSize(16);
    m_grid->verticalHeader()->hide();  // the three columns fill the grid's width

    for (std::size_t i = 0; i < kWordListFilters.size(); ++i) {
        const WordListFilter &filter = kWordListFilters[i];
        m_wordLists[i] = controls.get<QListWidget>(filter.list);
        connect(m_wordLists[i], &QListWidget::itemClicked, this, [this, &filter](QListWidgetItem *item) {
            runHandler([&] { onListWordChosen(filter, item->text()); });
        });
    }
    for (const WordListSpec &list : kCommonWordLists)
        for (const char *item : list.items)
            controls.get<QListWidget>(list.name)->addItem(QString::fromUtf8(item));
    for (const WordGroupSpec &group : kWordGroups)
        if (group.list)
            m_listOfGroup[std::size_t(group.group)] = controls.get<QListWidget>(group.list);

    for (const auto &[name, group] : kClassButtons)
        connect(controls.get<QPushButton>(name), &QPushButton::clicked, this,
                [this, group = group] { runHandler([&] { showGroup(group, QString()); }); });
    connect(controls.get<QPushButton>("ingarabut"), &QPushButton::clicked, this,
            [this] { runHandler([this] { searchInOrder(kEnglish); }); });
    connect(controls.get<QPushButton>("turkarabut"), &QPushButton::clicked, this,
            [this] { runHandler([this] { searchInOrder(kTurkish); }); });
    connect(m_searchText, &QLineEdit::textChanged, this, [this] { runHandler([this] { onSearchTextChanged(); }); });

    // A press on a cell makes its row current before the click chooses its word.
    connect(m_grid, &QAbstractItemView::pressed, this,
            [this](const QModelIndex &index) { runHandler([&] { m_table.setCurrentPosition(index.row()); }); });
    connect(m_grid, &QAbstractItemView::clicked, this, &WordBrowser::wordChosen);
    m_grid->installEventFilter(this);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.column() == 0)
            emit speakRequested(m_table.visibleField(index.row(), dictionary::Field::Deyim), speech::Language::English);
    });
    connect(controls.get<QPushButton>("kelimedinle"), &QPushButton::clicked, this, [this] {
        runHandler([this] {
            // Nothing to say while no row is current (or the dictionary is closed).
            if (m_table.isActive())
                if (const QVariant word = m_table.fieldValue(kEnglish); !word.isNull())
                    emit speakRequested(word.toString(), speech::Language::English);
        });
    });
    connect(&m_table, &dictionary::DictionaryTable::currentChanged, this, &WordBrowser::followCurrentRow);
}

bool WordBrowser::eventFilter(QObject *watched, QEvent *event)
{
    // Enter and Space on the grid's row do what a click on it does.
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
            m_grid->currentIndex().isValid()) {
            runHandler([this] { m_table.setCurrentPosition(m_grid->currentIndex().row()); });
            emit wordChosen();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

WordBrowser::~WordBrowser()
{
    // The table may go before the grid, which Qt deletes later: let go of the model first.
    m_grid->setModel(nullptr);
}

void WordBrowser::showAllEntries()
{
    m_grid->setModel(m_gridModel);
    const int widths[] = {130, 130, 40};
    for (int column = 0; column < 3; ++column)
        m_grid->setColumnWidth(column, widths[column]);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_table.setFilter(QStringLiteral("tur > '' and turkce > ''"));
    m_table.setFiltered(true);
}

void WordBrowser::startInEnglishOrder()
{
    m_state.searchOrder = kEnglish;
    m_table.setIndexFieldNames(kEnglish);
    m_orderLabel->setText(kEnglishOrder);
    m_listCaption->setText(QStringLiteral("Sık kullanılan özneler"));
    hideWordLists();
}

void WordBrowser::showGroup(WordGroup group, const QString &hint)
{
    const WordGroupSpec &spec = wordGroupSpec(group);
    if (QListWidget *list = m_listOfGroup[std::size_t(group)]) {
        m_listCaption->setText(QString(spec.captionBlanks, u' ') + QString::fromUtf8(spec.caption));
        m_listCaption->show();
        list->show();
    }
    // The order and the filter at once: the rows are made once.
    showSearchOrder(kTurkish);
    m_table.setIndexFieldNamesAndFilter(kTurkish, QString::fromUtf8(spec.filter));
    // With the dictionary closed this fails, and the prompt and the target stay as they were.
    m_showStatus(recordCountText());
    m_prompt->setText(QString::fromUtf8(spec.prompt));
    m_prompt->adjustSize();  // the label grows with its text, from its left edge
    if (spec.setsTarget)
        m_state.targetSlot = hint;
}

void WordBrowser::browseFrom(const QString &word)
{
    m_table.setIndexFieldNamesAndFilter(kEnglish, QStringLiteral("Deyim >= ") + dictionary::quoteLiteral(word));
    showSearchOrder(kEnglish);
}

void WordBrowser::hideWordLists()
{
    m_listCaption->hide();
    for (QListWidget *list : m_wordLists)
        list->hide();
}

QString WordBrowser::currentWord() const { return m_table.fieldText(kEnglish); }

QString WordBrowser::recordCountText() const
{
    return QStringLiteral("Kayıt Sayısı: ") + QString::number(m_table.recordCount());
}

void WordBrowser::searchInOrder(const QString &field)
{
    m_table.setIndexFieldNamesAndFilter(field, searchFilter(field));
    showSearchOrder(field);
}

void WordBrowser::onSearchTextChanged()
{
    // Before start-up has chosen a search order (or without a dictionary) typing does nothing.
    if (m_state.searchOrder == kEnglish || m_state.searchOrder == kTurkish)
        filterFromSearchText(m_state.searchOrder);
}

void WordBrowser::onListWordChosen(const WordListFilter &list, const QString &word)
{
    showSearchOrder(kEnglish);
    m_table.setIndexFieldNamesAndFilter(kEnglish, wordListFilter(list, word));
}

void WordBrowser::showSearchOrder(const QString &field)
{
    m_state.searchOrder = field;
    m_orderLabel->setText(field == kEnglish ? kEnglishOrder : kTurkishOrder);
}

QString WordBrowser::searchFilter(const QString &field) const
{
    return field + QStringLiteral(" >= ") + dictionary::quoteLiteral(m_searchText->text());
}

void WordBrowser::filterFromSearchText(const QString &field)
{
    m_table.setFilter(searchFilter(field));
    m_table.setFiltered(true);
}

void WordBrowser::followCurrentRow(int position)
{
    if (!m_grid->model())
        return;
    const QModelIndex index = m_gridModel->index(position, std::max(0, m_grid->currentIndex().column()));
    m_grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (index.isValid())
        m_grid->scrollTo(index);
}

}  // namespace ui
