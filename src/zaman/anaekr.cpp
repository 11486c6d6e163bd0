// The main window: building it from the layout table, start-up, the status line.
#include "anaekr.h"

#include "catalogue.h"
#include "dictionarygridmodel.h"
#include "mainlayout.h"
#include "messages.h"
#include "multirowtabs.h"
#include "sentenceedit.h"
#include "wordlists.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>

namespace zaman {

Tanaekr *anaekr = nullptr;

namespace {

QFont fontOf(const FontSpec &spec, const QFont &fallback)
{
    if (!spec.family)
        return fallback;
    QFont font(QString::fromLatin1(spec.family));
    font.setPixelSize(spec.pixels);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

void applyColours(QWidget *widget, const ControlSpec &spec)
{
    QPalette palette = widget->palette();
    if (spec.foreground != kDefaultColour) {
        const QColor colour = QColor::fromRgb(QRgb(spec.foreground));
        palette.setColor(QPalette::WindowText, colour);
        palette.setColor(QPalette::ButtonText, colour);
        palette.setColor(QPalette::Text, colour);
    }
    if (spec.background != kDefaultColour) {
        palette.setColor(QPalette::Window, QColor::fromRgb(QRgb(spec.background)));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

}  // namespace

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
}

StartupEnvironment StartupEnvironment::standard()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir, QDir::cleanPath(programDir + QStringLiteral("/" CUMLEKUR_DATA_FROM_BIN)),
            [](QWidget *parent, const QString &filter) {
                return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
            }};
}

Tanaekr::Tanaekr(StartupEnvironment environment, QWidget *parent)
    : QMainWindow(parent)
    , m_environment(std::move(environment))
{
    anaekr = this;
    setObjectName(QStringLiteral("anaekr"));
    setWindowTitle(QStringLiteral("Cümle Kur – İngilizce cümle kurmayı öğrenin"));
    installFontSubstitutes();
    buildLayout();
    bindHandlers();
    runHandler([this] { FormCreate(); });
}

Tanaekr::~Tanaekr()
{
    // The table is a member and goes before the widgets, which Qt deletes after us: the
    // grid must let go of its model over the table first.
    m_grid->setModel(nullptr);
    delete m_gridModel;
    if (anaekr == this)
        anaekr = nullptr;
}

void Tanaekr::buildLayout()
{
    auto *client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    client->setFont(fontOf(kWindowFont, font()));
    setCentralWidget(client);
    menuBar()->setObjectName(QStringLiteral("Menu"));
    buildHelpMenu();

    for (const ControlSpec &spec : kMainLayout) {
        const QString text = QString::fromUtf8(spec.text);
        QWidget *widget = nullptr;
        switch (spec.kind) {
        case ControlKind::TensePages: widget = m_pages = new MultiRowTabWidget(client); break;
        case ControlKind::Label: {
            auto *label = new QLabel(text, client);
            if (QLatin1String(spec.name) == QLatin1String("arasira"))
                label->setAlignment(Qt::AlignCenter);
            widget = label;
            break;
        }
        case ControlKind::ListBox: widget = new QListWidget(client); break;
        case ControlKind::Button: widget = new QPushButton(text, client); break;
        case ControlKind::LineEdit: widget = new QLineEdit(text, client); break;
        case ControlKind::SentenceEdit: widget = new SentenceEdit(client); break;
        case ControlKind::Grid: {
            m_grid = new QTableView(client);
            m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
            m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
            m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
            m_grid->verticalHeader()->setDefaultSectionSize(16);
            m_grid->verticalHeader()->hide();  // the three columns fill the grid's width
            widget = m_grid;
            break;
        }
        case ControlKind::StatusBar: {
            m_status = new QStatusBar(client);
            m_status->setSizeGripEnabled(false);
            widget = m_status;
            break;
        }
        }
        widget->setObjectName(QString::fromLatin1(spec.name));
        widget->setGeometry(spec.x, spec.y, spec.width, spec.height);
        widget->setFont(fontOf(spec.font, client->font()));
        applyColours(widget, spec);
        m_controls.insert(widget->objectName(), widget);
    }
    for (const WordListSpec &list : kCommonWordLists)
        for (const char *item : list.items)
            qobject_cast<QListWidget *>(m_controls.value(QString::fromLatin1(list.name)))
                ->addItem(QString::fromUtf8(item));
    auto *questionWords = qobject_cast<QListWidget *>(m_controls.value(QStringLiteral("soruk")));
    for (const char *word : kQuestionWords)
        questionWords->addItem(QString::fromLatin1(word));
    questionWords->hide();
    buildTensePages();
    m_gridModel = new DictionaryGridModel(m_table, this);

    QWidget *previous = nullptr;
    for (const char *name : kFocusOrder) {
        QWidget *next = m_controls.value(QString::fromLatin1(name));
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

void Tanaekr::bindButton(const char *name, void (Tanaekr::*handler)())
{
    connect(qobject_cast<QPushButton *>(m_controls.value(QString::fromLatin1(name))), &QPushButton::clicked, this,
            [this, handler] { runHandler([this, handler] { (this->*handler)(); }); });
}

void Tanaekr::bindHandlers()
{
    connect(m_pages, &MultiRowTabWidget::currentChangedByUser, this, [this] { runHandler([this] { degis(); }); });
    connect(m_pages, &MultiRowTabWidget::tabFocusEntered, this, [this] { runHandler([this] { degis(); }); });
    connect(m_pages, &MultiRowTabWidget::tabAreaHovered, this, [this] { runHandler([this] { move(m_pages); }); });
    auto *kelara = qobject_cast<QLineEdit *>(m_controls.value(QStringLiteral("kelara")));
    connect(kelara, &QLineEdit::textChanged, this, [this] { runHandler([this] { kelaraChange(); }); });
    bindButton("cumbirb", &Tanaekr::cumbirbClick);
    bindButton("tumsecb", &Tanaekr::tumsecbClick);
    bindButton("kopyalab", &Tanaekr::kopyalabClick);
    bindButton("itcevir", &Tanaekr::itcevirClick);
    bindBrowsing();
    // A press on a cell makes its row current before the click handler runs.
    connect(m_grid, &QAbstractItemView::pressed, this,
            [this](const QModelIndex &index) { runHandler([&] { gridPressed(index.row()); }); });
    connect(m_grid, &QAbstractItemView::clicked, this, [this] { runHandler([this] { hucresec(); }); });
    connect(&m_table, &dictionary::DictionaryTable::currentChanged, this, [this](int position) {
        if (!m_grid->model())
            return;
        const QModelIndex index = m_gridModel->index(position, std::max(0, m_grid->currentIndex().column()));
        m_grid->selectionModel()->setCurrentIndex(index,
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (index.isValid())
            m_grid->scrollTo(index);
    });
}

QString Tanaekr::statusText() const { return m_status->currentMessage(); }

void Tanaekr::setStatus(const QString &text) { m_status->showMessage(text); }

void Tanaekr::FormCreate() { ConnectToMSAccessDB(QStringLiteral("itsozluk.MDB"), QString()); }

void Tanaekr::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    runHandler([this] { show(this); });
}

void Tanaekr::show(QObject *)
{
    // 1. The window's size with its frame, centred on the desktop.
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(QSize(800, 570) - frame);
    if (const QScreen *screen = this->screen())
        QMainWindow::move(screen->availableGeometry().center() - QPoint(800 / 2, 570 / 2));
    // 2. The status line names the tense page stored as current (z8).
    setStatus(m_pages->hint(m_pages->currentIndex()));
    // 3. The grid's columns: Deyim, turkce, tur.
    m_grid->setModel(m_gridModel);
    const int widths[] = {130, 130, 40};
    for (int column = 0; column < 3; ++column)
        m_grid->setColumnWidth(column, widths[column]);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // 4. Entries with a class and a meaning.
    m_table.setFilter(QStringLiteral("tur > '' and turkce > ''"));
    m_table.setFiltered(true);
    // 5. The record count; with the dictionary closed this fails and the rest is not done.
    setStatus(QStringLiteral("Kayıt Sayısı: ") + QString::number(m_table.recordCount()));
    // 6. The first tense page and its first form page (the status line keeps the count).
    m_pages->setCurrentIndex(0);
    formControl(0)->setCurrentIndex(0);
    // 7.-8. English search order.
    SearchOrder = QStringLiteral("Deyim");
    m_table.setIndexFieldNames(QStringLiteral("Deyim"));
    qobject_cast<QLabel *>(m_controls.value(QStringLiteral("arasira")))
        ->setText(QStringLiteral("İngilizce Kelime Arama Sırası Aktif"));
    // 9.-10. The common-word lists and their caption are hidden until a class is chosen.
    auto *caption = qobject_cast<QLabel *>(m_controls.value(QStringLiteral("sikkullan")));
    caption->setText(QStringLiteral("Sık kullanılan özneler"));
    caption->hide();
    for (const char *list : {"Listozne", "Listfiil", "Listnesne", "Listhal", "Listyer", "Listzaman"})
        m_controls.value(QString::fromLatin1(list))->hide();
}

void Tanaekr::degis() { setStatus(m_pages->hint(m_pages->currentIndex())); }

void Tanaekr::move(QObject *) { setStatus(m_pages->hint(m_pages->currentIndex())); }

void Tanaekr::gridPressed(int row) { m_table.setCurrentPosition(row); }

}  // namespace zaman
