/*
 * Writes MOF files record by record from values the caller picks, so a file can hold contents that
 * no editor session produced. WriteCraftedMof opens the file and hands a record writer to the
 * callback, which calls the other functions in the order the records should stand; nothing here
 * checks that order or the counts.
 */
#include "tests/entityfiles/MofCrafting.h"

#include "entityfiles/CompoundFile.h"
#include "entityfiles/EntityFileError.h"

#include <QFile>
#include <QTemporaryFile>

namespace {

// A picture record made of literal bytes, through a temporary picture file.
void writeSmallPicture(MofRecordWriter &records)
{
    QTemporaryFile picture;
    picture.open();
    picture.write("GIF89a tiny");
    // Closing puts the bytes on disk yet keeps the file until the object goes, so writePicture can
    // read it by name.
    picture.close();
    records.writePicture(picture.fileName());
}

} // namespace

bool WriteCraftedMof(const QString &path, const std::function<void(MofRecordWriter &)> &records)
{
    CompoundFile file;
    if (!file.create(QFile::encodeName(path).toStdString(), "Objects"))
        return false;
    try {
        MofRecordWriter writer(file);
        records(writer);
        // Must follow the last record and come before the file is closed.
        writer.flush();
    } catch (const EntityFileError &) {
        return false;
    }
    return file.close();
}

void WriteMofHeader(MofRecordWriter &records, const QString &kind, const QString &guid,
                    const QString &iconName)
{
    records.writeText(kind);
    records.writeText(QStringLiteral("1.0.1.17"));
    records.writeText(guid);
    records.writeText(QStringLiteral("Crafted"));
    records.writeText(QString());
    records.writeText(iconName);
    writeSmallPicture(records);
}

void WritePropertyHead(MofRecordWriter &records, const QString &type, int number)
{
    records.writeText(type);
    records.writeText(QStringLiteral("p%1").arg(number));
    records.writeInteger(number);
    records.writeText(QString());
}

void WriteIntegerRange(MofRecordWriter &records)
{
    // Limits 0 and 1, then the initial value and an empty unit, as the walk lists them.
    records.writeInteger(0);
    records.writeInteger(1);
    records.writeText(QStringLiteral("0"));
    records.writeText(QString());
}

void WriteOneStateProperty(MofRecordWriter &records, int number)
{
    WritePropertyHead(records, QStringLiteral("INTEGER"), number);
    WriteIntegerRange(records);
    // One item follows, number 1 from 0 to 1, which the walk shows as "items=1" and " item=1 0 1".
    records.writeInteger(1);
    records.writeInteger(1);
    records.writeInteger(0);
    records.writeInteger(1);
}

// For a DISCRETE item first is NONE and second 0.0; for an EVENTUAL one they are the colour and
// the initial value.
void WriteLogicalItem(MofRecordWriter &records, int k, const QString &first, const QString &name,
                      const QString &second)
{
    records.writeInteger(k);
    records.writeText(first);
    records.writeText(name);
    records.writeText(second);
    records.writeInteger(1);
    records.writeInteger(1);
    records.writeText(QStringLiteral("0"));
    records.writeText(QStringLiteral("1.0"));
}

void WriteFirstCombination(MofRecordWriter &records, const QString &pictureName)
{
    records.writeInteger(1);
    records.writeInteger(1);
    records.writeInteger(1);
    records.writeText(pictureName);
    writeSmallPicture(records);
}
