/*
 * Makes sample entities through the entity manager and saves them with the editor's writers, so
 * that a reader's results can be compared with the entity behind them. The constructor writes the
 * picture files once. Each save then builds a new entity, refreshes the combinations and calls a
 * writer working on the same manager and overview. So entity() and overview() tell of the latest
 * save, and a test must read them before it saves another.
 */
#include "tests/mofreader/EditorEntityFiles.h"

#include "entityfiles/EntityOverview.h"

#include <QDir>
#include <QFile>

namespace {

const QString EntityPicture = QStringLiteral("σκύλος.gif");
const QStringList StatePictures{QStringLiteral("sleeps.jpg"), QStringLiteral("barks.bmp")};

} // namespace

EditorEntityFiles::EditorEntityFiles(const QString &folder)
    : m_folder(folder)
{
    makePictures();
}

void EditorEntityFiles::makePictures()
{
    // The size grows with each picture, so no two are alike: 700, 1400 and 2100 fill bytes with
    // the values 100, 200 and 44 (300 cut to one byte), each after the file's own name.
    int size = 0;
    for (const QString &name : QStringList{EntityPicture} + StatePictures) {
        size += 700;
        QFile file(QDir(m_folder).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(name.toUtf8() + QByteArray(size, char(size / 7)));
    }
}

QByteArray EditorEntityFiles::picture(const QString &fileName) const
{
    QFile file(QDir(m_folder).filePath(fileName));
    // A missing picture and an empty one give the same result, an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString EditorEntityFiles::saveMof(Kind kind, const QString &name, const QString &description)
{
    makeEntity(kind, description);
    const QString path = QDir(m_folder).filePath(name + QStringLiteral(".mof"));
    return m_mofWriter.SaveEntityMof(path) ? path : QString();
}

QString EditorEntityFiles::saveXml(Kind kind, const QString &name)
{
    makeEntity(kind, QStringLiteral("A dog"));
    const QString path = QDir(m_folder).filePath(name + QStringLiteral(".xml"));
    return m_xmlWriter.SaveEntityXml(path) ? path : QString();
}

void EditorEntityFiles::makeEntity(Kind kind, const QString &description)
{
    switch (kind) {
    case Kind::Plain:
        m_manager.NewPlainEntity();
        break;
    case Kind::Simple:
        m_manager.NewSimpleEntity();
        makeSimpleProperties();
        break;
    case Kind::Logical:
        m_manager.NewLogicalEntity();
        makeLogicalProperties();
        break;
    }
    TModellerEntity &entity = *m_manager.Entity;
    entity.Name = QStringLiteral("Σκύλος");
    entity.Description = description;
    entity.IconFile = QDir(m_folder).filePath(EntityPicture);
    // The properties must be in place before this, and pictures can be assigned only after it,
    // because assignSomePictures() walks the groups of the refreshed overview.
    RefreshOverview(entity, m_overview);
    if (kind != Kind::Plain)
        assignSomePictures();
}

void EditorEntityFiles::makeSimpleProperties()
{
    TModellerEntity &entity = *m_manager.Entity;
    TModProperty &age = *entity.Properties.front();
    age.Name = QStringLiteral("Ηλικία");
    age.Unit = QStringLiteral("years");
    age.MaxValue = QStringLiteral("20");
    age.States.front()->EndValue = 20;
    age.SplitState(0);

    TModProperty &weight = *entity.AddProperty();
    weight.Name = QStringLiteral("Weight");
    weight.DataType = m_manager.DataTypes().real();
    weight.MinValue = QStringLiteral("0");
    weight.MaxValue = QStringLiteral("40");
    weight.States.front()->EndValue = 40;
    // Each split adds one state, so two splits of state 0 leave weight one state more than age.
    weight.SplitState(0);
    weight.SplitState(0);
}

void EditorEntityFiles::makeLogicalProperties()
{
    TModellerEntity &entity = *m_manager.Entity;
    TModProperty &awake = *entity.Properties.front();
    awake.Name = QStringLiteral("Awake");
    awake.DataType = m_manager.DataTypes().eventual();
    awake.EventualRows->push_back(std::make_unique<TModEventualProperty>());
    awake.EventualRows->back()->Name = QStringLiteral("ξύπνιος");
    awake.EventualRows->back()->Color = 0x20a0f0;

    TModProperty &mood = *entity.AddProperty();
    mood.Name = QStringLiteral("Mood");
    mood.SplitState(0);
    mood.States[0]->Name = QStringLiteral("χαρούμενος");
    mood.States[1]->Name = QStringLiteral("angry");
}

// Every other combination gets one of the state pictures; the rest keep the
// entity's picture in the file.
void EditorEntityFiles::assignSomePictures()
{
    // The counter runs on across the rows, which count from 1 like the columns. With five
    // combinations in row 1, columns 1, 3 and 5 get sleeps, barks, sleeps, and row 2 begins with
    // barks.
    int assigned = 0;
    for (int row = 1; row <= m_overview.GroupCount(); ++row) {
        for (int column = 1; column <= m_overview.Group(row).CombinationCount(); column += 2) {
            const QString picture = StatePictures[assigned++ % StatePictures.size()];
            m_overview.AssignIconToCombination(column, row, QDir(m_folder).filePath(picture));
        }
    }
}
