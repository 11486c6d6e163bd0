// The exercise window: making the set's exercises, opening their page, judging answers.
#include "exercisewindow.h"

#include "answerjudge.h"
#include "controlregistry.h"
#include "dictionaryrows.h"
#include "mainlayout.h"
#include "messages.h"
#include "multirowtabs.h"
#include "sentencebar.h"
#include "tensepages.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// Seeds a learner can read out and type again.
constexpr int kLargestSeed = 999999;

QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *made = new QPushButton(text, parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

}  // namespace

ExerciseWindow::ExerciseWindow(const ControlRegistry &controls, TensePages &pages, const SentenceBar &sentenceBar,
                               const dictionary::DictionaryTable &table)
    : m_pages(pages)
    , m_table(table)
    , m_form(new QLabel(this))
    , m_sentence(new QLineEdit(this))
    , m_answer(new QLineEdit(this))
    , m_result(new QLabel(this))
    , m_count(new QLabel(this))
    , m_seed(new QSpinBox(this))
    , m_anyForm(new QCheckBox(QStringLiteral("Her zamandan ve biçimden"), this))
{
    setObjectName(QStringLiteral("Formalistirma"));
    setWindowTitle(QStringLiteral("Alıştırma"));
    setPalette(lightPalette());
    resize(560, 300);
    m_form->setObjectName(QStringLiteral("alistirmabicim"));
    m_form->setWordWrap(true);
    m_sentence->setObjectName(QStringLiteral("alistirmacumle"));
    showAsSentence(m_sentence);
    m_answer->setObjectName(QStringLiteral("alistirmacevap"));
    m_answer->setPlaceholderText(QStringLiteral("İngilizcesini yazın ya da sayfada kurup birleştirin"));
    m_result->setObjectName(QStringLiteral("alistirmasonucu"));
    m_result->setWordWrap(true);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_count->setObjectName(QStringLiteral("dogrusayisi"));
    m_count->setToolTip(QStringLiteral("Doğru cevaplanan alıştırmalar / denenen alıştırmalar"));
    m_seed->setObjectName(QStringLiteral("tohumkutusu"));
    m_seed->setRange(0, kLargestSeed);
    m_seed->setValue(int(QRandomGenerator::global()->bounded(kLargestSeed + 1)));
    m_anyForm->setObjectName(QStringLiteral("herbicimkutusu"));

    auto *checkButton = button("kontrolbut", QStringLiteral("Kontrol Et"), this);
    auto *expectedButton = button("dogrugosterbut", QStringLiteral("Doğrusunu Göster"), this);
    auto *nextButton = button("sonrakibut", QStringLiteral("Sonraki"), this);
    auto *againButton = button("bastanbut", QStringLiteral("Baştan"), this);

    auto *layout = new QVBoxLayout(this);
    auto *setRow = new QHBoxLayout;
    auto *seedLabel = new QLabel(QStringLiteral("Tohum:"), this);
    seedLabel->setBuddy(m_seed);
    setRow->addWidget(seedLabel);
    setRow->addWidget(m_seed);
    setRow->addWidget(againButton);
    setRow->addWidget(m_anyForm, 1);
    setRow->addWidget(m_count);
    layout->addLayout(setRow);
    layout->addWidget(m_form);
    layout->addWidget(m_sentence);
    layout->addWidget(new QLabel(QStringLiteral("İngilizcesi:"), this));
    layout->addWidget(m_answer);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(checkButton);
    buttons->addWidget(expectedButton);
    buttons->addStretch(1);
    buttons->addWidget(nextButton);
    layout->addLayout(buttons);
    layout->addWidget(m_result, 1);

    connect(checkButton, &QPushButton::clicked, this, [this] { runHandler([this] { check(); }); });
    connect(m_answer, &QLineEdit::returnPressed, this, [this] { runHandler([this] { check(); }); });
    connect(expectedButton, &QPushButton::clicked, this, [this] { runHandler([this] { showExpected(); }); });
    connect(nextButton, &QPushButton::clicked, this, [this] { runHandler([this] { next(); }); });
    connect(againButton, &QPushButton::clicked, this, [this] { runHandler([this] { startSet(); }); });
    // Another seed is another set, from its first exercise; leaving the box unchanged keeps
    // the exercise and its answer.
    connect(m_seed, &QSpinBox::editingFinished, this, [this] {
        if (std::uint32_t(m_seed->value()) != m_setSeed)
            runHandler([this] { startSet(); });
    });
    connect(controls.get<QPushButton>("alistirmabut"), &QPushButton::clicked, this,
            [this] { runHandler([this] { open(); }); });
    // A join on the tense page is the learner's answer.
    connect(&sentenceBar, &SentenceBar::joined, this, [this, &sentenceBar] {
        if (isVisible())
            m_answer->setText(sentenceBar.sentenceBox()->text().simplified());
    });
    showCount();
}

