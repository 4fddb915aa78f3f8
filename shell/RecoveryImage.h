#pragma once

#include "model/EntitySnapshot.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// What a recovery copy holds: the entity exactly as it was being edited (the plain
// values of its snapshot, in order), the file it belongs to, and where the copy keeps
// the pictures it names. Written as CBOR with a format version of its own, so that a
// copy reads back as the very snapshot it was made from and no value can be taken
// for anything but itself. Windowless.
struct RecoveryImage
{
    // A picture the entity names and the copy of it kept beside the image
    // (a plain file name in the copy's folder).
    struct Picture
    {
        QString path;
        QString copy;

        bool operator==(const Picture &) const = default;
    };

    static constexpr int FormatVersion = 1;

    EntitySnapshot entity;
    QString fileName; // the entity's own file, empty when it was never saved
    QList<Picture> pictures;

    QByteArray toCbor() const;
    // The image, or nothing with error saying why: bytes that are not an image of
    // this version, or whose values do not make an entity, are refused whole.
    static std::optional<RecoveryImage> fromCbor(const QByteArray &bytes, QString &error);

    bool operator==(const RecoveryImage &) const = default;
};
