#pragma once

#include "core/LanguageTexts.h"
#include "entityfiles/EntityFiles.h"
#include "model/EntityManager.h"
#include "tests/support/RecordingUserMessages.h"
#include "views/OverviewCombinations.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// What both entity files keep of the entity (states' names only where stored).
QStringList DescribeEntity(const TModellerEntity &entity);
// Per combination in file order: the file name of the picture the files store for it
// (the entity's own when no entity state covers it).
QStringList DescribeCoverage(const TModellerEntity &entity, const OverviewCombinations &overview);
// Each entity state as its picture's file name and the combinations it covers, numbered
// from 1 in file order ("red.jpg: 7,8,10").
QStringList DescribeEntityStates(const TModellerEntity &entity,
                                 const OverviewCombinations &overview);

// One editor's worth of entity-file machinery over a program folder of its own,
// with builders for the three kinds of entity and descriptions of what the entity
// files keep, for comparing an entity with the one read back.
class EntityFixture
{
public:
    enum class Kind { Plain, Simple, Logical };

    explicit EntityFixture(const QString &programFolder);
    // A fixture whose program folder is the folder of that name inside dir.
    static std::unique_ptr<EntityFixture> inFolder(const QTemporaryDir &dir, const QString &name);

    // Entities whose pictures lie in picturesFolder (made with three small pictures).
    void make(Kind kind, const QString &picturesFolder);
    // Pictures assigned to some combinations, as dropping icons does.
    void assignPictures(const QString &picturesFolder);

    TModellerEntity &entity() { return *manager.Entity; }
    TModProperty &property(int index) { return *manager.Entity->Properties.at(size_t(index)); }

    QStringList describeEntity() const { return DescribeEntity(*manager.Entity); }
    QStringList describeCoverage() const { return DescribeCoverage(*manager.Entity, overview); }

    static void makePictures(const QString &folder);

    LanguageTexts texts;
    RecordingUserMessages messages;
    TEntityManager manager;
    OverviewCombinations overview;
    EntityFiles files;

private:
    void makeSimple();
    void makeLogical();
};

// A fresh temporary folder for each test function, holding the fixtures' program
// folders and the files they write.
class FixtureFolder
{
public:
    // Replaces the folder by a new, empty one; false when it cannot be made.
    bool renew();
    std::unique_ptr<EntityFixture> newFixture(const QString &name) const
    {
        return EntityFixture::inFolder(*m_dir, name);
    }
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    QString root() const { return m_dir->path(); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
