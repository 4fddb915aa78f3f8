/*
 * Frees discarded entities and entity states, handing sets of 1024 or more states to the thread
 * pool. Smaller ones go when the by-value parameter is destroyed.
 */
#include "model/EntityDisposal.h"

#include <QThreadPool>

namespace {

// Below this many entity states a thread's start costs more than the freeing.
constexpr size_t FewEntityStates = 1024;

void releaseThumbnails(const TModEntityStates &entityStates)
{
    for (const auto &entityState : entityStates) {
        if (entityState)
            entityState->Thumbnail.reset();
    }
}

template<typename Owned>
void destroyElsewhere(Owned owned)
{
    // The owned value can only be moved, while a std::function needs a copyable callable; the
    // shared holder makes the capture copyable.
    auto held = std::make_shared<Owned>(std::move(owned));
    QThreadPool::globalInstance()->start([held]() mutable { held.reset(); });
}

} // namespace

void DisposeEntityStates(TModEntityStates entityStates)
{
    releaseThumbnails(entityStates);
    if (entityStates.size() >= FewEntityStates)
        destroyElsewhere(std::move(entityStates));
}

void DisposeEntity(std::unique_ptr<TModellerEntity> entity)
{
    const TModellerSimpleEntity *withEntityStates = withStates(entity.get());
    // Null and plain entities both end here; a plain one is freed with the parameter.
    if (!withEntityStates)
        return;
    releaseThumbnails(withEntityStates->EntityStates);
    if (withEntityStates->EntityStates.size() >= FewEntityStates)
        destroyElsewhere(std::move(entity));
}
