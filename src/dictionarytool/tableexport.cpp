// Export: the loader's rows as writer rows.
#include "tableexport.h"

#include "dataerror.h"
#include "dictionaryfile.h"
#include "dictionaryloader.h"
#include "toolerror.h"

namespace dictionarytool {

Rows readDictionaryFile(const QString &path)
{
    try {
        if (!dictionary::hasJetHeader(path))
            throw ToolError(QStringLiteral("%1: bir Access (Jet) veritabanı değil").arg(path));
        const dictionary::IndexedRows table = dictionary::DictionaryLoader::load(path);
        Rows rows(std::size_t(table.rows.size()));
        for (int r = 0; r < table.rows.size(); ++r)
            for (int f = 0; f < dictionary::kFieldCount; ++f)
                rows[std::size_t(r)].fields[std::size_t(f)] = fieldOf(table.rows.text(r, f));
        return rows;
    } catch (const dictionary::DataError &error) {
        throw ToolError(QStringLiteral("%1: %2").arg(path, error.message()));
    }
}

}  // namespace dictionarytool
