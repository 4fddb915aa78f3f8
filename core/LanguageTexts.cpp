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
    case 210: // the states page's coverage line: combinations with a picture, of all
        return QStringLiteral("Covered: %1 of %2");
    case 211: // the command that selects the next combination without a picture
        return QStringLiteral("Next Uncovered Combination");
    case 212: // the status line when no combination is left without a picture
        return QStringLiteral("Every combination has a picture of its own.");
    case 213: // the coverage line's hint; %1 is the key of the command of text 211
        return QStringLiteral("Combinations of property states that have a picture of their own. "
                              "%1 selects the next one without.");
    case 214: // the standalone editor's Language menu
        return QStringLiteral("Language");
    case 215: // the language choice cannot be written to the configuration
        return QStringLiteral("The choice of language cannot be kept for the next start: %1");
    case 216: // the save dialog's file types
        return QStringLiteral("XML entity");
    case 217:
        return QStringLiteral("MOF entity");
    case 218: // the save dialog's file-type label
        return QStringLiteral("File type:");
    case 219: // a picker's last folder cannot be written to the configuration
        return QStringLiteral("The folder %1 cannot be kept for the next start: %2");
    case 220: // a language chosen in the Language menu whose file cannot be read
        return QStringLiteral("The language file %1 cannot be read; the language stays as it was.");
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
    const QHash<QString, QString> values = file.readSection(Section, MaxChars);
    for (int key = FirstKey; key <= LastKey; ++key) {
        const QString english = englishDefault(key);
        const QString missing = english.isEmpty() ? Unknown : english;
        m_texts.insert(key, values.value(QString::number(key), missing.left(MaxChars)));
    }
    m_applied = true;
}
