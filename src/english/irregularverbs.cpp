// The exact lookups over the verb tables, through hash maps built once.
#include "irregularverbs.h"

#include <QHash>
#include <algorithm>

namespace english {

namespace {

struct Maps {
    QHash<QString, QString> participles;  // base → participle
    QHash<QString, QString> pasts;  // base → past
    QHash<QString, QString> bases;  // participle → base
    QHash<QString, QString> pastBases;  // past → base
};

const Maps &maps()
{
    static const Maps built = [] {
        Maps m;
        auto add = [&m](const IrregularVerb &verb, bool basesMayChange) {
            const QString base = QString::fromLatin1(verb.base);
            const QString participle = QString::fromLatin1(verb.participle);
            m.participles.insert(base, participle);
            m.pasts.insert(base, QString::fromLatin1(verb.past));
            if (basesMayChange || !m.pastBases.contains(QString::fromLatin1(verb.past)))
                m.pastBases.insert(QString::fromLatin1(verb.past), base);
            if (basesMayChange || !m.bases.contains(participle))
                m.bases.insert(participle, base);  // in table order: "sent" (of sent) follows send
        };
        for (const IrregularVerb &verb : kIrregularVerbs)
            add(verb, true);
        for (const SecondParticiple &second : kSecondParticiples)
            m.bases.insert(QString::fromLatin1(second.participle), QString::fromLatin1(second.base));
        // The further verbs never override what the first table answers.
        for (const IrregularVerb &verb : kMoreIrregularVerbs)
            add(verb, false);
        return m;
    }();
    return built;
}

std::optional<QString> find(const QHash<QString, QString> &map, const QString &word)
{
    const auto it = map.constFind(word);
    return it == map.cend() ? std::nullopt : std::optional<QString>(*it);
}

// The form of a verb of the tables, or of a prefix and such a verb (outgo → out + went).
std::optional<QString> findWithPrefix(const QHash<QString, QString> &map, const QString &word)
{
    if (const std::optional<QString> form = find(map, word))
        return form;
    if (std::find(kRegularDespitePrefix.cbegin(), kRegularDespitePrefix.cend(), word) != kRegularDespitePrefix.cend())
        return std::nullopt;
    for (const char *prefix : kIrregularPrefixes) {
        const QLatin1String start(prefix);
        const QString rest = word.mid(start.size());
        if (word.startsWith(start) && rest.size() >= 2 && rest != QLatin1String("sent"))
            if (const std::optional<QString> form = find(map, rest))
                return start + *form;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> IrregularVerbTables::ParticipleOf(const QString &word)
{
    return findWithPrefix(maps().participles, word);
}

std::optional<QString> IrregularVerbTables::PastOf(const QString &word) { return findWithPrefix(maps().pasts, word); }

std::optional<QString> IrregularVerbTables::BaseOf(const QString &word) { return find(maps().bases, word); }

std::optional<QString> IrregularVerbTables::BaseOfPast(const QString &word) { return find(maps().pastBases, word); }

}  // namespace english
