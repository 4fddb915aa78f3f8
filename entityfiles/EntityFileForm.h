#pragma once

#include <QString>

#include <optional>

// The two forms an entity file is written in: the XML file the libraries list, and the
// self-contained MOF compound file.
enum class EntityFileForm { Xml, Mof };

// The extension of the form's files, ".xml" or ".mof".
QString FormExtension(EntityFileForm form);

// The form a file is read in: XML when its lower-cased file name contains ".xml", else
// MOF (its folders do not count).
EntityFileForm FormReadFrom(const QString &path);

// A name as typed for an export: a last ".xml" or ".mof" (in any case) names the form and
// is no part of the entity's name.
struct FormedName
{
    QString name;
    std::optional<EntityFileForm> form;
};
FormedName SplitFormExtension(const QString &typed);
