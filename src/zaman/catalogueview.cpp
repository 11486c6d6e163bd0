// The tense pages built from the catalogue: form controls, labels, slot buttons and boxes,
// and the handlers that join, select and copy the sentence.
#include "anaekr.h"

#include "catalogue.h"
#include "messages.h"
#include "multirowtabs.h"
#include "sentenceassembly.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace zaman {

namespace {

// Every attribute set, so that nothing is inherited from the tense pages' bold italic.
QFont arial(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    // Sizes are in pixels, not points, so the text keeps its proportion to the controls, which are
    // placed by pixel coordinates.
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(false);
    return font;
}

QLabel *label(QWidget *page, const QString &name, const QString &text, int x, int y, const QColor &colour)
{
    auto *result = new QLabel(text, page);
    result->setObjectName(name);
    result->setFont(arial(13, true));
    QPalette colours = result->palette();
    colours.setColor(QPalette::WindowText, colour);
    result->setPalette(colours);
    result->move(x, y);
    // There is no layout to size the label, so it fits itself to its text. This must follow
    // setFont, since the bold font decides the width.
    result->adjustSize();
    return result;
}

// Separates the slots that come first in the keyboard order from question words, auxiliaries and
// negations, which buildFormPage puts last.
bool isContentSlot(SlotRole role)
{
    return role != SlotRole::QuestionWord && role != SlotRole::Auxiliary && role != SlotRole::Negation;
}

}  // namespace

void Tanaekr::buildTensePages()
{
    for (int tense = 0; tense < int(kTensePages.size()); ++tense) {
        const TensePageSpec &spec = kTensePages[std::size_t(tense)];
        auto *page = new QWidget;
        page->setObjectName(QString::fromLatin1(spec.name));
        m_pages->addPage(page, QString::fromUtf8(spec.caption), QString::fromUtf8(spec.hint));
        m_controls.insert(page->objectName(), page);

        // Being a child of the page lets hintOf climb from the form control to the page and find
        // its tense name.
        auto *forms = new QTabWidget(page);
        forms->setObjectName(QString::fromLatin1(spec.formControl));
        forms->setGeometry(kFormControlX, kFormControlY, kFormControlWidth, kFormControlHeight);
        QPalette tabColours = forms->palette();
        tabColours.setColor(QPalette::WindowText, Qt::blue);
        tabColours.setColor(QPalette::ButtonText, Qt::blue);
        // The blue palette goes on the tab bar alone, so the contents of the form pages do not
        // take it over.
        forms->tabBar()->setPalette(tabColours);
        forms->tabBar()->setFont(arial(11, true));
        m_formControls[std::size_t(tense)] = forms;
        m_controls.insert(forms->objectName(), forms);

        const bool showsHints = tense == int(kTensePages.size()) - 1;  // tool tips on z12 only
        if (showsHints)
            page->setToolTip(QString::fromUtf8(spec.hint));
        // Tabs are added in the order of kPatterns. Since cumbirbClick passes the open tab's index
        // to findPattern, reordering a tense's patterns in the table would make the tabs and the
        // patterns disagree.
        for (const PatternSpec &pattern : kPatterns)
            if (pattern.tense == tense)
                buildFormPage(forms, pattern, showsHints);
        // Must come after the form pages are added, because QTabWidget ignores an index that has
        // no page yet.
        forms->setCurrentIndex(spec.firstForm);
    }
    m_pages->setCurrentIndex(kStoredTensePage);
}

