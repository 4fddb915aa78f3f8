#include "shell/EditorConfig.h"

#include "core/IniFile.h"

namespace EditorConfig {

QString defaultLanguageFile(const IniFile &config)
{
    return config.readString(QStringLiteral("languages"), QStringLiteral("def"),
                             QStringLiteral("english2.txt"));
}

} // namespace EditorConfig
