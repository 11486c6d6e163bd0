// The sentence pattern catalogue as data: the rules that hold between its tables (pages,
// patterns, slots, captions, roles, actions, geometry), rather than its values one by one.
#include "browsingrules.h"
#include "catalogue.h"
#include "wordlists.h"

#include <QtTest>
#include <map>
#include <set>

using namespace core;

namespace {

QString caption(const SlotSpec &slot) { return QString::fromUtf8(slot.caption); }

// The slot ids of `pattern`, left to right.
std::vector<int> slotsOf(const PatternSpec &pattern)
{
    std::vector<int> ids;
    for (int id = pattern.firstSlot; id < pattern.firstSlot + pattern.slotCount; ++id)
        ids.push_back(id);
    return ids;
}

const PatternSpec &patternOfSlot(int id)
{
    for (const PatternSpec &pattern : kPatterns)
        if (id >= pattern.firstSlot && id < pattern.firstSlot + pattern.slotCount)
            return pattern;
    qFatal("slot e%d is on no pattern", id);
}

}  // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void patternsCoverEveryPageOnce();
    void slotsAreConsecutiveOnTheirPatterns();
    void everySlotHasARoleCaptionAndButton();
    void verbSlotsTakeTheFormTheirPageNames();
    void structureLabelsNameTheirForm();
    void questionWordSlots();
    void toggleSlotsCycleTheirCaptions();
    void slotNames_data();
    void slotNames();
    void geometry();
    void wordGroupsAndLists();
};

void TestCatalogue::patternsCoverEveryPageOnce()
{
    // Patterns in page order: each tense's forms 0, 1, … and nothing beyond them.
    std::size_t next = 0;
    for (int tense = 0; tense < int(kTensePages.size()); ++tense) {
        const TensePageSpec &page = kTensePages[std::size_t(tense)];
        QCOMPARE(QString::fromLatin1(page.name), QStringLiteral("z%1").arg(tense + 1));
        QCOMPARE(QString::fromLatin1(page.formControl), QStringLiteral("cumle%1").arg(tense));
        QVERIFY(page.firstForm >= 0 && page.firstForm < page.forms);
        QVERIFY(QString::fromUtf8(page.tenseLabel).startsWith(QString::fromUtf8(page.caption) + " Tense"));
        for (int form = 0; form < page.forms; ++form, ++next) {
            QCOMPARE(kPatterns[next].tense, tense);
            QCOMPARE(kPatterns[next].form, form);
            QCOMPARE(findPattern(tense, form), &kPatterns[next]);
        }
        QVERIFY(!findPattern(tense, page.forms));
    }
    QCOMPARE(next, kPatterns.size());
    std::set<std::string> pageNames;
    for (const PatternSpec &pattern : kPatterns)
        pageNames.insert(pattern.page);
    QCOMPARE(pageNames.size(), kPatterns.size());
}

void TestCatalogue::slotsAreConsecutiveOnTheirPatterns()
{
    for (std::size_t i = 0; i < kSlots.size(); ++i)
        QCOMPARE(kSlots[i].id, int(i) + 1);
    int next = 1;
    for (const PatternSpec &pattern : kPatterns) {
        QCOMPARE(pattern.firstSlot, next);
        next += pattern.slotCount;
        // Every pattern has a verb and one subject, except the question-word page of z8,
        // whose structure has none.
        int verbs = 0, subjects = 0;
        for (const int id : slotsOf(pattern)) {
            verbs += slotSpec(id).role == SlotRole::Verb;
            subjects += slotSpec(id).role == SlotRole::Subject;
        }
        QCOMPARE(verbs, 1);
        QCOMPARE(subjects, QString::fromUtf8(pattern.structureLabel).contains("ÖZNE") ? 1 : 0);
    }
    QCOMPARE(next, int(kSlots.size()) + 1);
}