void Tanaekr::buildFormPage(QTabWidget *forms, const PatternSpec &pattern, bool showsHints)
{
    const int k = patternNumber(pattern);
    const TensePageSpec &tense = kTensePages[std::size_t(pattern.tense)];
    // The two caption arrays are reached through data() so that both branches give the same
    // pointer type. The form number indexes the result unchecked and must stay below the tense's
    // number of forms.
    const auto &captions = tense.forms == 5 ? kFormCaptionsFive.data() : kFormCaptionsFour.data();
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(pattern.page));
    forms->addTab(page, QString::fromUtf8(captions[pattern.form]));

    label(page, QStringLiteral("zl%1").arg(k), QString::fromUtf8(tense.tenseLabel), kLabelX, kTenseLabelY, Qt::blue);
    label(page, QStringLiteral("y%1").arg(k), QString::fromUtf8(pattern.structureLabel), k == 51 ? 2 : kLabelX,
          kStructureLabelY, Qt::red);

    // Keyboard order: content slot buttons, their boxes, then question word and auxiliaries.
    std::vector<QWidget *> contentButtons, contentBoxes, others;
    // Slot numbers of a pattern are consecutive and the end is exclusive: a first slot of 8 with a
    // count of 3 gives 8, 9 and 10.
    for (int id = pattern.firstSlot; id < pattern.firstSlot + pattern.slotCount; ++id) {
        const SlotSpec &slot = slotSpec(id);
        const QString slotId = QStringLiteral("e%1").arg(id);

        auto *button = new QPushButton(QString::fromUtf8(slot.caption), page);
        button->setObjectName(QStringLiteral("b%1").arg(slot.button));
        button->setGeometry(slot.buttonX, kButtonY, slot.buttonWidth, kButtonHeight);
        button->setFont(arial(slot.buttonFontPixels, true));
        QPalette colours = button->palette();
        colours.setColor(QPalette::ButtonText, Qt::blue);
        button->setPalette(colours);
        // This property is what hintOf returns at a click. The toggles and question words compare
        // it with "e" plus the slot number, so its form must match theirs.
        button->setProperty("hint", slotId);
        if (showsHints)
            button->setToolTip(slotId);
        bindSlotButton(button, slot.handler);

        auto *box = new QLineEdit(QString::fromUtf8(slot.defaultText), page);
        box->setObjectName(slotId);
        box->setGeometry(slot.boxX, kBoxY, slot.boxWidth, kBoxHeight);
        box->setFont(arial(13, false));
        QPalette boxColours = box->palette();
        boxColours.setColor(QPalette::Text, Qt::black);
        box->setPalette(boxColours);
        // Slot numbers start at 1 and the array at 0, so slot 1 is kept at index 0; slotBox does
        // the same subtraction.
        m_slotBoxes[std::size_t(id - 1)] = box;

        if (isContentSlot(slot.role)) {
            contentButtons.push_back(button);
            contentBoxes.push_back(box);
        } else {
            others.push_back(button);
            others.push_back(box);
        }
    }
    std::vector<QWidget *> order = contentButtons;
    order.insert(order.end(), contentBoxes.begin(), contentBoxes.end());
    order.insert(order.end(), others.begin(), others.end());
    // Chains neighbours in pairs. Two content slots and one auxiliary give button, button, box,
    // box, then the auxiliary's button and box.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// An id outside the catalogue throws std::out_of_range: id 0 becomes a huge index after the cast.
// The boxes are null until buildTensePages has run.
QLineEdit *Tanaekr::slotBox(int id) const { return m_slotBoxes.at(std::size_t(id - 1)); }

QString Tanaekr::slotText(int id) const { return slotBox(id)->text(); }

void Tanaekr::setSlotText(int id, const QString &text) { slotBox(id)->setText(text); }

int Tanaekr::currentTensePage() const { return m_pages->currentIndex(); }

// A tense of -1, meaning no open page, throws here as well, so callers check currentTensePage
// first.
QTabWidget *Tanaekr::formControl(int tense) const { return m_formControls.at(std::size_t(tense)); }

void Tanaekr::cumbirbClick()
{
    const int tense = currentTensePage();
    // An empty optional leaves the itcevir button as it was; only a definite answer enables or
    // disables it. This happens before the test for an open page, so translationOffered must also
    // accept -1.
    if (const std::optional<bool> offered = translationOffered(tense))
        m_controls.value(QStringLiteral("itcevir"))->setEnabled(*offered);
    if (tense < 0)
        return;
    // The open tense and the open form tab together choose the pattern. If there is none, the
    // sentence box keeps its text.
    const PatternSpec *pattern = findPattern(tense, formControl(tense)->currentIndex());
    if (!pattern)
        return;
    // Replaces the whole sentence. The slots are read through the callback at this moment, so
    // later edits to a slot show up only after another click.
    sentenceBox()->setText(joinPattern(*pattern, [this](int id) { return slotText(id); }));
}

// Makes the selection that kopyalabClick needs before it copies anything.
void Tanaekr::tumsecbClick() { sentenceBox()->selectAll(); }

void Tanaekr::kopyalabClick()
{
    // Copies the selection only; without one the clipboard keeps what it had.
    if (sentenceBox()->hasSelectedText())
        sentenceBox()->copy();
}

QLineEdit *Tanaekr::sentenceBox() const
{
    // Found by name on each call, so icumle must already be registered in m_controls; the cast
    // gives null otherwise, and the handlers here use the result directly.
    return qobject_cast<QLineEdit *>(m_controls.value(QStringLiteral("icumle")));
}

}  // namespace zaman
