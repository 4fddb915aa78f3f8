/*
 * Ties the two forms to file names in both directions: an extension for a form, a form for a path
 * to read, and the split of a typed export name.
 */
#include "entityfiles/EntityFileForm.h"

QString FormExtension(EntityFileForm form)
{
    return form == EntityFileForm::Mof ? QStringLiteral(".mof") : QStringLiteral(".xml");
}

EntityFileForm FormReadFrom(const QString &path)
{
    // The file's own name decides: a folder such as "exports.xml.d" holds MOF files too.
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    return name.toLower().contains(QStringLiteral(".xml")) ? EntityFileForm::Xml
                                                           : EntityFileForm::Mof;
}

FormedName SplitFormExtension(const QString &typed)
{
    // Typing "red.XML" gives "red" and Xml; one extension is cut, so "a.mof.xml" keeps the name
    // "a.mof".
    for (const EntityFileForm form : {EntityFileForm::Xml, EntityFileForm::Mof}) {
        const QString extension = FormExtension(form);
        if (typed.endsWith(extension, Qt::CaseInsensitive))
            return {typed.chopped(extension.size()), form};
    }
    return {typed, std::nullopt};
}