void TestCatalogue::everySlotHasARoleCaptionAndButton()
{
    std::set<int> buttons;
    for (const SlotSpec &slot : kSlots) {
        const QString name = slotName(slot.id);
        QVERIFY2(!caption(slot).isEmpty(), qPrintable(name));
        buttons.insert(slot.button);
        // Content slots start empty; auxiliaries and negation hold their word.
        const bool holdsAWord = slot.role == SlotRole::Auxiliary || slot.role == SlotRole::Negation;
        QVERIFY2(QString::fromUtf8(slot.defaultText).isEmpty() != holdsAWord, qPrintable(name));
        // A content slot's button shows the word group of its role.
        const std::map<SlotRole, SlotAction> contentActions = {
            {SlotRole::Subject, SlotAction::ShowPronouns},
            {SlotRole::Verb, SlotAction::ShowVerbs},
            {SlotRole::Object, SlotAction::ShowNouns},
            {SlotRole::MannerAdverb, SlotAction::ShowMannerAdverbs},
            {SlotRole::PlaceAdverb, SlotAction::ShowPlaceAdverbs},
            {SlotRole::TimeAdverb, SlotAction::ShowTimeAdverbs},
            {SlotRole::QuestionWord, SlotAction::ShowQuestionWords},
        };
        if (const auto it = contentActions.find(slot.role); it != contentActions.end())
            QVERIFY2(slot.action == it->second, qPrintable(name));
        else  // auxiliaries toggle or do nothing; some show the pronouns, as their page has it
            QVERIFY2(slot.action == SlotAction::None || slot.action == SlotAction::ShowPronouns ||
                         (isToggle(slot.action) && slot.role == SlotRole::Auxiliary),
                     qPrintable(name));
    }
    // Every button number is used once (b1 … b392, some out of their slot's order).
    QCOMPARE(buttons.size(), kSlots.size());
    QCOMPARE(*buttons.begin(), 1);
    QCOMPARE(*buttons.rbegin(), int(kSlots.size()));
}

void TestCatalogue::verbSlotsTakeTheFormTheirPageNames()
{
    for (const SlotSpec &slot : kSlots) {
        const QString name = slotName(slot.id);
        QVERIFY2((slot.role == SlotRole::Verb) == caption(slot).startsWith("Fiil"), qPrintable(name));
        QVERIFY2((slot.role == SlotRole::Verb) == slot.verbForm.has_value(), qPrintable(name));
        if (slot.role != SlotRole::Verb)
            continue;
        // The button's caption and the page's structure label both name the form.
        const QString structure = QString::fromUtf8(patternOfSlot(slot.id).structureLabel);
        const english::VerbForm expected = caption(slot).contains("ing") ? english::VerbForm::Ing
            : caption(slot).contains("2.")                               ? english::VerbForm::Past
            : caption(slot).contains("3")                                ? english::VerbForm::Participle
                                                                         : english::VerbForm::Base;
        QVERIFY2(slot.verbForm == expected, qPrintable(name));
        const english::VerbForm named = structure.contains("(ing)")    ? english::VerbForm::Ing
            : structure.contains("ikinci")                             ? english::VerbForm::Past
            : structure.contains("üçüncü") || structure.contains("3.") ? english::VerbForm::Participle
                                                                       : english::VerbForm::Base;
        QVERIFY2(slot.verbForm == named, qPrintable(name + ": " + structure));
    }
}

void TestCatalogue::structureLabelsNameTheirForm()
{
    // Each form page's structure label names the page's form.
    const std::map<QString, QString> labelOfForm = {
        {"Olumlu Cümle", "Olumlu cümle yapısı"},
        {"Olumsuz Cümle", "Olumsuz cümle yapısı"},
        {"Soru Cümlesi", "Soru cümle yapısı"},
        {"Olumsuz Soru Cümlesi", "Olumsuz soru cümle yapısı"},
        {"Soru Sözcüklü Soru Cümlesi", "Soru sözcüklü cümle yapısı"},
    };
    for (const PatternSpec &pattern : kPatterns) {
        const TensePageSpec &tense = kTensePages[std::size_t(pattern.tense)];
        const QString form = QString::fromUtf8(tense.forms == 5 ? kFormCaptionsFive[std::size_t(pattern.form)]
                                                                : kFormCaptionsFour[std::size_t(pattern.form)]);
        const QString structure = QString::fromUtf8(pattern.structureLabel);
        QVERIFY2(structure.startsWith(labelOfForm.at(form)), qPrintable(structure + " on " + form));
    }
}

