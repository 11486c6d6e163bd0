// The tense pages built from the catalogue, and what their slot buttons do.
#include "tensepages.h"

#include "controlregistry.h"
#include "messages.h"
#include "multirowtabs.h"
#include "verbforms.h"
#include "wordlists.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace ui {

using namespace core;

namespace {

// Every attribute set, so that nothing is inherited from the tense pages' bold italic.
QFont arial(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    // The size is in pixels, like the fixed geometry of the pages, so the text does not grow with
    // the screen's point scaling and out of its box.
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(false);
    return font;
}

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    // The palette is copied, changed and set back, since palette() gives a const reference.
    // Without a colour group, setColor() covers active, inactive and disabled, so a disabled
    // widget keeps this colour too.
    QPalette colours = widget->palette();
    colours.setColor(role, colour);
    widget->setPalette(colours);
}

QLabel *label(QWidget *page, const QString &name, const QString &text, int x, int y, const QColor &colour)
{
    auto *result = new QLabel(text, page);
    result->setObjectName(name);
    result->setFont(arial(13, true));
    setColour(result, QPalette::WindowText, colour);
    result->move(x, y);
    result->adjustSize();
    return result;
}

bool isContentSlot(SlotRole role)
{
    return role != SlotRole::QuestionWord && role != SlotRole::Auxiliary && role != SlotRole::Negation;
}

}  // namespace

TensePages::TensePages(const ControlRegistry &controls, TutorState &state, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_pages(controls.get<MultiRowTabWidget>("zsayfa"))
    , m_questionWords(controls.get<QListWidget>("soruk"))
{
    for (const char *word : kQuestionWords)
        m_questionWords->addItem(QString::fromLatin1(word));
    m_questionWords->hide();
    connect(m_questionWords, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { emit questionWordChosen(item->text()); });

    // Pages are added in catalogue order, so the page index is the tense number; currentTense()
    // relies on it.
    for (int tense = 0; tense < int(kTensePages.size()); ++tense)
        buildTensePage(tense);
    // Has to wait until the pages are built, as MultiRowTabWidget ignores an index whose page has
    // not been added.
    m_pages->setCurrentIndex(kStoredTensePage);

    // Opening a form page of z8 shows the question words, aimed at the tense's name.
    QTabWidget *z8Forms = formControl(kStoredTensePage);
    // Connected after the pages are built: adding the first tab and choosing another first form
    // also emit currentChanged, and would open the question words during construction.
    connect(z8Forms, &QTabWidget::currentChanged, this,
            [this] { runHandler([this] { showQuestionWords(m_pages->hint(kStoredTensePage)); }); });
}

void TensePages::buildTensePage(int tense)
{
    const TensePageSpec &spec = kTensePages[std::size_t(tense)];
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(spec.name));
    m_pages->addPage(page, QString::fromUtf8(spec.caption), QString::fromUtf8(spec.hint));

    auto *forms = new QTabWidget(page);
    forms->setObjectName(QString::fromLatin1(spec.formControl));
    forms->setGeometry(kFormControlX, kFormControlY, kFormControlWidth, kFormControlHeight);
    QPalette tabColours = forms->palette();
    tabColours.setColor(QPalette::WindowText, Qt::blue);
    tabColours.setColor(QPalette::ButtonText, Qt::blue);
    forms->tabBar()->setPalette(tabColours);
    forms->tabBar()->setFont(arial(11, true));
    m_formControls[std::size_t(tense)] = forms;

    const bool showsHints = tense == int(kTensePages.size()) - 1;  // tool tips on z12 only
    if (showsHints)
        page->setToolTip(QString::fromUtf8(spec.hint));
    // Tabs follow the order of kPatterns, and currentPattern() later looks a pattern up by its tab
    // position, so the order within a tense has to agree with that lookup.
    for (const PatternSpec &pattern : kPatterns)
        if (pattern.tense == tense)
            buildFormPage(forms, pattern, showsHints);
    forms->setCurrentIndex(spec.firstForm);
}

