#include "entityfiles/EntityFileForm.h"

QString FormExtension(EntityFileForm form)
{
    return form == EntityFileForm::Mof ? QStringLiteral(".mof") : QStringLiteral(".xml");
}

EntityFileForm FormReadFrom(const QString &path)
{
    return path.toLower().contains(QStringLiteral(".xml")) ? EntityFileForm::Xml
                                                           : EntityFileForm::Mof;
}

FormedName SplitFormExtension(const QString &typed)
{
    for (const EntityFileForm form : {EntityFileForm::Xml, EntityFileForm::Mof}) {
        const QString extension = FormExtension(form);
        if (typed.endsWith(extension, Qt::CaseInsensitive))
            return {typed.chopped(extension.size()), form};
    }
    return {typed, std::nullopt};
}
