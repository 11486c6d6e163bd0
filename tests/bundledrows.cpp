// Reading the bundled dictionary's TSV source.
#include "bundledrows.h"

#include <QFile>

namespace testsupport {

BundledRows::BundledRows()
{
    QFile file(QStringLiteral(BUNDLED_TSV_PATH));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", BUNDLED_TSV_PATH);
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u'\t');
        if (fields.size() < 4)
            continue;
        m_rows.push_back({fields[0], fields[2], fields[1], fields[3]});
        m_byWord.insert(fields[0].toLower(), qsizetype(m_rows.size()) - 1);
    }
}

english::RowsFor BundledRows::lookup() const
{
    return [this](const QString &word) {
        QList<qsizetype> found = m_byWord.values(word.toLower());
        std::sort(found.begin(), found.end());  // the file's order
        std::vector<english::WordRow> rows;
        for (const qsizetype i : found)
            rows.push_back(m_rows[std::size_t(i)]);
        return rows;
    };
}

const BundledRows &bundled()
{
    static const BundledRows rows;
    return rows;
}

}  // namespace testsupport
