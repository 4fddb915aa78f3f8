#include "tests/entityfiles/ConsumerExpectations.h"

#include "core/Rounding.h"
#include "entityfiles/EntityFileWords.h"
#include "entityfiles/EntityOverview.h"
#include "entityfiles/NumberTexts.h"
#include "model/GeneralProcedures.h"
#include "tests/entityfiles/EntityFixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

const QStringList FloatNames{QStringLiteral("Min"), QStringLiteral("Max"), QStringLiteral("Init"),
                             QStringLiteral("Start"), QStringLiteral("End")};

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString pictureDigest(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray content = file.readAll();
    return QStringLiteral("%1:%2")
        .arg(content.size())
        .arg(QString::fromLatin1(
            QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex()));
}

bool isEventual(const TModellerEntity &entity, const TModProperty &property)
{
    return kindOf(entity) == EntityKind::Logical
        && property.DataType == entity.context().dataTypes.eventual();
}

void javaStates(QStringList &lines, const TModellerEntity &entity, const TModProperty &p)
{
    const QString separator = LocaleDecimalSeparator();
    if (isEventual(entity, p)) {
        int k = 0;
        for (const auto &row : *p.EventualRows) {
            lines << QStringLiteral("  State id=%1").arg(++k)
                  << QStringLiteral("  color=Integer %1").arg(row->Color)
                  << QStringLiteral("  name=") + row->Name
                  << QStringLiteral("  init=") + row->InitValue;
        }
        return;
    }
    int k = 0;
    for (const auto &s : p.States) {
        lines << QStringLiteral("  State id=%1").arg(++k);
        if (kindOf(entity) == EntityKind::Logical) {
            lines << QStringLiteral("  color=String NONE") << QStringLiteral("  name=") + s->Name;
        } else {
            lines << QStringLiteral("  Start=")
                    + FirstCommaToPeriod(StateEndText(s->StartValue, separator))
                  << QStringLiteral("  End=")
                    + FirstCommaToPeriod(StateEndText(s->EndValue, separator));
        }
    }
}

void javaProperty(QStringList &lines, const TModellerEntity &entity, const TModProperty &p, int n)
{
    const bool logical = kindOf(entity) == EntityKind::Logical;
    lines << QStringLiteral("Attribute=") << QStringLiteral(" Type=") + TypeWord(entity, p)
          << QStringLiteral(" Name=") + p.Name << QStringLiteral(" Id=%1").arg(n)
          << QStringLiteral(" Desc=") + p.Description;
    if (!logical) {
        lines << QStringLiteral(" Min=") + FirstCommaToPeriod(p.MinValue)
              << QStringLiteral(" Max=") + FirstCommaToPeriod(p.MaxValue)
              << QStringLiteral(" Init=") + FirstCommaToPeriod(p.InitValue)
              << QStringLiteral(" Unit=") + p.Unit;
    }
    const qsizetype items
        = isEventual(entity, p) ? qsizetype(p.EventualRows->size()) : qsizetype(p.States.size());
    lines << (logical ? QStringLiteral(" numOfStates=[%1, %2]").arg(p.States.size()).arg(items)
                      : QStringLiteral(" numOfStates=[%1]").arg(p.States.size()));
    javaStates(lines, entity, p);
}

QString joined(const QList<int> &values)
{
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return u'[' + texts.join(QStringLiteral(", ")) + u']';
}

} // namespace

QStringList ExpectedJavaLines(const EntityFixture &fixture)
{
    return ExpectedJavaLines(*fixture.manager.Entity, fixture.overview);
}

QStringList ExpectedJavaLines(const TModellerEntity &e, const OverviewCombinations &overview)
{
    QStringList lines{QStringLiteral("class=") + ObjectClassWord(e),
                      QStringLiteral("Type=") + KindWord(e),
                      QStringLiteral("Version=1.0.1.17"),
                      QStringLiteral("Guid=") + e.Guid,
                      QStringLiteral("Name=") + e.Name,
                      QStringLiteral("Desc=") + e.Description,
                      QStringLiteral("IconName=") + fileName(e.IconFile)};
    if (!withStates(&e))
        return lines;
    lines << QStringLiteral("numOfAttributes=%1").arg(e.Properties.size());
    for (size_t i = 0; i < e.Properties.size(); ++i)
        javaProperty(lines, e, *e.Properties[i], int(i) + 1);
    lines << QStringLiteral("numOfEntityStates=%1").arg(overview.TotalCombinations());
    for (const TCombinedIdiotites &group : overview.Groups()) {
        for (int j = 0; j < group.CombinationCount(); ++j) {
            const TCombinedIdiotita combination = group.Combination(j);
            QList<int> ids, states;
            QString strId;
            for (const TCombinedCoordinates &c : combination.Coordinates()) {
                if (const int position = e.IndexOfProperty(c.PropertyName) + 1)
                    ids << position;
                states << c.StateNumber;
                strId += QString::number(c.PropertyNumber) + QString::number(c.StateNumber);
            }
            lines << QStringLiteral("EntityState=%1").arg(combination.Coordinates().size())
                  << QStringLiteral(" attributeIds=") + joined(ids)
                  << QStringLiteral(" attributeStateIds=") + joined(states)
                  << QStringLiteral(" strID=") + strId
                  << QStringLiteral(" IconName=") + fileName(CombinationPicture(combination, e));
        }
    }
    return lines;
}

