// The main window: building it, start-up, the status line, the menu and the wiring of
// its parts.
#include "mainwindow.h"

#include "controlregistry.h"
#include "dataerror.h"
#include "dictionaryfile.h"
#include "dictionaryloader.h"
#include "exercisewindow.h"
#include "helpwindows.h"
#include "lazyspeaker.h"
#include "mainlayout.h"
#include "messages.h"
#include "multirowtabs.h"
#include "sentencebar.h"
#include "tensepages.h"
#include "turkishwindow.h"
#include "wordbrowser.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <optional>

// Resources of a static library are registered by hand, outside any namespace.
static void initialiseIconResource() { Q_INIT_RESOURCE(icon); }

namespace ui {

namespace {

struct HelpItem {
    const char *name;
    const char *caption;
    help::HelpTopic topic;
};

constexpr HelpItem kHelpMenu[] = {
    {"Programnkullanm1", "Sık sorulan sorular", help::HelpTopic::Questions},
    {"Programhakknda1", "Program hakkında", help::HelpTopic::Usage},
    {"Programchakknda1", "Programcı hakkında", help::HelpTopic::Programmer},
    {"SrmBilgileri1", "Sürüm Bilgileri", help::HelpTopic::Version},
    {"Dierprogramlarm1", "Diğer programlarım", help::HelpTopic::OtherPrograms},
};

constexpr int kWindowWidth = 800, kWindowHeight = 570;
const QString kDictionaryName = QStringLiteral("itsozluk.MDB");

}  // namespace

MainWindow::MainWindow(StartupEnvironment environment, QWidget *parent)
    : QMainWindow(parent)
    , m_opener(std::move(environment), m_table, m_state, this)
{
    // The dictionary is read while the window is built; the opener takes the rows below, or
    // says what is wrong with a file that is not a dictionary.
    std::optional<dictionary::EarlyLoad> earlyLoad;
    try {
        if (const QString found = m_opener.findInFolders(kDictionaryName);
            !found.isEmpty() && dictionary::hasJetHeader(found))
            earlyLoad.emplace(found);
    } catch (const dictionary::DataError &) {
    }
    setObjectName(QStringLiteral("anaekr"));
    // The platform adds the application's name ("… — Cümle Kur").
    setWindowTitle(QStringLiteral("İngilizce cümle kurmayı öğrenin"));
    initialiseIconResource();
    setWindowIcon(QIcon(QStringLiteral(":/org.cumlekur.CumleKur.svg")));
    setPalette(lightPalette());
    installFontSubstitutes();

    auto *client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    client->setFont(fontOf(kWindowFont, font()));
    setCentralWidget(client);
    menuBar()->setObjectName(QStringLiteral("Menu"));
    buildHelpMenu();

    // Controls are found by their names only here, while the window is built.
    ControlRegistry controls;
    buildMainLayout(client, controls);
    m_status = controls.get<QStatusBar>("sb");
    m_status->setSizeGripEnabled(false);
    m_tensePages = std::make_unique<TensePages>(controls, m_state);
    m_wordBrowser =
        std::make_unique<WordBrowser>(controls, m_table, m_state, [this](const QString &text) { setStatus(text); });
    m_sentenceBar = std::make_unique<SentenceBar>(controls, *m_tensePages, m_table, m_state);
    m_turkishWindow = std::make_unique<TurkishWindow>(controls, *m_sentenceBar, m_table, m_state);
    m_exerciseWindow = std::make_unique<ExerciseWindow>(controls, *m_tensePages, *m_sentenceBar, m_table);
    m_speaker = std::make_unique<speech::LazySpeaker>();
    setFocusOrder(controls);
    connectParts();

    runHandler([this] { m_opener.open(kDictionaryName); });
}

MainWindow::~MainWindow()
{
    // The parts go before the widgets: nothing the widgets still send may reach them.
    m_tensePages->pageControl()->disconnect(this);
}

void MainWindow::buildHelpMenu()
{
    QMenu *menu = menuBar()->addMenu(QStringLiteral("&Yardım"));
    menu->setObjectName(QStringLiteral("Yardim"));
    for (const HelpItem &item : kHelpMenu) {
        QAction *action = menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        connect(action, &QAction::triggered, this, [this, topic = item.topic] { showHelp(topic); });
    }
    // F1: how the program is used.
    auto *usage = new QShortcut(QKeySequence::HelpContents, this);
    connect(usage, &QShortcut::activated, this, [this] { showHelp(help::HelpTopic::Usage); });
}

void MainWindow::connectParts()
{
    MultiRowTabWidget *pages = m_tensePages->pageControl();
    connect(pages, &MultiRowTabWidget::currentChangedByUser, this, &MainWindow::showTenseHint);
    connect(pages, &MultiRowTabWidget::tabFocusEntered, this, &MainWindow::showTenseHint);
    connect(pages, &MultiRowTabWidget::tabAreaHovered, this, &MainWindow::showTenseHint);
    connect(m_tensePages.get(), &TensePages::wordGroupWanted, this, [this](core::WordGroup group, const QString &hint) {
        runHandler([&] { m_wordBrowser->showGroup(group, hint); });
    });
    connect(m_tensePages.get(), &TensePages::questionWordChosen, this, [this](const QString &word) {
        runHandler([&] {
            m_wordBrowser->browseFrom(word);
            m_tensePages->fillQuestionWord(word);
        });
    });
    connect(m_wordBrowser.get(), &WordBrowser::wordChosen, this,
            [this] { runHandler([this] { onGridWordChosen(); }); });
    // Speech: every part's "Dinle" goes to the one speaker, its problems to the status line.
    connect(m_sentenceBar.get(), &SentenceBar::speakRequested, m_speaker.get(), &speech::LazySpeaker::speak);
    connect(m_wordBrowser.get(), &WordBrowser::speakRequested, m_speaker.get(), &speech::LazySpeaker::speak);
    connect(m_turkishWindow.get(), &TurkishWindow::speakRequested, m_speaker.get(), &speech::LazySpeaker::speak);
    connect(m_speaker.get(), &speech::LazySpeaker::problem, this, &MainWindow::setStatus);
}

QString MainWindow::statusText() const { return m_status->currentMessage(); }

void MainWindow::setStatus(const QString &text) { m_status->showMessage(text); }

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    runHandler([this] { showStartState(); });
}

