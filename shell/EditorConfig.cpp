/*
 * Looks up and stores single configuration values through the IniFile that the caller passes in;
 * nothing is cached here, so a changed value counts from the next call on.
 */
#include "shell/EditorConfig.h"

#include "core/IniFile.h"

namespace EditorConfig {

QString defaultLanguageFile(const IniFile &config)
{
    return config.readString(QStringLiteral("languages"), QStringLiteral("def"),
                             QStringLiteral("english2.txt"));
}

QString languageFileForNumber(const IniFile &config, int number)
{
    return config.readString(QStringLiteral("languages"), QString::number(number),
                             QStringLiteral("2"));
}

QString standaloneLanguageFile(const IniFile &config)
{
    return config.readString(QStringLiteral("languages"), QStringLiteral("standalone"));
}

bool rememberStandaloneLanguageFile(IniFile &config, const QString &fileName)
{
    return config.writeString(QStringLiteral("languages"), QStringLiteral("standalone"), fileName);
}

int recoveryIntervalSeconds(const IniFile &config)
{
    constexpr int TwoMinutes = 120;
    bool ok = false;
    const int seconds =
        config.readString(QStringLiteral("recovery"), QStringLiteral("interval")).toInt(&ok);
    // Text that is no whole number, such as "30s" or an empty value, leaves ok false, and -5
    // parses but is negative: both give 120. 0 is accepted as it stands.
    return ok && seconds >= 0 ? seconds : TwoMinutes;
}

} // namespace EditorConfig