QStringList ExpectedMofWalk(const EntityFixture &fixture)
{
    return ExpectedMofWalk(*fixture.manager.Entity, fixture.overview);
}

QStringList ExpectedMofWalk(const TModellerEntity &e, const OverviewCombinations &overview)
{
    const QString separator = LocaleDecimalSeparator();
    QStringList lines{QStringLiteral("kind=") + KindWord(e),
                      QStringLiteral("version=1.0.1.17"),
                      QStringLiteral("guid=") + e.Guid,
                      QStringLiteral("name=") + e.Name,
                      QStringLiteral("desc=") + e.Description,
                      QStringLiteral("icon=") + fileName(e.IconFile),
                      QStringLiteral("picture=") + pictureDigest(e.IconFile)};
    if (withStates(&e)) {
        const bool logical = kindOf(e) == EntityKind::Logical;
        lines << QStringLiteral("properties=%1").arg(e.Properties.size());
        for (size_t i = 0; i < e.Properties.size(); ++i) {
            const TModProperty &p = *e.Properties[i];
            const bool integer = p.DataType == e.context().dataTypes.integer();
            lines << QStringLiteral("property=") + TypeWord(e, p)
                  << QStringLiteral(" name=") + p.Name << QStringLiteral(" number=%1").arg(i + 1)
                  << QStringLiteral(" desc=") + p.Description;
            if (!logical) {
                lines << QStringLiteral(" range=%1 %2").arg(p.MinValue, p.MaxValue)
                      << QStringLiteral(" init=") + p.InitValue << QStringLiteral(" unit=") + p.Unit
                      << QStringLiteral("items=%1").arg(p.States.size());
                int k = 0;
                for (const auto &s : p.States) {
                    lines << (integer ? QStringLiteral(" item=%1 %2 %3")
                                            .arg(++k)
                                            .arg(roundHalfToEven(s->StartValue))
                                            .arg(roundHalfToEven(s->EndValue))
                                      : QStringLiteral(" item=%1 %2 %3")
                                            .arg(++k)
                                            .arg(StateEndText(s->StartValue, separator),
                                                 StateEndText(s->EndValue, separator)));
                }
            } else if (isEventual(e, p)) {
                lines << QStringLiteral("items=%1").arg(p.EventualRows->size());
                int k = 0;
                for (const auto &row : *p.EventualRows) {
                    lines << QStringLiteral(" item=%1 %2 %3 %4 (1, 1, '0', '1.0')")
                                 .arg(++k)
                                 .arg(row->Color)
                                 .arg(row->Name, row->InitValue);
                }
            } else {
                lines << QStringLiteral("items=%1").arg(p.States.size());
                int k = 0;
                for (const auto &s : p.States)
                    lines << QStringLiteral(" item=%1 NONE %2 0.0 (1, 1, '0', '1.0')")
                                 .arg(++k)
                                 .arg(s->Name);
            }
        }
        lines << QStringLiteral("combinations=%1").arg(overview.TotalCombinations());
        for (const TCombinedIdiotites &group : overview.Groups()) {
            for (int j = 0; j < group.CombinationCount(); ++j) {
                const TCombinedIdiotita combination = group.Combination(j);
                QStringList pairs;
                for (const TCombinedCoordinates &c : combination.Coordinates())
                    pairs << QStringLiteral("%1,%2")
                                 .arg(e.IndexOfProperty(c.PropertyName) + 1)
                                 .arg(c.StateNumber);
                const QString picture = CombinationPicture(combination, e);
                lines << QStringLiteral("combination=") + pairs.join(u' ')
                      << QStringLiteral(" icon=") + fileName(picture)
                      << QStringLiteral(" picture=") + pictureDigest(picture);
            }
        }
    }
    lines << QStringLiteral("end=1");
    return lines;
}

QString CompareConsumerLines(const QStringList &actual, const QStringList &expected)
{
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const QString a = actual.value(i), x = expected.value(i);
        if (a == x)
            continue;
        const QString name = a.section(u'=', 0, 0).trimmed();
        if (FloatNames.contains(name) && name == x.section(u'=', 0, 0).trimmed()
            && float(a.section(u'=', 1).toDouble()) == float(x.section(u'=', 1).toDouble()))
            continue;
        return QStringLiteral("line %1: got \"%2\", expected \"%3\"").arg(i + 1).arg(a, x);
    }
    return QString();
}