void MainWindow::showStartState()
{
    placeOnScreen();
    setStatus(m_tensePages->currentHint());  // the tense page stored as current (z8)
    m_wordBrowser->showAllEntries();
    // With the dictionary closed this fails and the rest is not done.
    setStatus(m_wordBrowser->recordCountText());
    m_tensePages->openFirstPage();  // the status line keeps the count
    m_wordBrowser->startInEnglishOrder();
}

void MainWindow::placeOnScreen()
{
    // The window's size with its frame, centred on the desktop.
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(QSize(kWindowWidth, kWindowHeight) - frame);
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - QPoint(kWindowWidth / 2, kWindowHeight / 2));
}

void MainWindow::showTenseHint() { setStatus(m_tensePages->currentHint()); }

void MainWindow::onGridWordChosen()
{
    m_sentenceBar->clear();
    m_tensePages->hideQuestionWords();
    m_wordBrowser->hideWordLists();
    const int id = core::slotNamed(m_state.targetSlot);
    if (id == 0)
        return;
    // No visible row (a Null word) or a closed dictionary stops the click here.
    m_tensePages->fillSlot(id, m_wordBrowser->currentWord());
}

void MainWindow::showHelp(help::HelpTopic topic)
{
    if (m_helpWindows)
        m_helpWindows->present(topic);
}

QString MainWindow::otherProgramsFolder() const
{
    const QString chosen = m_opener.chosenFolder();
    return chosen.isEmpty() ? QDir::currentPath() : chosen;
}

QString MainWindow::ownPagesFolder() const
{
    const StartupEnvironment &environment = m_opener.environment();
    return QFileInfo::exists(QDir(environment.programDir).filePath(QStringLiteral("program.htm")))
        ? environment.programDir
        : environment.dataDir;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, open help windows and all.
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        QCoreApplication::quit();
}

}  // namespace ui