void TestCatalogue::questionWordSlots()
{
    // One question-word slot on each tense, the first slot of its last form page, whose
    // structure begins with the question word.
    QCOMPARE(kQuestionWordSlots.size(), kTensePages.size());
    for (std::size_t tense = 0; tense < kTensePages.size(); ++tense) {
        const PatternSpec *page = findPattern(int(tense), kTensePages[tense].forms - 1);
        QVERIFY(QString::fromUtf8(page->structureLabel).contains("Soru Sözcüğü"));
        QCOMPARE(kQuestionWordSlots[tense], page->firstSlot);
    }
    for (const SlotSpec &slot : kSlots)
        QCOMPARE(slot.role == SlotRole::QuestionWord,
                 std::find(kQuestionWordSlots.begin(), kQuestionWordSlots.end(), slot.id) != kQuestionWordSlots.end());
    QVERIFY(!std::empty(kQuestionWords));
}

void TestCatalogue::toggleSlotsCycleTheirCaptions()
{
    // A toggle's caption lists the forms it turns through ("am/is/are"), from its default.
    int toggles = 0;
    for (const SlotSpec &slot : kSlots) {
        if (!isToggle(slot.action))
            continue;
        ++toggles;
        const QStringList forms = caption(slot).split('/');
        QVERIFY2(forms.size() >= 2, slot.caption);
        QCOMPARE(QString::fromUtf8(slot.defaultText), forms.front());
        QString text = forms.front();
        for (qsizetype step = 1; step <= forms.size(); ++step) {
            text = toggledText(slot.action, text);
            QCOMPARE(text, forms[step % forms.size()]);
        }
    }
    QVERIFY(toggles > 0);
    // The derived list of each toggle holds exactly its slots.
    for (const int id : kSlotsWith<SlotAction::ToggleBe>)
        QCOMPARE(slotSpec(id).action, SlotAction::ToggleBe);
    QCOMPARE(int(kSlotsWith<SlotAction::ToggleBe>.size()), countSlotsWith(SlotAction::ToggleBe));
}

void TestCatalogue::slotNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::newRow("first") << "e1" << 1;
    QTest::newRow("last") << "e392" << 392;
    QTest::newRow("beyond the last") << "e393" << 0;
    QTest::newRow("a leading zero") << "e05" << 0;
    QTest::newRow("a tense name") << "Geniş Zaman" << 0;
    QTest::newRow("capital E") << "E5" << 0;
    QTest::newRow("trailing text") << "e5 " << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestCatalogue::slotNames()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    QCOMPARE(slotNamed(name), id);
    if (id)
        QCOMPARE(slotName(id), name);
}

void TestCatalogue::geometry()
{
    for (const PatternSpec &pattern : kPatterns) {
        int previousRight = -1;
        for (const int id : slotsOf(pattern)) {
            const SlotSpec &slot = slotSpec(id);
            const double boxCentre = slot.boxX + slot.boxWidth / 2.0;
            const double buttonCentre = slot.buttonX + slot.buttonWidth / 2.0;
            QVERIFY2(std::abs(boxCentre - buttonCentre) <= 5, qPrintable(slotName(id)));
            QVERIFY2(slot.boxX > previousRight, qPrintable(slotName(id) + " overlaps its neighbour"));
            previousRight = slot.boxX + slot.boxWidth - 1;
            QVERIFY(previousRight < kFormControlWidth);
            QVERIFY(slot.buttonFontPixels >= 11 && slot.buttonFontPixels <= 13);
        }
    }
}

void TestCatalogue::wordGroupsAndLists()
{
    // Every group's row is in its own place, every list a group shows has its words and
    // its filter, and every group that aims at a slot is one a slot button shows.
    std::set<std::string> lists;
    for (const WordListSpec &list : kCommonWordLists)
        lists.insert(list.name);
    for (std::size_t i = 0; i < kWordGroups.size(); ++i) {
        const WordGroupSpec &group = kWordGroups[i];
        QCOMPARE(std::size_t(group.group), i);
        QCOMPARE(bool(group.list), bool(group.caption));
        if (group.list)
            QVERIFY(lists.count(group.list));
        QVERIFY(QString::fromUtf8(group.filter).endsWith("turkce > ''"));
    }
    for (const WordListFilter &filter : kWordListFilters)
        QVERIFY(lists.count(filter.list));
    QCOMPARE(kWordListFilters.size(), lists.size());
    for (const SlotSpec &slot : kSlots)
        if (const std::optional<WordGroup> group = wordGroupOf(slot.action))
            QVERIFY(wordGroupSpec(*group).setsTarget && wordGroupSpec(*group).list);
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
