// The handlers of word browsing, slot targeting, the auxiliary toggles and the question words.
#include "anaekr.h"

#include "browsing.h"
#include "messages.h"
#include "multirowtabs.h"
#include "wordlists.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace zaman {

namespace {

const QString kEnglishOrder = QStringLiteral("İngilizce Kelime Arama Sırası Aktif");
const QString kTurkishOrder = QStringLiteral("Türkçe Kelime Arama Sırası Aktif");

}  // namespace

// Climbs from the control through its parents and stops at the first match, so a slot button
// answers with its own "hint" property before its page is considered. The form control of z8
// carries no such property here, so the climb goes on to its parent page and returns the tense
// name.
QString Tanaekr::hintOf(const QWidget *control) const
{
    // A slot button's hint is its SlotId; anything else on a tense page gives the page's
    // tense name; elsewhere on the window there is none.
    for (const QWidget *widget = control; widget && widget != this; widget = widget->parentWidget()) {
        if (const QVariant hint = widget->property("hint"); hint.isValid())
            return hint.toString();
        for (int tense = 0; tense < m_pages->count(); ++tense)
            if (widget == m_pages->page(tense))
                return m_pages->hint(tense);
    }
    return {};
}

// Looks controls up by name and uses the results at once, so the controls, the tense pages and
// their form controls must exist before this runs.
void Tanaekr::bindBrowsing()
{
    for (const auto &[name, handler] : kClassButtons) {
        auto *button = qobject_cast<QPushButton *>(m_controls.value(QString::fromLatin1(name)));
        // The handler is copied into the lambda by name because a structured binding cannot be
        // captured directly before C++20. The hint is read at the click, not at binding.
        connect(button, &QPushButton::clicked, this,
                [this, button, handler = handler] { runHandler([&] { classHandler(handler, hintOf(button)); }); });
    }
    bindButton("ingarabut", &Tanaekr::ingarabutClick);
    bindButton("turkarabut", &Tanaekr::turkarabutClick);
    for (const ListHandlerSpec &spec : kListHandlers) {
        auto *list = qobject_cast<QListWidget *>(m_controls.value(QString::fromLatin1(spec.list)));
        // Holding the spec by reference is sound because kListHandlers has static storage and
        // outlives each connection.
        connect(list, &QListWidget::itemClicked, this,
                [this, &spec](QListWidgetItem *item) { runHandler([&] { listHandler(spec, item->text()); }); });
    }
    auto *questionWords = qobject_cast<QListWidget *>(m_controls.value(QStringLiteral("soruk")));
    connect(questionWords, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { runHandler([&] { soruakt(item->text()); }); });
    // Opening a form page of z8 shows the question words.
    QTabWidget *z8Forms = formControl(kStoredTensePage);
    // Qt emits currentChanged when the index changes, so clicking the tab that is already open
    // does not run this.
    connect(z8Forms, &QTabWidget::currentChanged, this,
            [this, z8Forms] { runHandler([&] { sorukgos(hintOf(z8Forms)); }); });
    formControl(0)->tabBar()->installEventFilter(this);
}

bool Tanaekr::eventFilter(QObject *watched, QEvent *event)
{
    // Watches the tab bar of the first tense page, where bindBrowsing installed the filter. The
    // event is passed on afterwards, so the tab bar still handles its loss of focus.
    if (event->type() == QEvent::FocusOut && watched == formControl(0)->tabBar())
        runHandler([this] { sorukcik(); });
    return QMainWindow::eventFilter(watched, event);
}

void Tanaekr::bindSlotButton(QPushButton *button, SlotHandler handler)
{
    ClassHandler classHandlerOfSlot;
    // The output variable has a value only when isClassHandler returns true, so it is read in this
    // branch alone. What is neither a class handler, sorukgos nor None falls through to toggle.
    if (isClassHandler(handler, classHandlerOfSlot)) {
        connect(button, &QPushButton::clicked, this, [this, button, classHandlerOfSlot] {
            runHandler([&] { classHandler(classHandlerOfSlot, hintOf(button)); });
        });
    } else if (handler == SlotHandler::sorukgos) {
        connect(button, &QPushButton::clicked, this, [this, button] { runHandler([&] { sorukgos(hintOf(button)); }); });
    } else if (handler != SlotHandler::None) {
        connect(button, &QPushButton::clicked, this,
                [this, button, handler] { runHandler([&] { toggle(handler, hintOf(button)); }); });
    }
    // A button without a handler does nothing when clicked.
}

void Tanaekr::setSearchOrder(const QString &field)
{
    // The table gets its sort field first: should that call throw, SearchOrder and the label keep
    // their old, matching values. SearchOrder doubles as the field name that kelaraChange puts in
    // its filter.
    m_table.setIndexFieldNames(field);
    SearchOrder = field;
    qobject_cast<QLabel *>(m_controls.value(QStringLiteral("arasira")))
        ->setText(field == QLatin1String("Deyim") ? kEnglishOrder : kTurkishOrder);
}

