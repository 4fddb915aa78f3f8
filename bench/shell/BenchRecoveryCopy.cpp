// The recovery copy of simple entities with P INTEGER properties of S states each and
// an entity state on every combination (one of eight pictures each). For each size it
// prints the combinations and the time of: the snapshot the window takes to hand the
// entity over (the only part of a write the window waits for), the write on the
// writer's thread (pictures and image), a second write of the same snapshot (the
// pictures kept already), and reading the copy back as a left copy; and the image's size.
//
// Run by hand from the build folder, with sizes as PxS (default 4x4 6x4 7x4 8x4):
//     bench/shell/bench_recoverycopy 4x4 8x4
// Copies go to a temporary folder (TMPDIR) that is removed at the end.

#include "core/LanguageTexts.h"
#include "model/EntityManager.h"
#include "shell/RecoveryCopy.h"
#include "tests/support/RecordingUserMessages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

double millisecondsOf(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Every combination of one state per property, in order.
void eachCombination(TModellerSimpleEntity &entity, size_t property, QList<TModPropertyState *> &chosen,
                     const std::function<void(const QList<TModPropertyState *> &)> &visit)
{
    if (property == entity.Properties.size()) {
        visit(chosen);
        return;
    }
    for (const auto &state : entity.Properties[property]->States) {
        chosen.append(state.get());
        eachCombination(entity, property + 1, chosen, visit);
        chosen.removeLast();
    }
}

void measure(int properties, int states, const QStringList &pictures)
{
    LanguageTexts texts;
    RecordingUserMessages messages;
    TEntityManager manager(texts, messages);
    manager.NewSimpleEntity();
    TModellerSimpleEntity &entity = *withStates(manager.Entity.get());
    entity.Name = QStringLiteral("Large");
    entity.IconFile = pictures[0];
    while (int(entity.Properties.size()) < properties)
        entity.AddProperty();
    for (const auto &property : entity.Properties) {
        while (int(property->States.size()) < states)
            property->SplitState(int(property->States.size()) - 1);
    }
    int combinations = 0;
    QList<TModPropertyState *> chosen;
    eachCombination(entity, 0, chosen, [&](const QList<TModPropertyState *> &combination) {
        TModEntityKatastasi *state =
            entity.AddEntityState(pictures[combinations % pictures.size()], quint32(combinations));
        for (TModPropertyState *propertyState : combination)
            linkStates(state, propertyState);
        ++combinations;
    });

    QTemporaryDir root;
    EntitySnapshot snapshot;
    const double snapshotMs = millisecondsOf([&] { snapshot = EntitySnapshot::of(entity, manager.context()); });
    double firstMs = 0;
    double againMs = 0;
    {
        RecoveryCopy copy(root.path());
        firstMs = millisecondsOf([&] { copy.write(snapshot, QString()); });
        againMs = millisecondsOf([&] { copy.write(snapshot, QString()); });
    }
    QList<RecoveryCopy::Left> left;
    const double readMs = millisecondsOf([&] { left = RecoveryCopy::leftBehind(root.path()); });
    const qint64 imageBytes = left.isEmpty() ? 0 : QFileInfo(left[0].folder + "/image.cbor").size();
    std::printf("%dx%d  %7d combinations  snapshot %8.1f ms  write %8.1f ms  again %8.1f ms  "
                "read %8.1f ms  image %6.1f MB  %s\n",
                properties, states, combinations, snapshotMs, firstMs, againMs, readMs,
                double(imageBytes) / 1e6, left.size() == 1 && left[0].image ? "read back" : "NOT READ");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList sizes = app.arguments().mid(1);
    if (sizes.isEmpty())
        sizes = {QStringLiteral("4x4"), QStringLiteral("6x4"), QStringLiteral("7x4"), QStringLiteral("8x4")};
    QTemporaryDir pictureFolder;
    QStringList pictures;
    for (int i = 0; i < 8; ++i) {
        const QString path = pictureFolder.filePath(QStringLiteral("picture%1.jpg").arg(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(QByteArray(20000, char('a' + i)));
        pictures.append(path);
    }
    for (const QString &size : sizes)
        measure(size.section(u'x', 0, 0).toInt(), size.section(u'x', 1, 1).toInt(), pictures);
    return 0;
}