void TensePages::buildFormPage(QTabWidget *forms, const PatternSpec &pattern, bool showsHints)
{
    const int k = patternNumber(pattern);
    const TensePageSpec &tense = kTensePages[std::size_t(pattern.tense)];
    // A tense with exactly 5 forms has its own caption list; pattern.form, counted from 0, indexes
    // whichever is chosen.
    const auto &captions = tense.forms == 5 ? kFormCaptionsFive.data() : kFormCaptionsFour.data();
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(pattern.page));
    forms->addTab(page, QString::fromUtf8(captions[pattern.form]));

    label(page, QStringLiteral("zl%1").arg(k), QString::fromUtf8(tense.tenseLabel), kLabelX, kTenseLabelY, Qt::blue);
    label(page, QStringLiteral("y%1").arg(k), QString::fromUtf8(pattern.structureLabel), k == 51 ? 2 : kLabelX,
          kStructureLabelY, Qt::red);

    // Keyboard order: content slot buttons, their boxes, then question word and auxiliaries.
    std::vector<QWidget *> contentButtons, contentBoxes, others;
    // A pattern's slots are consecutive ids: firstSlot 10 with slotCount 3 covers 10, 11 and 12.
    for (int id = pattern.firstSlot; id < pattern.firstSlot + pattern.slotCount; ++id) {
        const SlotSpec &slot = slotSpec(id);
        auto *button = new QPushButton(QString::fromUtf8(slot.caption), page);
        button->setObjectName(QStringLiteral("b%1").arg(slot.button));
        button->setGeometry(slot.buttonX, kButtonY, slot.buttonWidth, kButtonHeight);
        button->setFont(arial(slot.buttonFontPixels, true));
        setColour(button, QPalette::ButtonText, Qt::blue);
        if (showsHints)
            button->setToolTip(slotName(id));
        bindSlotButton(button, slot);

        auto *box = new QLineEdit(QString::fromUtf8(slot.defaultText), page);
        box->setObjectName(slotName(id));
        box->setGeometry(slot.boxX, kBoxY, slot.boxWidth, kBoxHeight);
        box->setFont(arial(13, false));
        setColour(box, QPalette::Text, Qt::black);
        // Slot ids count from 1, the array from 0: the box of slot 12 is kept at index 11.
        m_slotBoxes[std::size_t(id - 1)] = box;

        if (isContentSlot(slot.role)) {
            contentButtons.push_back(button);
            contentBoxes.push_back(box);
        } else {
            others.push_back(button);
            others.push_back(box);
        }
    }
    // With content slots 1 and 2 and an auxiliary A, Tab goes button 1, button 2, box 1, box 2,
    // button A, box A.
    std::vector<QWidget *> order = contentButtons;
    order.insert(order.end(), contentBoxes.begin(), contentBoxes.end());
    order.insert(order.end(), others.begin(), others.end());
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TensePages::bindSlotButton(QPushButton *button, const SlotSpec &slot)
{
    // A slot button's hint is its SlotId; a button without an action does nothing.
    const int id = slot.id;
    // The lambdas hold copies of the id, group and action, as the optional group ends with this
    // function. The word group branch only emits and leaves targetSlot alone; the other two set it
    // when the click is handled.
    if (const std::optional<WordGroup> group = wordGroupOf(slot.action))
        connect(button, &QPushButton::clicked, this,
                [this, id, group = *group] { emit wordGroupWanted(group, slotName(id)); });
    else if (slot.action == SlotAction::ShowQuestionWords)
        connect(button, &QPushButton::clicked, this,
                [this, id] { runHandler([&] { showQuestionWords(slotName(id)); }); });
    else if (isToggle(slot.action))
        connect(button, &QPushButton::clicked, this,
                [this, id, action = slot.action] { runHandler([&] { toggle(action, id); }); });
}

int TensePages::currentTense() const { return m_pages->currentIndex(); }

QString TensePages::currentHint() const { return m_pages->hint(m_pages->currentIndex()); }

const PatternSpec *TensePages::currentPattern() const
{
    const int tense = currentTense();
    // The stack reports -1 while it has no page, and there is no form control to ask for that.
    // SentenceBar::join() takes a null pattern as nothing to join.
    return tense < 0 ? nullptr : findPattern(tense, formControl(tense)->currentIndex());
}

QString TensePages::slotText(int id) const { return slotBox(id)->text(); }

void TensePages::setSlotText(int id, const QString &text) { slotBox(id)->setText(text); }

void TensePages::openFirstPage()
{
    m_pages->setCurrentIndex(0);
    formControl(0)->setCurrentIndex(0);
}

void TensePages::fillSlot(int id, const QString &word)
{
    // A slot without a verb form gets the base form. The comparisons below are then false, because
    // an empty optional equals no value, and neither result in m_state is touched.
    const std::optional<english::VerbForm> form = slotSpec(id).verbForm;
    const QString text = english::verbForm(word, form.value_or(english::VerbForm::Base));
    // The pastResult set below is shared: SentenceBar::translate() can overwrite it too.
    if (form == english::VerbForm::Participle)
        m_state.participleResult = text;
    else if (form == english::VerbForm::Past)
        m_state.pastResult = text;
    setSlotText(id, text);
}

void TensePages::toggle(SlotAction toggle, int id)
{
    // The toggled slot becomes the target, so a question word clicked afterwards no longer goes to
    // a different slot aimed at before.
    m_state.targetSlot = slotName(id);
    setSlotText(id, toggledText(toggle, slotText(id)));
}

void TensePages::showQuestionWords(const QString &hint)
{
    // The hint is a slot's name when a slot button was clicked, or the tense page's hint after a
    // change of form; fillQuestionWord() decides from it where the word goes.
    m_state.targetSlot = hint;
    m_questionWords->show();
}

void TensePages::hideQuestionWords() { m_questionWords->hide(); }

void TensePages::fillQuestionWord(const QString &word)
{
    // Only slots listed in kQuestionWordSlots can be written; when targetSlot names none of them,
    // the chosen word changes nothing.
    for (const int id : kQuestionWordSlots)
        if (m_state.targetSlot == slotName(id))
            setSlotText(id, word);
}

}  // namespace ui
