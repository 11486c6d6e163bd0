// Rendering the sentence box's sentence in Turkish, in a window of its own.
#include "turkishwindow.h"

#include "controlregistry.h"
#include "dictionaryrows.h"
#include "dictionarytable.h"
#include "mainlayout.h"
#include "messages.h"
#include "sentence.h"
#include "sentencebar.h"
#include "sentencecheck.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

TurkishWindow::TurkishWindow(const ControlRegistry &controls, const SentenceBar &sentenceBar,
                             const dictionary::DictionaryTable &table, const TutorState &state)
    : m_sentenceBar(sentenceBar)
    , m_table(table)
    , m_state(state)
    , m_sentence(new QLineEdit(this))
    , m_breakdown(new QLabel(this))
    , m_words(new QTableWidget(0, 3, this))
    , m_findings(new QLabel(this))
    , m_mendButton(new QPushButton(QStringLiteral("Düzelt"), this))
{
    setObjectName(QStringLiteral("Formturkce"));
    setWindowTitle(QStringLiteral("Cümlenin Türkçesi"));
    setPalette(lightPalette());
    resize(560, 460);
    m_sentence->setObjectName(QStringLiteral("turkcecumle"));
    showAsSentence(m_sentence);
    m_breakdown->setObjectName(QStringLiteral("cozumleme"));
    m_breakdown->setWordWrap(true);
    m_breakdown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_words->setObjectName(QStringLiteral("kelimeler"));
    m_words->setHorizontalHeaderLabels({QStringLiteral("İngilizce"), QStringLiteral("Türkçe"), QStringLiteral("Tür")});
    m_words->horizontalHeader()->setStretchLastSection(true);
    m_words->verticalHeader()->hide();
    m_words->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption(QStringLiteral("Türkçesi:"), this));
    auto *sentenceRow = new QHBoxLayout;
    sentenceRow->addWidget(m_sentence, 1);
    auto *listen = new QPushButton(QStringLiteral("Dinle"), this);
    listen->setObjectName(QStringLiteral("turkcedinle"));
    sentenceRow->addWidget(listen);
    layout->addLayout(sentenceRow);
    connect(listen, &QPushButton::clicked, this,
            [this] { emit speakRequested(m_sentence->text(), speech::Language::Turkish); });
    layout->addWidget(caption(QStringLiteral("Fiilin yapısı:"), this));
    layout->addWidget(m_breakdown);
    layout->addWidget(caption(QStringLiteral("Kelimeler:"), this));
    layout->addWidget(m_words, 1);

    auto *check = new QGroupBox(QStringLiteral("Denetim"), this);
    check->setObjectName(QStringLiteral("denetim"));
    m_findings->setObjectName(QStringLiteral("denetimsonucu"));
    m_findings->setWordWrap(true);
    m_findings->setTextFormat(Qt::PlainText);  // the learner's words, never markup
    m_findings->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_mendButton->setObjectName(QStringLiteral("duzeltbut"));
    auto *checkLayout = new QHBoxLayout(check);
    checkLayout->addWidget(m_findings, 1);
    checkLayout->addWidget(m_mendButton, 0, Qt::AlignTop);
    layout->addWidget(check);
    connect(m_mendButton, &QPushButton::clicked, this, [this] { runHandler([this] { mend(); }); });

    connect(controls.get<QPushButton>("turkcebut"), &QPushButton::clicked, this,
            [this] { runHandler([this] { open(); }); });
    connect(&sentenceBar, &SentenceBar::joined, this, [this] {
        if (isVisible())
            runHandler([this] { refresh(); });
    });
}

void TurkishWindow::open()
{
    refresh();
    presentCentred(this);
}

void TurkishWindow::refresh()
{
    const QString text = m_sentenceBar.sentenceBox()->text();
    // Without a dictionary nothing can be read: the check says so and offers no mend.
    const english::RowsFor lookup = m_table.isActive() ? rowsOf(m_table) : english::RowsFor();
    // The text is read once: the check always needs it; the Turkish takes the slots'
    // reading while the box holds what the last join wrote.
    const english::SentenceAnalysis typed = english::analyseSentence(text, lookup);
    const english::SentenceAnalysis *joined =
        m_state.lastJoin && m_state.lastJoin->text == text ? &m_state.lastJoin->reading : nullptr;
    showCheck(english::checkSentence(text, typed, joined, lookup));
    const turkish::TurkishSentence turkish = turkish::renderTurkish(joined ? *joined : typed, lookup);
    m_sentence->setText(turkish.text);
    m_sentence->setCursorPosition(0);
    m_breakdown->setText(turkish.verb.morphemes.empty() ? QString() : turkish.verb.breakdown());
    m_words->setRowCount(int(turkish.words.size()));
    for (int row = 0; row < int(turkish.words.size()); ++row) {
        const turkish::ChosenWord &word = turkish.words[std::size_t(row)];
        const QString cells[] = {word.english, word.turkish, word.wordClass};
        for (int column = 0; column < 3; ++column)
            m_words->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

void TurkishWindow::showCheck(const english::SentenceCheck &check)
{
    // A mend is offered only when it is sure to be right; else the findings stand alone.
    m_mended = check.mendOffered ? check.mended : QString();
    m_mendButton->setEnabled(check.mendOffered);
    if (check.findings.isEmpty() && check.mended.isEmpty())
        m_findings->clear();
    else if (check.findings.isEmpty())
        m_findings->setText(QString::fromUtf8(english::kLooksRight) + u'\n' + check.mended);
    else if (check.mendOffered)
        m_findings->setText(check.findings.join(u'\n') + QStringLiteral("\nDoğrusu: ") + check.mended);
    else
        m_findings->setText(check.findings.join(u'\n'));
}

void TurkishWindow::mend()
{
    if (m_mended.isEmpty())
        return;
    // The learner's choice: the sentence box changes only here.
    m_sentenceBar.sentenceBox()->setText(m_mended);
    refresh();
}

}  // namespace ui
