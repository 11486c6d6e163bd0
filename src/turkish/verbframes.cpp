// Reading the verb frames and the kinds of nouns from the program's resources.
#include "verbframes.h"

#include <QFile>
#include <QHash>
#include <QMultiHash>
#include <QSet>
#include <QStringList>

namespace turkish {

namespace {

// The keys are the texts of a row's fifth field, matched exactly, so "DA" and "DAn" stay apart.
// The empty text is a valid key too and means NoObject.
const QHash<QString, ObjectMarking> &markings()
{
    static const QHash<QString, ObjectMarking> table = {
        {"I", ObjectMarking::Accusative},   {"A", ObjectMarking::Dative},        {"DA", ObjectMarking::Locative},
        {"DAn", ObjectMarking::Ablative},   {"lA", ObjectMarking::Instrumental}, {"için", ObjectMarking::For},
        {"hakkında", ObjectMarking::About}, {"none", ObjectMarking::Absorbed},   {"var", ObjectMarking::Possession},
        {"", ObjectMarking::NoObject},
    };
    return table;
}

// The lines of a resource TSV, comments and blank lines left out.
QStringList dataLines(const QString &path)
{
    // A resource that cannot be opened gives no lines, so the table built from it is empty and no
    // error is recorded.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    // Trimming is for the blank test alone. The line is kept whole, because a trailing tab stands
    // for an empty last field that the frame rows need.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
            lines << line;
    return lines;
}

struct FrameTable {
    std::vector<VerbFrame> frames;
    QStringList errors;
    // Indexes stay valid while `frames` grows during loading; pointers to its elements would not.
    QMultiHash<QString, qsizetype> byVerb;  // verb → its frames' indexes
};

const FrameTable &frameTable()
{
    // Built once, on the first call, and constant afterwards, so references and pointers into it
    // stay good.
    static const FrameTable table = [] {
        FrameTable t;
        for (const QString &line : dataLines(QStringLiteral(":/turkish/verbframes.tsv"))) {
            const QStringList fields = line.split(u'\t');
            // The fifth field is read when there are exactly five; another count gives constEnd,
            // the same as an unknown marking, and the row is rejected below.
            const auto marking = fields.size() == 5 ? markings().constFind(fields[4]) : markings().constEnd();
            const QString turkish = fields.value(3);
            if (marking == markings().constEnd() || fields[0].isEmpty() ||
                !(turkish.endsWith(QLatin1String("mak")) || turkish.endsWith(QLatin1String("mek")))) {
                t.errors << line;
                continue;
            }
            // Must come before push_back: the size at this point is the index the new frame is
            // about to get.
            t.byVerb.insert(fields[0], qsizetype(t.frames.size()));
            t.frames.push_back({fields[0], fields[1], fields[2], turkish, *marking});
        }
        return t;
    }();
    return table;
}

}  // namespace

const std::vector<VerbFrame> &verbFrames(QStringList *errors)
{
    // The caller's list is replaced, not added to; null means the rejected rows are not wanted.
    if (errors)
        *errors = frameTable().errors;
    return frameTable().frames;
}

// Looks through the verb's rows with exactly this preposition. With an object, a row naming the
// noun beats one naming its kind, which beats a row with an empty object field. Without one, a "-"
// row beats the empty one.
std::optional<VerbFrame> findVerbFrame(const QString &verb, const QString &preposition, const QString &objectNoun,
                                       const QString &objectKind, bool hasObject)
{
    const FrameTable &table = frameTable();
    const VerbFrame *byNoun = nullptr, *byKind = nullptr, *any = nullptr, *alone = nullptr;
    // Equal keys lie next to each other in a QMultiHash, so the walk ends at the first other key.
    for (auto it = table.byVerb.constFind(verb); it != table.byVerb.cend() && it.key() == verb; ++it) {
        const VerbFrame &frame = table.frames[std::size_t(*it)];
        if (frame.preposition != preposition)
            continue;
        if (frame.object == QLatin1String("-"))
            alone = &frame;
        else if (frame.object.isEmpty())
            any = &frame;
        else if (!objectNoun.isEmpty() && frame.object == objectNoun)
            byNoun = &frame;
        else if (!objectKind.isEmpty() && frame.object == objectKind)
            byKind = &frame;
    }
    // QMultiHash gives the last inserted first; each slot above keeps the table's first row
    // only when rows repeat, which the table's test forbids.
    const VerbFrame *chosen = hasObject ? (byNoun ? byNoun : byKind ? byKind : any) : (alone ? alone : any);
    // Also reached when the verb has rows but none fits, for example when its one row names a
    // different noun.
    if (!chosen)
        return std::nullopt;
    return *chosen;
}

bool takesPreposition(const QString &verb, const QString &preposition)
{
    // Rows may have an empty preposition, so without this check an empty argument could match one
    // and return true.
    if (preposition.isEmpty())
        return false;
    const FrameTable &table = frameTable();
    for (auto it = table.byVerb.constFind(verb); it != table.byVerb.cend() && it.key() == verb; ++it)
        if (table.frames[std::size_t(*it)].preposition == preposition)
            return true;
    return false;
}

// An unknown noun gives an empty kind, which findVerbFrame matches with no row. If a noun is
// listed twice, the later row replaces the earlier.
QString nounKind(const QString &singular)
{
    static const QHash<QString, QString> kinds = [] {
        QHash<QString, QString> table;
        for (const QString &line : dataLines(QStringLiteral(":/turkish/nounkinds.tsv"))) {
            const QStringList fields = line.split(u'\t');
            if (fields.size() == 2)
                table.insert(fields[0], fields[1]);
        }
        return table;
    }();
    return kinds.value(singular);
}

}  // namespace turkish

namespace turkish {

// The comparison is case-sensitive, so the word must be spelled as in the list, capital included.
bool isNameToo(const QString &capitalised)
{
    static const QSet<QString> names = [] {
        QSet<QString> all;
        for (const QString &line : dataLines(QStringLiteral(":/turkish/names.tsv")))
            all.insert(line.trimmed());
        return all;
    }();
    return names.contains(capitalised);
}

}  // namespace turkish
