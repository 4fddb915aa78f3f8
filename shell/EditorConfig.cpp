#include "shell/EditorConfig.h"

#include "core/IniFile.h"

namespace EditorConfig {

QString defaultLanguageFile(const IniFile &config)
{
    return config.readString(QStringLiteral("languages"), QStringLiteral("def"),
                             QStringLiteral("english2.txt"));
}

int recoveryIntervalSeconds(const IniFile &config)
{
    constexpr int TwoMinutes = 120;
    bool ok = false;
    const int seconds =
        config.readString(QStringLiteral("recovery"), QStringLiteral("interval")).toInt(&ok);
    return ok && seconds >= 0 ? seconds : TwoMinutes;
}

} // namespace EditorConfig