void Tanaekr::classHandler(ClassHandler handler, const QString &currentHint)
{
    const ClassHandlerSpec &spec = classHandlerSpec(handler);
    // Classes without a list, such as edatprg, leave the caption and whichever lists are showing
    // as they are. For fiilprg the caption is 26 blanks followed by its text.
    if (spec.list) {
        auto *caption = qobject_cast<QLabel *>(m_controls.value(QStringLiteral("sikkullan")));
        caption->setText(QString(spec.captionBlanks, u' ') + QString::fromUtf8(spec.caption));
        caption->show();
        m_controls.value(QString::fromLatin1(spec.list))->show();
    }
    setSearchOrder(QStringLiteral("turkce"));
    // The filter is set and switched on before the status line asks for the record count.
    m_table.setFilter(QString::fromUtf8(spec.filter));
    m_table.setFiltered(true);
    // With the dictionary closed this fails, and the prompt and the target stay as they were.
    setStatus(QStringLiteral("Kayıt Sayısı: ") + QString::number(m_table.recordCount()));
    qobject_cast<QLabel *>(m_controls.value(QStringLiteral("secl")))->setText(QString::fromUtf8(spec.prompt));
    // Comes last, so a failure above keeps the earlier target. The handlers baglacprg, edatprg,
    // unlemprg and hepsiprg never change it.
    if (spec.setsTarget)
        TargetSlot = currentHint;
}

void Tanaekr::filterFromSearchBox(const QString &field)
{
    const QString text = qobject_cast<QLineEdit *>(m_controls.value(QStringLiteral("kelara")))->text();
    // The comparison is a lower bound, not a prefix match: typing "go" also keeps entries that
    // sort after it. Quoting the text keeps an apostrophe from ending the literal.
    m_table.setFilter(field + QStringLiteral(" >= ") + dictionary::quoteLiteral(text));
    m_table.setFiltered(true);
}

void Tanaekr::searchFrom(const QString &field)
{
    // The sort field is set before filtering, and setSearchOrder sets it again at the end while
    // updating SearchOrder and the label. If filtering throws, those two still describe the
    // previous search.
    m_table.setIndexFieldNames(field);
    filterFromSearchBox(field);
    setSearchOrder(field);
}

void Tanaekr::kelaraChange()
{
    // Before start-up has chosen a search order (or without a dictionary) typing does nothing.
    if (SearchOrder == QLatin1String("Deyim") || SearchOrder == QLatin1String("turkce"))
        filterFromSearchBox(SearchOrder);
}

void Tanaekr::ingarabutClick() { searchFrom(QStringLiteral("Deyim")); }

void Tanaekr::turkarabutClick() { searchFrom(QStringLiteral("turkce")); }

void Tanaekr::listHandler(const ListHandlerSpec &spec, const QString &word)
{
    // The list prefixes compare Deyim, so the order must be Deyim too, even after a class button
    // has switched it to turkce. TargetSlot is not touched, so the slot chosen earlier stays the
    // target.
    setSearchOrder(QStringLiteral("Deyim"));
    m_table.setFilter(listFilter(spec, word));
    m_table.setFiltered(true);
}

void Tanaekr::toggle(SlotHandler handler, const QString &currentHint)
{
    // The target changes even when no slot matches. With hint "e37" and bekoy, slot 37 is in the
    // toggle's list and its text goes from "am" to "is"; the other slots of that list stay
    // unchanged.
    TargetSlot = currentHint;
    for (const int id : toggleSlots(handler))
        if (TargetSlot == QStringLiteral("e%1").arg(id))
            setSlotText(id, toggledText(handler, slotText(id)));
}

void Tanaekr::sorukgos(const QString &currentHint)
{
    // From a slot button the hint is a SlotId, which soruakt can match later. From a tab change on
    // z8 it is the tense name, so a word clicked next filters the dictionary but fills no slot.
    TargetSlot = currentHint;
    m_controls.value(QStringLiteral("soruk"))->show();
}

void Tanaekr::soruakt(const QString &word)
{
    m_table.setIndexFieldNames(QStringLiteral("Deyim"));
    m_table.setFilter(QStringLiteral("Deyim >= ") + dictionary::quoteLiteral(word));
    m_table.setFiltered(true);
    // Set after the table calls, unlike in setSearchOrder, so a throw while filtering leaves the
    // old search order in force.
    SearchOrder = QStringLiteral("Deyim");
    qobject_cast<QLabel *>(m_controls.value(QStringLiteral("arasira")))->setText(kEnglishOrder);
    // Writes the word only if the target is one of the question-word slots; for another target the
    // click just moves the dictionary to that word.
    for (const int id : kQuestionWordSlots)
        if (TargetSlot == QStringLiteral("e%1").arg(id))
            setSlotText(id, word);
}

void Tanaekr::sorukcik()
{
    // Leaving the form pages of z1 does nothing; the event is bound so that it stays so.
}

}  // namespace zaman
