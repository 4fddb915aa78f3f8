#include "core/LanguageTexts.h"

#include <QFileInfo>

IniFile openLanguageFile(const QString &path)
{
    const bool greek = QFileInfo(path).fileName().startsWith(u"greek", Qt::CaseInsensitive);
    return IniFile(path, greek ? IniFile::WindowsCodePage::Greek : IniFile::WindowsCodePage::Western);
}

QString LanguageTexts::englishDefault(int key)
{
    switch (key) {
    case 206: // the picture dialog's file types
        return QStringLiteral("All (*.gif;*.jpg;*.jpeg)|*.gif;*.jpg;*.jpeg|GIF Image (*.gif)|*.gif|"
                              "JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg");
    case 207: // the save dialog's OK without a library
        return QStringLiteral("Choose a library to save the entity in.");
    case 208: // a recovery copy that cannot be read
        return QStringLiteral("The recovery copy in %1 cannot be read and was left where it is: %2");
    case 209: // a recent file that is gone
        return QStringLiteral("The file %1 is no longer there and was taken off the recent files.");
    case 215: // the standalone editor's Language menu
        return QStringLiteral("Language");
    case 216: // the language choice cannot be written to the configuration
        return QStringLiteral("The choice of language cannot be kept for the next start: %1");
    default:
        return QString();
    }
}

bool LanguageTexts::apply(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    readFrom(openLanguageFile(path));
    return true;
}

void LanguageTexts::readFrom(const IniFile &file)
{
    for (int key = FirstKey; key <= LastKey; ++key) {
        const QString english = englishDefault(key);
        const QString missing = english.isEmpty() ? Unknown : english;
        m_texts.insert(key, file.readString(Section, QString::number(key), missing, MaxChars));
    }
    m_applied = true;
}
