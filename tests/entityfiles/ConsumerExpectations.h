#pragma once

#include <QStringList>

class EntityFixture;
class OverviewCombinations;
class TModellerEntity;

// What the real consumers must report for the fixture's entity and overview: the
// Java beans decoded by the JDK's XMLDecoder (java/DecodeEntity) and the record
// walk of python3-olefile (mofwalk.py), line for line.
QStringList ExpectedJavaLines(const EntityFixture &fixture);
QStringList ExpectedMofWalk(const EntityFixture &fixture);
// The same for an entity and its overview held elsewhere (the editor's).
QStringList ExpectedJavaLines(const TModellerEntity &entity, const OverviewCombinations &overview);
QStringList ExpectedMofWalk(const TModellerEntity &entity, const OverviewCombinations &overview);

// Compares consumer output with the expectation, text for text. Empty when equal,
// else the first difference. The expectations' encodings (kind and type words,
// number texts, colours, rounding) are literal tables written from the files' rules,
// so that a fault in the writers' helpers cannot pass unseen.
QString CompareConsumerLines(const QStringList &actual, const QStringList &expected);
