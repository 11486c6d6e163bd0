// The sentence pattern catalogue as data: counts, numbering, roles, handlers and geometry.
#include "catalogue.h"

#include <QtTest>
#include <map>
#include <set>

using namespace zaman;

namespace {

bool isToggle(SlotHandler handler) { return handler >= SlotHandler::dont; }

}  // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void patternsAndSlotsAreNumberedInOrder();
    void slotsPerCaption();
    void rolesFollowCaptions();
    void auxiliaryButtons();
    void buttonNumbers();
    void geometry();
    void subjects();
    void tensePages();
};

void TestCatalogue::patternsAndSlotsAreNumberedInOrder()
{
    QCOMPARE(kSlots.size(), std::size_t(392));
    QCOMPARE(kPatterns.size(), std::size_t(51));
    for (std::size_t i = 0; i < kSlots.size(); ++i)
        QCOMPARE(kSlots[i].id, int(i) + 1);
    int next = 1;
    for (const PatternSpec &pattern : kPatterns) {
        QCOMPARE(pattern.firstSlot, next);
        QVERIFY(pattern.slotCount >= 6 && pattern.slotCount <= 10);
        next += pattern.slotCount;
        QCOMPARE(findPattern(pattern.tense, pattern.form), &pattern);
    }
    // Patterns in page order: each tense's forms 0, 1, …, and nothing beyond them.
    for (int tense = 0; tense < 12; ++tense) {
        for (int form = 0; form < kTensePages[tense].forms; ++form)
            QVERIFY(findPattern(tense, form));
        QVERIFY(!findPattern(tense, kTensePages[tense].forms));
    }
    QCOMPARE(findPattern(11, 3)->firstSlot, 383);
    QCOMPARE(findPattern(11, 3)->slotCount, 10);
    QCOMPARE(findPattern(3, 3)->page, "TabSheet15");
}

void TestCatalogue::slotsPerCaption()
{
    std::map<std::string, int> count;
    for (const SlotSpec &slot : kSlots)
        ++count[slot.caption];
    const std::map<std::string, int> expected = {{"Özne", 50},      {"Nesne", 51},       {"Hal Zarfı", 51},
                                                 {"Yer Zarfı", 51}, {"Zaman Zarfı", 51}, {"Soru", 12},
                                                 {"not", 4}};
    for (const auto &[caption, n] : expected)
        QCOMPARE(count[caption], n);
    QCOMPARE(count["Fiil (Yalın)"] + count["Fiil (yalın)"], 13);
    QCOMPARE(count["Fiil (ing)"], 25);
    QCOMPARE(count["Fiil (2.biçimi)"], 1);
    QCOMPARE(count["Fiil (3.biçim)"] + count["Fiil (3. biçim)"] + count["Fiil (3.biçimi)"], 12);
    int auxiliaries = 0;
    for (const SlotSpec &slot : kSlots)
        auxiliaries += slot.role == SlotRole::Auxiliary;
    QCOMPARE(auxiliaries, 71);
}

void TestCatalogue::rolesFollowCaptions()
{
    for (const SlotSpec &slot : kSlots) {
        const QString caption = QString::fromUtf8(slot.caption);
        const bool verb = caption.startsWith("Fiil");
        QCOMPARE(slot.role == SlotRole::Verb, verb);
        QCOMPARE(slot.verbForm != VerbFormKind::None, verb);
        if (verb) {
            const VerbFormKind expected = caption.contains("ing") ? VerbFormKind::Ing
                : caption.contains("2.")                          ? VerbFormKind::Past
                : caption.contains("3")                           ? VerbFormKind::Participle
                                                                  : VerbFormKind::Base;
            QCOMPARE(slot.verbForm, expected);
            QCOMPARE(slot.handler, SlotHandler::fiilprg);
        }
        const bool auxiliaryOrNegation = slot.role == SlotRole::Auxiliary || slot.role == SlotRole::Negation;
        // Content slots start empty; auxiliaries and negation hold their word.
        QCOMPARE(QString::fromUtf8(slot.defaultText).isEmpty(), !auxiliaryOrNegation);
        if (slot.role == SlotRole::QuestionWord)
            QCOMPARE(slot.handler, SlotHandler::sorukgos);
    }
    QCOMPARE(slotSpec(216).caption, "Had");
    QCOMPARE(slotSpec(216).defaultText, "had");
    QCOMPARE(slotSpec(277).defaultText, "will");
    QCOMPARE(slotSpec(339).defaultText, "Will");
}

