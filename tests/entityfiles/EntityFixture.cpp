/*
 * Builds sample entities with known contents and describes entities as plain text lines, so that
 * one can be compared with its copy read back from a file. make writes the pictures, creates the
 * entity, fills it by kind and then refreshes the overview; assignPictures works on that refreshed
 * overview and so comes after it. The Describe functions take the entity and overview as arguments
 * and change neither, so they serve for any pair.
 */
#include "tests/entityfiles/EntityFixture.h"

#include "entityfiles/EntityOverview.h"
#include "model/GeneralProcedures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>

namespace {

// The order matters: make gives the first one to the entity itself, assignPictures chooses by
// index, and makePictures derives each file's size from its place.
const QStringList PictureNames{QStringLiteral("car.gif"), QStringLiteral("red.jpg"),
                               QStringLiteral("blue.bmp")};

// Fifteen significant digits hide the last-bit noise of doubles: 0.1 + 0.2 prints as 0.3, so two
// ends that differ only by such noise compare equal.
QString number(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

// Members are built in the order the class declares them, and each of these takes references to
// earlier ones. Moving a declaration would hand over an object not yet constructed.
EntityFixture::EntityFixture(const QString &programFolder)
    : manager(texts, messages)
    , overview(manager, messages)
    , files(manager, overview, programFolder)
{
}

std::unique_ptr<EntityFixture> EntityFixture::inFolder(const QTemporaryDir &dir,
                                                       const QString &name)
{
    const QString program = dir.filePath(name) + u'/';
    QDir().mkpath(program);
    return std::make_unique<EntityFixture>(program);
}

bool FixtureFolder::renew()
{
    // The new folder is made before the old one is released, and releasing it deletes its
    // contents. Fixtures built from the old folder lose their program folder, so they should not
    // be used after this.
    m_dir = std::make_unique<QTemporaryDir>();
    return m_dir->isValid();
}

void EntityFixture::makePictures(const QString &folder)
{
    QDir().mkpath(folder);
    for (int i = 0; i < PictureNames.size(); ++i) {
        QFile file(QDir(folder).filePath(PictureNames[i]));
        // The contents differ in name, length and filler, so a mix-up shows in size and digest:
        // car.gif gets 15 bytes, red.jpg 15 + 100 = 115 and blue.bmp 16 + 200 = 216.
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray("picture ") + PictureNames[i].toLatin1()
                       + QByteArray(100 * i, char(i)));
    }
}

void EntityFixture::make(Kind kind, const QString &picturesFolder)
{
    makePictures(picturesFolder);
    switch (kind) {
    case Kind::Plain:
        manager.NewPlainEntity();
        break;
    case Kind::Simple:
        manager.NewSimpleEntity();
        makeSimple();
        break;
    case Kind::Logical:
        manager.NewLogicalEntity();
        makeLogical();
        break;
    }
    TModellerEntity &e = entity();
    // Greek letters, quotes, an ampersand and angle brackets make the files prove both their
    // character encoding and their XML escaping.
    e.Name = QStringLiteral("Αυτοκίνητο");
    e.Description = QStringLiteral("A car, \"fast\" & <small>; ψ");
    e.IconFile = QDir(picturesFolder).filePath(PictureNames[0]);
    // Comes last, once the properties and their states are final, because the combinations are
    // drawn from them.
    RefreshOverview(e, overview);
}

void EntityFixture::makeSimple()
{
    TModProperty &speed = property(0);
    speed.Name = QStringLiteral("Speed");
    speed.Description = QStringLiteral("km/h");
    speed.Unit = QStringLiteral("km");
    speed.MaxValue = QStringLiteral("120");
    speed.SplitState(0);
    // The typed maximum and the state's end are separate fields, so both are set to 120.
    speed.States[1]->EndValue = 120;

    TModProperty &weight = *entity().AddProperty();
    weight.Name = QStringLiteral("Βάρος");
    weight.DataType = manager.DataTypes().real();
    weight.MinValue = QStringLiteral("0");
    // Typed with the user's decimal separator, as the property dialog takes them.
    const QString separator = LocaleDecimalSeparator();
    weight.MaxValue = QStringLiteral("12") + separator + u'5';
    weight.InitValue = QStringLiteral("0") + separator + u'5';
    // Set before the two splits, so that they start from a state reaching 12.5.
    weight.States[0]->EndValue = 12.5;
    weight.SplitState(0);
    weight.SplitState(0);
}

void EntityFixture::makeLogical()
{
    TModProperty &light = property(0);
    light.Name = QStringLiteral("Light");
    light.DataType = manager.DataTypes().eventual();
    light.EventualRows->front()->Name = QStringLiteral("on");
    // Adds a second row after the one the property already has; the lines below fill it through
    // back(), so nothing may be appended in between.
    light.EventualRows->push_back(std::make_unique<TModEventualProperty>());
    light.EventualRows->back()->Color = 0x123456;
    light.EventualRows->back()->Name = QStringLiteral("off");
    light.EventualRows->back()->InitValue = QStringLiteral("0.0");

    TModProperty &mood = *entity().AddProperty();
    mood.Name = QStringLiteral("Mood");
    mood.Description = QStringLiteral("how it feels");
    mood.SplitState(0);
    mood.SplitState(0);
    // Named after both splits, since the third state does not exist before them.
    mood.States[0]->Name = QStringLiteral("χαρά");
    mood.States[1]->Name = QStringLiteral("calm");
    mood.States[2]->Name = QStringLiteral("anger");
}

void EntityFixture::assignPictures(const QString &picturesFolder)
{
    for (int row = 1; row <= overview.GroupCount(); ++row) {
        const int columns = overview.Group(row).CombinationCount();
        // Rows and columns count from 1, and only odd columns get a picture, so the even ones show
        // the fallback to the entity's own. In row 1, column 1 gives 2 % 3 = 2, blue.bmp; column 3
        // gives 4 % 3 = 1, red.jpg; column 5 gives 0, car.gif.
        for (int column = 1; column <= columns; column += 2) {
            const QString picture = PictureNames[(row + column) % PictureNames.size()];
            overview.AssignIconToCombination(column, row, QDir(picturesFolder).filePath(picture));
        }
    }
}

QStringList DescribeEntity(const TModellerEntity &e)
{
    const bool logical = kindOf(e) == EntityKind::Logical;
    // Only the picture's file name is kept, so an entity whose picture lies in another folder
    // still compares equal.
    QStringList lines{QString::number(int(kindOf(e))), e.Guid, e.Name, e.Description,
                      QFileInfo(e.IconFile).fileName()};
    for (const auto &p : e.Properties) {
        lines << QStringLiteral("property %1 %2 %3 %4 %5 %6 %7")
                     .arg(p->Name, p->DataType->TypeName, p->Description, p->MinValue, p->MaxValue,
                          p->InitValue, p->Unit);
        // A DISCRETE property keeps its states' names, a simple one their ranges; the
        // files hold only the number of an EVENTUAL property's states.
        const bool eventual = p->DataType->TypeName == QStringLiteral("EVENTUAL");
        for (const auto &s : p->States) {
            lines << (eventual  ? QStringLiteral(" state")
                      : logical ? QStringLiteral(" state ") + s->Name
                                : QStringLiteral(" state %1 %2")
                                      .arg(number(s->StartValue), number(s->EndValue)));
        }
        if (logical) {
            for (const auto &row : *p->EventualRows)
                lines << QStringLiteral(" row %1 %2 %3")
                             .arg(row->Color)
                             .arg(row->Name, row->InitValue);
        }
    }
    return lines;
}

QStringList DescribeEntityStates(const TModellerEntity &entity,
                                 const OverviewCombinations &overview)
{
    std::map<const TModEntityKatastasi *, QStringList> covered;
    int j = 0;
    for (const TCombinedIdiotites &group : overview.Groups()) {
        for (int k = 0; k < group.CombinationCount(); ++k) {
            // The counter runs on across the groups: after a first group of four, the second group
            // starts at 5.
            ++j;
            if (const TModEntityKatastasi *state = group.Combination(k).EntityState())
                covered[state] << QString::number(j);
        }
    }
    QStringList states;
    for (const auto &state : withStates(&entity)->EntityStates) {
        // A state that covers no combination gets an empty list from the map and still has its
        // line, with nothing after the colon.
        states << QFileInfo(state->IconFile).fileName() + QStringLiteral(": ")
                      + covered[state.get()].join(u',');
    }
    return states;
}

QStringList DescribeCoverage(const TModellerEntity &entity, const OverviewCombinations &overview)
{
    QStringList lines;
    for (const TCombinedIdiotites &group : overview.Groups()) {
        for (int j = 0; j < group.CombinationCount(); ++j) {
            const QString picture = CombinationPicture(group.Combination(j), entity);
            lines << QFileInfo(picture).fileName();
        }
    }
    return lines;
}
