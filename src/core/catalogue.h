// The sentence pattern catalogue: the twelve tense pages, their form pages, the 51
// sentence patterns and their 392 slots, with captions, label texts, default texts,
// button actions and geometry. Fixed design data; the pages are built from it in a loop.
#pragma once

#include "verbforms.h"

#include <QString>
#include <array>
#include <optional>

namespace core {

// One row of kTensePages. A row's index is the number that PatternSpec::tense holds, so z1 is
// tense 0 and z12 is tense 11; moving a row means renumbering the patterns that belong to it. The
// texts are pointers to string literals, which live as long as the program, so nobody owns or
// frees them.
struct TensePageSpec {
    // The number in the name is one higher than the row's index: kTensePages[7] is z8, the page
    // kStoredTensePage stands for. Mixing the two up opens the neighbouring tense.
    const char *name;  // z1 … z12
    // Each tenseLabel begins with this same English name followed by the word Tense, so a change
    // of wording has to be made in both places; nothing in the table links them.
    const char *caption;  // the tab caption
    // The same name stands in capitals inside tenseLabel, but the one cannot be made from the
    // other with QString::toUpper: that works by the C locale and turns i into I, where Turkish
    // needs İ. The text holds letters outside Latin-1, so it has to be decoded as UTF-8, as
    // wordListFilter does with its prefix.
    const char *hint;  // the Turkish name of the tense, shown in the status line
    // Counts from 0 where the page name counts from 1: z1 goes with cumle0 and z12 with cumle11.
    // This number therefore equals the row's index, and the one in name does not.
    const char *formControl;  // cumle0 … cumle11
    // Must equal the number of kPatterns rows with this tense, as form numbers run from 0 to forms
    // - 1 and findPattern gives nullptr beyond the last row. The twelve values add up to 3 * 5 + 9
    // * 4 = 51, the size of kPatterns, but no assertion compares them. The value also tells which
    // caption array fits the tense: kFormCaptionsFive for 5, kFormCaptionsFour for 4.
    int forms;  // 5 on z1-z3, 4 on the others (no negative question)
    // Has to stay below forms. The same number can mean different pages: 3 on z1 is the negative
    // question, the fourth of five forms, while 3 on z6 is the question-word page, the last of
    // four.
    int firstForm;  // the form page current when the program starts (0-based)
    // The text for the row at kTenseLabelY, above the structure label, which differs from form to
    // form. Being the same for a whole tense, it is held once here and not four or five times in
    // PatternSpec.
    const char *tenseLabel;  // repeated on every form page of the tense
};

// The page stored as current in the window's layout, shown until start-up opens z1.
inline constexpr int kStoredTensePage = 7;  // z8

// The part of the sentence a slot stands for, held apart from what its button does. Negation marks
// just the slots with a separate "not": 45, 59, 82 and 96, on the Present Continuous and Simple
// Past pages. Contracted forms such as don't, hadn't and won't be are Auxiliary, and so are been,
// have and be. A search for negative sentences by this role alone would therefore miss most of
// them; the form number tells more.
enum class SlotRole { Subject, Verb, Object, MannerAdverb, PlaceAdverb, TimeAdverb, QuestionWord, Negation, Auxiliary };

// The form a verb slot wants its word in; the other slots take their word as it is.
inline constexpr std::optional<english::VerbForm> kNoVerbForm = std::nullopt;

// What a slot's button does: show one word class in the grid (and aim at the slot), show
// the question words, or turn an auxiliary to its next form. None: nothing.
enum class SlotAction {
    // The first enumerator, so a value-initialised SlotAction does nothing. No function has a case
    // for it: wordGroupOf reaches its default and gives nullopt, toggledText returns the text
    // unchanged, and isToggle is false. It stands on fixed words such as did (81), had (203) and
    // won't (332).
    None,
    // wordGroupOf turns this into the Pronouns group, whose filter asks for tur = 'zamir'. It is
    // not confined to Subject slots: the Auxiliary slot 171 (been) and the Negation slot 45 (not)
    // carry it too, so neither the role nor the number of subjects can be read from this action.
    ShowPronouns,
    // Occurs once in each of the 51 patterns, on its Verb slot, and so goes together with a
    // verbForm. The list it leads to is the whole verb class; the form wanted by the slot plays no
    // part in the group's filter.
    ShowVerbs,
    // Leads to the Nouns group (tur = 'isim'). In every pattern its slot comes straight after the
    // verb, as 3 follows 2 and 389 follows 388.
    ShowNouns,
    // The three adverb actions lead to groups of one class, tur = 'zarf', told apart by the field
    // genis: 'h' for this one, 'y' for place and 'z' for time.
    ShowMannerAdverbs,
    // Leads to the group with genis = 'y'. Neither this group nor the time adverbs are in
    // kClassButtons, whose adverb button o7 shows manner adverbs, so among the buttons it is the
    // slot's own that leads here.
    ShowPlaceAdverbs,
    // Leads to the group with genis = 'z'. Its slot is the last of every pattern: 6 ends the
    // first, 13 the second and 392 the last.
    ShowTimeAdverbs,
    // Question words are not a WordGroup: wordGroupOf gives nullopt here, just as it does for None
    // and the toggles, so a caller has to test for this action itself. It has the value 7, the
    // last before the toggles; a new action that is no toggle must go above ToggleDont or isToggle
    // will take it for one.
    ShowQuestionWords,
    // The boundary that isToggle compares with, so it must stay the first of the toggles.
    // toggledText tests just the first three characters: "don't" begins with "don" and becomes
    // "doesn't", while "doesn't" begins with "doe" and goes back to "don't", as does any other
    // text. Used by slots 8 and 21.
    ToggleDont,
    // toggledText tests the first four characters: "does" becomes "do", and whatever else the box
    // holds, a plain "do" included, becomes "does". Slots 14 and 29 start as "do", so their first
    // click gives "does".
    ToggleDo,
    // The one toggle with three forms: am, is, are and back to am. "are" has no test of its own;
    // it takes the last branch together with any text that is neither am nor is, so a box the user
    // has changed returns to "am". All five of its slots (37, 44, 51, 58 and 67) are on the
    // Present Continuous pages.
    ToggleBe,
    // Swaps was and were on the Past Continuous slots 112, 125 and 133. As with the other two-form
    // toggles that compare the whole text, anything other than the first form turns into the first
    // form: "were" gives "was", and so does a text typed by hand.
    ToggleWas,
    // Has a single slot, 119. The contracted negative needs an action of its own because ToggleWas
    // compares whole texts: it would turn "wasn't" into "was" and lose the negation.
    ToggleWasnt,
    // Swaps have and has in the two present perfect tenses: slots 141, 154, 162, 170, 185 and 194.
    // The have of the future perfect tenses, such as slot 333, does not toggle, since after will
    // it is the same for every subject.
    ToggleHave,
    // Swaps haven't and hasn't on slots 148 and 178, the negative pages of the two present perfect
    // tenses.
    ToggleHavent,
    // Swaps will and shall, on slot 264 alone. The other slots that hold will, such as 277 and
    // 285, do not toggle, and their captions name the one word where this one reads will/shall.
    ToggleWill,
    // Swaps won't and shan't, on slot 271 alone. A toggle added after this one is recognised by
    // isToggle at once, but also needs its case in toggledText; without it the default branch
    // returns the text unchanged and the button seems dead.
    ToggleWont,
};

// Rests on the order of the enumerators: the toggles stand together at the end, and the test has
// no upper bound. ShowQuestionWords, with the value 7, is false; ToggleDont, with 8, and all after
// it are true. Sorting the enumerators by name would break this without a compile error.
constexpr bool isToggle(SlotAction action) { return action >= SlotAction::ToggleDont; }

// One form page: the tense and form pair by which findPattern finds it, its texts, and the range
// of kSlots it shows. The slots themselves are reached through slotSpec, from firstSlot to
// firstSlot + slotCount - 1. patternNumber works from an entry's address inside kPatterns, so
// entries must be handed on by reference or pointer; a copy has an address outside the table and
// gives no valid number.
struct PatternSpec {
    // The index of a kTensePages row, 0 to 11, and so one less than the number in that page's
    // name: the patterns with 3 here belong to z4.
    int tense;  // 0-based tense page
    // Runs from 0 to one less than the tense's forms. 0, 1 and 2 are the statement, the negative
    // and the question in every tense; 3 is the negative question where there are five forms and
    // the question-word page where there are four; 4 is the question-word page of the first three
    // tenses.
    int form;  // 0-based form page
    // Cannot be worked out from the numbers, so it is stored. The first tense has Turkish words;
    // after that come TabSheet names with gaps, TabSheet13 being followed by TabSheet15. Nor is
    // the number in the name the pattern number: TabSheet55 is pattern 51.
    const char *page;  // the form page's name
    // Counts from 1, like the ids, so the entry's first row is kSlots[firstSlot - 1]. The ranges
    // follow each other without gap or overlap: olumsuzsoru starts at 21 and has 7 slots, 21 to
    // 27, so sorusozcuk starts at 28. A slot added to one pattern shifts firstSlot in all later
    // ones.
    int firstSlot;  // SlotId number of its first slot
    // Between 6 and 10. The statements of the Simple Present and Simple Past have 6, as they need
    // no auxiliary; the question-word page of the last tense has 10, slots 383 to 392. The last
    // five of every pattern are the verb, the object and the manner, place and time adverbs; what
    // varies is the number of slots before them.
    int slotCount;
    // A text written out by hand, not built from the slots. When slots are added, removed or
    // moved, this formula has to be changed as well, since no check compares the two. It is shown
    // in the row at kStructureLabelY.
    const char *structureLabel;
};

// One edit box and the button above it. The rows of kSlots fill the twelve fields by position, and
// the last five are all int, so two swapped numbers still compile. Slot 8 as an example: box e8
// starts with "don't" and spans x 60 to 145, button b8 has the same span and an 11 pixel font, and
// a click on it turns the text to "doesn't".
struct SlotSpec {
    // Always the row's index plus one, which slotSpec relies on to find a row without searching.
    // The patterns' firstSlot, slotName and the lists made by kSlotsWith use the same number.
    int id;  // SlotId "e<id>", the edit box's name
    // Not always the same as id: slots 15 to 35 have their buttons in another order, for example
    // e15 with b32, e16 with b15 and e28 with b34. Outside that range the two agree. Each button
    // number occurs once, but going from a button to its box needs this field; taking b32 for the
    // button of e32 would reach the wrong slot, as it belongs to e15.
    int button;  // the button is "b<button>"
    // For display, not for comparing. The same kind of slot is spelled in several ways, such as
    // "Fiil (Yalın)" and "Fiil (yalın)" or "Fiil (3.biçim)" and "Fiil (3. biçim)"; role and
    // verbForm are the fields to test. It is not the starting text either: slot 216 has the
    // caption "Had" and starts as "had".
    const char *caption;
    // The place in the pattern does not give the role: the subject is the first slot of pattern 1
    // (slot 1), the second of pattern 3 (slot 15) and the third of pattern 4 of the next tense
    // (slot 60). Code that needs, say, the verb should look for the role within the pattern's
    // range.
    SlotRole role;
    // Set on the Verb slots and on no others. Base is a value like the rest and differs from
    // kNoVerbForm, so test for a value before reading it. The form depends on the auxiliary as
    // well as the tense: Past occurs once, on slot 75, the Simple Past statement, while the other
    // Simple Past pages take Base because did already carries the past.
    std::optional<english::VerbForm> verbForm;
    // Given for each row separately and not derived from role: of the two been slots 171 and 179,
    // both Auxiliary, the first shows pronouns and the second does nothing. kSlotsWith gathers the
    // ids that share an action, so a change here also changes those lists.
    SlotAction action;
    // Auxiliary and Negation slots bring their word with them here. On a toggle slot it is the
    // form that toggledText returns to, such as "am" or "was", so the first click moves on to the
    // second form. The case matters there, since the tests are case-sensitive: a slot starting as
    // "Was" would go to "was" on the first click, not to "were". Fixed words may have a capital,
    // as "Did" on slot 88.
    const char *defaultText;
    // Pixels across the form page; the vertical place and height are the same for every box, kBoxY
    // and kBoxHeight. The rightmost boxes, such as slot 102 with 650 + 110, end at 760, inside the
    // 775 of kFormControlWidth. Widening one box means moving those to its right.
    int boxX, boxWidth;
    // Held apart from the box, since the two often differ. On slot 1 the button spans 25 to 105
    // over a box from 5 to 125, both centred on 65; on slot 119 the button, 63 to 153, is wider
    // than its box, 70 to 145, to take the long caption wasn't/weren't.
    int buttonX, buttonWidth;
    // 11, 12 or 13 in this table. It does not follow from the caption or the width: do/does has 12
    // on slot 14 and 13 on slot 29, both with buttons 55 wide, so it has to be set for each slot.
    // A longer caption may need a smaller value here or a wider button.
    int buttonFontPixels;
};

// The captions of the form pages; z4-z12 have no negative question.
inline constexpr std::array<const char *, 5> kFormCaptionsFive = {"Olumlu Cümle", "Olumsuz Cümle", "Soru Cümlesi",
                                                                  "Olumsuz Soru Cümlesi", "Soru Sözcüklü Soru Cümlesi"};
// Agrees with kFormCaptionsFive at 0, 1 and 2 and differs at 3, where the missing negative
// question lets the question-word caption move up. Choose the array by the tense's forms value
// before indexing: with the five-entry array, form 3 of z4 would be headed as a negative question
// though its slots start with a question word.
inline constexpr std::array<const char *, 4> kFormCaptionsFour = {"Olumlu Cümle", "Olumsuz Cümle", "Soru Cümlesi",
                                                                  "Soru Sözcüklü Soru Cümlesi"};

// Rows and sizes of a form page.
inline constexpr int kFormControlX = 5, kFormControlY = 5, kFormControlWidth = 775, kFormControlHeight = 160;
// The rows are stacked by hand: the tense label at 5, the structure label at 25, the buttons from
// 45 to 45 + 25 = 70, then a gap of 5, and the boxes from 75 to 75 + 24 = 99. A larger
// kButtonHeight must stay under 30 or the buttons run into the boxes, unless kBoxY moves too. All
// slots share these rows, which is why SlotSpec has no vertical coordinates.
inline constexpr int kTenseLabelY = 5, kStructureLabelY = 25, kButtonY = 45, kButtonHeight = 25, kBoxY = 75,
                     kBoxHeight = 24, kLabelX = 5;

// One row per entry, as the tables are read and reviewed.
// clang-format off
inline constexpr std::array<TensePageSpec, 12> kTensePages = {{
    {"z1", "Simple Present", "Geniş Zaman", "cumle0", 5, 3, "Simple Present Tense : GENİŞ ZAMAN (Hareketli fiillerle kullanılırken şimdiki zamanı göstermez. Örnek:YapARım)"},
    {"z2", "Present Continuous", "Şimdiki Zaman", "cumle1", 5, 1, "Present Continuous Tense : ŞİMDİKİ ZAMAN (Örnek:YapıYORum)"},
    {"z3", "Simple Past", "Geçmiş Zaman", "cumle2", 5, 0, "Simple Past Tense : GEÇMİŞ ZAMAN (Örnek: Yaptım veya yapardım)"},
    {"z4", "Past Continuous", "Süregelen Geçmiş Zaman", "cumle3", 4, 0, "Past Continuous Tense : SÜREGELEN GEÇMİŞ ZAMAN (Örnek: Yapıyordum veya yapmaktaydım)"},
    {"z5", "Present Perfect", "Şimdi öncesi Zaman", "cumle4", 4, 1, "Present Perfect Tense : ŞİMDİ ÖNCESİ ZAMAN (Örnek: Yapmışımdır)"},
    {"z6", "Present Perfect Continuous", "Süregelen Şimdi Öncesi Zaman", "cumle5", 4, 3, "Present Perfect Continuous Tense : SÜREGELEN ŞİMDİ ÖNCESİ ZAMAN (Örnek: Yapıyorum)"},
    {"z7", "Past Perfect", "Geçmiş Öncesi Zaman", "cumle6", 4, 3, "Past Perfect Tense : GEÇMİŞ ÖNCESİ ZAMAN (Örnek: Yapmıştım)"},
    {"z8", "Past Perfect Continuous", "Süregelen Geçmiş Öncesi Zaman", "cumle7", 4, 3, "Past Perfect Continuous Tense : SÜREGELEN GEÇMİŞ ÖNCESİ ZAMAN (Örnek: Yapıyorum)"},
    {"z9", "Future", "Gelecek Zaman", "cumle8", 4, 3, "Future Tense : GELECEK ZAMAN (Örnek: Yapacağım)"},
    {"z10", "Future Continuous", "Süregelen Gelecek Zaman", "cumle9", 4, 3, "Future Continuous Tense : SÜREGELEN GELECEK ZAMAN (Örnek: Yapıyor olacağım)"},
    {"z11", "Future Perfect", "Gelecek Öncesi Zaman", "cumle10", 4, 3, "Future Perfect Tense : GELECEK ÖNCESİ ZAMAN (Örnek: Yapmış olacağım)"},
    {"z12", "Future Perfect Continuous", "Süregelen Gelecek Öncesi zaman", "cumle11", 4, 3, "Future Perfect Continuous Tense : SÜREGELEN GELECEK ÖNCESİ ZAMAN (Örnek: ...den beri yapıyor olacağım)"},
}};

// Sorted by tense, then form, with each firstSlot following on from the entry before. The order
// matters, as patternNumber is the index plus one and names the controls zl<k> and y<k>: an entry
// put in the middle renumbers all after it. For example, {7, 0} comes after 15 entries of the
// first three tenses and 16 of the next four, so it has index 31 and number 32. The forms values
// in kTensePages must agree with the number of rows each tense has here.
inline constexpr std::array<PatternSpec, 51> kPatterns = {{
    {0, 0, "olumlu", 1, 6, "Olumlu cümle yapısı : ÖZNE + FİİL + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {0, 1, "olumsuz", 7, 7, "Olumsuz cümle yapısı : ÖZNE + don't / doesn't + FİİLİN YALIN BİÇİMİ+[NESNE]+[HAL ZARFI]+[YER ZARFI] + ZAMAN ZARFI]"},
    {0, 2, "soru", 14, 7, "Soru cümle yapısı : Yardımcı Fiil + ÖZNE + FİİLİN YALIN BİÇİMİ + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {0, 3, "olumsuzsoru", 21, 7, "Olumsuz soru cümle yapısı : Yar. Fiil (NOT) + ÖZNE + FİİL (Yalın) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {0, 4, "sorusozcuk", 28, 8, "Soru sözcüklü cümle yapısı : Soru Sözcüğü+Yar. Fiil+ÖZNE+FİİL+[NESNE]+[HAL ZARFI]+[YER ZARFI]+ZAMAN ZARFI]"},
    {1, 0, "TabSheet1", 36, 7, "Olumlu cümle yapısı : ÖZNE + am/is/are + FİİL(ing) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {1, 1, "TabSheet2", 43, 8, "Olumsuz cümle yapısı : ÖZNE + am/is/are (NOT) + FİİL(ing) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {1, 2, "TabSheet3", 51, 7, "Soru cümle yapısı : am/is/are + ÖZNE + FİİL(ing) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {1, 3, "TabSheet4", 58, 8, "Olumsuz soru cümle yapısı : am/is/are (NOT) + ÖZNE + FİİL (ing) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {1, 4, "TabSheet5", 66, 8, "Soru sözcüklü cümle yapısı:Soru Sözcüğü+am/is/are+ÖZNE+FİİL(ing)+[NESNE]+[HAL ZARFI]+[YER ZARFI]+ZAMAN ZARFI]"},
    {2, 0, "TabSheet6", 74, 6, "Olumlu cümle yapısı : ÖZNE + FİİL(ikinci biçimi) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {2, 1, "TabSheet7", 80, 8, "Olumsuz cümle yapısı : ÖZNE + DID NOT + FİİLİN YALIN BİÇİMİ+[NESNE]+[HAL ZARFI]+[YER ZARFI] + ZAMAN ZARFI]"},
    {2, 2, "TabSheet8", 88, 7, "Soru cümle yapısı : DID + ÖZNE + FİİLİN YALIN BİÇİMİ + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {2, 3, "TabSheet9", 95, 8, "Olumsuz soru cümle yapısı : DID NOT + ÖZNE + FİİL (Yalın) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {2, 4, "TabSheet10", 103, 8, "Soru sözcüklü cümle yapısı : Soru Sözcüğü+DID+ÖZNE+FİİL(Yalın)+[NESNE]+[HAL ZARFI]+[YER ZARFI]+ZAMAN ZARFI]"},
    {3, 0, "TabSheet11", 111, 7, "Olumlu cümle yapısı : ÖZNE + was/were + FİİL(ing) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {3, 1, "TabSheet12", 118, 7, "Olumsuz cümle yapısı : ÖZNE + wasn't / weren't + FİİL(ing)+[NESNE]+[HAL ZARFI]+[YER ZARFI] + ZAMAN ZARFI]"},
    {3, 2, "TabSheet13", 125, 7, "Soru cümle yapısı : was/were + ÖZNE + FİİL(ing) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {3, 3, "TabSheet15", 132, 8, "Soru sözcüklü cümle yapısı:Soru Sözcüğü+was/were+ÖZNE+FİİL(ing)+[NESNE]+[HAL ZARFI]+[YER ZARFI]+ZAMAN ZARFI]"},
    {4, 0, "TabSheet16", 140, 7, "Olumlu cümle yapısı : ÖZNE + have/has + FİİL(üçüncü biçimi) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {4, 1, "TabSheet17", 147, 7, "Olumsuz cümle yapısı:ÖZNE+haven't / hasn't+FİİL(üçüncü biçimi)+[NESNE]+[HAL ZARFI]+[YER ZARFI] + ZAMAN ZARFI]"},
    {4, 2, "TabSheet18", 154, 7, "Soru cümle yapısı : have/has + ÖZNE + FİİL(üçüncü biçimi) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {4, 3, "TabSheet20", 161, 8, "Soru sözcüklü cümle yapısı:Soru Sözcüğü+have/has+ÖZNE+FİİL(3. biçimi)+[Nesne]+[Hal Zarfı]+[Yer Zarfı]+Zaman Zarfı]"},
    {5, 0, "TabSheet21", 169, 8, "Olumlu cümle yapısı : ÖZNE + have / has BEEN + FİİL(ing) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {5, 1, "TabSheet22", 177, 8, "Olumsuz cümle yapısı : ÖZNE + haven't / hasn't BEEN + FİİL(ing)+[NESNE]+[HAL ZARFI]+[YER ZARFI] + ZAMAN ZARFI]"},
    {5, 2, "TabSheet23", 185, 8, "Soru cümle yapısı : have / has + ÖZNE + BEEN + FİİL(ing) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {5, 3, "TabSheet25", 193, 9, "Soru sözcüklü cümle yapısı:Soru Sözcüğü+have/has+ÖZNE+BEEN+FİİL(ing)+[Nesne]+[Hel Zarfı]+[Yer Zarfı]+Zaman Zarfı]"},
    {6, 0, "TabSheet26", 202, 7, "Olumlu cümle yapısı : ÖZNE + HAD + FİİL(üçüncü biçimi) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {6, 1, "TabSheet27", 209, 7, "Olumsuz cümle yapısı : ÖZNE + hadn't + FİİL(üçüncü biçimi)+[NESNE]+[HAL ZARFI]+[YER ZARFI] + ZAMAN ZARFI]"},
    {6, 2, "TabSheet28", 216, 7, "Soru cümle yapısı : HAD + ÖZNE + FİİL(üçüncü biçim) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {6, 3, "TabSheet30", 223, 8, "Soru sözcüklü cümle yapısı:Soru Sözcüğü+HAD+ÖZNE+FİİL(3.biçimi)+[NESNE]+[HAL ZARFI]+[YER ZARFI]+ZAMAN ZARFI]"},
    {7, 0, "TabSheet31", 231, 8, "Olumlu cümle yapısı : ÖZNE + HAD + BEEN + FİİL(ing) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {7, 1, "TabSheet32", 239, 8, "Olumsuz cümle yapısı : ÖZNE + hadn't + BEEN + FİİL(ing) + [NESNE]+[HAL ZARFI]+[YER ZARFI] + ZAMAN ZARFI]"},
    {7, 2, "TabSheet33", 247, 8, "Soru cümle yapısı : HAD + ÖZNE + BEEN + FİİL(ing) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {7, 3, "TabSheet35", 255, 8, "Soru sözcüklü cümle yapısı : Soru Sözcüğü+HAD+BEEN+FİİL(ing)+[NESNE]+[HAL ZARFI]+[YER ZARFI]+ZAMAN ZARFI]"},
    {8, 0, "TabSheet36", 263, 7, "Olumlu cümle yapısı : ÖZNE + will/shall + FİİL(yalın) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {8, 1, "TabSheet37", 270, 7, "Olumsuz cümle yapısı : ÖZNE + won't / shan't + FİİL(yalın)+[NESNE]+[HAL ZARFI]+[YER ZARFI] + ZAMAN ZARFI]"},
    {8, 2, "TabSheet38", 277, 7, "Soru cümle yapısı : will + ÖZNE + FİİLİN YALIN BİÇİMİ + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {8, 3, "TabSheet40", 284, 8, "Soru sözcüklü cümle yapısı : Soru Sözcüğü+will+ÖZNE+FİİL(yalın)+[NESNE]+[HAL ZARFI]+[YER ZARFI]+ZAMAN ZARFI]"},
    {9, 0, "TabSheet41", 292, 7, "Olumlu cümle yapısı : ÖZNE + will be + FİİL(ing) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {9, 1, "TabSheet42", 299, 7, "Olumsuz cümle yapısı : ÖZNE + won't be + FİİL(ing) +[NESNE]+[HAL ZARFI]+[YER ZARFI] + ZAMAN ZARFI]"},
    {9, 2, "TabSheet43", 306, 8, "Soru cümle yapısı : will + ÖZNE + BE + FİİL(ing) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {9, 3, "TabSheet45", 314, 9, "Soru sözcüklü cümle yapısı : Soru Sözcüğü+will+ÖZNE+BE+FİİL(ing)+[NESNE]+[HAL ZARFI]+[YER ZARFI]+ZAMAN ZARFI]"},
    {10, 0, "TabSheet46", 323, 8, "Olumlu cümle yapısı : ÖZNE + will + HAVE + FİİL(üçüncü biçimi) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {10, 1, "TabSheet47", 331, 8, "Olumsuz cümle yapısı : ÖZNE + won't + HAVE + FİİL(üçüncü biçim)+[NESNE]+[HAL ZARFI]+[YER ZARFI] + ZAMAN ZARFI]"},
    {10, 2, "TabSheet48", 339, 8, "Soru cümle yapısı : will + ÖZNE + HAVE + FİİL(üçüncü biçimi) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {10, 3, "TabSheet50", 347, 9, "Soru sözcüklü cümle yapısı:Soru Sözcüğü+will+ÖZNE+HAVE+FİİL(3. biçimi)+[Nesne]+[Hal Zarfı]+[Yer Zarfı]+Zaman Zarfı]"},
    {11, 0, "TabSheet51", 356, 9, "Olumlu cümle yapısı : ÖZNE + will + HAVE + BEEN + FİİL(ing) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {11, 1, "TabSheet52", 365, 9, "Olumsuz cümle yapısı:ÖZNE+won't+HAVE+BEEN+FİİL(ing)+[NESNE]+[HAL ZARFI]+[YER ZARFI] + ZAMAN ZARFI]"},
    {11, 2, "TabSheet53", 374, 9, "Soru cümle yapısı : will + ÖZNE + HAVE + BEEN +FİİL(ing) + [NESNE] + [HAL ZARFI] + [YER ZARFI] + ZAMAN ZARFI]"},
    {11, 3, "TabSheet55", 383, 10, "Soru sözcüklü cümle yapısı:Soru Sözcüğü+will+ÖZNE+HAVE+BEEN+FİİL(ing)+[Nesne]+[Hal Zarfı]+[Yer Zarfı]+Zaman Zarfı]"},
}};

// Row i must hold id i + 1, with no gaps, because slotSpec indexes by id and does not compare it.
// The rows of one pattern stand together in reading order, left to right, within the range its
// PatternSpec gives. A row put in the middle changes the id, and with it the name e<id>, of every
// later slot, and the firstSlot of every later pattern. The assertion below the table compares
// only the end of the last pattern with the table's size, so shifted ids or a wrong range further
// up pass it.
inline constexpr std::array<SlotSpec, 392> kSlots = {{
    {1, 1, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 120, 25, 80, 13},
    {2, 2, "Fiil (Yalın)", SlotRole::Verb, english::VerbForm::Base, SlotAction::ShowVerbs, "", 130, 120, 150, 80, 13},
    {3, 3, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {4, 4, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {5, 5, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {6, 6, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {7, 7, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 50, 5, 50, 13},
    {8, 8, "don't/doesn't", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleDont, "don't", 60, 85, 60, 85, 11},
    {9, 9, "Fiil (Yalın)", SlotRole::Verb, english::VerbForm::Base, SlotAction::ShowVerbs, "", 150, 100, 150, 100, 13},
    {10, 10, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {11, 11, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {12, 12, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {13, 13, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {14, 14, "do/does", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleDo, "do", 0, 60, 5, 55, 12},
    {15, 32, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 65, 60, 75, 40, 13},
    {16, 15, "Fiil (Yalın)", SlotRole::Verb, english::VerbForm::Base, SlotAction::ShowVerbs, "", 130, 120, 150, 80, 13},
    {17, 19, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {18, 16, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {19, 17, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {20, 18, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {21, 33, "don't/doesn't", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleDont, "don't", 5, 80, 5, 80, 11},
    {22, 20, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 90, 55, 90, 55, 13},
    {23, 21, "Fiil (Yalın)", SlotRole::Verb, english::VerbForm::Base, SlotAction::ShowVerbs, "", 150, 100, 150, 100, 13},
    {24, 22, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {25, 23, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {26, 24, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {27, 25, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {28, 34, "Soru", SlotRole::QuestionWord, kNoVerbForm, SlotAction::ShowQuestionWords, "", 0, 40, 0, 40, 13},
    {29, 35, "do/does", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleDo, "do", 45, 55, 45, 55, 13},
    {30, 26, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 105, 60, 115, 40, 13},
    {31, 27, "Fiil (Yalın)", SlotRole::Verb, english::VerbForm::Base, SlotAction::ShowVerbs, "", 170, 80, 170, 80, 13},
    {32, 28, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {33, 29, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {34, 30, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {35, 31, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {36, 36, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 60, 15, 40, 13},
    {37, 37, "am/is/are", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleBe, "am", 68, 60, 68, 60, 11},
    {38, 38, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 130, 120, 150, 80, 13},
    {39, 39, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {40, 40, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {41, 41, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {42, 42, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {43, 43, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 60, 15, 40, 13},
    {44, 44, "am/is/are", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleBe, "am", 70, 55, 70, 55, 11},
    {45, 45, "not", SlotRole::Negation, kNoVerbForm, SlotAction::ShowPronouns, "not", 141, 60, 151, 40, 13},
    {46, 46, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 220, 100, 230, 80, 13},
    {47, 47, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 325, 100, 335, 80, 13},
    {48, 48, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 430, 100, 440, 80, 13},
    {49, 49, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 535, 100, 545, 80, 13},
    {50, 50, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 640, 100, 650, 80, 13},
    {51, 51, "am/is/are", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleBe, "am", 0, 60, 5, 55, 11},
    {52, 52, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 65, 60, 75, 40, 13},
    {53, 53, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 130, 120, 150, 80, 13},
    {54, 54, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {55, 55, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {56, 56, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {57, 57, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {58, 58, "am/is/are", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleBe, "am", 0, 60, 5, 55, 11},
    {59, 59, "not", SlotRole::Negation, kNoVerbForm, SlotAction::ShowPronouns, "not", 65, 60, 75, 40, 13},
    {60, 60, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 130, 40, 130, 40, 13},
    {61, 61, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 175, 110, 195, 80, 13},
    {62, 62, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 290, 110, 305, 80, 13},
    {63, 63, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 405, 110, 420, 80, 13},
    {64, 64, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 520, 110, 535, 80, 13},
    {65, 65, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 635, 110, 650, 80, 13},
    {66, 66, "Soru", SlotRole::QuestionWord, kNoVerbForm, SlotAction::ShowQuestionWords, "", 0, 40, 0, 40, 13},
    {67, 67, "am/is/are", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleBe, "am", 45, 55, 45, 55, 11},
    {68, 68, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 105, 60, 115, 40, 13},
    {69, 69, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 170, 80, 180, 60, 13},
    {70, 70, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {71, 71, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {72, 72, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {73, 73, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {74, 74, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 120, 25, 80, 13},
    {75, 75, "Fiil (2.biçimi)", SlotRole::Verb, english::VerbForm::Past, SlotAction::ShowVerbs, "", 130, 120, 150, 90, 13},
    {76, 76, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {77, 77, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {78, 78, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {79, 79, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {80, 80, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 60, 15, 40, 13},
    {81, 81, "did", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "did", 70, 55, 70, 55, 13},
    {82, 82, "not", SlotRole::Negation, kNoVerbForm, SlotAction::None, "not", 130, 45, 130, 45, 13},
    {83, 83, "Fiil (Yalın)", SlotRole::Verb, english::VerbForm::Base, SlotAction::ShowVerbs, "", 180, 110, 200, 80, 13},
    {84, 84, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 295, 110, 315, 80, 13},
    {85, 85, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 410, 110, 430, 80, 13},
    {86, 86, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 525, 110, 545, 80, 13},
    {87, 87, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 640, 110, 655, 80, 13},
    {88, 88, "Did", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "Did", 0, 60, 5, 55, 13},
    {89, 89, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 65, 60, 75, 40, 13},
    {90, 90, "Fiil (Yalın)", SlotRole::Verb, english::VerbForm::Base, SlotAction::ShowVerbs, "", 130, 120, 150, 80, 13},
    {91, 91, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {92, 92, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {93, 93, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {94, 94, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {95, 95, "Did", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "Did", 0, 60, 5, 55, 13},
    {96, 96, "not", SlotRole::Negation, kNoVerbForm, SlotAction::None, "not", 65, 60, 75, 40, 13},
    {97, 97, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 127, 60, 139, 40, 13},
    {98, 98, "Fiil (yalın)", SlotRole::Verb, english::VerbForm::Base, SlotAction::ShowVerbs, "", 190, 110, 210, 80, 13},
    {99, 99, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 305, 110, 325, 80, 13},
    {100, 100, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 420, 110, 440, 80, 13},
    {101, 101, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 535, 110, 555, 80, 13},
    {102, 102, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 650, 110, 670, 80, 13},
    {103, 103, "Soru", SlotRole::QuestionWord, kNoVerbForm, SlotAction::ShowQuestionWords, "", 0, 40, 0, 40, 13},
    {104, 104, "did", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "did", 45, 55, 45, 55, 13},
    {105, 105, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 105, 60, 115, 40, 13},
    {106, 106, "Fiil (Yalın)", SlotRole::Verb, english::VerbForm::Base, SlotAction::ShowVerbs, "", 170, 80, 175, 75, 13},
    {107, 107, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {108, 108, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {109, 109, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {110, 110, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {111, 111, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 110, 25, 80, 13},
    {112, 112, "was/were", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleWas, "was", 122, 60, 122, 60, 11},
    {113, 113, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 190, 110, 210, 80, 13},
    {114, 114, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 305, 110, 325, 80, 13},
    {115, 115, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 420, 110, 440, 80, 13},
    {116, 116, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 535, 110, 555, 80, 13},
    {117, 117, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 650, 110, 665, 80, 13},
    {118, 118, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 60, 15, 40, 13},
    {119, 119, "wasn't/weren't", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleWasnt, "wasn't", 70, 75, 63, 90, 11},
    {120, 120, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 150, 100, 160, 80, 13},
    {121, 121, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {122, 122, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {123, 123, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {124, 124, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {125, 125, "was/were", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleWas, "was", 0, 60, 2, 60, 11},
    {126, 126, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 65, 60, 75, 40, 13},
    {127, 127, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 130, 120, 150, 80, 13},
    {128, 128, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {129, 129, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {130, 130, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {131, 131, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {132, 132, "Soru", SlotRole::QuestionWord, kNoVerbForm, SlotAction::ShowQuestionWords, "", 0, 40, 0, 40, 13},
    {133, 133, "was/were", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleWas, "was", 45, 55, 45, 60, 11},
    {134, 134, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 105, 60, 115, 40, 13},
    {135, 135, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 170, 80, 175, 70, 13},
    {136, 136, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {137, 137, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {138, 138, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {139, 139, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {140, 140, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 110, 25, 80, 13},
    {141, 141, "have/has", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleHave, "have", 123, 60, 125, 60, 11},
    {142, 142, "Fiil (3.biçim)", SlotRole::Verb, english::VerbForm::Participle, SlotAction::ShowVerbs, "", 190, 110, 205, 85, 13},
    {143, 143, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 305, 110, 325, 80, 13},
    {144, 144, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 420, 110, 440, 80, 13},
    {145, 145, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 535, 110, 550, 80, 13},
    {146, 146, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 650, 110, 665, 80, 13},
    {147, 147, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 55, 15, 40, 13},
    {148, 148, "haven't/hasn't", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleHavent, "haven't", 65, 80, 62, 85, 11},
    {149, 149, "Fiil (3. biçim)", SlotRole::Verb, english::VerbForm::Participle, SlotAction::ShowVerbs, "", 150, 100, 150, 100, 13},
    {150, 150, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {151, 151, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {152, 152, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {153, 153, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {154, 154, "have/has", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleHave, "have", 0, 60, 5, 55, 11},
    {155, 155, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 65, 60, 75, 40, 13},
    {156, 156, "Fiil (3.biçim)", SlotRole::Verb, english::VerbForm::Participle, SlotAction::ShowVerbs, "", 130, 120, 145, 90, 13},
    {157, 157, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {158, 158, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {159, 159, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {160, 160, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {161, 161, "Soru", SlotRole::QuestionWord, kNoVerbForm, SlotAction::ShowQuestionWords, "", 0, 40, 0, 40, 13},
    {162, 162, "have/has", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleHave, "have", 45, 65, 45, 65, 11},
    {163, 163, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 115, 50, 120, 40, 13},
    {164, 164, "Fiil (3.biçim)", SlotRole::Verb, english::VerbForm::Participle, SlotAction::ShowVerbs, "", 170, 80, 170, 80, 13},
    {165, 165, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {166, 166, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {167, 167, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {168, 168, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {169, 169, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 80, 5, 80, 13},
    {170, 170, "have/has", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleHave, "have", 90, 60, 90, 60, 11},
    {171, 171, "been", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ShowPronouns, "been", 160, 60, 160, 60, 11},
    {172, 172, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 230, 100, 245, 80, 13},
    {173, 173, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 335, 100, 350, 80, 13},
    {174, 174, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 440, 100, 455, 80, 13},
    {175, 175, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 545, 100, 555, 80, 13},
    {176, 176, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 650, 100, 660, 80, 13},
    {177, 177, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 60, 15, 40, 13},
    {178, 178, "haven't/hasn't", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleHavent, "haven't", 70, 95, 70, 95, 13},
    {179, 179, "been", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "been", 170, 55, 170, 55, 13},
    {180, 180, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 230, 100, 245, 80, 13},
    {181, 181, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 335, 100, 350, 80, 13},
    {182, 182, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 440, 100, 455, 80, 13},
    {183, 183, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 545, 100, 560, 80, 13},
    {184, 184, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 650, 100, 660, 80, 13},
    {185, 185, "have/has", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleHave, "have", 0, 60, 5, 55, 11},
    {186, 186, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 75, 60, 75, 60, 13},
    {187, 187, "been", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ShowPronouns, "been", 150, 60, 150, 60, 13},
    {188, 188, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 230, 100, 240, 80, 13},
    {189, 189, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 335, 100, 345, 80, 13},
    {190, 190, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 440, 100, 450, 80, 13},
    {191, 191, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 545, 100, 555, 80, 13},
    {192, 192, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 650, 100, 660, 80, 13},
    {193, 193, "Soru", SlotRole::QuestionWord, kNoVerbForm, SlotAction::ShowQuestionWords, "", 0, 40, 0, 40, 13},
    {194, 194, "have/has", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleHave, "have", 45, 55, 45, 55, 11},
    {195, 195, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 105, 60, 115, 40, 13},
    {196, 196, "been", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ShowPronouns, "been", 170, 45, 170, 45, 13},
    {197, 197, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 220, 80, 230, 65, 13},
    {198, 198, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 305, 110, 325, 80, 13},
    {199, 199, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 420, 110, 440, 80, 13},
    {200, 200, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 535, 110, 555, 80, 13},
    {201, 201, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 650, 110, 665, 80, 13},
    {202, 202, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 60, 5, 60, 13},
    {203, 203, "had", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "had", 69, 60, 69, 60, 13},
    {204, 204, "Fiil (3.biçimi)", SlotRole::Verb, english::VerbForm::Participle, SlotAction::ShowVerbs, "", 130, 120, 145, 90, 13},
    {205, 205, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {206, 206, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {207, 207, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {208, 208, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {209, 209, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 60, 15, 40, 13},
    {210, 210, "hadn't", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "hadn't", 70, 55, 70, 55, 13},
    {211, 211, "Fiil (3.biçimi)", SlotRole::Verb, english::VerbForm::Participle, SlotAction::ShowVerbs, "", 130, 120, 145, 90, 13},
    {212, 212, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {213, 213, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {214, 214, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {215, 215, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {216, 216, "Had", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "had", 0, 60, 5, 55, 13},
    {217, 217, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 65, 60, 75, 40, 13},
    {218, 218, "Fiil (3.biçim)", SlotRole::Verb, english::VerbForm::Participle, SlotAction::ShowVerbs, "", 130, 120, 145, 90, 13},
    {219, 219, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {220, 220, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {221, 221, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {222, 222, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {223, 223, "Soru", SlotRole::QuestionWord, kNoVerbForm, SlotAction::ShowQuestionWords, "", 0, 40, 0, 40, 13},
    {224, 224, "had", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "had", 45, 55, 45, 55, 13},
    {225, 225, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 105, 60, 115, 40, 13},
    {226, 226, "Fiil (3.biçim)", SlotRole::Verb, english::VerbForm::Participle, SlotAction::ShowVerbs, "", 170, 80, 175, 75, 12},
    {227, 227, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {228, 228, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {229, 229, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {230, 230, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {231, 231, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 60, 5, 60, 13},
    {232, 232, "had", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ShowPronouns, "had", 68, 60, 68, 60, 13},
    {233, 233, "been", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ShowPronouns, "been", 132, 50, 132, 50, 13},
    {234, 234, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 185, 70, 185, 70, 13},
    {235, 235, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {236, 236, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {237, 237, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {238, 238, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {239, 239, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 60, 15, 40, 13},
    {240, 240, "hadn't", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "hadn't", 70, 55, 70, 55, 13},
    {241, 241, "been", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "been", 126, 55, 126, 55, 13},
    {242, 242, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 185, 70, 185, 70, 13},
    {243, 243, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {244, 244, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {245, 245, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {246, 246, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {247, 247, "Had", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "Had", 0, 60, 5, 55, 13},
    {248, 248, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 65, 60, 75, 40, 13},
    {249, 249, "been", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ShowPronouns, "been", 127, 55, 127, 55, 13},
    {250, 250, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 185, 70, 185, 70, 13},
    {251, 251, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {252, 252, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {253, 253, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {254, 254, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {255, 255, "Soru", SlotRole::QuestionWord, kNoVerbForm, SlotAction::ShowQuestionWords, "", 0, 60, 0, 60, 13},
    {256, 256, "had", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "had", 63, 60, 65, 60, 13},
    {257, 257, "been", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "been", 125, 60, 127, 60, 13},
    {258, 258, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 190, 110, 210, 75, 13},
    {259, 259, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 305, 110, 325, 80, 13},
    {260, 260, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 420, 110, 440, 80, 13},
    {261, 261, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 535, 110, 555, 80, 13},
    {262, 262, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 650, 110, 665, 80, 13},
    {263, 263, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 60, 5, 60, 13},
    {264, 264, "will/shall", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleWill, "will", 69, 60, 69, 60, 12},
    {265, 265, "Fiil (yalın)", SlotRole::Verb, english::VerbForm::Base, SlotAction::ShowVerbs, "", 130, 120, 150, 80, 13},
    {266, 266, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {267, 267, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {268, 268, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {269, 269, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {270, 270, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 60, 15, 40, 13},
    {271, 271, "won't/shan't", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ToggleWont, "won't", 70, 75, 70, 75, 11},
    {272, 272, "Fiil (Yalın)", SlotRole::Verb, english::VerbForm::Base, SlotAction::ShowVerbs, "", 150, 100, 150, 100, 13},
    {273, 273, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {274, 274, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {275, 275, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {276, 276, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {277, 277, "Will", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "will", 0, 60, 5, 55, 13},
    {278, 278, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 65, 60, 75, 40, 13},
    {279, 279, "Fiil (Yalın)", SlotRole::Verb, english::VerbForm::Base, SlotAction::ShowVerbs, "", 130, 120, 150, 80, 13},
    {280, 280, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {281, 281, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {282, 282, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {283, 283, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {284, 284, "Soru", SlotRole::QuestionWord, kNoVerbForm, SlotAction::ShowQuestionWords, "", 0, 40, 0, 40, 13},
    {285, 285, "will", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "will", 45, 55, 45, 55, 13},
    {286, 286, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 105, 60, 115, 40, 13},
    {287, 287, "Fiil (yalın)", SlotRole::Verb, english::VerbForm::Base, SlotAction::ShowVerbs, "", 170, 80, 175, 75, 13},
    {288, 288, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {289, 289, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {290, 290, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {291, 291, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {292, 292, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 60, 5, 60, 13},
    {293, 293, "will be", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ShowPronouns, "will be", 69, 60, 69, 60, 13},
    {294, 294, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 130, 120, 150, 80, 13},
    {295, 295, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {296, 296, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {297, 297, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {298, 298, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {299, 299, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 60, 15, 40, 13},
    {300, 300, "won't be", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "won't be", 70, 70, 70, 70, 13},
    {301, 301, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 145, 110, 145, 110, 13},
    {302, 302, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {303, 303, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {304, 304, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {305, 305, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {306, 306, "Will", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "will", 0, 60, 5, 55, 13},
    {307, 307, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 65, 60, 75, 40, 13},
    {308, 308, "be", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ShowPronouns, "be", 130, 40, 130, 40, 13},
    {309, 309, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 175, 80, 175, 80, 13},
    {310, 310, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {311, 311, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {312, 312, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {313, 313, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {314, 314, "Soru", SlotRole::QuestionWord, kNoVerbForm, SlotAction::ShowQuestionWords, "", 0, 40, 0, 40, 13},
    {315, 315, "will", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "will", 45, 45, 45, 45, 13},
    {316, 316, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 95, 40, 95, 40, 13},
    {317, 317, "be", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ShowPronouns, "be", 138, 40, 138, 40, 13},
    {318, 318, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 180, 70, 180, 70, 13},
    {319, 319, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {320, 320, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {321, 321, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {322, 322, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {323, 323, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 50, 5, 50, 13},
    {324, 324, "will", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ShowPronouns, "will", 61, 50, 61, 50, 13},
    {325, 325, "have", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ShowPronouns, "have", 117, 50, 117, 50, 13},
    {326, 326, "Fiil (3.biçim)", SlotRole::Verb, english::VerbForm::Participle, SlotAction::ShowVerbs, "", 170, 80, 170, 80, 12},
    {327, 327, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {328, 328, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {329, 329, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {330, 330, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {331, 331, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 60, 15, 40, 13},
    {332, 332, "won't", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "won't", 70, 45, 70, 45, 13},
    {333, 333, "have", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "have", 120, 45, 120, 45, 13},
    {334, 334, "Fiil (3. biçim)", SlotRole::Verb, english::VerbForm::Participle, SlotAction::ShowVerbs, "", 170, 80, 170, 80, 12},
    {335, 335, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {336, 336, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {337, 337, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {338, 338, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {339, 339, "Will", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "Will", 0, 60, 5, 55, 13},
    {340, 340, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 65, 60, 65, 60, 13},
    {341, 341, "have", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ShowPronouns, "have", 128, 40, 128, 40, 13},
    {342, 342, "Fiil (3. biçim)", SlotRole::Verb, english::VerbForm::Participle, SlotAction::ShowVerbs, "", 170, 80, 170, 80, 12},
    {343, 343, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 255, 120, 275, 80, 13},
    {344, 344, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 380, 120, 400, 80, 13},
    {345, 345, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 505, 120, 525, 80, 13},
    {346, 346, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 630, 120, 650, 80, 13},
    {347, 347, "Soru", SlotRole::QuestionWord, kNoVerbForm, SlotAction::ShowQuestionWords, "", 0, 40, 0, 40, 13},
    {348, 348, "will", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "will", 45, 55, 45, 55, 13},
    {349, 349, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 105, 60, 115, 40, 13},
    {350, 350, "have", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ShowPronouns, "have", 168, 50, 168, 50, 13},
    {351, 351, "Fiil (3.biçim)", SlotRole::Verb, english::VerbForm::Participle, SlotAction::ShowVerbs, "", 220, 80, 225, 75, 12},
    {352, 352, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 305, 110, 325, 80, 13},
    {353, 353, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 420, 110, 440, 80, 13},
    {354, 354, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 535, 110, 555, 80, 13},
    {355, 355, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 650, 110, 665, 80, 13},
    {356, 356, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 50, 5, 50, 13},
    {357, 357, "will", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ShowPronouns, "will", 61, 50, 61, 50, 13},
    {358, 358, "have", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ShowPronouns, "have", 117, 50, 117, 50, 13},
    {359, 359, "been", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ShowPronouns, "been", 173, 50, 173, 50, 13},
    {360, 360, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 225, 75, 225, 75, 13},
    {361, 361, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 305, 110, 325, 80, 13},
    {362, 362, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 420, 110, 435, 80, 13},
    {363, 363, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 535, 110, 555, 80, 13},
    {364, 364, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 650, 110, 665, 80, 13},
    {365, 365, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 5, 60, 15, 40, 13},
    {366, 366, "won't", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "won't", 70, 55, 70, 55, 13},
    {367, 367, "have", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "have", 130, 40, 130, 40, 13},
    {368, 368, "been", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "been", 175, 40, 175, 40, 13},
    {369, 369, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 220, 80, 220, 80, 13},
    {370, 370, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 305, 110, 325, 80, 13},
    {371, 371, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 420, 110, 440, 80, 13},
    {372, 372, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 535, 110, 550, 80, 13},
    {373, 373, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 650, 110, 665, 80, 13},
    {374, 374, "Will", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "Will", 5, 40, 5, 40, 13},
    {375, 375, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 50, 60, 50, 60, 13},
    {376, 376, "have", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "have", 115, 45, 115, 45, 13},
    {377, 377, "been", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "been", 168, 45, 168, 45, 13},
    {378, 378, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 220, 80, 220, 80, 13},
    {379, 379, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 305, 110, 325, 80, 13},
    {380, 380, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 420, 110, 440, 80, 13},
    {381, 381, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 535, 110, 555, 80, 13},
    {382, 382, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 650, 110, 665, 80, 13},
    {383, 383, "Soru", SlotRole::QuestionWord, kNoVerbForm, SlotAction::ShowQuestionWords, "", 0, 40, 0, 40, 13},
    {384, 384, "will", SlotRole::Auxiliary, kNoVerbForm, SlotAction::None, "will", 45, 40, 45, 40, 13},
    {385, 385, "Özne", SlotRole::Subject, kNoVerbForm, SlotAction::ShowPronouns, "", 90, 40, 90, 40, 13},
    {386, 386, "have", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ShowPronouns, "have", 135, 40, 135, 40, 13},
    {387, 387, "been", SlotRole::Auxiliary, kNoVerbForm, SlotAction::ShowPronouns, "been", 178, 40, 178, 40, 13},
    {388, 388, "Fiil (ing)", SlotRole::Verb, english::VerbForm::Ing, SlotAction::ShowVerbs, "", 220, 80, 220, 80, 13},
    {389, 389, "Nesne", SlotRole::Object, kNoVerbForm, SlotAction::ShowNouns, "", 305, 110, 325, 80, 13},
    {390, 390, "Hal Zarfı", SlotRole::MannerAdverb, kNoVerbForm, SlotAction::ShowMannerAdverbs, "", 420, 110, 435, 80, 13},
    {391, 391, "Yer Zarfı", SlotRole::PlaceAdverb, kNoVerbForm, SlotAction::ShowPlaceAdverbs, "", 535, 110, 555, 80, 13},
    {392, 392, "Zaman Zarfı", SlotRole::TimeAdverb, kNoVerbForm, SlotAction::ShowTimeAdverbs, "", 650, 110, 665, 80, 13},
}};
// clang-format on

static_assert(kPatterns.back().firstSlot + kPatterns.back().slotCount - 1 == int(kSlots.size()));

// The pattern on form page `form` of tense page `tense`, or nullptr.
constexpr const PatternSpec *findPattern(int tense, int form)
{
    // A search rather than an index calculation, because the first three tenses have five forms
    // and the others four. Each pair occurs once, so the first match is the only one: (0, 4) gives
    // sorusozcuk and (7, 0) gives TabSheet31. It returns a pointer into kPatterns, which is what
    // patternNumber needs.
    for (const PatternSpec &pattern : kPatterns)
        if (pattern.tense == tense && pattern.form == form)
            return &pattern;
    // Reached for a form the tense lacks, such as (3, 4), as z4 ends at form 3, and for numbers
    // out of range, negative ones included. Callers have to test for nullptr before using the
    // result.
    return nullptr;
}

// The 1-based pattern number k of zl<k> and y<k>.
constexpr int patternNumber(const PatternSpec &pattern) { return int(&pattern - kPatterns.data()) + 1; }

// The id must be from 1 to 392; there is no check. slotNamed's answer for an unknown name, 0, must
// be sorted out before the call: 0 - 1 converted to std::size_t is the largest value of that type,
// far outside the table. With valid ids, slotSpec(1) is kSlots[0] and slotSpec(392) is
// kSlots[391]. The reference is to the table itself and stays valid throughout the program.
constexpr const SlotSpec &slotSpec(int id) { return kSlots[std::size_t(id - 1)]; }

// The first of two passes over kSlots: it supplies the size of the array that kSlotsWith fills in
// the second. It has to be constexpr, since a std::array needs its size at compile time.
constexpr int countSlotsWith(SlotAction action)
{
    // Must start with a value, and stays 0 for an action that no slot has; kSlotsWith is then an
    // empty array, not an error.
    int count = 0;
    // The comparison gives a bool, which adds 1 for a match and 0 otherwise. For ToggleBe the sum
    // is 5, from slots 37, 44, 51, 58 and 67.
    for (const SlotSpec &slot : kSlots)
        count += slot.action == action;
    // An int used as an array size in kSlotsWith. That conversion is allowed there because the
    // value is a compile-time constant and not negative.
    return count;
}

// The SlotId numbers of the slots whose button does `action`, in order.
template <SlotAction action>
inline constexpr auto kSlotsWith = [] {
    // The size is exactly the number of matches, so no unused places remain at the end. The braces
    // set the elements to zero first; before C++20 a constant expression may not hold an
    // uninitialised variable.
    std::array<int, countSlotsWith(action)> ids{};
    // The place for the next id. It goes up once for each match and so ends equal to ids.size().
    std::size_t next = 0;
    // Uses the same test over the same table as countSlotsWith, which is what keeps next within
    // the array. If one of the two conditions is changed, the other must change with it; a write
    // past the end during constant evaluation is a compile error. The ids come out in rising order
    // because kSlots is sorted by id: ToggleHave gives 141, 154, 162, 170, 185, 194.
    for (const SlotSpec &slot : kSlots)
        if (slot.action == action)
            ids[next++] = slot.id;
    // The lambda is called on the spot and its result initialises a constexpr variable, so the
    // whole list is worked out by the compiler and costs nothing at start-up. Each action used as
    // template argument has a list, and an array type, of its own; the action must therefore be
    // known at compile time. For an action known only at run time, go through kSlots instead.
    return ids;
}();

// The question-word slots: one on the question-word page of every tense.
inline constexpr auto kQuestionWordSlots = kSlotsWith<SlotAction::ShowQuestionWords>;
// Compares the two counts, 12 and 12, and not the pairing: a tense with two question-word slots
// and another with none would still pass. In the table the twelve ids, 28, 66, 103 and so on to
// 383, are each the first slot of their tense's last form page, so entry t of the list belongs to
// tense t.
static_assert(kQuestionWordSlots.size() == kTensePages.size());

// A slot's name, its SlotId "e<id>"; and the id that `name` names exactly, or 0.
QString slotName(int id);
// The way back from slotName: "e392" gives 392. Names with a leading zero, such as "e05", with a
// capital E, or with a number beyond the table, such as "e393", give 0, and so do button names
// such as "b5". As no slot has the id 0, a caller can use it as the test for "not a slot", and
// must do so before passing the result to slotSpec.
int slotNamed(const QString &name);

}  // namespace core
