#include "core/LanguageTexts.h"

#include "core/IniFile.h"

#include <QFileInfo>

bool LanguageTexts::apply(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    readFrom(IniFile(path));
    return true;
}

void LanguageTexts::readFrom(const IniFile &file)
{
    for (int key = FirstKey; key <= LastKey; ++key)
        m_texts.insert(key, file.readString(Section, QString::number(key), Unknown, MaxChars));
    m_applied = true;
}
