#pragma once

#include "entityfiles/MofRecords.h"

#include <QString>

#include <functional>

// Writes a compound file with a stream "Objects" of hand-made records, for files the
// editor's writer would never make.
bool WriteCraftedMof(const QString &path, const std::function<void(MofRecordWriter &)> &records);

// The records of a MOF file's header up to its icon picture, with the given kind,
// identifier and icon name and a picture of a few bytes.
void WriteMofHeader(MofRecordWriter &records, const QString &kind, const QString &guid,
                    const QString &iconName);
// The start of a property block: type word, name, number and an empty description.
void WritePropertyHead(MofRecordWriter &records, const QString &type, int number);
// The rest of a simple INTEGER property block up to its item count: range 0..1,
// initial value and unit.
void WriteIntegerRange(MofRecordWriter &records);
// One simple INTEGER property block with one state 0..1.
void WriteOneStateProperty(MofRecordWriter &records, int number);
// One item of a logical property with its number k: the texts first, name and
// second, then the constant fields 1, 1, "0", "1.0".
void WriteLogicalItem(MofRecordWriter &records, int k, const QString &first, const QString &name,
                      const QString &second);
// One entity-state block for the combination (property 1, state 1).
void WriteFirstCombination(MofRecordWriter &records, const QString &pictureName);
