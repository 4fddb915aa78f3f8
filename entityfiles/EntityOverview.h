#pragma once

#include <QHash>
#include <QString>

#include <vector>

class OverviewCombinations;
class TCombinedIdiotita;
class TModellerEntity;
struct TCombinedCoordinates;
class UserMessages;

// How the entity files meet the overview's combinations: the writers list every
// combination, the readers rebuild the overview from the entity they have read and
// make the pictures of its combinations into entity states.

// The number of combinations the overview builds for the entity's state counts:
// the product of (states + 1) over the properties, less one. Saturates instead of
// overflowing, so a hostile file's counts can be compared with what it holds.
qint64 ExpectedCombinations(const TModellerEntity &entity);

// ClearOverview, the state count of every property in entity order and
// BuildCombinations, as a file reader does after reading the properties.
void RebuildOverview(const TModellerEntity &entity, OverviewCombinations &overview);

// The editor's refresh: the rebuild and then every entity state placed in list order.
void RefreshOverview(const TModellerEntity &entity, OverviewCombinations &overview);

// The picture a writer stores for a combination: its own, or the entity's when no
// entity state covers it.
QString CombinationPicture(const TCombinedIdiotita &combination, const TModellerEntity &entity);

// The position (from 1) of the coordinate's property, looked up by name now. A name
// the entity no longer has is a fault of the overview: the writer says so ("Error
// 201") and gets 0.
int PropertyPositionFor(const TModellerEntity &entity, const TCombinedCoordinates &coordinate,
                        UserMessages &messages);

// The pictures a reader meets in a file's combinations, numbered in the order they
// first occur: each path once, the combinations by number, ready for the overview's
// AssignPicturesGrouped.
class CombinationPictures
{
public:
    void reserve(qint64 combinations) { m_combinations.reserve(size_t(combinations)); }
    // The number of the picture at path, given to it when it is first met.
    qint32 numberOf(const QString &path);
    // The next combination in reading order carries the picture of that number.
    void append(qint32 number) { m_combinations.push_back(number); }
    const std::vector<QString> &pictures() const { return m_pictures; }
    const std::vector<qint32> &combinations() const { return m_combinations; }

private:
    QHash<QString, qint32> m_numbers;
    std::vector<QString> m_pictures;
    std::vector<qint32> m_combinations;
};