void TestCatalogue::auxiliaryButtons()
{
    int toggles = 0, subjectHandlers = 0, inert = 0;
    for (const SlotSpec &slot : kSlots) {
        if (slot.role != SlotRole::Auxiliary && slot.role != SlotRole::Negation)
            continue;
        toggles += isToggle(slot.handler);
        subjectHandlers += slot.handler == SlotHandler::zamirprg;
        inert += slot.handler == SlotHandler::None;
    }
    QCOMPARE(toggles, 23);
    QCOMPARE(subjectHandlers, 20);
    QCOMPARE(inert, 32);
    for (const int id : {81,  82,  88,  95,  96,  104, 179, 203, 210, 216, 224, 240, 241, 247, 256, 257,
                         277, 285, 300, 306, 315, 332, 333, 339, 348, 366, 367, 368, 374, 376, 377, 384})
        QCOMPARE(slotSpec(id).handler, SlotHandler::None);
}

void TestCatalogue::buttonNumbers()
{
    const std::map<int, int> renumbered = {{15, 32}, {16, 15}, {17, 19}, {18, 16}, {19, 17}, {20, 18}, {21, 33},
                                           {22, 20}, {23, 21}, {24, 22}, {25, 23}, {26, 24}, {27, 25}, {28, 34},
                                           {29, 35}, {30, 26}, {31, 27}, {32, 28}, {33, 29}, {34, 30}, {35, 31}};
    std::set<int> buttons;
    for (const SlotSpec &slot : kSlots) {
        const auto it = renumbered.find(slot.id);
        QCOMPARE(slot.button, it == renumbered.end() ? slot.id : it->second);
        buttons.insert(slot.button);
    }
    QCOMPARE(buttons.size(), kSlots.size());
    QCOMPARE(*buttons.begin(), 1);
    QCOMPARE(*buttons.rbegin(), 392);
}

void TestCatalogue::geometry()
{
    for (const PatternSpec &pattern : kPatterns) {
        int previousRight = -1;
        for (int id = pattern.firstSlot; id < pattern.firstSlot + pattern.slotCount; ++id) {
            const SlotSpec &slot = slotSpec(id);
            const double boxCentre = slot.boxX + slot.boxWidth / 2.0;
            const double buttonCentre = slot.buttonX + slot.buttonWidth / 2.0;
            QVERIFY2(std::abs(boxCentre - buttonCentre) <= 5, qPrintable(QStringLiteral("e%1").arg(id)));
            QVERIFY2(slot.boxX > previousRight, qPrintable(QStringLiteral("e%1 overlaps its neighbour").arg(id)));
            previousRight = slot.boxX + slot.boxWidth - 1;
            QVERIFY(previousRight < kFormControlWidth);
            QVERIFY(slot.buttonFontPixels == 11 || slot.buttonFontPixels == 12 || slot.buttonFontPixels == 13);
        }
    }
}

void TestCatalogue::subjects()
{
    for (const PatternSpec &pattern : kPatterns) {
        int subjects = 0;
        for (int id = pattern.firstSlot; id < pattern.firstSlot + pattern.slotCount; ++id)
            subjects += slotSpec(id).role == SlotRole::Subject;
        const bool z8Question = pattern.tense == 7 && pattern.form == 3;
        QCOMPARE(subjects, z8Question ? 0 : 1);
    }
    const PatternSpec &z8 = *findPattern(7, 3);
    QCOMPARE(z8.slotCount, 8);
    QVERIFY(!QString::fromUtf8(z8.structureLabel).contains("ÖZNE"));
}

void TestCatalogue::tensePages()
{
    const int firstForms[] = {3, 1, 0, 0, 1, 3, 3, 3, 3, 3, 3, 3};
    for (int tense = 0; tense < 12; ++tense) {
        QCOMPARE(kTensePages[tense].firstForm, firstForms[tense]);
        QCOMPARE(kTensePages[tense].forms, tense < 3 ? 5 : 4);
        QCOMPARE(QString::fromLatin1(kTensePages[tense].formControl), QStringLiteral("cumle%1").arg(tense));
    }
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
