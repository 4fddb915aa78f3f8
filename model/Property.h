#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <vector>

struct ModelContext;
class TModDataType;
class TModEntityKatastasi;
class TModProperty;

// A named state of a property: one value range. Its entity states are references
// that the views keep symmetric with TModEntityKatastasi::PropertyStates.
class TModPropertyState
{
public:
    explicit TModPropertyState(TModProperty *owner) : Owner(owner) {}

    int Id = 0;
    double StartValue = 0.0;
    double EndValue = 0.0;
    QList<TModEntityKatastasi *> EntityStates;
    QString Name;
    TModProperty *Owner;
};

// One row of an EVENTUAL or DISCRETE property of a logical entity.
class TModEventualProperty
{
public:
    static constexpr quint32 DefaultColor = 0xFF8080; // 16744576: blue FF, green 80, red 80

    quint32 Color = DefaultColor;
    QString Name = QStringLiteral("-");
    QString InitValue = QStringLiteral("1.0");
};

using TModPropertyStates = std::vector<std::unique_ptr<TModPropertyState>>;
using TModEventualRows = std::vector<std::unique_ptr<TModEventualProperty>>;

class TModProperty
{
public:
    // Starts with one state named name + "1" covering the INTEGER range 0..100.
    TModProperty(const QString &name, const ModelContext &context);
    ~TModProperty();

    TModProperty(const TModProperty &) = delete;
    TModProperty &operator=(const TModProperty &) = delete;

    int NextStateId = 0;
    QString Name;
    QString Description;
    const TModDataType *DataType;
    bool Visible = true;
    bool Constant = false;
    QString ConstantValue = QStringLiteral("0");
    bool Calculated = false;
    TModPropertyStates States;
    QString MinValue;
    QString MaxValue;
    QString InitValue;
    QString Unit;
    // Present only in properties of logical entities.
    std::unique_ptr<TModEventualRows> EventualRows;

    // Inserts a new state before the one at position and gives it the lower half of
    // that state's range. A single-value INTEGER state is refused with language
    // text 144; returns false then.
    bool SplitState(int position);
    // Appends a state 0..1.0 with the next Id and an empty name.
    TModPropertyState *AppendState();
    // Removes the state at position; a neighbour takes over its range. The only
    // state is refused with language text 142; returns false then.
    bool DeleteState(int position);
    int IndexOfState(const TModPropertyState *state) const;

    bool isInteger() const;

private:
    std::unique_ptr<TModPropertyState> createState();

    const ModelContext &m_context;
};
