#pragma once

#include "model/DataType.h"
#include "model/Entity.h"
#include "model/ModelContext.h"

#include <QString>

#include <memory>

class LanguageTexts;
class UserMessages;

// Owns the one entity being edited and the data-type list, and carries the
// editor-wide facts about that entity.
class TEntityManager
{
public:
    // The texts and messages must outlive the manager; the data types take their
    // display names from the texts now.
    TEntityManager(const LanguageTexts &texts, UserMessages &messages);
    ~TEntityManager();

    TEntityManager(const TEntityManager &) = delete;
    TEntityManager &operator=(const TEntityManager &) = delete;

    bool Modified = false;
    std::unique_ptr<TModellerEntity> Entity;
    QString CurrentPicture;
    QString FileName;
    QString LibraryName;

    const TModDataTypes &DataTypes() const { return m_dataTypes; }
    const ModelContext &context() const { return m_context; }

    void NewPlainEntity();
    // A simple entity with one INTEGER property.
    void NewSimpleEntity();
    // A logical entity with one DISCRETE property.
    void NewLogicalEntity();
    // Frees the entity; CurrentPicture and Modified stay as they were.
    void CloseEntity();

private:
    void replaceEntity(std::unique_ptr<TModellerEntity> entity);

    TModDataTypes m_dataTypes;
    ModelContext m_context;
};
