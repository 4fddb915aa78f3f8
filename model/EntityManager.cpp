/*
 * Swaps and closes the one edited entity, clearing the file and library names along with it.
 */
#include "model/EntityManager.h"

#include "model/EntityDisposal.h"

// m_context is built from m_dataTypes, so the data types must stay declared before it.
TEntityManager::TEntityManager(const LanguageTexts &texts, UserMessages &messages)
    : m_dataTypes(texts)
    , m_context{texts, messages, m_dataTypes}
{
}

TEntityManager::~TEntityManager() = default;

void TEntityManager::replaceEntity(std::unique_ptr<TModellerEntity> entity)
{
    // The previous entity is destroyed here, so pointers into it end with this line.
    Entity = std::move(entity);
    Modified = false;
    Entity->Name.clear();
    FileName.clear();
    LibraryName.clear();
}

void TEntityManager::NewPlainEntity()
{
    replaceEntity(std::make_unique<TModellerEntity>(m_context));
}

void TEntityManager::NewSimpleEntity()
{
    replaceEntity(std::make_unique<TModellerSimpleEntity>(m_context));
    Entity->AddProperty();
}

void TEntityManager::NewLogicalEntity()
{
    replaceEntity(std::make_unique<TModellerLogicalEntity>(m_context));
    Entity->AddProperty();
}

void TEntityManager::CloseEntity()
{
    // The move leaves Entity null; closing again is harmless.
    DisposeEntity(std::move(Entity));
    FileName.clear();
    LibraryName.clear();
}
