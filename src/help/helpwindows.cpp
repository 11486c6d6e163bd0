// The help windows.
#include "helpwindows.h"

#include "helptexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace help {

namespace {

// clang-format off
const TextWindowSpec kQuestions = {"Formsss", "Yayınladığım çalışmalar vesilesiyle sık sık muhatap olduğum sorulara cevaplarım", 410, 238, "Memosss", kQuestionsText, true};
const TextWindowSpec kUsage = {"Formkullan", "Kullanma Bilgileri", 410, 235, "Memokullan", kUsageText, true};
const TextWindowSpec kProgrammer = {"Formozgec", "Programcı Hakkında", 410, 235, "Memoozgec", kProgrammerText, true};
const TextWindowSpec kVersion = {"Formsurum", "Sürüm Bilgileri", 410, 235, "Memosurum", kVersionText, false};
// clang-format on

QFont windowFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

void centre(QWidget *window)
{
    if (const QScreen *screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void bringForward(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

// Loads only files of the local disk: a page may not reach the network.
class LocalPageView : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (!name.isLocalFile() && !name.isRelative())
            return {};
        return QTextBrowser::loadResource(type, name);
    }
};

}  // namespace

TextHelpWindow::TextHelpWindow(const TextWindowSpec &spec)
{
    setObjectName(QString::fromLatin1(spec.objectName));
    setWindowTitle(QString::fromUtf8(spec.title));
    setFont(windowFont());
    resize(spec.width, spec.height);
    auto *memo = new QPlainTextEdit(QString::fromUtf8(spec.text), this);
    memo->setObjectName(QString::fromLatin1(spec.memoName));
    memo->setGeometry(0, 0, 400, 200);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setBackgroundRole(QPalette::Light);
    memo->viewport()->setBackgroundRole(QPalette::Light);
    memo->setVerticalScrollBarPolicy(spec.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void HelpWindow::present() { bringForward(this); }

void HelpWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    centre(this);
}

OtherProgramsWindow::OtherProgramsWindow(const QString &folder, const QString &ownPagesFolder)
    : m_folder(new QLabel(folder, this))
    , m_ownPagesFolder(ownPagesFolder)
    , m_view(new LocalPageView(this))
{
    setObjectName(QStringLiteral("Formdiger"));
    setWindowTitle(QStringLiteral("Diğer Programlarım"));
    setFont(windowFont());
    resize(800, 570);
    m_folder->setObjectName(QStringLiteral("nere"));
    m_folder->hide();
    m_view->setObjectName(QStringLiteral("Web1"));
    m_view->setOpenLinks(false);
    connect(m_view, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (url.isLocalFile() || url.isRelative())
            m_view->setSource(m_view->source().resolved(url));
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

QString OtherProgramsWindow::folder() const { return m_folder->text(); }

void OtherProgramsWindow::readPage()
{
    QString page = QDir(folder()).filePath(QStringLiteral("program.htm"));
    if (!QFileInfo::exists(page) && !m_ownPagesFolder.isEmpty() &&
        QFileInfo::exists(QDir(m_ownPagesFolder).filePath(QStringLiteral("program.htm"))))
        page = QDir(m_ownPagesFolder).filePath(QStringLiteral("program.htm"));
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly)) {
        m_view->setHtml(QStringLiteral("<h3>Sayfa bulunamadı</h3><p>%1 açılamadı.</p>").arg(page.toHtmlEscaped()));
        return;
    }
    // Read anew at every click, so that a changed page shows its new text.
    m_view->document()->setBaseUrl(QUrl::fromLocalFile(page));
    m_view->setHtml(QString::fromUtf8(file.readAll()));
}

void OtherProgramsWindow::present()
{
    readPage();
    HelpWindow::present();
}

HelpWindows::HelpWindows(const QString &otherProgramsFolder, const QString &ownPagesFolder)
    : m_windows{std::make_unique<TextHelpWindow>(kUsage), std::make_unique<TextHelpWindow>(kProgrammer),
                std::make_unique<TextHelpWindow>(kQuestions), std::make_unique<TextHelpWindow>(kVersion),
                std::make_unique<OtherProgramsWindow>(otherProgramsFolder, ownPagesFolder)}
{
    const HelpTopic topics[] = {HelpTopic::Usage, HelpTopic::Programmer, HelpTopic::Questions, HelpTopic::Version,
                                HelpTopic::OtherPrograms};
    static_assert(std::size(topics) == kHelpTopics);
    for (std::size_t i = 0; i < std::size(topics); ++i)
        m_byTopic[std::size_t(topics[i])] = m_windows[i].get();
}

void HelpWindows::present(HelpTopic topic) { window(topic)->present(); }

}  // namespace help