void ExerciseWindow::open()
{
    if (!m_started)
        startSet();
    presentCentred(this);
}

void ExerciseWindow::startSet()
{
    m_started = true;
    m_setSeed = std::uint32_t(m_seed->value());
    m_number = 0;
    makeExercise();
}

void ExerciseWindow::next()
{
    // The words built for this exercise do not stay for the next one.
    if (m_exercise) {
        const core::PatternSpec &pattern = *m_exercise->pattern;
        for (int id = pattern.firstSlot; id < pattern.firstSlot + pattern.slotCount; ++id)
            m_pages.setSlotText(id, QString::fromUtf8(core::slotSpec(id).defaultText));
    }
    ++m_number;
    makeExercise();
}

void ExerciseWindow::makeExercise()
{
    // On the open form page unless every tense and form is wanted.
    const core::PatternSpec *pattern = m_anyForm->isChecked() ? nullptr : m_pages.currentPattern();
    m_exercise = exercise::makeExercise(m_setSeed, m_number, pattern, rowsOf(m_table));
    m_tried = m_counted = m_expectedShown = false;
    m_answer->clear();
    m_result->clear();
    if (!m_exercise) {
        m_form->setText(QStringLiteral("%1. alıştırma").arg(m_number + 1));
        m_sentence->clear();
        showResult(QStringLiteral("Bu sayfa için alıştırma kurulamadı: sözlükte yeterli kelime yok."), false);
        return;
    }
    const core::PatternSpec &made = *m_exercise->pattern;
    m_form->setText(QStringLiteral("%1. alıştırma, %2: bu cümlenin İngilizcesini kurun.")
                        .arg(m_number + 1)
                        .arg(exercise::patternCaption(made)));
    m_sentence->setText(m_exercise->turkish.text);
    m_sentence->setCursorPosition(0);
    // The page the sentence is built on.
    m_pages.pageControl()->setCurrentIndex(made.tense);
    m_pages.formControl(made.tense)->setCurrentIndex(made.form);
}

void ExerciseWindow::check()
{
    if (!m_exercise)
        return;
    const exercise::Judgement judgement = exercise::judgeAnswer(*m_exercise, m_answer->text(), rowsOf(m_table));
    // Nothing written is no try.
    if (judgement.empty) {
        showResult(judgement.findings.join(u'\n'), false);
        return;
    }
    if (!m_tried) {
        m_tried = true;
        ++m_triedCount;
    }
    if (judgement.right) {
        // Once an exercise, and not after its target was shown.
        if (!m_counted && !m_expectedShown) {
            m_counted = true;
            ++m_right;
        }
        showResult(QStringLiteral("Doğru!"), true);
    } else {
        showResult(judgement.findings.isEmpty() ? judgement.difference : judgement.findings.join(u'\n'), false);
    }
    showCount();
}

void ExerciseWindow::showExpected()
{
    if (!m_exercise)
        return;
    m_expectedShown = true;
    const QString expected = QStringLiteral("Doğrusu: ") + m_exercise->english;
    if (m_result->text().split(u'\n').contains(expected))
        return;
    m_result->setText(m_result->text().isEmpty() ? expected : m_result->text() + u'\n' + expected);
}

void ExerciseWindow::showCount() { m_count->setText(QStringLiteral("Doğru: %1 / %2").arg(m_right).arg(m_triedCount)); }

void ExerciseWindow::showResult(const QString &text, bool right)
{
    QPalette palette = m_result->palette();
    palette.setColor(QPalette::WindowText, right ? QColor(0x00, 0x80, 0x00) : QColor(0xC0, 0x00, 0x00));
    m_result->setPalette(palette);
    m_result->setText(text);
}

}  // namespace ui
