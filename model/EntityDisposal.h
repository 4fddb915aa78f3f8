#pragma once

#include "model/Entity.h"

#include <memory>

// Destroys what an edit let go of on a worker thread: freeing a hundred thousand
// entity states takes tens of milliseconds the window need not wait for. Only for
// what nothing refers to any more; the thumbnails, which the views made, go at once
// on the calling thread. Small amounts are destroyed at once.
void DisposeEntityStates(TModEntityStates entityStates);
void DisposeEntity(std::unique_ptr<TModellerEntity> entity);
